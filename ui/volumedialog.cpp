#include "volumedialog.h"

#include "errorbox.h"
#include "facilitytablemodel.h"
#include "namechoicedelegate.h"
#include "surfacetablemodel.h"
#include "uitexts.h"
#include "usersettings.h"

#include "chart/volumesheetfile.h"
#include "core/error.h"
#include "core/numbers.h"
#include "core/platform.h"
#include "core/runofftable.h"
#include "core/savefile.h"
#include "core/volumeprojectfile.h"
#include "core/volumetexts.h"

#include <QCloseEvent>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>

namespace pluvex {

namespace {

namespace ui = volumeuitexts;

QLabel *resultLabel(QWidget *parent, const char *name)
{
    auto *label = new QLabel(ui::none, parent);
    label->setObjectName(QLatin1String(name));
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

const QString errorStyle = QStringLiteral("color: #c00000;");
const QString hintStyle = QStringLiteral("color: #606060;");
const QString warningStyle = QStringLiteral("color: #a05000;");
const QString metStyle = QStringLiteral("color: #007000;");

// The labels of ProjectInfo's fields, with the object names the tests find them by.
struct InfoField
{
    const char *name;
    const QString *label;
    QString ProjectInfo::*field;
};

const InfoField infoFields[] = {
    {"EditProjectName", &ui::projectName, &ProjectInfo::name},
    {"EditLocation", &ui::location, &ProjectInfo::location},
    {"EditLandArea", &ui::landArea, &ProjectInfo::landArea},
    {"EditOrganisation", &ui::organisation, &ProjectInfo::organisation},
    {"EditDesigner", &ui::designer, &ProjectInfo::designer},
    {"EditChecker", &ui::checker, &ProjectInfo::checker},
    {"EditReviewer", &ui::reviewer, &ProjectInfo::reviewer},
    {"EditDate", &ui::date, &ProjectInfo::date},
    {"EditTargetSource", &ui::targetSource, &ProjectInfo::targetSource},
};

} // namespace

VolumeDialog::VolumeDialog(QWidget *parent, const QString &folder, QChar separator)
    : QDialog(parent)
    , m_folder(folder)
    , m_separator(separator)
    , m_surfaces(new SurfaceTableModel(m_separator, this))
    , m_facilities(new FacilityTableModel(m_separator, this))
    , m_target(new QLineEdit(this))
    , m_rainfall(resultLabel(this, "LabelRainfall"))
    , m_surfaceTable(new QTableView(this))
    , m_facilityTable(new QTableView(this))
    , m_area(resultLabel(this, "LabelArea"))
    , m_coefficient(resultLabel(this, "LabelCoefficient"))
    , m_volume(resultLabel(this, "LabelVolume"))
    , m_storage(new QLineEdit(this))
    , m_achievedRainfall(resultLabel(this, "LabelAchievedRainfall"))
    , m_achievedRate(resultLabel(this, "LabelAchievedRate"))
    , m_verdict(resultLabel(this, "LabelVerdict"))
    , m_zones(new QTableWidget(this))
    , m_message(new QLabel(this))
    , m_warning(new QLabel(this))
{
    setObjectName(QStringLiteral("FormVolume"));
    setModal(false);
    m_target->setObjectName(QStringLiteral("EditTargetRate"));
    m_storage->setObjectName(QStringLiteral("EditStorage"));
    m_message->setObjectName(QStringLiteral("LabelMessage"));
    m_message->setWordWrap(true);
    m_warning->setObjectName(QStringLiteral("LabelWarning"));
    m_warning->setWordWrap(true);
    m_warning->setStyleSheet(warningStyle);
    QFont bold = m_volume->font();
    bold.setBold(true);
    m_volume->setFont(bold);
    m_verdict->setFont(bold);

    auto *commands = new QHBoxLayout;
    const auto command = [this, commands](const QString &text, const char *name, std::function<void()> slot) {
        auto *push = new QPushButton(text, this);
        push->setObjectName(QLatin1String(name));
        push->setAutoDefault(false);
        commands->addWidget(push);
        connect(push, &QPushButton::clicked, this, [this, slot] { runGuarded(this, slot); });
        return push;
    };
    command(ui::newProject, "ButtonNewProject", [this] { newProject(); });
    command(ui::openProject, "ButtonOpenProject", [this] { openProject(); });
    command(ui::saveProject, "ButtonSaveProject", [this] { saveProject(); });
    command(ui::saveProjectAs, "ButtonSaveProjectAs", [this] { saveProjectAs(); });
    commands->addStretch();
    command(ui::saveSheet, "ButtonSaveSheet", [this] { saveSheet(); });

    auto *target = new QGroupBox(ui::targetGroup, this);
    auto *targetForm = new QHBoxLayout(target);
    targetForm->addWidget(new QLabel(ui::targetRate, target));
    targetForm->addWidget(m_target);
    targetForm->addSpacing(16);
    targetForm->addWidget(new QLabel(ui::designRainfall, target));
    targetForm->addWidget(m_rainfall, 1);

    QList<NameChoiceDelegate::Choice> kinds;
    for (const SurfaceKind &kind : surfaceKinds())
        kinds.append({ui::kindWithRange.arg(kind.name, coefficientRangeText(kind.low, kind.high, m_separator)), kind.name});
    QList<NameChoiceDelegate::Choice> facilityChoices;
    for (const QString &kind : facilityKinds())
        facilityChoices.append({kind, kind});
    m_surfaceTable->setObjectName(QStringLiteral("GridSurfaces"));
    m_surfaceTable->setModel(m_surfaces);
    m_surfaceTable->setItemDelegateForColumn(SurfaceTableModel::NameColumn,
                                             new NameChoiceDelegate(kinds, m_surfaceTable));
    m_surfaceTable->horizontalHeader()->setSectionResizeMode(SurfaceTableModel::NameColumn, QHeaderView::Stretch);
    m_surfaceTable->setColumnWidth(SurfaceTableModel::AreaColumn, 100);
    m_surfaceTable->setColumnWidth(SurfaceTableModel::CoefficientColumn, 90);
    m_surfaceTable->setColumnWidth(SurfaceTableModel::ZoneColumn, 80);
    m_facilityTable->setObjectName(QStringLiteral("GridFacilities"));
    m_facilityTable->setModel(m_facilities);
    m_facilityTable->setItemDelegateForColumn(FacilityTableModel::NameColumn,
                                              new NameChoiceDelegate(facilityChoices, m_facilityTable));
    m_facilityTable->horizontalHeader()->setSectionResizeMode(FacilityTableModel::NameColumn, QHeaderView::Stretch);
    for (QTableView *table : {m_surfaceTable, m_facilityTable})
        table->setEditTriggers(QAbstractItemView::AllEditTriggers);

    auto *tabs = new QTabWidget(this);
    tabs->setObjectName(QStringLiteral("TabsVolume"));
    tabs->addTab(createTablePage(
                     m_surfaceTable, "ButtonAddSurface", "ButtonRemoveSurface",
                     [this] {
                         m_surfaces->addSurface();
                         m_surfaceTable->setCurrentIndex(
                             m_surfaces->index(m_surfaces->rowCount() - 1, SurfaceTableModel::AreaColumn));
                         m_surfaceTable->setFocus();
                     },
                     [this] { m_surfaces->removeRow(m_surfaceTable->currentIndex().row()); }),
                 ui::surfacesTab);
    tabs->addTab(createTablePage(
                     m_facilityTable, "ButtonAddFacility", "ButtonRemoveFacility",
                     [this] {
                         m_facilities->addFacility();
                         m_facilityTable->setCurrentIndex(
                             m_facilities->index(m_facilities->rowCount() - 1, FacilityTableModel::ZoneColumn));
                         m_facilityTable->setFocus();
                     },
                     [this] { m_facilities->removeRow(m_facilityTable->currentIndex().row()); }),
                 ui::facilitiesTab);
    tabs->addTab(createProjectPage(), ui::projectTab);

    auto *result = new QGroupBox(ui::resultGroup, this);
    auto *resultForm = new QFormLayout(result);
    resultForm->addRow(ui::area, m_area);
    resultForm->addRow(ui::coefficient, m_coefficient);
    resultForm->addRow(ui::volume, m_volume);
    auto *check = new QGroupBox(ui::checkGroup, this);
    auto *checkForm = new QFormLayout(check);
    checkForm->addRow(ui::storage, m_storage);
    checkForm->addRow(ui::achievedRainfall, m_achievedRainfall);
    checkForm->addRow(ui::achievedRate, m_achievedRate);
    checkForm->addRow(ui::verdict, m_verdict);
    auto *results = new QHBoxLayout;
    results->addWidget(result, 1);
    results->addWidget(check, 1);

    m_zones->setObjectName(QStringLiteral("GridZones"));
    m_zones->setColumnCount(int(ui::zoneColumns.size()));
    m_zones->setHorizontalHeaderLabels(ui::zoneColumns);
    m_zones->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_zones->verticalHeader()->hide();
    m_zones->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_zones->setMaximumHeight(130);
    m_zones->hide();

    auto *box = new QDialogButtonBox(this);
    QPushButton *close = box->addButton(ui::close, QDialogButtonBox::RejectRole);
    close->setObjectName(QStringLiteral("ButtonClose"));
    // Enter in a field finishes the entry; it never saves or closes.
    close->setAutoDefault(false);
    connect(box, &QDialogButtonBox::rejected, this, &VolumeDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(commands);
    layout->addWidget(target);
    layout->addWidget(tabs, 1);
    layout->addLayout(results);
    layout->addWidget(m_zones);
    layout->addWidget(m_warning);
    layout->addWidget(m_message);
    layout->addWidget(box);
    resize(720, 680);

    const auto changed = [this] {
        setModified(true);
        recalculate();
    };
    connect(m_target, &QLineEdit::textEdited, this, changed);
    connect(m_storage, &QLineEdit::textEdited, this, changed);
    for (QLineEdit *field : std::as_const(m_fields))
        connect(field, &QLineEdit::textEdited, this, [this] { setModified(true); });
    for (QAbstractItemModel *model : std::initializer_list<QAbstractItemModel *>{m_surfaces, m_facilities}) {
        connect(model, &QAbstractItemModel::dataChanged, this, changed);
        connect(model, &QAbstractItemModel::rowsInserted, this, changed);
        connect(model, &QAbstractItemModel::rowsRemoved, this, changed);
        connect(model, &QAbstractItemModel::modelReset, this, changed);
    }
    updateTitle();
    recalculate();
}

QWidget *VolumeDialog::createTablePage(QTableView *table, const char *addName, const char *removeName,
                                       const std::function<void()> &add, const std::function<void()> &remove)
{
    auto *page = new QWidget(this);
    auto *buttons = new QHBoxLayout;
    for (const auto &[text, name, slot] : {std::tuple{ui::addRow, addName, add}, {ui::removeRow, removeName, remove}}) {
        auto *push = new QPushButton(text, page);
        push->setObjectName(QLatin1String(name));
        push->setAutoDefault(false);
        buttons->addWidget(push);
        connect(push, &QPushButton::clicked, this, [this, slot] { runGuarded(this, slot); });
    }
    buttons->addStretch();
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(table);
    layout->addLayout(buttons);
    return page;
}

QWidget *VolumeDialog::createProjectPage()
{
    auto *page = new QWidget(this);
    auto *form = new QFormLayout(page);
    for (const InfoField &info : infoFields) {
        auto *field = new QLineEdit(page);
        field->setObjectName(QLatin1String(info.name));
        form->addRow(*info.label, field);
        m_fields.append(field);
    }
    return page;
}

void VolumeDialog::setCurve(std::vector<RatePoint> curveMm, const RainfallBasis &basis)
{
    m_curve = std::move(curveMm);
    m_basis = basis;
    recalculate();
}

void VolumeDialog::proposeTargetRate(double rate)
{
    if (!m_target->text().trimmed().isEmpty())
        return;
    m_target->setText(formatGeneral(rate, m_separator));
    recalculate();
}

void VolumeDialog::openLastProject()
{
    const QString path = usersettings::lastVolumeProject();
    if (path.isEmpty() || !QFileInfo::exists(path))
        return;
    try {
        showProject(readVolumeProjectFile(path), path);
    } catch (const Error &) {
        // A remembered file that no longer reads is forgotten: the dialog starts empty.
        usersettings::setLastVolumeProject(QString());
    }
}

void VolumeDialog::setModified(bool modified)
{
    if (m_showing || m_modified == modified)
        return;
    m_modified = modified;
    updateTitle();
}

void VolumeDialog::updateTitle()
{
    const QString name = m_path.isEmpty() ? ui::untitled : QFileInfo(m_path).fileName();
    setWindowTitle((m_modified ? ui::modifiedTitle : ui::namedTitle).arg(name));
}

void VolumeDialog::recalculate()
{
    for (QLabel *label : {m_rainfall, m_area, m_coefficient, m_volume, m_achievedRainfall, m_achievedRate, m_verdict})
        label->setText(ui::none);
    m_verdict->setStyleSheet(QString());
    m_zones->hide();
    m_warning->setText(m_surfaces->coefficientWarnings().join(QLatin1Char('\n')));
    m_warning->setVisible(!m_warning->text().isEmpty());
    const bool facilities = m_facilities->rowCount() > 0;
    m_storage->setReadOnly(facilities);
    QString message;
    QString style = errorStyle;
    try {
        if (m_curve.empty())
            throw Error(ui::noCurve);
        if (m_target->text().trimmed().isEmpty())
            throw Error(ui::emptyTarget);
        const double rate = readOffInput(m_target->text(), ReadOffKind::DesignRainfall, m_separator);
        m_rainfall->setText(
            ui::millimetres.arg(formatFixed(roundedUp(readOff(m_curve, ReadOffKind::DesignRainfall, rate), 2), 2,
                                            m_separator)));
        const QList<Surface> surfaces = m_surfaces->surfaces();
        const QList<Facility> facilityList = m_facilities->facilities();
        if (surfaces.isEmpty()) {
            message = ui::hint;
            style = hintStyle;
        } else {
            const Catchment catchment = catchmentOf(surfaces);
            m_area->setText(ui::squareMetres.arg(formatFixed(catchment.area, 2, m_separator)));
            m_coefficient->setText(formatFixed(catchment.coefficient, 3, m_separator));
            if (!(catchment.coefficient > 0))
                throw Error(ui::noVolumeForZeroCoefficient);
            std::optional<double> provided;
            const QString storageText = m_storage->text().trimmed();
            if (!facilities && !storageText.isEmpty())
                provided = checkedStorage(typedQuantity(storageText, m_separator, volumetexts::storageNotANumber),
                                          storageText);
            const PlanChecks checks = checkPlan(m_curve, rate, surfaces, facilityList, provided);
            const ZoneCheck &site = checks.site;
            m_volume->setText(ui::cubicMetres.arg(formatFixed(site.required.volume, 2, m_separator)));
            if (facilities)
                m_storage->setText(formatFixed(*site.provided, 2, m_separator));
            if (site.achieved) {
                m_achievedRainfall->setText(ui::millimetres.arg(formatFixed(site.achieved->rainfall, 2, m_separator)));
                m_achievedRate->setText(formatRate(site.achieved->rate, m_separator));
            }
            if (checks.checked()) {
                const bool meets = checks.meets();
                m_verdict->setText(meets ? ui::met : ui::notMet);
                m_verdict->setStyleSheet(meets ? metStyle : errorStyle);
            }
            if (!checks.zones.empty()) {
                std::vector<const ZoneCheck *> lines;
                for (const ZoneCheck &zone : checks.zones)
                    lines.push_back(&zone);
                lines.push_back(&site);
                m_zones->setRowCount(int(lines.size()));
                for (int r = 0; r < int(lines.size()); ++r) {
                    const ZoneCheck &zone = *lines[std::size_t(r)];
                    const QStringList cells{
                        zone.zone.isEmpty() ? ui::site : zone.zone,
                        formatFixed(zone.catchment.area, 2, m_separator),
                        formatFixed(zone.catchment.coefficient, 3, m_separator),
                        formatFixed(zone.required.volume, 2, m_separator),
                        zone.provided ? formatFixed(*zone.provided, 2, m_separator) : ui::none,
                        zone.achieved ? formatFixed(zone.achieved->rainfall, 2, m_separator) : ui::none,
                        zone.achieved ? formatRate(zone.achieved->rate, m_separator) : ui::none,
                        zone.provided ? (zone.meets() ? ui::met : ui::notMet) : ui::none};
                    for (int c = 0; c < cells.size(); ++c)
                        m_zones->setItem(r, c, new QTableWidgetItem(cells.at(c)));
                }
                m_zones->show();
            }
        }
    } catch (const Error &error) {
        message = error.message();
    }
    m_message->setText(message);
    m_message->setStyleSheet(style);
}

VolumeProject VolumeDialog::currentProject() const
{
    VolumeProject project;
    for (qsizetype i = 0; i < m_fields.size(); ++i)
        project.info.*(infoFields[i].field) = m_fields.at(i)->text().trimmed();
    if (!m_target->text().trimmed().isEmpty())
        project.targetRate = readOffInput(m_target->text(), ReadOffKind::DesignRainfall, m_separator);
    project.surfaces = m_surfaces->surfaces();
    project.facilities = m_facilities->facilities();
    const QString storageText = m_storage->text().trimmed();
    if (project.facilities.isEmpty() && !storageText.isEmpty())
        project.providedVolume =
            checkedStorage(typedQuantity(storageText, m_separator, volumetexts::storageNotANumber), storageText);
    return project;
}

void VolumeDialog::showProject(const VolumeProject &project, const QString &path)
{
    m_showing = true;
    for (qsizetype i = 0; i < m_fields.size(); ++i)
        m_fields.at(i)->setText(project.info.*(infoFields[i].field));
    m_target->setText(project.targetRate ? formatGeneral(*project.targetRate, m_separator) : QString());
    m_surfaces->setSurfaces(project.surfaces);
    m_facilities->setFacilities(project.facilities);
    m_storage->setText(project.providedVolume ? formatGeneral(*project.providedVolume, m_separator) : QString());
    m_showing = false;
    m_path = path;
    m_modified = false;
    if (!path.isEmpty())
        usersettings::setLastVolumeProject(path);
    updateTitle();
    recalculate();
}

bool VolumeDialog::settleChanges(const QString &question)
{
    if (!m_modified)
        return true;
    QMessageBox box(QMessageBox::Question, windowTitle(),
                    question.arg(m_path.isEmpty() ? ui::untitled : QFileInfo(m_path).fileName()), QMessageBox::NoButton,
                    this);
    QPushButton *save = box.addButton(ui::save, QMessageBox::AcceptRole);
    QPushButton *discard = box.addButton(ui::discard, QMessageBox::DestructiveRole);
    QPushButton *cancel = box.addButton(ui::cancel, QMessageBox::RejectRole);
    save->setObjectName(QStringLiteral("ButtonSaveChanges"));
    discard->setObjectName(QStringLiteral("ButtonDiscardChanges"));
    cancel->setObjectName(QStringLiteral("ButtonCancelClose"));
    box.setDefaultButton(save);
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == discard)
        return true;
    if (box.clickedButton() != save)
        return false;
    try {
        return saveProject();
    } catch (const Error &error) {
        showErrorBox(this, error.message());
        return false;
    }
}

void VolumeDialog::reject()
{
    if (!settleChanges(ui::unsavedQuestion))
        return;
    // Changes left unsaved are dropped: the dialog shows the project as last saved.
    if (m_modified) {
        VolumeProject saved;
        try {
            if (!m_path.isEmpty())
                saved = readVolumeProjectFile(m_path);
        } catch (const Error &) {
            // The file changed or went away since: the dialog starts empty, as on a first run.
        }
        showProject(saved, m_path);
    }
    QDialog::reject();
}

void VolumeDialog::closeEvent(QCloseEvent *event)
{
    event->ignore();
    reject();
}

bool VolumeDialog::saveProject()
{
    if (m_path.isEmpty())
        return saveProjectAs();
    const VolumeProject project = currentProject();
    saveFile(m_path, volumeProjectJson(project));
    showProject(project, m_path);
    return true;
}

bool VolumeDialog::saveProjectAs()
{
    const VolumeProject project = currentProject();
    const QString path = chooseFile(true, ui::projectSaveFilter,
                                    m_path.isEmpty() ? ui::projectFileName : QFileInfo(m_path).fileName(),
                                    QStringLiteral("json"));
    if (path.isEmpty())
        return false;
    saveFile(path, volumeProjectJson(project));
    showProject(project, path);
    return true;
}

void VolumeDialog::openProject()
{
    if (!settleChanges(ui::replaceQuestion))
        return;
    const QString path = chooseFile(false, ui::projectFilter, QString(), QStringLiteral("json"));
    if (path.isEmpty())
        return;
    VolumeProject project = readVolumeProjectFile(path);
    // A surfaces file holds surfaces alone: it becomes a new, unsaved project of them.
    const bool surfacesOnly = !path.endsWith(QLatin1String(".json"), Qt::CaseInsensitive);
    if (surfacesOnly && !project.targetRate && !m_target->text().trimmed().isEmpty())
        project.targetRate = readOffInput(m_target->text(), ReadOffKind::DesignRainfall, m_separator);
    showProject(project, surfacesOnly ? QString() : path);
    if (surfacesOnly)
        setModified(true);
}

void VolumeDialog::newProject()
{
    if (!settleChanges(ui::replaceQuestion))
        return;
    VolumeProject project;
    if (!m_target->text().trimmed().isEmpty())
        project.targetRate = parseNumber(m_target->text(), m_separator);
    showProject(project, QString());
}

void VolumeDialog::saveSheet()
{
    const VolumeSheetData data = volumeSheetData(currentProject(), m_curve, m_basis);
    const QString proposed = m_path.isEmpty() ? ui::sheetFileName
                                              : QFileInfo(m_path).completeBaseName() + QStringLiteral(".docx");
    const QString path = chooseFile(true, ui::sheetFilter, proposed, QStringLiteral("docx"));
    if (!path.isEmpty())
        saveVolumeSheet(data, path);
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
    // The suffix follows the type chosen: "(*.pdf)" gives ".pdf".
    connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString &chosen) {
        const qsizetype star = chosen.indexOf(QLatin1String("*."));
        if (star >= 0)
            dialog.setDefaultSuffix(chosen.mid(star + 2).section(QLatin1Char(')'), 0, 0));
    });
    dialog.setDirectory(m_folder);
    if (save)
        dialog.selectFile(proposedName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    m_folder = dialog.directory().absolutePath();
    return dialog.selectedFiles().constFirst();
}

} // namespace pluvex
