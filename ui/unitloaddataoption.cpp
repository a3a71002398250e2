#include "unitloaddataoption.h"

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

TFormLoadDataOption::TFormLoadDataOption(QWidget *owner)
    : FixedDialog(owner, 257, 136)
    , Label1(new QLabel(texts::optionRequirement, this))
    , Label2(new QLabel(texts::optionFormat, this))
    , RadioGroup_RainUnit(new QGroupBox(texts::rainUnitGroup, this))
    , RainUnitButtons(new QButtonGroup(this))
    , Button1(new QPushButton(texts::ok, this))
{
    setObjectName(QStringLiteral("FormLoadDataOption"));
    setWindowTitle(texts::optionCaption);
    for (QLabel *label : {Label1, Label2}) {
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(6, 6, 245, 12);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setGeometry(6, 24, 245, 12);

    RadioGroup_RainUnit->setObjectName(QStringLiteral("RadioGroup_RainUnit"));
    RadioGroup_RainUnit->setGeometry(6, 42, 245, 62);
    auto *items = new QVBoxLayout(RadioGroup_RainUnit);
    items->setContentsMargins(8, 4, 8, 4);
    const QString captions[] = {texts::rainUnitMillimetre, texts::rainUnitTenth};
    for (int item : {RainUnitMillimetre, RainUnitTenthMillimetre}) {
        auto *radio = new QRadioButton(captions[item], RadioGroup_RainUnit);
        items->addWidget(radio);
        RainUnitButtons->addButton(radio, item);
    }
    RainUnitButtons->button(RainUnitTenthMillimetre)->setChecked(true);

    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(91, 108, 75, 25);
    Button1->setAutoDefault(false);
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
    RainUnitButtons->checkedButton()->setFocus();
}

std::optional<quint8> TFormLoadDataOption::selectedUnit() const
{
    const int item = RainUnitButtons->checkedId();
    if (item < 0)
        return std::nullopt;
    return quint8(item);
}

void TFormLoadDataOption::selectUnit(quint8 unit)
{
    if (QAbstractButton *item = RainUnitButtons->button(unit)) {
        item->setChecked(true);
        item->setFocus();
    }
}

void TFormLoadDataOption::keyPressEvent(QKeyEvent *event)
{
    // No default button: Enter confirms only while "确定" has the focus.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (!enter) {
        FixedDialog::keyPressEvent(event);
        return;
    }
    if (focusWidget() == Button1)
        Button1->click();
}

} // namespace pluvex
