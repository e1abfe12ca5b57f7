/*
 * Start-up wiring for the chart of accounts: it registers the mnemonic procedure, lets the
 * dimension and opening-balance code register their own, and gives the account editor its hook to
 * the dimension windows.
 */
#include "accounts/AccountProcedures.h"

#include "accounts/chart/FrmCategoryChild.h"
#include "common/text/Mnemonic.h"
#include "accounts/dimensions/DimensionFunctions.h"
#include "accounts/dimensions/DimensionWindows.h"
#include "accounts/opening/OpeningBalanceProcedures.h"
#include "platform/db/ProcedureRegistry.h"

namespace qm::accounts {

void registerAccountProcedures()
{
    db::ProcedureRegistry::add(QStringLiteral("gethzpy"), [](db::Connection&, db::ProcParams& params) {
        const QString name = db::paramValue(params, QStringLiteral("HZ")).toString().trimmed();
        db::param(params, QStringLiteral("ZJM")).value = common::Mnemonic::of(name);
        // The result travels back in the ZJM parameter, so the row set stays empty.
        return db::RowSet();
    });
    DimensionFunctions::registerAll();
    registerOpeningBalanceProcedures();
    accountingItemWindows() = dimensionItemWindows();
}

} // namespace qm::accounts
