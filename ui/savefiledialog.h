#pragma once

#include <QFileDialog>

#include <functional>

namespace pluvex {

// A file-save dialog that refuses certain files (an input in use), asks its own question before
// replacing others (the loaded rainfall file), and leaves every other file to the dialog's usual
// overwrite question.
class SaveFileDialog : public QFileDialog
{
    Q_OBJECT

public:
    // `specialQuestion` gives the question for a chosen path, or an empty text for the usual one.
    SaveFileDialog(QWidget *parent, std::function<QString(const QString &path)> specialQuestion);

    // `refusal` gives the error for a chosen path that may not be written, or an empty text: the
    // error box comes before any question, and the dialog stays open for another name.
    void setRefusal(std::function<QString(const QString &path)> refusal);

    void accept() override;

private:
    std::function<QString(const QString &)> m_specialQuestion;
    std::function<QString(const QString &)> m_refusal;
};

} // namespace pluvex
