/*
 * Reads and writes the plan's five targets and shows the plan's rates against them. Fields,
 * targets, labels and computed values are matched purely by index, which lets each method treat
 * them in one loop. targets() turns the typed text into numbers and throws at the first bad entry,
 * while showIndicators formats given values and never reads the fields.
 */
#include "plantargetspanel.h"

#include "uitexts.h"

#include "core/error.h"
#include "core/numbers.h"
#include "core/volumemethod.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace pluvex {

namespace {

namespace ui = volumeuitexts;

// The targets in the order of the fields.
constexpr std::array<std::optional<double> PlanTargets::*, 5> targetFields{
    &PlanTargets::ssRemoval, &PlanTargets::sunkenGreen, &PlanTargets::permeablePaving, &PlanTargets::greenRoof,
    &PlanTargets::unitVolume};
// Index i means the same target here, in targetFields, in m_fields and in both label lists, so a
// change of order has to be made in all of them.
const std::array<const char *, 5> fieldNames{"EditTargetSs", "EditTargetSunkenGreen", "EditTargetPermeablePaving",
                                             "EditTargetGreenRoof", "EditTargetUnitVolume"};

} // namespace

PlanTargetsPanel::PlanTargetsPanel(QChar separator, QWidget *parent)
    : QWidget(parent), m_separator(separator), m_rates(new QLabel(this))
{
    auto *form = new QFormLayout;
    for (std::size_t i = 0; i < m_fields.size(); ++i) {
        m_fields[i] = new QLineEdit(this);
        m_fields[i]->setObjectName(QLatin1String(fieldNames[i]));
        m_fields[i]->setPlaceholderText(ui::noTargetPlaceholder);
        form->addRow(ui::targetLabels.at(qsizetype(i)), m_fields[i]);
        // textEdited comes only from the user's typing, so filling the fields through setTargets
        // does not emit edited.
        connect(m_fields[i], &QLineEdit::textEdited, this, &PlanTargetsPanel::edited);
    }
    m_rates->setObjectName(QStringLiteral("LabelIndicators"));
    m_rates->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_rates->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(m_rates, 1);
}

PlanTargets PlanTargetsPanel::targets() const
{
    PlanTargets targets;
    for (std::size_t i = 0; i < m_fields.size(); ++i) {
        const QString typed = m_fields[i]->text().trimmed();
        // An empty field leaves the optional without a value, meaning no target, which differs
        // from a typed 0.
        if (typed.isEmpty())
            continue;
        const double value =
            typedQuantity(typed, m_separator, ui::targetNotANumber.arg(ui::targetLabels.at(qsizetype(i))));
        // Every target but the unit volume is a percentage.
        const bool percent = targetFields[i] != &PlanTargets::unitVolume;
        // Both ends of the range are allowed: 0 and 100 pass, 100.5 is refused for a percentage
        // but accepted as a unit volume, which has no upper limit here.
        if (value < 0 || (percent && value > 100))
            throw Error(ui::targetOutOfRange.arg(ui::targetLabels.at(qsizetype(i)), typed));
        targets.*targetFields[i] = value;
    }
    return targets;
}

void PlanTargetsPanel::setTargets(const PlanTargets &targets)
{
    for (std::size_t i = 0; i < m_fields.size(); ++i) {
        const std::optional<double> value = targets.*targetFields[i];
        // A missing target empties its field, so values from an earlier project do not linger.
        m_fields[i]->setText(value ? formatGeneral(*value, m_separator) : QString());
    }
}

// The targets are passed in rather than read from the fields, so an unreadable entry cannot throw
// in the middle of showing the rates.
void PlanTargetsPanel::showIndicators(const PlanIndicators &indicators, const PlanTargets &targets)
{
    // Pointers spare copying the zones; they stay valid because `indicators` outlives this call.
    std::vector<const ZoneIndicators *> zones;
    for (const ZoneIndicators &zone : indicators.zones)
        zones.push_back(&zone);
    // The site goes last and is then handled like a zone; its line follows those of the zones.
    zones.push_back(&indicators.site);
    QStringList lines;
    for (const ZoneIndicators *zone : zones) {
        const QString name = zone->zone.isEmpty() ? ui::site : zone->zone;
        // The values stand in the order of targetFields, which the loop below relies on for the
        // percent sign and the target.
        const std::array<std::optional<double>, 5> values{zone->ss.volumeMethod, zone->rates.sunkenGreen,
                                                          zone->rates.permeablePaving, zone->rates.greenRoof,
                                                          zone->rates.unitVolume};
        QStringList cells;
        for (std::size_t i = 0; i < values.size(); ++i) {
            const bool percent = targetFields[i] != &PlanTargets::unitVolume;
            QString cell = values[i]
                               ? formatFixed(*values[i], 2, m_separator) + (percent ? QStringLiteral("%") : QString())
                               : ui::none;
            const std::optional<double> target = targets.*targetFields[i];
            // The mark needs both a value and a target. Both are compared at the two decimals
            // shown, so that mark and figures agree: 69.996 against 70 reads as 70.00 and counts
            // as met.
            if (values[i] && target)
                cell += shownValue(*values[i], 2) >= shownValue(*target, 2) ? ui::metMark : ui::notMetMark;
            cells.append(ui::indicatorCell.arg(ui::shortTargetLabels.at(qsizetype(i)), cell));
        }
        lines.append(ui::indicatorLine.arg(name, cells.join(ui::indicatorSeparator)));
    }
    if (!indicators.unclassifiedSurfaces.isEmpty())
        lines.append(ui::unclassifiedSurfaces.arg(indicators.unclassifiedSurfaces.join(ui::listSeparator)));
    m_rates->setText(lines.join(QLatin1Char('\n')));
}

void PlanTargetsPanel::clear()
{
    // Only the rates are replaced; the typed targets stay.
    m_rates->setText(ui::noIndicators);
}

} // namespace pluvex
