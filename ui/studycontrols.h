#pragma once

#include <QString>

#include <functional>

class QLayout;
class QPushButton;
class QSpinBox;
class QWidget;

namespace pluvex {

// A button of a study page, added to the layout; its command's error shows in the error box.
QPushButton *addStudyButton(QWidget *page, QLayout *layout, const QString &text, const char *name,
                            const std::function<void()> &command);

// A named spin box over a range, set to its value.
QSpinBox *studySpinBox(QWidget *page, const char *name, int minimum, int maximum, int value);

} // namespace pluvex
