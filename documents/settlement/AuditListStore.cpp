/*
 * Lists the documents a user may audit, and puts the audit mark on them or takes it off. The rows
 * a read returns double as the expected state: a write repeats the row's key and audit values in
 * its WHERE clause, so a row changed in between matches nothing. Single writes turn such a miss
 * into an exception, while batch passes count it and go on. Callers carry on with the rows handed
 * back, because the next write compares against those.
 */
#include "documents/settlement/AuditListStore.h"

#include "documents/common/BillTypeRecord.h"
#include "documents/common/DocumentRights.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Transaction.h"

namespace qm::documents {

namespace {

// "column IS NULL" for a value the list read as none, else "column = ?".
core::SqlCondition auditColumnIs(const QString& column, const QVariant& value)
{
    // In SQL `= NULL` is never true, so a plain comparison would make a row without an auditor
    // look changed. A null value therefore gives "ShengHeRen IS NULL" and no parameter.
    if (value.isNull())
        return {column + QStringLiteral(" IS NULL"), {}};
    return {column + QStringLiteral(" = ?"), {value}};
}

QVariant auditorValue(const AuditRow& row)
{
    return row.auditor ? QVariant(*row.auditor) : QVariant(QMetaType(QMetaType::QString));
}

QVariant auditDateValue(const AuditRow& row)
{
    return row.auditDate.isValid() ? QVariant(row.auditDate) : QVariant(QMetaType(QMetaType::QDateTime));
}

} // namespace

core::SqlCondition AuditListCondition::where() const
{
    // The literal text below and the alias used by `read` both say m, so the three have to change
    // together.
    const QString alias = QStringLiteral("m");
    return core::SqlCondition{QStringLiteral("length(m.BianHao) > 0 AND t.Detail = 1 AND m.JSPH IS NULL"), {}}
           && DocumentRights::auditable(alias, userCode) && DocumentRights::unauditedOrBy(alias, userCode);
}

AuditTable AuditTable::ofSide(core::DocumentSide side)
{
    return {BillTypeRecord::masterTable(side), QStringLiteral("jxcPiaojuLX"), QStringLiteral("danjuDate"),
            QStringLiteral("该单据已被其他用户修改，请重新打开窗口。")};
}

QVector<AuditRow> AuditListStore::read(const core::SqlCondition& where)
{
    // The column positions 0 to 7 below follow this select list. The inner join leaves out a
    // document whose type code has no type row.
    const db::RowSet rs = m_connection.query(
        QStringLiteral("SELECT m.AutoNum, m.BianHao, m.%3, m.code, m.LoginUser, m.ShengHe, m.ShengHeRen, "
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
        // The stored number is kept rather than a yes or no, because `write` compares it with
        // ShengHe again: a stored 2 counts as audited and is looked for as 2.
        r.flag = static_cast<int>(db::RowSet::toNumber(rs.valueAt(i, 5)));
        // NULL stays apart from an empty text, since `write` has to ask for the one with IS NULL
        // and for the other with a value.
        if (!rs.valueAt(i, 6).isNull())
            r.auditor = db::RowSet::toText(rs.valueAt(i, 6));
        r.auditDate = db::RowSet::toDateTime(rs.valueAt(i, 7));
        rows.append(r);
    }
    return rows;
}

bool AuditListStore::write(const AuditRow& from, const AuditRow& to)
{
    const core::SqlCondition listed =
        core::SqlCondition{QStringLiteral("AutoNum = ? AND ShengHe = ?"), {from.autoNum, from.flag}}
        && auditColumnIs(QStringLiteral("ShengHeRen"), auditorValue(from))
        && auditColumnIs(QStringLiteral("ShengHeDate"), auditDateValue(from));
    // The SET values come before those of the condition, in the order of the question marks in the
    // statement.
    const QVariantList values{to.flag, auditorValue(to), auditDateValue(to)};
    return m_connection.execute(
               QStringLiteral("UPDATE %1 SET ShengHe = ?, ShengHeRen = ?, ShengHeDate = ? WHERE %2")
                   .arg(m_table.master, listed.sql),
               values + listed.params)
           == 1;
}

namespace {

AuditRow auditedRow(AuditRow row, const QString& stamp, const QDate& date)
{
    row.flag = 1;
    row.auditor = stamp;
    row.auditDate = QDateTime(date, QTime(0, 0));
    return row;
}

// A single cancel passes false and keeps the date, a batch cancel passes true and stores NULL.
AuditRow cancelledRow(AuditRow row, bool clearDate)
{
    row.flag = 0;
    row.auditor.reset();
    if (clearDate)
        row.auditDate = QDateTime();
    return row;
}

} // namespace

AuditRow AuditListStore::audit(const AuditRow& listed, const QString& stamp, const QDate& date)
{
    const AuditRow to = auditedRow(listed, stamp, date);
    if (!write(listed, to))
        throw db::DbError(kChangedMeanwhile, m_table.changedText);
    return to;
}

AuditRow AuditListStore::cancel(const AuditRow& listed)
{
    const AuditRow to = cancelledRow(listed, false);
    if (!write(listed, to))
        throw db::DbError(kChangedMeanwhile, m_table.changedText);
    return to;
}

AuditPass AuditListStore::auditAll(const QVector<AuditRow>& rows, const QString& stamp, const QDate& date)
{
    AuditPass pass{rows, 0, 0};
    db::Transaction transaction(m_connection);
    for (AuditRow& row : pass.rows) {
        // Rows already audited count neither as written nor as skipped: of five rows with two
        // audited and one changed meanwhile, written is 2 and skipped is 1.
        if (row.audited())
            continue;
        const AuditRow to = auditedRow(row, stamp, date);
        if (write(row, to)) {
            row = to;
            ++pass.written;
        } else {
            ++pass.skipped;
        }
    }
    // Skipped rows do not stop the commit; only an exception from `write` leaves before it.
    transaction.commit();
    return pass;
}

AuditPass AuditListStore::cancelAll(const QVector<AuditRow>& rows)
{
    AuditPass pass{rows, 0, 0};
    db::Transaction transaction(m_connection);
    for (AuditRow& row : pass.rows) {
        if (!row.audited())
            continue;
        const AuditRow to = cancelledRow(row, true);
        if (write(row, to)) {
            row = to;
            ++pass.written;
        } else {
            ++pass.skipped;
        }
    }
    transaction.commit();
    return pass;
}

} // namespace qm::documents
