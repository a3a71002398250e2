#pragma once

#include <QDialog>

namespace pluvex {

// A small dialog of fixed client size in the program's font, with a close box only.
// Esc does nothing; the close box closes it with the cancel result.
class FixedDialog : public QDialog
{
    Q_OBJECT

public:
    FixedDialog(QWidget *owner, int width, int height);

protected:
    void keyPressEvent(QKeyEvent *event) override;
};

} // namespace pluvex
