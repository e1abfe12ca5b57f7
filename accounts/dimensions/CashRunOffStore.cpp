#include "accounts/dimensions/CashRunOffStore.h"

#include "core/StoredAmount.h"
#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"

#include <QStringList>

namespace qm::accounts {

namespace {

std::optional<int> optionalId(const db::RowSet& rs, const QString& field)
{
    const QVariant v = rs.value(field);
    return v.isNull() ? std::nullopt : std::optional<int>(v.toInt());
}

} // namespace

QString CashRunOffSaveResult::failureText() const
{
    QStringList parts;
    if (gone > 0)
        parts << QStringLiteral("%1 行凭证分录已经不存在").arg(gone);
    if (changedMeanwhile > 0)
        parts << QStringLiteral("%1 行已被其他用户修改").arg(changedMeanwhile);
    return QStringLiteral("保存未全部成功：") + parts.join(QStringLiteral("，"))
           + QStringLiteral("，这些行没有保存，请取消后重试！");
}

QVector<CashRunOffLine> CashRunOffStore::lines(int year, int month)
{
    const QDate first(year, month, 1);
    db::RowSet rs = m_connection.query(
        QStringLiteral("SELECT g.CerDate, g.CerID, d.Summary, d.ClassCate, c.PathName, d.Debit_fs, d.Credit_fs, "
                       "d.CashRun_ID, n.cashRunoffName, n.direction, d.AutoNum, d.RowsCount "
                       "FROM CerGather g JOIN CerDetail d ON g.AutoNum = d.AutoNum "
                       "JOIN Category c ON trim(d.ClassCate) = c.Code "
                       "LEFT JOIN cashrunoffName n ON d.CashRun_ID = n.cashRunoffID "
                       "WHERE g.CerID > 0 AND g.CerDate >= ? AND g.CerDate < ? AND c.cashrun_ID = 1 "
                       "ORDER BY g.CerDate, g.CerID, d.RowsCount"),
        {first, first.addMonths(1)});
    QVector<CashRunOffLine> out;
    for (; !rs.eof(); rs.moveNext()) {
        CashRunOffLine line;
        line.date = rs.date(QStringLiteral("CerDate"));
        line.cerId = rs.integer(QStringLiteral("CerID"));
        line.summary = rs.text(QStringLiteral("Summary")).trimmed();
        line.code = rs.text(QStringLiteral("ClassCate")).trimmed();
        line.pathName = rs.text(QStringLiteral("PathName")).trimmed();
        line.debit = core::storedAmount(rs, QStringLiteral("Debit_fs"));
        line.credit = core::storedAmount(rs, QStringLiteral("Credit_fs"));
        line.listed = optionalId(rs, QStringLiteral("CashRun_ID"));
        line.picked = line.listed;
        const bool named = !rs.value(QStringLiteral("cashRunoffName")).isNull();
        line.cashName = rs.text(QStringLiteral("cashRunoffName")).trimmed();
        line.direction =
            named ? (rs.integer(QStringLiteral("direction")) != 0 ? QStringLiteral("流出") : QStringLiteral("流入")) : QString();
        line.autoNum = rs.integer(QStringLiteral("AutoNum"));
        line.rowsCount = rs.integer(QStringLiteral("RowsCount"));
        out.push_back(line);
    }
    return out;
}

CashRunOffSaveResult CashRunOffStore::save(QVector<CashRunOffLine>& lines)
{
    CashRunOffSaveResult result;
    QVector<CashRunOffLine*> written;
    db::Transaction tx(m_connection, db::Transaction::WriteLock);
    for (CashRunOffLine& line : lines) {
        if (!line.changed() || line.autoNum == 0)
            continue;
        const db::RowSet rs =
            m_connection.query(QStringLiteral("SELECT CashRun_ID FROM CerDetail WHERE AutoNum = ? AND RowsCount = ?"),
                               {line.autoNum, line.rowsCount});
        if (rs.eof()) {
            ++result.gone;
            continue;
        }
        // Written only while the line still holds what was listed: another user's name stays.
        const QVariant value = line.picked ? QVariant(*line.picked) : QVariant(QMetaType(QMetaType::Int));
        const int n =
            line.listed ? m_connection.execute(
                QStringLiteral("UPDATE CerDetail SET CashRun_ID = ? WHERE AutoNum = ? AND RowsCount = ? AND CashRun_ID = ?"),
                {value, line.autoNum, line.rowsCount, *line.listed})
                        : m_connection.execute(
                            QStringLiteral(
                                "UPDATE CerDetail SET CashRun_ID = ? WHERE AutoNum = ? AND RowsCount = ? AND CashRun_ID IS NULL"),
                            {value, line.autoNum, line.rowsCount});
        if (n == 0) {
            ++result.changedMeanwhile;
            continue;
        }
        written.push_back(&line);
    }
    tx.commit();
    // Only a committed save moves the lines on; after a failure they are saved again as they were.
    for (CashRunOffLine* line : written)
        line->listed = line->picked;
    result.written = static_cast<int>(written.size());
    return result;
}

} // namespace qm::accounts
