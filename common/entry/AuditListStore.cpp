/*
 * Reads the documents a user may audit and sets or clears the audit mark on their header rows,
 * letting a write land only when nothing has moved since the read. read fills each AuditRow with
 * its audit columns and a stamp of its header and lines; that same row, handed back later, is what
 * a write is checked against. Single writes go through write and batches through pass, and both
 * end in writeListed, whose UPDATE repeats the listed values in its WHERE. Rows returned after a
 * write carry a fresh stamp, so callers must keep those and drop the old ones.
 */
#include "common/entry/AuditListStore.h"

#include "common/entry/DocumentRights.h"
#include "common/lists/StaleRefusal.h"
#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"

namespace qm::common {

namespace {

// "column IS NULL" for a value the list read as none, else "column = ?".
core::SqlCondition auditColumnIs(const QString& column, const QVariant& value)
{
    // In SQL "ShengHeRen = NULL" matches no row, so a document listed without an auditor could
    // never be written. The null case therefore binds no value, and the parameter list shrinks
    // with the text.
    if (value.isNull())
        return {column + QStringLiteral(" IS NULL"), {}};
    return {column + QStringLiteral(" = ?"), {value}};
}

QVariant auditorValue(const AuditRow& row)
{
    // A missing auditor becomes a null variant of text type, which auditColumnIs turns into IS
    // NULL and the UPDATE stores as NULL. An auditor stored as empty text stays an ordinary value.
    return row.auditor ? QVariant(*row.auditor) : QVariant(QMetaType(QMetaType::QString));
}

QVariant auditDateValue(const AuditRow& row)
{
    return row.auditDate.isValid() ? QVariant(row.auditDate) : QVariant(QMetaType(QMetaType::QDateTime));
}

} // namespace

core::SqlCondition AuditListCondition::where() const
{
    // Has to be the alias read gives the header table, just as "t" below is the one it gives the
    // types.
    const QString alias = QStringLiteral("m");
    return core::SqlCondition{QStringLiteral("length(m.BianHao) > 0 AND t.Detail = 1 AND m.JSPH IS NULL"), {}}
           && DocumentRights::auditable(alias, userCode) && DocumentRights::unauditedOrBy(alias, userCode);
}

QVector<AuditRow> AuditListStore::read(const core::SqlCondition& where)
{
    // The rows and their documents from one snapshot: a document replaced between the two reads
    // would be stamped as the list never named it.
    db::Transaction snapshot(m_connection, db::Transaction::Snapshot);
    const db::RowSet rs =
        m_connection.query(QStringLiteral("SELECT m.AutoNum, m.BianHao, m.%3, m.code, m.LoginUser, m.ShengHe, m.ShengHeRen, "
                                          "m.ShengHeDate FROM %1 m JOIN %2 t ON t.code = m.code WHERE %4 "
                                          "ORDER BY m.code, m.%3, m.BianHao")
                               .arg(m_table.master, m_table.types, m_table.dateColumn, where.sql),
                           where.params);
    QVector<AuditRow> rows;
    rows.reserve(rs.recordCount());
    for (int i = 0; i < rs.recordCount(); ++i) {
        AuditRow r;
        r.autoNum = rs.valueAt(i, 0).toInt();
        r.number = db::RowSet::toText(rs.valueAt(i, 1)).trimmed();
        r.date = db::RowSet::toDateTime(rs.valueAt(i, 2)).date();
        r.billType = db::RowSet::toText(rs.valueAt(i, 3)).trimmed();
        r.maker = db::RowSet::toText(rs.valueAt(i, 4));
        r.flag = static_cast<int>(db::RowSet::toNumber(rs.valueAt(i, 5)));
        // Null and empty text are kept apart, and the text is not trimmed as the number and type
        // are, because listedCondition later compares this exact value with the stored column.
        if (!rs.valueAt(i, 6).isNull())
            r.auditor = db::RowSet::toText(rs.valueAt(i, 6));
        r.auditDate = db::RowSet::toDateTime(rs.valueAt(i, 7));
        rows.append(r);
    }
    QList<int> keys;
    keys.reserve(rows.size());
    for (const AuditRow& r : std::as_const(rows))
        keys.append(r.autoNum);
    // Has to run before the commit below, while the snapshot still covers both reads.
    const QHash<int, db::ReadStamp> stamps =
        db::ReadStamp::ofEach(m_connection, documentTables(), QStringLiteral("AutoNum"), keys);
    for (AuditRow& r : rows)
        r.asRead = stamps.value(r.autoNum);
    snapshot.commit();
    return rows;
}

db::ReadStamp AuditListStore::asRead(int autoNum)
{
    return db::ReadStamp::of(m_connection, db::ReadStamp::keyedRows(documentTables(), QStringLiteral("AutoNum"), autoNum));
}

// What a write expects still to find in a row: its audit columns as listed.
core::SqlCondition AuditListStore::listedCondition(const AuditRow& from)
{
    return core::SqlCondition{QStringLiteral("ShengHe = ?"), {from.flag}}
           && auditColumnIs(QStringLiteral("ShengHeRen"), auditorValue(from))
           && auditColumnIs(QStringLiteral("ShengHeDate"), auditDateValue(from));
}

StoreValue<AuditRow> AuditListStore::write(const AuditRow& from, AuditRow to)
{
    return refusedWhenMoved([&] {
        db::Transaction tx(m_connection, db::Transaction::WriteLock);
        // Checked inside the write-locked transaction that also updates; a stamp compared earlier
        // could be out of date by the time the row is written. It covers the lines too, which the
        // condition of the UPDATE cannot see.
        from.asRead.require(m_connection, db::ReadStamp::keyedRows(documentTables(), QStringLiteral("AutoNum"), from.autoNum),
                            m_table.changedText);
        // An empty set means the audit columns no longer hold what was listed; returning here
        // skips the commit.
        if (writeListed({from.autoNum}, from, to).isEmpty())
            return StoreValue<AuditRow>::refused(m_table.changedText);
        // Taken after the update and before the commit, so the returned row matches its own write
        // and can be cancelled next without reading the list again.
        to.asRead = asRead(from.autoNum);
        tx.commit();
        return StoreValue<AuditRow>::done(std::move(to));
    });
}

QSet<int> AuditListStore::writeListed(const QVariantList& keys, const AuditRow& from, const AuditRow& to)
{
    const core::SqlCondition listed = core::SqlCondition::inList(QStringLiteral("AutoNum"), keys) && listedCondition(from);
    // The SET placeholders stand first in the statement, so these three values must precede the
    // parameters of the condition.
    const QVariantList values{to.flag, auditorValue(to), auditDateValue(to)};
    // RETURNING names the rows really updated: for keys 7, 8 and 9 listed as unaudited, with 8
    // audited by somebody else meanwhile, the answer is {7, 9}.
    const db::RowSet rs =
        m_connection.query(QStringLiteral("UPDATE %1 SET ShengHe = ?, ShengHeRen = ?, ShengHeDate = ? WHERE %2 RETURNING AutoNum")
                               .arg(m_table.master, listed.sql),
                           values + listed.params);
    QSet<int> written;
    for (int i = 0; i < rs.recordCount(); ++i)
        written.insert(rs.valueAt(i, 0).toInt());
    return written;
}

namespace {

AuditRow auditedRow(AuditRow row, const QString& stamp, const QDate& date)
{
    row.flag = 1;
    row.auditor = stamp;
    // Only the day is kept, at midnight: 2024-03-05 is written as 2024-03-05 00:00.
    row.auditDate = QDateTime(date, QTime(0, 0));
    return row;
}

AuditRow cancelledRow(AuditRow row, bool clearDate)
{
    row.flag = 0;
    row.auditor.reset();
    // A cleared date is invalid and reaches the table as NULL through auditDateValue; otherwise
    // the listed date is written back as it was.
    if (clearDate)
        row.auditDate = QDateTime();
    return row;
}

// Rows that a pass expects to find alike, told apart by their listed audit columns.
QString listedKey(const AuditRow& row)
{
    // The sign in front keeps no auditor ("-") apart from an empty one ("+"), as the two need
    // different conditions. Milliseconds stay in the key, since rows whose times differ within a
    // second cannot share one "ShengHeDate = ?". An unaudited row with neither auditor nor date
    // gives "0|-|".
    return QStringLiteral("%1|%2|%3")
        .arg(row.flag)
        .arg(row.auditor ? u'+' + *row.auditor : QStringLiteral("-"), row.auditDate.toString(Qt::ISODateWithMs));
}

// Statements of at most this many keys: well inside every engine's limit on bound values.
constexpr int kKeysAStatement = 500;

} // namespace

StoreValue<AuditRow> AuditListStore::audit(const AuditRow& listed, const QString& stamp, const QDate& date)
{
    return write(listed, auditedRow(listed, stamp, date));
}

StoreValue<AuditRow> AuditListStore::cancel(const AuditRow& listed)
{
    return write(listed, cancelledRow(listed, false));
}

QMap<QString, QVector<int>> AuditListStore::unchangedDue(AuditPass& pass, const std::function<bool(const AuditRow&)>& due)
{
    QVector<int> dueRows;
    QList<int> keys;
    for (int i = 0; i < pass.rows.size(); ++i) {
        if (due(pass.rows[i])) {
            dueRows.append(i);
            keys.append(pass.rows[i].autoNum);
        }
    }
    // Only the due rows are compared; the rest are neither written nor counted as skipped.
    const QHash<int, db::ReadStamp> stored =
        db::ReadStamp::ofEach(m_connection, documentTables(), QStringLiteral("AutoNum"), keys);
    QMap<QString, QVector<int>> alike;
    for (int i : std::as_const(dueRows)) {
        const AuditRow& row = pass.rows[i];
        // A row without a stamp has nothing to prove its document unchanged, and value() gives a
        // default stamp for a key that was not found, so emptiness is tested before equality.
        if (row.asRead.isEmpty() || !(stored.value(row.autoNum) == row.asRead))
            ++pass.skipped;
        else
            alike[listedKey(row)].append(i);
    }
    return alike;
}

// The rows `due` written as `change` makes them, in one transaction: rows listed alike go in one
// statement a run of keys, each written only while its document is as read and its row holds what
// was listed; the others are skipped.
AuditPass AuditListStore::pass(const QVector<AuditRow>& rows, const std::function<bool(const AuditRow&)>& due,
                               const std::function<AuditRow(const AuditRow&)>& change)
{
    AuditPass pass{rows, 0, 0};
    // Opened before the stamps are compared, so that the comparison, the updates and the new
    // stamps belong to one transaction.
    db::Transaction transaction(m_connection, db::Transaction::WriteLock);
    const QMap<QString, QVector<int>> alike = unchangedDue(pass, due);
    QList<int> writtenKeys;
    for (const QVector<int>& group : alike) {
        // mid stops at the end of the group: 1200 rows listed alike go in runs of 500, 500 and
        // 200.
        for (qsizetype from = 0; from < group.size(); from += kKeysAStatement) {
            const QVector<int> run = group.mid(from, kKeysAStatement);
            QVariantList keys;
            for (int i : run)
                keys.append(pass.rows[i].autoNum);
            const AuditRow& first = pass.rows[run.first()];
            // One changed row can stand for the run: the UPDATE takes only the three audit columns
            // from it, and the changes passed in give the same three values for rows listed alike.
            const QSet<int> written = writeListed(keys, first, change(first));
            for (int i : run) {
                if (written.contains(pass.rows[i].autoNum)) {
                    // Changed from its own copy, so that number, date and maker stay those of this
                    // row.
                    pass.rows[i] = change(pass.rows[i]);
                    writtenKeys.append(pass.rows[i].autoNum);
                    ++pass.written;
                } else {
                    ++pass.skipped;
                }
            }
        }
    }
    // What the next write of a row written here compares: its document as it now stands.
    const QHash<int, db::ReadStamp> now =
        db::ReadStamp::ofEach(m_connection, documentTables(), QStringLiteral("AutoNum"), writtenKeys);
    // The old stamps cover the header table this pass has just updated; kept, they would get the
    // next write of these rows refused or skipped.
    for (AuditRow& row : pass.rows)
        if (now.contains(row.autoNum))
            row.asRead = now.value(row.autoNum);
    transaction.commit();
    return pass;
}

AuditPass AuditListStore::auditAll(const QVector<AuditRow>& rows, const QString& stamp, const QDate& date)
{
    // Whether a row is due depends on its listed flag alone, so rows already audited come back as
    // they were given.
    return pass(
        rows, [](const AuditRow& r) { return !r.audited(); }, [&](const AuditRow& r) { return auditedRow(r, stamp, date); });
}

AuditPass AuditListStore::cancelAll(const QVector<AuditRow>& rows)
{
    return pass(
        rows, [](const AuditRow& r) { return r.audited(); }, [](const AuditRow& r) { return cancelledRow(r, true); });
}

} // namespace qm::common
