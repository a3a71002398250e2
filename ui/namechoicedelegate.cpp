/*
 * Lets a table cell be edited through a combo box that takes listed choices as well as free text.
 * Each entry shows one text and carries the name to store as its item data. setEditorData looks
 * the stored name up among the data, and setModelData turns the shown text back into the name.
 */
#include "namechoicedelegate.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QScrollBar>

namespace pluvex {

NameChoiceDelegate::NameChoiceDelegate(QList<Choice> choices, QObject *parent)
    : QStyledItemDelegate(parent)
    , m_choices(std::move(choices))
{
}

QWidget *NameChoiceDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &) const
{
    auto *editor = new QComboBox(parent);
    editor->setObjectName(QStringLiteral("ComboNameChoice"));
    editor->setEditable(true);
    // Typed text must not join the list, where it would be an entry without a name of its own.
    editor->setInsertPolicy(QComboBox::NoInsert);
    for (const Choice &choice : m_choices)
        editor->addItem(choice.shown, choice.name);
    // The list as wide as its longest choice, which says more than the cell has room for.
    editor->view()->setMinimumWidth(editor->view()->sizeHintForColumn(0) + 2 * editor->view()->frameWidth() +
                                    editor->view()->verticalScrollBar()->sizeHint().width());
    return editor;
}

void NameChoiceDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    auto *combo = static_cast<QComboBox *>(editor);
    const QString name = index.data(Qt::EditRole).toString();
    const int at = combo->findData(name);
    // A name outside the list, typed earlier, is put into the edit field as it stands.
    if (at >= 0)
        combo->setCurrentIndex(at);
    else
        combo->setCurrentText(name);
}

void NameChoiceDelegate::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    auto *combo = static_cast<QComboBox *>(editor);
    const QString text = combo->currentText();
    // The lookup goes by the text, not the current index, which may still point at an earlier pick
    // after typing. With a choice shown as "Lawn (0.15)" and named "Lawn", the full text stores
    // "Lawn"; a typed "Meadow" matches nothing and is stored unchanged.
    const int at = combo->findText(text);
    model->setData(index, at >= 0 ? combo->itemData(at).toString() : text);
}

} // namespace pluvex
