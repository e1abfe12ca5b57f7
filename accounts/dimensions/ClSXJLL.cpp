#include "accounts/dimensions/ClSXJLL.h"

namespace qm::accounts {

namespace {
const ItemLookupKind kKind{QStringLiteral("cashrunoffName"), QStringLiteral("cashRunoffID, cashItemID, cashRunoffName, direction"), QStringLiteral("cashRunoffID"),
                          QStringLiteral("cashRunoffName"), QStringLiteral("[PingZhong] 数据连接初始化 产生错误!"), true};
} // namespace

ClSXJLL::ClSXJLL() : ItemLookupCursor(kKind) {}

ClSXJLL::ClSXJLL(db::Connection& connection) : ItemLookupCursor(kKind, connection) {}

} // namespace qm::accounts
