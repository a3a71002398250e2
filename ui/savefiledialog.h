#pragma once

#include <QFileDialog>

#include <functional>

namespace pluvex {

// A file-save dialog that asks its own question before replacing certain files (the loaded
// rainfall file), and leaves every other file to the dialog's usual overwrite question.
class SaveFileDialog : public QFileDialog
{
    Q_OBJECT

public:
    // `specialQuestion` gives the question for a chosen path, or an empty text for the usual one.
    SaveFileDialog(QWidget *parent, std::function<QString(const QString &path)> specialQuestion);

    void accept() override;

private:
    std::function<QString(const QString &)> m_specialQuestion;
};

} // namespace pluvex
