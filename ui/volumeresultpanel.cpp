#include "volumeresultpanel.h"

#include "uitexts.h"
#include "volumestyles.h"

#include "core/dailycheck.h"
#include "core/numbers.h"
#include "core/volumemethod.h"
#include "core/volumeplan.h"
#include "core/volumetexts.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace pluvex {

namespace ui = volumeuitexts;

VolumeResultPanel::VolumeResultPanel(QChar separator, QWidget *parent)
    : QWidget(parent)
    , m_separator(separator)
    , m_storage(new QLineEdit(this))
    , m_zones(new QTableWidget(this))
{
    const auto figure = [this](const char *name) {
        auto *label = new QLabel(ui::none, this);
        label->setObjectName(QLatin1String(name));
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        return label;
    };
    m_area = figure("LabelArea");
    m_coefficient = figure("LabelCoefficient");
    m_volume = figure("LabelVolume");
    m_achievedRainfall = figure("LabelAchievedRainfall");
    m_achievedRate = figure("LabelAchievedRate");
    m_verdict = figure("LabelVerdict");
    m_simulatedRate = figure("LabelSimulatedRate");
    m_storage->setObjectName(QStringLiteral("EditStorage"));
    QFont bold = m_volume->font();
    bold.setBold(true);
    m_volume->setFont(bold);
    m_verdict->setFont(bold);
    connect(m_storage, &QLineEdit::textEdited, this, &VolumeResultPanel::storageEdited);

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
    checkForm->addRow(ui::simulatedRate, m_simulatedRate);
    auto *groups = new QHBoxLayout;
    groups->addWidget(result, 1);
    groups->addWidget(check, 1);

    m_zones->setObjectName(QStringLiteral("GridZones"));
    m_zones->setColumnCount(int(ui::zoneColumns.size()));
    m_zones->setHorizontalHeaderLabels(ui::zoneColumns);
    m_zones->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_zones->verticalHeader()->hide();
    m_zones->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_zones->hide();

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(groups);
    layout->addWidget(m_zones);
}

void VolumeResultPanel::clear(bool facilities)
{
    for (QLabel *label :
         {m_area, m_coefficient, m_volume, m_achievedRainfall, m_achievedRate, m_verdict, m_simulatedRate})
        label->setText(ui::none);
    m_verdict->setStyleSheet(QString());
    m_simulatedRate->setStyleSheet(QString());
    m_zones->hide();
    m_storage->setReadOnly(facilities);
}

void VolumeResultPanel::showCatchment(const Catchment &catchment)
{
    m_area->setText(ui::squareMetres.arg(formatFixed(catchment.area, 2, m_separator)));
    m_coefficient->setText(formatFixed(catchment.coefficient, 3, m_separator));
}

void VolumeResultPanel::showChecks(const PlanChecks &checks)
{
    const ZoneCheck &site = checks.site;
    m_volume->setText(ui::cubicMetres.arg(formatFixed(site.required.volume, 2, m_separator)));
    if (m_storage->isReadOnly() && site.provided)
        m_storage->setText(formatFixed(*site.provided, 2, m_separator));
    if (site.achieved) {
        m_achievedRainfall->setText(ui::millimetres.arg(formatFixed(site.achieved->rainfall, 2, m_separator)));
        m_achievedRate->setText(formatRate(site.achieved->rate, m_separator));
    }
    if (checks.checked()) {
        const bool meets = checks.meets();
        m_verdict->setText(meets ? ui::met : ui::notMet);
        m_verdict->setStyleSheet(meets ? volumestyles::met : volumestyles::error);
    }
    if (checks.zones.empty())
        return;
    std::vector<const ZoneCheck *> lines;
    for (const ZoneCheck &zone : checks.zones)
        lines.push_back(&zone);
    lines.push_back(&site);
    m_zones->setRowCount(int(lines.size()));
    for (int r = 0; r < int(lines.size()); ++r) {
        const ZoneCheck &zone = *lines[std::size_t(r)];
        const QStringList cells{zone.zone.isEmpty() ? ui::site : zone.zone,
                                formatFixed(zone.catchment.area, 2, m_separator),
                                formatFixed(zone.catchment.coefficient, 3, m_separator),
                                formatFixed(zone.required.volume, 2, m_separator),
                                zone.provided ? formatFixed(*zone.provided, 2, m_separator) : ui::none,
                                zone.achieved ? formatFixed(zone.achieved->rainfall, 2, m_separator) : ui::none,
                                zone.achieved ? formatRate(zone.achieved->rate, m_separator) : ui::none,
                                zone.provided    ? (zone.meets() ? ui::met : ui::notMet)
                                : checks.checked() ? ui::notChecked
                                                   : ui::none,
                                ui::none};
        for (int c = 0; c < cells.size(); ++c)
            m_zones->setItem(r, c, new QTableWidgetItem(cells.at(c)));
    }
    // The lines of a few zones and the site's in view without scrolling; more scroll, so that
    // the dialog stays within the screen however many zones there are.
    constexpr int shownRows = 12;
    const int rowHeight = m_zones->verticalHeader()->defaultSectionSize();
    m_zones->setFixedHeight(m_zones->horizontalHeader()->sizeHint().height() +
                            std::min(m_zones->rowCount(), shownRows) * rowHeight + 2 * m_zones->frameWidth());
    m_zones->show();
}

void VolumeResultPanel::showSimulation(const PlanSimulation &simulation)
{
    const bool meets = simulation.site.meets(simulation.target);
    m_simulatedRate->setText(
        ui::simulatedRateLine.arg(formatRate(simulation.site.rate, m_separator), meets ? ui::met : ui::notMet));
    m_simulatedRate->setStyleSheet(meets ? volumestyles::met : volumestyles::error);
    if (m_zones->isHidden())
        return;
    const int column = m_zones->columnCount() - 1;
    for (int r = 0; r < m_zones->rowCount(); ++r) {
        const ZoneSimulation &zone =
            std::size_t(r) < simulation.zones.size() ? simulation.zones[std::size_t(r)] : simulation.site;
        m_zones->setItem(r, column, new QTableWidgetItem(formatRate(zone.rate, m_separator)));
    }
}

std::optional<double> VolumeResultPanel::typedStorage() const
{
    const QString text = m_storage->text().trimmed();
    if (m_storage->isReadOnly() || text.isEmpty())
        return std::nullopt;
    return checkedStorage(typedQuantity(text, m_separator, volumetexts::storageNotANumber), text);
}

void VolumeResultPanel::setStorageText(const QString &text)
{
    m_storage->setText(text);
}

} // namespace pluvex
