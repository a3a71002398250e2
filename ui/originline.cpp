/*
 * Shows in one line where the current data came from, with a link to the quality summary when
 * there is one. The three show methods each compose a text and hand it to setOrigin, which
 * replaces text, tooltip and summary together, so nothing of the previous load remains. The full
 * text is kept apart from the label, which fitText fills with as much as the width allows.
 */
#include "originline.h"

#include "core/rainunit.h"
#include "core/stationseries.h"
#include "uitexts.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>

#include <algorithm>

namespace pluvex {

OriginLine::OriginLine(QWidget *parent) : QWidget(parent), m_origin(new QLabel(this)), m_qualityLink(new QLabel(this))
{
    setObjectName(QStringLiteral("PanelOrigin"));
    m_origin->setObjectName(QStringLiteral("LabelOrigin"));
    // A long name is shortened in the middle rather than widening the window.
    m_origin->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_origin->setForegroundRole(QPalette::PlaceholderText);
    m_qualityLink->setObjectName(QStringLiteral("LabelQuality"));
    m_qualityLink->setText(QStringLiteral("<a href=\"quality\">%1</a>").arg(texts::originQualityLink));
    m_qualityLink->setToolTip(texts::originQualityHint);
    m_qualityLink->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    m_qualityLink->hide();
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(8, 0, 6, 3);
    layout->setSpacing(8);
    layout->addWidget(m_origin, 1);
    layout->addWidget(m_qualityLink);
    // The line keeps its height while empty, so the chart above it does not jump at the first load.
    setFixedHeight(std::max(fontMetrics().height(), m_qualityLink->sizeHint().height()) +
                   layout->contentsMargins().bottom());
    // The label does not open links itself by default, so a click or key press on the link only
    // emits this signal and the href is just a marker.
    connect(m_qualityLink, &QLabel::linkActivated, this, &OriginLine::showQualitySummary);
    setOrigin(texts::originInputs, QString(), QString());
}

void OriginLine::showFile(const QString &path, quint8 unit, qsizetype count)
{
    // All three values go into one arg call, which fills the places in a single pass. With chained
    // calls a file name containing "%2" would have the count written into it.
    setOrigin(texts::originFile.arg(QFileInfo(path).fileName(), QString::number(count), rainfallCaption(unit)),
              QDir::toNativeSeparators(path), QString());
}

void OriginLine::showStation(const QString &path, const SeriesQuality &quality, const QString &name, qsizetype count)
{
    // Station "123" with the name "Hill" reads "123 Hill"; without a name no trailing space is
    // left.
    const QString station = name.isEmpty() ? quality.station : quality.station + QLatin1Char(' ') + name;
    setOrigin(texts::originStation.arg(station, QString::number(quality.years.first),
                                       QString::number(quality.years.last), QString::number(count),
                                       rainfallCaption(RainUnitMillimetre)),
              QDir::toNativeSeparators(path), qualityLines(quality).join(QLatin1Char('\n')));
}

void OriginLine::showGenerated(quint8 unit, qsizetype count)
{
    // The empty quality text also hides the link left by station data shown before.
    setOrigin(texts::originGenerated.arg(QString::number(count), rainfallCaption(unit)), QString(), QString());
}

void OriginLine::showQualitySummary()
{
    // The method is public, so it may be called while there is no summary; then no box opens.
    if (hasQualitySummary())
        QMessageBox::information(window(), texts::qualityCaption, m_quality);
}

void OriginLine::setOrigin(const QString &text, const QString &hint, const QString &quality)
{
    m_text = text;
    // Must be set before hasQualitySummary is asked below, as that looks at this text.
    m_quality = quality;
    // The tooltip carries the unshortened text, followed by the path when there is one.
    m_origin->setToolTip(hint.isEmpty() ? text : text + QLatin1Char('\n') + hint);
    m_qualityLink->setVisible(hasQualitySummary());
    fitText();
}

void OriginLine::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    fitText();
}

void OriginLine::fitText()
{
    // Shortening starts from the full m_text, not from what the label shows, so that widening the
    // window brings the lost middle back.
    m_origin->setText(m_origin->fontMetrics().elidedText(m_text, Qt::ElideMiddle, m_origin->width()));
}

} // namespace pluvex
