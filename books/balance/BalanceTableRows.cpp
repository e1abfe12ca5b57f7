/*
 * Builds the balance table's rows from one grouped read of the ledger and offers them as a named
 * procedure. The chosen fields are resolved first, because the account list needs their chart
 * columns. The grouped figures are then added to the listed accounts along the parent codes,
 * rounded and written out as text. On the calling side the window's condition is packed into named
 * parameters; the registered handler unpacks the same names, so a renamed parameter has to change
 * on both sides.
 */
#include "books/balance/BalanceTableRows.h"

#include "accounts/chart/AccountPickerSource.h"
#include "accounts/common/AccountScope.h"
#include "books/conditions/BookCondition.h"
#include "books/ledger/AuxItemExpansion.h"
#include "books/ledger/LedgerEngine.h"
#include "core/CodeHelpers.h"
#include "core/SignInContext.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/SqlDialect.h"
#include "platform/db/ProcedureRegistry.h"
#include "schema/DimensionRegistry.h"

#include <QHash>
#include <QMap>
#include <QSet>

namespace qm::books {

namespace {

// An account that passed the code, level and class conditions, in the order the rows will take.
struct ListedBalanceAccount {
    QString code;
    QString name;
    QString direction;
    int level = 1;
    // True when each chosen field has a non-zero column in the account's chart row; accounts
    // without it get no rows.
    bool carriesFields = true;
};

// A field as the engine and the chart spell it: the built-in ones by their line columns.
struct BalanceField {
    // Names the field in the grouped query, whereas the two quoted names below are pasted into SQL
    // text as they stand.
    QString engineField;
    QString categoryColumn; // quoted
    QString itemTable;      // quoted
};

// Keeps the order of the requested fields, which later ties each item ID of a group to its name
// table and its column. Names match whatever their case, and an unknown one throws before any
// account or figure is read.
QVector<BalanceField> balanceFields(db::Connection& connection, const QStringList& fields)
{
    schema::DimensionRegistry registry(connection);
    const QVector<schema::Dimension> registered = registry.dimensions();
    QVector<BalanceField> out;
    for (const QString& raw : fields) {
        const QString field = raw.trimmed();
        if (field.compare(QStringLiteral("XMHS_ID"), Qt::CaseInsensitive) == 0)
            out.push_back({kProjectField, db::quoteIdentifier(connection.engine(), QStringLiteral("XMHS_ID")),
                           db::quoteIdentifier(connection.engine(), QStringLiteral("XMHS_ID"))});
        else if (field.compare(QStringLiteral("DBCK_ID"), Qt::CaseInsensitive) == 0)
            out.push_back({kWarehouseField, db::quoteIdentifier(connection.engine(), QStringLiteral("CKGL")),
                           registry.quotedItemTable(kWarehouseField)});
        else if (std::any_of(registered.begin(), registered.end(),
                             [&field](const schema::Dimension& d) { return d.field.compare(field, Qt::CaseInsensitive) == 0; }))
            out.push_back({field, registry.quotedColumn(QStringLiteral("Category"), field), registry.quotedItemTable(field)});
        else
            throw db::DbError(db::DbError::kGenericFailure, QStringLiteral("未登记的辅助核算项目: ") + field);
    }
    return out;
}

// Collects the conditions piece by piece, then reads the chart once in CodeXH order. That order is
// also the order of the finished rows.
QVector<ListedBalanceAccount> listedAccounts(db::Connection& connection, const BalanceTableQuery& q,
                                             const QVector<BalanceField>& fields)
{
    // An always-true start lets every further condition be joined with AND. First level 0 takes
    // the leaf accounts and ignores the last level; levels 1 to 2 take Layering 1 and 2, both ends
    // included.
    core::SqlCondition where{QStringLiteral("1 = 1"), {}};
    if (!q.code.isEmpty())
        where = where && accounts::AccountScope::accountAndSubAccounts(QStringLiteral("Code"), q.code);
    where = where
            && (q.firstLevel == 0
                    ? core::SqlCondition{QStringLiteral("Detail = 1"), {}}
                    : core::SqlCondition{QStringLiteral("Layering >= ? AND Layering <= ?"), {q.firstLevel, q.lastLevel}});
    if (q.accountClass != 0)
        where = where && core::SqlCondition{QStringLiteral("Type = ?"), {q.accountClass}};
    // With two fields both columns must be non-zero, and a Null counts as zero. Without fields the
    // test is the constant 1, so every listed account passes.
    QStringList carried;
    for (const BalanceField& f : fields)
        carried << QStringLiteral("coalesce(%1, 0) <> 0").arg(f.categoryColumn);
    const QString carries = carried.isEmpty()
                                ? QStringLiteral("1")
                                : QStringLiteral("CASE WHEN %1 THEN 1 ELSE 0 END").arg(carried.join(QStringLiteral(" AND ")));
    QVector<ListedBalanceAccount> out;
    accounts::PartnerNames partners(connection);
    for (db::RowSet rs = connection.query(QStringLiteral("SELECT Code, Name, SurDir, Layering, wldw, %1 AS Carries FROM Category "
                                                         "WHERE %2 ORDER BY CodeXH")
                                              .arg(carries, where.sql),
                                          where.params);
         !rs.eof(); rs.moveNext()) {
        // A partner's sub-account keeps the partner's number as its name: the partner's name is shown.
        QString name = rs.text(QStringLiteral("Name")).trimmed();
        // When the partner lookup finds nothing, the name stored in the chart stays.
        QString partnerName, partnerZjm;
        if (rs.flag(QStringLiteral("wldw")) && partners.lookup(name, partnerName, partnerZjm))
            name = partnerName;
        // A Layering below 1 is raised to 1.
        out.push_back({rs.text(QStringLiteral("Code")).trimmed(), name, rs.text(QStringLiteral("SurDir")).trimmed(),
                       std::max(1, rs.integer(QStringLiteral("Layering"))), rs.integer(QStringLiteral("Carries")) != 0});
    }
    return out;
}

// What an account (with its sub-accounts) adds up to for one item combination.
struct RolledUp {
    // Taken from the account's own group alone, never from its sub-accounts, unlike the three
    // totals below.
    Figure openingRows;
    Figure openingRowsQuantity;
    // Lines that move the opening rows on to the opening balance shown.
    Totals earlier;
    // Feeds the debit and credit columns only; the closing balance is worked out from the other
    // total.
    Totals numbered;
    Totals moved; // what the period's lines move the closing by
};

// Rounds to two places and widens again to the working precision, so the result can go on in sums:
// 0.125 becomes 0.12 and 0.135 becomes 0.14.
Figure balanceRounded(Figure value)
{
    return value.to<2>(core::HalfRounding::ToEven).to<Figure::kPlaces>();
}

// The balance is counted in the account's own direction. From 100 with debit 30 and credit 50, a
// debit account comes to 80 and a credit account to 120; a negative result stands on the opposite
// side.
Figure balanceMoved(bool debitAccount, Figure balance, Figure debit, Figure credit)
{
    return balanceRounded(debitAccount ? balance + debit - credit : balance + credit - debit);
}

// Every figure of the table is shown by the balances' one rule: halves to the even neighbour.
QString balanceAmount(Figure value)
{
    return value.to<2>(core::HalfRounding::ToEven).text();
}

// Two places without grouping, so 1234.5 reads 1234.50 where an amount reads 1,234.50.
QString balanceQuantity(Figure value)
{
    return value.to<2>(core::HalfRounding::ToEven).fixedText();
}

// The names of the items of a field by ID.
QMap<int, QString> itemNames(db::Connection& connection, const BalanceField& field)
{
    // The whole item table is read once per field, which spares a query for every row of the
    // result.
    QMap<int, QString> names;
    for (db::RowSet rs = connection.query(QStringLiteral("SELECT ID, Name FROM %1").arg(field.itemTable)); !rs.eof();
         rs.moveNext())
        names.insert(rs.integer(QStringLiteral("ID")), rs.text(QStringLiteral("Name")).trimmed());
    return names;
}

// The few accounts whose lines can reach a listed account that carries the fields: the topmost
// of those (each with its sub-accounts). The lines of a few accounts are read through the code
// index; with many, one pass over every line of the year costs less than the long condition,
// and none are named.
QStringList carryingAccounts(const QSet<QString>& listedCodes)
{
    constexpr qsizetype kFewAccounts = 32;
    QStringList topmost;
    for (const QString& code : listedCodes) {
        bool below = false;
        // The walk goes up the full parent chain, so a listed ancestor is found even when the
        // accounts between are not listed.
        for (QString parent = core::ParentCode(code); !parent.isEmpty() && !below; parent = core::ParentCode(parent))
            below = listedCodes.contains(parent);
        if (!below)
            topmost << code;
    }
    // An empty list means no restriction. That also does no harm when nothing is listed, since the
    // roll-up then finds no account to add to.
    if (topmost.isEmpty() || topmost.size() > kFewAccounts)
        return {};
    // A set has no fixed order; sorting gives the same list for the same accounts.
    topmost.sort();
    return topmost;
}

} // namespace

const QString BalanceTableRows::kProcedure = QStringLiteral("Rep_YuETJB");

// The order must match the cells that of() writes. The direction stands once here; the grid's
// second one is added by BalanceRowFilter::gridRow.
const QStringList BalanceTableRows::kColumns{
    QStringLiteral("科目代码"),     QStringLiteral("科目名称"),     QStringLiteral("方向"),
    QStringLiteral("期初余额"),     QStringLiteral("期初余量"),     QStringLiteral("本期借方发生"),
    QStringLiteral("本期借方数量"), QStringLiteral("本期贷方发生"), QStringLiteral("本期贷方数量"),
    QStringLiteral("期末余额"),     QStringLiteral("期末余量"),     QStringLiteral("级次")};

// The trailing comma yields no field, and neither does a part of spaces, which the split alone
// would let through.
QStringList BalanceTableRows::fieldsOf(const QString& fzSqlCols)
{
    QStringList out;
    for (const QString& part : fzSqlCols.split(u',', Qt::SkipEmptyParts))
        if (!part.trimmed().isEmpty())
            out << part.trimmed();
    return out;
}

// Runs in three steps: read the fields, accounts and grouped figures, roll the groups up, then
// write rows in chart order.
QVector<QStringList> BalanceTableRows::of(db::Connection& connection, const BalanceTableQuery& q)
{
    const QVector<BalanceField> fields = balanceFields(connection, q.fields);
    const QVector<ListedBalanceAccount> listed = listedAccounts(connection, q, fields);

    // Only these codes can collect figures below, so an account that lacks a chosen field gets
    // nothing, even from its sub-accounts.
    QSet<QString> listedCodes;
    for (const ListedBalanceAccount& a : listed)
        if (a.carriesFields)
            listedCodes.insert(a.code);

    GroupedQuery grouped;
    grouped.accountCode = q.code;
    if (!fields.isEmpty())
        grouped.onlyAccounts = carryingAccounts(listedCodes);
    grouped.period = LedgerPeriod::months(q.firstMonth, q.lastMonth);
    grouped.postedOnly = !q.includeUnposted;
    // The order given here is the order of the item IDs in each group's key.
    for (const BalanceField& f : fields)
        grouped.groupFields << f.engineField;
    grouped.businessDate = q.businessDate;
    // Without a recorded opening month the books count as opened in month 1.
    grouped.openingMonth = LedgerEngine::openingMonth(connection).value_or(1);
    const QVector<GroupedFigures> figures = LedgerEngine(connection).grouped(grouped);
    QVector<QMap<int, QString>> names;
    for (const BalanceField& f : fields)
        names << itemNames(connection, f);

    // Each group adds to the listed accounts on its way up the chart: its own account's opening
    // rows, and its lines to the account and every listed account above it.
    QHash<QString, QMap<QVector<int>, RolledUp>> rolled;
    // The empty key is the one combination there is without fields. With fields no rows are
    // seeded, so an account without groups does not appear.
    if (fields.isEmpty())
        for (const QString& code : listedCodes)
            rolled[code][{}]; // a row for every account, figures or not
    for (const GroupedFigures& g : figures) {
        for (QString code = g.accountCode; !code.isEmpty(); code = core::ParentCode(code)) {
            // Skips on instead of stopping: an unlisted account may still have a listed one above
            // it, as when only levels 1 and 3 would match.
            if (!listedCodes.contains(code))
                continue;
            RolledUp& r = rolled[code][g.items];
            // A group on a sub-account with a debit of 50 adds 50 to itself and to its listed
            // parent, but its opening rows go to itself alone. A parent's opening comes from its
            // own group's rows.
            if (code == g.accountCode) {
                r.openingRows += g.openingRows;
                r.openingRowsQuantity += g.openingRowsQuantity;
            }
            r.earlier.add(g.earlier);
            r.numbered.add(g.numbered);
            r.moved.add(g.moved);
        }
    }

    QVector<QStringList> out;
    for (const ListedBalanceAccount& a : listed) {
        if (!a.carriesFields)
            continue;
        // An account that no group reached gives an empty map and so no row. Within an account the
        // rows follow the item IDs, the map's key order.
        const QMap<QVector<int>, RolledUp> byItems = rolled.value(a.code);
        const bool debitAccount = isDebitDirection(a.direction);
        for (auto it = byItems.cbegin(); it != byItems.cend(); ++it) {
            const RolledUp& r = it.value();
            // With opening rows of 100 and earlier lines of 20 debit and 5 credit, a debit account
            // opens at 115.
            const Figure opening = balanceMoved(debitAccount, r.openingRows, r.earlier.debit, r.earlier.credit);
            const Figure openingQuantity =
                balanceMoved(debitAccount, r.openingRowsQuantity, r.earlier.debitQuantity, r.earlier.creditQuantity);
            // Starts from the rounded opening, so the chain stays in whole cents: 115 with 10
            // debit and 25 credit closes at 100. It uses the moved total, so it need not equal the
            // opening plus the columns shown.
            const Figure closing = balanceMoved(debitAccount, opening, r.moved.debit, r.moved.credit);
            const Figure closingQuantity =
                balanceMoved(debitAccount, openingQuantity, r.moved.debitQuantity, r.moved.creditQuantity);
            QStringList row{a.code, a.name};
            for (int f = 0; f < fields.size(); ++f) {
                // ID 0 means no item and leaves the cell blank. An ID missing from the item table
                // is shown as its number, so the row can still be told apart.
                const int id = it.key().value(f);
                row << (id == 0 ? QString() : names.at(f).value(id, QString::number(id)));
            }
            // Must keep the order of kColumns from the direction onward.
            row << a.direction << balanceAmount(opening) << balanceQuantity(openingQuantity) << balanceAmount(r.numbered.debit)
                << balanceQuantity(r.numbered.debitQuantity) << balanceAmount(r.numbered.credit)
                << balanceQuantity(r.numbered.creditQuantity) << balanceAmount(closing) << balanceQuantity(closingQuantity)
                << QString::number(a.level);
            out << row;
        }
    }
    return out;
}

// Fields go in after code and name, each one place further, so two of them take columns 2 and 3 in
// their given order. Every value stays text.
db::RowSet BalanceTableRows::asRowSet(const QVector<QStringList>& rows, const QStringList& fields)
{
    QStringList columns = kColumns;
    for (int f = 0; f < fields.size(); ++f)
        columns.insert(2 + f, fields.at(f));
    QVector<QVector<QVariant>> values;
    for (const QStringList& row : rows) {
        QVector<QVariant> cells;
        for (const QString& cell : row)
            cells << cell;
        values << cells;
    }
    return db::RowSet(columns, values);
}

// The rows come back without the zero and range filters applied; the window does that itself. The
// field list ends with a comma, or is empty when no dimension is chosen.
db::RowSet BalanceTableRows::called(db::Connection& connection, const BalanceCondition& c)
{
    db::ProcParams params{
        {QStringLiteral("All"), c.ledger.includeUnposted ? 1 : 0},
        {QStringLiteral("CateCode"), c.ledger.code},
        {QStringLiteral("SMonth"), c.ledger.firstMonth},
        {QStringLiteral("EMonth"), c.ledger.lastMonth},
        {QStringLiteral("Jc"), c.ledger.firstLevel},
        {QStringLiteral("Jc1"), c.ledger.lastLevel},
        {QStringLiteral("CateClass"), c.accountClass},
        {QStringLiteral("jeMax"), c.jeMax},
        {QStringLiteral("jeMin"), c.jeMin},
        {QStringLiteral("jeOper"), c.jeOper},
        {QStringLiteral("ckYEZero"), c.omitZero ? 1 : 0},
        {QStringLiteral("FzSqlCols"), c.dimensionFields.isEmpty() ? QString() : c.dimensionFields.join(u',') + u','}};
    return connection.call(kProcedure, params);
}

void BalanceTableRows::registerProcedure()
{
    db::ProcedureRegistry::add(kProcedure, [](db::Connection& connection, db::ProcParams& params) {
        // Text that is no number reads as 0, which means leaf accounts for Jc and every class for
        // CateClass.
        auto number = [&params](const char* name) { return db::paramValue(params, QString::fromLatin1(name)).toInt(); };
        BalanceTableQuery q;
        q.includeUnposted = number("All") != 0;
        q.code = db::paramValue(params, QStringLiteral("CateCode")).toString().trimmed();
        q.firstMonth = number("SMonth");
        q.lastMonth = number("EMonth");
        q.firstLevel = number("Jc");
        q.lastLevel = number("Jc1");
        q.accountClass = number("CateClass");
        q.fields = fieldsOf(db::paramValue(params, QStringLiteral("FzSqlCols")).toString());
        // Read at each call, not at registration, so a changed work date takes effect with the
        // next query.
        q.businessDate = gWorkDate; // the months are those of the business year
        return asRowSet(of(connection, q), q.fields);
    });
}

} // namespace qm::books
