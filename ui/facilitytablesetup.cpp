#include "facilitytablesetup.h"

#include "facilitytablemodel.h"
#include "namechoicedelegate.h"
#include "uitexts.h"

#include "core/facilitykind.h"

#include <QHeaderView>
#include <QTableView>

namespace pluvex {

void setUpFacilityTable(QTableView *table)
{
    namespace ui = volumeuitexts;
    QList<NameChoiceDelegate::Choice> choices;
    for (const FacilityKindInfo &kind : facilityKindInfos()) {
        const QString contribution =
            kind.kind == FacilityKind::Own ? ui::ownKindChoice : contributionText(kind.contribution);
        choices.append({ui::kindWithRange.arg(kind.name, contribution), kind.name});
    }
    table->setItemDelegateForColumn(FacilityTableModel::NameColumn, new NameChoiceDelegate(choices, table));
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    // Numbers are short: the row's figures at its end stay within reach.
    table->setColumnWidth(FacilityTableModel::NameColumn, 150);
    table->setColumnWidth(FacilityTableModel::ZoneColumn, 64);
    for (int column = FacilityTableModel::AreaColumn; column <= FacilityTableModel::EmptyingTimeColumn; ++column)
        table->setColumnWidth(column, column == FacilityTableModel::InfiltrationHoursColumn ? 48 : 76);
}

} // namespace pluvex
