#pragma once

#include <QFileDialog>

namespace pluvex {

// The file chooser of 载入数据: a file, or a folder of station files. A folder selected and
// confirmed with 打开 is the choice; Enter in the name box opens a folder typed there, as a
// double click opens one in the list.
class FolderFileDialog : public QFileDialog
{
    Q_OBJECT

public:
    explicit FolderFileDialog(QWidget *parent);

    void accept() override;
};

} // namespace pluvex
