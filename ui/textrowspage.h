#pragma once

#include <QWidget>

#include <functional>

class QTableView;

namespace pluvex {

class TextRowsModel;

// A tab of rows typed by hand: the table of a TextRowsModel, every cell editable, with buttons
// that add a row and remove the current one.
class TextRowsPage : public QWidget
{
    Q_OBJECT

public:
    // The table and its buttons take the object names given. `addRow` adds a row to the model;
    // its cell in `firstColumn` then becomes current, ready to be typed in.
    TextRowsPage(TextRowsModel *model, const char *tableName, const char *addName, const char *removeName,
                 std::function<void()> addRow, int firstColumn, QWidget *parent);

    QTableView *table() const { return m_table; }

private:
    TextRowsModel *m_model;
    QTableView *m_table;
};

} // namespace pluvex
