#pragma once

#include "core/rainfalllist.h"

#include <QObject>

#include <functional>

class QFileDialog;
class QWidget;

namespace pluvex {

class OriginLine;
class UnitDialog;

// Loading for 载入数据, a file named on the command line and a file dropped on the window:
// the unit dialog, then the file or folder. Station data go through the station dialog and
// are in millimetres; any other file is read as one value per line in the unit chosen.
class DataLoader : public QObject
{
    Q_OBJECT

public:
    // Shows the raw list loaded and the path it came from.
    using Show = std::function<void(const RainfallList &raw, const QString &path)>;
    // Takes the folder of the rainfall file or station data loaded, for the save dialogs.
    using FolderChosen = std::function<void(const QString &folder)>;

    // `unit` is the window's rainfall unit, set by the unit dialog and by station data;
    // `separator` the window's decimal separator; `origin` names the data loaded.
    DataLoader(QWidget *window, quint8 &unit, const QChar &separator, OriginLine &origin, Show show,
               FolderChosen folderChosen);

    // Asks for the unit, then for the file in the open dialog.
    void chooseAndLoad();
    // Asks for the unit, then loads `path`; a path that is not there gets the file error.
    void loadNamed(const QString &path);

Q_SIGNALS:
    // One local file was dropped on the window. Sent once the drop has finished, so the
    // dragging program is free while the unit dialog asks.
    void fileDropped(const QString &path);

protected:
    // Takes the window's drops of one local file.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool askRainUnit();
    void loadChosenPath(const QString &path, quint8 unitBefore);
    // False when nothing was loaded.
    bool loadDataPath(const QString &path);
    bool loadStationData(const QString &path);

    QWidget *m_window;
    quint8 &m_unit;
    const QChar &m_separator;
    OriginLine &m_origin;
    Show m_show;
    FolderChosen m_folderChosen;
    QFileDialog *m_openDialog;
    // Created on first use and kept, so it offers the unit chosen last.
    UnitDialog *m_unitDialog = nullptr;
    QString m_lastOpened;
};

} // namespace pluvex
