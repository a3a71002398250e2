#include "folderfiledialog.h"

#include <QDir>
#include <QFileInfo>

namespace pluvex {

FolderFileDialog::FolderFileDialog(QWidget *parent) : QFileDialog(parent)
{
    setFileMode(QFileDialog::AnyFile);
}

void FolderFileDialog::accept()
{
    // With nothing selected the chooser names the folder it shows; that is no choice yet.
    const QStringList files = selectedFiles();
    if (files.size() == 1 && QFileInfo(files.constFirst()).isDir() &&
        QDir(files.constFirst()) != directory()) {
        QDialog::accept();
        return;
    }
    QFileDialog::accept();
}

} // namespace pluvex
