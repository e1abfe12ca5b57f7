/*
 * Lists the automatic-voucher definitions of one kind, lets the user mark rows, and hands the
 * marked ones to AutoVoucherEngine one after another. Choosing a kind rebuilds the grid from the
 * store, and from then on the grid itself is the state: column 0 carries the marks, and the run
 * reads number, description and users back out of columns 1 to 3. The chosen kind is also put in
 * the global gAutoCerKind. Confirming checks the date first, then runs, reports each result,
 * perhaps opens voucher entry, and finally unloads the window.
 */
#include "vouchers/autovouchers/FrmCerCreate.h"

#include "common/lists/RecordTable.h"
#include "core/DisableCloseButton.h"
#include "core/UCCommand.h"
#include "core/WaitCursor.h"
#include "platform/ui/DateBox.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Twips.h"
#include "platform/ui/WindowRegistry.h"
#include "vouchers/autovouchers/AutoVoucherEngine.h"
#include "vouchers/autovouchers/AutoVoucherStore.h"
#include "vouchers/autovouchers/DefinitionUsers.h"
#include "vouchers/autovouchers/FrmCerAuto.h"
#include "vouchers/common/ControlArray.h"
#include "vouchers/entry/frmCerInput.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace qm::vouchers {

namespace {

const QColor kMarkedColour(192, 255, 192);

// The order matches the radio button indexes, which are also cast to AutoVoucherKind, so the three
// must change together. An index outside the list gives an empty caption, because value() does not
// assert.
QString kindCaption(int index)
{
    static const QStringList captions = {QStringLiteral("日常结转"), QStringLiteral("月末结转"), QStringLiteral("自定义结转")};
    return captions.value(index);
}

using DefinitionTable = common::RecordTable<AutoVoucherHeader>;

// The 选择 column holds the mark a double click sets; a definition fills the rest.
const DefinitionTable& definitionTable()
{
    using H = AutoVoucherHeader;
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    // Built once, on the first call. The column order is relied on elsewhere by number: 0 is the
    // mark, 1 the number passed to the engine, 2 the description in messages, 3 the users checked
    // before a run. The mark's cell is filled empty, so every freshly loaded definition starts
    // unmarked.
    static const DefinitionTable kTable({
        DefinitionTable::laid(
            QStringLiteral("选择"), 510, [](const H&) { return core::GridCell(); }, Qt::AlignCenter),
        DefinitionTable::laid(
            QStringLiteral("序号"), 1000, [](const H& h) { return core::GridCell(h.number); }, left),
        DefinitionTable::laid(
            QStringLiteral("说明"), 4030, [](const H& h) { return core::GridCell(h.description); }, left),
        DefinitionTable::laid(
            QStringLiteral("操作员"), 4000, [](const H& h) { return core::GridCell(h.users); }, left),
    });
    return kTable;
}

} // namespace

// Only creates, names and connects the controls; the date, the check box and the first list are
// set in Form_Load.
FrmCerCreate::FrmCerCreate()
{
    setObjectName(QStringLiteral("FrmCerCreate"));
    setWindowTitle(QStringLiteral("结转凭证生成"));
    FrameFL = new QGroupBox(this);
    FrameFL->setObjectName(QStringLiteral("FrameFL"));
    auto* kinds = new QGridLayout(FrameFL);
    for (int i = 0; i < 3; ++i) {
        OptJZLX[std::size_t(i)] = new QRadioButton(kindCaption(i), FrameFL);
        OptJZLX[std::size_t(i)]->setObjectName(QStringLiteral("OptJZLX(%1)").arg(i));
        // A change of kind toggles two buttons, the one going off and the one coming on. Acting
        // only on the latter reads the list once per change.
        connect(OptJZLX[std::size_t(i)], &QRadioButton::toggled, this, ui::guarded(this, [this, i](bool on) {
                    if (on)
                        OptJZLX_Click(i);
                }));
        UCCmdJZLX[std::size_t(i)] = new core::UCCommand(FrameFL);
        UCCmdJZLX[std::size_t(i)]->setObjectName(QStringLiteral("UCCmdJZLX(%1)").arg(i));
        connect(UCCmdJZLX[std::size_t(i)], &core::UCCommand::Click, this, ui::guarded(this, [this, i] { UCCmdJZLX_Click(i); }));
        kinds->addWidget(OptJZLX[std::size_t(i)], i, 0);
        kinds->addWidget(UCCmdJZLX[std::size_t(i)], i, 1);
    }
    // The empty fourth row takes the spare height and keeps the three kinds together at the top.
    kinds->setRowStretch(3, 1);
    Grid = new ui::FlexGrid(this);
    Grid->setObjectName(QStringLiteral("Grid"));
    connect(Grid, &ui::FlexGrid::dblClick, this, ui::guarded(this, [this] { Grid_DblClick(); }));
    LblCer = new QLabel(QStringLiteral("结转月份及凭证日期:"), this);
    LblCer->setObjectName(QStringLiteral("LblCer"));
    CerDate = ui::dateBox(this, QStringLiteral("CerDate"));
    chJZ = new QCheckBox(QStringLiteral("包含未记账凭证"), this);
    chJZ->setObjectName(QStringLiteral("chJZ"));
    CmdSelect = buttonArray<QPushButton, 2>(this, "CmdSelect", {QStringLiteral("全选"), QStringLiteral("全消")},
                                            [this](int i) { CmdSelect_Click(i); });
    CmdQR = buttonArray<QPushButton, 2>(this, "CmdQR", {QStringLiteral("确认(&E)"), QStringLiteral("取消(&C)")},
                                        [this](int i) { CmdQR_Click(i); });

    auto* top = new QHBoxLayout;
    top->addWidget(LblCer);
    top->addWidget(CerDate);
    top->addStretch();
    top->addWidget(CmdSelect[0]);
    top->addWidget(CmdSelect[1]);
    auto* middle = new QHBoxLayout;
    middle->addWidget(FrameFL);
    middle->addWidget(Grid, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(chJZ);
    bottom->addStretch();
    bottom->addWidget(CmdQR[0]);
    bottom->addWidget(CmdQR[1]);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(middle, 1);
    layout->addLayout(bottom);
    resize(ui::twips(16050), ui::twips(8700));
}

void FrmCerCreate::Form_Load()
{
    core::DisableCloseButton(this);
    {
        // Keeps the date box from sending change signals while code, not the user, sets its date.
        const QSignalBlocker blocker(CerDate);
        CerDate->setDate(gWorkDate);
    }
    chJZ->setChecked(true);
    // setChecked on a button that is already checked emits no toggled signal, so in that case the
    // handler is called directly; otherwise the list would not be filled.
    if (OptJZLX[0]->isChecked())
        OptJZLX_Click(0);
    else
        OptJZLX[0]->setChecked(true);
}

// The button's index is the enum's value. Routine is the answer when no button is checked.
AutoVoucherKind FrmCerCreate::kind() const
{
    for (int i = 0; i < 3; ++i)
        if (OptJZLX[std::size_t(i)]->isChecked())
            return AutoVoucherKind(i);
    return AutoVoucherKind::Routine;
}

void FrmCerCreate::buildList()
{
    definitionTable().lay(*Grid, {500, Qt::AlignCenter});
    Grid->setFixedAlignment(3, Qt::AlignLeft | Qt::AlignVCenter);
    // One heading row and one blank row, which stays as the placeholder when the kind has no
    // definitions.
    Grid->setRows(2);
    Grid->setRow(0);
}

// Switching the kind discards all marks, since the grid is laid out and read anew. Only the edit
// button of the chosen kind is left enabled.
void FrmCerCreate::OptJZLX_Click(int Index)
{
    buildList();
    for (core::UCCommand* b : UCCmdJZLX)
        b->setEnabled(false);
    gAutoCerKind = AutoVoucherKind(Index);
    const QVector<AutoVoucherHeader> headers = AutoVoucherStore(*gConn, AutoVoucherKind(Index)).definitions();
    definitionTable().append(*Grid, headers, false);
    UCCmdJZLX[std::size_t(Index)]->setEnabled(true);
    m_definitions = int(headers.size());
    if (m_definitions > 0) {
        // The definitions were appended below the blank row, which now goes. With three of them
        // the grid grows from 2 rows to 5 and ends with 4: the heading and definitions in rows 1
        // to 3. hasDefinitions() tells this state from the lone blank row, as both have a row 1.
        Grid->removeItem(1);
        Grid->setRow(1);
    }
}

bool FrmCerCreate::marked(int row) const
{
    return Grid->textMatrix(row, 0) == QString(QChar(kMark));
}

// The character in column 0 is what marked() tests; the colour over the whole row is display only.
// Both are set here together so that they cannot disagree.
void FrmCerCreate::setMarked(int row, bool mark)
{
    Grid->setTextMatrix(row, 0, mark ? QString(QChar(kMark)) : QString());
    for (int c = 0; c < Grid->cols(); ++c)
        Grid->setCellBackColor(row, c, mark ? kMarkedColour : QColor());
}

void FrmCerCreate::Grid_DblClick()
{
    // Neither the placeholder row nor the heading can be marked.
    if (!hasDefinitions() || Grid->row() < 1)
        return;
    setMarked(Grid->row(), !marked(Grid->row()));
}

void FrmCerCreate::CmdSelect_Click(int Index)
{
    if (!hasDefinitions())
        return;
    // Index 0 marks every definition and index 1 clears them, whatever each row held before.
    for (int r = 1; r < Grid->rows(); ++r)
        setMarked(r, Index == 0);
    Grid->setRow(Grid->rows() - 1);
}

void FrmCerCreate::UCCmdJZLX_Click(int Index)
{
    if (!OptJZLX[std::size_t(Index)]->isChecked())
        return;
    // These globals are set before the definition window is created, so they already describe the
    // chosen kind and row when it loads. With the heading as current row, no number is passed.
    gAutoCerCaption = kindCaption(Index);
    gAutoCerKind = AutoVoucherKind(Index);
    gAutoCerID = Grid->row() >= 1 ? Grid->textMatrix(Grid->row(), 1) : QString();
    // The list is not read again: its marks stay as they were.
    ui::showModal(ui::form<FrmCerAuto>());
    ui::unload<FrmCerAuto>();
}

void FrmCerCreate::CmdQR_Click(int Index)
{
    if (Index == 1) {
        ui::unload(*this);
        return;
    }
    const QDate date = CerDate->date();
    // Only the month has to agree: with a work date in mid-March, any day of that March passes,
    // while 1 April or March of another year is refused and the window stays open.
    if (date.year() != gWorkDate.year() || date.month() != gWorkDate.month()) {
        ui::message(QStringLiteral("凭证日期不正确!"), ui::Icon::Exclamation, ui::Buttons::Ok, ui::Answer::Ok, {}, this);
        return;
    }
    run();
}

// Expects the date to have been checked by CmdQR_Click. The window is unloaded at the end even if
// nothing was marked or a definition failed.
void FrmCerCreate::run()
{
    gAutoCerKind = kind();
    bool ran = false;
    bool allWritten = true;
    {
        // The enclosing block ends the wait cursor and the engine before voucher entry opens. One
        // engine serves all rows of the run.
        core::WaitCursor wait;
        AutoVoucherEngine engine(*gConn, gAutoCerKind);
        for (int r = 1; hasDefinitions() && r < Grid->rows(); ++r) {
            if (!marked(r))
                continue;
            // A refused definition is reported and skipped without touching ran or allWritten. So
            // one refused and two written still open voucher entry, while a run in which all are
            // refused does not.
            if (!DefinitionUsers::admits(Grid->textMatrix(r, 3), gUserName, gUserCode)) {
                ui::message(QStringLiteral("[ %1 ]<%2>无操作授权!").arg(Grid->textMatrix(r, 2), gUserName), ui::Icon::Information,
                            ui::Buttons::Ok, ui::Answer::Ok, {}, this);
                continue;
            }
            ran = true;
            // Every definition is attempted; a date one of them adopts is the next one's date.
            const AutoVoucherEngine::Outcome outcome = engine.create(Grid->textMatrix(r, 1), CerDate->date(), chJZ->isChecked());
            ui::message(outcome.message, outcome.written ? ui::Icon::Question : ui::Icon::Exclamation, ui::Buttons::Ok,
                        ui::Answer::Ok, {}, this);
            if (outcome.written) {
                const QSignalBlocker blocker(CerDate);
                CerDate->setDate(outcome.date);
            } else {
                allWritten = false;
            }
        }
    }
    if (ran && allWritten)
        openVoucherEntryAtTheEnd();
    ui::unload(*this);
}

// An entry window that is already loaded is reused and shown without blocking. A new one is shown
// modally, so run() unloads this window only after it closes.
void FrmCerCreate::openVoucherEntryAtTheEnd()
{
    if (frmCerInput* open = ui::WindowRegistry::instance().loaded<frmCerInput>()) {
        // Already open beside this window: it reads the month again and comes forward.
        open->Form_Activate();
        open->SetCerID(0, false);
        ui::show(*open);
        open->raise();
        return;
    }
    frmCerInput& entry = ui::form<frmCerInput>();
    entry.SetCerID(0, false);
    ui::showModal(entry);
}

} // namespace qm::vouchers
