// The surface of a document control: its controls in their layouts, their state at creation and
// the events they raise.

#include "documents/control/DocumentControlBase.h"

#include "core/SignInContext.h"
#include "documents/control/DocumentPickers.h"
#include "platform/ui/CellEditor.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/Twips.h"

#include <QDateEdit>
#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMouseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace qm::documents {

// The three steps depend on their order: connectEvents uses the widgets that buildSurface creates,
// and UserControl_Initialize needs the laid-out width of the line grid. Because the signals are
// connected before the initial values are set, a signal raised by that setup already reaches its
// handler. m_header gets one entry more than the kind has slots, since entry 0 stays unused and
// slots are addressed from 1.
DocumentControlBase::DocumentControlBase(const DocumentKind& kind, QWidget* parent)
    : EntryControl(parent), m_kind(kind), m_lines(kind.slotCount), m_header(kind.slotCount + 1)
{
    buildSurface();
    connectEvents();
    UserControl_Initialize();
}

// Defined here rather than in the header because the header only forward-declares ui::CellEditor,
// and the unique_ptr needs the complete type to delete it.
DocumentControlBase::~DocumentControlBase() = default;

// The sheet from top to bottom: title and template, the header dimensions, the line grid, the
// totals, the current line's dimensions and the people.
void DocumentControlBase::buildSurface()
{
    auto* sheet = new QVBoxLayout(this);
    sheet->addLayout(buildHead());
    sheet->addLayout(buildHeaderBand());
    // The stretch of 1 gives the line grid the extra height when the control grows.
    sheet->addWidget(buildLineGrid(), 1);
    sheet->addLayout(buildTotals());
    // Must come after buildHeaderBand, which creates the warehouse label placed in this panel.
    sheet->addLayout(buildLinePanel());
    sheet->addWidget(buildPeople());
    // Sizes are given in twips, 1440 to the inch. At 15 twips to a pixel this is 883 by 560
    // pixels.
    resize(ui::twips(13245), ui::twips(8400));
    // Lays the children out at once instead of when the control is first shown.
    // UserControl_Initialize reads MxGrid->width() to size the columns, and without this step it
    // would get a width from before the layout.
    sheet->activate();
}

// The make calls run before the layout is filled, because the title, the template boxes, the
// number and the date placed below are members inherited from EntryControl. tMbMc belongs to this
// class and is created here.
QGridLayout* DocumentControlBase::buildHead()
{
    makeTitle(this, m_kind.title);
    makeTemplateBox(this);
    tMbMc = entryBox(this, QStringLiteral("tMbMc"));
    makeNumberAndDate(this);

    auto* head = new QGridLayout;
    head->addWidget(LblpzBT, 0, 0, 1, 6, Qt::AlignCenter);
    head->addWidget(entryLabel(this, QStringLiteral("lblMbBh"), QStringLiteral("模板编号:")), 1, 0);
    head->addWidget(tMbBh, 1, 1);
    head->addWidget(UComMB, 1, 2);
    head->addWidget(entryLabel(this, QStringLiteral("lblMbMc"), QStringLiteral("模板名称:")), 1, 3);
    head->addWidget(tMbMc, 1, 4, 1, 2);
    head->addWidget(entryLabel(this, QStringLiteral("lblBH"), QStringLiteral("编    号:")), 2, 0);
    head->addWidget(LblPiaojuH, 2, 1, 1, 2);
    head->addWidget(entryLabel(this, QStringLiteral("lblRQ"), QStringLiteral("制单日期:")), 2, 3);
    head->addWidget(DTPzdrq, 2, 4);
    return head;
}

// Creates two warehouse labels with the same caption but different places: lblFZHS[1] belongs to
// the header and goes into this band, while lblFZHS[5] belongs to the current line and is left for
// buildLinePanel to place. The other entries of lblFZHS stay null here, so test one before using
// it.
QGridLayout* DocumentControlBase::buildHeaderBand()
{
    PJ_wldw = entryBox(this, QStringLiteral("PJ_wldw"));
    PJ_CKMC = entryBox(this, QStringLiteral("PJ_CKMC"));
    TxtFZHS_YJLB = entryBox(this, QStringLiteral("TxtFZHS_YJLB"));
    TxtFZHS_YJBH = entryBox(this, QStringLiteral("TxtFZHS_YJBH"));
    TxtFZHS_SL = entryBox(this, QStringLiteral("TxtFZHS_SL"));
    TxtFZHS_JE = entryBox(this, QStringLiteral("TxtFZHS_JE"));
    lblFZHS_unit = entryLabel(this, QStringLiteral("lblFZHS_unit"), QString());
    lblFZHS[1] = entryLabel(this, indexedName("lblFZHS", 1), QStringLiteral("仓库名称："));
    lblFZHS[5] = entryLabel(this, indexedName("lblFZHS", 5), QStringLiteral("仓库名称："));
    PJHSGrid = entryPart<ui::FlexGrid>(this, QStringLiteral("PJHSGrid"));
    auto* band = new QGridLayout;
    band->addWidget(entryLabel(this, QStringLiteral("lblWL"), QStringLiteral("往来单位：")), 0, 0);
    band->addWidget(PJ_wldw, 0, 1);
    band->addWidget(lblFZHS[1], 0, 2);
    band->addWidget(PJ_CKMC, 0, 3);
    band->addWidget(entryLabel(this, QStringLiteral("lblYJLB"), QStringLiteral("依据类型：")), 1, 0);
    band->addWidget(TxtFZHS_YJLB, 1, 1);
    band->addWidget(entryLabel(this, QStringLiteral("lblYJBH"), QStringLiteral("依据编号：")), 1, 2);
    band->addWidget(TxtFZHS_YJBH, 1, 3);
    band->addWidget(entryLabel(this, QStringLiteral("lblSL"), QStringLiteral("主品数量：")), 2, 0);
    band->addWidget(TxtFZHS_SL, 2, 1);
    band->addWidget(entryLabel(this, QStringLiteral("lblJE"), QStringLiteral("主品金额：")), 2, 2);
    band->addWidget(TxtFZHS_JE, 2, 3);
    band->addWidget(lblFZHS_unit, 2, 4);
    band->addWidget(entryLabel(this, QStringLiteral("lblPJHS"), QStringLiteral("票据附记")), 0, 5);
    // Spans rows 1 and 2 so that the grid stands under its caption, beside the basis and main
    // goods boxes.
    band->addWidget(PJHSGrid, 1, 5, 2, 1);
    return band;
}

ui::FlexGrid* DocumentControlBase::buildLineGrid()
{
    MxGrid = entryPart<ui::FlexGrid>(this, QStringLiteral("MxGrid"));
    // The editor box and its button are children of the grid, not of the control, so their
    // positions are in the grid's own coordinates. eventFilter relies on this when it passes the
    // middle of Text1 to MxGrid_MouseDown. Both stay hidden at first.
    Text1 = entryPart<QLineEdit>(MxGrid, QStringLiteral("Text1"));
    Text1->hide();
    ButtonCMD = entryPart<QToolButton>(MxGrid, QStringLiteral("ButtonCMD"));
    ButtonCMD->setText(QStringLiteral("…"));
    // A small button at the cell's right end, so that a click on the goods cell reaches the cell.
    ButtonCMD->setFixedSize(ui::twips(255), ui::twips(240));
    // Clicking the button must not take the focus away from the cell editor, so it accepts none.
    ButtonCMD->setFocusPolicy(Qt::NoFocus);
    ButtonCMD->hide();
    // The editor works on widgets that Qt's parent-child tree owns. As a member it is destroyed
    // before the QWidget base deletes its children, so the widgets outlive it.
    m_editor = std::make_unique<ui::CellEditor>(*MxGrid, *Text1, ButtonCMD);
    // The focus given to the control goes to its lines, where its Alt keys are heard.
    setFocusProxy(MxGrid);
    return MxGrid;
}

QHBoxLayout* DocumentControlBase::buildTotals()
{
    lblH = entryLabel(this, QStringLiteral("lblH"), QStringLiteral("行号"));
    // Has to run before the layout is filled, which uses both entries of FLMove: 0 moves the
    // current line up and 1 moves it down.
    makeMoveButtons(this);

    TxtHjSL = entryBox(this, QStringLiteral("TxtHjSL"));
    TxtHjJE = entryBox(this, QStringLiteral("TxtHjJE"));
    auto* totals = new QHBoxLayout;
    totals->addWidget(entryLabel(this, QStringLiteral("lblHJ"), QStringLiteral("合     计")));
    totals->addWidget(entryLabel(this, QStringLiteral("lblHjSL"), QStringLiteral("数量")));
    totals->addWidget(TxtHjSL);
    totals->addWidget(entryLabel(this, QStringLiteral("lblHjJE"), QStringLiteral("金额")));
    totals->addWidget(TxtHjJE);
    totals->addStretch();
    totals->addWidget(lblH);
    totals->addWidget(FLMove[0]);
    totals->addWidget(FLMove[1]);
    return totals;
}

// Shows the dimensions of the current line only, so one set of boxes serves all lines. Relies on
// buildHeaderBand having run: lblFZHS[5] is created there and would still be null otherwise.
QGridLayout* DocumentControlBase::buildLinePanel()
{
    TxtFZHS_CKMC = entryBox(this, QStringLiteral("TxtFZHS_CKMC"));
    TxtFZHS_WL = entryBox(this, QStringLiteral("TxtFZHS_WL"));
    TxtFZHS_XM = entryBox(this, QStringLiteral("TxtFZHS_XM"));
    TxtFZHS_YH = entryBox(this, QStringLiteral("TxtFZHS_YH"));
    TxtFZHS_Yhmc = entryBox(this, QStringLiteral("TxtFZHS_Yhmc"));
    TxtFZHS_KJPZ = entryBox(this, QStringLiteral("TxtFZHS_KJPZ"));
    FZHSGrid = entryPart<ui::FlexGrid>(this, QStringLiteral("FZHSGrid"));
    auto* panel = new QGridLayout;
    panel->addWidget(lblFZHS[5], 0, 0);
    panel->addWidget(TxtFZHS_CKMC, 0, 1);
    panel->addWidget(entryLabel(this, QStringLiteral("lblFZWL"), QStringLiteral("往来单位：")), 1, 0);
    panel->addWidget(TxtFZHS_WL, 1, 1);
    panel->addWidget(entryLabel(this, QStringLiteral("lblFZXM"), QStringLiteral("项目名称：")), 2, 0);
    panel->addWidget(TxtFZHS_XM, 2, 1);
    panel->addWidget(entryLabel(this, QStringLiteral("lblFZYH"), QStringLiteral("银行科目：")), 0, 2);
    panel->addWidget(TxtFZHS_YH, 0, 3);
    panel->addWidget(entryLabel(this, QStringLiteral("lblFZYhmc"), QStringLiteral("银行名称：")), 1, 2);
    panel->addWidget(TxtFZHS_Yhmc, 1, 3);
    panel->addWidget(entryLabel(this, QStringLiteral("lblKJPZ"), QStringLiteral("凭证编号：")), 2, 2);
    panel->addWidget(TxtFZHS_KJPZ, 2, 3);
    panel->addWidget(entryLabel(this, QStringLiteral("lblFZHS"), QStringLiteral("明细附记")), 0, 4);
    panel->addWidget(FZHSGrid, 1, 4, 2, 1);
    return panel;
}

// Brings the control to its empty state: a heading row, one blank line, zero totals and a date. It
// expects all widgets to exist and the sheet to be laid out.
void DocumentControlBase::UserControl_Initialize()
{
    const int cols = static_cast<int>(m_kind.columns.size());
    MxGrid->setCols(cols);
    // Row 0 is the heading and row 1 the first line, so a grid row and its line share the same
    // number. resetLines(1) below keeps the records in step with this; changing one without the
    // other would break the match.
    MxGrid->setRows(2);
    MxGrid->setFixedRows(1);
    MxGrid->setFixedCols(0);
    MxGrid->setRowHeight(0, ui::twips(450));
    // Holds back 300 twips of the grid's width and never goes below zero, so a very narrow grid
    // gives columns of width 0 rather than negative ones.
    const int width = std::max(0, MxGrid->width() - ui::twips(300));
    for (int c = 0; c < cols; ++c) {
        const DocumentColumn& column = m_kind.columns[c];
        MxGrid->setTextMatrix(0, c, column.heading);
        MxGrid->setCellFont(0, c, ui::documentedFont(QStringLiteral("宋体"), 10));
        MxGrid->setFixedAlignment(c, Qt::AlignCenter);
        // Each column takes its share of the remaining width, rounded to a whole pixel: with 860
        // pixels left, a factor of 0.15 gives 129.
        MxGrid->setColWidth(c, qRound(width * column.widthFactor));
        MxGrid->setColAlignment(c, (column.numeric ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    }
    m_lines.resetLines(1);
    for (ui::FlexGrid* g : {PJHSGrid, FZHSGrid}) {
        g->setCols(3);
        g->setColAlignment(0, Qt::AlignCenter);
        g->setColAlignment(1, Qt::AlignLeft | Qt::AlignVCenter);
    }
    for (QLineEdit* box : {PJ_wldw, TxtFZHS_YH, TxtFZHS_Yhmc, TxtFZHS_KJPZ, TxtFZHS_XM, TxtFZHS_SL, TxtFZHS_JE, TxtFZHS_WL,
                           txtRY[1], txtRY[2], LblPiaojuH})
        box->clear();
    TxtHjSL->setText(QStringLiteral("0.00"));
    TxtHjJE->setText(QStringLiteral("0.00"));
    enableMoves(false);
    // Without a valid work date the document starts on today's date. DocumentCheck::run later
    // compares the document's month with the work date it is given.
    DTPzdrq->setDate(gWorkDate.isValid() ? gWorkDate : QDate::currentDate());
    // Makes the first line current; row 0 holds the headings.
    MxGrid->setRow(1);
    EditFlag = false;
}

// Ties each signal to the handler of the matching name and keeps no logic of its own. Handlers are
// called through ui::guarded, as in eventFilter they are called through ui::runGuarded. Call it
// once per control, since a second call would connect every handler twice.
void DocumentControlBase::connectEvents()
{
    connect(UComMB, &QToolButton::clicked, this, ui::guarded(this, [this] { UComMB_Click(); }));
    connect(PJHSGrid, &ui::FlexGrid::dblClick, this, ui::guarded(this, [this] { PJHSGrid_DblClick(); }));
    connect(FZHSGrid, &ui::FlexGrid::dblClick, this, ui::guarded(this, [this] { FZHSGrid_DblClick(); }));
    connect(MxGrid, &ui::FlexGrid::enterCell, this, ui::guarded(this, [this] { MxGrid_EnterCell(); }));
    connect(MxGrid, &ui::FlexGrid::leaveCell, this, ui::guarded(this, [this] { MxGrid_LeaveCell(); }));
    connect(MxGrid, &ui::FlexGrid::click, this, ui::guarded(this, [this] { MxGrid_Click(); }));
    connect(MxGrid, &ui::FlexGrid::rowColChange, this, ui::guarded(this, [this] { MxGrid_RowColChange(); }));
    connect(MxGrid, &ui::FlexGrid::scroll, this, ui::guarded(this, [this] { MxGrid_Scroll(); }));
    connect(MxGrid, &ui::FlexGrid::mouseDown, this,
            ui::guarded(this, [this](int button, int shift, int x, int y) { MxGrid_MouseDown(button, shift, x, y); }));
    connect(ButtonCMD, &QToolButton::clicked, this, ui::guarded(this, [this] { ButtonCMD_Click(); }));
    // In the menu's order.
    addGridCommand(QStringLiteral("paste"), QStringLiteral("粘贴"), QKeySequence(Qt::CTRL | Qt::Key_V),
                   &DocumentControlBase::paste_Click);
    addGridCommand(QStringLiteral("copy"), QStringLiteral("复制"), QKeySequence(Qt::CTRL | Qt::Key_C),
                   &DocumentControlBase::copy_Click);
    addGridCommand(QStringLiteral("cut"), QStringLiteral("剪切"), QKeySequence(Qt::CTRL | Qt::Key_X),
                   &DocumentControlBase::cut_Click);
    // The key code travels by reference through FunctionKey to raiseCommandKey, which may
    // therefore change it.
    connect(MxGrid, &ui::FlexGrid::keyDown, this, ui::guarded(this, [this](int& key, int shift) { FunctionKey(key, shift); }));
    // QLineEdit has no double-click signal, so these boxes are watched through eventFilter
    // instead. The dimension grids have a dblClick signal and need no filter. A new box with a
    // picker needs an entry both here and in the handler table of eventFilter.
    for (QWidget* w :
         std::initializer_list<QWidget*>{PJ_CKMC, PJ_wldw, TxtFZHS_CKMC, TxtFZHS_WL, TxtFZHS_XM, TxtFZHS_YH, TxtFZHS_YJBH, Text1})
        w->installEventFilter(this);
}

// Returning true ends the event here, and returning false lets the watched box handle it as usual.
// Events that match none of the cases go on to the base class.
bool DocumentControlBase::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonDblClick) {
        // Pairs each box with the member function that answers its double click. Text1 is watched
        // too but is not listed, so a double click in it falls through and keeps its normal
        // effect.
        const std::initializer_list<std::pair<QObject*, void (DocumentControlBase::*)()>> handlers = {
            {PJ_CKMC, &DocumentControlBase::PJ_CKMC_DblClick},           {PJ_wldw, &DocumentControlBase::PJ_wldw_DblClick},
            {TxtFZHS_CKMC, &DocumentControlBase::TxtFZHS_CKMC_DblClick}, {TxtFZHS_WL, &DocumentControlBase::TxtFZHS_WL_DblClick},
            {TxtFZHS_XM, &DocumentControlBase::TxtFZHS_XM_DblClick},     {TxtFZHS_YH, &DocumentControlBase::TxtFZHS_YH_DblClick},
            {TxtFZHS_YJBH, &DocumentControlBase::TxtFZHS_YJBH_DblClick}};
        for (const auto& entry : handlers)
            if (watched == entry.first) {
                const auto handler = entry.second;
                ui::runGuarded(this, [this, handler] { (this->*handler)(); });
                // The double click is used up even if the handler did nothing, so the box does not
                // also select the word under the pointer.
                return true;
            }
    }
    // One key press is offered as a key code to Text1_KeyDown and as a character to
    // Text1_KeyPress. The result of forwardEditorKey decides whether Text1 still receives the key.
    if (event->type() == QEvent::KeyPress && watched == Text1)
        return forwardEditorKey(
            *static_cast<QKeyEvent*>(event), [this](int& code, int shift) { Text1_KeyDown(code, shift); },
            [this](int& ascii) { Text1_KeyPress(ascii); });
    if (event->type() == QEvent::MouseButtonPress && watched == Text1
        && static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
        // The box is disabled only while the grid's handler runs. Disabling a widget that has the
        // focus makes it lose it, which is why the focus is given back after the box is enabled
        // again.
        Text1->setEnabled(false);
        // Takes the middle of the box in grid coordinates, not the point clicked. A box at 100, 40
        // that is 80 wide and 20 high gives 139, 49.
        const QPoint at = Text1->geometry().center();
        // Passes the press on as if it had been made on the grid itself, with 2 for the right
        // button and 0 for no shift keys.
        ui::runGuarded(this, [&] { MxGrid_MouseDown(2, 0, at.x(), at.y()); });
        Text1->setEnabled(true);
        Text1->setFocus();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// Being static, it can be called without a document control. The array type fixes the number of
// widths at three, while the length of headings is not checked here.
void DocumentControlBase::initDimensionGrid(ui::FlexGrid& grid, const QStringList& headings, const std::array<double, 3>& widths)
{
    initGroupingGrid(grid, headings, widths, 0);
}

} // namespace qm::documents
