/*
 * Builds the navigation panel and routes its buttons to document entry, sheet entry and report
 * generation. Each click handler ends in enterDocument(), enterSheet() or generateReports(), and
 * these ask permitted() before they open anything; a missing right ends the click silently. The
 * picture is not part of the layout, so Form_Resize() fits it to the panel by hand. When the panel
 * sits in an MDI frame, showEvent() also adjusts that frame's flags and minimum size.
 */
#include "shell/FrmBack.h"

#include "core/DisableCloseButton.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/Twips.h"
#include "platform/ui/WindowRegistry.h"
#include "reports/ReportWindows.h"
#include "shell/DocumentEntryChoice.h"
#include "shell/EntryBillTypeChooser.h"
#include "shell/ListBarKeys.h"
#include "shell/MDIMain.h"
#include "shell/SheetEntryChoice.h"

#include <QGridLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QMdiSubWindow>
#include <QPainter>
#include <QResizeEvent>
#include <QToolButton>
#include <QVBoxLayout>

namespace qm::shell {

namespace {

constexpr int kStretchFrom = 3000; // twips, in both directions

// The picture is only a background: the texts and buttons over it are laid out, so that no size of
// the panel puts one over another.
QPixmap backgroundPicture()
{
    // A new QPixmap has undefined content, so the gradient fill must cover the whole rectangle.
    // Its size sets only the picture's detail, because Image1 scales it to the panel.
    QPixmap picture(900, 600);
    QPainter p(&picture);
    QLinearGradient sky(0, 0, 0, picture.height());
    sky.setColorAt(0, QColor(28, 78, 128));
    sky.setColorAt(1, QColor(172, 208, 236));
    p.fillRect(picture.rect(), sky);
    return picture;
}

QLabel* heading(QWidget* parent, const QString& text, int pixelSize, bool bold)
{
    auto* label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignCenter);
    QFont font = label->font();
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    label->setFont(font);
    label->setStyleSheet(QStringLiteral("color: rgba(255, 255, 255, 220); background: transparent;"));
    return label;
}

} // namespace

FrmBack::FrmBack(QWidget* parent) : QWidget(parent)
{
    // Must come first: the widget pointers have no value until it has run, and resizeEvent() uses
    // Image1.
    buildWindow();
    core::DisableCloseButton(this);
    ui::setBackgroundWindow(*this);
}

QToolButton* FrmBack::makeButton(const QString& name, const QString& caption, const QString& tip)
{
    auto* b = new QToolButton(this);
    b->setObjectName(name);
    // A button without a caption shows its tip as text, so at least one of the two must be given.
    // Command2(1) passes a caption and no tip.
    b->setText(caption.isEmpty() ? tip : caption);
    b->setToolTip(tip);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    b->setFixedSize(170, 48);
    b->setCursor(Qt::PointingHandCursor);
    return b;
}

void FrmBack::buildWindow()
{
    setObjectName(QStringLiteral("FrmBack"));
    setWindowTitle(QStringLiteral("背景导航"));
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(backgroundPicture());
    Image1->setScaledContents(true);
    Image1->setGeometry(0, 0, 720, 460);
    // Puts the picture at the bottom of the stacking order, so that it cannot cover the headings
    // and buttons.
    Image1->lower();

    Command1[0] = makeButton(QStringLiteral("Command1(0)"), {}, QStringLiteral("业务单据录入"));
    Command1[1] = makeButton(QStringLiteral("Command1(1)"), {}, QStringLiteral("业务报表生成"));
    Command2[0] = makeButton(QStringLiteral("Command2(0)"), {}, QStringLiteral("统计报表录入"));
    Command2[1] = makeButton(QStringLiteral("Command2(1)"), QStringLiteral("汇总当月报表"), {});
    Command3 = makeButton(QStringLiteral("Command3"), {}, QStringLiteral("统计台账生成"));

    auto* buttons = new QGridLayout;
    buttons->setSpacing(22);
    buttons->addWidget(Command1[0], 0, 0);
    buttons->addWidget(Command2[0], 0, 1);
    buttons->addWidget(Command3, 0, 2);
    buttons->addWidget(Command1[1], 1, 0);
    buttons->addWidget(Command2[1], 1, 1);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(40, 24, 40, 24);
    column->addWidget(heading(this, QStringLiteral("Quillmark"), 46, true));
    column->addWidget(heading(this, QStringLiteral("财务 · 业务结算 · 统计台账"), 22, false));
    column->addSpacing(24);
    column->addLayout(buttons);
    column->setAlignment(buttons, Qt::AlignHCenter);
    column->addStretch(1);
    resize(720, 460);
    // The index tells the two buttons of an array apart, as the clicked signal does not carry it.
    connect(Command1[0], &QToolButton::clicked, this, ui::guarded(this, [this] { Command1_Click(0); }));
    connect(Command1[1], &QToolButton::clicked, this, ui::guarded(this, [this] { Command1_Click(1); }));
    connect(Command2[0], &QToolButton::clicked, this, ui::guarded(this, [this] { Command2_Click(0); }));
    connect(Command2[1], &QToolButton::clicked, this, ui::guarded(this, [this] { Command2_Click(1); }));
    connect(Command3, &QToolButton::clicked, this, ui::guarded(this, &FrmBack::Command3_Click));
}

bool FrmBack::permitted(const QString& itemTable, const QString& key)
{
    // Without a main window, or before it has its menu rights, the answer is false, so the panel's
    // buttons open nothing.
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
    // One right among the keys of kinds() is enough to go on; once it is found, the short circuit
    // skips the remaining lookups.
    bool any = false;
    for (const EntryKind& kind : DocumentEntryChoice::kinds())
        any = any || permitted(kBusinessItems, kind.key);
    if (!any)
        return;
    const std::optional<EntryBillType> chosen = EntryBillTypeChooser::choose();
    if (!chosen)
        return;
    // The class name leads to a key and the key to a kind: "收款" gives mnuSKDch, whose form is
    // Receipt. A class name without a key gives an empty string, for which kindOf() finds nothing,
    // and no form opens.
    const EntryKind* kind = DocumentEntryChoice::kindOf(DocumentEntryChoice::keyForClassName(chosen->className));
    if (kind && permitted(kBusinessItems, kind->key))
        documents::openSettlementEntry(DocumentEntryChoice::settlementEntry(kind->form), chosen->code);
}

void FrmBack::enterSheet()
{
    if (!permitted(kStatisticsItems, QStringLiteral("mnuBBLRch")))
        return;
    SheetEntryChoice::enter();
}

void FrmBack::generateReports(int area)
{
    // Area 2 asks for the business right and every other value for the statistics right; the
    // callers in this class pass 2 or 3.
    const bool allowed = area == 2 ? permitted(kBusinessItems, QStringLiteral("mnuYWBBSCch"))
                                   : permitted(kStatisticsItems, QStringLiteral("mnuTZSCch"));
    if (!allowed)
        return;
    reports::openReportWindow(area, reports::ReportMode::Generate);
}

QSize FrmBack::sizeHint() const
{
    return {720, 460};
}

// In the main window the panel keeps its title but no control box: no system menu, no buttons.
// A frame may also be resized below the panel's layout, which would run its buttons together.
void FrmBack::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget());
    if (!frame)
        return;
    const Qt::WindowFlags bare = Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    // Changing the flags hides the frame, hence the show() after it. That can bring another show
    // event here, and the comparison ends the cycle, because by then the flags already match.
    if (frame->windowFlags() != bare) {
        frame->setWindowFlags(bare);
        frame->show();
    }
    // Set on every show, so that the minimum follows the layout's current needs.
    frame->setMinimumSize(frame->minimumSizeHint());
}

void FrmBack::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    Form_Resize();
}

void FrmBack::Form_Resize()
{
    // Below the limit in either direction the picture keeps its last geometry. At 96 dots per inch
    // a pixel is 15 twips, so 3000 twips are 200 pixels: a panel of 720 by 150 pixels leaves the
    // picture as it was.
    if (isMinimized() || ui::pixelsToTwips(width()) < kStretchFrom || ui::pixelsToTwips(height()) < kStretchFrom)
        return;
    // The picture takes the panel's full size without keeping its proportions, as its contents are
    // scaled.
    Image1->setGeometry(0, 0, width(), height());
}

} // namespace qm::shell
