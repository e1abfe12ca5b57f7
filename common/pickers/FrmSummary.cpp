/*
 * Shows the stored summaries in a grid and lets the user pick, add, edit or delete one. Form_Load
 * fills the grid; after that a successful store call is followed by a change to just the row
 * concerned, not by a reload. Adding and editing share one panel, Frame, whose title tells
 * Command1_Click which save to run. A pick ends by setting Selected and hiding the window, so the
 * caller can still read the grid's current row.
 */
#include "common/pickers/FrmSummary.h"
#include "common/lists/RecordTable.h"

#include "common/pickers/SummaryList.h"
#include "core/ColumnLimit.h"
#include "core/DataConnection.h"
#include "core/DisableCloseButton.h"
#include "core/SignInContext.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/Twips.h"
#include "platform/ui/WindowRegistry.h"

#include "platform/ui/KeyedToolBar.h"
#include "platform/ui/Messages.h"
#include "platform/ui/VirtualKey.h"

#include <QMdiArea>

#include <QAction>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qm::common {

namespace {

// The mnemonic procedure takes at most this many characters of a name.
constexpr int kMnemonicInput = 200;

void summaryExclaim(const QString& text, QWidget* parent)
{
    ui::message(text, ui::Icon::Exclamation, ui::Buttons::Ok, ui::Answer::Ok, {}, parent);
}

void summaryInform(const QString& text, QWidget* parent, const QString& caption = {})
{
    ui::message(text, ui::Icon::Information, ui::Buttons::Ok, ui::Answer::Ok, caption, parent);
}

SummaryList summaries()
{
    return SummaryList(core::SharedConnection());
}

using SummaryTable = RecordTable<SummaryRow>;

// The columns share the window's width; the number keeps its value.
const SummaryTable& summaryTable()
{
    // The order here fixes the grid columns that the rest of the class addresses by index: 0
    // number, 1 mnemonic, 2 name. The number cell carries both a text and an int, and numberAt
    // reads the int back.
    static const SummaryTable table({
        SummaryTable::shared(
            QStringLiteral("编号"), 0.1, [](const SummaryRow& r) { return core::GridCell(QString::number(r.number), r.number); },
            Qt::AlignCenter),
        SummaryTable::shared(QStringLiteral("助记码"), 0.2, [](const SummaryRow& r) { return core::GridCell(r.zjm); }),
        SummaryTable::shared(QStringLiteral("名  称"), 0.7, [](const SummaryRow& r) { return core::GridCell(r.summary); }),
    });
    return table;
}

} // namespace

FrmSummary::FrmSummary(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmSummary"));
    setWindowTitle(QStringLiteral("摘要信息"));
    resize(ui::twips(6000), ui::twips(5400));
    ToolBar = new ui::KeyedToolBar(this, QStringLiteral("ToolBar"),
                                   {{"add", u"增加"},
                                    {"del", u"删除"},
                                    {"edi", u"编辑"},
                                    ui::separator,
                                    {"que", u"查询"},
                                    ui::separator,
                                    {"xz", u"选入"},
                                    ui::separator,
                                    {"pri", u"打印"},
                                    ui::separator,
                                    {"clo", u"关闭"}},
                                   [this](const QString& key) { ToolBar_ButtonClick(key); });
    button(QStringLiteral("xz"))->setEnabled(false);
    button(QStringLiteral("pri"))->setVisible(false);
    buildGrid();
    buildFrame();
    Text2 = new QLineEdit(this);
    Text2->setObjectName(QStringLiteral("Text2"));
    Text2->hide();

    // Frame is left out of the layout so that it can float over the grid; openPanel gives it its
    // geometry. Text2, also left out, only holds the type-ahead buffer.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(ToolBar);
    layout->addWidget(Grid);
}

QAction* FrmSummary::button(const QString& key) const
{
    return ToolBar->button(key);
}

void FrmSummary::buildGrid()
{
    Grid = new ui::FlexGrid(this);
    Grid->setObjectName(QStringLiteral("Grid"));
    Grid->setFixedCols(0);
    Grid->setSelectionUnit(ui::FlexGrid::SelectionUnit::ByRow);
    connect(Grid, &ui::FlexGrid::keyDown, this, ui::guarded(this, &FrmSummary::Grid_KeyDown));
    connect(Grid, &ui::FlexGrid::click, this, ui::guarded(this, &FrmSummary::Grid_Click));
    connect(Grid, &ui::FlexGrid::dblClick, this, ui::guarded(this, &FrmSummary::Grid_DblClick));
}

void FrmSummary::buildFrame()
{
    Frame = new QGroupBox(this);
    Frame->setObjectName(QStringLiteral("Frame"));
    Frame->setAutoFillBackground(true);
    Frame->hide();
    auto* layout = new QGridLayout(Frame);
    const QString labels[] = {QStringLiteral("编号："), QStringLiteral("名称："), QStringLiteral("代码：")};
    for (int i = 0; i < 3; ++i) {
        Label1[i] = new QLabel(labels[i], Frame);
        Label1[i]->setObjectName(QStringLiteral("Label1(%1)").arg(i));
        Text1[i] = new QLineEdit(Frame);
        Text1[i]->setObjectName(QStringLiteral("Text1(%1)").arg(i));
        Text1[i]->installEventFilter(this);
        layout->addWidget(Label1[i], i, 0);
        layout->addWidget(Text1[i], i, 1, 1, 2);
    }
    const QString commands[] = {QStringLiteral("保存(&S)"), QStringLiteral("取消(&C)")};
    for (int i = 0; i < 2; ++i) {
        Command1[i] = new QPushButton(commands[i], Frame);
        Command1[i]->setObjectName(QStringLiteral("Command1(%1)").arg(i));
        connect(Command1[i], &QPushButton::clicked, this, ui::guarded(this, [this, i] { Command1_Click(i); }));
    }
    for (int i = 0; i < 2; ++i) {
        // A push button in a dialog is auto-default in Qt, and Enter could then click it; with
        // this off, Enter in the fields only moves the focus.
        Command1[i]->setAutoDefault(false);
        layout->addWidget(Command1[i], 3, i + 1);
    }
}

bool FrmSummary::maintenance() const
{
    return gMenuKey == QStringView(kMaintenanceKey);
}

void FrmSummary::Form_Load()
{
    Selected = false;
    Grid->setRedraw(false);
    // pixelsToTwips turns the width back into twips; at the initial 6000 twips about 5700 remain
    // to share, of which the name's 0.7 is about 3990.
    summaryTable().lay(*Grid, {500, Qt::AlignCenter, 0, ui::pixelsToTwips(width()) - 300});
    core::limitToColumns(core::SharedConnection(), QStringLiteral("IDSummary"), {{Text1[1], "Summary"}, {Text1[2], "ZJM"}});
    const QVector<SummaryRow> rows = summaries().rows();
    summaryTable().append(*Grid, rows, false);
    holdHeading();
    if (!rows.isEmpty())
        Grid->setRow(1);
    Grid->setRedraw(true);
    // These two wait for Grid_Click, which enables them only in maintenance and on a data row, so
    // nothing here enables them in the pick role. In maintenance "add" waits for a click too.
    button(QStringLiteral("del"))->setEnabled(false);
    button(QStringLiteral("edi"))->setEnabled(false);
    if (maintenance())
        button(QStringLiteral("add"))->setEnabled(false);
}

// The heading is a fixed row over summaries; over an empty list it is a row like the others, its
// texts centred all the same.
void FrmSummary::holdHeading()
{
    Grid->setFixedRows(Grid->rows() > 1 ? 1 : 0);
    for (int c = 0; c < Grid->cols(); ++c)
        Grid->setCellAlignment(0, c, Qt::AlignCenter);
}

void FrmSummary::showEvent(QShowEvent* event)
{
    core::DisableCloseButton(this);
    QDialog::showEvent(event);
}

// ---- choosing ------------------------------------------------------------------------------------

void FrmSummary::choose()
{
    // Row 0 is the heading, so choosing there, or in an empty list, hides the window with Selected
    // false.
    Selected = Grid->row() >= 1 && Grid->rows() > 1;
    hide();
}

void FrmSummary::ToolBar_ButtonClick(const QString& key)
{
    if (key == u"xz")
        choose();
    else if (key == u"clo")
        ui::unload(*this);
    else if (key == u"add")
        openPanel(QStringLiteral("增加"));
    else if (key == u"edi")
        openPanel(QStringLiteral("编辑"));
    else if (key == u"del")
        deleteCurrent();
}

void FrmSummary::Grid_KeyDown(int& KeyCode, int Shift)
{
    Q_UNUSED(Shift);
    // The type-ahead gets number and mnemonic of each data row, without the heading, so its index
    // is one less than the grid row: result 2 means row 3.
    QVector<QStringList> rows;
    for (int r = 1; r < Grid->rows(); ++r)
        rows.push_back({Grid->textMatrix(r, 0), Grid->textMatrix(r, 1)});
    // The type-ahead sees every key first; Enter and Esc only empty its buffer.
    const int found = m_typeAhead.press(ui::virtualKey(KeyCode), rows);
    Text2->setText(m_typeAhead.buffer());
    if (found >= 0) {
        Grid->setRow(found + 1);
        Grid->setCol(1);
        Grid->setColSel(2);
        Grid->setTopRow(found + 1);
    }
    if (KeyCode == Qt::Key_Return || KeyCode == Qt::Key_Enter) {
        KeyCode = 0;
        choose();
    } else if (KeyCode == Qt::Key_Escape) {
        KeyCode = 0;
        reject();
    }
}

void FrmSummary::Grid_Click()
{
    if (!maintenance())
        return;
    const bool onData = Grid->row() >= 1 && Grid->rows() > 1;
    button(QStringLiteral("del"))->setEnabled(onData);
    button(QStringLiteral("edi"))->setEnabled(onData);
    button(QStringLiteral("add"))->setEnabled(true);
}

void FrmSummary::Grid_DblClick()
{
    // choose() alone would close the window on a double click on the heading; this test keeps it
    // open.
    if (Grid->rows() <= 1 || Grid->row() < 1)
        return;
    Selected = true;
    choose();
}

void FrmSummary::reject()
{
    // Esc with the panel open is ignored, so a half-typed summary is not lost; the panel closes
    // through its own buttons.
    if (Frame->isVisible())
        return;
    Selected = false;
    hide();
}

// ---- the add and edit panel ----------------------------------------------------------------------

void FrmSummary::openPanel(const QString& caption)
{
    // The caption is also the mode: Command1_Click compares Frame's title with the add caption, so
    // the texts there and in ToolBar_ButtonClick must stay the same.
    const bool editing = caption == u"编辑";
    if (editing && (Grid->row() < 1 || Grid->rows() <= 1))
        return;
    // saveEdit reads the current row again when saving, so the user must not be able to select
    // another one in the meantime; closePanel undoes both.
    ToolBar->setEnabled(false);
    Grid->setEnabled(false);
    Frame->setTitle(caption);
    // A window of 400 by 360 pixels gives a panel at 50, 90 that is 300 wide and 180 high, which
    // centres it.
    Frame->setGeometry(width() / 8, height() / 4, width() * 3 / 4, height() / 2);
    Frame->show();
    Frame->raise();
    Text1[0]->setEnabled(false);
    if (editing) {
        const int r = Grid->row();
        Text1[0]->setText(Grid->textMatrix(r, 0));
        // Field and column order differ: the name is Text1[1] but column 2, the mnemonic Text1[2]
        // but column 1.
        Text1[1]->setText(Grid->textMatrix(r, 2));
        Text1[2]->setText(Grid->textMatrix(r, 1));
        return;
    }
    Text1[1]->clear();
    Text1[2]->clear();
    // This number is only a preview: if reading it throws, the field stays blank and adding can go
    // on, because saveNew shows the number add() returns.
    try {
        Text1[0]->setText(QString::number(summaries().nextNumber()));
    } catch (const std::exception&) {
        Text1[0]->clear();
    }
    Text1[1]->setFocus();
}

void FrmSummary::closePanel()
{
    ToolBar->setEnabled(true);
    Grid->setEnabled(true);
    Frame->hide();
}

bool FrmSummary::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        for (int i = 1; i <= 2; ++i) {
            if (watched != Text1[i])
                continue;
            // Text1_KeyDown reports a used key by zeroing this copy; returning true then keeps
            // Enter from reaching the box and the dialog.
            int key = static_cast<QKeyEvent*>(event)->key();
            Text1_KeyDown(i, key);
            if (key == 0)
                return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void FrmSummary::Text1_KeyDown(int Index, int& KeyCode)
{
    if (KeyCode != Qt::Key_Return && KeyCode != Qt::Key_Enter)
        return;
    KeyCode = 0;
    if (Index == 2) {
        Command1[0]->setFocus();
        return;
    }
    const QString name = Text1[1]->text().trimmed();
    Text1[1]->setText(name);
    // A mnemonic already typed is kept; only an empty one is derived, and for an empty name the
    // store is not asked.
    if (Text1[2]->text().isEmpty() && !name.isEmpty())
        Text1[2]->setText(summaries().mnemonic(name.left(kMnemonicInput)));
    Text1[2]->setFocus();
}

// Index 1 is Cancel, index 0 Save. An empty name leaves the panel open for correction, whereas
// after a save attempt the panel closes whatever the outcome, including a name that exists or an
// exception shown here.
void FrmSummary::Command1_Click(int Index)
{
    if (Index == 1) {
        closePanel();
        return;
    }
    const QString name = Text1[1]->text();
    if (name.trimmed().isEmpty()) {
        summaryExclaim(QStringLiteral("名称不能为空!"), this);
        return;
    }
    try {
        if (Frame->title() == u"增加")
            saveNew(name);
        else
            saveEdit(name);
    } catch (const std::exception& e) {
        ui::showFailure(e, this);
    }
    closePanel();
}

void FrmSummary::saveNew(const QString& name)
{
    const std::optional<int> number = summaries().add(Text1[2]->text(), name);
    if (!number) {
        summaryInform(QStringLiteral("名称已经存在!"), this, QStringLiteral("提示"));
        return;
    }
    Text1[0]->setText(QString::number(*number));
    summaryTable().append(*Grid, {{*number, Text1[2]->text(), name}}, false);
    // With the first summary the heading changes from a plain row to a fixed one.
    holdHeading();
}

void FrmSummary::saveEdit(const QString& name)
{
    const int r = Grid->row();
    // The row as shown holds the values from before the edit; update() receives them together with
    // the new texts. The grid is rewritten only after it succeeds, so a refused update leaves the
    // old row visible.
    const std::optional<SummaryRow> shown = rowAt(r);
    if (!shown) {
        summaryInform(SummaryList::kGone, this);
        return;
    }
    if (const StoreResult written = summaries().update(*shown, Text1[2]->text(), name); !written) {
        ui::message(written.message, written.icon, ui::Buttons::Ok, ui::Answer::Ok, {}, this);
        return;
    }
    summaryTable().write(*Grid, r, {shown->number, Text1[2]->text(), name});
}

std::optional<int> FrmSummary::numberAt(int row) const
{
    return Grid->cellAs<int>(row, 0);
}

// The summary of a grid row as the list shows it; nothing for a row without a number.
std::optional<SummaryRow> FrmSummary::rowAt(int row) const
{
    const std::optional<int> number = numberAt(row);
    if (!number)
        return std::nullopt;
    return SummaryRow{*number, Grid->textMatrix(row, 1), Grid->textMatrix(row, 2)};
}

bool FrmSummary::blankRowOnly() const
{
    // This is the state deleteCurrent leaves after removing the last summary: the heading plus one
    // row of empty texts.
    return Grid->rows() == 2 && Grid->textMatrix(1, 0).isEmpty();
}

void FrmSummary::deleteCurrent()
{
    const int r = Grid->row();
    if (blankRowOnly() || r < 1 || Grid->rows() <= 1) {
        summaryExclaim(QStringLiteral("无记录!"), this);
        return;
    }
    if (ui::message(QStringLiteral("您真的要删除 [") + Grid->textMatrix(r, 2) + QStringLiteral(" ] 吗?"), ui::Icon::Question,
                    ui::Buttons::YesNo, ui::Answer::No, {}, this)
        != ui::Answer::Yes)
        return;
    const std::optional<SummaryRow> shown = rowAt(r);
    if (!shown) {
        summaryInform(QStringLiteral("当前记录,已不存在!"), this);
        return;
    }
    // The store goes first: if it refuses, its message is shown and the grid row stays.
    if (const StoreResult removed = summaries().remove(*shown); !removed) {
        ui::message(removed.message, removed.icon, ui::Buttons::Ok, ui::Answer::Ok, {}, this);
        return;
    }
    // With one summary left rows() is 2, heading included, and its row is blanked rather than
    // removed, so the fixed heading keeps a row below it. With two summaries rows() is 3 and the
    // row is removed.
    if (Grid->rows() == 2) {
        for (int c = 0; c < 3; ++c)
            Grid->setTextMatrix(1, c, QString());
    } else {
        Grid->removeItem(r);
    }
}

} // namespace qm::common
