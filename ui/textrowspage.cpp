#include "textrowspage.h"

#include "errorbox.h"
#include "textrowsmodel.h"
#include "uitexts.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace pluvex {

TextRowsPage::TextRowsPage(TextRowsModel *model, const char *tableName, const char *addName, const char *removeName,
                           std::function<void()> addRow, int firstColumn, QWidget *parent)
    : QWidget(parent)
    , m_model(model)
    , m_table(new QTableView(this))
{
    m_table->setObjectName(QLatin1String(tableName));
    m_table->setModel(m_model);
    m_table->setEditTriggers(QAbstractItemView::AllEditTriggers);

    const auto add = [this, addRow = std::move(addRow), firstColumn] {
        addRow();
        m_table->setCurrentIndex(m_model->index(m_model->rowCount() - 1, firstColumn));
        m_table->setFocus();
    };
    const auto remove = [this] { m_model->removeRow(m_table->currentIndex().row()); };
    auto *buttons = new QHBoxLayout;
    for (const auto &[text, name, slot] : {std::tuple<QString, const char *, std::function<void()>>{
                                               volumeuitexts::addRow, addName, add},
                                           {volumeuitexts::removeRow, removeName, remove}}) {
        auto *push = new QPushButton(text, this);
        push->setObjectName(QLatin1String(name));
        push->setAutoDefault(false);
        buttons->addWidget(push);
        connect(push, &QPushButton::clicked, this, [this, slot = slot] { runGuarded(this, slot); });
    }
    buttons->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_table);
    layout->addLayout(buttons);
}

} // namespace pluvex
