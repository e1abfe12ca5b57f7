/*
 * Supplies, for a work area, its row of toolbar buttons and the list-bar position behind a button
 * key. Both lookups choose by the same area text: "YW" and "TZ" are matched exactly and any other
 * text falls to finance, so buttons and positions stay with one area. The keys tie the two tables
 * together, so a key changed in a button array has to change in the hash of that area too.
 */
#include "shell/WorkAreaToolbars.h"

#include <QHash>

namespace qm::shell {

namespace {

// "switch" and "close" have no entry in the finance hash, so listBarItem gives nothing for them.
constexpr ui::ToolButton kFinance[] = {
    {"switch", u"切换账套", u"换账套", QStyle::SP_BrowserReload},
    {"cate", u"科目管理", u"会计科目", QStyle::SP_FileDialogListView},
    {"inputpz", u"凭证录入", u"录入凭证", QStyle::SP_FileDialogNewFolder},
    {"checkpz", u"凭证审核", u"审核凭证", QStyle::SP_DialogApplyButton},
    {"jizhang", u"凭证记账", u"记明细账", QStyle::SP_DialogSaveButton},
    ui::separator,
    {"report", u"报表管理", u"财务报表模板管理", QStyle::SP_FileDialogDetailedView},
    {"printbb", u"报表生成", u"账务报表打印", QStyle::SP_FileIcon},
    ui::separator,
    {"close", u"退出系统", u"关闭系统", QStyle::SP_DialogCloseButton},
};

// Here "inputDJ" and "close" are the keys without a list-bar position.
constexpr ui::ToolButton kBusiness[] = {
    {"pjlb", u"单据类别", u"单据类别设置", QStyle::SP_FileDialogListView},
    {"pjpz", u"品种管理", u"单据品种管理", QStyle::SP_DirIcon},
    ui::separator,
    {"inputDJ", u"单据录入", u"业务单据录入", QStyle::SP_FileDialogNewFolder},
    {"SKsh", u"收款审核", u"收款单据审核", QStyle::SP_DialogApplyButton},
    {"FKsh", u"付款审核", u"付款单据审核", QStyle::SP_DialogYesButton},
    ui::separator,
    {"YWreport", u"报表管理", u"业务报表模板管理", QStyle::SP_FileDialogDetailedView},
    {"printYWBB", u"报表生成", u"业务报表生成管理", QStyle::SP_FileIcon},
    ui::separator,
    {"close", u"退出系统", u"关闭系统", QStyle::SP_DialogCloseButton},
};

// Only "close" lacks a position here. Keys are compared with their letter case: "Bblr" and "BBsh"
// begin differently and must be spelt the same way in the hash.
constexpr ui::ToolButton kStatistics[] = {
    {"Tzbs", u"台账表式", u"台账表式设置", QStyle::SP_FileDialogListView},
    {"Tjzb", u"统计指标", u"统计指标管理", QStyle::SP_FileDialogInfoView},
    ui::separator,
    {"Bblr", u"报表录入", u"基础数据录入", QStyle::SP_FileDialogNewFolder},
    {"BBsh", u"报表审核", nullptr, QStyle::SP_DialogApplyButton},
    ui::separator,
    {"Tzmb", u"台账模板", u"台账模板管理", QStyle::SP_FileDialogDetailedView},
    {"Tzsc", u"台账生成", u"生成统计台账", QStyle::SP_FileIcon},
    ui::separator,
    {"close", u"退出系统", u"关闭系统", QStyle::SP_DialogCloseButton},
};

using Items = QHash<QString, std::pair<qint16, qint16>>;

// The hashes are built once and live to the end of the program, so the returned reference stays
// valid. In finance, "jizhang" gives {3, 4}: group 3, item 4.
const Items& itemsOf(const QString& area)
{
    static const Items finance{{QStringLiteral("cate"), {1, 1}},    {QStringLiteral("inputpz"), {3, 2}},
                               {QStringLiteral("checkpz"), {3, 3}}, {QStringLiteral("jizhang"), {3, 4}},
                               {QStringLiteral("report"), {7, 1}},  {QStringLiteral("printbb"), {7, 2}}};
    static const Items business{{QStringLiteral("pjlb"), {1, 1}},     {QStringLiteral("pjpz"), {1, 2}},
                                {QStringLiteral("SKsh"), {2, 3}},     {QStringLiteral("FKsh"), {2, 6}},
                                {QStringLiteral("YWreport"), {4, 1}}, {QStringLiteral("printYWBB"), {4, 2}}};
    static const Items statistics{{QStringLiteral("Tzbs"), {1, 1}}, {QStringLiteral("Tjzb"), {1, 2}},
                                  {QStringLiteral("Bblr"), {3, 1}}, {QStringLiteral("BBsh"), {3, 2}},
                                  {QStringLiteral("Tzmb"), {4, 1}}, {QStringLiteral("Tzsc"), {4, 2}}};
    if (area == u"YW")
        return business;
    if (area == u"TZ")
        return statistics;
    return finance;
}

} // namespace

// The span only views a constant array with static lifetime; the caller owns nothing and may keep
// it.
std::span<const ui::ToolButton> WorkAreaToolbars::buttons(const QString& area)
{
    if (area == u"YW")
        return kBusiness;
    if (area == u"TZ")
        return kStatistics;
    return kFinance;
}

std::optional<std::pair<qint16, qint16>> WorkAreaToolbars::listBarItem(const QString& area, const QString& key)
{
    const Items& items = itemsOf(area);
    // Looked up with find, so that an unknown key gives nothing instead of a default pair of zeros
    // that would pass for a position.
    if (const auto it = items.find(key); it != items.end())
        return it.value();
    return std::nullopt;
}

} // namespace qm::shell
