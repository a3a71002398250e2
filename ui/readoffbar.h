#pragma once

#include "core/ratecurve.h"

#include <QWidget>

#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace pluvex {

// The read-off under the chart: the user picks what is typed (a control rate or a daily
// rainfall), types it and presses Enter or "读取"; the window answers in the bar and marks
// the point on the chart.
class ReadOffBar : public QWidget
{
    Q_OBJECT

public:
    explicit ReadOffBar(QWidget *parent);

    ReadOffKind kind() const;
    QString typedText() const;
    // The rate typed for a read-off of the design rainfall, when one is typed and it reads.
    std::optional<double> typedRate(QChar separator) const;
    // "设计降雨量(mm)：17.83" or "年径流总量控制率：86.41%"; an empty text clears the answer.
    void showAnswer(const QString &answer);
    // A grid row read off: its daily rainfall typed in as for 日降雨量→控制率, its own rate
    // as the answer.
    void showRowReadOff(const QString &rainfall, const QString &rate);
    // Whether there is a curve to read off: without one only the answer's place stays, for
    // what the window says instead.
    void setCurveReady(bool ready);

Q_SIGNALS:
    void readOffRequested();

private:
    QLabel *m_caption;
    QComboBox *m_kind;
    QLineEdit *m_input;
    QPushButton *m_button;
    QLabel *m_answer;
};

} // namespace pluvex
