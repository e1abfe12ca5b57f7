// The main window fitted to the signed-in account set, and the switch to another set.

#include "shell/MDIMain.h"

#include "core/DataConnection.h"
#include "core/RightsCodes.h"
#include "core/SignInContext.h"
#include "core/SignInHold.h"
#include "platform/db/Connection.h"
#include "platform/db/ConnectionString.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/KeyedToolBar.h"
#include "platform/ui/ListBar.h"
#include "platform/ui/WindowRegistry.h"
#include "schema/DimensionRegistry.h"
#include "shell/FrmBack.h"
#include "shell/LinkAnswer.h"
#include "shell/NameLists.h"
#include "shell/PerSetSettings.h"
#include "shell/ShellSettings.h"
#include "shell/frmSelZhangtao_QH.h"

#include <QLabel>
#include <QLocale>
#include <QMdiArea>
#include <QMenu>
#include <QToolBar>

namespace qm::shell {

void MDIMain::InitialiseForSet(const QString& area)
{
    stepCaption();
    PerSetSettings::load(gZT);
    removeGrownItems();
    stepMenuRights();
    fillListBar(*ctListBarCW, kFinanceGroups, kFinanceItems, true, false);
    fillListBar(*ctListBarYW, kBusinessGroups, kBusinessItems, false, false);
    fillListBar(*ctListBarTZ, kStatisticsGroups, kStatisticsItems, false, true);
    stepWorkArea(area);
    stepToolbarButtons();
    stepStatusBar();
}

void MDIMain::stepCaption()
{
    setWindowTitle(kApplicationTitle + QStringLiteral("     Ver:") + ProgramVersion::current().text()
                   + QStringLiteral("       帐套单位：") + gCompanyName);
}

void MDIMain::stepMenuRights()
{
    m_rights = std::make_unique<clsSysLogin>();
}

bool MDIMain::HasRight(const QString& text) const
{
    return core::holdsRight(gQX, text);
}

void MDIMain::fillListBar(ui::ListBar& bar, const QString& groups, const QString& items, bool dimensions, bool groupings)
{
    bar.removeAll();
    QVector<qint16> ids;
    QStringList captions;
    m_rights->MenuGroup(groups, ids, captions);
    for (qsizetype p = 0; p < ids.size(); ++p) {
        if (p == 0)
            bar.setCaption(captions.at(p));
        else
            bar.addGroup(captions.at(p));
        std::vector<std::optional<clsMenuItem>> entries;
        m_rights->MenuItem(items, QString::number(ids.at(p)), entries);
        for (const auto& entry : entries)
            if (entry)
                bar.addItem(ids.at(p), entry->MenuItem, MenuImageList(entry->MenuOpt ? 1 : 2));
        if (p == 2 && (dimensions || groupings))
            addGrownItems(bar, groupings);
        if (groupings)
            enableByRight(m_mnuFZBZ);
    }
}

// The dimension (or grouping) rows of the set: one menu item each, tagged with the item table,
// and one list-bar item in group 2 after the built-in ones.
void MDIMain::addGrownItems(ui::ListBar& bar, bool groupings)
{
    schema::DimensionRegistry registry(*gConn);
    QMenu* menu = groupings ? m_mnuFZBZMenu : m_mnuFZHSMenu;
    QVector<QAction*>& family = groupings ? m_mnuFZBZ : m_mnuFZHS;
    for (const schema::Dimension& d : groupings ? registry.groupings() : registry.dimensions()) {
        QAction* a = menu->addAction(d.name);
        a->setObjectName(groupings ? QStringLiteral("mnuFZBZ") : QStringLiteral("mnuFZHS"));
        a->setData(d.field);
        const int index = static_cast<int>(family.size());
        if (groupings)
            connect(a, &QAction::triggered, this, ui::guarded(this, [this, index] { mnuFZBZ_Click(index); }));
        else
            connect(a, &QAction::triggered, this, ui::guarded(this, [this, index] { mnuFZHS_Click(index); }));
        family << a;
        bar.addItem(2, d.name, MenuImageList(HasRight(d.name) ? 1 : 2));
    }
    enableByRight(family);
}

void MDIMain::enableByRight(const QVector<QAction*>& family)
{
    for (QAction* a : family)
        a->setEnabled(HasRight(a->text()));
}

void MDIMain::removeGrownItems()
{
    while (m_mnuFZHS.size() > 3)
        delete m_mnuFZHS.takeLast();
    while (m_mnuFZBZ.size() > 1)
        delete m_mnuFZBZ.takeLast();
}

void MDIMain::stepWorkArea(const QString& area)
{
    if (!listBar(area)) {
        gDefXT = area;
        for (const QString& a : {QStringLiteral("CW"), QStringLiteral("YW"), QStringLiteral("TZ")}) {
            toolbar(a)->hide();
            listBar(a)->hide();
        }
        return;
    }
    gDefXT = area;
    for (const QString& a : {QStringLiteral("CW"), QStringLiteral("YW"), QStringLiteral("TZ")}) {
        toolbar(a)->setVisible(a == area);
        listBar(a)->setVisible(a == area);
    }
    mnuJCCW->setChecked(area == u"CW");
    mnuYWJS->setChecked(area == u"YW");
    mnuSLdg->setChecked(area == u"TZ");
    listBar(area)->setOpenGroup(PerSetSettings::wholeNumber(appSetting(kMainSection, QStringLiteral("ActList")), 1));
}

void MDIMain::stepToolbarButtons()
{
    for (QToolBar* bar : {ToolbarCW, ToolbarYW, ToolbarTZ})
        for (QAction* a : bar->actions())
            a->setEnabled(true);
}

void MDIMain::stepStatusBar()
{
    m_panels[0]->setText(QStringLiteral("帐套：") + gZT);
    m_panels[1]->setText(gYearText);
    m_panels[2]->setText(QStringLiteral("操作员:") + gUserName);
    m_panels[3]->setText(QStringLiteral("工作日期:") + QLocale().toString(gWorkDate, QLocale::ShortFormat));
}

// The switch commits the chosen set only once Brenvio has confirmed it and its database is open:
// until then the program stays wholly on the set it had.
void MDIMain::mnuFReset_Click()
{
    if (!ui::WindowRegistry::instance().unloadAllBut<FrmBack>())
        return; // a window kept its unsaved work

    SetChoice choice;
    {
        frmSelZhangtao_QH dialog;
        dialog.connStr = gCentralConnStr;
        dialog.seledZt.clear();
        dialog.showModal();
        if (!dialog.OK)
            return;
        choice = dialog.choice();
    }

    QString name;
    QStringList rights;
    QString supervisor;
    const QString answer = LinkAnswer::checkUser(gUserCode, name, gPassword, choice.set, rights, supervisor);
    if (const QString refused = LinkAnswer::refusal(answer); !refused.isEmpty()) {
        core::ShowMessage(refused);
        return;
    }
    if (answer.isEmpty()) {
        core::ShowMessage(QStringLiteral("数据连接，遇到未知错误！"));
        return;
    }
    std::unique_ptr<db::Connection> opened;
    if (!core::OpenConnection(opened, answer)) {
        core::ShowMessage(QStringLiteral("连接未成功！"));
        return;
    }
    if (!core::HoldSignIn(answer))
        return;

    gConn = std::move(opened);
    gUidPwd = db::credentialPart(answer).value_or(QString());
    gZT = choice.set;
    gZTConnStr = answer;
    gWorkDate = choice.workDate;
    gYearText = QString::number(choice.workDate.year()) + QStringLiteral("年");
    gCompanyName = choice.company.name;
    gCompanyShortName = choice.company.shortName;
    gVatRate = choice.company.vatRate;
    gUserName = name;
    gQX = rights;
    gKJZG = supervisor;
    FillNameLists();

    InitialiseForSet(appSetting(kMainSection, QStringLiteral("DefXT"), QStringLiteral("CW")));
    // A menu item greyed for want of a right in the old set is tried afresh in the new one.
    mnuOption->setEnabled(true);
    mnuKMQXGL->setEnabled(true);
}

} // namespace qm::shell
