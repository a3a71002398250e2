#pragma once

#include <QFrame>

class QLabel;

namespace pluvex {

// The read-out panel over the chart (object name Panel_Hint): two lines of text in the tooltip colour,
// framed by a 1-pixel black outline (Shape1), ReadoutPanelHeight high and as wide as the
// longest possible read-out, so that it never changes size from one point to the next.
class ReadoutPanel : public QFrame
{
    Q_OBJECT

public:
    explicit ReadoutPanel(QWidget *parent = nullptr);

    void setText(const QString &text);
    QString text() const;
    // Shows the panel with its top-left corner at `topLeft`.
    void showAt(QPoint topLeft);

    // Width of the panel: the fixed width text in the panel's font, plus 8 pixels.
    int panelWidth() const;

private:
    QFrame *m_frame;
    QLabel *m_label;
};

} // namespace pluvex
