#include "stationdialog.h"

#include "uitexts.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace pluvex {

namespace {

QTableWidgetItem *cell(const QString &text, Qt::Alignment alignment = Qt::AlignRight | Qt::AlignVCenter)
{
    auto *item = new QTableWidgetItem(text);
    item->setTextAlignment(alignment);
    return item;
}

QString degreesText(const StationOverview &station, double degrees)
{
    return station.hasPosition ? QString::number(degrees, 'f', 2) : QString();
}

} // namespace

StationDialog::StationDialog(const QList<StationOverview> &stations, QWidget *parent)
    : QDialog(parent), m_stations(stations)
{
    setObjectName(QStringLiteral("StationDialog"));
    setWindowTitle(texts::stationCaption);

    // The name column only where the files name their stations (the portal's CSV may).
    const bool named = std::any_of(stations.begin(), stations.end(),
                                   [](const StationOverview &station) { return !station.name.isEmpty(); });
    QStringList columns = texts::stationColumns;
    if (named)
        columns.insert(1, texts::stationNameColumn);
    m_table = new QTableWidget(int(stations.size()), int(columns.size()), this);
    m_table->setObjectName(QStringLiteral("stationTable"));
    m_table->setHorizontalHeaderLabels(columns);
    m_table->verticalHeader()->hide();
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    for (int row = 0; row < stations.size(); ++row) {
        const StationOverview &station = stations.at(row);
        QList<QTableWidgetItem *> cells{cell(station.station, Qt::AlignLeft | Qt::AlignVCenter),
                                        cell(degreesText(station, station.latitude)),
                                        cell(degreesText(station, station.longitude)),
                                        cell(QStringLiteral("%1–%2").arg(station.firstYear).arg(station.lastYear)),
                                        cell(QString::number(station.days)),
                                        cell(QString::number(station.missingDays))};
        if (named)
            cells.insert(1, cell(station.name, Qt::AlignLeft | Qt::AlignVCenter));
        for (int column = 0; column < cells.size(); ++column)
            m_table->setItem(row, column, cells.at(column));
    }
    m_table->resizeColumnsToContents();
    m_table->horizontalHeader()->setStretchLastSection(true);

    m_firstYear = new QSpinBox(this);
    m_firstYear->setObjectName(QStringLiteral("firstYear"));
    m_lastYear = new QSpinBox(this);
    m_lastYear->setObjectName(QStringLiteral("lastYear"));
    auto *years = new QHBoxLayout;
    years->addWidget(new QLabel(texts::stationYears, this));
    years->addWidget(m_firstYear);
    years->addWidget(new QLabel(QStringLiteral("–"), this));
    years->addWidget(m_lastYear);
    years->addStretch();

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(texts::ok);
    buttons->button(QDialogButtonBox::Cancel)->setText(texts::cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_table);
    layout->addLayout(years);
    layout->addWidget(buttons);
    resize(560, 360);

    connect(m_table, &QTableWidget::itemSelectionChanged, this, &StationDialog::stationChosen);
    connect(m_firstYear, &QSpinBox::valueChanged, m_lastYear, [this](int first) {
        if (m_lastYear->value() < first)
            m_lastYear->setValue(first);
    });
    connect(m_lastYear, &QSpinBox::valueChanged, m_firstYear, [this](int last) {
        if (m_firstYear->value() > last)
            m_firstYear->setValue(last);
    });
    if (!stations.isEmpty())
        m_table->selectRow(0);
}

QString StationDialog::station() const
{
    const int row = m_table->currentRow();
    return row >= 0 ? m_stations.at(row).station : QString();
}

QString StationDialog::stationName() const
{
    const int row = m_table->currentRow();
    return row >= 0 ? m_stations.at(row).name : QString();
}

YearRange StationDialog::years() const
{
    return {m_firstYear->value(), m_lastYear->value()};
}

void StationDialog::stationChosen()
{
    const int row = m_table->currentRow();
    if (row < 0)
        return;
    const StationOverview &station = m_stations.at(row);
    // The years of the station's lines bound the choice; it starts at its latest 30 with data.
    for (QSpinBox *box : {m_firstYear, m_lastYear})
        box->setRange(station.firstYear, station.lastYear);
    const YearRange latest =
        latestYears(station.usedYears).value_or(YearRange{station.firstYear, station.lastYear});
    m_lastYear->setValue(latest.last);
    m_firstYear->setValue(latest.first);
}

} // namespace pluvex
