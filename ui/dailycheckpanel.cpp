/*
 * Lays out two read-only tables and a chart, and fills them from a finished simulation.
 * showSimulation() pairs each zone's check with its simulation, adds the site as the last pair,
 * and builds both the rows of the upper table and the columns of the yearly table from that one
 * list. clear() empties the tables and can show a reason instead, but leaves the chart alone; the
 * curves arrive separately through showCurves().
 */
#include "dailycheckpanel.h"

#include "uitexts.h"
#include "volumestyles.h"

#include "chart/capturecurveschart.h"
#include "core/capturecurves.h"
#include "core/dailycheck.h"
#include "core/numbers.h"
#include "core/volumeplan.h"

#include <QBrush>
#include <QColor>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace pluvex {

namespace ui = volumeuitexts;

namespace {

const QColor shortColour(0xc0, 0x00, 0x00);

QTableWidget *figureTable(const char *name, const QStringList &columns, QWidget *parent)
{
    auto *table = new QTableWidget(parent);
    table->setObjectName(QLatin1String(name));
    table->setColumnCount(int(columns.size()));
    table->setHorizontalHeaderLabels(columns);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->verticalHeader()->hide();
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 6);
    return table;
}

// The item has no owner until setItem() hands it to a table, so each one made must be placed.
// Numbers are aligned right; names and verdicts pass false.
QTableWidgetItem *figure(const QString &text, bool right = true)
{
    auto *item = new QTableWidgetItem(text);
    if (right)
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return item;
}

} // namespace

// The yearly table starts with the year column only, as its other columns depend on the zones of a
// simulation.
DailyCheckPanel::DailyCheckPanel(QChar separator, QWidget *parent)
    : QWidget(parent), m_separator(separator), m_reason(new QLabel(this)),
      m_zones(figureTable("GridDailyCheck", ui::dailyCheckColumns, this)),
      m_years(figureTable("GridDailyYears", {ui::yearColumn}, this)), m_chart(new CaptureCurvesChart(this))
{
    m_reason->setObjectName(QStringLiteral("LabelDailyCheck"));
    m_reason->setWordWrap(true);
    m_reason->setStyleSheet(volumestyles::hint);
    // The method is one hover away: the tab's room goes to the figures and the curves.
    m_zones->setToolTip(ui::dailyCheckMethod);
    auto *save = new QPushButton(ui::saveCaptureCurves, this);
    save->setObjectName(QStringLiteral("ButtonSaveCaptureCurves"));
    // In a dialog, a push button is auto-default and could be triggered by Enter; saving should
    // take a deliberate click.
    save->setAutoDefault(false);
    connect(save, &QPushButton::clicked, this, &DailyCheckPanel::saveCurvesRequested);
    m_chart->setMinimumSize(320, 220);

    auto *curves = new QVBoxLayout;
    curves->addWidget(m_chart, 1);
    auto *curvesFoot = new QHBoxLayout;
    auto *curvesNote = new QLabel(ui::captureNote, this);
    curvesNote->setWordWrap(true);
    curvesNote->setStyleSheet(volumestyles::hint);
    curvesFoot->addWidget(curvesNote, 1);
    curvesFoot->addWidget(save);
    curves->addLayout(curvesFoot);
    auto *lower = new QHBoxLayout;
    lower->addWidget(m_years);
    lower->addLayout(curves, 1);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_reason);
    layout->addWidget(m_zones);
    layout->addLayout(lower, 1);
    // An empty reason hides the label too, so the panel starts with neither a message nor the zone
    // table.
    clear(QString());
}

void DailyCheckPanel::clear(const QString &reason)
{
    m_reason->setText(reason);
    m_reason->setVisible(!reason.isEmpty());
    m_zones->setRowCount(0);
    m_zones->hide();
    m_years->setRowCount(0);
}

// Zones are matched by index, so both arguments must list them in the same order.
void DailyCheckPanel::showSimulation(const PlanChecks &checks, const PlanSimulation &simulation, bool dated)
{
    m_reason->hide();
    // These pointers refer to the caller's objects and are used only during this call.
    std::vector<std::pair<const ZoneCheck *, const ZoneSimulation *>> lines;
    // The loop stops at the shorter list: three simulated zones with two checks give two pairs,
    // and with the site three rows.
    for (std::size_t i = 0; i < simulation.zones.size() && i < checks.zones.size(); ++i)
        lines.emplace_back(&checks.zones[i], &simulation.zones[i]);
    lines.emplace_back(&checks.site, &simulation.site);
    const auto yearText = [dated](int year) { return (dated ? ui::calendarYear : ui::numberedYear).arg(year); };

    m_zones->setRowCount(int(lines.size()));
    for (int r = 0; r < int(lines.size()); ++r) {
        const ZoneCheck &check = *lines[std::size_t(r)].first;
        const ZoneSimulation &zone = *lines[std::size_t(r)].second;
        const bool meets = zone.meets(simulation.target);
        // The cells must follow the order of ui::dailyCheckColumns. An empty zone name is shown as
        // the site, and an absent optional value as ui::none, so no optional is read without a
        // test.
        const QList<QTableWidgetItem *> cells{
            figure(check.zone.isEmpty() ? ui::site : check.zone, false),
            figure(check.achieved ? formatRate(check.achieved->rate, m_separator) : ui::none),
            figure(formatRate(zone.rate, m_separator)),
            figure(formatFixed(zone.runoff, 2, m_separator)),
            figure(formatFixed(zone.controlled, 2, m_separator)),
            figure(zone.worstYear ? yearText(zone.worstYear->year) : ui::none),
            figure(zone.worstYear ? formatRate(zone.worstYear->rate, m_separator) : ui::none),
            figure(zone.neededStorage ? formatFixed(*zone.neededStorage, 2, m_separator) : ui::none),
            figure(meets ? ui::met : ui::notMet, false)};
        // A missed target colours two cells: the rate achieved day by day, at index 2, and the
        // verdict at the end.
        if (!meets) {
            cells.at(2)->setForeground(QBrush(shortColour));
            cells.last()->setForeground(QBrush(shortColour));
        }
        for (int c = 0; c < cells.size(); ++c)
            m_zones->setItem(r, c, cells.at(c));
    }
    // Every zone's line and the site's in view, without scrolling.
    m_zones->resizeRowsToContents();
    // The rows must have their final heights first, because length() is their sum. With a header
    // of 24, three rows of 20 and a frame of 1, the table becomes 24 + 60 + 2 + 2 = 88 pixels
    // high.
    m_zones->setFixedHeight(m_zones->horizontalHeader()->sizeHint().height() + m_zones->verticalHeader()->length() +
                            2 * m_zones->frameWidth() + 2);
    m_zones->show();

    // Each year's rate, a column per zone and the site; each column's worst year in red.
    QStringList columns{ui::yearColumn};
    for (const auto &[check, zone] : lines)
        columns.append(check->zone.isEmpty() ? ui::site : check->zone);
    // The column count is set before the labels, since labels beyond the count are ignored.
    m_years->setColumnCount(int(columns.size()));
    m_years->setHorizontalHeaderLabels(columns);
    // The site's years define the rows, and the zones' rates are fitted into them.
    const std::vector<YearRate> &siteYears = simulation.site.years;
    m_years->setRowCount(int(siteYears.size()));
    for (int r = 0; r < int(siteYears.size()); ++r)
        m_years->setItem(r, 0, figure(yearText(siteYears[std::size_t(r)].year), false));
    for (int c = 0; c < int(lines.size()); ++c) {
        const ZoneSimulation &zone = *lines[std::size_t(c)].second;
        for (const YearRate &year : zone.years) {
            // The row is found by year, not by position, as a zone's list may differ from the
            // site's. With site years 2001, 2002 and 2004, a zone's rate for 2004 goes to row 2
            // even if it is the zone's first entry; a year the site lacks is left out.
            const auto row = std::find_if(siteYears.begin(), siteYears.end(),
                                          [&year](const YearRate &site) { return site.year == year.year; });
            if (row == siteYears.end())
                continue;
            QTableWidgetItem *item = figure(formatRate(year.rate, m_separator));
            if (zone.worstYear && zone.worstYear->year == year.year)
                item->setForeground(QBrush(shortColour));
            // Column 0 holds the year, so the pair at index c fills column c + 1.
            m_years->setItem(int(row - siteYears.begin()), c + 1, item);
        }
    }
}

void DailyCheckPanel::showCurves(const CaptureCurves &curves, std::optional<double> target)
{
    m_chart->setCurves(curves, target);
}

} // namespace pluvex
