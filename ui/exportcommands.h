#pragma once

#include "core/calculationresult.h"
#include "core/standardtable.h"
#include "report/desktopshell.h"

#include <QObject>

class QFileDialog;
class QWidget;

namespace pluvex {

class CurveChart;

// The exports of the results: the two CSV files and the chart as a picture. Each asks for
// the file in its kept save dialog, which offers the name chosen last time again; a final
// name other than the one typed is only replaced once the user agrees, and the loaded
// rainfall file never unasked.
class ExportCommands : public QObject
{
public:
    // `dataFile` is the window's data file loaded last (empty for generated data); it leads
    // the names proposed. A saved picture is opened through `shell`.
    ExportCommands(QWidget *window, CurveChart &chart, const QString &dataFile, const DocumentShell &shell);

    // The folder of a rainfall file loaded: the save dialogs start there.
    void setFolder(const QString &folder);

    void exportAllData(const CalculationResult &results, QChar separator);
    void exportStandardData(const StandardTable &standardTable, QChar separator);
    // `kind` numbers the picture kinds from 1 (EMF); any other number does nothing.
    void saveChartPicture(int kind);

private:
    QString chooseCsvTarget(const QString &proposedName);
    QString proposedCsvName(const QString &what) const;
    bool mayReplace(const QString &target, const QString &chosen);
    // The question to ask before replacing the loaded rainfall file, or an empty text for
    // any other file.
    QString loadedDataQuestion(const QString &target) const;
    void openPicture(const QString &path);

    QWidget *m_window;
    CurveChart &m_chart;
    const QString &m_dataFile;
    const DocumentShell &m_shell;
    QFileDialog *m_pictureDialog;
    QFileDialog *m_csvDialog;
};

} // namespace pluvex
