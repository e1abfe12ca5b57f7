#pragma once

// The cash and bank books on the ledger fixture: 1001 keeps a cash journal, 1002-01 and 1002-02
// (under the parent 1002, no longer a leaf) a bank journal; QueryZJRB is registered.

#include "books/tests/LedgerFixture.h"

namespace qm::ui {
class FlexGrid;
} // namespace qm::ui

namespace qm::books::testing {

class CashBookTest : public LedgerTest {
protected:
    void SetUp() override;

    void setFlags(const QString& code, bool cash, bool bank);
    // The grid's rows below the header, a row its cells joined by "|".
    static QStringList gridRows(const ui::FlexGrid& grid, int firstColumn = 0);
};

} // namespace qm::books::testing
