/*
 * Builds a year of bookkeeping data in an account set and posts it month by month for timing.
 * buildBookYear writes the chart first, which also yields the IDs of the dimension's leaves, and
 * then the vouchers, which refer to those accounts, projects and leaves. The figures follow from
 * loop counters, so two builds of one size get the same data. A refused voucher or a month that
 * fails to post throws, so that a benchmark does not go on with a smaller year.
 */
#include "bench/BookYear.h"
#include "platform/testing/LockedWrites.h"

#include "bench/Figures.h"
#include "bench/ServerStatistics.h"

#include "accounts/opening/OpeningRollUp.h"
#include "books/cash/ReconciliationStore.h"
#include "books/summary/AccountSummary.h"
#include "core/Money.h"
#include "platform/db/Connection.h"
#include "platform/db/Engine.h"
#include "platform/db/Transaction.h"
#include "schema/DimensionRegistry.h"
#include "vouchers/common/VoucherWriter.h"

#include <QElapsedTimer>

#include <stdexcept>
#include <vector>

namespace qm::bench {

namespace {

// The name is the last part of the backslash-separated path, and the level is the number of
// hyphens in the code plus one: 1002-01 gets the name 户1 and Layering 2.
void account(db::Connection& c, const QString& code, const QString& path, bool detail,
             const QString& direction = QStringLiteral("借"))
{
    qm::testing::locked(c).execute(
        QStringLiteral("INSERT INTO Category (Code, CodeXH, Name, PathName, Layering, Type, Detail, SurDir) "
                       "VALUES (?, ?, ?, ?, ?, 1, ?, ?)"),
        {code, code, path.section(u'\\', -1), path, code.count(u'-') + 1, detail ? 1 : 0, direction});
}

// The chart, the items and the openings of the book year.
void buildBookChart(db::Connection& c, std::vector<int>& leaves)
{
    db::Transaction tx(c, db::Transaction::WriteLock);
    account(c, QStringLiteral("1001"), QStringLiteral("库存现金"), true);
    account(c, QStringLiteral("1002"), QStringLiteral("银行存款"), false);
    for (int b = 1; b <= kBankAccounts; ++b)
        account(c, QStringLiteral("1002-%1").arg(b, 2, 10, QLatin1Char('0')), QStringLiteral("银行存款\\户%1").arg(b), true);
    account(c, QStringLiteral("1122"), QStringLiteral("应收账款"), false);
    for (int p = 1; p <= kPartners; ++p) {
        qm::testing::locked(c).execute(QStringLiteral("INSERT INTO IDWldw (ID, Name) VALUES (?, ?)"),
                                       {p, QStringLiteral("单位%1").arg(p)});
        account(c, QStringLiteral("1122-%1").arg(p, 4, 10, QLatin1Char('0')), QStringLiteral("应收账款\\%1").arg(p), true);
    }
    account(c, QStringLiteral("5001"), QStringLiteral("主营业务收入"), true, QStringLiteral("贷"));
    account(c, QStringLiteral("6601"), QStringLiteral("销售费用"), true);
    qm::testing::locked(c).execute(QStringLiteral("UPDATE Category SET XMHS_ID = 1 WHERE Code = '6601'"));
    for (int p = 1; p <= kProjects; ++p)
        qm::testing::locked(c).execute(QStringLiteral("INSERT INTO XMHS_ID (ID, Name) VALUES (?, ?)"),
                                       {p, QStringLiteral("项目%1").arg(p)});
    tx.commit();
    // The chart is committed before the dimension is created, and only then can the second
    // transaction set dimDept in Category and fill table dimDept.
    schema::DimensionRegistry(c).createDimension(QStringLiteral("部门"), QStringLiteral("dimDept"));
    db::Transaction items(c, db::Transaction::WriteLock);
    qm::testing::locked(c).execute(QStringLiteral("UPDATE Category SET dimDept = 1 WHERE Code = '6601'"));
    int id = 0;
    for (int a = 0; a < 4; ++a) { // 4 × 4 × 4: 64 leaves under 20 inner items
        const int top = ++id;
        qm::testing::locked(c).execute(QStringLiteral("INSERT INTO dimDept (ID, Name) VALUES (?, ?)"),
                                       {top, QStringLiteral("部%1").arg(top)});
        for (int b = 0; b < 4; ++b) {
            const int mid = ++id;
            qm::testing::locked(c).execute(QStringLiteral("INSERT INTO dimDept (ID, PreItem, Name) VALUES (?, ?, ?)"),
                                           {mid, top, QStringLiteral("科%1").arg(mid)});
            for (int l = 0; l < 4; ++l) {
                // IDs are given depth first, so those of the leaves have gaps: 3 to 6 lie under
                // item 2, and 8 to 11 under item 7. The vouchers therefore need this list and
                // cannot compute a leaf's ID from a range.
                leaves.push_back(++id);
                qm::testing::locked(c).execute(QStringLiteral("INSERT INTO dimDept (ID, PreItem, Name) VALUES (?, ?, ?)"),
                                               {id, mid, QStringLiteral("组%1").arg(id)});
            }
        }
    }
    // Openings are entered on detail accounts only, 100,000 for 1002-01 up to 500,000 for 1002-05.
    // Their parent 1002 gets no row here; the roll-up after the commit deals with the upper
    // levels.
    for (int b = 1; b <= kBankAccounts; ++b)
        qm::testing::locked(c).execute(QStringLiteral("INSERT INTO CateQCSurplus (Code, JZMonth, Surplus) VALUES (?, 1, ?)"),
                                       {QStringLiteral("1002-%1").arg(b, 2, 10, QLatin1Char('0')), 100000.0 * b});
    qm::testing::locked(c).execute(QStringLiteral("INSERT INTO CateQCSurplus (Code, JZMonth, Surplus) VALUES ('1001', 1, 5000)"));
    qm::testing::locked(c).execute(QStringLiteral("UPDATE Category SET XjRjz = 1 WHERE Code = '1001'"));
    qm::testing::locked(c).execute(QStringLiteral("UPDATE Category SET yhrjz = 1 WHERE Code LIKE '1002-%'"));
    books::ReconciliationStore statement(c);
    // Days stop at 28 so that every date exists in February too: item 13 is dated February 14 and
    // amounts to 113.
    for (int i = 0; i < kStatementItems; ++i)
        statement.addStatementItem(QStringLiteral("1002-01"), QDate(2024, 1 + i % 12, 1 + i % 28), QString::number(i),
                                   books::Figure::fromUnits((100 + i) * books::Figure::kScale), books::Figure());
    items.commit();
    accounts::OpeningRollUp(c).run(1);
}

vouchers::VoucherLineDraft draftLine(const QString& code, core::Money debit, core::Money credit)
{
    vouchers::VoucherLineDraft l;
    l.CateCode = code;
    l.Summary = QStringLiteral("基准");
    l.Debit = debit;
    l.Credit = credit;
    return l;
}

// The four lines balance: a on cash or bank and b on the expense in debit, b on the partner and a
// on the revenue in credit. For i = 5 that is 105 on 1001 and 15 on 6601 against 15 on 1122-0006
// and 105 on 5001. leaves must not be empty, as its size is a divisor.
vouchers::VoucherDraft voucher(int i, int month, int inMonth, int perMonth, const std::vector<int>& leaves)
{
    vouchers::VoucherDraft d;
    // inMonth stays below perMonth, so the day rises from 1 to 28 at most: 8333 * 28 / 8334 is 27,
    // plus 1.
    d.CerDate = QDate(2024, month, 1 + inMonth * 28 / perMonth);
    d.ZhiDan = QStringLiteral("001[基准]");
    const core::Money a = core::Money::fromUnits((100 + i % 997) * core::Money::kScale);
    const core::Money b = core::Money::fromUnits((10 + i % 89) * core::Money::kScale);
    const core::Money none;
    // Every fourth voucher uses a bank account, the five taking turns: i = 8 gives 1002-03, and i
    // = 20 is back at 1002-01.
    const QString cash =
        i % 4 == 0 ? QStringLiteral("1002-%1").arg(1 + i / 4 % kBankAccounts, 2, 10, QLatin1Char('0')) : QStringLiteral("1001");
    vouchers::VoucherLineDraft expense = draftLine(QStringLiteral("6601"), b, none);
    expense.Item = 1 + i % kProjects;
    expense.dimensions = {{QStringLiteral("dimDept"), leaves.at(static_cast<std::size_t>(i) % leaves.size())}};
    d.lines = {draftLine(cash, a, none),
               draftLine(QStringLiteral("1122-%1").arg(1 + i % kPartners, 4, 10, QLatin1Char('0')), none, b), expense,
               draftLine(QStringLiteral("5001"), none, a)};
    return d;
}

void buildBookVouchers(db::Connection& c, const std::vector<int>& leaves)
{
    vouchers::VoucherWriter writer(c);
    const int vouchers = bookVouchers();
    // The division drops the remainder, so one is added: 100,000 vouchers make 8334 a month with
    // 8326 left for December, where 8333 a month would lose four.
    const int perMonth = vouchers / 12 + 1;
    int i = 0;
    for (int month = 1; month <= 12 && i < vouchers; ++month) {
        db::Transaction tx(c, db::Transaction::WriteLock);
        for (int n = 0; n < perMonth && i < vouchers; ++n, ++i)
            if (!writer.add(voucher(i, month, n, perMonth, leaves)).written())
                throw std::runtime_error("a voucher was refused");
        tx.commit();
    }
    // Vouchers whose AutoNum ends in 0 stay unposted. The statistics come after this update so
    // that they describe the final rows.
    qm::testing::locked(c).execute(QStringLiteral("UPDATE CerGather SET JiZhangFlag = 1 WHERE AutoNum % 10 <> 0"));
    analyzeOnServer(c);
}

} // namespace

// Only the vouchers shrink for a quick try; the chart keeps its full size.
int bookVouchers()
{
    return scaled(kVouchers);
}

void buildBookYear(db::Connection& c)
{
    std::vector<int> leaves;
    buildBookChart(c, leaves);
    buildBookVouchers(c, leaves);
}

qint64 postMonth(db::Connection& c, int month, std::vector<double>* runMs)
{
    books::AccountSummary summary(c);
    QElapsedTimer run;
    // The time covers the search for waiting vouchers as well as the posting.
    run.start();
    // The vouchers built here are dated the 28th at the latest, so this date takes in the whole
    // month.
    const QDate workDate(2024, month, 28);
    const QVector<int> waiting = summary.waitingVouchers(workDate);
    if (waiting.isEmpty())
        return 0;
    const books::PostingOutcome outcome = summary.post({workDate, waiting.first(), waiting.last()}, QStringLiteral("001[基准]"));
    if (runMs)
        runMs->push_back(static_cast<double>(run.nsecsElapsed()) / 1e6);
    if (outcome.kind != books::PostingOutcome::Kind::Posted)
        throw std::runtime_error("a month was not posted");
    return outcome.rows;
}

qint64 postEveryMonth(db::Connection& c, std::vector<double>* runMs)
{
    qint64 rows = 0;
    // A month with nothing waiting adds neither rows nor a time, so runMs may receive fewer than
    // twelve entries.
    for (int month = 1; month <= 12; ++month)
        rows += postMonth(c, month, runMs);
    return rows;
}

} // namespace qm::bench
