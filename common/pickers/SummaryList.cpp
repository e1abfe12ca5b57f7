#include "common/pickers/SummaryList.h"

#include "platform/db/Connection.h"
#include "platform/db/ProcedureRegistry.h"
#include "platform/db/Transaction.h"

namespace qm::common {

QVector<SummaryRow> SummaryList::rows()
{
    QVector<SummaryRow> out;
    for (db::RowSet rs = m_connection.query(QStringLiteral("SELECT IDSum, ZJM, Summary FROM IDSummary ORDER BY IDSum"));
         !rs.eof(); rs.moveNext())
        out.push_back({rs.integer(QStringLiteral("IDSum")), rs.text(QStringLiteral("ZJM")).trimmed().toUpper(),
                       rs.text(QStringLiteral("Summary")).trimmed()});
    return out;
}

int SummaryList::nextNumber()
{
    return m_connection.scalar(QStringLiteral("SELECT MaxIDSum FROM QIDSumMax")).toInt() + 1;
}

std::optional<int> SummaryList::add(const QString& zjm, const QString& summary)
{
    db::Transaction tx(m_connection, db::Transaction::WriteLock);
    const int number = nextNumber();
    if (m_connection.query(QStringLiteral("SELECT 1 FROM IDSummary WHERE Summary = ? LIMIT 1"), {summary}).recordCount())
        return std::nullopt;
    m_connection.execute(QStringLiteral("INSERT INTO IDSummary (IDSum, ZJM, Summary) VALUES (?, ?, ?)"),
                         {number, zjm, summary});
    tx.commit();
    return number;
}

bool SummaryList::exists(int idSum)
{
    return m_connection.query(QStringLiteral("SELECT 1 FROM IDSummary WHERE IDSum = ?"), {idSum}).recordCount() > 0;
}

bool SummaryList::update(int idSum, const QString& zjm, const QString& summary)
{
    db::Transaction tx(m_connection, db::Transaction::WriteLock);
    const auto written = m_connection.execute(QStringLiteral("UPDATE IDSummary SET ZJM = ?, Summary = ? WHERE IDSum = ?"),
                                {zjm, summary, idSum})
           > 0;
    tx.commit();
    return written;
}

bool SummaryList::remove(int idSum)
{
    db::Transaction tx(m_connection, db::Transaction::WriteLock);
    const auto written = m_connection.execute(QStringLiteral("DELETE FROM IDSummary WHERE IDSum = ?"), {idSum}) > 0;
    tx.commit();
    return written;
}

QString SummaryList::mnemonic(const QString& name)
{
    db::ProcParams params = {{QStringLiteral("HZ"), name}, {QStringLiteral("ZJM"), {}, true}};
    m_connection.call(QStringLiteral("gethzpy"), params);
    return db::paramValue(params, QStringLiteral("ZJM")).toString();
}

} // namespace qm::common
