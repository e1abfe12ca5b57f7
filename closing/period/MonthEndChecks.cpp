/*
 * Works out whether a month's books balance and whether cost and profit-and-loss accounts still
 * carry movement. The equation takes a detour through the database layer: equation calls the
 * procedure by name, and the body installed by registerProcedure runs computeEquation and passes
 * the figures back as parameters, so registration has to come first. unbalancedMovements and
 * hasUnpostedVouchers query the vouchers directly, and movementMessage turns the former's rows
 * into the text the window shows.
 */
#include "closing/period/MonthEndChecks.h"

#include "books/ledger/LedgerEngine.h"
#include "books/ledger/LedgerSums.h"
#include "core/MonthRange.h"
#include "core/PeriodGuard.h"
#include "core/StoredAmount.h"
#include "platform/db/Connection.h"
#include "platform/db/ProcedureRegistry.h"
#include "schema/DimensionRegistry.h"

#include <QMap>

namespace qm::closing {

const QString MonthEndChecks::kProcedure = QStringLiteral("DetailEquCheck");
const QString MonthEndChecks::kUnposted = QStringLiteral("本月存在未记总账凭证!");

namespace {

// Length of a first-level account code; longer codes belong to the account named by their first
// four characters, so 100201 counts under 1002.
constexpr int kMonthEndFirstLevel = 4;

struct FirstLevelAccount {
    int type = 0;
    QString direction;
};

QVariant nullAmount()
{
    return QVariant(QMetaType(QMetaType::Double));
}

QVariant amountParam(const std::optional<core::Money>& value)
{
    return value ? QVariant(value->toDouble()) : nullAmount();
}

// Null stays distinct from zero: it means there were no figures at all, while 0 is a real balance.
std::optional<core::Money> amountOf(const QVariant& value)
{
    if (value.isNull())
        return std::nullopt;
    return core::Money::fromDouble(value.toDouble(), core::HalfRounding::ToEven);
}

} // namespace

void MonthEndChecks::registerProcedure()
{
    db::ProcedureRegistry::add(kProcedure, [](db::Connection& connection, db::ProcParams& params) {
        const EquationTotals t =
            MonthEndChecks(connection).computeEquation(db::paramValue(params, QStringLiteral("JzMonth")).toInt());
        // Testing one amount is enough, because computeEquation sets all three or none.
        const bool none = !t.property;
        db::param(params, QStringLiteral("isEqu")).value = none ? QVariant(QMetaType(QMetaType::Bool)) : QVariant(t.isEqu);
        db::param(params, QStringLiteral("Property")).value = amountParam(t.property);
        db::param(params, QStringLiteral("Liabilities")).value = amountParam(t.liabilities);
        db::param(params, QStringLiteral("Rights")).value = amountParam(t.rights);
        return db::RowSet();
    });
}

EquationTotals MonthEndChecks::equation(int month)
{
    db::ProcParams params = {{QStringLiteral("JzMonth"), double(month)},
                             {QStringLiteral("isEqu"), QVariant(), true},
                             {QStringLiteral("Property"), QVariant(), true},
                             {QStringLiteral("Liabilities"), QVariant(), true},
                             {QStringLiteral("Rights"), QVariant(), true}};
    m_connection.call(kProcedure, params);
    EquationTotals t;
    t.property = amountOf(db::paramValue(params, QStringLiteral("Property")));
    t.liabilities = amountOf(db::paramValue(params, QStringLiteral("Liabilities")));
    t.rights = amountOf(db::paramValue(params, QStringLiteral("Rights")));
    const QVariant equal = db::paramValue(params, QStringLiteral("isEqu"));
    // A null flag comes back when there were no figures and counts as equal, matching the default
    // in EquationTotals.
    t.isEqu = equal.isNull() || equal.toBool();
    return t;
}

// Each first-level account's balance is its own opening row of the opening month plus every line
// of the year under it up to the month's end, in the account's direction.
EquationTotals MonthEndChecks::computeEquation(int month)
{
    const core::PeriodRow row = core::PeriodGuard(m_connection).read();
    const int openingMonth = row.JianZhangM.value_or(1);
    // The book year is that of the opening date; the current year serves only when no valid date
    // is stored.
    const int year = row.JianZhang.isValid() ? row.JianZhang.year() : QDate::currentDate().year();
    QMap<QString, FirstLevelAccount> firstLevel;
    for (db::RowSet rs = m_connection.query(
             QStringLiteral("SELECT Code, Type, SurDir FROM Category WHERE length(rtrim(Code)) = %1").arg(kMonthEndFirstLevel));
         !rs.eof(); rs.moveNext())
        firstLevel.insert(rs.text(QStringLiteral("Code")).trimmed(),
                          {rs.text(QStringLiteral("Type")).trimmed().toInt(), rs.text(QStringLiteral("SurDir")).trimmed()});

    books::GroupedQuery query;
    query.period = books::LedgerPeriod::months(std::clamp(month, 1, 12), std::clamp(month, 1, 12));
    // Lines not yet posted count too, so the equation covers every voucher entered and not just
    // the posted ones.
    query.postedOnly = false;
    query.businessDate = core::MonthRange::month(year, month).first();
    query.openingMonth = openingMonth;
    // Sums stay unrounded here; rounding happens once per first-level account further down.
    query.rounding = books::LedgerOptions::Rounding::None;
    const QVector<books::GroupedFigures> figures = books::LedgerEngine(m_connection).grouped(query);
    // Gives back no amounts with isEqu true, which the window shows as zeros and "=".
    if (figures.isEmpty())
        return {};

    QMap<QString, books::Figure> netDebit; // by first-level code
    for (const books::GroupedFigures& g : figures) {
        const QString first = g.accountCode.left(kMonthEndFirstLevel);
        books::Figure& net = netDebit[first];
        // Opening rows come only from the first-level code itself, while lines come from every
        // code below it. Everything is held as net debit, so a credit account's opening is
        // negated: opening 500, debits 100 and credits 300 give -500 + 100 - 300 = -700.
        if (g.accountCode == first)
            net += g.debitAccount ? g.openingRows : -g.openingRows;
        net += g.earlier.debit - g.earlier.credit + g.movement.debit - g.movement.credit;
    }
    core::Money assets;
    core::Money liabilities;
    core::Money equity;
    for (auto it = netDebit.cbegin(); it != netDebit.cend(); ++it) {
        const auto account = firstLevel.constFind(it.key());
        // Codes without a first-level Category row, or with a direction other than 借 or 贷, stay
        // out of the equation.
        if (account == firstLevel.cend())
            continue;
        const bool debit = account->direction == QStringLiteral("借");
        const bool credit = account->direction == QStringLiteral("贷");
        if (!debit && !credit)
            continue;
        // Brings the balance back into the account's own direction, so the -700 of a credit
        // account becomes 700. Ties round to even, 0.125 to 0.12.
        const core::Money v = (debit ? it.value() : -it.value()).to<2>(core::HalfRounding::ToEven);
        switch (account->type) {
        // An account whose direction is opposite to its class is subtracted: a credit account of
        // type 1 with balance 80 lowers assets by 80. Other types, such as the 4 and 5 of the
        // movement check, do not enter the equation.
        case 1: assets += debit ? v : -v; break;
        case 2: liabilities += credit ? v : -v; break;
        case 3: equity += credit ? v : -v; break;
        default: break;
        }
    }
    return {assets == liabilities + equity, assets, liabilities, equity};
}

QVector<UnbalancedMovement> MonthEndChecks::unbalancedMovements(int year, int month)
{
    QVector<UnbalancedMovement> out;
    if (month < 1 || month > 12)
        return out;
    // Grouping is by account and every item column together, so +100 on one project and -100 on
    // another are two findings although the account nets to 0.
    QStringList columns{QStringLiteral("d.ClassCate"), QStringLiteral("d.xmhs_ID"), QStringLiteral("d.DBck_ID")};
    schema::DimensionRegistry registry(m_connection);
    for (const schema::Dimension& d : registry.dimensions())
        columns << QStringLiteral("d.") + registry.quotedColumn(QStringLiteral("CerDetail"), d.field);
    const QString grouping = columns.join(u',');
    const core::MonthRange range = core::MonthRange::month(year, month);
    // The multi-argument arg fills all places in one pass, so a percent sign in a column name is
    // not taken for a place marker. Lines whose account has no Category row drop out, as their
    // type is null.
    for (db::RowSet rs = m_connection.query(
             QStringLiteral("SELECT %2 AS d, %3 AS c, %1 FROM CerDetail d "
                            "JOIN CerGather g ON g.AutoNum = d.AutoNum LEFT JOIN Category k ON k.Code = d.ClassCate "
                            "WHERE g.CerDate >= ? AND g.CerDate < ? AND (k.Type = 4 OR k.Type = 5) GROUP BY %1 ORDER BY %1")
                 .arg(grouping, books::heldSum(m_connection.engine(), QStringLiteral("d.Debit_fs")),
                      books::heldSum(m_connection.engine(), QStringLiteral("d.Credit_fs"))),
             {range.first(), range.end()});
         !rs.eof(); rs.moveNext()) {
        const books::Figure net = books::heldSumOf(rs, QStringLiteral("d")) - books::heldSumOf(rs, QStringLiteral("c"));
        const core::Money rounded = net.to<2>(core::HalfRounding::ToEven);
        // The test is on the rounded amount, so a remainder such as 0.004 does not block the
        // close.
        if (!rounded.isZero())
            out.push_back({rs.text(QStringLiteral("ClassCate")).trimmed(), rounded});
    }
    return out;
}

// A null JiZZFlag counts as not carried over. One row is enough to answer, hence the limit.
bool MonthEndChecks::hasUnpostedVouchers(int year, int month)
{
    const core::MonthRange range = core::MonthRange::month(year, month);
    return !m_connection
                .scalar(QStringLiteral("SELECT AutoNum FROM CerGather WHERE CerID > 0 AND CerDate >= ? AND CerDate < ? "
                                       "AND coalesce(JiZZFlag, 0) = 0 LIMIT 1"),
                        {range.first(), range.end()})
                .isNull();
}

QString MonthEndChecks::movementMessage(const QVector<UnbalancedMovement>& rows)
{
    // Must stay empty for no rows: the month-end window takes an empty text as a passed check.
    if (rows.isEmpty())
        return {};
    QString text = QStringLiteral("信息：成本、损益类科目(辅助核算)存在余额。");
    for (const UnbalancedMovement& r : rows)
        text += u'\n' + r.code + QStringLiteral("余额:") + r.amount.plainText();
    return text;
}

} // namespace qm::closing
