/*
 * Keeps the standard summaries in IDSummary. Each write opens a transaction with the write lock
 * first, then checks, then writes and commits, so what was checked still holds when the row is
 * written. Changing and deleting take the row as the list showed it and go through unchanged(),
 * which compares it with the stored one. A refused call returns before its write statement and
 * without a commit.
 */
#include "common/pickers/SummaryList.h"

#include "platform/db/Connection.h"
#include "platform/db/ProcedureRegistry.h"
#include "platform/db/RecordWrite.h"
#include "platform/db/Transaction.h"

namespace qm::common {

QVector<SummaryRow> SummaryList::rows()
{
    QVector<SummaryRow> out;
    // Trimming and upper case give the form that unchanged() compares against; a change to one
    // must be made in the other.
    for (db::RowSet rs = m_connection.query(QStringLiteral("SELECT IDSum, ZJM, Summary FROM IDSummary ORDER BY IDSum"));
         !rs.eof(); rs.moveNext())
        out.push_back({rs.integer(QStringLiteral("IDSum")), rs.text(QStringLiteral("ZJM")).trimmed().toUpper(),
                       rs.text(QStringLiteral("Summary")).trimmed()});
    return out;
}

int SummaryList::nextNumber()
{
    // A maximum of 41 gives 42, and one that converts to 0 gives 1. The number is not reserved:
    // outside a write lock another workstation may take it first.
    return m_connection.scalar(QStringLiteral("SELECT MaxIDSum FROM QIDSumMax")).toInt() + 1;
}

std::optional<int> SummaryList::add(const QString& zjm, const QString& summary)
{
    db::Transaction tx(m_connection, db::Transaction::WriteLock);
    // Read under the lock, so two workstations adding at once cannot both get the same number.
    const int number = nextNumber();
    if (m_connection.query(QStringLiteral("SELECT 1 FROM IDSummary WHERE Summary = ? LIMIT 1"), {summary}).recordCount())
        return std::nullopt;
    m_connection.execute(QStringLiteral("INSERT INTO IDSummary (IDSum, ZJM, Summary) VALUES (?, ?, ?)"), {number, zjm, summary});
    tx.commit();
    return number;
}

bool SummaryList::exists(int idSum)
{
    return m_connection.query(QStringLiteral("SELECT 1 FROM IDSummary WHERE IDSum = ?"), {idSum}).recordCount() > 0;
}

const QString SummaryList::kGone = QStringLiteral("当前编辑的记录,已不存在! 请退出本模块重入!");

// The list shows a row trimmed, its mnemonic in upper case; a row written from the panel is shown
// as typed, so both sides are put in that form.
StoreResult SummaryList::unchanged(const SummaryRow& read, const QString& gone)
{
    const db::RowSet rs = m_connection.query(QStringLiteral("SELECT ZJM, Summary FROM IDSummary WHERE IDSum = ?"), {read.number});
    // The caller supplies this text, because update and remove word a vanished row differently.
    if (rs.eof())
        return StoreResult::refused(gone, ui::Icon::Information);
    // A stored mnemonic " ab " equals a shown "AB", so a difference in its letter case alone does
    // not count as a change. In the summary, letter case does count.
    if (rs.text(QStringLiteral("ZJM")).trimmed().toUpper() != read.zjm.trimmed().toUpper()
        || rs.text(QStringLiteral("Summary")).trimmed() != read.summary.trimmed())
        return StoreResult::refused(db::StaleRecord::defaultMessage());
    return StoreResult::done();
}

StoreResult SummaryList::update(const SummaryRow& read, const QString& zjm, const QString& summary)
{
    db::Transaction tx(m_connection, db::Transaction::WriteLock);
    // The check must stay inside this transaction; made before it, another workstation could
    // change the row between the check and the UPDATE.
    if (StoreResult checked = unchanged(read, kGone); !checked)
        return checked;
    m_connection.execute(QStringLiteral("UPDATE IDSummary SET ZJM = ?, Summary = ? WHERE IDSum = ?"),
                         {zjm, summary, read.number});
    tx.commit();
    return StoreResult::done();
}

StoreResult SummaryList::remove(const SummaryRow& read)
{
    db::Transaction tx(m_connection, db::Transaction::WriteLock);
    if (StoreResult checked = unchanged(read, QStringLiteral("当前记录,已不存在!")); !checked)
        return checked;
    m_connection.execute(QStringLiteral("DELETE FROM IDSummary WHERE IDSum = ?"), {read.number});
    tx.commit();
    return StoreResult::done();
}

QString SummaryList::mnemonic(const QString& name)
{
    // The flag true marks ZJM as the parameter the procedure fills; its value is read back from
    // the same list after the call.
    db::ProcParams params = {{QStringLiteral("HZ"), name}, {QStringLiteral("ZJM"), {}, true}};
    m_connection.call(QStringLiteral("gethzpy"), params);
    return db::paramValue(params, QStringLiteral("ZJM")).toString();
}

} // namespace qm::common
