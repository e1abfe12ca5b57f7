/*
 * Turns a fixed table of vouchers into drafts and passes them to VoucherWriter inside one
 * write-locked transaction, all dated on the day read from JZOption.
 */
#include "vouchers/common/DemoVouchers.h"

#include "platform/db/Connection.h"
#include "platform/db/RowSet.h"
#include "platform/db/Transaction.h"
#include "vouchers/common/VoucherWriter.h"

#include <initializer_list>

namespace qm::vouchers {

namespace {

struct DemoLine {
    const char* code;
    double debit;
    double credit;
};

struct DemoVoucher {
    const char16_t* summary;
    // An initializer_list only refers to its elements; they live as long as the table because it
    // is static and brace-initialised.
    std::initializer_list<DemoLine> lines;
};

VoucherDraft draftOf(const DemoVoucher& v, const QDate& date, const QString& maker)
{
    VoucherDraft draft;
    draft.CerDate = date;
    draft.ZhiDan = maker;
    for (const DemoLine& l : v.lines) {
        VoucherLineDraft line;
        line.CateCode = QString::fromLatin1(l.code);
        line.Summary = QString::fromUtf16(v.summary);
        line.Debit = l.debit;
        line.Credit = l.credit;
        draft.lines.push_back(line);
    }
    return draft;
}

} // namespace

int addDemoVouchers(db::Connection& connection, const QString& maker)
{
    // Each voucher must balance: the first debits 11300 against credits of 10000 + 1300.
    static const DemoVoucher kVouchers[] = {
        {u"销售商品，货款存入银行", {{"1002", 11300, 0}, {"5001", 0, 10000}, {"2221", 0, 1300}}},
        {u"从银行提取备用金", {{"1001", 2000, 0}, {"1002", 0, 2000}}},
        {u"购入库存商品，以银行存款支付", {{"1405", 5000, 0}, {"1002", 0, 5000}}},
    };
    const QDate opened =
        db::RowSet::toDateTime(connection.scalar(QStringLiteral("SELECT JianZhang FROM JZOption"))).date();
    // The demo set gets all of them or none.
    db::Transaction tx(connection, db::Transaction::WriteLock);
    VoucherWriter writer(connection);
    int written = 0;
    // Counts only the vouchers whose result says they were written, so the return value can be
    // below three.
    for (const DemoVoucher& v : kVouchers)
        written += writer.add(draftOf(v, opened, maker)).written() ? 1 : 0;
    tx.commit();
    return written;
}

} // namespace qm::vouchers
