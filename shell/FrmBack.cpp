#include "shell/FrmBack.h"

#include "core/DisableCloseButton.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/Twips.h"
#include "platform/ui/WindowRegistry.h"
#include "shell/DocumentEntryChoice.h"
#include "shell/ListBarKeys.h"
#include "shell/MDIMain.h"

#include <QLabel>
#include <QLinearGradient>
#include <QMdiSubWindow>
#include <QPainter>
#include <QResizeEvent>
#include <QToolButton>

namespace qm::shell {

namespace {

constexpr int kStretchFrom = 3000;   // twips, in both directions

QPixmap backgroundPicture()
{
    QPixmap picture(900, 600);
    QPainter p(&picture);
    QLinearGradient sky(0, 0, 0, picture.height());
    sky.setColorAt(0, QColor(28, 78, 128));
    sky.setColorAt(1, QColor(172, 208, 236));
    p.fillRect(picture.rect(), sky);
    p.setPen(QColor(255, 255, 255, 220));
    QFont title = p.font();
    title.setPixelSize(46);
    title.setBold(true);
    p.setFont(title);
    p.drawText(QRect(0, 30, picture.width(), 70), Qt::AlignCenter, QStringLiteral("Quillmark"));
    title.setPixelSize(22);
    title.setBold(false);
    p.setFont(title);
    p.drawText(QRect(0, 100, picture.width(), 40), Qt::AlignCenter, QStringLiteral("财务 · 业务结算 · 统计台账"));
    return picture;
}

} // namespace

FrmBack::FrmBack(QWidget* parent) : QWidget(parent)
{
    buildWindow();
    core::DisableCloseButton(this);
}

QToolButton* FrmBack::makeButton(const QString& name, const QString& caption, const QString& tip, int x, int y)
{
    auto* b = new QToolButton(this);
    b->setObjectName(name);
    b->setText(caption.isEmpty() ? tip : caption);
    b->setToolTip(tip);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    b->setGeometry(x, y, 170, 48);
    b->setCursor(Qt::PointingHandCursor);
    return b;
}

void FrmBack::buildWindow()
{
    setObjectName(QStringLiteral("FrmBack"));
    setWindowTitle(QStringLiteral("背景导航"));
    resize(720, 460);
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(backgroundPicture());
    Image1->setScaledContents(true);
    Image1->setGeometry(0, 0, 720, 460);
    Image1->lower();

    Command1[0] = makeButton(QStringLiteral("Command1(0)"), {}, QStringLiteral("业务单据录入"), 60, 180);
    Command1[1] = makeButton(QStringLiteral("Command1(1)"), {}, QStringLiteral("业务报表生成"), 60, 250);
    Command2[0] = makeButton(QStringLiteral("Command2(0)"), {}, QStringLiteral("统计报表录入"), 270, 180);
    Command2[1] = makeButton(QStringLiteral("Command2(1)"), QStringLiteral("汇总当月报表"), {}, 270, 250);
    Command3 = makeButton(QStringLiteral("Command3"), {}, QStringLiteral("统计台账生成"), 480, 180);
    connect(Command1[0], &QToolButton::clicked, this, ui::guarded(this, [this] { Command1_Click(0); }));
    connect(Command1[1], &QToolButton::clicked, this, ui::guarded(this, [this] { Command1_Click(1); }));
    connect(Command2[0], &QToolButton::clicked, this, ui::guarded(this, [this] { Command2_Click(0); }));
    connect(Command2[1], &QToolButton::clicked, this, ui::guarded(this, [this] { Command2_Click(1); }));
    connect(Command3, &QToolButton::clicked, this, ui::guarded(this, &FrmBack::Command3_Click));
}

bool FrmBack::permitted(const QString& itemTable, const QString& key)
{
    auto* main = qobject_cast<MDIMain*>(ui::WindowRegistry::instance().mainWindow());
    return main && main->menuRights() && main->menuRights()->holdsKey(itemTable, key);
}

void FrmBack::Command1_Click(int Index)
{
    if (Index == 0)
        enterDocument();
    else
        generateReports(2);
}

void FrmBack::Command2_Click(int Index)
{
    if (Index == 0)
        enterSheet();
    else
        generateReports(3);
}

void FrmBack::Command3_Click()
{
    generateReports(3);
}

// Only a user who may enter some kind of document is offered the chooser; the chosen type then
// opens the entry form of its class only with that class's entry right.
void FrmBack::enterDocument()
{
    bool any = false;
    for (const EntryKind& kind : DocumentEntryChoice::kinds())
        any = any || permitted(kBusinessItems, kind.key);
    if (!any)
        return;
    Later::pending("FrmSupportDJ and the document entry forms");
}

void FrmBack::enterSheet()
{
    if (!permitted(kStatisticsItems, QStringLiteral("mnuBBLRch")))
        return;
    Later::pending("FrmSupportBB and the sheet entry forms");
}

void FrmBack::generateReports(int area)
{
    const bool allowed = area == 2 ? permitted(kBusinessItems, QStringLiteral("mnuYWBBSCch"))
                                   : permitted(kStatisticsItems, QStringLiteral("mnuTZSCch"));
    if (!allowed)
        return;
    Later::pending("FrmReport");
}

QSize FrmBack::sizeHint() const
{
    return {720, 460};
}

// In the main window the panel keeps its title but no control box: no system menu, no buttons.
void FrmBack::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget());
        frame && !(frame->windowFlags() & Qt::CustomizeWindowHint && !(frame->windowFlags() & Qt::WindowSystemMenuHint))) {
        frame->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
        frame->show();
    }
}

void FrmBack::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    Form_Resize();
}

void FrmBack::Form_Resize()
{
    if (isMinimized() || ui::pixelsToTwips(width()) < kStretchFrom || ui::pixelsToTwips(height()) < kStretchFrom)
        return;
    Image1->setGeometry(0, 0, width(), height());
}

} // namespace qm::shell
