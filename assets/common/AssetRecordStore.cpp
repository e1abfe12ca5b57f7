/*
 * Reads the records of one kind: `source` supplies the SELECT and the aliases its condition
 * applies to, `load` adds the filter and the order, and `valueOf` converts each column of a row as
 * its cell kind asks. The card table is c in every query, so the tree choice, the property and the
 * sort can use it for all kinds, while dates and voucher stamps may belong to the joined table.
 * Codes leave here as names, and amounts as exact value types that the record lists unpack again.
 */
#include "assets/common/AssetRecordStore.h"

#include "assets/common/AssetCodes.h"
#include "core/SignInContext.h"
#include "core/StoredAmount.h"
#include "platform/db/Connection.h"

namespace qm::assets {

namespace {

using Cell = RecordCell;

// The card's columns that the joined lists read, named as the card names them.
const QString kCardColumns = QStringLiteral(
    "c.BianHao AS BianHao, c.LeiBieID AS LeiBieID, c.Name AS Name, c.GuiGe AS GuiGe, c.ShengChanCJ AS ShengChanCJ, "
    "c.JiLianDW AS JiLianDW, c.ShuLiang AS ShuLiang, c.YongTu AS YongTu");
// Begins with a comma because it is appended to kCardColumns. LeiJiZJ and JingZhi are left out on
// purpose of the queries: decreases take them from the card, depreciation from its own row.
const QString kCardDetail =
    QStringLiteral(", c.XiangMu AS XiangMu, c.GouJianRQ AS GouJianRQ, c.CunFangDD AS CunFangDD, c.ZhenJiaFS AS ZhenJiaFS, "
                   "c.DengJiYuan AS DengJiYuan, c.DengJiRQ AS DengJiRQ, c.ShiYongQK AS ShiYongQK, c.ZheJiuFF AS ZheJiuFF, "
                   "c.YuanZhi AS YuanZhi, c.YuJiJCZ AS YuJiJCZ");

struct Source {
    QString select;
    QString dateTable;    // where the condition's date column is
    QString voucherTable; // whose voucher stamps the condition reads
    // A card's own rows in the order of their dates, its starting change first, as its detail view
    // lists them: the number alone leaves them in whatever order the engine reads them.
    QString withinCard = {};
};

// The joins are inner, so a card with three changes gives three rows and a card with none gives no
// row.
Source source(RecordKind kind)
{
    switch (kind) {
    case RecordKind::Increases: return {QStringLiteral("SELECT c.* FROM GDZCDJB c"), QStringLiteral("c"), QStringLiteral("c")};
    case RecordKind::Decreases:
        return {QStringLiteral("SELECT ") + kCardColumns + kCardDetail
                    + QStringLiteral(", c.LeiJiZJ AS LeiJiZJ, c.JingZhi AS JingZhi, j.JianShaoRQ AS JianShaoRQ, "
                                     "j.JianShaoFF AS JianShaoFF, j.PingZhengHao AS PingZhengHao, j.PingZhengRQ AS PingZhengRQ, "
                                     "j.JiZhangYuan AS JiZhangYuan, j.CaoZuoYuan AS CaoZuoYuan "
                                     "FROM GDZCDJB c INNER JOIN GDZCjianshao j ON c.BianHao = j.BianHao"),
                QStringLiteral("j"), QStringLiteral("j")};
    case RecordKind::Changes:
        // In the order, a change without a date yields 0 for IS NOT NULL and a dated one 1, so the
        // undated change comes first wherever the engine would sort nulls.
        return {QStringLiteral("SELECT ") + kCardColumns
                    + QStringLiteral(", b.BianDongRQ AS BianDongRQ, b.BianDongFF AS BianDongFF, b.ShiYongQK AS BdShiYongQK, "
                                     "b.CunFangDD AS BdCunFangDD, b.BuMen AS BuMen, b.KeMu AS KeMu, b.XiangMu AS BdXiangMu, "
                                     "b.BeiZhu AS BdBeiZhu, b.CaoZuoYuan AS CaoZuoYuan "
                                     "FROM GDZCDJB c INNER JOIN GDZCbiandong b ON c.BianHao = b.BianHao"),
                QStringLiteral("b"), QStringLiteral("b"), QStringLiteral(", b.BianDongRQ IS NOT NULL, b.BianDongRQ")};
    case RecordKind::Depreciation: break;
    }
    return {QStringLiteral("SELECT ") + kCardColumns + kCardDetail
                + QStringLiteral(", z.LJZJ AS LeiJiZJ, z.JZ AS JingZhi, z.ZheJiuRQ AS ZheJiuRQ, z.ZheJiuJE AS ZheJiuJE, "
                                 "z.PingZhengHao AS PingZhengHao, z.PingZhengRQ AS PingZhengRQ, z.JiZhangYuan AS JiZhangYuan "
                                 "FROM GDZCDJB c INNER JOIN GDZCzhejiu z ON c.BianHao = z.BianHao"),
            QStringLiteral("z"), QStringLiteral("z"), QStringLiteral(", z.ZheJiuRQ")};
}

// The stored number is a zero-based position in the list; null, negative and too large positions
// give an empty text.
QVariant listName(const db::RowSet& rs, const QString& field, const QStringList& names)
{
    return rs.isNull(field) || rs.integer(field) < 0 ? QString() : names.value(rs.integer(field));
}

QVariant valueOf(const RecordColumn& column, const db::RowSet& rs, AssetCodes& codes)
{
    const QString field = column.fieldName();
    const auto code = [&](const QString& table) {
        return rs.isNull(field) ? QString() : codes.name(table, QString::number(rs.integer(field)));
    };
    switch (column.cell) {
    case Cell::Text: return rs.text(field);
    case Cell::Number: return rs.text(field).trimmed();
    case Cell::Date: return rs.value(field);
    case Cell::Quantity:
        // A null quantity stays null and shows as an empty cell, whereas the amounts below are
        // always delivered as Money.
        return rs.isNull(field) ? QVariant() : QVariant::fromValue(core::storedAmount<core::Quantity>(rs, field));
    case Cell::Amount:
    case Cell::AmountAlways: return QVariant::fromValue(core::storedAmount<core::Money>(rs, field));
    case Cell::Category: return code(QStringLiteral("GDZClbb"));
    case Cell::IncreaseMethod:
    case Cell::ChangeMethod:
    case Cell::ProjectAlways: return code(QStringLiteral("GDZCbddm"));
    // Zero means no project here and shows nothing; ProjectAlways above looks up zero like other
    // codes, and so does Disposal below, which leaves out only negative ones.
    case Cell::Project: return rs.integer(field) > 0 ? code(QStringLiteral("GDZCbddm")) : QString();
    case Cell::Disposal: return rs.isNull(field) || rs.integer(field) < 0 ? QString() : code(QStringLiteral("GDZCbddm"));
    case Cell::UseState: return listName(rs, field, gSYZT);
    case Cell::Method: return listName(rs, field, gZJFF);
    case Cell::Id: return rs.isNull(field) ? QVariant() : QVariant(rs.integer(field));
    }
    return {};
}

} // namespace

QVector<AssetRecord> AssetRecordStore::load(RecordKind kind, const TreeChoice& choice, const AssetCondition& condition)
{
    const Source s = source(kind);
    // The property is tested on the card even for changes and depreciation, so it filters by what
    // the card holds, not by what the joined row holds.
    const core::SqlCondition filter =
        choice.condition(QStringLiteral("c")) && condition.sql(QStringLiteral("c"), s.dateTable, s.voucherTable);
    QString sql = s.select;
    if (!filter.isEmpty())
        sql += QStringLiteral(" WHERE ") + filter.sql;
    // Length before text gives numeric order, largest first: 100000000 comes before 99999999,
    // which text order alone would reverse. Rows of one card tie on both, and withinCard then
    // settles their order.
    sql += QStringLiteral(" ORDER BY length(c.BianHao) DESC, c.BianHao DESC") + s.withinCard;
    db::RowSet rs = m_connection.query(sql, filter.params);
    // One object for the whole load, so each code table is read once instead of once per row.
    AssetCodes codes(m_connection);
    const std::span<const RecordColumn> columns = recordColumns(kind);
    QVector<AssetRecord> records;
    records.reserve(rs.recordCount());
    for (; !rs.eof(); rs.moveNext()) {
        AssetRecord record;
        record.values.reserve(static_cast<qsizetype>(columns.size()));
        // One value is appended per column, empty or not; skipping one would shift the later
        // values under wrong headings.
        for (const RecordColumn& column : columns)
            record.values << valueOf(column, rs, codes);
        records << record;
    }
    return records;
}

} // namespace qm::assets
