// What the list bars, the toolbars and the rights-guarded menus of the main window open.

#include "shell/MDIMain.h"

#include "accounts/dimensions/DimensionWindows.h"
#include "core/SignInContext.h"
#include "platform/ui/KeyedToolBar.h"
#include "shell/EntryBillTypeChooser.h"
#include "shell/ListBarKeys.h"
#include "shell/WorkAreaToolbars.h"

#include <QAction>

namespace qm::shell {

namespace {

const std::vector<KeyEntry>& keysOf(const QString& area)
{
    if (area == u"YW")
        return ListBarKeys::business();
    if (area == u"TZ")
        return ListBarKeys::statistics();
    return ListBarKeys::finance();
}

} // namespace

void MDIMain::runKey(const QString& area, const QString& key)
{
    ListBarKeys::run(keysOf(area), key, *this);
}

// A click without a key in group 2 opens the dimension (or grouping) of that place when its menu
// item exists and is enabled; any other click without a key does nothing.
void MDIMain::clickWithoutKey(const QVector<QAction*>& family, qint16 group, qint16 item, void (MDIMain::*handler)(int))
{
    if (group != 2)
        return;
    const int index = item - 1;
    if (index >= 0 && index < family.size() && family.at(index)->isEnabled())
        (this->*handler)(index);
}

void MDIMain::ctListBarCW_ItemClick(qint16 group, qint16 item)
{
    gMenuKey = m_rights ? m_rights->GetMenuItem(kFinanceItems, group, item) : QString();
    if (gMenuKey.isEmpty())
        clickWithoutKey(m_mnuFZHS, group, item, &MDIMain::mnuFZHS_Click);
    else
        runKey(QStringLiteral("CW"), gMenuKey);
}

void MDIMain::ctListBarYW_ItemClick(qint16 group, qint16 item)
{
    gMenuKey = m_rights ? m_rights->GetMenuItem(kBusinessItems, group, item) : QString();
    if (!gMenuKey.isEmpty())
        runKey(QStringLiteral("YW"), gMenuKey);
}

void MDIMain::ctListBarTZ_ItemClick(qint16 group, qint16 item)
{
    gMenuKey = m_rights ? m_rights->GetMenuItem(kStatisticsItems, group, item) : QString();
    if (gMenuKey.isEmpty())
        clickWithoutKey(m_mnuFZBZ, group, item, &MDIMain::mnuFZBZ_Click);
    else
        runKey(QStringLiteral("TZ"), gMenuKey);
}

void MDIMain::mnuFZHS_Click(int Index)
{
    switch (Index) {
    case 0: accounts::showCashFlowItems(); break;
    case 1: accounts::openProjects(); break;
    case 2:
        accounts::openItemTableEditor(QStringLiteral("辅助核算"), QStringLiteral("DBck_ID"), QStringLiteral("仓库管理"));
        break;
    default:
        // From 3 on the item table in the item's tag.
        accounts::openItemTableEditor(QStringLiteral("辅助核算"), m_mnuFZHS.at(Index)->data().toString(),
                                      m_mnuFZHS.at(Index)->text());
        break;
    }
}

void MDIMain::mnuFZBZ_Click(int Index)
{
    // 0: the report categories, titled 报告周期; from 1 on the item table in the tag.
    if (Index == 0)
        accounts::openItemTableEditor(QStringLiteral("统计分组"), QStringLiteral("BBLB_FZ"), QStringLiteral("报告周期"));
    else
        accounts::openItemTableEditor(QStringLiteral("统计分组"), m_mnuFZBZ.at(Index)->data().toString(),
                                      m_mnuFZBZ.at(Index)->text());
}

void MDIMain::pressButton(ui::KeyedToolBar* bar, const QString& key, qint16 group, qint16 item,
                          void (MDIMain::*click)(qint16, qint16))
{
    (this->*click)(group, item);
    if (gMenuKey.isEmpty())
        if (QAction* button = bar->button(key))
            button->setEnabled(false);
}

void MDIMain::ToolbarCW_ButtonClick(const QString& key)
{
    if (key == u"switch")
        mnuFReset_Click();
    else if (key == u"close")
        mnuFClose_Click();
    else if (const auto item = WorkAreaToolbars::listBarItem(QStringLiteral("CW"), key))
        pressButton(ToolbarCW, key, item->first, item->second, &MDIMain::ctListBarCW_ItemClick);
}

void MDIMain::ToolbarYW_ButtonClick(const QString& key)
{
    if (key == u"close")
        mnuFClose_Click();
    else if (key == u"inputDJ")
        inputDJ();
    else if (const auto item = WorkAreaToolbars::listBarItem(QStringLiteral("YW"), key))
        pressButton(ToolbarYW, key, item->first, item->second, &MDIMain::ctListBarYW_ItemClick);
}

void MDIMain::ToolbarTZ_ButtonClick(const QString& key)
{
    if (key == u"close")
        mnuFClose_Click();
    else if (const auto item = WorkAreaToolbars::listBarItem(QStringLiteral("TZ"), key))
        pressButton(ToolbarTZ, key, item->first, item->second, &MDIMain::ctListBarTZ_ItemClick);
}

// 单据录入: the bill type chosen in the document-entry chooser is handed to the entry item of its
// class.
void MDIMain::inputDJ()
{
    if (const std::optional<EntryBillType> chosen = EntryBillTypeChooser::choose())
        handOverBillType(chosen->code, chosen->className);
}

void MDIMain::handOverBillType(const QString& code, const QString& className)
{
    static const QHash<QString, qint16> items{{QStringLiteral("应收"), 1},
                                              {QStringLiteral("收款"), 2},
                                              {QStringLiteral("应付"), 4},
                                              {QStringLiteral("付款"), 5},
                                              {QStringLiteral("其他"), 5}};
    m_selMbbh = code;
    m_selDJlx = className;
    if (const auto it = items.find(className); it != items.end())
        ctListBarYW_ItemClick(2, it.value());
    m_selMbbh.clear();
}

void MDIMain::mnuOption_Click()
{
    ctListBarCW_ItemClick(10, 2);
    if (gMenuKey.isEmpty())
        mnuOption->setEnabled(false);
}

void MDIMain::mnuKMQXGL_Click()
{
    ctListBarCW_ItemClick(10, 1);
    if (gMenuKey.isEmpty())
        mnuKMQXGL->setEnabled(false);
}

} // namespace qm::shell
