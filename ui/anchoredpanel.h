#pragma once

#include <QFrame>
#include <QList>
#include <QRect>

namespace pluvex {

// A raised panel whose children keep their places by anchors when it is resized: each
// child's design rectangle is given for the panel's design size.
class AnchoredPanel : public QFrame
{
    Q_OBJECT

public:
    enum class Anchor {
        TopStretch,   // left, top and right edges fixed; the bottom keeps its distance
        LeftBottom,   // fixed distance to the left and the bottom edge
        CentreBottom, // the centre stays at the same fraction of the width; bottom fixed
        RightBottom,  // fixed distance to the right and the bottom edge
    };

    AnchoredPanel(QSize designSize, QWidget *parent = nullptr);

    void place(QWidget *child, QRect designRect, Anchor anchor);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    struct Placement
    {
        QWidget *child;
        QRect designRect;
        Anchor anchor;
    };

    QRect placeFor(const Placement &placement) const;

    QSize m_designSize;
    QList<Placement> m_placements;
};

} // namespace pluvex
