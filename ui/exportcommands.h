#pragma once

#include "export/picturewriter.h"
#include "report/desktopshell.h"

#include <QObject>

class QFileDialog;
class QWidget;

namespace pluvex {

class CurveChart;
class RainfallDocument;

// The exports of the document's results: the two CSV files and the chart as a picture. Each asks for
// the file in its kept save dialog, which starts where that kind of file was last saved (at
// first in the data's folder) and proposes the station or the data file's name with what the
// file holds; a final name other than the one typed is only replaced once the user agrees,
// and the loaded rainfall file never unasked.
class ExportCommands : public QObject
{
public:
    // The document's data file (none for generated data) leads the names proposed.
    ExportCommands(QWidget *window, CurveChart &chart, const RainfallDocument &document);

    // Where a saved picture is opened: the desktop, unless told otherwise.
    void setDocumentShell(DocumentShell shell) { m_shell = std::move(shell); }
    // The folder of a rainfall file loaded: the save dialogs start there until a kind of file
    // has been saved elsewhere.
    void setFolder(const QString &folder);

    void exportAllData();
    void exportStandardData();
    void saveChartPicture(PictureFormat format);

private:
    QString chooseCsvTarget(const QString &proposedName);
    QString proposedCsvName(const QString &what) const;
    // Opens `dialog` in the folder of `kind`; the chosen file, or an empty text when cancelled.
    QString chooseIn(QFileDialog *dialog, const QString &kind);
    // Whether `target`, the name a save makes of the one chosen, may be written: not a file
    // the window reads, and asked about when it exists under a name the dialog did not ask.
    bool mayReplace(const QString &target, const QString &chosen);
    void openPicture(const QString &path);

    QWidget *m_window;
    CurveChart &m_chart;
    const RainfallDocument &m_document;
    DocumentShell m_shell = desktopShell();
    QFileDialog *m_pictureDialog;
    QFileDialog *m_csvDialog;
    QString m_dataFolder;
};

} // namespace pluvex
