/*
 * Finds and writes the single disposal row of an asset and words the two messages about it. Both
 * find and save bring the number into its canonical form before it reaches SQL, while the messages
 * keep the number as the caller gave it. The result of find is meant to come back to save as
 * `existing`: save reads the row again under its write lock and goes on only if the two agree.
 */
#include "assets/register/AssetDisposalStore.h"

#include "assets/common/AssetCodes.h"
#include "assets/common/AssetNumber.h"
#include "assets/register/AssetCardStore.h"
#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"

namespace qm::assets {

namespace {

QString dateText(const QDate& date)
{
    return date.toString(QStringLiteral("yyyy-MM-dd"));
}

} // namespace

QString AssetDisposalStore::vouchered(const QString& number, const QDate& date)
{
    return number + QStringLiteral(" 编号已在") + dateText(date) + QStringLiteral("做过减少操作且已做凭证,请检查！");
}

QString AssetDisposalStore::redoQuestion(const QString& number, const QDate& date)
{
    return number + QStringLiteral(" 编号已在") + dateText(date) + QStringLiteral("做过减少操作, 您确认重做吗？");
}

std::optional<AssetDisposal> AssetDisposalStore::find(const QString& number)
{
    const db::RowSet rs = m_connection.query(
        QStringLiteral(
            "SELECT JianShaoRQ, JianShaoFF, CaoZuoYuan, PingZhengHao, PingZhengRQ FROM GDZCjianshao WHERE BianHao = ?"),
        {AssetNumber::normalise(number)});
    if (rs.eof())
        return std::nullopt;
    AssetDisposal d;
    d.date = rs.date(QStringLiteral("JianShaoRQ"));
    d.method = rs.integer(QStringLiteral("JianShaoFF"));
    // The method is stored as a number but looked up as text, so 3 is looked up as "3" among the
    // change methods.
    d.methodName = AssetCodes(m_connection).name(QStringLiteral("GDZCbddm"), QString::number(d.method));
    d.recordedBy = rs.text(QStringLiteral("CaoZuoYuan"));
    // Whether a number is present, not its value, makes the disposal final in save, so null must
    // stay none and not become 0.
    if (!rs.isNull(QStringLiteral("PingZhengHao")))
        d.voucherNumber = rs.integer(QStringLiteral("PingZhengHao"));
    d.voucherDate = rs.date(QStringLiteral("PingZhengRQ"));
    return d;
}

common::StoreResult AssetDisposalStore::save(const QString& number, const QDate& date, int method, const QString& user,
                                             const std::optional<AssetDisposal>& existing)
{
    const QString key = AssetNumber::normalise(number);
    // The lock comes before the first check, so the card and the row cannot change between being
    // read and being written. Each refusal below returns before anything is written.
    db::Transaction transaction(m_connection, db::Transaction::WriteLock);
    if (m_connection.query(QStringLiteral("SELECT BianHao FROM GDZCDJB WHERE BianHao = ?"), {key}).eof())
        return common::StoreResult::refused(number + QStringLiteral(" 编号记录不存在,请检查！"));
    const std::optional<AssetDisposal> now = find(key);
    if (now && now->voucherNumber)
        return common::StoreResult::refused(vouchered(number, now->date));
    // Another workstation recorded or redid the disposal since the clerk was asked.
    if (now.has_value() != existing.has_value() || (now && (now->date != existing->date || now->method != existing->method)))
        return common::StoreResult::refused(AssetCardStore::changedMessage(number));
    // Here the row still has the date and method the clerk was asked about. Who recorded it is not
    // compared, only replaced by the present user. The update leaves the voucher columns alone.
    if (now) {
        m_connection.execute(
            QStringLiteral("UPDATE GDZCjianshao SET JianShaoRQ = ?, JianShaoFF = ?, CaoZuoYuan = ? WHERE BianHao = ?"),
            {date, method, user, key});
    } else {
        m_connection.execute(
            QStringLiteral("INSERT INTO GDZCjianshao (BianHao, JianShaoRQ, JianShaoFF, CaoZuoYuan) VALUES (?, ?, ?, ?)"),
            {key, date, method, user});
    }
    transaction.commit();
    return common::StoreResult::done();
}

} // namespace qm::assets
