/*
 * Creates and fills one engine's database of accounts, projects, departments and vouchers. The
 * Books constructor applies the schema, seeds the rows and then has the server gather statistics,
 * in that order. Values follow from loop counters alone, with no randomness, so the engines get
 * the same rows and runs compare. The code functions repeat the spelling that seedBooks writes, so
 * benchmarks can name accounts without a query; change both together.
 */
#include "bench/SumcraftBooks.h"
#include "platform/testing/LockedWrites.h"
#include "bench/ServerStatistics.h"

#include "bench/Figures.h"
#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"
#include "schema/DimensionRegistry.h"
#include "schema/Schema.h"

#include <QDate>

#include <vector>

namespace qm::bench {

namespace {

// 12 first-level accounts, 12 × 4 = 48 on the second level and 48 × 5 = 240 leaves make 300.
constexpr int kFirstLevel = 12;
constexpr int kSecondPerFirst = 4;
constexpr int kThirdPerSecond = 5;
constexpr int kVouchers = 25'000;
constexpr int kLinesPerVoucher = 4;
constexpr int kProjects = 50;
constexpr int kDepartments = 20;
// The widest insert has 7 columns, so a statement binds at most 700 values; raising this must
// respect the engines' limits on bound parameters.
constexpr int kRowsPerInsert = 100;

// Inserts rows of `columns` values each, many rows a statement.
void insertRows(db::Connection& c, const QString& head, int columns, const std::vector<QVariantList>& rows)
{
    const QString one = u'(' + QStringList(columns, QStringLiteral("?")).join(u',') + u')';
    // The last statement takes what is left, and no rows means no statement.
    for (size_t at = 0; at < rows.size(); at += kRowsPerInsert) {
        QStringList marks;
        QVariantList params;
        for (size_t i = at; i < rows.size() && i < at + kRowsPerInsert; ++i) {
            marks << one;
            params += rows[i];
        }
        qm::testing::locked(c).execute(head + QStringLiteral(" VALUES ") + marks.join(u','), params);
    }
}

void seedBooks(db::Connection& c)
{
    // Comes first because the inserts below use the table FZ_Dept and the column of that name in
    // CerDetail.
    schema::DimensionRegistry(c).createDimension(QStringLiteral("部门核算"), QStringLiteral("FZ_Dept"));
    db::Transaction tx(c, db::Transaction::WriteLock);
    std::vector<QVariantList> accounts;
    std::vector<QVariantList> openings;
    QStringList leaves;
    for (int f = 0; f < kFirstLevel; ++f) {
        const QString first = firstCode(f);
        const QString dir = f % 3 == 2 ? QStringLiteral("贷") : QStringLiteral("借");
        accounts.push_back({first, first, first, first, dir});
        // Opening balances go to first-level accounts only: 1001 gets 100,000 and 1012 gets
        // 100,011.
        openings.push_back({first, 100'000 + f, 20'000, 10'000});
        for (int s = 0; s < kSecondPerFirst; ++s) {
            const QString second = first + QStringLiteral("-%1").arg(s + 1, 2, 10, QLatin1Char('0'));
            accounts.push_back({second, second, second, second, dir});
            for (int t = 0; t < kThirdPerSecond; ++t) {
                const QString third = second + QStringLiteral("-%1").arg(t + 1, 2, 10, QLatin1Char('0'));
                accounts.push_back({third, third, third, third, dir});
                leaves << third;
            }
        }
    }
    insertRows(c, QStringLiteral("INSERT INTO Category (Code, CodeXH, Name, PathName, SurDir)"), 5, accounts);
    insertRows(c, QStringLiteral("INSERT INTO CateQCSurplus (Code, Surplus, DebitSum, CreditSum)"), 4, openings);

    std::vector<QVariantList> items;
    for (int p = 1; p <= kProjects; ++p)
        items.push_back({p, QVariant(), QStringLiteral("项目%1").arg(p)});
    insertRows(c, QStringLiteral("INSERT INTO XMHS_ID (ID, PreItem, Name)"), 3, items);
    items.clear();
    for (int d = 1; d <= kDepartments; ++d)
        items.push_back({d, QVariant(), QStringLiteral("部门%1").arg(d)});
    insertRows(c, QStringLiteral("INSERT INTO FZ_Dept (ID, PreItem, Name)"), 3, items);

    std::vector<QVariantList> headers;
    std::vector<QVariantList> lines;
    const int vouchers = bookVouchers();
    for (int v = 1; v <= vouchers; ++v) {
        // Multiplying before dividing spreads the vouchers evenly in number order: of 25,000,
        // voucher 2,084 still falls in month 1, 2,085 in month 2 and the last in month 12.
        const int month = 1 + (v - 1) * 12 / vouchers;
        // Days run from 1 to 28, so the date is valid in every month. Every fifth voucher has
        // JiZhangFlag 0.
        headers.push_back({v, v, QDate(2026, month, 1 + v % 28), v % 5 == 0 ? 0 : 1});
        for (int l = 1; l <= kLinesPerVoucher; ++l) {
            // A different number for each line: voucher 1 has 5 to 8, voucher 2 has 9 to 12.
            const int n = v * kLinesPerVoucher + l;
            const double amount = (n % 997) + 0.25 * (n % 4);
            lines.push_back({v, l, leaves.at(n % leaves.size()), l % 2 ? amount : 0.0, l % 2 ? 0.0 : amount, 1 + n % kProjects,
                             1 + n % kDepartments});
        }
    }
    insertRows(c, QStringLiteral("INSERT INTO CerGather (AutoNum, CerID, CerDate, JiZhangFlag)"), 4, headers);
    insertRows(c, QStringLiteral("INSERT INTO CerDetail (AutoNum, RowsCount, ClassCate, Debit_fs, Credit_fs, xmhs_ID, FZ_Dept)"),
               7, lines);
    tx.commit();
}

} // namespace

int bookVouchers()
{
    return scaled(kVouchers);
}

QString firstCode(int f)
{
    return QStringLiteral("%1").arg(1001 + f);
}

QStringList accountCodes()
{
    QStringList codes;
    for (int f = 0; f < kFirstLevel; ++f)
        codes << firstCode(f);
    // After the 12 first-level codes, each second-level code is followed by its five leaves, so
    // the last code, 1012-04-05, is a leaf.
    for (int f = 0; f < kFirstLevel; ++f)
        for (int s = 0; s < kSecondPerFirst; ++s) {
            const QString second = firstCode(f) + QStringLiteral("-%1").arg(s + 1, 2, 10, QLatin1Char('0'));
            codes << second;
            for (int t = 0; t < kThirdPerSecond; ++t)
                codes << second + QStringLiteral("-%1").arg(t + 1, 2, 10, QLatin1Char('0'));
        }
    return codes;
}

Books::Books(db::Engine engine) : site(engine)
{
    database = site.createDatabase(QStringLiteral("sumcraft_bench"));
    auto c = site.connect(database);
    schema::Schema::apply(*c, schema::DatabaseKind::AccountSet);
    seedBooks(*c);
    // Runs after seedBooks has committed: outside a transaction it vacuums over a connection of
    // its own, which sees committed rows only.
    analyzeOnServer(*c);
}

} // namespace qm::bench
