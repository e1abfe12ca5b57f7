/*
 * Reads and writes the opening-balance rows in CateQCSurplus, the account data in Category and the
 * build month in JZOption. A balance row is found by Code, JZMonth, fztype and IDNumber, where
 * 'Default' with '0' marks an account's own row and other pairs a combination's. Reads turn result
 * rows into plain structs. Writes open a transaction with the write lock before they look at
 * anything, so what they checked still holds when they write. Where the window passes the name it
 * shows, that name is compared inside the same lock first.
 */
#include "accounts/opening/OpeningBalanceStore.h"

#include "accounts/common/AccountCode.h"
#include "accounts/common/AccountScope.h"
#include "common/lists/StaleRefusal.h"
#include "core/BalanceHelpers.h"
#include "core/StoredAmount.h"
#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"
#include "schema/DimensionRegistry.h"

#include <array>

namespace qm::accounts {

namespace {

// Goes into the SQL as text, so it adds no question mark and leaves the order of the bound values
// alone.
const QString kOwnRow = QStringLiteral("fztype = 'Default' AND IDNumber = '0'");

// The column of a value: money or quantity, debit, credit or balance.
QString valueColumn(bool quantity, BalanceColumn column)
{
    // Both arrays follow the order of BalanceColumn, whose value is the index: Credit is 1 and
    // gives CreditSum or QuantityCredit. Reordering the enum without them would send values to the
    // wrong column.
    static const std::array<const char*, 3> money = {"DebitSum", "CreditSum", "Surplus"};
    static const std::array<const char*, 3> amount = {"QuantityDebit", "QuantityCredit", "QuantitySurplus"};
    return QLatin1String((quantity ? amount : money).at(static_cast<size_t>(column)));
}

const QStringList& valueColumns()
{
    // storeCell compares these names with what valueColumn returns to leave out the edited column,
    // so both must spell them alike.
    static const QStringList columns = {QStringLiteral("DebitSum"),       QStringLiteral("CreditSum"),
                                        QStringLiteral("Surplus"),        QStringLiteral("QuantityDebit"),
                                        QStringLiteral("QuantityCredit"), QStringLiteral("QuantitySurplus")};
    return columns;
}

// Builds the WHERE text for accounts(), whose query names QCateSurplus v. Values travel beside the
// text as parameters. Root without nextLevelOnly yields "1 = 1", because the query needs some
// condition after its WHERE.
SqlCondition condition(const SurplusSelection& s)
{
    const QString firstLevel = QStringLiteral("length(rtrim(v.Code)) = %1").arg(AccountCode::kFirstLevelLength);
    switch (s.kind) {
    case SurplusSelection::Root: return {s.nextLevelOnly ? firstLevel : QStringLiteral("1 = 1"), {}};
    case SurplusSelection::Class:
        return {QStringLiteral("v.Type = ?") + (s.nextLevelOnly ? QStringLiteral(" AND ") + firstLevel : QString()), {s.classId}};
    case SurplusSelection::AccountAlone: return AccountScope::account(QStringLiteral("v.Code"), s.code);
    case SurplusSelection::BelowAccount: break;
    }
    // Only BelowAccount gets here. With depth 2 and nextLevelOnly the accounts of Layering 3
    // remain; without the option sub-accounts of deeper levels are listed too.
    SqlCondition below = AccountScope::subAccounts(QStringLiteral("v.Code"), s.code);
    if (s.nextLevelOnly)
        below = below && SqlCondition{QStringLiteral("v.Layering = ?"), {s.depth + 1}};
    return below;
}

// Later rules override earlier ones. A warehouse account is entered by combination, where the
// warehouse is a dimension like the data-defined ones.
SurplusRowKind kindOf(const db::RowSet& rs, const QStringList& dimensionFlags)
{
    // A detail account with both Wldw and CKGL set passes through Detail and Partner and ends as
    // Dimension. The later flags also win over NotDetail.
    SurplusRowKind kind = rs.flag(QStringLiteral("Detail")) ? SurplusRowKind::Detail : SurplusRowKind::NotDetail;
    if (rs.flag(QStringLiteral("Wldw")))
        kind = SurplusRowKind::Partner;
    if (rs.flag(QStringLiteral("xmhs_id")))
        kind = SurplusRowKind::Project;
    if (rs.flag(QStringLiteral("CKGL")))
        kind = SurplusRowKind::Dimension;
    for (const QString& flag : dimensionFlags)
        if (rs.flag(flag))
            kind = SurplusRowKind::Dimension;
    return kind;
}

} // namespace

BalanceValues BalanceValues::of(const db::RowSet& rs)
{
    // The braces fill the members in their declared order, so this list and the struct must change
    // together.
    return {core::storedAmount(rs, QStringLiteral("DebitSum")),
            core::storedAmount(rs, QStringLiteral("CreditSum")),
            core::storedAmount(rs, QStringLiteral("Surplus")),
            core::storedAmount<core::Quantity>(rs, QStringLiteral("QuantityDebit")),
            core::storedAmount<core::Quantity>(rs, QStringLiteral("QuantityCredit")),
            core::storedAmount<core::Quantity>(rs, QStringLiteral("QuantitySurplus"))};
}

BookOpening OpeningBalanceStore::bookOpening()
{
    BookOpening out;
    const db::RowSet rs = m_connection.query(QStringLiteral("SELECT JianZhang, JianZhangM, JieZhangM FROM JZOption"));
    if (rs.recordCount() == 0)
        return out;
    // Only whether JianZhang holds a value counts, not which value.
    out.booksOpened = !rs.isNull(QStringLiteral("JianZhang"));
    const int month = rs.integer(QStringLiteral("JianZhangM"));
    // A stored 0 or 13 leaves buildMonth empty, so a caller that finds a month can rely on 1 to
    // 12.
    if (!rs.isNull(QStringLiteral("JianZhangM")) && month >= 1 && month <= 12)
        out.buildMonth = month;
    return out;
}

void OpeningBalanceStore::setBuildMonth(int month)
{
    db::Transaction tx(m_connection, db::Transaction::WriteLock);
    // The UPDATE needs no WHERE, since the table is treated as holding one row. A count of 0 means
    // there is none yet, and the INSERT follows under the same lock, so two callers cannot both
    // find the table empty and add a row each.
    if (m_connection.execute(QStringLiteral("UPDATE JZOption SET JianZhangM = ?"), {month}) == 0)
        m_connection.execute(QStringLiteral("INSERT INTO JZOption (JianZhangM) VALUES (?)"), {month});
    tx.commit();
}

bool OpeningBalanceStore::hasAnyBalance()
{
    // One row settles the answer; a row whose values are all zero counts as well.
    return m_connection.query(QStringLiteral("SELECT Code FROM CateQCSurplus LIMIT 1")).recordCount() > 0;
}

QVector<SurplusAccount> OpeningBalanceStore::accounts(const SurplusSelection& selection)
{
    schema::DimensionRegistry registry(m_connection);
    QStringList flags;
    QString flagColumns;
    for (const schema::Dimension& d : registry.dimensions()) {
        // The prefix keeps a dimension's flag apart from a column of the same name that v.* may
        // bring. kindOf looks the flags up by these aliases.
        flags << QStringLiteral("dim_") + d.field;
        flagColumns +=
            QStringLiteral(", c.%1 AS %2").arg(registry.quotedColumn(QStringLiteral("Category"), d.field), flags.constLast());
    }
    const SqlCondition where = condition(selection);
    QVector<SurplusAccount> out;
    // Both texts go in through one arg() call, so a percent sign and digit inside one of them is
    // not taken for a placeholder. The inner join leaves out a row of QCateSurplus whose code is
    // not in Category.
    for (db::RowSet rs = m_connection.query(
             QStringLiteral("SELECT v.*%1 FROM QCateSurplus v JOIN Category c ON c.Code = v.Code WHERE %2 ORDER BY v.CodeXH")
                 .arg(flagColumns, where.sql),
             where.params);
         !rs.eof(); rs.moveNext()) {
        SurplusAccount a;
        a.code = rs.text(QStringLiteral("Code")).trimmed();
        a.name = rs.text(QStringLiteral("Name")).trimmed();
        a.surDir = rs.text(QStringLiteral("SurDir")).trimmed();
        a.unit = rs.text(QStringLiteral("Unit")).trimmed();
        a.quantity = rs.flag(QStringLiteral("Quantity"));
        a.kind = kindOf(rs, flags);
        out.push_back(a);
    }
    return out;
}

std::optional<BalanceValues> OpeningBalanceStore::ownBalance(const QString& code, int month, bool nonZeroOnly)
{
    // The month is bound before the code, in the order of the question marks.
    QString sql = QStringLiteral("SELECT * FROM CateQCSurplus WHERE %1 AND JZMonth = ? AND Code = ?").arg(kOwnRow);
    if (nonZeroOnly)
        sql += QStringLiteral(" AND (DebitSum <> 0 OR CreditSum <> 0 OR Surplus <> 0 OR QuantityDebit <> 0 "
                              "OR QuantityCredit <> 0 OR QuantitySurplus <> 0)");
    const db::RowSet rs = m_connection.query(sql, {month, code});
    if (rs.recordCount() == 0)
        return std::nullopt;
    return BalanceValues::of(rs);
}

std::optional<BalanceValues> OpeningBalanceStore::storedRow(const QString& code, int month, const QString& fztype,
                                                            const QString& idNumber)
{
    const db::RowSet rs = m_connection.query(
        QStringLiteral("SELECT * FROM CateQCSurplus WHERE Code = ? AND JZMonth = ? AND fztype = ? AND IDNumber = ?"),
        {code, month, fztype, idNumber});
    if (rs.recordCount() == 0)
        return std::nullopt;
    return BalanceValues::of(rs);
}

// An own row is found whatever its month, a combination's row in the build month.
OpeningBalanceStore::Stored OpeningBalanceStore::storeCell(const BalanceCell& cell)
{
    // Three facts decide the outcome below: whether the row is an own one, whether it exists, and
    // whether its grid row still has a non-zero value.
    const bool own = cell.fztype == QStringLiteral("Default");
    db::Transaction tx(m_connection, db::Transaction::WriteLock);
    const db::RowSet rs = m_connection.query(
        QStringLiteral("SELECT * FROM CateQCSurplus WHERE Code = ? AND fztype = ? AND IDNumber = ?%1 ORDER BY JZMonth")
            .arg(own ? QString() : QStringLiteral(" AND JZMonth = ?")),
        own ? QVariantList{cell.code, cell.fztype, cell.idNumber}
            : QVariantList{cell.code, cell.fztype, cell.idNumber, cell.month});
    const bool exists = rs.recordCount() > 0;
    // An existing row keeps its month: an own row stored for month 3 is updated in month 3 even
    // when the cell says 5. Only a new row takes the cell's month.
    const int rowMonth = exists ? rs.integer(QStringLiteral("JZMonth")) : cell.month;
    const QString edited = valueColumn(cell.quantity, cell.column);
    const QVariantList key = {cell.code, rowMonth, cell.fztype, cell.idNumber};
    const QString where = QStringLiteral(" WHERE Code = ? AND JZMonth = ? AND fztype = ? AND IDNumber = ?");

    // A zero typed where no row exists must not create one. Nothing has been written yet, so there
    // is nothing to commit.
    if (!cell.rowNonZero && !exists)
        return Stored::Nothing;
    // The edited cell itself may be zero here: clearing the debit while a credit of 50 stays in
    // the grid row writes 0 to DebitSum and keeps the row.
    if (cell.rowNonZero) {
        if (!exists)
            m_connection.execute(
                QStringLiteral("INSERT INTO CateQCSurplus (Code, JZMonth, fztype, IDNumber) VALUES (?, ?, ?, ?)"), key);
        // The inserted row holds only its key, so this one UPDATE serves new and existing rows
        // alike.
        m_connection.execute(QStringLiteral("UPDATE CateQCSurplus SET %1 = ?").arg(edited) + where,
                             QVariantList{cell.stored()} + key);
        tx.commit();
        return Stored::Written;
    }
    // Typed back to zero: the row goes when nothing else in it is non-zero. With build month 1
    // only the other opening value counts.
    QStringList others;
    // In month 1 a zero typed into Surplus checks QuantitySurplus alone; in month 4 a zero typed
    // into DebitSum checks the other five columns.
    if (cell.month == 1)
        others << valueColumn(!cell.quantity, BalanceColumn::Surplus);
    else
        for (const QString& c : valueColumns())
            if (c != edited)
                others << c;
    // These are the values read before the edit. The edited column must stay out of the list, or
    // its old amount would keep the row alive.
    const bool othersZero = std::all_of(others.cbegin(), others.cend(), [&](const QString& c) {
        return c.startsWith(QLatin1String("Quantity")) ? core::storedAmount<core::Quantity>(rs, c).isZero()
                                                       : core::storedAmount(rs, c).isZero();
    });
    if (!othersZero) {
        // Another value remains, say a credit of 50, so only this column is cleared.
        m_connection.execute(QStringLiteral("UPDATE CateQCSurplus SET %1 = 0").arg(edited) + where, key);
        tx.commit();
        return Stored::Written;
    }
    m_connection.execute(QStringLiteral("DELETE FROM CateQCSurplus") + where, key);
    // A stale rolled-up balance above must not survive the deletion.
    if (own)
        core::DeleteOpeningBalance(m_connection, cell.code, cell.month, cell.fztype, 0);
    tx.commit();
    return Stored::Deleted;
}

std::optional<OpeningBalanceStore::Stored> OpeningBalanceStore::storeShownCell(const QString& shownName, const BalanceCell& cell)
{
    // The lock is taken before the name is read, so the account cannot be renamed or replaced
    // between the check and the write in storeCell.
    db::Transaction tx(m_connection, db::Transaction::WriteLock);
    // A missing account gives an empty optional, which differs from any name, even an empty one,
    // so one comparison covers both refusals.
    if (accountName(cell.code) != shownName.trimmed())
        return std::nullopt;
    const Stored stored = storeCell(cell);
    tx.commit();
    return stored;
}

common::StoreResult OpeningBalanceStore::accountAsShown(const QString& code, const QString& shownName)
{
    // Both names are trimmed, so padding in the stored column does not count as a rename.
    return common::refusedUnlessAsShown(accountName(code), shownName.trimmed(), db::StaleRecord::defaultMessage());
}

std::optional<QString> OpeningBalanceStore::accountName(const QString& code)
{
    const db::RowSet account = m_connection.query(QStringLiteral("SELECT Name FROM Category WHERE Code = ?"), {code});
    if (account.eof())
        return std::nullopt;
    return account.text(QStringLiteral("Name")).trimmed();
}

void OpeningBalanceStore::clearAll()
{
    db::Transaction tx(m_connection, db::Transaction::WriteLock);
    m_connection.execute(QStringLiteral("DELETE FROM CateQCSurplus"));
    tx.commit();
}

common::StoreResult OpeningBalanceStore::changeDirection(const QString& code, const QString& shownName, const QString& direction)
{
    // Includes the account itself, so a parent and its sub-accounts change together in one UPDATE.
    const SqlCondition scope = AccountScope::accountAndSubAccounts(QStringLiteral("Code"), code);
    db::Transaction tx(m_connection, db::Transaction::WriteLock);
    // The check has to come after the lock and before the UPDATE. A refusal leaves the method with
    // nothing written.
    if (common::StoreResult same = accountAsShown(code, shownName); !same)
        return same;
    // The direction is bound first, because the question mark of SET stands before those of the
    // scope.
    m_connection.execute(QStringLiteral("UPDATE Category SET SurDir = ? WHERE ") + scope.sql,
                         QVariantList{direction} + scope.params);
    tx.commit();
    return common::StoreResult::done();
}

} // namespace qm::accounts
