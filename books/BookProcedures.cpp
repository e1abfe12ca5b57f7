/*
 * Gathers the registration of the book procedures into one call, with each class registering its
 * own.
 */
#include "books/BookProcedures.h"

#include "books/balance/BalanceTableRows.h"
#include "books/ledger/GeneralLedgerRows.h"
#include "books/summary/AccountSummary.h"

namespace qm::books {

void registerBookProcedures()
{
    GeneralLedgerRows::registerProcedure();
    AccountSummary::registerProcedure();
    BalanceTableRows::registerProcedure();
}

} // namespace qm::books
