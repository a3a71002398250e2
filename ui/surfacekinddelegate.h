#pragma once

#include <QStyledItemDelegate>

namespace pluvex {

// Edits a surface's name in an editable list of the coefficient table's kinds: pick one, or
// type a name of your own.
class SurfaceKindDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;
};

} // namespace pluvex
