#include "windowsstudypage.h"

#include "chart/windowschart.h"
#include "core/numbers.h"
#include "core/rainunit.h"
#include "studycontrols.h"
#include "studysaver.h"
#include "uitexts.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <array>

namespace pluvex {

namespace {

// The rates of the chart beside the read-off's.
constexpr std::array<double, 5> windowRates{60, 70, 75, 80, 85};

} // namespace

WindowsStudyPage::WindowsStudyPage(QChar separator, StudySaver &saver, QWidget *parent)
    : QWidget(parent), m_separator(separator), m_saver(saver)
{
    setObjectName(QStringLiteral("PageWindows"));
    auto *controls = new QHBoxLayout;
    m_windowYears = studySpinBox(this, "SpinWindowYears", 1, 100, guidelineYears);
    controls->addWidget(new QLabel(texts::windowYears, this));
    controls->addWidget(m_windowYears);
    m_calculate = addStudyButton(this, controls, texts::studyCalculate, "ButtonWindows",
                                 [this] { emit studyRequested(YearStudyJob::Windows{m_windowYears->value()}); });
    controls->addStretch();
    m_saves.append(addStudyButton(this, controls, texts::studySaveCsv, "ButtonSaveWindowsCsv",
                                  [this] { m_saver.saveCsv(movingWindowsCsv(*m_windows), texts::windowsTab); }));
    m_saves.append(addStudyButton(this, controls, texts::studySavePicture, "ButtonSaveWindowsPicture",
                                  [this] { m_saver.savePicture(*m_chart, texts::windowsTab); }));

    m_chart = new WindowsChart(texts::windowsLastYear, designRainfallCaption(RainUnitMillimetre), this);
    m_table = new QTableWidget(this);
    m_table->setObjectName(QStringLiteral("TableWindows"));
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->verticalHeader()->hide();
    const QStringList columns = movingWindowColumns();
    m_table->setColumnCount(int(columns.size()));
    m_table->setHorizontalHeaderLabels(columns);
    auto *splitter = new QSplitter(Qt::Vertical, this);
    splitter->addWidget(m_chart);
    splitter->addWidget(m_table);
    splitter->setChildrenCollapsible(false);
    splitter->setSizes({360, 160});

    auto *explain = new QLabel(texts::windowsExplain, this);
    explain->setObjectName(QStringLiteral("LabelWindowsExplain"));
    explain->setWordWrap(true);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(explain);
    layout->addLayout(controls);
    layout->addWidget(splitter, 1);
    updateButtons();
}

void WindowsStudyPage::setReadOffRate(std::optional<double> rate)
{
    m_readOffRate = rate;
    if (m_windows)
        showWindows();
}

void WindowsStudyPage::setWindows(const MovingWindows &windows)
{
    m_windows = windows;
    showWindows();
    updateButtons();
}

void WindowsStudyPage::setRunning(bool running)
{
    m_running = running;
    updateButtons();
}

void WindowsStudyPage::updateButtons()
{
    m_calculate->setEnabled(!m_running);
    for (QPushButton *button : m_saves)
        button->setEnabled(!m_running && m_windows);
}

void WindowsStudyPage::showWindows()
{
    std::vector<double> rates(windowRates.begin(), windowRates.end());
    if (m_readOffRate && std::find(rates.begin(), rates.end(), *m_readOffRate) == rates.end())
        rates.push_back(*m_readOffRate);
    QList<ChartLine> lines;
    for (const double rate : rates) {
        ChartLine line{texts::rateLegend.arg(formatGeneral(rate, m_separator)), {}, rate == m_readOffRate};
        for (const MovingWindow &window : m_windows->windows) {
            if (const std::optional<double> rainfall = windowRainfallAt(window, rate))
                line.points.append(QPointF(window.years.last, *rainfall));
        }
        lines.append(line);
    }
    m_chart->setLines(lines);

    m_table->clearContents();
    m_table->clearSpans();
    m_table->setRowCount(int(m_windows->windows.size()));
    const int columns = m_table->columnCount();
    for (int row = 0; row < m_table->rowCount(); ++row) {
        const MovingWindow &window = m_windows->windows[std::size_t(row)];
        QStringList cells = movingWindowCells(window, m_separator);
        QString reason;
        if (!window.figures.reason.isEmpty())
            reason = cells.takeLast();
        for (int column = 0; column < cells.size() && column < columns; ++column)
            m_table->setItem(row, column, new QTableWidgetItem(cells.at(column)));
        // A window without numbers says why across the columns it has none for.
        if (!reason.isEmpty() && cells.size() < columns) {
            m_table->setItem(row, int(cells.size()), new QTableWidgetItem(reason));
            m_table->setSpan(row, int(cells.size()), 1, columns - int(cells.size()));
        }
    }
    m_table->resizeColumnsToContents();
}

} // namespace pluvex
