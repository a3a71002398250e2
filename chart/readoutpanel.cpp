#include "readoutpanel.h"

#include "readout.h"

#include <QLabel>

namespace pluvex {

ReadoutPanel::ReadoutPanel(QWidget *parent)
    : QFrame(parent)
    , m_frame(new QFrame(this))
    , m_label(new QLabel(this))
{
    setObjectName(QStringLiteral("Panel_Hint"));
    setFrameShape(QFrame::NoFrame);
    setAutoFillBackground(true);
    // The pointer over the panel still moves over the chart, which keeps reading out.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, colours.color(QPalette::ToolTipBase));
    colours.setColor(QPalette::WindowText, colours.color(QPalette::ToolTipText));
    setPalette(colours);

    m_frame->setObjectName(QStringLiteral("Shape1"));
    m_frame->setFrameStyle(QFrame::Box | QFrame::Plain);
    m_frame->setLineWidth(1);
    QPalette outline = m_frame->palette();
    outline.setColor(QPalette::WindowText, Qt::black);
    m_frame->setPalette(outline);

    m_label->setObjectName(QStringLiteral("Label_Hint"));
    m_label->setTextFormat(Qt::PlainText);
    m_label->setWordWrap(true);
    m_label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_label->raise();
    hide();
}

void ReadoutPanel::setText(const QString &text)
{
    m_label->setText(text);
}

void ReadoutPanel::showAt(QPoint topLeft)
{
    const int width = panelWidth();
    setGeometry(QRect(topLeft, QSize(width, ReadoutPanelHeight)));
    m_frame->setGeometry(rect());
    m_label->setGeometry(4, 0, width - 4, ReadoutPanelHeight);
    show();
    raise();
}

QString ReadoutPanel::text() const
{
    return m_label->text();
}

int ReadoutPanel::panelWidth() const
{
    return fontMetrics().horizontalAdvance(readoutWidthText()) + 8;
}

} // namespace pluvex
