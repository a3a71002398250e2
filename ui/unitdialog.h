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
class UnitDialog : public FixedDialog
{
    Q_OBJECT

public:
    explicit UnitDialog(QWidget *owner);

    // The chosen rainfall unit, or none when no item is selected.
    std::optional<quint8> selectedUnit() const;
    void selectUnit(quint8 unit);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    QLabel *m_question;
    QLabel *m_note;
    QGroupBox *m_unitGroup;
    QButtonGroup *m_unitButtons;
    QPushButton *m_okButton;
};

} // namespace pluvex
