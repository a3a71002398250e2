/*
 * Collects the runs, seed and rate of a resampling study, asks for the study by signal, and shows
 * the band that comes back. The page computes no band itself: requestStudy() emits the inputs, and
 * the owner answers through setRunning() and setBand(). The stored band feeds the chart, the text
 * line and the CSV, while updateButtons() derives what is enabled from it and from the running
 * flag.
 */
#include "bandstudypage.h"

#include "chart/bandchart.h"
#include "core/numbers.h"
#include "core/rainunit.h"
#include "core/ratecurve.h"
#include "studycontrols.h"
#include "studysaver.h"
#include "uitexts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <limits>

namespace pluvex {

BandStudyPage::BandStudyPage(QChar separator, StudySaver &saver, QWidget *parent)
    : QWidget(parent), m_separator(separator), m_saver(saver)
{
    setObjectName(QStringLiteral("PageBand"));
    auto *controls = new QHBoxLayout;
    m_runs = studySpinBox(this, "SpinRuns", minimumBandRuns, 100000, defaultBandRuns);
    // The spin box holds an int, so the 64-bit seed is limited here to the non-negative int range;
    // requestStudy() widens it again.
    m_seed = studySpinBox(this, "SpinSeed", 0, std::numeric_limits<int>::max(), int(defaultBandSeed));
    m_rate = new QLineEdit(formatGeneral(85, m_separator), this);
    m_rate->setObjectName(QStringLiteral("EditBandRate"));
    m_rate->setFixedWidth(64);
    controls->addWidget(new QLabel(texts::bandRuns, this));
    controls->addWidget(m_runs);
    controls->addWidget(new QLabel(texts::bandSeed, this));
    controls->addWidget(m_seed);
    controls->addWidget(new QLabel(texts::bandRate, this));
    controls->addWidget(m_rate);
    m_calculate = addStudyButton(this, controls, texts::studyCalculate, "ButtonBand", [this] { requestStudy(); });
    controls->addStretch();
    // The handler dereferences m_band unchecked and relies on updateButtons() keeping the save
    // buttons disabled until there is a band.
    m_saves.append(addStudyButton(this, controls, texts::studySaveCsv, "ButtonSaveBandCsv",
                                  [this] { m_saver.saveCsv(resamplingBandCsv(*m_band), texts::bandTab); }));
    m_saves.append(addStudyButton(this, controls, texts::studySavePicture, "ButtonSaveBandPicture",
                                  [this] { m_saver.savePicture(*m_chart, texts::bandTab); }));

    m_line = new QLabel(this);
    m_line->setObjectName(QStringLiteral("LabelBand"));
    m_line->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QFont bold = m_line->font();
    bold.setBold(true);
    m_line->setFont(bold);
    m_chart = new BandChart(designRainfallCaption(RainUnitMillimetre), controlRateCaption(), this);
    auto *explain = new QLabel(texts::bandExplain, this);
    explain->setObjectName(QStringLiteral("LabelBandExplain"));
    explain->setWordWrap(true);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(explain);
    layout->addLayout(controls);
    layout->addWidget(m_line);
    layout->addWidget(m_chart, 1);
    updateButtons();
}

void BandStudyPage::setReadOffRate(std::optional<double> rate)
{
    // setText() clears the modified flag, so a rate written here can be replaced by the next
    // read-off, while one typed by the user stays.
    if (rate && !m_rate->isModified())
        m_rate->setText(formatGeneral(*rate, m_separator));
}

void BandStudyPage::setBand(const ResamplingBand &band)
{
    // Stored first, because showBand() and updateButtons() both read m_band.
    m_band = band;
    showBand();
    updateButtons();
}

void BandStudyPage::setRunning(bool running)
{
    m_running = running;
    updateButtons();
}

void BandStudyPage::updateButtons()
{
    m_calculate->setEnabled(!m_running);
    for (QPushButton *button : m_saves)
        button->setEnabled(!m_running && m_band);
}

void BandStudyPage::requestStudy()
{
    const double rate = readOffInput(m_rate->text(), ReadOffKind::DesignRainfall, m_separator);
    emit studyRequested(YearStudyJob::Band{m_runs->value(), quint64(m_seed->value()), rate});
}

void BandStudyPage::showBand()
{
    const ResamplingBand &band = *m_band;
    ChartLine design{texts::bandDesignLegend, {}};
    ChartLine lower;
    ChartLine upper;
    const auto add = [&](double rate, const BandRow &row) {
        // A rate lacking any of its three values is left out of all three lines, so their points
        // stay paired by index.
        if (!row.design || !row.lower || !row.upper)
            return;
        design.points.append(QPointF(*row.design, rate));
        lower.points.append(QPointF(*row.lower, rate));
        upper.points.append(QPointF(*row.upper, rate));
    };
    // Without a chosen rate this starts as true, which keeps the code below from dereferencing the
    // empty optional.
    bool chosenAdded = !band.chosenRate;
    for (int k = 0; k < standardRateCount; ++k) {
        // Merges the chosen rate into the rising standard rates, so the lines do not double back.
        // Between neighbouring rates of 80 and 85, a chosen 82 is added before 85; a chosen 85 is
        // not added separately, as the standard row already gives that point.
        if (!chosenAdded && *band.chosenRate <= standardRate(k)) {
            if (*band.chosenRate < standardRate(k))
                add(*band.chosenRate, band.chosen);
            chosenAdded = true;
        }
        add(standardRate(k), band.rows[std::size_t(k)]);
    }
    // The chosen rate lies above the last standard rate, so it ends the lines.
    if (!chosenAdded)
        add(*band.chosenRate, band.chosen);
    m_chart->setBand(design, lower, upper, texts::bandLegend);

    QString line;
    if (band.chosenRate) {
        line = bandLine(*band.chosenRate, band.chosen, band.runs, m_separator);
        // An empty line means that there is no band to state at this rate, and the label says so
        // instead of staying blank.
        if (line.isEmpty())
            line = texts::noBandAtRate.arg(formatGeneral(*band.chosenRate, m_separator));
    }
    m_line->setText(line);
}

} // namespace pluvex
