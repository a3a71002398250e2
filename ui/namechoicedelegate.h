#pragma once

#include <QList>
#include <QString>
#include <QStyledItemDelegate>

namespace pluvex {

// Edits a name in an editable list of choices: pick one, or type a name of your own. A choice
// may show more than the name it gives (a surface kind with its coefficient range).
class NameChoiceDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    struct Choice
    {
        QString shown;
        QString name;
    };

    NameChoiceDelegate(QList<Choice> choices, QObject *parent);

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;

private:
    QList<Choice> m_choices;
};

} // namespace pluvex
