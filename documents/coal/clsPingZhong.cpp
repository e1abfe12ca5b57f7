/*
 * Sets up the shared item-lookup cursor for the jxcPingZhong table through one constant
 * description that all instances are built from.
 */
#include "documents/coal/clsPingZhong.h"

namespace qm::documents {

namespace {
const common::ItemLookupKind kVarieties{
    QStringLiteral("jxcPingZhong"), QStringLiteral("ID, NAME, PreItem, TXCode, zjm, BeiZhu"), QStringLiteral("ID"),
    QStringLiteral("NAME"),         QStringLiteral("[PingZhong] 数据连接初始化 产生错误!"),   true};
} // namespace

clsPingZhong::clsPingZhong() : ItemLookupCursor(kVarieties, Without::Quiet)
{
}

} // namespace qm::documents
