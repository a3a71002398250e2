#include "unitdialog.h"

#include "core/rainunit.h"
#include "uitexts.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace pluvex {

UnitDialog::UnitDialog(QWidget *owner)
    : FixedDialog(owner, 257, 136)
    , m_question(new QLabel(texts::optionRequirement, this))
    , m_note(new QLabel(texts::optionFormat, this))
    , m_unitGroup(new QGroupBox(texts::rainUnitGroup, this))
    , m_unitButtons(new QButtonGroup(this))
    , m_okButton(new QPushButton(texts::ok, this))
{
    setObjectName(QStringLiteral("FormLoadDataOption"));
    setWindowTitle(texts::optionCaption);
    for (QLabel *label : {m_question, m_note}) {
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }
    m_question->setObjectName(QStringLiteral("Label1"));
    m_question->setGeometry(6, 6, 245, 12);
    m_note->setObjectName(QStringLiteral("Label2"));
    m_note->setGeometry(6, 24, 245, 12);

    m_unitGroup->setObjectName(QStringLiteral("RadioGroup_RainUnit"));
    m_unitGroup->setGeometry(6, 42, 245, 62);
    auto *items = new QVBoxLayout(m_unitGroup);
    items->setContentsMargins(8, 4, 8, 4);
    const QString captions[] = {texts::rainUnitMillimetre, texts::rainUnitTenth};
    for (int item : {RainUnitMillimetre, RainUnitTenthMillimetre}) {
        auto *radio = new QRadioButton(captions[item], m_unitGroup);
        items->addWidget(radio);
        m_unitButtons->addButton(radio, item);
    }
    m_unitButtons->button(RainUnitTenthMillimetre)->setChecked(true);

    m_okButton->setObjectName(QStringLiteral("Button1"));
    m_okButton->setGeometry(91, 108, 75, 25);
    m_okButton->setAutoDefault(false);
    connect(m_okButton, &QPushButton::clicked, this, &QDialog::accept);
    m_unitButtons->checkedButton()->setFocus();
}

std::optional<quint8> UnitDialog::selectedUnit() const
{
    const int item = m_unitButtons->checkedId();
    if (item < 0)
        return std::nullopt;
    return quint8(item);
}

void UnitDialog::selectUnit(quint8 unit)
{
    if (QAbstractButton *item = m_unitButtons->button(unit)) {
        item->setChecked(true);
        item->setFocus();
    }
}

void UnitDialog::keyPressEvent(QKeyEvent *event)
{
    // No default button: Enter confirms only while "确定" has the focus.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (!enter) {
        FixedDialog::keyPressEvent(event);
        return;
    }
    if (focusWidget() == m_okButton)
        m_okButton->click();
}

} // namespace pluvex
