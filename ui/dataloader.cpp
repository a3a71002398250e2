/*
 * Brings rainfall into the document from a chosen, named or dropped path, or from generated
 * numbers. loadDataPath() sends a path either to the station reader or, after asking for the unit,
 * to the plain file reader. Both read on a worker thread through readInBackground(), whose
 * completion handler runs back on this object's thread and alone touches the document, the origin
 * line and the dialogs. Station data take two reads, with the choice of station between them.
 * m_reading holds the one read under way and is null otherwise.
 */
#include "dataloader.h"

#include "core/dataformat.h"
#include "core/inputfile.h"
#include "core/numbers.h"
#include "core/rainunit.h"
#include "core/stationcollectors.h"
#include "core/stationload.h"
#include "core/stationreader.h"
#include "core/stationseries.h"
#include "errorbox.h"
#include "filedialogsetup.h"
#include "folderfiledialog.h"
#include "inputdialog.h"
#include "originline.h"
#include "rainfalldocument.h"
#include "stationdialog.h"
#include "uitexts.h"
#include "unitdialog.h"
#include "usersettings.h"

#include <QDate>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QThread>

#include <memory>

namespace pluvex {

namespace {

// The one local file of a drag, or nothing.
QString draggedFile(const QMimeData *data)
{
    // Only the kind of URL is tested, so a local folder passes as well, which lets a station
    // folder be dropped.
    if (!data || data->urls().size() != 1 || !data->urls().constFirst().isLocalFile())
        return {};
    return data->urls().constFirst().toLocalFile();
}

} // namespace

DataLoader::DataLoader(QWidget *window, RainfallDocument &document, OriginLine &origin)
    : QObject(window), m_window(window), m_document(document), m_origin(origin),
      // Kept, so it offers the file chosen last time again.
      m_openDialog(setUpFileDialog(new FolderFileDialog(window), "FileOpenDialog1", QFileDialog::AcceptOpen,
                                   {texts::allFilesFilter, texts::textFilesFilter}))
{
    // Without accepted drops the window would get no drag events for the filter to see.
    window->setAcceptDrops(true);
    window->installEventFilter(this);
}

// Drag-enter and drop events end here even when the drag is refused, so the window's own handlers
// do not see them. Other events pass through.
bool DataLoader::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::DragEnter) {
        auto *enter = static_cast<QDragEnterEvent *>(event);
        // A drop is delivered only if the drag was accepted on entry.
        if (!draggedFile(enter->mimeData()).isEmpty())
            enter->acceptProposedAction();
        return true;
    }
    if (event->type() == QEvent::Drop) {
        auto *drop = static_cast<QDropEvent *>(event);
        if (const QString path = draggedFile(drop->mimeData()); !path.isEmpty()) {
            drop->acceptProposedAction();
            // The signal is queued so that the drop event finishes before a listener opens a
            // dialog or starts a load. The path is copied, as the mime data need not outlive the
            // event.
            QMetaObject::invokeMethod(
                this, [this, path] { Q_EMIT fileDropped(path); }, Qt::QueuedConnection);
        }
        return true;
    }
    return QObject::eventFilter(watched, event);
}

DataLoader::~DataLoader()
{
    // Destroying a running QThread is fatal, and the thread is a child of this object, so its end
    // is awaited first.
    if (m_reading)
        m_reading->wait();
}

void DataLoader::chooseAndLoad()
{
    // The file opened last in this session comes first; the stored folder serves only until there
    // is one.
    if (!m_lastOpened.isEmpty())
        m_openDialog->selectFile(m_lastOpened);
    else if (const QString folder = usersettings::lastFolder(); !folder.isEmpty())
        m_openDialog->setDirectory(folder);
    if (m_openDialog->exec() != QDialog::Accepted || m_openDialog->selectedFiles().isEmpty())
        return;
    const QString path = m_openDialog->selectedFiles().constFirst();
    m_lastOpened = path;
    // A name typed in the chooser that is not there ends the load without a word.
    if (QFileInfo::exists(path))
        loadDataPath(path);
}

// Nothing here catches an exception from the read, so it would go to the caller and leave
// m_lastOpened unchanged.
void DataLoader::loadNamed(const QString &path)
{
    // No chooser checked the name: one that is not there gets the file error.
    if (!QFileInfo::exists(path))
        readRainfallFile(path);
    m_lastOpened = path;
    loadDataPath(path);
}

// Returns nothing when the dialog is cancelled, and then stores nothing either. The dialog is made
// at the first question and kept, so the stored unit is preselected only that once.
std::optional<quint8> DataLoader::askRainUnit()
{
    if (!m_unitDialog) {
        m_unitDialog = new UnitDialog(m_window);
        if (const std::optional<quint8> unit = usersettings::lastRainUnit())
            m_unitDialog->selectUnit(*unit);
    }
    if (m_unitDialog->exec() != QDialog::Accepted)
        return std::nullopt;
    // Without a selected unit, the document's present one stands.
    const quint8 unit = m_unitDialog->selectedUnit().value_or(m_document.unit());
    usersettings::setLastRainUnit(unit);
    return unit;
}

void DataLoader::loadDataPath(const QString &path)
{
    // Station data are in millimetres: no question about the unit.
    if (isStationData(path)) {
        loadStationData(path);
        return;
    }
    // This test comes after the station check because a station path may be a folder; any other
    // path that is not a file ends here, before the unit is asked.
    if (!QFileInfo(path).isFile())
        return;
    if (const std::optional<quint8> unit = askRainUnit())
        readRainfall(path, *unit);
}

void DataLoader::rememberFolder(const QString &path)
{
    // The folder that holds the data file or station folder leads the next file dialogs.
    const QString folder = QFileInfo(path).absolutePath();
    // absolutePath() drops the last part of the path: /data/rain.txt gives /data, and so does the
    // folder /data/stations.
    usersettings::setLastFolder(folder);
    emit folderChosen(folder);
}

// `work` runs on the worker thread and must not touch widgets or the document; `done` runs on this
// object's thread. Results travel in shared objects that both callbacks hold. `done` gets a null
// string on success, so callers test isNull(). Start a read only when none is under way, as there
// is room for one thread.
void DataLoader::readInBackground(const std::function<void()> &work, const std::function<void(const QString &)> &done)
{
    const auto error = std::make_shared<QString>();
    m_reading = QThread::create([work, error] {
        try {
            work();
        } catch (const std::exception &) {
            *error = caughtErrorText();
        }
    });
    m_reading->setParent(this);
    connect(m_reading, &QThread::finished, this, [this, error, done] {
        // finished() is emitted shortly before the thread has really ended, so it is awaited
        // before the delete.
        m_reading->wait();
        // m_reading is cleared before `done` is called, because `done` may start the next read and
        // store its thread there, as chooseStation() does.
        delete std::exchange(m_reading, nullptr);
        done(*error);
        // A read that goes on with another keeps the commands waiting.
        if (!m_reading)
            emit readingChanged();
    });
    m_reading->start();
    emit readingChanged();
}

void DataLoader::readRainfall(const QString &path, quint8 unit)
{
    const auto series = std::make_shared<RainfallSeries>();
    readInBackground([series, path] { *series = readRainfallFile(path); },
                     [this, series, path, unit](const QString &error) {
                         if (!error.isNull()) {
                             showErrorBox(m_window, error);
                             return;
                         }
                         // The document is set first, since the origin line takes its unit and day
                         // count from it. After an error the document stays as it was.
                         m_document.setSeries(*series, unit, path);
                         m_origin.showFile(path, m_document.unit(), m_document.series().count());
                         rememberFolder(path);
                     });
}

void DataLoader::loadStationData(const QString &path)
{
    struct Catalogue
    {
        QStringList files;
        QList<StationOverview> stations;
    };
    const auto read = std::make_shared<Catalogue>();
    readInBackground(
        [read, path] {
            read->files = stationDataFiles({path});
            StationCatalogue catalogue;
            readStationFiles(read->files, DataFormat::Auto, catalogue);
            read->stations = catalogue.stations();
        },
        [this, read, path](const QString &error) {
            if (!error.isNull()) {
                showErrorBox(m_window, error);
                return;
            }
            // The file list is passed on, so the second read uses the same files without searching
            // the path again.
            chooseStation(path, read->files, read->stations);
        });
}

void DataLoader::chooseStation(const QString &path, const QStringList &files, const QList<StationOverview> &stations)
{
    StationDialog dialog(stations, m_window);
    // Cancelling, or choosing no station, leaves the present data in place.
    if (dialog.exec() != QDialog::Accepted || dialog.station().isEmpty())
        return;

    auto station = std::make_shared<StationData>();
    station->station = dialog.station();
    station->name = dialog.stationName();
    station->years = dialog.years();
    readInBackground(
        [station, files] {
            // The days are loaded first because the series is built from them.
            station->days = loadStationDays(files, DataFormat::Auto, station->station);
            station->series =
                makeLocatedStationSeries(files, DataFormat::Auto, station->station, station->days, station->years);
        },
        [this, station, path](const QString &error) {
            if (!error.isNull()) {
                showErrorBox(m_window, error);
                return;
            }
            // The separator is asked of the document here, not in the worker, which keeps the
            // document on its own thread.
            m_document.setSeries(rawListFromValues(station->series.values(m_document.separator())),
                                 RainUnitMillimetre, path, station);
            m_origin.showStation(path, station->series.quality, station->name, m_document.series().count());
            m_origin.showQualitySummary();
            rememberFolder(path);
        });
}

// Works at once, without a thread, so readingChanged() is not emitted. The input dialog starts
// with the preset and writes the answer back into `text`; cancelling changes nothing.
void DataLoader::generate()
{
    QString text = texts::randomMaximumPreset;
    if (!showInputDialog(m_window, texts::inputCaption, texts::randomMaximumPrompt, text))
        return;
    const quint32 maximum = randomMaximum(text);
    // The unit is always a tenth of a millimetre, so it is not asked, and the empty path marks
    // data that come from no file.
    m_document.setSeries(makeRandomRainfall(maximum, randomDayCount(QDate::currentDate()), m_random),
                         RainUnitTenthMillimetre, QString());
    m_origin.showGenerated(m_document.unit(), m_document.series().count());
}

} // namespace pluvex
