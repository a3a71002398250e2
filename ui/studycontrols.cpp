#include "studycontrols.h"

#include "errorbox.h"

#include <QLayout>
#include <QPushButton>
#include <QSpinBox>

namespace pluvex {

QPushButton *addStudyButton(QWidget *page, QLayout *layout, const QString &text, const char *name,
                            const std::function<void()> &command)
{
    auto *button = new QPushButton(text, page);
    button->setObjectName(QLatin1String(name));
    button->setAutoDefault(false);
    layout->addWidget(button);
    QObject::connect(button, &QPushButton::clicked, page, [page, command] { runGuarded(page, command); });
    return button;
}

QSpinBox *studySpinBox(QWidget *page, const char *name, int minimum, int maximum, int value)
{
    auto *box = new QSpinBox(page);
    box->setObjectName(QLatin1String(name));
    box->setRange(minimum, maximum);
    box->setValue(value);
    return box;
}

} // namespace pluvex
