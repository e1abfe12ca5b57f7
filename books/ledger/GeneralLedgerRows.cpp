#include "books/ledger/GeneralLedgerRows.h"

#include "books/ledger/Ledger.h"
#include "core/GridCells.h"
#include "core/MonthRange.h"
#include "core/StoredAmount.h"
#include "platform/db/Connection.h"
#include "platform/db/ProcedureRegistry.h"

namespace qm::books {

namespace {

std::optional<Figure> postedFigure(const db::RowSet& rs, const QString& field)
{
    if (rs.isNull(field))
        return std::nullopt;
    return core::storedAmount<Figure>(rs, field);
}

// The opening of the book-opening month, in the year the books were opened; none while the books
// are not opened or the opening is 0.
std::optional<GeneralLedgerEntry> openingEntry(const db::RowSet& rs)
{
    if (rs.isNull(QStringLiteral("JianZhangM")) || !rs.date(QStringLiteral("JiZhangRQ")).isValid())
        return std::nullopt;
    const int month = rs.integer(QStringLiteral("JianZhangM"));
    const Figure balance = core::storedAmount<Figure>(rs, QStringLiteral("Debit"));
    if (balance.isZero())
        return std::nullopt;
    const int year = rs.date(QStringLiteral("JiZhangRQ")).year();
    GeneralLedgerEntry e{core::MonthRange::month(year, month).first(), QStringLiteral("期初余额"), Figure{}, Figure{}};
    (isDebitDirection(rs.text(QStringLiteral("OpeningDir"))) ? e.debit : e.credit) = balance;
    return e;
}

} // namespace

const QString GeneralLedgerRows::kProcedure = QStringLiteral("ZhongZClass");

GeneralLedgerRows GeneralLedgerRows::of(db::Connection& connection, const QString& firstLevelCode)
{
    const QString code = firstLevelCode.trimmed();
    GeneralLedgerRows rows;
    // One round trip: first the period row with the account's opening row (none reads as 0) and
    // its chart row, then the account's postings. The opening row's account is the account itself,
    // so its chart row is joined once: planning is most of what the statement costs a server.
    db::RowSet rs = connection.query(
        QStringLiteral("SELECT 0 AS Part, o.JianZhang AS JiZhangRQ, o.JianZhangM, NULL AS Summary, s.Surplus AS Debit, "
                       "NULL AS Credit, CASE WHEN s.Code IS NOT NULL THEN a.SurDir END AS OpeningDir, a.SurDir AS AccountDir, "
                       "a.Code AS AccountCode, 0 AS ID "
                       "FROM (SELECT 1 AS One) x LEFT JOIN JZOption o ON 1 = 1 "
                       "LEFT JOIN CateQCSurplus s ON s.Code = ? AND s.JZMonth = o.JianZhangM AND s.fztype = 'Default' "
                       "LEFT JOIN Category a ON a.Code = ? "
                       "UNION ALL SELECT 1, JiZhangRQ, NULL, Summary, Debit, Credit, NULL, NULL, NULL, ID FROM ZhongZhang "
                       "WHERE ClassCate = ? ORDER BY 1, 2, 10"),
        {code, code, code});
    if (!rs.eof() && rs.integer(QStringLiteral("Part")) == 0) {
        rows.opening = openingEntry(rs);
        if (!rs.isNull(QStringLiteral("AccountCode")))
            rows.direction = rs.text(QStringLiteral("AccountDir"));
        rs.moveNext();
    }
    for (; !rs.eof(); rs.moveNext())
        rows.postings.push_back({rs.date(QStringLiteral("JiZhangRQ")), rs.text(QStringLiteral("Summary")).trimmed(),
                                 postedFigure(rs, QStringLiteral("Debit")), postedFigure(rs, QStringLiteral("Credit"))});
    return rows;
}

db::RowSet GeneralLedgerRows::asRowSet() const
{
    QVector<QVector<QVariant>> out;
    auto add = [&out](const GeneralLedgerEntry& e) {
        out.push_back({e.date, e.summary, core::sheetNumber(e.debit), core::sheetNumber(e.credit)});
    };
    if (opening)
        add(*opening);
    for (const GeneralLedgerEntry& e : postings)
        add(e);
    return db::RowSet({QStringLiteral("JiZhangRQ"), QStringLiteral("Summary"), QStringLiteral("Debit"), QStringLiteral("Credit")},
                      out);
}

void GeneralLedgerRows::registerProcedure()
{
    db::ProcedureRegistry::add(kProcedure, [](db::Connection& connection, db::ProcParams& params) {
        return of(connection, db::paramValue(params, QStringLiteral("ClassCate")).toString()).asRowSet();
    });
}

} // namespace qm::books
