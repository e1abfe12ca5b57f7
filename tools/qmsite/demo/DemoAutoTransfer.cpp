#include "tools/qmsite/demo/DemoAutoTransfer.h"

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Transaction.h"
#include "vouchers/autovouchers/AutoVoucherStore.h"

namespace qm::tools {

namespace {

struct TransferLine {
    const char16_t* summary;
    const char* code;
    const char16_t* side;
    const char16_t* money;
};

// Each balance is taken on its own side, so the debit and credit of a pair agree by construction.
const TransferLine kTransferLines[] = {
    {u"结转本月主营业务收入", "5001*", u"借", uR"(QM("5001","月","贷","金额","项目核算","<*>"))"},
    {u"结转本月主营业务收入", "3103", u"贷", uR"(QM("5001","月","贷","金额"))"},
    {u"结转本月主营业务成本", "3103", u"借", uR"(QM("5401","月","借","金额"))"},
    {u"结转本月主营业务成本", "5401*", u"贷", uR"(QM("5401","月","借","金额","项目核算","<*>"))"},
};

} // namespace

int addDemoAutoTransfer(db::Connection& connection, const QString& users)
{
    const QString number = QStringLiteral("01");
    db::Transaction tx(connection, db::Transaction::WriteLock);
    vouchers::AutoVoucherStore store(connection, AutoVoucherKind::PeriodEnd);
    if (const QString refusal = store.add({number, QStringLiteral("损益结转"), users}); !refusal.isEmpty())
        throw db::DbError(db::DbError::kGenericFailure, refusal);
    int row = 0;
    for (const TransferLine& l : kTransferLines) {
        vouchers::AutoVoucherLine line;
        line.row = row++;
        line.summary = QString::fromUtf16(l.summary);
        line.code = QString::fromLatin1(l.code);
        line.side = QString::fromUtf16(l.side);
        line.money = QString::fromUtf16(l.money);
        store.insertLine(number, line);
    }
    tx.commit();
    return row;
}

} // namespace qm::tools
