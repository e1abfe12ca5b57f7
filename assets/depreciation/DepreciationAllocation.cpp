/*
 * Splits depreciation rows over departments and expense accounts and gathers the parts into a
 * summary and voucher lines. allocate drives the steps in a fixed order: read the rows, read the
 * shares, refuse, split, summarise, order the lines. The later steps take for granted what the
 * refusal step has checked: that shares exist, total 100 and carry dimension lists that can be
 * split. Rounding happens only in portion; the subtotals, the total, the debits and the credits
 * are plain sums of those rounded parts and so agree with each other exactly.
 */
#include "assets/depreciation/DepreciationAllocation.h"

#include "assets/common/AssetCodes.h"
#include "assets/common/LiveVouchers.h"
#include "core/StoredAmount.h"
#include "platform/db/Connection.h"
#include "schema/DimensionRegistry.h"

#include <QHash>
#include <QSet>

#include <map>
#include <tuple>

namespace qm::assets {

namespace {

// Three scaled numbers multiplied outgrow 64 bits: 10000.00 is 10^6 units, and two full shares of
// 10^8 units each bring the product to 10^22, while std::int64_t ends near 9.2 × 10^18.
__extension__ typedef __int128 Wide;

// A share in percent, as the card keeps it: exact decimals.
using Percent = core::Fixed<6>;

// value × department share × account share, both in percent, rounded once with halves to even.
template <int Places>
core::Fixed<Places> portion(core::Fixed<Places> value, Percent department, Percent account)
{
    // Takes out both percent scales and the two hundreds of the percentages, which leaves the
    // units of the value. 1003 units at 50% and 100% make 501.5.
    const Wide divisor = Wide(Percent::kScale) * Percent::kScale * 10000;
    const Wide product = Wide(value.units()) * department.units() * account.units();
    Wide quotient = product / divisor;
    const Wide rest = product % divisor;
    const Wide twice = (rest < 0 ? -rest : rest) * 2;
    // The division cut towards zero, so rounding steps away from zero: above a half, or at exactly
    // a half when the quotient is odd. 501.5 becomes 502, 500.5 stays 500. The sign is taken from
    // the product, as a quotient of 0 no longer shows it.
    if (twice > divisor || (twice == divisor && quotient % 2 != 0))
        quotient += product < 0 ? -1 : 1;
    return core::Fixed<Places>::fromUnits(static_cast<std::int64_t>(quotient));
}

// One department share of an asset; known is false when the department's own row is gone, and the
// name is then blank.
struct DepartmentPart {
    int id = 0;
    Percent share;
    QString name;
    bool known = false;
};

// One expense account share of an asset. The raw fields and ids stay beside the parsed pairs
// because they are part of the summary key; empty pairs mean no dimensions, while nullopt makes
// the asset's shares unbookable.
struct AccountPart {
    QString code;
    Percent share;
    QString fields;
    QString ids;
    QString path;
    bool known = false;
    std::optional<DimensionPairs> pairs;
};

// Any two days of one month give the same key, which is how a depreciation row finds a workload
// saved on another day of that month.
QString monthKey(const QString& number, const QDate& date)
{
    return number + u'|' + date.toString(QStringLiteral("yyyyMM"));
}

bool sharesTotalFull(Percent total)
{
    return total == Percent::fromUnits(100 * Percent::kScale);
}

// The chosen depreciation rows with what their card says of their split.
db::RowSet selectRows(db::Connection& connection, const TreeChoice& choice, const AssetCondition& condition)
{
    // The && joins two SQL conditions into one, whose parameters travel beside its text and are
    // handed to the query below. The aliases c (card) and z (depreciation row) must match those in
    // the FROM clause.
    const core::SqlCondition filter =
        choice.condition(QStringLiteral("c")) && condition.sql(QStringLiteral("c"), QStringLiteral("z"), QStringLiteral("z"));
    QString sql = QStringLiteral(
        "SELECT z.BianHao AS BianHao, z.ZheJiuRQ AS ZheJiuRQ, z.ZheJiuJE AS ZheJiuJE, z.LJZJ AS LJZJ, z.JZ AS JZ, "
        "z.PingZhengHao AS PingZhengHao, z.PingZhengRQ AS PingZhengRQ, c.ZheJiuFF AS ZheJiuFF, c.LeiJiZJKM AS LeiJiZJKM, "
        "c.YuanZhi AS YuanZhi, c.ZheJiuFFXG AS ZheJiuFFXG FROM GDZCDJB c INNER JOIN GDZCzhejiu z ON c.BianHao = z.BianHao");
    if (!filter.isEmpty())
        sql += QStringLiteral(" WHERE ") + filter.sql;
    // Sorting by number and then date keeps an asset's months together, and the refusals and the
    // allocated rows come out in this order.
    sql += QStringLiteral(" ORDER BY z.BianHao, z.ZheJiuRQ");
    return connection.query(sql, filter.params);
}

// Every asset's departments and expense accounts, each with whether its row still exists.
struct Shares {
    QHash<QString, QVector<DepartmentPart>> departments;
    QHash<QString, QVector<AccountPart>> accounts;
};

// The left joins keep a share whose department or account no longer exists, with Known null. An
// inner join would drop it silently, and the asset could then be refused only through its total.
// XuHao fixes the order of the shares within each asset.
Shares readShares(db::Connection& connection)
{
    Shares shares;
    for (db::RowSet r = connection.query(
             QStringLiteral("SELECT s.BianHao AS BianHao, s.BuMen AS BuMen, s.BiLi AS BiLi, d.ID AS Known, d.NAME AS NAME "
                            "FROM GDZCsybm s LEFT JOIN BMHS_ID d ON d.ID = s.BuMen ORDER BY s.BianHao, s.XuHao"));
         !r.eof(); r.moveNext())
        shares.departments[r.text(QStringLiteral("BianHao")).trimmed()].append(
            {r.integer(QStringLiteral("BuMen")), Percent::fromDouble(r.number(QStringLiteral("BiLi"))),
             r.text(QStringLiteral("NAME")).trimmed(), !r.isNull(QStringLiteral("Known"))});
    // Field names are held in lower case and looked up in lower case, so letter case does not
    // decide whether a dimension counts as defined.
    QSet<QString> registered;
    for (const schema::Dimension& d : schema::DimensionRegistry(connection).dimensions())
        registered.insert(d.field.toLower());
    for (db::RowSet r = connection.query(
             QStringLiteral("SELECT h.BianHao AS BianHao, h.KeMuDM AS KeMuDM, h.BiLi AS BiLi, h.HeSuanXMLB AS HeSuanXMLB, "
                            "h.HeSuanID AS HeSuanID, k.Code AS Known, k.PathName AS PathName "
                            "FROM GDZChskm h LEFT JOIN Category k ON k.Code = h.KeMuDM ORDER BY h.BianHao, h.XuHao"));
         !r.eof(); r.moveNext()) {
        AccountPart s{r.text(QStringLiteral("KeMuDM")).trimmed(),
                      Percent::fromDouble(r.number(QStringLiteral("BiLi"))),
                      r.text(QStringLiteral("HeSuanXMLB")),
                      r.text(QStringLiteral("HeSuanID")),
                      r.text(QStringLiteral("PathName")).trimmed(),
                      !r.isNull(QStringLiteral("Known")),
                      std::nullopt};
        // nullopt here means that the two lists do not pair up. The check below turns a
        // well-formed list with an undefined field into the same nullopt, so soundShares has one
        // thing to test.
        s.pairs = splitDimensionPairs(s.fields, s.ids);
        // A dimension that is no longer defined cannot be booked.
        if (s.pairs && std::any_of(s.pairs->cbegin(), s.pairs->cend(), [&registered](const vouchers::DimensionValue& v) {
                return !registered.contains(v.field.toLower());
            }))
            s.pairs.reset();
        shares.accounts[r.text(QStringLiteral("BianHao")).trimmed()].append(s);
    }
    return shares;
}

// The workload of each asset's month: the row of that month saved last.
QHash<QString, core::Quantity> readWorkloads(db::Connection& connection)
{
    QHash<QString, core::Quantity> workloads;
    // insert replaces the value of an equal key, so reading by rising RiQi leaves the latest row
    // of a month. Rows of 10 and then 12 in one month give 12, not 22.
    for (db::RowSet r = connection.query(QStringLiteral("SELECT BianHao, RiQi, GongZuoLiang FROM GDZCgzl ORDER BY RiQi"));
         !r.eof(); r.moveNext())
        workloads.insert(monthKey(r.text(QStringLiteral("BianHao")).trimmed(), r.date(QStringLiteral("RiQi"))),
                         core::storedAmount<core::Quantity>(r, QStringLiteral("GongZuoLiang")));
    return workloads;
}

// Whether an asset's shares can be booked: departments and accounts that exist, each list
// summing to 100, dimensions still defined, an accumulated-depreciation account.
bool soundShares(const QVector<DepartmentPart>& ds, const QVector<AccountPart>& as, const QString& depreciationAccount)
{
    Percent departmentTotal;
    Percent accountTotal;
    // An asset without any share rows arrives here with empty lists and is refused, as is one
    // without an accumulated-depreciation account, since the credit line would have no code.
    bool sound = !ds.isEmpty() && !as.isEmpty() && !depreciationAccount.trimmed().isEmpty();
    for (const DepartmentPart& d : ds) {
        departmentTotal += d.share;
        sound = sound && d.known;
    }
    for (const AccountPart& s : as) {
        accountTotal += s.share;
        sound = sound && s.known && s.pairs;
    }
    return sound && sharesTotalFull(departmentTotal) && sharesTotalFull(accountTotal);
}

// Every asset whose shares cannot be booked (once), every row whose voucher still exists.
QStringList refusals(const db::RowSet& selected, const Shares& shares, const LiveVouchers& stamps)
{
    QStringList refused;
    QSet<QString> told;
    // The loop advances a local copy, as the row set itself is const and splitRows walks it again
    // from another copy.
    for (db::RowSet r = selected; !r.eof(); r.moveNext()) {
        const QString number = r.text(QStringLiteral("BianHao")).trimmed();
        // Stands before the skip below, so each row with a living voucher is named even when its
        // asset was already refused. An asset with faulty shares and three rows, two of them
        // vouchered, gives two voucher messages and one share message.
        if (const std::optional<int> cerID =
                stamps.liveVoucher(r.value(QStringLiteral("PingZhengHao")), r.value(QStringLiteral("PingZhengRQ"))))
            refused << LiveVouchers::stillVouchered(number, *cerID);
        if (told.contains(number))
            continue;
        if (!soundShares(shares.departments.value(number), shares.accounts.value(number), r.text(QStringLiteral("LeiJiZJKM")))) {
            refused << DepreciationAllocation::faultyShares(number);
            told.insert(number);
        }
    }
    return refused;
}

// The sums of one summary row: by department, method, accounts and dimensions.
using SummaryKey = std::tuple<int, int, QString, QString, QString, QString>;
// The names are not part of the key: they follow from the department ID and the account code, so
// all parts that fall under one key carry the same ones.
struct SummarySum {
    QString departmentName;
    QString expenseName;
    core::Money amount;
    core::Money cost;
    core::Quantity monthWorkload;
    core::Quantity totalWorkload;
};
using SummarySums = std::map<SummaryKey, SummarySum>;

// Splits each selected row over its asset's departments and accounts into the summary sums,
// and keeps the row with the sum of its rounded shares.
SummarySums splitRows(const db::RowSet& selected, const Shares& shares, const QHash<QString, core::Quantity>& workloads,
                      std::vector<AllocatedRow>& rows, const std::function<void(int worked, int total)>& progress)
{
    SummarySums sums;
    for (db::RowSet r = selected; !r.eof(); r.moveNext()) {
        const QString number = r.text(QStringLiteral("BianHao")).trimmed();
        // Filled by position, so the order must follow the members of AllocatedRow; the {} is the
        // allocated sum, starting at zero. The number stays as stored, while the lookups use the
        // trimmed one.
        AllocatedRow row{r.text(QStringLiteral("BianHao")),
                         r.value(QStringLiteral("ZheJiuRQ")),
                         r.value(QStringLiteral("PingZhengHao")),
                         r.value(QStringLiteral("PingZhengRQ")),
                         core::storedAmount(r, QStringLiteral("ZheJiuJE")),
                         core::storedAmount(r, QStringLiteral("LJZJ")),
                         core::storedAmount(r, QStringLiteral("JZ")),
                         {},
                         r.value(QStringLiteral("ZheJiuJE")),
                         r.value(QStringLiteral("LJZJ")),
                         r.value(QStringLiteral("JZ"))};
        const int method = r.integer(QStringLiteral("ZheJiuFF"));
        const core::Money cost = core::storedAmount(r, QStringLiteral("YuanZhi"));
        const core::Quantity total = core::storedAmount<core::Quantity>(r, QStringLiteral("ZheJiuFFXG"));
        // A month without a saved workload yields a default quantity, zero, and does not stop the
        // split.
        const core::Quantity worked = workloads.value(monthKey(number, r.date(QStringLiteral("ZheJiuRQ"))));
        const QString depreciationCode = r.text(QStringLiteral("LeiJiZJKM")).trimmed();
        for (const DepartmentPart& d : shares.departments.value(number)) {
            for (const AccountPart& s : shares.accounts.value(number)) {
                // The subscript creates the entry with zero sums at its first use. Assets that
                // share department, method, accounts and dimension lists therefore add up in one
                // summary row.
                SummarySum& sum = sums[{d.id, method, s.code, depreciationCode, s.fields, s.ids}];
                sum.departmentName = d.name;
                sum.expenseName = s.path;
                const core::Money amount = portion(row.stored, d.share, s.share);
                // The rounded parts may miss the stored amount. 0.03 over two halves gives 1.5
                // units twice, each rounded to 2, so the row is allocated 0.04; 0.01 gives 0.00.
                row.allocated += amount;
                sum.amount += amount;
                sum.cost += portion(cost, d.share, s.share);
                // Method 2 is depreciation by workload; for the other methods both workload sums
                // stay zero.
                if (method == 2) {
                    sum.totalWorkload += portion(total, d.share, s.share);
                    sum.monthWorkload += portion(worked, d.share, s.share);
                }
            }
        }
        rows.push_back(row);
        // An empty std::function would throw when called, hence the test. The row is already
        // pushed, so the count runs from 1 up to the number of selected rows.
        if (progress)
            progress(static_cast<int>(rows.size()), selected.recordCount());
    }
    return sums;
}

// The voucher lines before their order: debits by department, account and dimensions, credits
// by accumulated-depreciation account.
struct Lines {
    // The key leaves out the method: 60.00 and 40.00 of one department under two methods are two
    // summary rows but one debit of 100.00 if account and dimensions agree.
    std::map<std::tuple<QString, QString, QString, QString>, AllocationLine> debits;
    std::map<QString, AllocationLine> credits;
};

// Called once for each summary row. The same amount goes to one debit and one credit, which keeps
// the voucher balanced whatever the rounding did.
void addLines(Lines& lines, const SummaryKey& key, const SummarySum& sum, const QString& dimensionNames, AssetCodes& codes)
{
    const auto& [department, method, expenseCode, depreciationCode, fields, ids] = key;
    AllocationLine& debit = lines.debits[{sum.departmentName, expenseCode, fields, ids}];
    debit.draft.Summary = sum.departmentName;
    debit.draft.CateCode = expenseCode;
    debit.draft.Debit += sum.amount;
    // Dereferenced without a test because refusals has turned away every asset whose lists do not
    // split, and these strings come from the same share rows. Whoever calls this must keep that
    // check ahead of it.
    debit.draft.dimensions = *splitDimensionPairs(fields, ids);
    debit.accountName = sum.expenseName;
    debit.dimensionNames = dimensionNames;
    debit.fields = fields;
    debit.ids = ids;
    AllocationLine& credit = lines.credits[depreciationCode];
    // The credits gather every department's depreciation: they are summed up by what the voucher
    // does, since the audit takes no line without a summary.
    credit.draft.Summary = DepreciationAllocation::creditSummary();
    credit.draft.CateCode = depreciationCode;
    credit.draft.Credit += sum.amount;
    credit.accountName = codes.name(QStringLiteral("kemu"), depreciationCode);
}

// Everything else keeps its default: the sums start at zero and plainWorkload at true, which the
// grand total keeps.
SummaryRow totalsRow(SummaryRow::Kind kind)
{
    SummaryRow row;
    row.kind = kind;
    return row;
}

// The summary rows with each department's subtotal and the total (none beside a single row),
// and the voucher lines they make.
Lines summarise(const SummarySums& sums, const QStringList& methodNames, AssetCodes& codes, Allocation& a)
{
    Lines lines;
    SummaryRow subtotal = totalsRow(SummaryRow::Subtotal);
    SummaryRow grand = totalsRow(SummaryRow::Total);
    grand.department = QStringLiteral("合计");
    QString previous;
    // The last subtotal shows its workloads as the total does, plain; the others with two decimals.
    const auto closeDepartment = [&](bool last) {
        // Uses the name of the department being closed, so it has to run before previous moves on
        // to the next one.
        subtotal.department = previous + QStringLiteral("小计");
        subtotal.plainWorkload = last;
        a.summary.push_back(subtotal);
        // Starts the next department's sums from zero.
        subtotal = totalsRow(SummaryRow::Subtotal);
    };
    // The map is ordered by department ID first, so the rows of a department come together and a
    // change of name marks its end. Two rows for A and one for B give A, a row with blank
    // department, A's subtotal, B, B's subtotal and the total.
    for (const auto& [key, sum] : sums) {
        const auto& [department, method, expenseCode, depreciationCode, fields, ids] = key;
        SummaryRow row;
        if (a.summary.empty() || sum.departmentName != previous) {
            // Before the first row no department is open, so there is nothing to close.
            if (!a.summary.empty())
                closeDepartment(false);
            row.department = sum.departmentName;
            previous = sum.departmentName;
        }
        // value gives an empty text for a method number outside the list, where indexing would not
        // be allowed.
        row.method = methodNames.value(method);
        row.expenseCode = expenseCode;
        row.expenseName = sum.expenseName;
        row.depreciationCode = depreciationCode;
        row.amount = sum.amount;
        row.cost = sum.cost;
        row.monthWorkload = sum.monthWorkload;
        row.totalWorkload = sum.totalWorkload;
        row.dimensionNames = codes.names(fields, ids);
        a.summary.push_back(row);
        // Both totals add the rounded sums of the row, so they match the column shown above them.
        for (SummaryRow* t : {&subtotal, &grand}) {
            t->amount += sum.amount;
            t->cost += sum.cost;
            t->monthWorkload += sum.monthWorkload;
            t->totalWorkload += sum.totalWorkload;
        }
        addLines(lines, key, sum, row.dimensionNames, codes);
    }
    // The loop closes a department only when another follows, so the last one is closed here.
    if (sums.size() > 1) {
        closeDepartment(true);
        a.summary.push_back(grand);
    }
    // Set for a single row too, as grand is summed even when it is not shown.
    a.total = grand.amount;
    return lines;
}

// Debits first by department (their credit is 0), then credits by amount; ties by account.
void orderLines(Lines& lines, std::vector<AllocationLine>& out)
{
    // The lines are moved out, so the maps must not be read for their contents afterwards. out has
    // to come in empty, because the debit sort covers all of it.
    for (auto& [key, line] : lines.debits)
        out.push_back(std::move(line));
    std::vector<AllocationLine> creditLines;
    for (auto& [key, line] : lines.credits)
        creditLines.push_back(std::move(line));
    // Stable, so debits of one department and account keep the map's order by dimension lists.
    std::stable_sort(out.begin(), out.end(), [](const AllocationLine& x, const AllocationLine& y) {
        return std::tie(x.draft.Summary, x.draft.CateCode) < std::tie(y.draft.Summary, y.draft.CateCode);
    });
    // Sorted apart from the debits and by rising amount: credits of 300.00 and 120.00 come out as
    // 120.00, 300.00.
    std::stable_sort(creditLines.begin(), creditLines.end(), [](const AllocationLine& x, const AllocationLine& y) {
        return std::tie(x.draft.Credit, x.draft.CateCode) < std::tie(y.draft.Credit, y.draft.CateCode);
    });
    for (AllocationLine& line : creditLines)
        out.push_back(std::move(line));
}

} // namespace

std::optional<DimensionPairs> splitDimensionPairs(const QString& fields, const QString& ids)
{
    // No dimensions is a valid answer and differs from nullopt, which callers take as a fault.
    if (fields.trimmed().isEmpty() && ids.trimmed().isEmpty())
        return DimensionPairs();
    const QStringList fieldItems = AssetCodes::items(fields);
    const QStringList idItems = AssetCodes::items(ids);
    // Items pair up by position: "a,b," with "3,17," gives a = 3 and b = 17, while "a,b," with
    // "3," is refused.
    if (fieldItems.size() != idItems.size())
        return std::nullopt;
    DimensionPairs pairs;
    for (qsizetype i = 0; i < fieldItems.size(); ++i) {
        const QString field = fieldItems.at(i).trimmed();
        bool whole = false;
        // toInt clears the flag for an empty text, for "3.5" and for a number beyond int, so none
        // of these passes as ID 0.
        const int id = idItems.at(i).trimmed().toInt(&whole);
        if (field.isEmpty() || !whole)
            return std::nullopt;
        pairs.append({field, id});
    }
    return pairs;
}

// Copies the drafts in voucher order and leaves the allocation intact, with its account and
// dimension names.
std::vector<vouchers::VoucherLineDraft> Allocation::drafts() const
{
    std::vector<vouchers::VoucherLineDraft> out;
    out.reserve(lines.size());
    for (const AllocationLine& line : lines)
        out.push_back(line.draft);
    return out;
}

QString DepreciationAllocation::faultyShares(const QString& number)
{
    return u'[' + number + QStringLiteral("] 原始记录的使用部门或折旧费用科目不正确, 请检查。");
}

QString DepreciationAllocation::creditSummary()
{
    return QStringLiteral("计提折旧");
}

// Not used by allocate, which answers an empty selection with an empty allocation and no refusal.
QString DepreciationAllocation::noneFound()
{
    return QStringLiteral("未找到合适记录，请检查相应条件和各项设置是否正确。");
}

DepreciationAllocation::Outcome DepreciationAllocation::allocate(const TreeChoice& choice, const AssetCondition& condition,
                                                                 const std::function<void(int worked, int total)>& progress)
{
    Outcome outcome;
    const db::RowSet selected = selectRows(m_connection, choice, condition);
    if (selected.recordCount() == 0)
        return outcome;
    const Shares shares = readShares(m_connection);
    const QStringList refused = refusals(selected, shares, LiveVouchers(m_connection));
    // All or nothing: one faulty asset or one living voucher stops the whole selection, and the
    // allocation goes back empty with all reasons joined, one to a line.
    if (!refused.isEmpty()) {
        outcome.result = common::StoreResult::refused(refused.join(u'\n'), ui::Icon::None);
        return outcome;
    }
    Allocation& a = outcome.allocation;
    // Only from here on may the dimension lists be taken as valid; the rows are filled along with
    // the sums.
    const SummarySums sums = splitRows(selected, shares, readWorkloads(m_connection), a.rows, progress);
    AssetCodes codes(m_connection);
    Lines lines = summarise(sums, m_methodNames, codes, a);
    orderLines(lines, a.lines);
    return outcome;
}

} // namespace qm::assets
