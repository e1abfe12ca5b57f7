/*
 * Supplies two constant sheet descriptions, built on first use and shared by reference; asking one
 * for its connection while that is null throws DbError.
 */
#include "vouchers/common/VoucherSheetKind.h"

#include "core/SignInContext.h"
#include "platform/db/DbError.h"

namespace qm::vouchers {

namespace {

db::Connection& openConnection(const std::unique_ptr<db::Connection>& connection)
{
    if (!connection)
        throw db::DbError(db::DbError::kGenericFailure, QStringLiteral("数据连接未打开"));
    return *connection;
}

db::Connection& currentSet()
{
    return openConnection(gConn);
}

db::Connection& previousYearSet()
{
    return openConnection(gConnWN);
}

} // namespace

const VoucherSheetKind& VoucherSheetKind::current()
{
    // Holds the function, not its result: gConn is looked up at each call, so it may be opened or
    // replaced after this is built.
    static const VoucherSheetKind kind{&currentSet, 21, true, true, true, 6240};
    return kind;
}

const VoucherSheetKind& VoucherSheetKind::previousYear()
{
    static const VoucherSheetKind kind{&previousYearSet, 11, false, false, false, 6030};
    return kind;
}

} // namespace qm::vouchers
