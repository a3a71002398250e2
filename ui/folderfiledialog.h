#pragma once

#include <QFileDialog>

namespace pluvex {

// The file chooser of 载入数据: a file, or a folder of station files. A folder selected (or
// typed) and confirmed with 打开 is the choice; a double click still opens the folder.
class FolderFileDialog : public QFileDialog
{
    Q_OBJECT

public:
    explicit FolderFileDialog(QWidget *parent);

    void accept() override;
};

} // namespace pluvex
