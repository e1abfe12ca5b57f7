/*
 * Adds up the debit and credit of vouchers, and the opening figures, for a code, either as amounts
 * or as quantities. Voucher totals are summed in memory from line groups when the reads are held
 * and the filter's terms can be tested by whole-number ids; otherwise one SQL statement sums them.
 * Both paths apply the same month, posting and filter rules, so a change to one must be made in
 * the other. Opening rows are read by code and filtered one by one here.
 */
#include "sumcraft/LedgerSums.h"

#include "platform/db/Connection.h"
#include "platform/db/SqlDialect.h"
#include "sumcraft/AuxFilter.h"
#include "core/CodeCondition.h"
#include "sumcraft/FunErrors.h"
#include "sumcraft/FunQueries.h"

#include <QSet>

#include <algorithm>
#include <optional>

namespace qm::sumcraft::LedgerSums {

namespace {

using LineGroup = HeldReads::LineGroup;

// The item of a line group in a filter's column passes its term.
struct Passing {
    qsizetype at;
    // Borrowed from the filter's term, so the filter must outlive this.
    const QSet<qint64>* ids;
};

// The filter's terms over the grouped columns, when every item it names is a whole number;
// items of other kinds are left to the database to compare.
std::optional<QVector<Passing>> passingItems(const AuxFilter& filter, QStringList& columns)
{
    QVector<Passing> passing;
    for (const AuxFilter::Term& t : filter.terms()) {
        // Two terms on one column share its position: terms on A, B, A give columns A, B and
        // positions 0, 1, 0, and a group must then pass both terms on A.
        if (!columns.contains(t.column))
            columns << t.column;
        // One such term sends the whole filter to the database; the columns gathered so far are
        // then of no use to the caller.
        if (!t.idSet)
            return std::nullopt;
        passing << Passing{columns.indexOf(t.column), t.idSet.get()};
    }
    return passing;
}

Measure groupSum(qint64 units, bool amount)
{
    // Both branches are wrapped as Measure because money and quantity are different types and the
    // conditional needs a common one.
    return amount ? Measure(core::Money::fromUnits(units)) : Measure(core::Quantity::fromUnits(units));
}

VoucherTotals fromQuery(HeldReads& reads, bool amount, Months months, qint16 month, const QString& code, bool postedOnly,
                        const AuxFilter* filter)
{
    const db::Engine engine = reads.connection().engine();
    core::SqlCondition where;
    if (postedOnly)
        where &= {QStringLiteral("g.JiZhangFlag = 1"), {}};
    where &= {db::monthOfDate(engine, QStringLiteral("g.CerDate"))
                  + (months == Months::Only ? QStringLiteral(" = ?") : QStringLiteral(" <= ?")),
              {static_cast<int>(month)}};
    where &= core::CodeCondition::codeAndBelow(QStringLiteral("d.ClassCate"), code);
    if (filter)
        where &= filter->voucherCondition(reads.connection(), QStringLiteral("d"));
    // The two sides are summed apart, so that a line with one side Null still counts its other.
    const QString debit = amount ? QStringLiteral("d.Debit_fs") : QStringLiteral("d.DQuantity");
    const QString credit = amount ? QStringLiteral("d.Credit_fs") : QStringLiteral("d.CQuantity");
    // The three texts go into one arg call, which fills the places in a single pass, so a percent
    // sign and digit inside the condition is not taken for a place.
    const db::RowSet rs = reads.query(
        QStringLiteral("SELECT %1 AS DFS, %2 AS CFS FROM CerGather g INNER JOIN CerDetail d ON d.AutoNum = g.AutoNum WHERE %3")
            .arg(FunQueries::sumOf(engine, debit, amount), FunQueries::sumOf(engine, credit, amount), where.sql),
        where.params);
    return {FunQueries::summed(rs.value(QStringLiteral("DFS")), amount),
            FunQueries::summed(rs.value(QStringLiteral("CFS")), amount)};
}

} // namespace

VoucherTotals vouchers(HeldReads& reads, bool amount, Months months, qint16 month, const QString& code, bool postedOnly,
                       const AuxFilter* filter)
{
    if (filter && filter->isEmpty())
        throw FunErrors::emptyCondition();
    QStringList columns;
    // Without a filter this is an empty list, not nullopt: every group passes, and the held groups
    // can still be used.
    const std::optional<QVector<Passing>> passing = filter ? passingItems(*filter, columns) : QVector<Passing>();
    if (!reads.held() || !passing)
        return fromQuery(reads, amount, months, month, code, postedOnly, filter);
    qint64 debit = 0;
    qint64 credit = 0;
    const auto add = [&](const LineGroup& g) {
        // For month 3, Only keeps month 3 alone, and otherwise months up to and including 3 count,
        // as with the = and <= of the query.
        if (months == Months::Only ? g.month != month : g.month > month)
            return;
        if (postedOnly && !g.posted)
            return;
        const bool passes = std::all_of(passing->cbegin(), passing->cend(), [&](const Passing& p) {
            const std::optional<qint64>& item = g.items.at(p.at);
            // A group with no item in the column fails the term.
            return item && p.ids->contains(*item);
        });
        if (!passes)
            return;
        debit += g.units[amount ? LineGroup::DebitAmount : LineGroup::DebitQuantity];
        credit += g.units[amount ? LineGroup::CreditAmount : LineGroup::CreditQuantity];
    };
    const QVector<LineGroup>& groups = reads.lineGroups(code, columns);
    // A term of fewer items than the account has groups finds the groups by its items; a group
    // holds one item in a column, so that none is met twice.
    const auto narrowest = std::min_element(passing->cbegin(), passing->cend(),
                                            [](const Passing& a, const Passing& b) { return a.ids->size() < b.ids->size(); });
    // With 3 ids and 500 groups, three lookups replace the scan; with 500 ids and 3 groups, the
    // scan is kept. An empty id set gives zero totals either way. Without terms there is no
    // narrowest, and all groups are scanned.
    if (narrowest != passing->cend() && narrowest->ids->size() < groups.size()) {
        for (const qint64 id : *narrowest->ids)
            for (const qsizetype at : reads.groupsWithItem(code, columns, narrowest->at, id))
                add(groups.at(at));
    } else {
        for (const LineGroup& g : groups)
            add(g);
    }
    return {groupSum(debit, amount), groupSum(credit, amount)};
}

OpeningTotals openingRows(HeldReads& reads, const AuxFilter& filter, const QString& code, bool amount)
{
    if (filter.isEmpty())
        throw FunErrors::emptyCondition();
    // The measure columns are named by the same functions here and in the loop, so the columns
    // asked for are those read back.
    const QStringList columns{QStringLiteral("fzType"), QStringLiteral("IDNumber"), surplusColumn(amount), debitColumn(amount),
                              creditColumn(amount)};
    OpeningTotals totals;
    for (db::RowSet rs = reads.codeRows(QStringLiteral("CateQCSurplus"), columns, code, true); !rs.eof(); rs.moveNext()) {
        if (!filter.matchesOpening(rs.text(QStringLiteral("fzType")), rs.text(QStringLiteral("IDNumber"))))
            continue;
        totals.surplus += FunQueries::measured(rs.value(surplusColumn(amount)), amount);
        totals.debit += FunQueries::measured(rs.value(debitColumn(amount)), amount);
        totals.credit += FunQueries::measured(rs.value(creditColumn(amount)), amount);
    }
    return totals;
}

// The flag must be the one given to FunQueries::measured, so that a quantity column is not read as
// money.
QString surplusColumn(bool amount)
{
    return amount ? QStringLiteral("Surplus") : QStringLiteral("QuantitySurplus");
}

QString debitColumn(bool amount)
{
    return amount ? QStringLiteral("DebitSum") : QStringLiteral("QuantityDebit");
}

QString creditColumn(bool amount)
{
    return amount ? QStringLiteral("CreditSum") : QStringLiteral("QuantityCredit");
}

} // namespace qm::sumcraft::LedgerSums
