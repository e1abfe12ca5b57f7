#include "shell/MDIMain.h"

#include "core/SignInContext.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/KeyedToolBar.h"
#include "platform/ui/ListBar.h"
#include "platform/ui/Messages.h"
#include "platform/ui/WindowRegistry.h"
#include "reports/ReportWindows.h"
#include "shell/FrmBack.h"
#include "shell/FrmChangeMM.h"
#include "shell/ListBarKeys.h"
#include "shell/ShellSettings.h"
#include "shell/ShellSettings.h"
#include "shell/WorkAreaToolbars.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QProcess>
#include <QStatusBar>

namespace qm::shell {

MDIMain::MDIMain(QWidget* parent) : QMainWindow(parent)
{
    buildWindow();
}

MDIMain::~MDIMain() = default;

void MDIMain::buildWindow()
{
    setObjectName(QStringLiteral("MDIMain"));
    setWindowTitle(kApplicationTitle);
    resize(1024, 720);

    auto* centre = new QWidget(this);
    auto* row = new QHBoxLayout(centre);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    ctListBarCW = new ui::ListBar(centre);
    ctListBarYW = new ui::ListBar(centre);
    ctListBarTZ = new ui::ListBar(centre);
    const std::pair<ui::ListBar*, const char*> bars[] = {
        {ctListBarCW, "ctListBarCW"}, {ctListBarYW, "ctListBarYW"}, {ctListBarTZ, "ctListBarTZ"}};
    for (const auto& [bar, name] : bars) {
        bar->setObjectName(QString::fromLatin1(name));
        bar->setFixedWidth(150);
        bar->hide();
        row->addWidget(bar);
    }
    connect(ctListBarCW, &ui::ListBar::itemClick, this,
            ui::guarded(this, [this](int g, int i) { ctListBarCW_ItemClick(static_cast<qint16>(g), static_cast<qint16>(i)); }));
    connect(ctListBarYW, &ui::ListBar::itemClick, this,
            ui::guarded(this, [this](int g, int i) { ctListBarYW_ItemClick(static_cast<qint16>(g), static_cast<qint16>(i)); }));
    connect(ctListBarTZ, &ui::ListBar::itemClick, this,
            ui::guarded(this, [this](int g, int i) { ctListBarTZ_ItemClick(static_cast<qint16>(g), static_cast<qint16>(i)); }));

    mdiArea = new QMdiArea(centre);
    mdiArea->setObjectName(QStringLiteral("mdiArea"));
    mdiArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    mdiArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    row->addWidget(mdiArea, 1);
    setCentralWidget(centre);

    buildMenus();
    buildToolbars();
    buildStatusBar();
    ui::WindowRegistry::instance().setMainWindow(this, mdiArea);
}

QAction* MDIMain::addMenuItem(QMenu* menu, const QString& name, const QString& caption, void (MDIMain::*handler)())
{
    QAction* a = menu->addAction(caption);
    a->setObjectName(name);
    if (handler)
        connect(a, &QAction::triggered, this, ui::guarded(this, handler));
    return a;
}

// The menu bar from the left; each step adds its menus at the end.
void MDIMain::buildMenus()
{
    buildFileMenu();
    buildDimensionMenus();
    buildViewAndAreaMenus();
    buildWindowMenu();
    buildToolAndHelpMenus();
}

void MDIMain::buildFileMenu()
{
    QMenu* file = menuBar()->addMenu(QStringLiteral("系统(&F)"));
    file->setObjectName(QStringLiteral("mnuFile"));
    mnuFReset = addMenuItem(file, QStringLiteral("mnuFReset"), QStringLiteral("切换账套"), &MDIMain::mnuFReset_Click);
    file->addSeparator();
    mnuFModPass = addMenuItem(file, QStringLiteral("mnuFModPass"), QStringLiteral("修改口令"), &MDIMain::mnuFModPass_Click);
    file->addSeparator();
    mnuOption = addMenuItem(file, QStringLiteral("mnuOption"), QStringLiteral("选项(&O)"), &MDIMain::mnuOption_Click);
    mnuKMQXGL = addMenuItem(file, QStringLiteral("mnuKMQXGL"), QStringLiteral("数据权限"), &MDIMain::mnuKMQXGL_Click);
    file->addSeparator();
    mnuFClose = addMenuItem(file, QStringLiteral("mnuFClose"), QStringLiteral("退出"), &MDIMain::mnuFClose_Click);
}

void MDIMain::buildDimensionMenus()
{
    m_mnuFZHSMenu = menuBar()->addMenu(QStringLiteral("辅助核算"));
    m_mnuFZHSMenu->setObjectName(QStringLiteral("FZHS"));
    m_mnuFZBZMenu = menuBar()->addMenu(QStringLiteral("分组标志"));
    m_mnuFZBZMenu->setObjectName(QStringLiteral("FZBZ"));
    // Out of use: its grouping editors are reached through the statistical list bar.
    m_mnuFZBZMenu->menuAction()->setEnabled(false);
    for (const char* caption : {"现金流量定义", "项目核算", "仓库管理"}) {
        QAction* a = m_mnuFZHSMenu->addAction(QString::fromUtf8(caption));
        a->setObjectName(QStringLiteral("mnuFZHS"));
        const int index = static_cast<int>(m_mnuFZHS.size());
        connect(a, &QAction::triggered, this, ui::guarded(this, [this, index] { mnuFZHS_Click(index); }));
        m_mnuFZHS << a;
    }
    QAction* category = m_mnuFZBZMenu->addAction(QStringLiteral("报表类别"));
    category->setObjectName(QStringLiteral("mnuFZBZ"));
    connect(category, &QAction::triggered, this, ui::guarded(this, [this] { mnuFZBZ_Click(0); }));
    m_mnuFZBZ << category;
}

// The view marks and the area marks are the window's own state: a choice never clears them by
// itself.
void MDIMain::buildViewAndAreaMenus()
{
    QMenu* view = menuBar()->addMenu(QStringLiteral("显示(&V)"));
    view->setObjectName(QStringLiteral("mnuView"));
    mnuVMenu = addMenuItem(view, QStringLiteral("mnuVMenu"), QStringLiteral("菜单栏"), nullptr);
    mnuVMenu->setShortcut(Qt::Key_F12);
    mnuVTool = addMenuItem(view, QStringLiteral("mnuVTool"), QStringLiteral("工具栏"), nullptr);
    mnuVStatus = addMenuItem(view, QStringLiteral("mnuVStatus"), QStringLiteral("状态栏"), nullptr);

    QMenu* areas = menuBar()->addMenu(QStringLiteral("业务(&B)"));
    areas->setObjectName(QStringLiteral("mnuYWGN"));
    mnuJCCW = addMenuItem(areas, QStringLiteral("mnuJCCW"), QStringLiteral("基础财务"), nullptr);
    mnuYWJS = addMenuItem(areas, QStringLiteral("mnuYWJS"), QStringLiteral("业务结算"), nullptr);
    mnuSLdg = addMenuItem(areas, QStringLiteral("mnuSLdg"), QStringLiteral("统计台账"), nullptr);
    for (QAction* a : {mnuVMenu, mnuVTool, mnuVStatus, mnuJCCW, mnuYWJS, mnuSLdg}) {
        a->setCheckable(true);
        a->setChecked(true);
    }
    connect(mnuVMenu, &QAction::triggered, this, ui::guarded(this, [this] {
                mnuVMenu->setChecked(!mnuVMenu->isChecked());
                mnuVMenu_Click();
            }));
    connect(mnuVTool, &QAction::triggered, this, ui::guarded(this, [this] {
                mnuVTool->setChecked(!mnuVTool->isChecked());
                mnuVTool_Click();
            }));
    connect(mnuVStatus, &QAction::triggered, this, ui::guarded(this, [this] {
                mnuVStatus->setChecked(!mnuVStatus->isChecked());
                mnuVStatus_Click();
            }));
    connect(mnuJCCW, &QAction::triggered, this, ui::guarded(this, &MDIMain::mnuJCCW_Click));
    connect(mnuYWJS, &QAction::triggered, this, ui::guarded(this, &MDIMain::mnuYWJS_Click));
    connect(mnuSLdg, &QAction::triggered, this, ui::guarded(this, &MDIMain::mnuSLdg_Click));
}

// Lists the open windows each time it drops down.
void MDIMain::buildWindowMenu()
{
    QMenu* windows = menuBar()->addMenu(QStringLiteral("窗口(&W)"));
    windows->setObjectName(QStringLiteral("mnuWindow"));
    connect(windows, &QMenu::aboutToShow, this, [this, windows] {
        windows->clear();
        for (QMdiSubWindow* w : mdiArea->subWindowList()) {
            QAction* a = windows->addAction(w->windowTitle());
            a->setCheckable(true);
            a->setChecked(w == mdiArea->activeSubWindow());
            connect(a, &QAction::triggered, mdiArea, [this, w] { mdiArea->setActiveSubWindow(w); });
        }
    });
}

void MDIMain::buildToolAndHelpMenus()
{
    QMenu* tools = menuBar()->addMenu(QStringLiteral("工具(&T)"));
    tools->setObjectName(QStringLiteral("mnuTool"));
    mnuTJSP = addMenuItem(tools, QStringLiteral("mnuTJSP"), QStringLiteral("计算器"), &MDIMain::mnuTJSP_Click);
    tools->addSeparator();
    mnuTReport = addMenuItem(tools, QStringLiteral("mnuTReport"), QStringLiteral("报表设计器"), &MDIMain::mnuTReport_Click);
    mnuTCerPrintYS = addMenuItem(tools, QStringLiteral("mnuTCerPrintYS"), QStringLiteral("凭证打印样式"), nullptr);
    mnuTReport->setEnabled(false);
    mnuTCerPrintYS->setEnabled(false);

    QMenu* help = menuBar()->addMenu(QStringLiteral("帮助(&H)"));
    help->setObjectName(QStringLiteral("mnuHelp"));
    addMenuItem(help, QStringLiteral("mnuHHelp"), QStringLiteral("帮助"), nullptr);
    addMenuItem(help, QStringLiteral("mnuHAboutMe"), QStringLiteral("关于我们"), nullptr);
    addMenuItem(help, QStringLiteral("mnuHLXWM"), QStringLiteral("联系我们"), nullptr);
}

ui::KeyedToolBar* MDIMain::makeToolbar(const QString& name, std::span<const ui::ToolButton> buttons,
                                       void (MDIMain::*handler)(const QString&))
{
    auto* bar = new ui::KeyedToolBar(this, name, buttons, [this, handler](const QString& key) { (this->*handler)(key); });
    bar->setWindowTitle(name);
    bar->setMovable(false);
    addToolBar(bar);
    bar->hide();
    return bar;
}

void MDIMain::buildToolbars()
{
    ToolbarCW = makeToolbar(QStringLiteral("ToolbarCW"), WorkAreaToolbars::buttons(QStringLiteral("CW")),
                            &MDIMain::ToolbarCW_ButtonClick);
    ToolbarYW = makeToolbar(QStringLiteral("ToolbarYW"), WorkAreaToolbars::buttons(QStringLiteral("YW")),
                            &MDIMain::ToolbarYW_ButtonClick);
    ToolbarTZ = makeToolbar(QStringLiteral("ToolbarTZ"), WorkAreaToolbars::buttons(QStringLiteral("TZ")),
                            &MDIMain::ToolbarTZ_ButtonClick);
}

void MDIMain::buildStatusBar()
{
    QStatusBar* sb = statusBar();
    sb->setObjectName(QStringLiteral("sb"));
    for (int i = 0; i < 4; ++i) {
        m_panels[i] = new QLabel(sb);
        m_panels[i]->setObjectName(QStringLiteral("Panel%1").arg(i + 1));
        m_panels[i]->setMinimumWidth(160);
        sb->addWidget(m_panels[i], i == 3 ? 1 : 0);
    }
}

QString MDIMain::statusPanel(int panel) const
{
    return panel >= 1 && panel <= 4 ? m_panels[panel - 1]->text() : QString();
}

ui::ListBar* MDIMain::listBar(const QString& area) const
{
    if (area == u"CW")
        return ctListBarCW;
    if (area == u"YW")
        return ctListBarYW;
    if (area == u"TZ")
        return ctListBarTZ;
    return nullptr;
}

ui::KeyedToolBar* MDIMain::toolbar(const QString& area) const
{
    if (area == u"CW")
        return ToolbarCW;
    if (area == u"YW")
        return ToolbarYW;
    if (area == u"TZ")
        return ToolbarTZ;
    return nullptr;
}

QAction* MDIMain::toolButton(const QString& area, const QString& key) const
{
    ui::KeyedToolBar* bar = toolbar(area);
    return bar ? bar->button(key) : nullptr;
}

void MDIMain::MDIForm_Load()
{
    // Every start is in the statistical-ledger area, whatever area was left at exit (that one is
    // the account-set switch's). The view items start ticked, so running each once puts the list
    // bar, the toolbar and the status bar away: F12 and the 显示 menu bring them back.
    InitialiseForSet(QStringLiteral("TZ"));
    mnuVMenu_Click();
    mnuVTool_Click();
    mnuVStatus_Click();
    ui::show(ui::form<FrmBack>());
}

// The view items flip their own mark, then show the active area's part by it.
void MDIMain::mnuVMenu_Click()
{
    mnuVMenu->setChecked(!mnuVMenu->isChecked());
    if (ui::ListBar* bar = listBar(gDefXT))
        bar->setVisible(mnuVMenu->isChecked());
}

void MDIMain::mnuVTool_Click()
{
    mnuVTool->setChecked(!mnuVTool->isChecked());
    if (QToolBar* bar = toolbar(gDefXT))
        bar->setVisible(mnuVTool->isChecked());
}

void MDIMain::mnuVStatus_Click()
{
    mnuVStatus->setChecked(!mnuVStatus->isChecked());
    statusBar()->setVisible(mnuVStatus->isChecked());
}

void MDIMain::switchArea(const QString& area)
{
    mnuJCCW->setChecked(area == u"CW");
    mnuYWJS->setChecked(area == u"YW");
    mnuSLdg->setChecked(area == u"TZ");
    gDefXT = area;
    for (const QString& a : {QStringLiteral("CW"), QStringLiteral("YW"), QStringLiteral("TZ")}) {
        if (mnuVTool->isChecked())
            toolbar(a)->setVisible(a == area);
        if (mnuVMenu->isChecked())
            listBar(a)->setVisible(a == area);
    }
}

void MDIMain::mnuJCCW_Click()
{
    switchArea(QStringLiteral("CW"));
}

void MDIMain::mnuYWJS_Click()
{
    switchArea(QStringLiteral("YW"));
}

void MDIMain::mnuSLdg_Click()
{
    switchArea(QStringLiteral("TZ"));
}

void MDIMain::mnuTJSP_Click()
{
    for (const char* program : {"gnome-calculator", "kcalc", "galculator", "mate-calc", "xcalc"})
        if (QProcess::startDetached(QString::fromLatin1(program), {}))
            return;
}

void MDIMain::mnuTReport_Click()
{
    reports::openReportWindow(std::nullopt, reports::ReportMode::Design);
}

void MDIMain::mnuFModPass_Click()
{
    FrmChangeMM dialog(this);
    ui::holdOpeningSize(dialog);
    dialog.exec();
}

void MDIMain::mnuFClose_Click()
{
    saveAppSetting(kMainSection, QStringLiteral("DefXT"), gDefXT);
    if (ui::ListBar* bar = listBar(gDefXT))
        saveAppSetting(kMainSection, QStringLiteral("ActList"), QString::number(bar->openGroup()));
    const QString question = QStringLiteral("您真的要退出  ") + kApplicationTitle + QStringLiteral("  吗?");
    if (ui::message(question, ui::Icon::Question, ui::Buttons::YesNo, ui::Answer::No) == ui::Answer::Yes)
        close();
}

// A window that holds unsaved work asks first; kept, it keeps the program running.
void MDIMain::closeEvent(QCloseEvent* event)
{
    if (!m_unloaded && !ui::WindowRegistry::instance().unloadAll()) {
        event->ignore();
        return;
    }
    Form_Unload();
    event->accept();
}

void MDIMain::Form_Unload()
{
    if (m_unloaded)
        return;
    m_unloaded = true;
    m_rights.reset();
    ui::WindowRegistry::instance().unloadAll();
    gConn.reset();
    emit programEnded();
}

} // namespace qm::shell
