#include "readoffbar.h"

#include "core/error.h"
#include "uitexts.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>

namespace pluvex {

ReadOffBar::ReadOffBar(QWidget *parent)
    : QWidget(parent)
    , m_caption(new QLabel(texts::readOffCaption, this))
    , m_kind(new QComboBox(this))
    , m_input(new QLineEdit(this))
    , m_button(new QPushButton(texts::readOffButton, this))
    , m_answer(new QLabel(this))
{
    setObjectName(QStringLiteral("PanelReadOff"));
    m_kind->setObjectName(QStringLiteral("ComboReadOff"));
    // Item order follows ReadOffKind.
    m_kind->addItems({texts::readOffByRate, texts::readOffByRainfall});
    m_kind->setToolTip(texts::readOffHint);
    m_input->setObjectName(QStringLiteral("EditReadOff"));
    // Ctrl+R goes to the field from anywhere in the window, with its text selected for typing.
    const QKeySequence toInput(Qt::CTRL | Qt::Key_R);
    m_input->setToolTip(texts::readOffHint + texts::shortcutHint.arg(toInput.toString(QKeySequence::NativeText)));
    connect(new QShortcut(toInput, this), &QShortcut::activated, this, [this] {
        m_input->setFocus(Qt::ShortcutFocusReason);
        m_input->selectAll();
    });
    m_input->setFixedWidth(64);
    m_button->setObjectName(QStringLiteral("ButtonReadOff"));
    m_button->setToolTip(texts::readOffHint);
    m_answer->setObjectName(QStringLiteral("LabelReadOff"));
    m_answer->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(6, 2, 6, 4);
    layout->setSpacing(4);
    layout->addWidget(m_caption);
    layout->addWidget(m_kind);
    layout->addWidget(m_input);
    layout->addWidget(m_button);
    layout->addWidget(m_answer, 1);

    connect(m_input, &QLineEdit::returnPressed, this, &ReadOffBar::readOffRequested);
    connect(m_button, &QPushButton::clicked, this, &ReadOffBar::readOffRequested);
    // What was answered belongs to the other question once the kind changes.
    connect(m_kind, &QComboBox::currentIndexChanged, this, [this] { m_answer->clear(); });
}

ReadOffKind ReadOffBar::kind() const
{
    return m_kind->currentIndex() == 0 ? ReadOffKind::DesignRainfall : ReadOffKind::ControlRate;
}

QString ReadOffBar::typedText() const
{
    return m_input->text();
}

std::optional<double> ReadOffBar::typedRate(QChar separator) const
{
    if (kind() != ReadOffKind::DesignRainfall)
        return std::nullopt;
    try {
        return readOffInput(typedText(), ReadOffKind::DesignRainfall, separator);
    } catch (const Error &) {
        return std::nullopt;
    }
}

void ReadOffBar::showAnswer(const QString &answer)
{
    m_answer->setText(answer);
}

void ReadOffBar::setCurveReady(bool ready)
{
    for (QWidget *control : std::initializer_list<QWidget *>{m_caption, m_kind, m_input, m_button})
        control->setEnabled(ready);
}

void ReadOffBar::showRowReadOff(const QString &rainfall, const QString &rate)
{
    // Changing the kind clears the answer: the row's answer follows.
    m_kind->setCurrentIndex(int(ReadOffKind::ControlRate));
    m_input->setText(rainfall);
    showAnswer(texts::readOffRateAnswer.arg(rate));
}

} // namespace pluvex
