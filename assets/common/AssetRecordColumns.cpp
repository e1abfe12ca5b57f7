/*
 * Holds the column layout of each record list and hands it out by kind. The order of a table is a
 * contract between two readers: the store appends one value per column in this order, and the list
 * takes each value back by its position. Each field name must also be a column or alias that the
 * store's query for that kind delivers, such as BdXiangMu for the project of a change. A new
 * column therefore needs its entry here and, where the query does not yet select it, an alias
 * there.
 */
#include "assets/common/AssetRecordColumns.h"

namespace qm::assets {

namespace {

using Cell = RecordCell;

// clang-format off
const RecordColumn kIncreases[] = {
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
// clang-format on

// clang-format off
const RecordColumn kDecreases[] = {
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
// clang-format on

// clang-format off
const RecordColumn kChanges[] = {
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
// clang-format on

// clang-format off
const RecordColumn kDepreciation[] = {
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
// clang-format on

} // namespace

// Also serves as the key by which the record lists decide what to total, so rewording a heading
// can drop its column from the totals row.
QString RecordColumn::bareHeading() const
{
    // Removes each "<" and each space, inner ones included: "<名     称  " becomes "名称", and the "净
    // 值" headings come out as "净值" however they are padded. It works on a copy, so the table keeps
    // its heading as written.
    return QString::fromUtf16(heading).remove(u'<').remove(u' ');
}

// The span views a constant array that lives as long as the program, so callers may keep it. It
// carries its own length, which differs by kind: 17 columns for the changes, 26 for the decreases.
std::span<const RecordColumn> recordColumns(RecordKind kind)
{
    switch (kind) {
    case RecordKind::Increases: return kIncreases;
    case RecordKind::Decreases: return kDecreases;
    case RecordKind::Changes: return kChanges;
    // Depreciation leaves the switch for the return below, which gives the function a result on
    // every path.
    case RecordKind::Depreciation: break;
    }
    return kDepreciation;
}

} // namespace qm::assets
