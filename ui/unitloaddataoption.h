#pragma once

#include "fixeddialog.h"

#include <optional>

class QButtonGroup;
class QGroupBox;
class QLabel;
class QPushButton;

namespace pluvex {

// Asks in which unit the rainfall file is written. It is kept for the whole run, so its
// selection carries over from one load to the next.
class TFormLoadDataOption : public FixedDialog
{
    Q_OBJECT

public:
    explicit TFormLoadDataOption(QWidget *owner);

    // The chosen rainfall unit, or none when no item is selected.
    std::optional<quint8> selectedUnit() const;
    void selectUnit(quint8 unit);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    QLabel *Label1;
    QLabel *Label2;
    QGroupBox *RadioGroup_RainUnit;
    QButtonGroup *RainUnitButtons;
    QPushButton *Button1;
};

} // namespace pluvex
