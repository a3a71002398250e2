/*
 * Lays out child widgets by hand: place() records each child's design rectangle and anchor, and
 * resizeEvent() recomputes them all through placeFor(). Positions are derived from the design
 * rectangle, not from the current one, so rounding does not build up over many resizes.
 */
#include "anchoredpanel.h"

#include <QResizeEvent>

#include <cmath>

namespace pluvex {

AnchoredPanel::AnchoredPanel(QSize designSize, QWidget *parent) : QFrame(parent), m_designSize(designSize)
{
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(1);
    resize(designSize);
}

void AnchoredPanel::place(QWidget *child, QRect designRect, Anchor anchor)
{
    // The list keeps a bare pointer, so a placed child must live as long as the panel can be
    // resized.
    m_placements.append({child, designRect, anchor});
    child->setGeometry(placeFor(m_placements.last()));
}

void AnchoredPanel::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    for (const Placement &placement : std::as_const(m_placements))
        placement.child->setGeometry(placeFor(placement));
}

QRect AnchoredPanel::placeFor(const Placement &placement) const
{
    const QRect design = placement.designRect;
    const int widthGrowth = width() - m_designSize.width();
    const int heightGrowth = height() - m_designSize.height();
    QRect rect = design.translated(0, heightGrowth);
    switch (placement.anchor) {
    case Anchor::TopStretch:
        return QRect(design.topLeft(), design.size() + QSize(widthGrowth, heightGrowth));
    case Anchor::LeftBottom:
        return rect;
    case Anchor::CentreBottom: {
        // With a design width of 400, a child at left 100 and 50 wide has its centre at 125; at
        // width 600 that becomes 187.5, and the left edge 162.5 rounds to 163.
        const double centre = (design.left() + design.width() / 2.0) * width() / m_designSize.width();
        rect.moveLeft(int(std::lround(centre - design.width() / 2.0)));
        return rect;
    }
    case Anchor::RightBottom:
        return rect.translated(widthGrowth, 0);
    }
    return rect;
}

} // namespace pluvex
