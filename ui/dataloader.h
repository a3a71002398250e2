#pragma once

#include "core/randomrainfall.h"

#include <QObject>

class QFileDialog;
class QThread;
class QWidget;

namespace pluvex {

class OriginLine;
class RainfallDocument;
class UnitDialog;

// The data of the document: 载入数据 for a file chosen, named on the command line or dropped
// on the window (the unit dialog, then the file or folder), and 生成测试数据. Station data go
// through the station dialog and are in millimetres; any other file is read as one value per
// line in the unit chosen. `origin` names the data loaded.
class DataLoader : public QObject
{
    Q_OBJECT

public:
    DataLoader(QWidget *window, RainfallDocument &document, OriginLine &origin);
    // Waits for a file still being read.
    ~DataLoader() override;

    // Asks for the unit, then for the file in the open dialog.
    void chooseAndLoad();
    // Asks for the unit, then loads `path`; a path that is not there gets the file error.
    void loadNamed(const QString &path);
    // 生成测试数据: the unit becomes tenths of a millimetre and the calculation no longer
    // counts, even when the dialog is cancelled; then 30 years of random days up to the
    // maximum typed.
    void generate();
    // A rainfall file is being read on its own thread; the document gets it once it is read.
    bool isReading() const { return m_reading != nullptr; }

Q_SIGNALS:
    // One local file was dropped on the window. Sent once the drop has finished, so the
    // dragging program is free while the unit dialog asks.
    void fileDropped(const QString &path);
    // The folder of the rainfall file or station data loaded, for the save dialogs.
    void folderChosen(const QString &folder);
    // A rainfall file began or ended being read.
    void readingChanged();

protected:
    // Takes the window's drops of one local file.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool askRainUnit();
    void loadChosenPath(const QString &path, quint8 unitBefore);
    // False when nothing was loaded.
    bool loadDataPath(const QString &path);
    bool loadStationData(const QString &path);
    void readInBackground(const QString &path);
    void rememberFolder(const QString &path);

    QWidget *m_window;
    RainfallDocument &m_document;
    OriginLine &m_origin;
    RandomSource m_random = RandomSource::fromClock();
    QThread *m_reading = nullptr;
    QFileDialog *m_openDialog;
    // Created on first use and kept, so it offers the unit chosen last.
    UnitDialog *m_unitDialog = nullptr;
    QString m_lastOpened;
};

} // namespace pluvex
