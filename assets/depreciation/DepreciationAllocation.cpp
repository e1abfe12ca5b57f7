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

__extension__ typedef __int128 Wide;

// A share in percent, as the card keeps it: exact decimals.
using Percent = core::Fixed<6>;

// value × department share × account share, both in percent, rounded once with halves to even.
template <int Places>
core::Fixed<Places> portion(core::Fixed<Places> value, Percent department, Percent account)
{
    const Wide divisor = Wide(Percent::kScale) * Percent::kScale * 10000;
    const Wide product = Wide(value.units()) * department.units() * account.units();
    Wide quotient = product / divisor;
    const Wide rest = product % divisor;
    const Wide twice = (rest < 0 ? -rest : rest) * 2;
    if (twice > divisor || (twice == divisor && quotient % 2 != 0))
        quotient += product < 0 ? -1 : 1;
    return core::Fixed<Places>::fromUnits(static_cast<std::int64_t>(quotient));
}

struct DepartmentPart {
    int id = 0;
    Percent share;
    QString name;
    bool known = false;
};

struct AccountPart {
    QString code;
    Percent share;
    QString fields;
    QString ids;
    QString path;
    bool known = false;
    std::optional<DimensionPairs> pairs;
};

QString monthKey(const QString& number, const QDate& date)
{
    return number + u'|' + date.toString(QStringLiteral("yyyyMM"));
}

bool sharesTotalFull(Percent total)
{
    return total == Percent::fromUnits(100 * Percent::kScale);
}

} // namespace

std::optional<DimensionPairs> splitDimensionPairs(const QString& fields, const QString& ids)
{
    if (fields.trimmed().isEmpty() && ids.trimmed().isEmpty())
        return DimensionPairs();
    const QStringList fieldItems = AssetCodes::items(fields);
    const QStringList idItems = AssetCodes::items(ids);
    if (fieldItems.size() != idItems.size())
        return std::nullopt;
    DimensionPairs pairs;
    for (qsizetype i = 0; i < fieldItems.size(); ++i) {
        const QString field = fieldItems.at(i).trimmed();
        bool whole = false;
        const int id = idItems.at(i).trimmed().toInt(&whole);
        if (field.isEmpty() || !whole)
            return std::nullopt;
        pairs.append({field, id});
    }
    return pairs;
}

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

QString DepreciationAllocation::noneFound()
{
    return QStringLiteral("未找到合适记录，请检查相应条件和各项设置是否正确。");
}

DepreciationAllocation::Outcome DepreciationAllocation::allocate(const TreeChoice& choice, const AssetCondition& condition,
                                                                 const std::function<void(int worked, int total)>& progress)
{
    Outcome outcome;
    Allocation& a = outcome.allocation;
    const core::SqlCondition filter = choice.condition(QStringLiteral("c")) && condition.sql(QStringLiteral("c"), QStringLiteral("z"), QStringLiteral("z"));
    QString sql = QStringLiteral(
        "SELECT z.BianHao AS BianHao, z.ZheJiuRQ AS ZheJiuRQ, z.ZheJiuJE AS ZheJiuJE, z.LJZJ AS LJZJ, z.JZ AS JZ, "
        "z.PingZhengHao AS PingZhengHao, z.PingZhengRQ AS PingZhengRQ, c.ZheJiuFF AS ZheJiuFF, c.LeiJiZJKM AS LeiJiZJKM, "
        "c.YuanZhi AS YuanZhi, c.ZheJiuFFXG AS ZheJiuFFXG FROM GDZCDJB c INNER JOIN GDZCzhejiu z ON c.BianHao = z.BianHao");
    if (!filter.isEmpty())
        sql += QStringLiteral(" WHERE ") + filter.sql;
    sql += QStringLiteral(" ORDER BY z.BianHao, z.ZheJiuRQ");
    const db::RowSet selected = m_connection.query(sql, filter.params);
    if (selected.recordCount() == 0)
        return outcome;

    QHash<QString, QVector<DepartmentPart>> departments;
    for (db::RowSet r = m_connection.query(QStringLiteral(
             "SELECT s.BianHao AS BianHao, s.BuMen AS BuMen, s.BiLi AS BiLi, d.ID AS Known, d.NAME AS NAME "
             "FROM GDZCsybm s LEFT JOIN BMHS_ID d ON d.ID = s.BuMen ORDER BY s.BianHao, s.XuHao"));
         !r.eof(); r.moveNext())
        departments[r.text(QStringLiteral("BianHao")).trimmed()].append(
            {r.integer(QStringLiteral("BuMen")), Percent::fromDouble(r.number(QStringLiteral("BiLi"))),
             r.text(QStringLiteral("NAME")).trimmed(), !r.isNull(QStringLiteral("Known"))});
    QSet<QString> registered;
    for (const schema::Dimension& d : schema::DimensionRegistry(m_connection).dimensions())
        registered.insert(d.field.toLower());
    QHash<QString, QVector<AccountPart>> accounts;
    for (db::RowSet r = m_connection.query(QStringLiteral(
             "SELECT h.BianHao AS BianHao, h.KeMuDM AS KeMuDM, h.BiLi AS BiLi, h.HeSuanXMLB AS HeSuanXMLB, "
             "h.HeSuanID AS HeSuanID, k.Code AS Known, k.PathName AS PathName "
             "FROM GDZChskm h LEFT JOIN Category k ON k.Code = h.KeMuDM ORDER BY h.BianHao, h.XuHao"));
         !r.eof(); r.moveNext()) {
        AccountPart s{r.text(QStringLiteral("KeMuDM")).trimmed(), Percent::fromDouble(r.number(QStringLiteral("BiLi"))),
                       r.text(QStringLiteral("HeSuanXMLB")), r.text(QStringLiteral("HeSuanID")),
                       r.text(QStringLiteral("PathName")).trimmed(), !r.isNull(QStringLiteral("Known")), std::nullopt};
        s.pairs = splitDimensionPairs(s.fields, s.ids);
        // A dimension that is no longer defined cannot be booked.
        if (s.pairs && std::any_of(s.pairs->cbegin(), s.pairs->cend(),
                                   [&registered](const vouchers::DimensionValue& v) { return !registered.contains(v.field.toLower()); }))
            s.pairs.reset();
        accounts[r.text(QStringLiteral("BianHao")).trimmed()].append(s);
    }
    // The workload of each asset's month: the row of that month saved last.
    QHash<QString, core::Quantity> workloads;
    for (db::RowSet r = m_connection.query(QStringLiteral("SELECT BianHao, RiQi, GongZuoLiang FROM GDZCgzl ORDER BY RiQi"));
         !r.eof(); r.moveNext())
        workloads.insert(monthKey(r.text(QStringLiteral("BianHao")).trimmed(), r.date(QStringLiteral("RiQi"))),
                         core::storedAmount<core::Quantity>(r, QStringLiteral("GongZuoLiang")));
    const LiveVouchers stamps(m_connection);

    // The refusals first: every asset whose shares cannot be booked, every row still vouchered.
    QStringList refusals;
    QSet<QString> told;
    for (db::RowSet r = selected; !r.eof(); r.moveNext()) {
        const QString number = r.text(QStringLiteral("BianHao")).trimmed();
        if (const std::optional<int> cerID = stamps.liveVoucher(r.value(QStringLiteral("PingZhengHao")), r.value(QStringLiteral("PingZhengRQ"))))
            refusals << LiveVouchers::stillVouchered(number, *cerID);
        if (told.contains(number))
            continue;
        const QVector<DepartmentPart> ds = departments.value(number);
        const QVector<AccountPart> as = accounts.value(number);
        Percent departmentTotal;
        Percent accountTotal;
        bool sound = !ds.isEmpty() && !as.isEmpty() && !r.text(QStringLiteral("LeiJiZJKM")).trimmed().isEmpty();
        for (const DepartmentPart& d : ds) {
            departmentTotal += d.share;
            sound = sound && d.known;
        }
        for (const AccountPart& s : as) {
            accountTotal += s.share;
            sound = sound && s.known && s.pairs;
        }
        if (!sound || !sharesTotalFull(departmentTotal) || !sharesTotalFull(accountTotal)) {
            refusals << faultyShares(number);
            told.insert(number);
        }
    }
    if (!refusals.isEmpty()) {
        outcome.refusal = refusals.join(u'\n');
        return outcome;
    }

    // The summary rows by department, method, accounts and dimensions.
    using SummaryKey = std::tuple<int, int, QString, QString, QString, QString>;
    struct SummarySums {
        QString departmentName;
        QString expenseName;
        core::Money amount;
        core::Money cost;
        core::Quantity monthWorkload;
        core::Quantity totalWorkload;
    };
    std::map<SummaryKey, SummarySums> sums;
    for (db::RowSet r = selected; !r.eof(); r.moveNext()) {
        const QString number = r.text(QStringLiteral("BianHao")).trimmed();
        AllocatedRow row{r.text(QStringLiteral("BianHao")), r.value(QStringLiteral("ZheJiuRQ")), r.value(QStringLiteral("PingZhengHao")),
                         r.value(QStringLiteral("PingZhengRQ")), core::storedAmount(r, QStringLiteral("ZheJiuJE")),
                         core::storedAmount(r, QStringLiteral("LJZJ")), core::storedAmount(r, QStringLiteral("JZ")), {},
                         r.value(QStringLiteral("ZheJiuJE")), r.value(QStringLiteral("LJZJ")), r.value(QStringLiteral("JZ"))};
        const int method = r.integer(QStringLiteral("ZheJiuFF"));
        const core::Money cost = core::storedAmount(r, QStringLiteral("YuanZhi"));
        const core::Quantity total = core::storedAmount<core::Quantity>(r, QStringLiteral("ZheJiuFFXG"));
        const core::Quantity worked = workloads.value(monthKey(number, r.date(QStringLiteral("ZheJiuRQ"))));
        const QString depreciationCode = r.text(QStringLiteral("LeiJiZJKM")).trimmed();
        for (const DepartmentPart& d : departments.value(number)) {
            for (const AccountPart& s : accounts.value(number)) {
                SummarySums& sum = sums[{d.id, method, s.code, depreciationCode, s.fields, s.ids}];
                sum.departmentName = d.name;
                sum.expenseName = s.path;
                const core::Money amount = portion(row.stored, d.share, s.share);
                row.allocated += amount;
                sum.amount += amount;
                sum.cost += portion(cost, d.share, s.share);
                if (method == 2) {
                    sum.totalWorkload += portion(total, d.share, s.share);
                    sum.monthWorkload += portion(worked, d.share, s.share);
                }
            }
        }
        a.rows.push_back(row);
        if (progress)
            progress(static_cast<int>(a.rows.size()), selected.recordCount());
    }

    AssetCodes codes(m_connection);
    const auto totalsRow = [](SummaryRow::Kind kind) {
        SummaryRow row;
        row.kind = kind;
        return row;
    };
    SummaryRow subtotal = totalsRow(SummaryRow::Subtotal);
    SummaryRow grand = totalsRow(SummaryRow::Total);
    grand.department = QStringLiteral("合计");
    QString previous;
    // The last subtotal shows its workloads as the total does, plain; the others with two decimals.
    const auto closeDepartment = [&](bool last) {
        subtotal.department = previous + QStringLiteral("小计");
        subtotal.plainWorkload = last;
        a.summary.push_back(subtotal);
        subtotal = totalsRow(SummaryRow::Subtotal);
    };
    using DebitKey = std::tuple<QString, QString, QString, QString>;   // summary, account, fields, ids
    std::map<DebitKey, AllocationLine> debits;
    std::map<QString, AllocationLine> credits;                         // by account
    for (const auto& [key, sum] : sums) {
        const auto& [department, method, expenseCode, depreciationCode, fields, ids] = key;
        SummaryRow row;
        if (a.summary.empty() || sum.departmentName != previous) {
            if (!a.summary.empty())
                closeDepartment(false);
            row.department = sum.departmentName;
            previous = sum.departmentName;
        }
        row.method = m_methodNames.value(method);
        row.expenseCode = expenseCode;
        row.expenseName = sum.expenseName;
        row.depreciationCode = depreciationCode;
        row.amount = sum.amount;
        row.cost = sum.cost;
        row.monthWorkload = sum.monthWorkload;
        row.totalWorkload = sum.totalWorkload;
        row.dimensionNames = codes.names(fields, ids);
        a.summary.push_back(row);
        for (SummaryRow* t : {&subtotal, &grand}) {
            t->amount += sum.amount;
            t->cost += sum.cost;
            t->monthWorkload += sum.monthWorkload;
            t->totalWorkload += sum.totalWorkload;
        }

        AllocationLine& debit = debits[{sum.departmentName, expenseCode, fields, ids}];
        debit.draft.Summary = sum.departmentName;
        debit.draft.CateCode = expenseCode;
        debit.draft.Debit += sum.amount;
        debit.draft.dimensions = *splitDimensionPairs(fields, ids);
        debit.accountName = sum.expenseName;
        debit.dimensionNames = row.dimensionNames;
        debit.fields = fields;
        debit.ids = ids;
        AllocationLine& credit = credits[depreciationCode];
        credit.draft.CateCode = depreciationCode;
        credit.draft.Credit += sum.amount;
        credit.accountName = codes.name(QStringLiteral("kemu"), depreciationCode);
    }
    // A single summary row stands without subtotal and total.
    if (sums.size() > 1) {
        closeDepartment(true);
        a.summary.push_back(grand);
    }
    a.total = grand.amount;

    for (auto& [key, line] : debits)
        a.lines.push_back(std::move(line));
    std::vector<AllocationLine> creditLines;
    for (auto& [key, line] : credits)
        creditLines.push_back(std::move(line));
    // Debits first by department (their credit is 0), then credits by amount; ties by account.
    std::stable_sort(a.lines.begin(), a.lines.end(), [](const AllocationLine& x, const AllocationLine& y) {
        return std::tie(x.draft.Summary, x.draft.CateCode) < std::tie(y.draft.Summary, y.draft.CateCode);
    });
    std::stable_sort(creditLines.begin(), creditLines.end(), [](const AllocationLine& x, const AllocationLine& y) {
        return std::tie(x.draft.Credit, x.draft.CateCode) < std::tie(y.draft.Credit, y.draft.CateCode);
    });
    for (AllocationLine& line : creditLines)
        a.lines.push_back(std::move(line));
    return outcome;
}

} // namespace qm::assets
