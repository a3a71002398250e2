#include "volumedialog.h"

#include "errorbox.h"
#include "surfacekinddelegate.h"
#include "surfacetablemodel.h"
#include "volumetexts.h"

#include "core/error.h"
#include "core/numbers.h"
#include "core/platform.h"
#include "core/savefile.h"
#include "core/surfacesfile.h"
#include "report/volumesheet.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace pluvex {

namespace {

QLabel *resultLabel(QWidget *parent, const char *name)
{
    auto *label = new QLabel(volumetexts::none, parent);
    label->setObjectName(QLatin1String(name));
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

} // namespace

VolumeDialog::VolumeDialog(QWidget *parent, std::vector<RatePoint> curveMm, const QString &dataName, double presetRate,
                           const QString &folder, QChar separator)
    : QDialog(parent)
    , m_curve(std::move(curveMm))
    , m_dataName(dataName)
    , m_folder(folder)
    , m_separator(separator)
    , m_surfaces(new SurfaceTableModel(m_separator, this))
    , m_target(new QLineEdit(formatGeneral(presetRate, m_separator), this))
    , m_rainfall(resultLabel(this, "LabelRainfall"))
    , m_table(new QTableView(this))
    , m_area(resultLabel(this, "LabelArea"))
    , m_coefficient(resultLabel(this, "LabelCoefficient"))
    , m_volume(resultLabel(this, "LabelVolume"))
    , m_storage(new QLineEdit(this))
    , m_achievedRainfall(resultLabel(this, "LabelAchievedRainfall"))
    , m_achievedRate(resultLabel(this, "LabelAchievedRate"))
    , m_verdict(resultLabel(this, "LabelVerdict"))
    , m_message(new QLabel(this))
    , m_saveSheet(new QPushButton(volumetexts::saveSheet, this))
{
    setObjectName(QStringLiteral("FormVolume"));
    setWindowTitle(volumetexts::title);
    m_target->setObjectName(QStringLiteral("EditTargetRate"));
    m_storage->setObjectName(QStringLiteral("EditStorage"));
    m_message->setObjectName(QStringLiteral("LabelMessage"));
    m_message->setStyleSheet(QStringLiteral("color: #c00000;"));
    m_message->setWordWrap(true);
    m_saveSheet->setObjectName(QStringLiteral("ButtonSaveSheet"));
    QFont bold = m_volume->font();
    bold.setBold(true);
    m_volume->setFont(bold);
    m_verdict->setFont(bold);

    auto *target = new QGroupBox(volumetexts::targetGroup, this);
    auto *targetForm = new QFormLayout(target);
    targetForm->addRow(volumetexts::targetRate, m_target);
    targetForm->addRow(volumetexts::designRainfall, m_rainfall);

    auto *surfaceBox = new QGroupBox(volumetexts::surfacesGroup, this);
    m_table->setObjectName(QStringLiteral("GridSurfaces"));
    m_table->setModel(m_surfaces);
    m_table->setItemDelegateForColumn(SurfaceTableModel::NameColumn, new SurfaceKindDelegate(m_table));
    m_table->horizontalHeader()->setSectionResizeMode(SurfaceTableModel::NameColumn, QHeaderView::Stretch);
    m_table->setColumnWidth(SurfaceTableModel::AreaColumn, 110);
    m_table->setColumnWidth(SurfaceTableModel::CoefficientColumn, 100);
    m_table->setEditTriggers(QAbstractItemView::AllEditTriggers);
    auto *buttons = new QHBoxLayout;
    const auto button = [this, buttons](const QString &text, const char *name, auto slot) {
        auto *push = new QPushButton(text, this);
        push->setObjectName(QLatin1String(name));
        push->setAutoDefault(false);
        buttons->addWidget(push);
        connect(push, &QPushButton::clicked, this, [this, slot] { runGuarded(this, [slot] { slot(); }); });
    };
    button(volumetexts::addSurface, "ButtonAddSurface", [this] {
        m_surfaces->addSurface();
        m_table->setCurrentIndex(m_surfaces->index(m_surfaces->rowCount() - 1, SurfaceTableModel::AreaColumn));
        m_table->setFocus();
    });
    button(volumetexts::removeSurface, "ButtonRemoveSurface",
           [this] { m_surfaces->removeSurface(m_table->currentIndex().row()); });
    buttons->addStretch();
    button(volumetexts::loadSurfaces, "ButtonLoadSurfaces", [this] { loadSurfaces(); });
    button(volumetexts::saveSurfaces, "ButtonSaveSurfaces", [this] { saveSurfaces(); });
    auto *surfaceLayout = new QVBoxLayout(surfaceBox);
    surfaceLayout->addWidget(m_table);
    surfaceLayout->addLayout(buttons);

    auto *result = new QGroupBox(volumetexts::resultGroup, this);
    auto *resultForm = new QFormLayout(result);
    resultForm->addRow(volumetexts::area, m_area);
    resultForm->addRow(volumetexts::coefficient, m_coefficient);
    resultForm->addRow(volumetexts::volume, m_volume);

    auto *check = new QGroupBox(volumetexts::checkGroup, this);
    auto *checkForm = new QFormLayout(check);
    checkForm->addRow(volumetexts::storage, m_storage);
    checkForm->addRow(volumetexts::achievedRainfall, m_achievedRainfall);
    checkForm->addRow(volumetexts::achievedRate, m_achievedRate);
    checkForm->addRow(volumetexts::verdict, m_verdict);

    auto *results = new QHBoxLayout;
    results->addWidget(result, 1);
    results->addWidget(check, 1);
    auto *box = new QDialogButtonBox(this);
    box->addButton(m_saveSheet, QDialogButtonBox::ActionRole);
    QPushButton *close = box->addButton(volumetexts::close, QDialogButtonBox::RejectRole);
    close->setObjectName(QStringLiteral("ButtonClose"));
    // Enter in a field finishes the entry; it never saves or closes.
    m_saveSheet->setAutoDefault(false);
    close->setAutoDefault(false);
    connect(m_saveSheet, &QPushButton::clicked, this, [this] { runGuarded(this, [this] { saveSheet(); }); });
    connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(target);
    layout->addWidget(surfaceBox, 1);
    layout->addLayout(results);
    layout->addWidget(m_message);
    layout->addWidget(box);
    resize(640, 560);

    connect(m_target, &QLineEdit::textChanged, this, &VolumeDialog::recalculate);
    connect(m_storage, &QLineEdit::textChanged, this, &VolumeDialog::recalculate);
    connect(m_surfaces, &QAbstractItemModel::dataChanged, this, &VolumeDialog::recalculate);
    connect(m_surfaces, &QAbstractItemModel::rowsInserted, this, &VolumeDialog::recalculate);
    connect(m_surfaces, &QAbstractItemModel::rowsRemoved, this, &VolumeDialog::recalculate);
    connect(m_surfaces, &QAbstractItemModel::modelReset, this, &VolumeDialog::recalculate);
    recalculate();
}

void VolumeDialog::recalculate()
{
    m_catchment.reset();
    m_result.reset();
    m_check.reset();
    for (QLabel *label : {m_rainfall, m_area, m_coefficient, m_volume, m_achievedRainfall, m_achievedRate, m_verdict})
        label->setText(volumetexts::none);
    m_verdict->setStyleSheet(QString());
    QString message;
    try {
        if (m_target->text().trimmed().isEmpty())
            throw Error(volumetexts::emptyTarget);
        const double rate = readOffInput(m_target->text(), ReadOffKind::DesignRainfall, m_separator);
        m_rainfall->setText(volumetexts::millimetres.arg(
            formatFixed(readOff(m_curve, ReadOffKind::DesignRainfall, rate), 2, m_separator)));
        const QList<Surface> surfaces = m_surfaces->surfaces();
        const Catchment catchment = catchmentOf(surfaces);
        m_area->setText(volumetexts::squareMetres.arg(formatFixed(catchment.area, 2, m_separator)));
        m_coefficient->setText(formatFixed(catchment.coefficient, 3, m_separator));
        const StorageVolume volume = storageVolume(m_curve, rate, catchment);
        m_volume->setText(volumetexts::cubicMetres.arg(formatFixed(volume.volume, 2, m_separator)));
        m_catchment = catchment;
        m_result = volume;
        m_shownSurfaces = surfaces;
        const QString storageText = m_storage->text().trimmed();
        if (!storageText.isEmpty()) {
            const PlanCheck plan =
                planCheck(m_curve, checkedStorage(toNumber(storageText, m_separator), storageText), catchment);
            m_achievedRainfall->setText(volumetexts::millimetres.arg(formatFixed(plan.rainfall, 2, m_separator)));
            m_achievedRate->setText(formatRate(plan.rate, m_separator));
            const bool meets = meetsTarget(plan.rate, rate);
            m_verdict->setText(meets ? volumetexts::met : volumetexts::notMet);
            m_verdict->setStyleSheet(meets ? QStringLiteral("color: #007000;") : QStringLiteral("color: #c00000;"));
            m_check = plan;
        }
    } catch (const Error &error) {
        message = error.message();
    }
    m_message->setText(message);
    m_saveSheet->setEnabled(m_result.has_value());
}

QString VolumeDialog::chooseFile(bool save, const QString &filter, const QString &proposedName, const QString &suffix)
{
    QFileDialog dialog(this);
    dialog.setObjectName(save ? QStringLiteral("VolumeSaveDialog") : QStringLiteral("VolumeOpenDialog"));
    dialog.setOption(QFileDialog::DontUseNativeDialog, !usesNativeFileDialogs());
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setNameFilter(filter);
    dialog.setDefaultSuffix(suffix);
    dialog.setDirectory(m_folder);
    if (save)
        dialog.selectFile(proposedName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    m_folder = dialog.directory().absolutePath();
    return dialog.selectedFiles().constFirst();
}

void VolumeDialog::loadSurfaces()
{
    const QString path = chooseFile(false, volumetexts::csvFilter, QString(), QStringLiteral("csv"));
    if (!path.isEmpty())
        m_surfaces->setSurfaces(readSurfacesFile(path));
}

void VolumeDialog::saveSurfaces()
{
    const QList<Surface> surfaces = m_surfaces->surfaces();
    const QString path = chooseFile(true, volumetexts::csvFilter, volumetexts::surfacesFileName, QStringLiteral("csv"));
    if (!path.isEmpty())
        saveFile(path, surfacesCsv(surfaces));
}

void VolumeDialog::saveSheet()
{
    if (!m_result || !m_catchment)
        return;
    const VolumeSheetData data{m_dataName, m_shownSurfaces, *m_catchment, *m_result, m_check};
    const QByteArray package = volumeSheet(data).package(ReportDocument::Kind::Document);
    const QString path = chooseFile(true, volumetexts::sheetFilter, volumetexts::sheetFileName, QStringLiteral("docx"));
    if (!path.isEmpty())
        saveFile(path, package);
}

} // namespace pluvex
