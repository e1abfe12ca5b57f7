#include "accounts/AccountProcedures.h"

#include "accounts/DimensionFunctions.h"
#include "accounts/Mnemonic.h"
#include "accounts/OpeningBalanceProcedures.h"
#include "platform/db/ProcedureRegistry.h"

namespace qm::accounts {

void registerAccountProcedures()
{
    db::ProcedureRegistry::add(QStringLiteral("gethzpy"), [](db::Connection&, db::ProcParams& params) {
        const QString name = db::paramValue(params, QStringLiteral("HZ")).toString().trimmed();
        db::param(params, QStringLiteral("ZJM")).value = Mnemonic::of(name);
        return db::RowSet();
    });
    DimensionFunctions::registerAll();
    registerOpeningBalanceProcedures();
}

} // namespace qm::accounts
