#include "savefiledialog.h"

#include "errorbox.h"

#include <QFileInfo>
#include <QMessageBox>

namespace pluvex {

SaveFileDialog::SaveFileDialog(QWidget *parent, std::function<QString(const QString &)> specialQuestion)
    : QFileDialog(parent), m_specialQuestion(std::move(specialQuestion))
{
    setAcceptMode(QFileDialog::AcceptSave);
}

void SaveFileDialog::setRefusal(std::function<QString(const QString &)> refusal)
{
    m_refusal = std::move(refusal);
}

void SaveFileDialog::accept()
{
    const QStringList files = selectedFiles();
    if (m_refusal && !files.isEmpty()) {
        if (const QString refusal = m_refusal(files.constFirst()); !refusal.isEmpty()) {
            showErrorBox(this, refusal);
            return;
        }
    }
    const QString question = files.isEmpty() || !QFileInfo::exists(files.constFirst())
                                 ? QString()
                                 : m_specialQuestion(files.constFirst());
    if (question.isEmpty()) {
        QFileDialog::accept();
        return;
    }
    // As with the usual question, "No" returns to the dialog.
    if (QMessageBox::warning(this, windowTitle(), question, QMessageBox::Yes | QMessageBox::No, QMessageBox::No) !=
        QMessageBox::Yes)
        return;
    setOption(QFileDialog::DontConfirmOverwrite, true);
    QFileDialog::accept();
    setOption(QFileDialog::DontConfirmOverwrite, false);
}

} // namespace pluvex
