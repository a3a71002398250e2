#include "readoutpanel.h"

#include "readout.h"

#include <QLabel>

namespace pluvex {

ReadoutPanel::ReadoutPanel(QWidget *parent)
    : QFrame(parent)
    , Shape1(new QFrame(this))
    , Label_Hint(new QLabel(this))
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

    Shape1->setObjectName(QStringLiteral("Shape1"));
    Shape1->setFrameStyle(QFrame::Box | QFrame::Plain);
    Shape1->setLineWidth(1);
    QPalette outline = Shape1->palette();
    outline.setColor(QPalette::WindowText, Qt::black);
    Shape1->setPalette(outline);

    Label_Hint->setObjectName(QStringLiteral("Label_Hint"));
    Label_Hint->setTextFormat(Qt::PlainText);
    Label_Hint->setWordWrap(true);
    Label_Hint->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Label_Hint->raise();
    hide();
}

void ReadoutPanel::setText(const QString &text)
{
    Label_Hint->setText(text);
}

void ReadoutPanel::showAt(QPoint topLeft)
{
    const int width = panelWidth();
    setGeometry(QRect(topLeft, QSize(width, ReadoutPanelHeight)));
    Shape1->setGeometry(rect());
    Label_Hint->setGeometry(4, 0, width - 4, ReadoutPanelHeight);
    show();
    raise();
}

QString ReadoutPanel::text() const
{
    return Label_Hint->text();
}

int ReadoutPanel::panelWidth() const
{
    return fontMetrics().horizontalAdvance(readoutWidthText()) + 8;
}

} // namespace pluvex
