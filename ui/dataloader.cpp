#include "dataloader.h"

#include "core/dataformat.h"
#include "core/inputfile.h"
#include "core/numbers.h"
#include "core/rainunit.h"
#include "core/stationcollectors.h"
#include "core/stationload.h"
#include "core/stationreader.h"
#include "core/stationseries.h"
#include "filedialogsetup.h"
#include "folderfiledialog.h"
#include "originline.h"
#include "stationdialog.h"
#include "uitexts.h"
#include "unitdialog.h"
#include "usersettings.h"

#include <QDropEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>
#include <QScopeGuard>

namespace pluvex {

namespace {

// The wait cursor while station files are read.
class WaitCursor
{
public:
    WaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor &) = delete;
    WaitCursor &operator=(const WaitCursor &) = delete;
};

// The one local file of a drag, or nothing.
QString draggedFile(const QMimeData *data)
{
    if (!data || data->urls().size() != 1 || !data->urls().constFirst().isLocalFile())
        return {};
    return data->urls().constFirst().toLocalFile();
}

} // namespace

DataLoader::DataLoader(QWidget *window, quint8 &unit, const QChar &separator, OriginLine &origin, Show show,
                       FolderChosen folderChosen)
    : QObject(window), m_window(window), m_unit(unit), m_separator(separator), m_origin(origin), m_show(std::move(show)),
      m_folderChosen(std::move(folderChosen)),
      // Kept, so it offers the file chosen last time again.
      m_openDialog(setUpFileDialog(new FolderFileDialog(window), "FileOpenDialog1", QFileDialog::AcceptOpen,
                                   {texts::allFilesFilter, texts::textFilesFilter}))
{
    window->setAcceptDrops(true);
    window->installEventFilter(this);
}

bool DataLoader::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::DragEnter) {
        auto *enter = static_cast<QDragEnterEvent *>(event);
        if (!draggedFile(enter->mimeData()).isEmpty())
            enter->acceptProposedAction();
        return true;
    }
    if (event->type() == QEvent::Drop) {
        auto *drop = static_cast<QDropEvent *>(event);
        if (const QString path = draggedFile(drop->mimeData()); !path.isEmpty()) {
            drop->acceptProposedAction();
            QMetaObject::invokeMethod(
                this, [this, path] { Q_EMIT fileDropped(path); }, Qt::QueuedConnection);
        }
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void DataLoader::chooseAndLoad()
{
    const quint8 unitBefore = m_unit;
    if (!askRainUnit())
        return;
    if (!m_lastOpened.isEmpty())
        m_openDialog->selectFile(m_lastOpened);
    else if (const QString folder = usersettings::lastFolder(); !folder.isEmpty())
        m_openDialog->setDirectory(folder);
    if (m_openDialog->exec() != QDialog::Accepted || m_openDialog->selectedFiles().isEmpty())
        return;
    const QString path = m_openDialog->selectedFiles().constFirst();
    m_lastOpened = path;
    loadChosenPath(path, unitBefore);
}

void DataLoader::loadNamed(const QString &path)
{
    const quint8 unitBefore = m_unit;
    if (!askRainUnit())
        return;
    // No chooser checked the name: one that is not there gets the file error.
    if (!QFileInfo::exists(path))
        readRainfallFile(path);
    m_lastOpened = path;
    loadChosenPath(path, unitBefore);
}

bool DataLoader::askRainUnit()
{
    if (!m_unitDialog) {
        m_unitDialog = new UnitDialog(m_window);
        if (const std::optional<quint8> unit = usersettings::lastRainUnit())
            m_unitDialog->selectUnit(*unit);
    }
    if (m_unitDialog->exec() != QDialog::Accepted)
        return false;
    if (const std::optional<quint8> unit = m_unitDialog->selectedUnit()) {
        m_unit = *unit;
        usersettings::setLastRainUnit(*unit);
    }
    return true;
}

void DataLoader::loadChosenPath(const QString &path, quint8 unitBefore)
{
    // Station data set the unit themselves: a station load that ends without data leaves the
    // unit of the data shown as it was.
    const bool station = isStationData(path);
    auto keepUnit = qScopeGuard([this, unitBefore] { m_unit = unitBefore; });
    if (loadDataPath(path) || !station)
        keepUnit.dismiss();
}

// The one way in for data, whether chosen in 载入数据, named on the command line or dropped on
// the window; the unit is already set.
bool DataLoader::loadDataPath(const QString &path)
{
    if (isStationData(path)) {
        if (!loadStationData(path))
            return false;
    } else if (QFileInfo(path).isFile()) {
        const RainfallList raw = readRainfallFile(path);
        m_show(raw, path);
        m_origin.showFile(path, m_unit, raw.count());
    } else {
        return false;
    }
    // The folder that holds the data file or station folder leads the next file dialogs.
    const QString folder = QFileInfo(path).absolutePath();
    usersettings::setLastFolder(folder);
    m_folderChosen(folder);
    return true;
}

bool DataLoader::loadStationData(const QString &path)
{
    QStringList files;
    QList<StationOverview> stations;
    {
        const WaitCursor wait;
        files = stationDataFiles({path});
        StationCatalogue catalogue;
        readStationFiles(files, DataFormat::Auto, catalogue);
        stations = catalogue.stations();
    }
    StationDialog dialog(stations, m_window);
    if (dialog.exec() != QDialog::Accepted || dialog.station().isEmpty())
        return false;

    StationSeries series;
    {
        const WaitCursor wait;
        series = loadStationSeries(files, DataFormat::Auto, dialog.station(), dialog.years(), m_separator);
    }
    // Station data are in millimetres: the series sets the unit itself.
    m_unit = RainUnitMillimetre;
    const RainfallList raw = rawListFromValues(series.values);
    m_show(raw, path);
    m_origin.showStation(path, series.quality, dialog.stationName(), raw.count());
    m_origin.showQualitySummary();
    return true;
}

} // namespace pluvex
