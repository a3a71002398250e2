#include "surfacekinddelegate.h"

#include "core/runofftable.h"

#include <QComboBox>

namespace pluvex {

QWidget *SurfaceKindDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &) const
{
    auto *editor = new QComboBox(parent);
    editor->setObjectName(QStringLiteral("ComboSurfaceKind"));
    editor->setEditable(true);
    editor->setInsertPolicy(QComboBox::NoInsert);
    for (const SurfaceKind &kind : surfaceKinds())
        editor->addItem(kind.name);
    return editor;
}

void SurfaceKindDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    static_cast<QComboBox *>(editor)->setCurrentText(index.data(Qt::EditRole).toString());
}

void SurfaceKindDelegate::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    model->setData(index, static_cast<QComboBox *>(editor)->currentText());
}

} // namespace pluvex
