#pragma once

class QTableView;

namespace pluvex {

// Sets up the table of the facilities: the kinds offered in the facility column's list, each
// with what it contributes to the total storage, and the columns' widths.
void setUpFacilityTable(QTableView *table);

} // namespace pluvex
