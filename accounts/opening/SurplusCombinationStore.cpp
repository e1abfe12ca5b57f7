/*
 * Keeps an account's opening balances by combination of dimension items, as rows of CateQCSurplus
 * keyed by code, month, field list and item list. account() tells which dimensions apply, rows()
 * reads the stored combinations, and the writing methods take back what the window last showed.
 * Each write opens a write-lock transaction, reads the database again and compares it with the
 * shown state before it changes a row. A refusal returns before anything is written.
 */
#include "accounts/opening/SurplusCombinationStore.h"

#include "accounts/dimensions/DimensionFunctions.h"
#include "common/lists/ReferencedRecords.h"
#include "common/lists/StaleRefusal.h"
#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"

namespace qm::accounts {

namespace {

const QString kProjectField = QStringLiteral("XMHS_ID");
const QString kWarehouses = QStringLiteral("DBck_ID");

} // namespace

// The list follows the order of the dimensions, and idList() must be given its IDs in that same
// order, since itemOf() finds an item by its field's position. Project and warehouse together give
// "XMHS_ID,DBck_ID".
QString CombinationAccount::fzTypeList() const
{
    QStringList fields;
    for (const schema::Dimension& d : dimensions)
        fields << d.field;
    return fields.join(u',');
}

// Mirrors the stored cell in memory, so that the next choose() or remove() finds the shown values
// equal to the stored ones without reading the rows again. An outcome other than Written is taken
// as no row being stored under the key.
void ShownCombination::typed(const BalanceCell& cell, OpeningBalanceStore::Stored outcome)
{
    if (outcome != OpeningBalanceStore::Stored::Written) {
        values.reset();
        return;
    }
    // The first amount typed into an unstored combination starts from default values: a debit of
    // 100 sets that one field and leaves the others as constructed.
    BalanceValues& v = values ? *values : values.emplace();
    const auto take = [&cell](core::Money& amount, core::Quantity& quantity) {
        if (cell.quantity)
            quantity = cell.quantityValue;
        else
            amount = cell.amount;
    };
    switch (cell.column) {
    case BalanceColumn::Debit: take(v.debit, v.quantityDebit); break;
    case BalanceColumn::Credit: take(v.credit, v.quantityCredit); break;
    case BalanceColumn::Surplus: take(v.surplus, v.quantitySurplus); break;
    }
}

SurplusCombinationStore::SurplusCombinationStore(db::Connection& connection, QString code, int month)
    : m_connection(connection), m_code(std::move(code)), m_month(month)
{
}

CombinationAccount SurplusCombinationStore::account()
{
    schema::DimensionRegistry registry(m_connection);
    const QVector<schema::Dimension> registered = registry.dimensions();
    QString flags;
    // The flag columns have names that come from the registry, so each is quoted and read back
    // under an alias by position: the second registered dimension is dim1.
    for (int i = 0; i < registered.size(); ++i)
        flags +=
            QStringLiteral(", %1 AS dim%2").arg(registry.quotedColumn(QStringLiteral("Category"), registered[i].field)).arg(i);
    const db::RowSet rs = m_connection.query(
        QStringLiteral("SELECT SurDir, Unit, Quantity, XMHS_ID, CKGL%1 FROM Category WHERE Code = ?").arg(flags), {m_code});
    CombinationAccount a;
    if (rs.recordCount() == 0)
        return a;
    a.surDir = rs.text(QStringLiteral("SurDir")).trimmed();
    a.unit = rs.text(QStringLiteral("Unit")).trimmed();
    a.quantity = rs.flag(QStringLiteral("Quantity"));
    if (rs.flag(QStringLiteral("XMHS_ID")))
        a.dimensions.push_back({QStringLiteral("项目核算"), kProjectField});
    if (rs.flag(QStringLiteral("CKGL")))
        a.dimensions.push_back({QStringLiteral("仓库核算"), kWarehouses});
    for (int i = 0; i < registered.size(); ++i)
        if (rs.flag(QStringLiteral("dim%1").arg(i)))
            a.dimensions.push_back(registered[i]);
    return a;
}

QVector<CombinationRow> SurplusCombinationStore::rows()
{
    QVector<CombinationRow> out;
    for (db::RowSet rs = m_connection.query(QStringLiteral("SELECT * FROM CateQCSurplus WHERE Code = ? AND JZMonth = ? "
                                                           "AND fztype <> 'Default' ORDER BY IDNumber"),
                                            {m_code, m_month});
         !rs.eof(); rs.moveNext()) {
        // The key keeps the stored text untrimmed because choose() and remove() match rows by it;
        // itemOf() works on the trimmed copies.
        const CombinationKey key{rs.text(QStringLiteral("fztype")), rs.text(QStringLiteral("IDNumber"))};
        out.push_back({key.fztype.trimmed(), key.idNumber.trimmed(), BalanceValues::of(rs), key});
    }
    return out;
}

// The project table bears its field's name; other fields get their table from the registry. The
// table name goes into the SQL as text, so a field the registry doesn't know must return before
// the query is built.
std::optional<QString> SurplusCombinationStore::itemName(const QString& field, int id)
{
    QString table;
    if (field.compare(kProjectField, Qt::CaseInsensitive) == 0) {
        table = kProjectField;
    } else {
        schema::DimensionRegistry registry(m_connection);
        if (!registry.itemTable(field))
            return std::nullopt;
        table = registry.quotedItemTable(field);
    }
    const db::RowSet rs = m_connection.query(QStringLiteral("SELECT Name FROM %1 WHERE ID = ?").arg(table), {id});
    if (rs.recordCount() == 0)
        return std::nullopt;
    return rs.text(QStringLiteral("Name")).trimmed();
}

// An empty ID after a filled one still adds its comma, which keeps later IDs in place: "5", "",
// "7" gives "5,,7".
QString SurplusCombinationStore::idList(const QStringList& ids)
{
    QString list;
    for (const QString& id : ids) {
        if (!list.isEmpty())
            list += u',';
        list += id;
    }
    return list;
}

// With fztype "XMHS_ID,DBck_ID" and idNumber "5,7", the field DBck_ID gives 7. Position 0 means
// the field is not in the list.
std::optional<int> SurplusCombinationStore::itemOf(const CombinationRow& row, const QString& field)
{
    const int position = DimensionFunctions::fzIndex(field, row.fztype);
    if (position == 0)
        return std::nullopt;
    const QVariant id = DimensionFunctions::indexValue(row.idNumber, position);
    if (id.isNull())
        return std::nullopt;
    return id.toInt();
}

std::optional<BalanceValues> SurplusCombinationStore::stored(const CombinationKey& key)
{
    return OpeningBalanceStore(m_connection).storedRow(m_code, m_month, key.fztype, key.idNumber);
}

// Gathers the account and the items of the key, then checks them together. Names pair with fields
// by index, so shownNames must follow the order of key.fztype; past its end value(i) gives an
// empty name. A missing ID, or one of 0 or less, is not looked up.
common::StoreResult SurplusCombinationStore::namedStand(const CombinationKey& key, const QStringList& shownNames)
{
    common::ReferencedRecords named(m_connection);
    named.account(m_code);
    const CombinationRow row{key.fztype.trimmed(), key.idNumber.trimmed(), {}, key};
    const QStringList fields = row.fztype.split(u',');
    for (int i = 0; i < fields.size(); ++i) {
        // A field the registry no longer knows has no items to name.
        const QString field = fields[i].trimmed();
        if (field.compare(kProjectField, Qt::CaseInsensitive) != 0 && !named.registry().itemTable(field))
            continue;
        if (const std::optional<int> id = itemOf(row, field); id && *id > 0)
            named.dimensionItem(field, *id, shownNames.value(i));
    }
    return named.check();
}

// The old values must be read after the lock is taken, because they are both compared with the
// shown ones and handed back in values.
SurplusCombinationStore::Choice SurplusCombinationStore::choose(const ShownCombination& shown, const CombinationKey& to,
                                                                const QStringList& toNames, BalanceValues& values,
                                                                QString& refusal)
{
    const CombinationKey& from = shown.key;
    db::Transaction tx(m_connection, db::Transaction::WriteLock);
    const std::optional<BalanceValues> old = stored(from);
    // Having no row differs from having a row of zeros: a combination shown as unstored counts as
    // moved once a row exists for it, just as a shown debit of 100 does against a stored 150.
    if (!(ShownCombination{from, old} == shown))
        return Choice::Moved;
    // Must come before the duplicate check, which would otherwise find the row itself. Nothing is
    // written here, so an unstored combination stays unstored.
    if (from == to) {
        values = old.value_or(BalanceValues{});
        return Choice::Stored;
    }
    if (stored(to))
        return Choice::Duplicate;
    // The account's delete looks for its opening rows under the same lock; an item picked before
    // its delete would leave the row naming nothing.
    if (const common::StoreResult stand = namedStand(to, toNames); !stand) {
        refusal = stand.message;
        return Choice::Gone;
    }
    // The update changes just the two key columns, so the amounts travel with the row. The insert
    // names no amounts and leaves them to the table's column defaults.
    if (old)
        m_connection.execute(QStringLiteral("UPDATE CateQCSurplus SET fztype = ?, IDNumber = ? WHERE Code = ? AND "
                                            "JZMonth = ? AND fztype = ? AND IDNumber = ?"),
                             {to.fztype, to.idNumber, m_code, m_month, from.fztype, from.idNumber});
    else
        m_connection.execute(QStringLiteral("INSERT INTO CateQCSurplus (Code, JZMonth, fztype, IDNumber) VALUES (?, ?, ?, ?)"),
                             {m_code, m_month, to.fztype, to.idNumber});
    tx.commit();
    values = old.value_or(BalanceValues{});
    return Choice::Stored;
}

common::StoreResult SurplusCombinationStore::remove(const ShownCombination& shown)
{
    db::Transaction tx(m_connection, db::Transaction::WriteLock);
    // A combination is its key, and nothing stored under it is what the window shows of a row
    // typed back to zero: it is never gone, only moved.
    const std::optional<ShownCombination> now = ShownCombination{shown.key, stored(shown.key)};
    if (common::StoreResult same = common::refusedUnlessAsShown(now, shown, db::StaleRecord::defaultMessage()); !same)
        return same;
    m_connection.execute(
        QStringLiteral("DELETE FROM CateQCSurplus WHERE Code = ? AND JZMonth = ? AND fztype = ? AND IDNumber = ?"),
        {m_code, m_month, shown.key.fztype, shown.key.idNumber});
    tx.commit();
    return common::StoreResult::done();
}

std::optional<OpeningBalanceStore::Stored> SurplusCombinationStore::storeCell(const CombinationAccount& account,
                                                                              const QString& shownAccount,
                                                                              const QStringList& shownNames,
                                                                              const BalanceCell& cell)
{
    db::Transaction tx(m_connection, db::Transaction::WriteLock);
    if (!OpeningBalanceStore(m_connection).accountAsShown(m_code, shownAccount))
        return std::nullopt;
    const CombinationRow row{cell.fztype.trimmed(), cell.idNumber.trimmed(), {}, {cell.fztype, cell.idNumber}};
    for (int i = 0; i < account.dimensions.size() && i < shownNames.size(); ++i) {
        // The grid shows no name for an item gone before it was filled.
        const QString& field = account.dimensions[i].field;
        const QString shown = shownNames[i].trimmed();
        const std::optional<int> id = itemOf(row, field);
        // An empty shown name matches just an item that can't be found; a shown "A" against a
        // stored "B", or against a missing item, refuses the cell.
        if (id && itemName(field, *id) != (shown.isEmpty() ? std::nullopt : std::optional(shown)))
            return std::nullopt;
    }
    const OpeningBalanceStore::Stored stored = OpeningBalanceStore(m_connection).storeCell(cell);
    tx.commit();
    return stored;
}

common::StoreResult SurplusCombinationStore::clear(const QString& shownName)
{
    db::Transaction tx(m_connection, db::Transaction::WriteLock);
    // Codes come back once an account is deleted: the question named the account the window shows.
    if (common::StoreResult same = OpeningBalanceStore(m_connection).accountAsShown(m_code, shownName); !same)
        return same;
    m_connection.execute(QStringLiteral("DELETE FROM CateQCSurplus WHERE Code = ? AND JZMonth = ?"), {m_code, m_month});
    tx.commit();
    return common::StoreResult::done();
}

} // namespace qm::accounts
