/*
 * Stages business documents from which vouchers can still be made, in the set's own database and
 * in a separate outside one. A shared helper writes the lines of a document as rows of pz_gdpzk,
 * and each entry point adds the records that belong beside them, such as receipts or money
 * received. Partners are looked up by name, so they and their accounts under 1122 have to exist
 * first. Each entry point commits its own transaction on the database it writes to.
 */
#include "tools/qmsite/demo/DemoDocumentVouchers.h"

#include "accounts/common/AccountScope.h"
#include "core/Money.h"
#include "schema/OperationsSchema.h"
#include "platform/db/Connection.h"
#include "platform/db/RowSet.h"
#include "platform/db/Transaction.h"

#include <QDateTime>

#include <tuple>

namespace qm::tools {

namespace {

// Amounts are decimal text and go through Money before they are stored as doubles. A null
// dimension or item is stored as an empty string.
struct DemoStagedLine {
    const char16_t* partner; // nullptr: an account line
    const char* code;
    const char* debit;
    const char* credit;
    const char16_t* dimension;
    const char16_t* item;
};

// These values are the same on each line of a document. The documents field is a list in which
// each number is closed by a comma, as in "XS0001,".
struct DemoStagedDocument {
    QString category;
    QString documents;
    QString summary;
};

// Taking the array by reference lets the compiler supply the line count, which is also the result.
// The rows are inserted one by one without a transaction here, so the caller has to hold one.
template <std::size_t N>
int stage(db::Connection& connection, const DemoStagedLine (&lines)[N], const DemoStagedDocument& document,
          const QString& userName, const QDate& date)
{
    for (const DemoStagedLine& l : lines) {
        connection.execute(
            QStringLiteral("INSERT INTO pz_gdpzk (单位名称id, DW, 科目代码, JFJE, JFsl, DFJE, DFsl, DJ, 凭证类别, 操作员, "
                           "分配表号, 凭证日期, 工序状态, ZY, 核算名称1, 核算内容1) VALUES (?, ?, ?, ?, 0, ?, 0, 0, ?, ?, ?, ?, "
                           "0, ?, ?, ?)"),
            {l.partner ? 1 : 0, l.partner ? QString::fromUtf16(l.partner) : QString(), QString::fromLatin1(l.code),
             core::Money::fromText(QString::fromLatin1(l.debit)).toDouble(),
             core::Money::fromText(QString::fromLatin1(l.credit)).toDouble(), document.category, userName, document.documents,
             date, document.summary, l.dimension ? QString::fromUtf16(l.dimension) : QString(),
             l.item ? QString::fromUtf16(l.item) : QString()});
    }
    return int(N);
}

} // namespace

int addDemoDocumentVouchers(db::Connection& connection, const QString& userName, const QDate& date)
{
    db::Transaction tx(connection, db::Transaction::WriteLock);
    // The sides agree: 11300 against 10000 + 1300. The item 一号楼工程 is the project addDemoDimensions
    // attaches to 5001.
    const DemoStagedLine lines[] = {
        {u"华东商贸有限公司", "1122", "11300", "0", nullptr, nullptr},
        {nullptr, "5001", "0", "10000", u"项目核算", u"一号楼工程"},
        {nullptr, "2221", "0", "1300", nullptr, nullptr},
    };
    int written =
        stage(connection, lines, {QStringLiteral("CoalyXiaoShou"), QStringLiteral("XS0001,"), QStringLiteral("销售钢材 XS0001")},
              userName, date);
    const QVariant partner =
        connection.scalar(QStringLiteral("SELECT ID FROM IDWldw WHERE Name = ?"), {QStringLiteral("华东商贸有限公司")});
    const core::SqlCondition below = accounts::AccountScope::subAccounts(QStringLiteral("Code"), QStringLiteral("1122"));
    // A partner's receivable account carries the partner's ID as its name: partner 7 is looked for
    // as "7" among the sub-accounts of 1122. The name's placeholder comes first in the statement,
    // so its value goes ahead of the condition's own parameters.
    const QString receivable = connection
                                   .scalar(QStringLiteral("SELECT Code FROM Category WHERE Name = ? AND ") + below.sql,
                                           QVariantList{partner.toString()} + below.params)
                                   .toString();
    // Number, account the money went into, and amount.
    const std::tuple<const char*, const char*, const char*> receipts[] = {{"0000001", "1001", "5000"},
                                                                          {"0000002", "1002", "2000"}};
    for (const auto& [number, into, amount] : receipts) {
        connection.execute(
            QStringLiteral("INSERT INTO Receipt (PJHM, SDRQ, SDDW, SDKM, JinE, ZFDW, ZFKM, XiFu, XJLL, "
                           "KuanXiangLB, IsPrint, LoginUser, LoginDate) VALUES (?, ?, ?, ?, ?, 0, ?, ?, 1, 1, 1, ?, ?)"),
            {QString::fromLatin1(number), date, partner.toInt(), receivable,
             core::Money::fromText(QString::fromLatin1(amount)).toDouble(), QString::fromLatin1(into), QStringLiteral("货款"),
             userName, date});
        ++written;
    }
    // The book the two receipts were written from, so the next receipt entered takes 0000003.
    connection.execute(QStringLiteral("INSERT INTO ShouJvGL (NianDu, KaiShiHM, JieZhiHM, NextHM, LoginUser, LoginDate) "
                                      "VALUES (?, '0000001', '0000025', '0000003', ?, ?)"),
                       {date.year(), userName, QDateTime(date, QTime())});
    tx.commit();
    // Counts the three staged lines and the two receipts, 5 in all; the receipt book's row is not
    // included.
    return written;
}

int addDemoOutsideOperations(db::Connection& outside, db::Connection& set, const QString& userName, const QDate& date)
{
    // The tables have to exist before the first insert, and they are made ahead of the
    // transaction.
    schema::createOutsideOperationsTables(outside);
    db::Transaction tx(outside, db::Transaction::WriteLock);
    const DemoStagedLine lines[] = {
        {nullptr, "5601", "800", "0", nullptr, nullptr},
        {u"南方物流公司", "2202", "0", "800", nullptr, nullptr},
    };
    const int written =
        stage(outside, lines, {QStringLiteral("CoalyXianJieYF"), QStringLiteral("WC0001,"), QStringLiteral("现结运费 WC0001")},
              userName, date);
    // Here the number stands alone, without the comma that closes it in the staged lines.
    outside.execute(QStringLiteral("INSERT INTO DBInputFinish (完成报告单号, 运杂或劳务费) VALUES ('WC0001', 0)"));
    // The business knows the set's partners as its buyers by the same IDs.
    for (db::RowSet rs = set.query(QStringLiteral("SELECT ID, Name FROM IDWldw ORDER BY ID")); !rs.eof(); rs.moveNext())
        outside.execute(QStringLiteral("INSERT INTO DBBuyEnterprise (ID, MingCheng) VALUES (?, ?)"),
                        {rs.integer(QStringLiteral("ID")), rs.text(QStringLiteral("Name"))});
    // The ID from the set can be used in the outside database because the loop above copied the
    // partners under their own IDs.
    const QVariant buyer =
        set.scalar(QStringLiteral("SELECT ID FROM IDWldw WHERE Name = ?"), {QStringLiteral("华东商贸有限公司")});
    // Money received in cash, and in cash beside an acceptance bill: only the cash counts.
    const std::tuple<const char*, const char*, const char*> received[] = {{"SK0001", "1500", nullptr}, {"SK0002", "500", "3000"}};
    // The bill decides several columns together: SK0002 gets the flag 1, a face value of 3000, a
    // bill number and a due date six months on, while SK0001 gets 0, 0, an empty number and a null
    // date.
    for (const auto& [number, cash, bill] : received) {
        outside.execute(QStringLiteral("INSERT INTO DBReceiveMoney (收款号, 现款, 承兑否, 承兑汇票面额, 承兑汇票号, 到期日, "
                                       "收款备注, \"结煤款单位ID\", 收款员工号, 收款日期) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                        {QString::fromLatin1(number), core::Money::fromText(QString::fromLatin1(cash)).toDouble(), bill ? 1 : 0,
                         core::Money::fromText(QString::fromLatin1(bill ? bill : "0")).toDouble(),
                         bill ? QStringLiteral("3130005100000002") : QString(),
                         bill ? QVariant(QDateTime(date.addMonths(6), QTime())) : QVariant(), QStringLiteral("煤款"),
                         buyer.toInt(), userName, QDateTime(date, QTime())});
    }
    tx.commit();
    // Only the two staged lines are counted, not the buyers, the money received or the completion
    // report.
    return written;
}

} // namespace qm::tools
