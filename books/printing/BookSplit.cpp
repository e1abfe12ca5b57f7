/*
 * Selects the detail accounts of a code range and splits each into books, one for each combination
 * of items found in the chosen dimensions. accounts notes which of those dimensions an account
 * keeps; books then gathers combinations from the opening balances and the voucher lines, removes
 * duplicates and sorts them by item name. Each resulting book carries the conditions that select
 * its figures and a suffix for its title. Item names are read once per field and kept for the life
 * of the object, so one instance should serve a whole run.
 */
#include "books/printing/BookSplit.h"

#include "accounts/common/AccountScope.h"
#include "accounts/dimensions/DimensionFunctions.h"
#include "books/ledger/AccountCodeRange.h"
#include "books/ledger/AuxItemExpansion.h"
#include "books/ledger/ConditionSql.h"
#include "core/MonthRange.h"
#include "platform/db/Connection.h"
#include "platform/db/SqlDialect.h"
#include "schema/DimensionRegistry.h"

#include <QSet>

#include <algorithm>

namespace qm::books {

namespace {

bool splitIsField(const QString& field, const QString& builtIn)
{
    return field.compare(builtIn, Qt::CaseInsensitive) == 0;
}

// The fields of `chosen` that the account keeps, in the window's order.
QStringList splitKeptFields(const BookAccount& account, const QVector<ChosenDimension>& chosen)
{
    // The flags are looked up under the trimmed, upper-case field name, the same key that accounts
    // stores. A field without an entry counts as not kept.
    QStringList fields;
    for (const ChosenDimension& d : chosen)
        if (account.kept.value(d.field.trimmed().toUpper(), false))
            fields << d.field.trimmed();
    return fields;
}

} // namespace

// The project and warehouse fields have flag columns with names of their own; for any other
// dimension the flag column is named after the field.
QString BookSplit::flagColumn(const QString& field)
{
    if (splitIsField(field, kProjectField))
        return QStringLiteral("XMHS_ID");
    if (splitIsField(field, kWarehouseField))
        return QStringLiteral("CKGL");
    return field.trimmed();
}

QVector<BookAccount> BookSplit::accounts(const QString& firstCode, const QString& lastCode,
                                         const QVector<ChosenDimension>& dimensions)
{
    schema::DimensionRegistry registry(m_connection);
    QStringList columns;
    for (const ChosenDimension& d : dimensions) {
        const QString flag = flagColumn(d.field);
        // The two fixed column names go into the SQL directly, while other names come from the
        // chosen dimensions and are quoted by the registry.
        columns << (flag == QStringLiteral("XMHS_ID") || flag == QStringLiteral("CKGL")
                        ? flag
                        : registry.quotedColumn(QStringLiteral("Category"), d.field.trimmed()));
    }
    // The leading comma belongs to the extra columns, so the SELECT stays valid when no dimension
    // is chosen.
    const QString extra = columns.isEmpty() ? QString() : u',' + columns.join(u',');
    QVector<BookAccount> out;
    for (db::RowSet rs = m_connection.query(QStringLiteral("SELECT Code, PathName, SurDir%1 FROM Category WHERE Detail = 1 "
                                                           "AND Code >= ? AND Code <= ? ORDER BY CodeXH")
                                                .arg(extra),
                                            AccountCodeRange::bounds(firstCode, lastCode));
         !rs.eof(); rs.moveNext()) {
        BookAccount a;
        a.code = rs.text(QStringLiteral("Code")).trimmed();
        a.pathName = rs.text(QStringLiteral("PathName")).trimmed();
        a.direction = rs.text(QStringLiteral("SurDir")).trimmed();
        for (int i = 0; i < dimensions.size(); ++i) {
            // The flags follow Code, PathName and SurDir, which take positions 0 to 2, so the
            // first flag is at 3. A column added before them must move this offset. Null and 0
            // both mean not kept.
            const QVariant flag = rs.valueAt(rs.position(), 3 + i);
            a.kept.insert(dimensions.at(i).field.trimmed().toUpper(), !flag.isNull() && db::RowSet::toNumber(flag) != 0);
        }
        out << a;
    }
    return out;
}

QVector<AccountBook> BookSplit::books(const BookAccount& account, const QVector<ChosenDimension>& chosen, int firstMonth,
                                      int lastMonth, const QDate& businessDate, int openingMonth)
{
    const QStringList fields = splitKeptFields(account, chosen);
    // With no kept dimension the account is one book, without conditions or suffix. Returning an
    // empty list instead would drop the account from the run.
    if (fields.isEmpty())
        return {AccountBook{}};

    const int year = businessDate.year();
    const bool signedDirection = account.direction == QStringLiteral("借") || account.direction == QStringLiteral("贷");
    // Accounts with a fixed side, 借 or 贷, are searched from January whatever the first month;
    // others start at the first month, held within 1 to 12. For months 5 to 6 of 2024 a 借 account
    // is searched from 2024-01-01 and an account without a side from 2024-05-01.
    const QDate from(year, signedDirection ? 1 : std::clamp(firstMonth, 1, 12), 1);
    const QDate end = core::MonthRange::month(year, lastMonth).end();
    QVector<QVector<int>> combinations = openingCombinations(account.code, fields, openingMonth);
    // An empty date range skips the voucher query, and the opening combinations alone make the
    // books.
    if (from < end)
        combinations += lineCombinations(account, fields, from, end);

    QVector<QMap<int, QString>> names;
    // The name maps stand in the order of the fields, so index i means the same dimension in
    // names, in fields and in each combination.
    for (const QString& field : fields)
        names << itemNames(field);
    QSet<QVector<int>> seen;
    QVector<QVector<int>> unique;
    // A combination with both an opening balance and voucher lines turns up in both lists but must
    // give one book, or its pages would be printed twice.
    for (const QVector<int>& c : combinations)
        if (!seen.contains(c)) {
            seen.insert(c);
            unique << c;
        }
    // Compares field by field, first by name and then by ID. The ID settles equal names: two items
    // both named "A" with IDs 7 and 3 come out as 3, 7. This keeps the order the same on every
    // call, which the directory's page numbers depend on. An ID without a name sorts as empty
    // text, ahead of named items.
    std::sort(unique.begin(), unique.end(), [&](const QVector<int>& a, const QVector<int>& b) {
        for (int i = 0; i < a.size(); ++i) {
            const int byName = QString::compare(names.at(i).value(a.at(i)), names.at(i).value(b.at(i)));
            if (byName != 0)
                return byName < 0;
            if (a.at(i) != b.at(i))
                return a.at(i) < b.at(i);
        }
        return false;
    });

    QVector<AccountBook> out;
    for (const QVector<int>& c : unique) {
        AccountBook book;
        for (int i = 0; i < fields.size(); ++i) {
            // Each field adds one condition, all joined with And, and one part of the suffix.
            // Items named North and Steel give "\North\Steel", which the printer appends to the
            // account's path name.
            book.conditions.push_back({fields.at(i), {c.at(i)}, ConditionJoin::And});
            book.suffix += u'\\' + names.at(i).value(c.at(i)).trimmed();
        }
        out << book;
    }
    return out;
}

// An opening row counts for the combination of its items when its fzType names every field;
// a row whose combination cannot be read (no item at a field's place) stands for none.
QVector<QVector<int>> BookSplit::openingCombinations(const QString& code, const QStringList& fields, int openingMonth)
{
    QVector<QVector<int>> out;
    for (db::RowSet rs = m_connection.query(
             QStringLiteral("SELECT fztype, IDNumber FROM CateQCSurplus WHERE Code = ? AND JZMonth = ?"), {code, openingMonth});
         !rs.eof(); rs.moveNext()) {
        const QString fzType = rs.text(QStringLiteral("fztype"));
        const QString idNumber = rs.text(QStringLiteral("IDNumber"));
        QVector<int> items;
        for (const QString& field : fields) {
            // The field's position within fzType is also the position of its item in IDNumber. An
            // index of 0 or less means the field isn't there and is treated like a missing item.
            const int index = accounts::DimensionFunctions::fzIndex(field, fzType);
            const QVariant item = index > 0 ? accounts::DimensionFunctions::indexValue(idNumber, index) : QVariant();
            if (item.isNull())
                break;
            items << item.toInt();
        }
        // A row that broke off early has fewer items than fields and is dropped, so every
        // combination returned has one item for each field.
        if (items.size() == fields.size())
            out << items;
    }
    return out;
}

QVector<QVector<int>> BookSplit::lineCombinations(const BookAccount& account, const QStringList& fields, const QDate& from,
                                                  const QDate& end)
{
    QStringList columns;
    // The date range is half open: a line dated on the end date itself is left out.
    QString where = QStringLiteral("g.JiZhangFlag = 1 AND g.CerDate >= ? AND g.CerDate < ?");
    for (const QString& field : fields) {
        const QString column = QStringLiteral("d.") + ConditionSql::lineColumn(m_connection, field);
        // A line that lacks an item in any of the fields belongs to no combination. The filter
        // also keeps nulls from being read as item numbers below.
        columns << column;
        where += QStringLiteral(" AND %1 IS NOT NULL").arg(column);
    }
    // Lines entered on sub-accounts count toward the account's combinations as well.
    const core::SqlCondition scope = accounts::AccountScope::accountAndSubAccounts(QStringLiteral("d.ClassCate"), account.code);
    QVector<QVector<int>> out;
    for (db::RowSet rs =
             m_connection.query(QStringLiteral("SELECT DISTINCT %1 FROM CerDetail d JOIN CerGather g ON g.AutoNum = d.AutoNum "
                                               "WHERE %2 AND %3")
                                    .arg(columns.join(u','), where, scope.sql),
                                QVariantList{from, end} + scope.params);
         !rs.eof(); rs.moveNext()) {
        // DISTINCT removes repeats within this query only; those shared with the opening balances
        // are removed in books.
        QVector<int> items;
        for (int i = 0; i < fields.size(); ++i)
            items << static_cast<int>(db::RowSet::toNumber(rs.valueAt(rs.position(), i)));
        out << items;
    }
    return out;
}

// Reads a field's item table on first use and answers later calls from memory, so splitting many
// accounts doesn't repeat the query. Names changed in the database after that aren't seen by this
// object. The result refers to the stored map, and books takes its own copy.
const QMap<int, QString>& BookSplit::itemNames(const QString& field)
{
    const auto known = m_itemNames.constFind(field);
    if (known != m_itemNames.cend())
        return *known;
    // The project field has a fixed item table, quoted for the database engine in use; the tables
    // of other fields are found through the registry.
    const QString table = splitIsField(field, kProjectField)
                              ? db::quoteIdentifier(m_connection.engine(), QStringLiteral("XMHS_ID"))
                              : schema::DimensionRegistry(m_connection).quotedItemTable(field);
    QMap<int, QString> names;
    for (db::RowSet rs = m_connection.query(QStringLiteral("SELECT ID, Name FROM %1").arg(table)); !rs.eof(); rs.moveNext())
        names.insert(rs.integer(QStringLiteral("ID")), rs.text(QStringLiteral("Name")).trimmed());
    return m_itemNames[field] = names;
}

} // namespace qm::books
