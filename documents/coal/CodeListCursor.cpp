/*
 * Maintains small code lists through one cursor, with a kind describing the table, its columns and
 * how new IDs arise. The derived classes only choose the kind. Each write takes the write lock
 * before reading what it depends on, and changes the rows in memory only after the commit. Changes
 * and deletions first check that the entry is still as it was read.
 */
#include "documents/coal/CodeListCursor.h"

#include "documents/coal/CoalRows.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Transaction.h"

namespace qm::documents {

namespace {

constexpr qint64 kLargestId = 32767; // the lists' IDs are 16-bit

// Has to stand before the kinds that copy it, because objects at namespace scope are initialised
// in the order they are written.
const QString kPlanType = QStringLiteral("[PlanType] 数据连接初始化 产生错误!");

// The last two values are the mnemonic column and whether the database assigns the ID. A kind with
// a database key also needs a mnemonic column, since that INSERT in AddNew() names it.
const CodeListKind kSettlementMethods{{QStringLiteral("jxcJieSuanFS"), QStringLiteral("ID, ZJM, MingCheng"), QStringLiteral("ID"),
                                       QStringLiteral("MingCheng"), QStringLiteral("[jxcJieSuanFS] 数据连接初始化 产生错误!"),
                                       true},
                                      QStringLiteral("ZJM"),
                                      true};
const CodeListKind kStockMethods{{QStringLiteral("DBCRK_FS"), QStringLiteral("ID, NAME, PreItem, Lock, BeiZhu"),
                                  QStringLiteral("ID"), QStringLiteral("NAME"), kPlanType, true},
                                 {},
                                 false};
const CodeListKind kTradeMethods{{QStringLiteral("XHFS_ID"), QStringLiteral("ID, NAME, PreItem, Lock, BeiZhu"),
                                  QStringLiteral("ID"), QStringLiteral("NAME"), kPlanType, true},
                                 {},
                                 false};

} // namespace

CodeListCursor::CodeListCursor(const CodeListKind& kind) : ItemLookupCursor(kind.lookup, Without::Quiet), m_list(kind)
{
}

clsJSFS::clsJSFS() : CodeListCursor(kSettlementMethods)
{
}
ClsCRKFS::ClsCRKFS() : CodeListCursor(kStockMethods)
{
}
clsJHXZ::clsJHXZ() : CodeListCursor(kTradeMethods)
{
}

// A list with a mnemonic column reloads ZJM from the row; the others have nothing to load it from.
void CodeListCursor::refreshExtra()
{
    if (!m_list.mnemonicColumn.isEmpty()) {
        ZJM = onRow() ? rows().text(m_list.mnemonicColumn) : QString();
        return;
    }
    // Names of these lists load without blanks; the caller's mnemonic stays while on an entry.
    MingCheng = MingCheng.trimmed();
    if (!onRow())
        ZJM.clear();
}

// Selects the same columns as the cursor, so the result can be compared with a row in memory or
// take its place.
QString CodeListCursor::entryQuery() const
{
    return QStringLiteral("SELECT ") + kind().columns + QStringLiteral(" FROM ") + kind().table + QStringLiteral(" WHERE ")
           + kind().idColumn + QStringLiteral(" = ?");
}

// Stores MingCheng, and ZJM where the list has a column for it, as a new entry and adds it to the
// open rows. Returns false when no list is open.
bool CodeListCursor::AddNew()
{
    if (!hasRecordset() || !isOpen())
        return false;
    db::Connection& db = connection();
    db::Transaction tx(db, db::Transaction::WriteLock);
    QVariant key;
    if (m_list.databaseKey) {
        key = db.scalar(QStringLiteral("INSERT INTO %1 (%2, %3) VALUES (?, ?) RETURNING %4")
                            .arg(kind().table, m_list.mnemonicColumn, kind().nameColumn, kind().idColumn),
                        {ZJM, MingCheng});
    } else {
        // The write lock is already held, so two workstations cannot both take the same next ID. A
        // largest ID of 41 gives 42, an empty table gives 1, and 32767 gives 32768, which is
        // refused before anything is inserted.
        const QVariant largest = db.scalar(QStringLiteral("SELECT max(%1) FROM %2").arg(kind().idColumn, kind().table));
        const qint64 next = largest.isNull() ? 1 : db::RowSet::toWholeNumber(largest) + 1;
        if (next > kLargestId)
            throw coal::overflow();
        key = next;
        db.execute(QStringLiteral("INSERT INTO %1 (%2, %3) VALUES (?, ?)").arg(kind().table, kind().idColumn, kind().nameColumn),
                   {key, MingCheng});
    }
    // Read back before the commit, while the lock still keeps others from changing the entry.
    const db::RowSet added = db.query(entryQuery(), {key});
    tx.commit();
    appendRow(added.row(0));
    refresh();
    return true;
}

// Writes the name, and the mnemonic if the list has one, to the current entry. A list that is not
// open answers false, while an open list without a current row throws.
common::StoreValue<bool> CodeListCursor::Modfiy()
{
    if (!hasRecordset() || !isOpen())
        return common::StoreValue<bool>::done(false);
    if (!onRow())
        throw coal::noCurrentRow();
    // The key comes from the row and not from the public ID, so the entry updated is the one the
    // cursor stands on.
    const QVariant key = rows().value(kind().idColumn);
    db::Connection& db = connection();
    db::Transaction tx(db, db::Transaction::WriteLock);
    if (common::StoreResult same = coal::unchanged(db, entryQuery(), {key}, rows().row(rows().position())); !same)
        return common::StoreValue<bool>::refused(std::move(same));
    if (m_list.mnemonicColumn.isEmpty())
        db.execute(QStringLiteral("UPDATE %1 SET %2 = ? WHERE %3 = ?").arg(kind().table, kind().nameColumn, kind().idColumn),
                   {MingCheng, key});
    else
        db.execute(QStringLiteral("UPDATE %1 SET %2 = ?, %3 = ? WHERE %4 = ?")
                       .arg(kind().table, m_list.mnemonicColumn, kind().nameColumn, kind().idColumn),
                   {ZJM, MingCheng, key});
    const db::RowSet saved = db.query(entryQuery(), {key});
    tx.commit();
    replaceCurrentRow(saved.row(0));
    return common::StoreValue<bool>::done(true);
}

// Deletes the entry whose number is in ID, even if the cursor stands elsewhere. An ID of 0 or one
// no longer in the table answers false.
common::StoreValue<bool> CodeListCursor::Delete()
{
    using Deleted = common::StoreValue<bool>;
    if (!hasRecordset() || !isOpen() || ID == 0)
        return Deleted::done(false);
    // The entry as the cursor read it, when it stands on it: IDs come back once the largest is
    // deleted, so the entry under the ID must still be the one read.
    const bool read = onRow() && db::RowSet::toWholeNumber(rows().value(kind().idColumn)) == ID;
    // A copy is needed because GetAtIt() below moves the cursor before the row is removed. When
    // the cursor is not on this ID there is nothing to compare, and only the entry's existence is
    // checked.
    const QVector<QVariant> seen = read ? rows().row(rows().position()) : QVector<QVariant>();
    db::Connection& db = connection();
    db::Transaction tx(db, db::Transaction::WriteLock);
    if (read)
        if (common::StoreResult same = coal::unchanged(db, entryQuery(), {ID}, seen); !same)
            return Deleted::refused(std::move(same));
    // Places the cursor on the entry under the lock, so that removeCurrentRow() later drops the
    // right row.
    if (!GetAtIt(ID))
        return Deleted::done(false);
    db.execute(QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(kind().table, kind().idColumn), {ID});
    tx.commit();
    removeCurrentRow();
    refresh();
    return Deleted::done(true);
}

} // namespace qm::documents
