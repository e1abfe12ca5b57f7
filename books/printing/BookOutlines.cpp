/*
 * Gathers, for a whole range of accounts, the openings and the monthly line counts that decide how
 * books are paged. read fills two tables keyed by account code, one of opening rows and one of
 * line groups, both split by the chosen fields' items; of then picks the rows matching one book
 * and adds them up without touching the database. The item order follows m_fields throughout, so
 * the fields must be set before any query is built or read.
 */
#include "books/printing/BookOutlines.h"

#include "books/ledger/AccountCodeRange.h"
#include "books/ledger/ConditionSql.h"
#include "books/ledger/LedgerSums.h"
#include "core/StoredAmount.h"
#include "platform/db/Connection.h"

#include <algorithm>

namespace qm::books {

namespace {

// A balance after a step, rounded as the detail ledger rounds its opening.
Figure outlineRounded(Figure value)
{
    // Halves go to the even digit: 0.125 becomes 0.12 and 0.135 becomes 0.14. The second
    // conversion only restores the type's scale.
    return value.to<2>(core::HalfRounding::ToEven).to<Figure::kPlaces>();
}

Figure outlineFigure(const db::RowSet& rs, const QString& field)
{
    return core::storedAmount<Figure>(rs, field);
}

// The alias ties the queries to itemsOf: the column for m_fields.at(i) must be named by this
// function wherever it is selected.
QString outlineColumn(int i)
{
    return QStringLiteral("f%1").arg(i);
}

QDate outlineMonthStart(const BookMonths& months, int month)
{
    return QDate(months.businessDate.year(), month, 1);
}

} // namespace

BookOutlines BookOutlines::read(db::Connection& connection, const QString& firstCode, const QString& lastCode,
                                const QVector<ChosenDimension>& dimensions, const BookMonths& months)
{
    BookOutlines out;
    for (const ChosenDimension& d : dimensions)
        out.m_fields << d.field.trimmed();
    // Set before readLines, which starts its month columns here; of later turns a column's index
    // back into a month with the same value.
    out.m_firstMonth = std::clamp(months.first, 1, 12);
    const QVariantList range = AccountCodeRange::bounds(firstCode, lastCode);
    out.readOpenings(connection, range, months.openingMonth);
    out.readLines(connection, range, months);
    return out;
}

// A null column becomes an empty item instead of being dropped, so the position in the result
// still matches the position in m_fields.
BookOutlines::Items BookOutlines::itemsOf(const db::RowSet& rs) const
{
    Items items;
    for (int i = 0; i < m_fields.size(); ++i) {
        const QVariant v = rs.value(outlineColumn(i));
        items << (v.isNull() ? std::nullopt : std::optional<qlonglong>(static_cast<qlonglong>(db::RowSet::toNumber(v))));
    }
    return items;
}

// The rows in the order the ledger sums them, each with the item it holds for every chosen field
// (the same test the ledger's opening condition makes).
void BookOutlines::readOpenings(db::Connection& connection, const QVariantList& range, int openingMonth)
{
    QString items;
    QVariantList params;
    // Each field is bound twice, once for the test and once for the lookup. These markers stand in
    // the select list, so their values must precede the month and the code range in params.
    for (int i = 0; i < m_fields.size(); ++i) {
        items += QStringLiteral(", CASE WHEN GetFZIndex(?, s.fztype) > 0 THEN GetIndexValue(s.IDNumber, GetFZIndex(?, s.fztype)) "
                                "END AS %1")
                     .arg(outlineColumn(i));
        params << m_fields.at(i) << m_fields.at(i);
    }
    params << openingMonth << range;
    // The order matters because of() rounds after each row it adds, and a different order could
    // give a different cent.
    for (db::RowSet rs = connection.query(QStringLiteral("SELECT s.Code, CASE WHEN s.fztype = 'Default' THEN 1 ELSE 0 END AS "
                                                         "isDefault%1, s.Surplus, s.QuantitySurplus FROM CateQCSurplus s "
                                                         "WHERE s.JZMonth = ? AND s.Code >= ? AND s.Code <= ? "
                                                         "ORDER BY s.Code, s.fztype, s.IDNumber")
                                              .arg(items),
                                          params);
         !rs.eof(); rs.moveNext())
        m_openings[rs.text(QStringLiteral("Code"))].push_back({rs.integer(QStringLiteral("isDefault")) == 1, itemsOf(rs),
                                                               outlineFigure(rs, QStringLiteral("Surplus")),
                                                               outlineFigure(rs, QStringLiteral("QuantitySurplus"))});
}

// The posted lines of the year up to the last month, per account and item combination: a count per
// month, and the sums before the first month (readLinesBefore).
void BookOutlines::readLines(db::Connection& connection, const QVariantList& range, const BookMonths& months)
{
    const int last = std::clamp(months.last, 1, 12);
    const QDate from = outlineMonthStart(months, m_firstMonth);
    // When the last month lies before the first, the window ends at the first month's start. With
    // 5 and 3 it runs from January 1 to May 1 and no month column is selected, while the earlier
    // lines still count towards the opening.
    const QDate end = std::max(from, outlineMonthStart(months, last).addMonths(1));
    const QStringList columns = groupColumns(connection);
    QStringList selected = namedGroupColumns(columns);
    QVariantList params;
    for (int m = m_firstMonth; m <= last; ++m) {
        // count skips the null that CASE yields outside the month, so the column holds just that
        // month's lines. Each takes two dates: months 3 to 5 bind six before the window's own.
        selected << QStringLiteral("count(CASE WHEN g.CerDate >= ? AND g.CerDate < ? THEN 1 END) AS m%1").arg(m);
        params << outlineMonthStart(months, m) << outlineMonthStart(months, m).addMonths(1);
    }
    // The window opens on January 1, not at the first month, so that a combination with earlier
    // lines only still gets a group for readLinesBefore to fill.
    params << QDate(months.businessDate.year(), 1, 1) << end << range;
    for (db::RowSet rs = connection.query(postedLinesSql(selected, columns), params); !rs.eof(); rs.moveNext()) {
        LineGroup g;
        g.items = itemsOf(rs);
        for (int m = m_firstMonth; m <= last; ++m)
            g.monthCounts << rs.integer(QStringLiteral("m%1").arg(m));
        m_lines[rs.text(QStringLiteral("Code"))].push_back(std::move(g));
    }
    // Has to follow the loop above, since it looks its groups up in m_lines and adds none.
    readLinesBefore(connection, range, months.businessDate.year(), from);
}

// The sums of the posted lines before the first month, added in whole units by the database. They
// have a query of their own: an exact sum repeats its expression, so it cannot bind the date.
void BookOutlines::readLinesBefore(db::Connection& connection, const QVariantList& range, int year, const QDate& from)
{
    const QStringList columns = groupColumns(connection);
    QStringList selected = namedGroupColumns(columns);
    for (const char* f : {"Debit_fs", "DQuantity", "Credit_fs", "CQuantity"})
        selected << heldSum(connection.engine(), QStringLiteral("d.%1").arg(QString::fromLatin1(f)))
                        + QStringLiteral(" AS b%1").arg(QString::fromLatin1(f));
    // For a run from January both dates are January 1, the window is empty and the groups keep
    // their initial sums.
    const QVariantList params = QVariantList{QDate(year, 1, 1), from} + range;
    for (db::RowSet rs = connection.query(postedLinesSql(selected, columns), params); !rs.eof(); rs.moveNext()) {
        QVector<LineGroup>& groups = m_lines[rs.text(QStringLiteral("Code"))];
        const Items items = itemsOf(rs);
        // Items match position by position, and two empty items count as equal, so lines lacking
        // an item find their own group.
        auto at = std::find_if(groups.begin(), groups.end(), [&](const LineGroup& g) { return g.items == items; });
        if (at == groups.end())
            continue; // every line before the first month is in the year's groups
        // Filled by position: debit, debit quantity, credit, credit quantity.
        at->before = {heldSumOf(rs, QStringLiteral("bDebit_fs")), heldSumOf(rs, QStringLiteral("bDQuantity")),
                      heldSumOf(rs, QStringLiteral("bCredit_fs")), heldSumOf(rs, QStringLiteral("bCQuantity"))};
    }
}

// The account code stays first and the fields follow in m_fields order; namedGroupColumns relies
// on both.
QStringList BookOutlines::groupColumns(db::Connection& connection) const
{
    QStringList columns{QStringLiteral("c.Code")};
    for (int i = 0; i < m_fields.size(); ++i)
        columns << QStringLiteral("d.%1").arg(ConditionSql::lineColumn(connection, m_fields.at(i)));
    return columns;
}

QStringList BookOutlines::namedGroupColumns(const QStringList& columns)
{
    QStringList named = columns;
    // Starts at 1 to leave the code column under its own name. Only the select list takes the
    // aliases; GROUP BY gets the bare columns.
    for (int i = 1; i < named.size(); ++i)
        named[i] += QStringLiteral(" AS ") + outlineColumn(i - 1);
    return named;
}

// The posted lines of detail accounts in a code range and a date window, grouped by account and
// items; binds the window's first and end dates, then the range.
QString BookOutlines::postedLinesSql(const QStringList& selected, const QStringList& columns)
{
    // The two texts go into one arg call, so a percent sign inside the first is not taken for a
    // place marker. Any markers in the selected columns come ahead of the four in the WHERE
    // clause.
    return QStringLiteral("SELECT %1 FROM Category c CROSS JOIN CerDetail d CROSS JOIN CerGather g WHERE d.ClassCate = c.Code "
                          "AND g.AutoNum = d.AutoNum AND g.CerDate >= ? AND g.CerDate < ? AND g.JiZhangFlag = 1 AND c.Detail = 1 "
                          "AND c.Code >= ? AND c.Code <= ? GROUP BY %2")
        .arg(selected.join(QStringLiteral(", ")), columns.join(QStringLiteral(", ")));
}

// All conditions must hold, so a book without conditions accepts every group. A condition on a
// field that was not read, or a group with no item for it, fails.
bool BookOutlines::meets(const Items& items, const AccountBook& book) const
{
    for (const DimensionCondition& c : book.conditions) {
        const auto at = std::find_if(m_fields.begin(), m_fields.end(),
                                     [&](const QString& f) { return f.compare(c.field.trimmed(), Qt::CaseInsensitive) == 0; });
        if (at == m_fields.end())
            return false;
        const std::optional<qlonglong>& item = items.at(static_cast<int>(at - m_fields.begin()));
        if (!item || !c.itemIds.contains(static_cast<int>(*item)))
            return false;
    }
    return true;
}

BookOutline BookOutlines::of(const BookAccount& account, const AccountBook& book) const
{
    BookOutline out;
    // A whole-account book takes the Default row alone, since its filter is the flag; a split book
    // takes the rows whose items meet its conditions.
    for (const OpeningRow& row : m_openings.value(account.code))
        if (book.conditions.isEmpty() ? row.isDefault : meets(row.items, book)) {
            // Rounding happens at each step, not once at the end: 0.004 added twice stays 0.00,
            // where rounding the sum would give 0.01.
            out.opening = outlineRounded(out.opening + row.surplus);
            out.openingQuantity = outlineRounded(out.openingQuantity + row.quantity);
        }
    Totals before;
    QVector<int> counts;
    for (const LineGroup& g : m_lines.value(account.code))
        if (meets(g.items, book)) {
            before.add(g.before);
            // Grown with zeros by the first matching group; with no match it stays empty and the
            // outline has no lines.
            counts.resize(std::max(counts.size(), g.monthCounts.size()));
            for (int i = 0; i < g.monthCounts.size(); ++i)
                counts[i] += g.monthCounts.at(i);
        }
    const bool debit = isDebitDirection(account.direction);
    // The account's direction decides the sign: from 100, a debit of 30 and a credit of 20 lead to
    // 110 on a debit account and to 90 on a credit one.
    const auto moved = [debit](Figure balance, Figure d, Figure c) {
        return outlineRounded(debit ? balance + d - c : balance + c - d);
    };
    out.opening = moved(out.opening, before.debit, before.credit);
    out.openingQuantity = moved(out.openingQuantity, before.debitQuantity, before.creditQuantity);
    // Counts of 2, 0 and 1 from month 3 expand to 3, 3, 5, one entry for each line in ascending
    // months.
    for (int i = 0; i < counts.size(); ++i)
        out.lineMonths.insert(out.lineMonths.size(), counts.at(i), m_firstMonth + i);
    return out;
}

} // namespace qm::books
