/*
 * Turns small tables of literals into voucher drafts and hands them to the voucher writer, one
 * transaction for each call. The entry functions hold only the data: writeDemoVouchers takes the
 * lock and counts, draftOf builds each draft and itemId looks up the items its lines name. A
 * missing item throws before the commit. The draft register's entry is made apart from this, by
 * SQL of its own.
 */
#include "tools/qmsite/demo/DemoVouchers.h"

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Transaction.h"
#include "vouchers/common/VoucherWriter.h"

#include <initializer_list>

namespace qm::tools {

using vouchers::VoucherDraft;
using vouchers::VoucherLineDraft;
using vouchers::VoucherWriter;

namespace {

// A line's items are named as the demo's dimensions name them; none is -1.
struct DemoLine {
    const char* code;
    int debit; // yuan
    int credit;
    const char16_t* cashFlow = nullptr;
    const char16_t* project = nullptr;
};

// The initializer_list does not own its lines: their array lives only until the end of the full
// expression that holds the braces. Pass a DemoVoucher straight into the call, as below, and don't
// store one.
struct DemoVoucher {
    const char16_t* summary;
    std::initializer_list<DemoLine> lines;
};

const char16_t kSales[] = u"销售商品、提供劳务收到的现金";
const char16_t kPurchases[] = u"购买商品、接受劳务支付的现金";
const char16_t kStaff[] = u"支付给职工以及为职工支付的现金";
const char16_t kFirstProject[] = u"一号楼工程";

// The ID of a demo item by its name; the demo's dimensions must have been added.
int itemId(db::Connection& connection, const QString& sql, const char16_t* name)
{
    // A line without an item skips the query; a name that is given but not found is an error
    // instead.
    if (!name)
        return -1;
    const QVariant id = connection.scalar(sql, {QString::fromUtf16(name)});
    if (id.isNull())
        throw db::DbError(db::DbError::kGenericFailure, QStringLiteral("演示数据缺少: ") + QString::fromUtf16(name));
    return id.toInt();
}

VoucherDraft draftOf(db::Connection& connection, const DemoVoucher& v, const QDate& date, const QString& maker)
{
    VoucherDraft draft;
    draft.CerDate = date;
    draft.ZhiDan = maker;
    for (const DemoLine& l : v.lines) {
        VoucherLineDraft line;
        line.CateCode = QString::fromLatin1(l.code);
        line.Summary = QString::fromUtf16(v.summary);
        // The table holds whole yuan, Money counts in units of 1/kScale, hence the factor on both
        // sides.
        line.Debit = core::Money::fromUnits(l.debit * core::Money::kScale);
        line.Credit = core::Money::fromUnits(l.credit * core::Money::kScale);
        line.CashRunOff =
            itemId(connection, QStringLiteral("SELECT cashRunoffID FROM cashrunoffName WHERE cashRunoffName = ?"), l.cashFlow);
        line.Item = itemId(connection, QStringLiteral("SELECT ID FROM XMHS_ID WHERE Name = ?"), l.project);
        draft.lines.push_back(line);
    }
    return draft;
}

// Writes the demo vouchers, all or none.
int writeDemoVouchers(db::Connection& connection, const QString& maker, const QDate& date,
                      std::initializer_list<DemoVoucher> demo)
{
    db::Transaction tx(connection, db::Transaction::WriteLock);
    VoucherWriter writer(connection);
    int written = 0;
    for (const DemoVoucher& v : demo)
        written += writer.add(draftOf(connection, v, date, maker)).written() ? 1 : 0;
    tx.commit();
    return written;
}

} // namespace

void addDemoDraft(db::Connection& connection, const QString& maker, const QDate& received)
{
    db::Transaction tx(connection, db::Transaction::WriteLock);
    connection.execute(QStringLiteral("UPDATE Category SET HPGL = 1 WHERE Code = '1121'"));
    // The lowest partner ID stands as endorser; with no partners min() gives NULL, and that is
    // what is passed on.
    const QVariant endorsee = connection.scalar(QStringLiteral("SELECT min(ID) FROM IDWldw"));
    // The dates hang on the day of receipt: a draft received on 15 March was issued on 5 March and
    // falls due on 15 September.
    connection.execute(QStringLiteral("INSERT INTO HuiPiao (HuiPiaoHM, ChengDuiDW, ShouDaoRQ, ChuPiaoRQ, BeiShuR, "
                                      "DaoQiRQ, ChuPiaoYH, JinE, ShouLiYH, cState, LoginUser, LoginDate) "
                                      "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                       {QStringLiteral("3130005100000001"), QStringLiteral("中国工商银行上海分行"), received,
                        received.addDays(-10), endorsee, received.addMonths(6), QStringLiteral("中国工商银行上海分行"), 20000,
                        QStringLiteral("中国建设银行上海分行"), QStringLiteral("未到期"), maker, received});
    tx.commit();
}

// Each voucher must balance in itself: the sale debits 11300 against 10000 revenue plus 1300 on
// 2221. Change one amount and its counterpart has to follow.
int addDemoVouchers(db::Connection& connection, const QString& maker, const QDate& date)
{
    return writeDemoVouchers(
        connection, maker, date,
        {{u"销售商品，货款存入银行", {{"1002", 11300, 0, kSales}, {"5001", 0, 10000, nullptr, kFirstProject}, {"2221", 0, 1300}}},
         {u"从银行提取备用金", {{"1001", 2000, 0, kStaff}, {"1002", 0, 2000, kStaff}}},
         {u"购入库存商品，以银行存款支付", {{"1405", 5000, 0}, {"1002", 0, 5000, kPurchases}}}});
}

// The 10000 and the project mirror the revenue line of addDemoVouchers, so one call of each in a
// month brings 5001 back to zero for that project.
int addDemoRevenueTransfer(db::Connection& connection, const QString& maker, const QDate& date)
{
    return writeDemoVouchers(connection, maker, date,
                             {{u"结转本月主营业务收入", {{"5001", 10000, 0, nullptr, kFirstProject}, {"3103", 0, 10000}}}});
}

} // namespace qm::tools
