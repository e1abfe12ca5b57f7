#include "shell/MDIMain.h"

#include "core/SignInContext.h"
#include "platform/ui/ListBar.h"
#include "platform/ui/Messages.h"
#include "platform/ui/WindowRegistry.h"
#include "shell/FrmBack.h"
#include "shell/FrmChangeMM.h"
#include "shell/ListBarKeys.h"
#include "shell/ShellSettings.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPainter>
#include <QProcess>
#include <QStatusBar>
#include <QToolBar>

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
    drawPictures();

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
            [this](int g, int i) { ctListBarCW_ItemClick(static_cast<qint16>(g), static_cast<qint16>(i)); });
    connect(ctListBarYW, &ui::ListBar::itemClick, this,
            [this](int g, int i) { ctListBarYW_ItemClick(static_cast<qint16>(g), static_cast<qint16>(i)); });
    connect(ctListBarTZ, &ui::ListBar::itemClick, this,
            [this](int g, int i) { ctListBarTZ_ItemClick(static_cast<qint16>(g), static_cast<qint16>(i)); });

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

// The two list-bar pictures: a green tick for a granted item, a grey lock for a refused one.
void MDIMain::drawPictures()
{
    QPixmap granted(32, 32);
    granted.fill(Qt::transparent);
    {
        QPainter p(&granted);
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(QColor(46, 139, 87));
        p.setPen(Qt::NoPen);
        p.drawRoundedRect(2, 2, 28, 28, 6, 6);
        p.setPen(QPen(Qt::white, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(QPolygon({QPoint(9, 16), QPoint(14, 22), QPoint(23, 10)}));
    }
    QPixmap refused(32, 32);
    refused.fill(Qt::transparent);
    {
        QPainter p(&refused);
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(QColor(170, 170, 170));
        p.setPen(Qt::NoPen);
        p.drawRoundedRect(2, 2, 28, 28, 6, 6);
        p.setBrush(Qt::white);
        p.drawRect(10, 15, 12, 10);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(Qt::white, 3));
        p.drawArc(11, 7, 10, 14, 0, 180 * 16);
    }
    m_pictures[0] = QIcon(granted);
    m_pictures[1] = QIcon(refused);
}

QAction* MDIMain::addMenuItem(QMenu* menu, const QString& name, const QString& caption, void (MDIMain::*handler)())
{
    QAction* a = menu->addAction(caption);
    a->setObjectName(name);
    if (handler)
        connect(a, &QAction::triggered, this, handler);
    return a;
}

void MDIMain::buildMenus()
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
        connect(a, &QAction::triggered, this, [this, index] { mnuFZHS_Click(index); });
        m_mnuFZHS << a;
    }
    QAction* category = m_mnuFZBZMenu->addAction(QStringLiteral("报表类别"));
    category->setObjectName(QStringLiteral("mnuFZBZ"));
    connect(category, &QAction::triggered, this, [this] { mnuFZBZ_Click(0); });
    m_mnuFZBZ << category;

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
    // The marks are the window's own state: a choice never clears them by itself.
    for (QAction* a : {mnuVMenu, mnuVTool, mnuVStatus, mnuJCCW, mnuYWJS, mnuSLdg}) {
        a->setCheckable(true);
        a->setChecked(true);
    }
    connect(mnuVMenu, &QAction::triggered, this, [this] { mnuVMenu->setChecked(!mnuVMenu->isChecked()); mnuVMenu_Click(); });
    connect(mnuVTool, &QAction::triggered, this, [this] { mnuVTool->setChecked(!mnuVTool->isChecked()); mnuVTool_Click(); });
    connect(mnuVStatus, &QAction::triggered, this,
            [this] { mnuVStatus->setChecked(!mnuVStatus->isChecked()); mnuVStatus_Click(); });
    connect(mnuJCCW, &QAction::triggered, this, &MDIMain::mnuJCCW_Click);
    connect(mnuYWJS, &QAction::triggered, this, &MDIMain::mnuYWJS_Click);
    connect(mnuSLdg, &QAction::triggered, this, &MDIMain::mnuSLdg_Click);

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

QToolBar* MDIMain::makeToolbar(const QString& name, const QVector<ToolButtonSpec>& buttons,
                               void (MDIMain::*handler)(const QString&))
{
    QToolBar* bar = addToolBar(name);
    bar->setObjectName(name);
    bar->setMovable(false);
    bar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    for (const ToolButtonSpec& b : buttons) {
        if (!b.key) {
            bar->addSeparator();
            continue;
        }
        QAction* a = bar->addAction(style()->standardIcon(b.picture), QString::fromUtf8(b.caption));
        const QString key = QString::fromLatin1(b.key);
        a->setObjectName(key);
        if (b.toolTip)
            a->setToolTip(QString::fromUtf8(b.toolTip));
        connect(a, &QAction::triggered, this, [this, handler, key] { (this->*handler)(key); });
    }
    bar->hide();
    return bar;
}

void MDIMain::buildToolbars()
{
    ToolbarCW = makeToolbar(QStringLiteral("ToolbarCW"),
                            {{"switch", "切换账套", "换账套", QStyle::SP_BrowserReload},
                             {"cate", "科目管理", "会计科目", QStyle::SP_FileDialogListView},
                             {"inputpz", "凭证录入", "录入凭证", QStyle::SP_FileDialogNewFolder},
                             {"checkpz", "凭证审核", "审核凭证", QStyle::SP_DialogApplyButton},
                             {"jizhang", "凭证记账", "记明细账", QStyle::SP_DialogSaveButton},
                             {nullptr, nullptr, nullptr, {}},
                             {"report", "报表管理", "财务报表模板管理", QStyle::SP_FileDialogDetailedView},
                             {"printbb", "报表生成", "账务报表打印", QStyle::SP_FileIcon},
                             {nullptr, nullptr, nullptr, {}},
                             {"close", "退出系统", "关闭系统", QStyle::SP_DialogCloseButton}},
                            &MDIMain::ToolbarCW_ButtonClick);
    ToolbarYW = makeToolbar(QStringLiteral("ToolbarYW"),
                            {{"pjlb", "单据类别", "单据类别设置", QStyle::SP_FileDialogListView},
                             {"pjpz", "品种管理", "单据品种管理", QStyle::SP_DirIcon},
                             {nullptr, nullptr, nullptr, {}},
                             {"inputDJ", "单据录入", "业务单据录入", QStyle::SP_FileDialogNewFolder},
                             {"SKsh", "收款审核", "收款单据审核", QStyle::SP_DialogApplyButton},
                             {"FKsh", "付款审核", "付款单据审核", QStyle::SP_DialogYesButton},
                             {nullptr, nullptr, nullptr, {}},
                             {"YWreport", "报表管理", "业务报表模板管理", QStyle::SP_FileDialogDetailedView},
                             {"printYWBB", "报表生成", "业务报表生成管理", QStyle::SP_FileIcon},
                             {nullptr, nullptr, nullptr, {}},
                             {"close", "退出系统", "关闭系统", QStyle::SP_DialogCloseButton}},
                            &MDIMain::ToolbarYW_ButtonClick);
    ToolbarTZ = makeToolbar(QStringLiteral("ToolbarTZ"),
                            {{"Tzbs", "台账表式", "台账表式设置", QStyle::SP_FileDialogListView},
                             {"Tjzb", "统计指标", "统计指标管理", QStyle::SP_FileDialogInfoView},
                             {nullptr, nullptr, nullptr, {}},
                             {"Bblr", "报表录入", "基础数据录入", QStyle::SP_FileDialogNewFolder},
                             {"BBsh", "报表审核", nullptr, QStyle::SP_DialogApplyButton},
                             {nullptr, nullptr, nullptr, {}},
                             {"Tzmb", "台账模板", "台账模板管理", QStyle::SP_FileDialogDetailedView},
                             {"Tzsc", "台账生成", "生成统计台账", QStyle::SP_FileIcon},
                             {nullptr, nullptr, nullptr, {}},
                             {"close", "退出系统", "关闭系统", QStyle::SP_DialogCloseButton}},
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

QToolBar* MDIMain::toolbar(const QString& area) const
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
    QToolBar* bar = toolbar(area);
    return bar ? bar->findChild<QAction*>(key, Qt::FindDirectChildrenOnly) : nullptr;
}

void MDIMain::MDIForm_Load()
{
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
    Later::pending("FrmReport");
}

void MDIMain::mnuFModPass_Click()
{
    FrmChangeMM dialog(this);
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
