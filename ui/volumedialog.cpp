/*
 * Builds the volume dialog and keeps its figures in step with what is typed. Edits that affect the
 * figures mark the project modified and run recalculate(), which clears the outputs, reads the
 * inputs again and fills in results until an Error stops it with a message. The project lives in
 * the widgets and table models: currentProject() collects it from them and showProject() writes it
 * back. The curve, basis, band and record come from outside through setCurve(). VolumeProjectFiles
 * works through the callbacks it is given, and its close() decides whether the dialog may close.
 */
#include "volumedialog.h"

#include "dailycheckpanel.h"
#include "errorbox.h"
#include "facilitytablesetup.h"
#include "facilitytablemodel.h"
#include "namechoicedelegate.h"
#include "plantargetspanel.h"
#include "projectinfoform.h"
#include "surfacetablemodel.h"
#include "textrowspage.h"
#include "uitexts.h"
#include "volumefilechooser.h"
#include "volumeprojectfiles.h"
#include "volumeresultpanel.h"
#include "volumesheetsaving.h"
#include "volumestyles.h"

#include "core/citydesignrainfall.h"
#include "core/dailycheck.h"
#include "core/error.h"
#include "core/numbers.h"
#include "core/runofftable.h"
#include "core/savefile.h"
#include "core/volumeplan.h"
#include "core/volumeproject.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace pluvex {

namespace ui = volumeuitexts;

// Members are set up in the order the header declares them, so the separator exists before the
// models that take it and the chooser before the project files that refer to it. The three
// callbacks reach widgets created after m_files, so they must not be called before this list is
// done.
VolumeDialog::VolumeDialog(QWidget *parent, const QString &folder, QChar separator)
    : QDialog(parent), m_separator(separator), m_chooser(std::make_unique<VolumeFileChooser>(this, folder)),
      m_files(new VolumeProjectFiles(this, *m_chooser,
                                     {[this] { return currentProject(); }, [this] { return typedTargetRate(); },
                                      [this](const VolumeProject &project) { showProject(project); }})),
      m_surfaces(new SurfaceTableModel(m_separator, this)), m_facilities(new FacilityTableModel(m_separator, this)),
      m_info(new ProjectInfoForm(this)), m_target(new QLineEdit(this)), m_rainfall(new QLabel(ui::none, this)),
      m_city(new QComboBox(this)), m_published(new QLabel(this)), m_targets(new PlanTargetsPanel(m_separator, this)),
      m_results(new VolumeResultPanel(m_separator, this)), m_daily(new DailyCheckPanel(m_separator, this)),
      m_message(new QLabel(this)), m_warning(new QLabel(this))
{
    setObjectName(QStringLiteral("FormVolume"));
    setModal(false);
    m_target->setObjectName(QStringLiteral("EditTargetRate"));
    m_rainfall->setObjectName(QStringLiteral("LabelRainfall"));
    m_rainfall->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_message->setObjectName(QStringLiteral("LabelMessage"));
    m_message->setWordWrap(true);
    m_warning->setObjectName(QStringLiteral("LabelWarning"));
    m_warning->setWordWrap(true);
    m_warning->setStyleSheet(volumestyles::warning);

    auto *commands = new QHBoxLayout;
    const auto command = [this, commands](const QString &text, const char *name, std::function<void()> slot) {
        auto *push = new QPushButton(text, this);
        push->setObjectName(QLatin1String(name));
        // Buttons in a QDialog are auto-default unless told otherwise, so Enter in a line edit
        // could click one of these.
        push->setAutoDefault(false);
        commands->addWidget(push);
        // The slot is captured by value because the helper's parameter is gone by the time the
        // button is clicked.
        connect(push, &QPushButton::clicked, this, [this, slot] { runGuarded(this, slot); });
    };
    command(ui::newProject, "ButtonNewProject", [this] { m_files->newProject(); });
    command(ui::openProject, "ButtonOpenProject", [this] { m_files->open(); });
    command(ui::saveProject, "ButtonSaveProject", [this] { m_files->save(); });
    command(ui::saveProjectAs, "ButtonSaveProjectAs", [this] { m_files->saveAs(); });
    commands->addStretch();
    command(ui::saveSheet, "ButtonSaveSheet", [this] {
        // Takes sheetCurve() and sheetBasis() instead of the members, so the sheet rests on the
        // same curve as the figures on screen, a city's table included. An entry that does not
        // read makes currentProject() throw before anything is saved.
        saveVolumeSheetAs(*m_chooser, currentProject(), sheetCurve(), sheetBasis(), m_band, m_record, m_files->path());
    });

    auto *target = new QGroupBox(ui::targetGroup, this);
    auto *targetForm = new QHBoxLayout(target);
    targetForm->addWidget(new QLabel(ui::targetRate, target));
    targetForm->addWidget(m_target);
    targetForm->addSpacing(16);
    targetForm->addWidget(new QLabel(ui::designRainfall, target));
    targetForm->addWidget(m_rainfall);
    targetForm->addWidget(m_published, 1);
    targetForm->addWidget(new QLabel(ui::cityLabel, target));
    targetForm->addWidget(m_city);
    m_city->setObjectName(QStringLiteral("ComboCity"));
    m_city->setToolTip(ui::cityHint);
    // Index 0 must stay the entry for no city: chosenCity() takes only higher indexes as a choice,
    // and showProject() falls back to it.
    m_city->addItem(ui::noCity);
    for (const CityDesignRainfall &city : cityDesignRainfalls())
        m_city->addItem(city.city);
    m_published->setObjectName(QStringLiteral("LabelPublished"));

    auto *surfacePage = new TextRowsPage(m_surfaces, "GridSurfaces", "ButtonAddSurface", "ButtonRemoveSurface",
                                         [this] { m_surfaces->addSurface(); }, SurfaceTableModel::AreaColumn, this);
    QList<NameChoiceDelegate::Choice> kinds;
    for (const SurfaceKind &kind : surfaceKinds())
        kinds.append({ui::kindWithRange.arg(kind.name, coefficientRangeText(kind.low, kind.high, m_separator)), kind.name});
    QTableView *surfaceTable = surfacePage->table();
    surfaceTable->setItemDelegateForColumn(SurfaceTableModel::NameColumn, new NameChoiceDelegate(kinds, surfaceTable));
    surfaceTable->horizontalHeader()->setSectionResizeMode(SurfaceTableModel::NameColumn, QHeaderView::Stretch);
    surfaceTable->setColumnWidth(SurfaceTableModel::AreaColumn, 100);
    surfaceTable->setColumnWidth(SurfaceTableModel::CoefficientColumn, 90);
    surfaceTable->setColumnWidth(SurfaceTableModel::ZoneColumn, 80);
    surfaceTable->setColumnWidth(SurfaceTableModel::ClassColumn, 80);
    QList<NameChoiceDelegate::Choice> classes;
    for (const QString &name : ui::surfaceClassNames)
        classes.append({name, name});
    surfaceTable->setItemDelegateForColumn(SurfaceTableModel::ClassColumn,
                                           new NameChoiceDelegate(classes, surfaceTable));

    auto *facilityPage = new TextRowsPage(m_facilities, "GridFacilities", "ButtonAddFacility", "ButtonRemoveFacility",
                                          [this] { m_facilities->addFacility(); }, FacilityTableModel::ZoneColumn, this);
    setUpFacilityTable(facilityPage->table());

    auto *tabs = new QTabWidget(this);
    tabs->setObjectName(QStringLiteral("TabsVolume"));
    tabs->addTab(surfacePage, ui::surfacesTab);
    tabs->addTab(facilityPage, ui::facilitiesTab);
    tabs->addTab(m_daily, ui::dailyCheckTab);
    tabs->addTab(m_targets, ui::indicatorsTab);
    tabs->addTab(m_info, ui::projectTab);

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
    layout->addWidget(m_results);
    layout->addWidget(m_warning);
    layout->addWidget(m_message);
    layout->addWidget(box);
    resize(720, 680);

    // Whatever changes a model's rows sets off its signals, so filling the tables in showProject()
    // can run this handler as well as the user's typing.
    const auto changed = [this] {
        m_files->markModified();
        recalculate();
    };
    // Uses textEdited, not textChanged, so that setText() in proposeTargetRate() and showProject()
    // does not mark the project modified. The city box uses activated for the same reason.
    connect(m_target, &QLineEdit::textEdited, this, changed);
    connect(m_results, &VolumeResultPanel::storageEdited, this, changed);
    // The project details enter no calculation, so an edit there only marks the project modified.
    connect(m_info, &ProjectInfoForm::edited, m_files, &VolumeProjectFiles::markModified);
    connect(m_targets, &PlanTargetsPanel::edited, this, changed);
    connect(m_city, &QComboBox::activated, this, changed);
    // The list type is spelled out because the two models have different pointer types, from which
    // none could be deduced.
    for (QAbstractItemModel *model : std::initializer_list<QAbstractItemModel *>{m_surfaces, m_facilities}) {
        connect(model, &QAbstractItemModel::dataChanged, this, changed);
        connect(model, &QAbstractItemModel::rowsInserted, this, changed);
        connect(model, &QAbstractItemModel::rowsRemoved, this, changed);
        connect(model, &QAbstractItemModel::modelReset, this, changed);
    }
    connect(m_daily, &DailyCheckPanel::saveCurvesRequested, this,
            [this] { runGuarded(this, [this] { saveCaptureCurves(); }); });
    connect(m_files, &VolumeProjectFiles::stateChanged, this, &VolumeDialog::updateTitle);
    updateTitle();
    // With no curve and no city yet, this first run ends in the noCurveNorCity message.
    recalculate();
}

// Defined here because the unique_ptr needs the complete VolumeFileChooser to delete it, and the
// header only declares that class.
VolumeDialog::~VolumeDialog() = default;

void VolumeDialog::setCurve(std::vector<RatePoint> curveMm, const RainfallBasis &basis,
                            const std::optional<BandSource> &band, DailyRecord record)
{
    m_curve = std::move(curveMm);
    m_basis = basis;
    m_band = band;
    m_record = std::move(record);
    // The capture curves depend on the record and the emptying hours alone, so they are computed
    // once per record and not on each keystroke. This must come before recalculate(), which draws
    // them.
    m_captureCurves = captureCurves(m_record, defaultEmptyingHours());
    recalculate();
}

void VolumeDialog::proposeTargetRate(double rate)
{
    // Spaces count as empty here, as they do wherever the target is read, so a field holding only
    // blanks takes the proposal.
    if (!m_target->text().trimmed().isEmpty())
        return;
    m_target->setText(formatGeneral(rate, m_separator));
    // Needed because setText() does not emit textEdited, the signal that would otherwise bring the
    // figures up to date.
    recalculate();
}

void VolumeDialog::openLastProject()
{
    m_files->openLast();
}

bool VolumeDialog::isModified() const
{
    return m_files->isModified();
}

void VolumeDialog::updateTitle()
{
    setWindowTitle((m_files->isModified() ? ui::modifiedTitle : ui::namedTitle).arg(m_files->name()));
}

const CityDesignRainfall *VolumeDialog::chosenCity() const
{
    return m_city->currentIndex() > 0 ? cityNamed(m_city->currentText()) : nullptr;
}

std::vector<RatePoint> VolumeDialog::sheetCurve() const
{
    const CityDesignRainfall *city = chosenCity();
    // A loaded curve wins over the city. With neither, the result is empty, which recalculate()
    // reports as an error.
    return m_curve.empty() && city ? cityCurve(*city) : m_curve;
}

RainfallBasis VolumeDialog::sheetBasis() const
{
    // Without a curve the stored basis is left out, so the sheet does not credit data it did not
    // use. A chosen city is added in both cases.
    RainfallBasis basis = m_curve.empty() ? RainfallBasis() : m_basis;
    if (const CityDesignRainfall *city = chosenCity())
        basis.city = *city;
    return basis;
}

// Clears first and fills in afterwards, so a failure midway leaves no figures from an earlier
// state. What was filled in before the failure stays: with a coefficient of 0, the design rainfall
// and the catchment are shown, but no checks.
void VolumeDialog::recalculate()
{
    m_rainfall->setText(ui::none);
    m_published->clear();
    m_targets->clear();
    m_results->clear(m_facilities->rowCount() > 0);
    // Gathered outside the try block, so warnings appear even when a wrong entry stops the
    // calculation.
    m_warning->setText((m_surfaces->coefficientWarnings() + m_facilities->warnings()).join(QLatin1Char('\n')));
    m_daily->clear(ui::noDailyCheck);
    // The capture curves need no valid plan, so they are shown whatever happens below.
    // typedTargetRate() returns none for a bad entry where readOffInput() would throw, which
    // matters here, outside the try block.
    m_daily->showCurves(m_captureCurves, typedTargetRate());
    m_warning->setVisible(!m_warning->text().isEmpty());
    QString message;
    QString style = volumestyles::error;
    try {
        const CityDesignRainfall *city = chosenCity();
        const std::vector<RatePoint> curve = sheetCurve();
        if (curve.empty())
            throw Error(ui::noCurveNorCity);
        if (m_target->text().trimmed().isEmpty())
            throw Error(ui::emptyTarget);
        const double rate = readOffInput(m_target->text(), ReadOffKind::DesignRainfall, m_separator);
        // With a loaded curve the city only adds its published value, so the rate is tested
        // against the city's table only when that table is the curve.
        if (city && m_curve.empty())
            checkCityTableRate(rate);
        // The rounded figure is for the label alone; checkPlan() below gets the curve and the rate
        // themselves.
        const QString rainfall =
            formatFixed(roundedUp(readOff(curve, ReadOffKind::DesignRainfall, rate), 2), 2, m_separator);
        m_rainfall->setText(city && m_curve.empty() ? ui::cityRainfall.arg(rainfall, city->city)
                                                    : ui::millimetres.arg(rainfall));
        // Shown only beside a loaded curve, for comparison. Without one, the rainfall label
        // already gives the city's figure.
        if (const std::optional<double> published = city ? cityDesignRainfall(*city, rate) : std::nullopt;
            published && !m_curve.empty())
            m_published->setText(ui::publishedRainfall.arg(formatFixed(*published, 2, m_separator)));
        // Read before the surfaces are looked at, so an Error raised here takes precedence over
        // the hint for an empty surface table.
        const PlanTargets targets = m_targets->targets();
        const QList<Surface> surfaces = m_surfaces->surfaces();
        // A project without surfaces is unfinished, not wrong, so it gets a hint in its own style
        // in place of an error.
        if (surfaces.isEmpty()) {
            message = ui::hint;
            style = volumestyles::hint;
        } else {
            const Catchment catchment = catchmentOf(surfaces);
            m_results->showCatchment(catchment);
            // Written as a negated comparison so that a NaN coefficient stops here along with
            // zero; a test for <= 0 would let NaN through.
            if (!(catchment.coefficient > 0))
                throw Error(ui::noVolumeForZeroCoefficient);
            const QList<Facility> facilities = m_facilities->facilities();
            const std::optional<double> storage = m_results->typedStorage();
            const PlanChecks checks = checkPlan(curve, rate, surfaces, facilities, storage);
            m_results->showChecks(checks);
            const std::optional<PlanSimulation> simulation = simulate(checks, facilities, storage);
            // The indicators are worked out with or without a simulation; a null pointer tells
            // that none was run. The pointer refers to the local optional, so it must not be kept
            // beyond this block.
            m_targets->showIndicators(planIndicators(surfaces, facilities, checks, simulation ? &*simulation : nullptr),
                                      targets);
        }
    } catch (const Error &error) {
        message = error.message();
    }
    m_message->setText(message);
    m_message->setStyleSheet(style);
}

// Returns none when the checks report nothing checked, the record has no days, or no curve is
// loaded, as when a city's table stands in. The daily panel then keeps the noDailyCheck text set
// by recalculate(). Otherwise it fills the results and daily panels itself, and the caller needs
// the return value only for the indicators.
std::optional<PlanSimulation> VolumeDialog::simulate(const PlanChecks &checks, const QList<Facility> &facilities,
                                                     std::optional<double> storage)
{
    if (!checks.checked() || m_record.depths.empty() || m_curve.empty())
        return std::nullopt;
    PlanSimulation simulation = simulatePlan(m_record, checks, facilities, storage);
    m_results->showSimulation(simulation);
    m_daily->showSimulation(checks, simulation, m_record.dated);
    return simulation;
}

void VolumeDialog::saveCaptureCurves()
{
    // Thrown to the runGuarded() call around this method, before the user is asked for a file
    // name.
    if (m_captureCurves.depths.empty())
        throw Error(ui::noCurve);
    const QString path = m_chooser->saveName(texts::csvFilesFilter, ui::captureCurvesFileName, QStringLiteral("csv"));
    if (!path.isEmpty())
        saveFile(path, captureCurvesCsv(m_captureCurves));
}

// Empty and unreadable both come back as none, so a caller cannot tell them apart.
// currentProject() therefore reads the field itself, to leave a blank rate unset but throw on a
// wrong one.
std::optional<double> VolumeDialog::typedTargetRate() const
{
    if (m_target->text().trimmed().isEmpty())
        return std::nullopt;
    try {
        return readOffInput(m_target->text(), ReadOffKind::DesignRainfall, m_separator);
    } catch (const Error &) {
        return std::nullopt;
    }
}

VolumeProject VolumeDialog::currentProject() const
{
    VolumeProject project;
    project.info = m_info->info();
    if (!m_target->text().trimmed().isEmpty())
        project.targetRate = readOffInput(m_target->text(), ReadOffKind::DesignRainfall, m_separator);
    project.surfaces = m_surfaces->surfaces();
    project.facilities = m_facilities->facilities();
    project.providedVolume = m_results->typedStorage();
    project.targets = m_targets->targets();
    if (const CityDesignRainfall *city = chosenCity())
        project.city = city->city;
    return project;
}

// The tables' signals may run recalculate() while some inputs still belong to the previous
// project. The call at the end settles the figures once everything is in place.
void VolumeDialog::showProject(const VolumeProject &project)
{
    m_info->setInfo(project.info);
    // A project without a rate empties the field, which lets a later proposeTargetRate() fill it.
    m_target->setText(project.targetRate ? formatGeneral(*project.targetRate, m_separator) : QString());
    m_surfaces->setSurfaces(project.surfaces);
    m_facilities->setFacilities(project.facilities);
    m_results->setStorageText(project.providedVolume ? formatGeneral(*project.providedVolume, m_separator) : QString());
    m_targets->setTargets(project.targets);
    // findText() gives -1 for a name not in the list, which would leave the box blank; raising it
    // to 0 selects the entry for no city.
    m_city->setCurrentIndex(std::max(0, m_city->findText(project.city)));
    recalculate();
}

// Escape, the close button and the window's own close all end up here. When close() returns false
// the dialog stays open with its entries as they were.
void VolumeDialog::reject()
{
    if (m_files->close())
        QDialog::reject();
}

void VolumeDialog::closeEvent(QCloseEvent *event)
{
    // Ignored in every case, so the event itself never closes the window; QDialog::reject() hides
    // it once close() agrees.
    event->ignore();
    reject();
}

} // namespace pluvex
