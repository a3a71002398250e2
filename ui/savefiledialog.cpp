#include "savefiledialog.h"

#include "errorbox.h"
#include "inputfiles.h"

namespace pluvex {

SaveFileDialog::SaveFileDialog(QWidget *parent) : QFileDialog(parent)
{
    setAcceptMode(QFileDialog::AcceptSave);
}

void SaveFileDialog::accept()
{
    const QStringList files = selectedFiles();
    if (acceptMode() == QFileDialog::AcceptSave && !files.isEmpty() && refusedAsInput(this, files.constFirst()))
        return;
    QFileDialog::accept();
}

bool refusedAsInput(QWidget *parent, const QString &path)
{
    const QString refusal = inputfiles::refusal(path);
    if (refusal.isEmpty())
        return false;
    showErrorBox(parent, refusal);
    return true;
}

} // namespace pluvex
