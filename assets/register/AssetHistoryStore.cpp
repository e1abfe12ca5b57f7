/*
 * Reads the two histories of an asset, each with one query and one pass that turns rows into
 * display lines. A null date or amount becomes none through storedTime and storedMoney, so the
 * window can tell an unset column from a real value. In the changes, method and project codes
 * become names on the way, while the use state stays a code.
 */
#include "assets/register/AssetHistoryStore.h"

#include "assets/common/AssetCodes.h"
#include "assets/common/AssetNumber.h"
#include "platform/db/Connection.h"

namespace qm::assets {

namespace {

std::optional<QDateTime> storedTime(const db::RowSet& rs, const QString& field)
{
    return rs.isNull(field) ? std::nullopt : std::optional(rs.dateTime(field));
}

std::optional<core::Money> storedMoney(const db::RowSet& rs, const QString& field)
{
    // The null test comes first: a stored 0 is an amount of zero, and only null gives none.
    return rs.isNull(field) ? std::nullopt : std::optional(core::Money::fromDouble(rs.number(field)));
}

} // namespace

// An asset without changes gives an empty list. The sort key is 0 for the row without a date and 1
// for the others, so null, 2020-03 and 2020-01 come out as null, 2020-01, 2020-03.
QVector<AssetChangeLine> AssetHistoryStore::changes(const QString& number)
{
    // The starting row has no date and comes first on either engine.
    db::RowSet rs = m_connection.query(
        QStringLiteral("SELECT BianHao, BianDongRQ, BianDongFF, CaoZuoYuan, XiangMu, CunFangDD, BuMen, KeMu, BeiZhu, ShiYongQK "
                       "FROM GDZCbiandong WHERE BianHao = ? ORDER BY CASE WHEN BianDongRQ IS NULL THEN 0 ELSE 1 END, BianDongRQ"),
        {AssetNumber::normalise(number)});
    // One lookup serves the whole pass; method and project both take their names from the same
    // code table, GDZCbddm.
    AssetCodes codes(m_connection);
    QVector<AssetChangeLine> out;
    for (; !rs.eof(); rs.moveNext()) {
        AssetChangeLine line;
        line.number = rs.text(QStringLiteral("BianHao")).trimmed();
        line.date = storedTime(rs, QStringLiteral("BianDongRQ"));
        line.method = codes.name(QStringLiteral("GDZCbddm"), rs.text(QStringLiteral("BianDongFF")));
        line.project = codes.name(QStringLiteral("GDZCbddm"), rs.text(QStringLiteral("XiangMu")));
        // Use state 0 is a code like the others, so a null column has to stay none.
        if (!rs.isNull(QStringLiteral("ShiYongQK")))
            line.useState = rs.integer(QStringLiteral("ShiYongQK"));
        line.location = rs.text(QStringLiteral("CunFangDD"));
        line.department = rs.text(QStringLiteral("BuMen"));
        line.account = rs.text(QStringLiteral("KeMu"));
        line.remark = rs.text(QStringLiteral("BeiZhu"));
        line.operatorName = rs.text(QStringLiteral("CaoZuoYuan"));
        out.push_back(line);
    }
    return out;
}

QVector<AssetDepreciationLine> AssetHistoryStore::depreciation(const QString& number)
{
    // The columns are read by name below, so their order in the table does not matter.
    db::RowSet rs = m_connection.query(QStringLiteral("SELECT * FROM GDZCzhejiu WHERE BianHao = ? ORDER BY ZheJiuRQ"),
                                       {AssetNumber::normalise(number)});
    QVector<AssetDepreciationLine> out;
    for (; !rs.eof(); rs.moveNext()) {
        AssetDepreciationLine line;
        line.number = rs.text(QStringLiteral("BianHao")).trimmed();
        line.date = storedTime(rs, QStringLiteral("ZheJiuRQ"));
        line.amount = storedMoney(rs, QStringLiteral("ZheJiuJE"));
        line.accumulated = storedMoney(rs, QStringLiteral("LJZJ"));
        line.net = storedMoney(rs, QStringLiteral("JZ"));
        line.operatorName = rs.text(QStringLiteral("CaoZuoYuan"));
        line.voucherDate = storedTime(rs, QStringLiteral("PingZhengRQ"));
        line.bookkeeper = rs.text(QStringLiteral("JiZhangYuan"));
        // The voucher is kept as text here, and an empty text means that the month has none yet.
        line.voucher = rs.isNull(QStringLiteral("PingZhengHao")) ? QString() : rs.text(QStringLiteral("PingZhengHao"));
        out.push_back(line);
    }
    return out;
}

} // namespace qm::assets
