/*
 * Sets the shared lookup cursor to the table cashrunoffName, with cashRunoffID and cashRunoffName
 * as its ID and name columns; both constructors pass the same description, one adding a
 * connection.
 */
#include "accounts/dimensions/ClSXJLL.h"

namespace qm::accounts {

namespace {
// The column list also takes in cashItemID, the item a name belongs to, and direction.
const common::ItemLookupKind kCashFlowNameLookup{QStringLiteral("cashrunoffName"),
                                                 QStringLiteral("cashRunoffID, cashItemID, cashRunoffName, direction"),
                                                 QStringLiteral("cashRunoffID"),
                                                 QStringLiteral("cashRunoffName"),
                                                 QStringLiteral("[PingZhong] 数据连接初始化 产生错误!"),
                                                 true};
} // namespace

ClSXJLL::ClSXJLL() : common::ItemLookupCursor(kCashFlowNameLookup)
{
}

ClSXJLL::ClSXJLL(db::Connection& connection) : common::ItemLookupCursor(kCashFlowNameLookup, connection)
{
}

} // namespace qm::accounts
