#include "assets/common/AssetRecordLists.h"

#include "assets/common/AssetCodes.h"
#include "core/DateText.h"
#include "core/GridCells.h"
#include "core/SignInContext.h"
#include "core/StoredAmount.h"
#include "platform/db/Connection.h"
#include "platform/ui/ColumnFit.h"
#include "platform/ui/FlexGrid.h"

#include <QProgressBar>

#include <span>

namespace qm::assets {

namespace {

using core::GridCell;
using core::NumberForm;

enum class Cell {
    Text, Number, Date, Quantity, Amount, AmountAlways, Category, IncreaseMethod, Project, ProjectAlways,
    Disposal, ChangeMethod, UseState, Method, Id
};

struct Column {
    const char16_t* heading;
    Cell cell;
    const char* field = nullptr;
};

const Column kIncreases[] = {
    {u"编  号    ", Cell::Number, "BianHao"}, {u"<类  别    ", Cell::Category, "LeiBieID"},
    {u"<名     称  ", Cell::Text, "Name"}, {u"<规    格    ", Cell::Text, "GuiGe"},
    {u"<生产厂家    ", Cell::Text, "ShengChanCJ"}, {u"计量单位", Cell::Text, "JiLianDW"},
    {u"数量 ", Cell::Quantity, "ShuLiang"}, {u"<用  途  ", Cell::Text, "YongTu"},
    {u"项  目  ", Cell::Project, "XiangMu"}, {u"购建日期  ", Cell::Date, "GouJianRQ"},
    {u"<存放地点  ", Cell::Text, "CunFangDD"}, {u"增加方式  ", Cell::IncreaseMethod, "ZhenJiaFS"},
    {u"登记员  ", Cell::Text, "DengJiYuan"}, {u"登记日期  ", Cell::Date, "DengJiRQ"},
    {u"使用情况  ", Cell::UseState, "ShiYongQK"}, {u"折旧方法  ", Cell::Method, "ZheJiuFF"},
    {u"原    值  ", Cell::Amount, "YuanZhi"}, {u"累计折旧  ", Cell::Amount, "LeiJiZJ"},
    {u"净    值   ", Cell::Amount, "JingZhi"}, {u"净残值  ", Cell::Amount, "YuJiJCZ"},
    {u"<备  注    ", Cell::Text, "BeiZhu"}, {u"凭证日期  ", Cell::Date, "PingZhengRQ"},
    {u"记帐员  ", Cell::Text, "JiZhangYuan"}, {u"凭证号", Cell::Id, "PingZhengHao"},
};

const Column kDecreases[] = {
    {u"编  号    ", Cell::Number, "BianHao"}, {u"<类  别    ", Cell::Category, "LeiBieID"},
    {u"<名     称  ", Cell::Text, "Name"}, {u"减少日期  ", Cell::Date, "JianShaoRQ"},
    {u"减少方法  ", Cell::Disposal, "JianShaoFF"}, {u"原    值  ", Cell::Amount, "YuanZhi"},
    {u"累计折旧  ", Cell::Amount, "LeiJiZJ"}, {u"净    值  ", Cell::Amount, "JingZhi"},
    {u"净残值 ", Cell::Amount, "YuJiJCZ"}, {u"操作员  ", Cell::Text, "CaoZuoYuan"},
    {u"<规    格  ", Cell::Text, "GuiGe"}, {u"<生产厂家    ", Cell::Text, "ShengChanCJ"},
    {u"计量单位", Cell::Text, "JiLianDW"}, {u"数量 ", Cell::Quantity, "ShuLiang"},
    {u"<用  途  ", Cell::Text, "YongTu"}, {u"项  目  ", Cell::Project, "XiangMu"},
    {u"购建日期  ", Cell::Date, "GouJianRQ"}, {u"<存放地点  ", Cell::Text, "CunFangDD"},
    {u"增加方式  ", Cell::IncreaseMethod, "ZhenJiaFS"}, {u"登记员  ", Cell::Text, "DengJiYuan"},
    {u"登记日期  ", Cell::Date, "DengJiRQ"}, {u"使用情况  ", Cell::UseState, "ShiYongQK"},
    {u"折旧方法  ", Cell::Method, "ZheJiuFF"}, {u"凭证日期  ", Cell::Date, "PingZhengRQ"},
    {u"记帐员  ", Cell::Text, "JiZhangYuan"}, {u"凭证号    ", Cell::Id, "PingZhengHao"},
};

const Column kChanges[] = {
    {u"编  号    ", Cell::Number, "BianHao"}, {u"<类  别    ", Cell::Category, "LeiBieID"},
    {u"<名     称  ", Cell::Text, "Name"}, {u"变动日期  ", Cell::Date, "BianDongRQ"},
    {u"变动方式  ", Cell::ChangeMethod, "BianDongFF"}, {u"变动项目  ", Cell::ProjectAlways, "BdXiangMu"},
    {u"使用情况  ", Cell::UseState, "BdShiYongQK"}, {u"<变动地点  ", Cell::Text, "BdCunFangDD"},
    {u"<变动部门  ", Cell::Text, "BuMen"}, {u"<变动科目  ", Cell::Text, "KeMu"},
    {u"<变动备注  ", Cell::Text, "BdBeiZhu"}, {u"操作员  ", Cell::Text, "CaoZuoYuan"},
    {u"<规    格    ", Cell::Text, "GuiGe"}, {u"<生产厂家    ", Cell::Text, "ShengChanCJ"},
    {u"计量单位", Cell::Text, "JiLianDW"}, {u"数量 ", Cell::Quantity, "ShuLiang"},
    {u"<用  途   ", Cell::Text, "YongTu"},
};

const Column kDepreciation[] = {
    {u"编  号    ", Cell::Number, "BianHao"}, {u"<类  别    ", Cell::Category, "LeiBieID"},
    {u"<名     称  ", Cell::Text, "Name"}, {u"折旧日期  ", Cell::Date, "ZheJiuRQ"},
    {u"折旧额  ", Cell::AmountAlways, "ZheJiuJE"}, {u"原    值  ", Cell::AmountAlways, "YuanZhi"},
    {u"累计折旧  ", Cell::Amount, "LeiJiZJ"}, {u"净    值  ", Cell::Amount, "JingZhi"},
    {u"净残值 ", Cell::Amount, "YuJiJCZ"}, {u"计量单位", Cell::Text, "JiLianDW"},
    {u"数量 ", Cell::Quantity, "ShuLiang"}, {u"<用  途  ", Cell::Text, "YongTu"},
    {u"项  目  ", Cell::Project, "XiangMu"}, {u"购建日期  ", Cell::Date, "GouJianRQ"},
    {u"<存放地点  ", Cell::Text, "CunFangDD"}, {u"增加方式  ", Cell::IncreaseMethod, "ZhenJiaFS"},
    {u"使用情况  ", Cell::UseState, "ShiYongQK"}, {u"折旧方法  ", Cell::Method, "ZheJiuFF"},
    {u"凭证日期  ", Cell::Date, "PingZhengRQ"}, {u"记帐员  ", Cell::Text, "JiZhangYuan"},
    {u"凭证号    ", Cell::Id, "PingZhengHao"},
};

// The card's columns that the joined lists read, named as the card names them.
const QString kCardColumns = QStringLiteral(
    "c.BianHao AS BianHao, c.LeiBieID AS LeiBieID, c.Name AS Name, c.GuiGe AS GuiGe, c.ShengChanCJ AS ShengChanCJ, "
    "c.JiLianDW AS JiLianDW, c.ShuLiang AS ShuLiang, c.YongTu AS YongTu");
const QString kCardDetail = QStringLiteral(
    ", c.XiangMu AS XiangMu, c.GouJianRQ AS GouJianRQ, c.CunFangDD AS CunFangDD, c.ZhenJiaFS AS ZhenJiaFS, "
    "c.DengJiYuan AS DengJiYuan, c.DengJiRQ AS DengJiRQ, c.ShiYongQK AS ShiYongQK, c.ZheJiuFF AS ZheJiuFF, "
    "c.YuanZhi AS YuanZhi, c.YuJiJCZ AS YuJiJCZ");

struct Source {
    std::span<const Column> columns;
    QString select;
    QString dateTable;      // where the condition's date column is
    QString voucherTable;   // whose voucher stamps the condition reads
};

Source source(RecordKind kind)
{
    switch (kind) {
    case RecordKind::Increases: return {kIncreases, QStringLiteral("SELECT c.* FROM GDZCDJB c"), QStringLiteral("c"), QStringLiteral("c")};
    case RecordKind::Decreases:
        return {kDecreases,
                QStringLiteral("SELECT ") + kCardColumns + kCardDetail +
                    QStringLiteral(", c.LeiJiZJ AS LeiJiZJ, c.JingZhi AS JingZhi, j.JianShaoRQ AS JianShaoRQ, "
                                   "j.JianShaoFF AS JianShaoFF, j.PingZhengHao AS PingZhengHao, j.PingZhengRQ AS PingZhengRQ, "
                                   "j.JiZhangYuan AS JiZhangYuan, j.CaoZuoYuan AS CaoZuoYuan "
                                   "FROM GDZCDJB c INNER JOIN GDZCjianshao j ON c.BianHao = j.BianHao"),
                QStringLiteral("j"), QStringLiteral("j")};
    case RecordKind::Changes:
        return {kChanges,
                QStringLiteral("SELECT ") + kCardColumns +
                    QStringLiteral(", b.BianDongRQ AS BianDongRQ, b.BianDongFF AS BianDongFF, b.ShiYongQK AS BdShiYongQK, "
                                   "b.CunFangDD AS BdCunFangDD, b.BuMen AS BuMen, b.KeMu AS KeMu, b.XiangMu AS BdXiangMu, "
                                   "b.BeiZhu AS BdBeiZhu, b.CaoZuoYuan AS CaoZuoYuan "
                                   "FROM GDZCDJB c INNER JOIN GDZCbiandong b ON c.BianHao = b.BianHao"),
                QStringLiteral("b"), QStringLiteral("b")};
    case RecordKind::Depreciation: break;
    }
    return {kDepreciation,
            QStringLiteral("SELECT ") + kCardColumns + kCardDetail +
                QStringLiteral(", z.LJZJ AS LeiJiZJ, z.JZ AS JingZhi, z.ZheJiuRQ AS ZheJiuRQ, z.ZheJiuJE AS ZheJiuJE, "
                               "z.PingZhengHao AS PingZhengHao, z.PingZhengRQ AS PingZhengRQ, z.JiZhangYuan AS JiZhangYuan "
                               "FROM GDZCDJB c INNER JOIN GDZCzhejiu z ON c.BianHao = z.BianHao"),
            QStringLiteral("z"), QStringLiteral("z")};
}

// The general date form: the day, and the time when it is not midnight.
GridCell dateCell(const QVariant& value)
{
    const QDateTime stamp = value.toDateTime();
    const QDate day = stamp.isValid() ? stamp.date() : value.toDate();
    QString text = core::dateText(day);
    if (stamp.isValid() && stamp.time() != QTime(0, 0))
        text += u' ' + stamp.time().toString(QStringLiteral("HH:mm:ss"));
    return core::dateCell(day, text);
}

QString listName(const db::RowSet& rs, const QString& field, const QStringList& names)
{
    return rs.isNull(field) || rs.integer(field) < 0 ? QString() : names.value(rs.integer(field));
}

GridCell cellOf(const Column& column, const db::RowSet& rs, AssetCodes& codes)
{
    const QString field = QString::fromLatin1(column.field);
    const auto code = [&](const QString& table) {
        return rs.isNull(field) ? QString() : codes.name(table, QString::number(rs.integer(field)));
    };
    switch (column.cell) {
    case Cell::Text: return rs.text(field);
    case Cell::Number: return rs.text(field).trimmed();
    case Cell::Date: return rs.isNull(field) ? GridCell() : dateCell(rs.value(field));
    case Cell::Quantity:
        return rs.isNull(field) ? GridCell() : core::numberCell(core::storedAmount<core::Quantity>(rs, field), NumberForm::Plain);
    case Cell::Amount: return core::nonZeroCell(core::storedAmount<core::Money>(rs, field), NumberForm::Fixed);
    case Cell::AmountAlways: return core::numberCell(core::storedAmount<core::Money>(rs, field), NumberForm::Fixed);
    case Cell::Category: return code(QStringLiteral("GDZClbb"));
    case Cell::IncreaseMethod:
    case Cell::ChangeMethod:
    case Cell::ProjectAlways: return code(QStringLiteral("GDZCbddm"));
    case Cell::Project: return rs.integer(field) > 0 ? code(QStringLiteral("GDZCbddm")) : QString();
    case Cell::Disposal: return rs.isNull(field) || rs.integer(field) < 0 ? QString() : code(QStringLiteral("GDZCbddm"));
    case Cell::UseState: return listName(rs, field, gSYZT);
    case Cell::Method: return listName(rs, field, gZJFF);
    case Cell::Id:
        return core::idCell(rs.isNull(field) ? std::nullopt : std::optional(rs.integer(field)));
    }
    return {};
}

bool summed(const Column& column, RecordKind kind)
{
    QString heading = QString::fromUtf16(column.heading);
    heading.remove(u'<').remove(u' ');
    static const QStringList kSummed{QStringLiteral("数量"), QStringLiteral("原值"), QStringLiteral("净值"),
                                     QStringLiteral("累计折旧"), QStringLiteral("净残值")};
    return kSummed.contains(heading) || (kind == RecordKind::Depreciation && heading == u"折旧额");
}

core::GridCells totals(const QVector<core::GridCells>& rows, std::span<const Column> columns, RecordKind kind)
{
    core::GridCells out(static_cast<int>(columns.size()));
    out[0] = QStringLiteral("合计");
    for (int c = 1; c < static_cast<int>(columns.size()); ++c) {
        if (!summed(columns[c], kind))
            continue;
        if (columns[c].cell == Cell::Quantity) {
            core::Quantity sum;
            for (const core::GridCells& row : rows)
                sum += core::cellNumber<3>(row.at(c).value).value_or(core::Quantity());
            out[c] = core::numberCell(sum, NumberForm::Plain);
        } else {
            core::Money sum;
            for (const core::GridCells& row : rows)
                sum += core::cellNumber<2>(row.at(c).value).value_or(core::Money());
            out[c] = core::numberCell(sum, NumberForm::Fixed);
        }
    }
    return out;
}

} // namespace

QString AssetRecordLists::format(RecordKind kind)
{
    QStringList headings;
    for (const Column& column : source(kind).columns)
        headings << QString::fromUtf16(column.heading);
    return headings.join(u'|');
}

QString AssetRecordLists::selectionRefusal(const TreeChoice& choice)
{
    switch (choice.kind) {
    case TreeChoice::None: return QStringLiteral("未选择任何分类,请进行选择.");
    case TreeChoice::Branch: return QStringLiteral("未正确选择分类,请选择子类.");
    case TreeChoice::All:
    case TreeChoice::Value: break;
    }
    return {};
}

void AssetRecordLists::fill(ui::FlexGrid& grid, db::Connection& connection, RecordKind kind, const TreeChoice& choice,
                            const AssetCondition& condition, bool depreciationTotals, QProgressBar* progress)
{
    const Source s = source(kind);
    grid.setRows(1);
    grid.setFixedRows(1);
    if (kind != RecordKind::Depreciation) {
        grid.setCols(static_cast<int>(s.columns.size()));
        grid.setFormatString(format(kind));
    }
    const core::SqlCondition filter = choice.condition(QStringLiteral("c")) &&
                                      condition.sql(QStringLiteral("c"), s.dateTable, s.voucherTable);
    QString sql = s.select;
    if (!filter.isEmpty())
        sql += QStringLiteral(" WHERE ") + filter.sql;
    sql += QStringLiteral(" ORDER BY c.BianHao DESC");
    db::RowSet rs = connection.query(sql, filter.params);
    const int count = rs.recordCount();
    if (progress && count > kQuietLoad) {
        progress->setRange(0, count);
        progress->show();
    }
    AssetCodes codes(connection);
    QVector<core::GridCells> rows;
    rows.reserve(count);
    grid.setRedraw(false);
    for (; !rs.eof(); rs.moveNext()) {
        core::GridCells row;
        for (const Column& column : s.columns)
            row << cellOf(column, rs, codes);
        grid.setRows(grid.rows() + 1);
        core::setRowCells(grid, grid.rows() - 1, row);
        rows << row;
        if (progress && count > kQuietLoad)
            progress->setValue(static_cast<int>(rows.size()));
    }
    const bool withTotals = kind != RecordKind::Changes && (kind != RecordKind::Depreciation || depreciationTotals);
    if (withTotals && rows.size() > 1) {
        grid.setRows(grid.rows() + 1);
        core::setRowCells(grid, grid.rows() - 1, totals(rows, s.columns, kind));
    }
    // Every value in full: numbers, dates and amounts are read at a glance, not guessed.
    for (int c = 0; c < grid.cols(); ++c)
        ui::widenToFit(grid, {c});
    grid.setRedraw(true);
    if (progress)
        progress->hide();
}

} // namespace qm::assets
