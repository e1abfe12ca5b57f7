/*
 * Sets the shared lookup cursor to the table BMHS_ID with its columns ID and NAME; both
 * constructors pass the same description, one adding a connection.
 */
#include "accounts/dimensions/ClSBMHS.h"

namespace qm::accounts {

namespace {
const common::ItemLookupKind kDepartmentLookup{
    QStringLiteral("BMHS_ID"), QStringLiteral("ID, NAME, PreItem, Lock, BeiZhu"),      QStringLiteral("ID"),
    QStringLiteral("NAME"),    QStringLiteral("[PingZhong] 数据连接初始化 产生错误!"), true};
} // namespace

ClSBMHS::ClSBMHS() : common::ItemLookupCursor(kDepartmentLookup)
{
}

ClSBMHS::ClSBMHS(db::Connection& connection) : common::ItemLookupCursor(kDepartmentLookup, connection)
{
}

} // namespace qm::accounts
