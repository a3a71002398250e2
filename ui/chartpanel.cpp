/*
 * Shows the document's curve with its readout, and answers read-offs typed in the bar or taken
 * from a grid row. The panel follows the document's signals: a new series empties the chart, a
 * completed result draws it, and a change of state enables the bar or explains a stop. The
 * document is held by reference and read afresh at each use, so the panel keeps no copy of unit,
 * separator or result.
 */
#include "chartpanel.h"

#include "chart/curvechart.h"
#include "chart/readout.h"
#include "core/rainunit.h"
#include "core/error.h"
#include "core/numbers.h"
#include "core/ratecurve.h"
#include "originline.h"
#include "rainfalldocument.h"
#include "readoffbar.h"
#include "rainfalltablemodel.h"
#include "uitexts.h"

#include <QVBoxLayout>

namespace pluvex {

ChartPanel::ChartPanel(const RainfallDocument &document, QWidget *parent)
    : QWidget(parent), m_document(document), m_chart(new CurveChart(this)), m_readOffBar(new ReadOffBar(this)),
      m_originLine(new OriginLine(this))
{
    setObjectName(QStringLiteral("PanelLeft"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_chart, 1);
    layout->addWidget(m_readOffBar);
    layout->addWidget(m_originLine);
    // Room for the curve beside the smallest command panel.
    m_chart->setMinimumSize(300, 260);
    m_readOffBar->setCurveReady(false);
    connect(&document, &RainfallDocument::seriesChanged, this, [this] {
        clearCurve();
        showUnit();
    });
    connect(&document, &RainfallDocument::resultCompleted, this, [this] {
        showUnit();
        showCurve();
    });
    connect(&document, &RainfallDocument::separatorChanged, this, [this] {
        // The readout's text contains the separator and must be rebuilt; a negative index means
        // that no curve point is being read out.
        if (m_chart->hoverIndex() >= 0)
            showReadout();
    });
    connect(&document, &RainfallDocument::calculationStateChanged, this, &ChartPanel::showCalculationState);
    showUnit();
}

void ChartPanel::showUnit()
{
    m_chart->setBottomAxisTitle(designRainfallCaption(m_document.unit()));
}

void ChartPanel::showCalculationState()
{
    // Only a complete result of the data shown has a curve; after a stop without one the
    // chart is empty, and the bar says so.
    const bool complete = m_document.isComplete();
    m_readOffBar->setCurveReady(complete);
    // Comes before the answers below, because clearCurve() also blanks the bar's answer and would
    // wipe out the message about the stop.
    if (!complete && !m_chart->points().isEmpty())
        clearCurve();
    using State = RainfallDocument::CalculationState;
    // After a stop the document can still be complete with an earlier result; then the curve stays
    // and the bar says that it was kept.
    if (m_document.calculationState() == State::Stopped)
        m_readOffBar->showAnswer(complete ? texts::calculationStoppedKept : texts::calculationStoppedNone);
    else if (m_document.calculationState() == State::Running)
        m_readOffBar->showAnswer(QString());
}

void ChartPanel::showCurve()
{
    m_chart->setCurve(m_document.curve());
    m_readOffBar->showAnswer(QString());
    // Starts the readout at the middle of the curve: nine points give index 4, ten give index 5.
    m_chart->setHoverIndex(m_chart->points().size() / 2);
    showReadout();
}

void ChartPanel::clearCurve()
{
    m_chart->setCurve(CurvePoints());
    m_chart->hideReadout();
    m_readOffBar->showAnswer(QString());
}

void ChartPanel::showReadout()
{
    const qsizetype i = m_chart->hoverIndex();
    if (i < 0) {
        m_chart->hideReadout();
        return;
    }
    m_chart->showReadout(readoutText(m_chart->points().at(i), m_document.unit(), m_document.separator()));
}

void ChartPanel::readOutRow(const GridRow &row)
{
    // Thrown before anything is changed, so a row without a number leaves the readout and the bar
    // as they were.
    if (!row.rainfall)
        throw Error(notANumberMessage(row.rainfallText));
    // A negative index means that the chart found no curve point at this rainfall; the readout is
    // then placed at the row's own values further down, provided that the row has a rate.
    const qsizetype i = m_chart->locateX(*row.rainfall);
    if (i >= 0) {
        m_chart->setHoverIndex(i);
        showReadout();
    }
    if (row.rate) {
        const QPointF point(*row.rainfall, *row.rate);
        m_readOffBar->showRowReadOff(row.rainfallText, row.rateText);
        if (i < 0)
            m_chart->showReadoutAt(point, readOffText(point, m_document.unit(), m_document.separator()));
    }
}

void ChartPanel::readOff()
{
    const quint8 unit = m_document.unit();
    const QChar separator = m_document.separator();
    const ReadOffKind kind = m_readOffBar->kind();
    const double typed = readOffInput(m_readOffBar->typedText(), kind, separator);
    // The free function is called with its namespace, since this method of the same name would
    // hide it.
    const double result =
        pluvex::readOff(rateCurve(m_document.result()), kind, typed);
    const QString answer = readOffResultText(kind, result, separator);
    const bool byRate = kind == ReadOffKind::DesignRainfall;
    m_readOffBar->showAnswer(byRate ? texts::readOffRainfallAnswer.arg(designRainfallCaption(unit), answer)
                                    : texts::readOffRateAnswer.arg(answer));
    // Rainfall is the horizontal value and the rate the vertical one, whichever was typed. A typed
    // rate of 85 that gives a rainfall of 30 marks (30, 85), and so does a typed rainfall of 30
    // that gives 85.
    const QPointF point = byRate ? QPointF(result, typed) : QPointF(typed, result);
    m_chart->showReadoutAt(point, readOffText(point, unit, separator));
}

} // namespace pluvex
