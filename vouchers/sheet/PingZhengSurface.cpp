// The surface of the voucher sheet: its controls in their layouts and the events they raise.

#include "vouchers/sheet/PingZheng.h"

#include "platform/ui/CellEditor.h"
#include "platform/ui/DateBox.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/NamedWidget.h"
#include "platform/ui/TextLimit.h"
#include "platform/ui/Twips.h"
#include "platform/ui/VirtualKey.h"

#include <QDateEdit>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace qm::vouchers {

namespace {

const QString kSheetFont = QStringLiteral("新宋体");

int tw(int twips)
{
    return ui::twips(twips);
}

template <class W>
W* make(QWidget* parent, const QString& name)
{
    auto* w = ui::named(new W(parent), name);
    // Each control keeps its own font whatever font the sheet itself is given.
    w->setFont(ui::documentedFont(kSheetFont, 9));
    return w;
}

QLabel* label(QWidget* parent, const QString& name, const QString& caption)
{
    QLabel* l = make<QLabel>(parent, name);
    l->setText(caption);
    return l;
}

QLineEdit* readOnlyBox(QWidget* parent, const QString& name, bool bold)
{
    QLineEdit* box = make<QLineEdit>(parent, name);
    box->setReadOnly(true);
    box->setFont(ui::documentedFont(kSheetFont, 9, bold));
    return box;
}

QString indexed(const char* name, int index)
{
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index);
}

} // namespace

// The sheet keeps its documented size; inside it the parts stand in layouts, so that no control
// covers another and each is as tall as its text needs. The documented widths are the widths the
// boxes ask for.
void PingZheng::buildSurface()
{
    setFixedSize(tw(13245), tw(m_kind.heightTwips));
    setFont(ui::documentedFont(kSheetFont, 9));
    auto* sheet = new QVBoxLayout(this);
    sheet->setContentsMargins(tw(120), tw(45), tw(13245 - 12915), tw(45));
    sheet->setSpacing(tw(30));
    sheet->addLayout(buildHeader());
    sheet->addLayout(buildLines(), 1);
    sheet->addWidget(buildTotals());
    sheet->addWidget(buildPanel());
    sheet->addLayout(buildPeople());
    buildWorkingControls();
    connectEvents();
    // Every place is known from here on: the grid's columns are shares of its width.
    sheet->activate();
}

QLayout* PingZheng::buildHeader()
{
    LblpzBT = label(this, QStringLiteral("LblpzBT"), QStringLiteral(" 记 账 凭 证 "));
    QFont title = ui::documentedFont(QStringLiteral("黑体"), 24);
    title.setUnderline(true);
    LblpzBT->setFont(title);
    LblpzBT->setStyleSheet(QStringLiteral("color: rgb(0, 128, 0);"));

    Lblbc = label(this, QStringLiteral("Lblbc"), QStringLiteral("有错"));
    Lblbc->setFont(ui::documentedFont(kSheetFont, 24, true));
    Lblbc->setStyleSheet(QStringLiteral("color: red;"));
    Lblbc->hide();

    Label1 = label(this, QStringLiteral("Label1"), QStringLiteral("第"));
    LblPZH = label(this, QStringLiteral("LblPZH"), QStringLiteral("0"));
    LblPZH->setFont(ui::documentedFont(kSheetFont, 9, true));
    LblPZH->setMinimumWidth(tw(480));
    LblPZH->setAlignment(Qt::AlignCenter);
    Label3 = label(this, QStringLiteral("Label3"), QStringLiteral("号"));
    lblYH = label(this, QStringLiteral("lblYH"), QStringLiteral("1/1"));
    lblYH->setMinimumWidth(tw(705));
    lblZDRQ = label(this, QStringLiteral("lblZDRQ"), QStringLiteral("制单日期:"));
    DTPzdrq = ui::dateBox(this, QStringLiteral("DTPzdrq"));
    DTPzdrq->setFont(ui::documentedFont(kSheetFont, 9));
    DTPzdrq->setMinimumWidth(tw(1755));
    lblfj = label(this, QStringLiteral("lblfj"), QStringLiteral("附件:"));
    TxtFJS = make<QLineEdit>(this, QStringLiteral("TxtFJS"));
    TxtFJS->setText(QStringLiteral("0"));
    TxtFJS->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    TxtFJS->setFont(ui::documentedFont(kSheetFont, 9, true));
    TxtFJS->setFixedWidth(tw(690));

    // The title stands in the middle whether or not the error mark shows at its left.
    auto* titleRow = new QGridLayout;
    titleRow->addWidget(Lblbc, 0, 0, Qt::AlignLeft | Qt::AlignVCenter);
    titleRow->addWidget(LblpzBT, 0, 1, Qt::AlignCenter);
    titleRow->setColumnStretch(0, 1);
    titleRow->setColumnStretch(2, 1);

    auto* numberRow = new QHBoxLayout;
    numberRow->setContentsMargins(tw(465), 0, tw(720), 0);
    for (QWidget* w : std::initializer_list<QWidget*>{Label1, LblPZH, Label3})
        numberRow->addWidget(w);
    numberRow->addSpacing(tw(150));
    numberRow->addWidget(lblYH);
    numberRow->addStretch(3);
    numberRow->addWidget(lblZDRQ);
    numberRow->addWidget(DTPzdrq);
    numberRow->addStretch(9);
    numberRow->addWidget(lblfj);
    numberRow->addWidget(TxtFJS);

    auto* header = new QVBoxLayout;
    header->setSpacing(0);
    header->addLayout(titleRow);
    header->addLayout(numberRow);
    return header;
}

QLayout* PingZheng::buildLines()
{
    PZGrid = make<ui::FlexGrid>(this, QStringLiteral("PZGrid"));
    // The sheet's focus is its lines: that is where its Alt keys are heard.
    setFocusProxy(PZGrid);
    PZGrid->setFixedCols(0);
    PZGrid->setFont(ui::documentedFont(kSheetFont, 9));
    auto* moves = new QVBoxLayout;
    moves->setSpacing(0);
    moves->addStretch(480);
    for (int i = 0; i < 2; ++i) {
        FLMove[i] = make<QToolButton>(this, indexed("FLMove", i));
        FLMove[i]->setArrowType(i == 0 ? Qt::UpArrow : Qt::DownArrow);
        FLMove[i]->setFixedWidth(tw(270));
        FLMove[i]->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
        moves->addWidget(FLMove[i], 1000);
    }
    auto* lines = new QHBoxLayout;
    lines->setSpacing(tw(30));
    lines->addWidget(PZGrid, 1);
    lines->addLayout(moves);
    return lines;
}

QWidget* PingZheng::buildTotals()
{
    // The totals stand under the debit and credit columns (placeTotals), inside the frame.
    Shape1 = make<QFrame>(this, QStringLiteral("Shape1"));
    Shape1->setFrameShape(QFrame::Box);
    lblHJ = label(Shape1, QStringLiteral("lblHJ"), QStringLiteral("合     计"));
    lblHJ->setFont(ui::documentedFont(kSheetFont, 10.5));
    lblHJ->setAlignment(Qt::AlignCenter);
    TxtHJJf = make<QLineEdit>(Shape1, QStringLiteral("TxtHJJf"));
    TxtHjdf = make<QLineEdit>(Shape1, QStringLiteral("TxtHjdf"));
    int height = tw(330);
    for (QLineEdit* total : {TxtHJJf, TxtHjdf}) {
        total->setReadOnly(true);
        total->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        total->setText(QStringLiteral("0"));
        height = std::max(height, total->sizeHint().height());
    }
    Shape1->setFixedHeight(std::max(tw(525), height + tw(90)));
    return Shape1;
}

void PingZheng::placeTotals()
{
    // From the caption cells of the debit and credit columns, in the frame's coordinates.
    const int gridLeft = PZGrid->x() - Shape1->x();
    const QRect debit = PZGrid->cellRect(0, 2);
    const QRect credit = PZGrid->cellRect(0, 3);
    const int height = std::max(TxtHJJf->sizeHint().height(), lblHJ->sizeHint().height());
    const int top = (Shape1->height() - height) / 2;
    const int labelWidth = tw(2220);
    lblHJ->setGeometry(gridLeft + debit.left() - labelWidth, top, labelWidth, height);
    TxtHJJf->setGeometry(gridLeft + debit.left(), top, debit.width(), height);
    TxtHjdf->setGeometry(gridLeft + credit.left(), top, credit.width(), height);
}

QWidget* PingZheng::buildPanel()
{
    Shape2 = make<QFrame>(this, QStringLiteral("Shape2"));
    Shape2->setFrameShape(QFrame::Box);
    Label2 = label(Shape2, QStringLiteral("Label2"), QStringLiteral("附记"));
    Label2->setFont(ui::documentedFont(kSheetFont, 10.5));
    Label2->setWordWrap(true);
    Label2->setFixedWidth(tw(315));
    Line1 = make<QFrame>(Shape2, QStringLiteral("Line1"));
    Line1->setFrameShape(QFrame::VLine);

    // Label index and box index part ways for the bank bill number, the draft number and the
    // cash-flow item: each label stands beside the box it names. Rows and columns of the grid
    // below; the second row's boxes span the columns the documented places give them.
    const struct {
        int label;
        const char16_t* caption;
        int box;
        int row;
        int column;
        int span;
        // clang-format off
    } fields[] = {
        {0, u"数量:", 0, 0, 0, 1},   {1, u"单价:", 1, 0, 3, 1},     {3, u"银行票号:", 4, 0, 5, 1},
        {4, u"汇票号:", 5, 0, 7, 1}, {2, u"项目:", 2, 1, 0, 2},     {5, u"现金流量:", 3, 1, 3, 3},
        {6, u"仓库名:", 6, 1, 7, 1},
    };
    // clang-format on
    auto* rows = new QGridLayout;
    rows->setHorizontalSpacing(tw(45));
    rows->setVerticalSpacing(tw(30));
    for (const auto& f : fields) {
        lblFZHS[f.label] = label(Shape2, indexed("lblFZHS", f.label), QString::fromUtf16(f.caption));
        QLineEdit* box = readOnlyBox(Shape2, indexed("TxtFZHS", f.box), true);
        if (f.box != 1)
            box->setToolTip(QStringLiteral("双击修改"));
        box->installEventFilter(this);
        TxtFZHS[f.box] = box;
        rows->addWidget(lblFZHS[f.label], f.row, f.column, Qt::AlignRight | Qt::AlignVCenter);
        rows->addWidget(box, f.row, f.column + 1, 1, f.span);
    }
    ui::TextLimit::apply(*TxtFZHS[5], 50); // HuiPiaoHM
    unit = label(Shape2, QStringLiteral("unit"), QStringLiteral("计量单位"));
    rows->addWidget(unit, 0, 2);
    // The documented widths of the columns' boxes share the width.
    const int shares[] = {0, 1080, 735, 0, 765, 0, 2145, 0, 2715};
    for (int c = 0; c < 9; ++c)
        rows->setColumnStretch(c, shares[c]);

    FZHSGrid = make<ui::FlexGrid>(Shape2, QStringLiteral("FZHSGrid"));
    FZHSGrid->setFixedRows(0);
    FZHSGrid->setFixedCols(0);
    FZHSGrid->setCols(2);
    FZHSGrid->setRows(0);
    FZHSGrid->setFixedCols(1);
    FZHSGrid->setMinimumHeight(tw(450));

    auto* items = new QVBoxLayout;
    items->setSpacing(tw(30));
    items->addLayout(rows);
    items->addWidget(FZHSGrid, 1);
    auto* panel = new QHBoxLayout(Shape2);
    panel->setContentsMargins(tw(135), tw(45), tw(45), tw(45));
    panel->addWidget(Label2);
    panel->addWidget(Line1);
    panel->addLayout(items, 1);
    // The item grid scrolls: the panel is as tall as its documented place, or as its boxes need.
    Shape2->setFixedHeight(std::max(tw(1485), panel->minimumSize().height()));
    return Shape2;
}

QLayout* PingZheng::buildPeople()
{
    const struct {
        const char16_t* caption;
        int boxWidth;
    } people[] = {{u"记账", 1695}, {u"审核", 1770}, {u"制单", 1530}};
    auto* row = new QHBoxLayout;
    row->addStretch(1350);
    for (int i = 0; i < 3; ++i) {
        Lblry[i] = label(this, indexed("Lblry", i), QString::fromUtf16(people[i].caption));
        txtRY[i] = readOnlyBox(this, indexed("txtRY", i), true);
        txtRY[i]->setMinimumWidth(tw(people[i].boxWidth));
        row->addWidget(Lblry[i]);
        row->addWidget(txtRY[i]);
        row->addStretch(i < 2 ? 1200 : 2500);
    }
    return row;
}

void PingZheng::buildWorkingControls()
{
    // Laid over the current cell while it is edited, hidden otherwise.
    Text1 = make<QLineEdit>(this, QStringLiteral("Text1"));
    Text1->hide();
    ButtonCMD = make<QToolButton>(this, QStringLiteral("ButtonCMD"));
    ButtonCMD->setFixedSize(tw(255), tw(240));
    ButtonCMD->setText(QStringLiteral("…"));
    ButtonCMD->setFocusPolicy(Qt::NoFocus);
    ButtonCMD->hide();
    // Takes the Alt+letter command keys when it has the focus; it shows nothing of its own.
    FunctionCMD = make<QPushButton>(this, QStringLiteral("FunctionCMD"));
    FunctionCMD->setGeometry(0, 0, 0, 0);
    m_editor = new ui::CellEditor(*PZGrid, *Text1, ButtonCMD);
    for (QWidget* w : std::initializer_list<QWidget*>{Text1, TxtFJS, FunctionCMD})
        w->installEventFilter(this);
}

void PingZheng::connectEvents()
{
    connect(PZGrid, &ui::FlexGrid::leaveCell, this, ui::guarded(this, [this] { PZgrid_LeaveCell(); }));
    connect(PZGrid, &ui::FlexGrid::enterCell, this, ui::guarded(this, [this] { PZgrid_EnterCell(); }));
    connect(PZGrid, &ui::FlexGrid::rowColChange, this, ui::guarded(this, [this] { PZgrid_RowColChange(); }));
    connect(PZGrid, &ui::FlexGrid::click, this, ui::guarded(this, [this] { PZgrid_Click(); }));
    connect(PZGrid, &ui::FlexGrid::scroll, this, ui::guarded(this, [this] { PZgrid_Scroll(); }));
    connect(PZGrid, &ui::FlexGrid::keyDown, this, ui::guarded(this, [this](int& key, int shift) { PZgrid_KeyDown(key, shift); }));
    connect(FZHSGrid, &ui::FlexGrid::dblClick, this, ui::guarded(this, [this] { FZHSGrid_DblClick(); }));
    for (int i = 0; i < 2; ++i)
        connect(FLMove[i], &QToolButton::clicked, this, ui::guarded(this, [this, i] { FLMove_Click(i); }));
    connect(ButtonCMD, &QToolButton::clicked, this, ui::guarded(this, [this] { ButtonCMD_Click(); }));
    connect(TxtFZHS[5], &QLineEdit::editingFinished, this, ui::guarded(this, [this] { commitDraftNumber(); }));
}

bool PingZheng::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonDblClick) {
        for (int i = 0; i < 7; ++i)
            if (watched == TxtFZHS[i]) {
                ui::runGuarded(this, [this, i] { TxtFZHS_DblClick(i); });
                return true;
            }
        return QWidget::eventFilter(watched, event);
    }
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);

    auto* key = static_cast<QKeyEvent*>(event);
    const int shift = ui::FlexGrid::shiftMask(key->modifiers());
    // A command key may have the host unload the window that holds the sheet.
    const QPointer<PingZheng> self(this);
    bool dropped = false;
    if (watched == Text1) {
        // Keys without a code of their own (typed symbols) only type their character.
        int code = ui::virtualKey(*key);
        if (code != 0) {
            ui::runGuarded(this, [&] { Text1_KeyDown(code, shift); });
            dropped = !self || code == 0;
        }
        if (!dropped && ui::keyAscii(*key) != 0) {
            int ascii = ui::keyAscii(*key);
            ui::runGuarded(this, [&] { Text1_KeyPress(ascii); });
            dropped = ascii == 0;
        }
    } else if (watched == TxtFJS) {
        int ascii = ui::keyAscii(*key);
        if (ascii != 0) {
            ui::runGuarded(this, [&] { TxtFJS_KeyPress(ascii); });
            dropped = ascii == 0;
        }
    } else if (watched == FunctionCMD) {
        int code = ui::virtualKey(*key);
        ui::runGuarded(this, [&] { FunctionCMD_KeyDown(code, shift); });
        dropped = code == 0;
    } else {
        return QWidget::eventFilter(watched, event);
    }
    return dropped || !self;
}

} // namespace qm::vouchers
