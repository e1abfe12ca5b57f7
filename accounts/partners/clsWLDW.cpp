/*
 * Sets up the shared lookup cursor for the IDWldw table and adds one column, the mnemonic, to what
 * it shows of the current row.
 */
#include "accounts/partners/clsWLDW.h"

namespace qm::accounts {

namespace {
const common::ItemLookupKind kKind{QStringLiteral("IDWldw"),
                                   QStringLiteral("ID, ZJM, Name"),
                                   QStringLiteral("ID"),
                                   QStringLiteral("Name"),
                                   QStringLiteral("[往来单位] 数据连接初始化 产生错误!"),
                                   false};
} // namespace

clsWLDW::clsWLDW() : common::ItemLookupCursor(kKind)
{
}

clsWLDW::clsWLDW(db::Connection& connection) : common::ItemLookupCursor(kKind, connection)
{
}

void clsWLDW::refreshExtra()
{
    // Off a row the field is emptied, so the previous partner's mnemonic does not linger.
    ZJM = onRow() ? rows().text(QStringLiteral("ZJM")) : QString();
}

} // namespace qm::accounts
