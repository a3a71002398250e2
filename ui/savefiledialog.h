#pragma once

#include <QFileDialog>

namespace pluvex {

// A file dialog that, saving, refuses the files the window reads (inputfiles): the error box comes
// before any question about replacing the file, and the dialog stays open for another name.
// Every other file is left to the dialog's usual overwrite question.
class SaveFileDialog : public QFileDialog
{
    Q_OBJECT

public:
    explicit SaveFileDialog(QWidget *parent);

    void accept() override;
};

// Shows the error box and returns true when `path`, a name a save made of the one chosen (its
// extension added), is a file the window reads.
bool refusedAsInput(QWidget *parent, const QString &path);

} // namespace pluvex
