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
    table->setColumnWidth(FacilityTableModel::NameColumn, 150);
    for (const int column :
         {FacilityTableModel::ZoneColumn, FacilityTableModel::DepthColumn, FacilityTableModel::InfiltrationHoursColumn})
        table->setColumnWidth(column, 70);
}

} // namespace pluvex
