/*
 * Works out the opening balance, debit and credit turnover and closing balance of a sub-account
 * for a range of months, as a whole or split by dimension items. Both ways start from the balances
 * recorded for m_openingMonth, pass the voucher lines through addLine and call close last. Lines
 * are placed by their month number alone; the year plays no part.
 */
#include "accounts/partners/PartnerTotals.h"

#include "accounts/common/AccountCode.h"
#include "accounts/dimensions/DimensionFunctions.h"
#include "core/StoredAmount.h"
#include "platform/db/Connection.h"
#include "platform/db/SqlDialect.h"

namespace qm::accounts {

PartnerTotals::PartnerTotals(db::Connection& connection) : m_connection(connection)
{
    // A missing month or one below 1 leaves m_openingMonth at its initial value.
    const QVariant month = m_connection.scalar(QStringLiteral("SELECT JianZhangM FROM JZOption"));
    if (!month.isNull() && month.toInt() >= 1)
        m_openingMonth = month.toInt();
}

// With an opening of 100, a debit of 30 and a credit of 10, a debit account ends at 120 and a
// credit account at 80. A direction other than kDebit counts as credit.
core::Money PartnerTotals::balance(const QString& direction, core::Money opening, core::Money debit, core::Money credit)
{
    return direction == kDebit ? opening + debit - credit : opening - debit + credit;
}

QVector<PartnerTotals::Line> PartnerTotals::lines(const QString& code, const QStringList& fields)
{
    QString items;
    QString carried;
    // Each field adds a column to the result and a condition that it is filled, so a line lacking
    // one of the fields is left out. With no fields, no line is dropped on that ground.
    for (const QString& f : fields) {
        const QString column = QStringLiteral("d.") + db::quoteIdentifier(m_connection.engine(), f);
        items += QStringLiteral(", ") + column;
        carried += QStringLiteral(" AND ") + column + QStringLiteral(" IS NOT NULL");
    }
    const QString posted = m_postedOnly ? QStringLiteral(" AND g.JiZhangFlag = 1") : QString();
    // A sub-account's own lines and, should it ever get any, those of accounts below it.
    const db::RowSet rs = m_connection.query(
        QStringLiteral("SELECT g.CerDate, d.Debit_fs, d.Credit_fs%1 FROM CerDetail d JOIN CerGather g ON g.AutoNum = "
                       "d.AutoNum WHERE (rtrim(d.ClassCate) = ? OR d.ClassCate LIKE ? ESCAPE '\\')%2%3")
            .arg(items, carried, posted),
        {code, AccountCode::subAccountPattern(code)});
    QVector<Line> out;
    out.reserve(rs.recordCount());
    for (int i = 0; i < rs.recordCount(); ++i) {
        Line line;
        line.month = db::RowSet::toDateTime(rs.valueAt(i, 0)).date().month();
        line.debit = core::storedAmount(rs.valueAt(i, 1));
        line.credit = core::storedAmount(rs.valueAt(i, 2));
        // The item columns follow the three fixed ones in the order of fields, which makes
        // line.items usable as a key in byItems.
        for (int k = 0; k < fields.size(); ++k)
            line.items.append(rs.valueAt(i, 3 + k).toInt());
        out.append(line);
    }
    return out;
}

// For months 3 to 5, a line of month 2 moves the opening balance, one of month 4 adds to the
// turnover and one of month 6 is ignored. The lines may come in any order.
void PartnerTotals::addLine(PeriodTotals& t, const QString& direction, const Line& line, int firstMonth, int lastMonth)
{
    if (line.month < firstMonth) {
        t.opening = balance(direction, t.opening, line.debit, line.credit);
    } else if (line.month <= lastMonth) {
        t.debit += line.debit;
        t.credit += line.credit;
    }
}

void PartnerTotals::close(PeriodTotals& t, const QString& direction)
{
    t.closing = balance(direction, t.opening, t.debit, t.credit);
}

PeriodTotals PartnerTotals::account(const QString& code, const QString& direction, int firstMonth, int lastMonth)
{
    PeriodTotals t;
    t.recorded =
        core::storedAmount(m_connection.scalar(QStringLiteral("SELECT Surplus FROM CateQCSurplus WHERE Code = ? AND JZMonth = ? "
                                                              "AND fztype = 'Default'"),
                                               {code, m_openingMonth}));
    // recorded keeps the stored balance while opening moves on with the earlier lines: 100
    // recorded and an earlier debit of 50 open a debit account at 150.
    t.opening = t.recorded;
    for (const Line& line : lines(code, {}))
        addLine(t, direction, line, firstMonth, lastMonth);
    close(t, direction);
    return t;
}

QMap<ItemCombination, PeriodTotals> PartnerTotals::byItems(const QString& code, const QString& direction,
                                                           const QStringList& fields, int firstMonth, int lastMonth)
{
    QMap<ItemCombination, PeriodTotals> out;
    const db::RowSet opening =
        m_connection.query(QStringLiteral("SELECT fztype, IDNumber, Surplus FROM CateQCSurplus WHERE Code = ? AND JZMonth = ?"),
                           {code, m_openingMonth});
    for (int i = 0; i < opening.recordCount(); ++i) {
        const QString fzType = opening.valueAt(i, 0).toString();
        const QString idNumber = opening.valueAt(i, 1).toString();
        ItemCombination items;
        for (const QString& f : fields) {
            const QVariant id = DimensionFunctions::indexValue(idNumber, DimensionFunctions::fzIndex(f, fzType));
            if (id.isNull())
                break;
            items.append(id.toInt());
        }
        // A combination that lacks one of the fields belongs to no row.
        if (items.size() != fields.size())
            continue;
        // Several stored balances can share one combination, for instance when they differ in a
        // dimension not asked for: 100 and 50 give 150. Setting opening from the sum is right only
        // while no line has been added, so this loop must run before the next.
        PeriodTotals& t = out[items];
        t.recorded += core::storedAmount(opening.valueAt(i, 2));
        t.opening = t.recorded;
    }
    // A combination that has lines but no recorded balance gets its entry here.
    for (const Line& line : lines(code, fields))
        addLine(out[line.items], direction, line, firstMonth, lastMonth);
    // Runs over the whole map, so combinations with only an opening balance get a closing one too.
    for (PeriodTotals& t : out)
        close(t, direction);
    return out;
}

} // namespace qm::accounts
