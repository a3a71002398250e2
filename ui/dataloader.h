#pragma once

#include "core/randomrainfall.h"
#include "core/stationcollectors.h"

#include <QObject>

#include <functional>
#include <optional>

class QFileDialog;
class QThread;
class QWidget;

namespace pluvex {

class OriginLine;
class RainfallDocument;
class UnitDialog;

// The data of the document: 载入数据 for a file chosen, named on the command line or dropped
// on the window, and 生成测试数据. Station data go through the station dialog and are in
// millimetres; any other file is read as one value per line in the unit asked for after the
// file. The document changes only once the data are in: a dialog cancelled on the way leaves
// it as it was. `origin` names the data loaded.
class DataLoader : public QObject
{
    Q_OBJECT

public:
    DataLoader(QWidget *window, RainfallDocument &document, OriginLine &origin);
    // Waits for a file still being read.
    ~DataLoader() override;

    // Asks for the file in the open dialog, then loads it.
    void chooseAndLoad();
    // Loads `path`; a path that is not there gets the file error.
    void loadNamed(const QString &path);
    // 生成测试数据: 30 years of random days in tenths of a millimetre, up to the maximum typed.
    void generate();
    // A rainfall file or station data are being read on a thread of their own; the document
    // gets them once they are read.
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
    // The unit of a rainfall file, or nothing when the question was not confirmed.
    std::optional<quint8> askRainUnit();
    // The one way in for data, whether chosen in 载入数据, named on the command line or dropped
    // on the window.
    void loadDataPath(const QString &path);
    void readRainfall(const QString &path, quint8 unit);
    // Reads the station files of `path`, then lets the user choose a station and its years.
    void loadStationData(const QString &path);
    void chooseStation(const QString &path, const QStringList &files, const QList<StationOverview> &stations);
    // Millions of lines take a moment to read: `work` runs on a thread of its own while the
    // window stays live and its loading commands wait; `done` follows on the window's thread
    // with the error's text, null when the work succeeded.
    void readInBackground(const std::function<void()> &work, const std::function<void(const QString &)> &done);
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
