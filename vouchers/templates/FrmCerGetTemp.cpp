/*
 * Runs the window that fills in a voucher template and makes a voucher of it. Form_Load lists the
 * templates and selects the first, which loads its lines into the grid; keys and double-clicks
 * change them, calculate computes them, and generate writes a new voucher or appends to the last
 * one. The enabled state of the generate button doubles as the "computed" flag that closes the
 * grid to editing. A successful write reloads the template, while HBCerID, HBAutoNum and
 * m_generated carry the voucher over to a later append.
 */
#include "vouchers/templates/FrmCerGetTemp.h"

#include "core/DisableCloseButton.h"
#include "core/GridCells.h"
#include "core/NumberText.h"
#include "core/SignInContext.h"
#include "core/UCCommand.h"
#include "core/UserStamp.h"
#include "core/WholeNumberBox.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/ui/DateBox.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Twips.h"
#include "platform/ui/WindowRegistry.h"
#include "vouchers/common/ControlArray.h"
#include "vouchers/common/VoucherFacts.h"
#include "vouchers/common/VoucherPickers.h"
#include "vouchers/templates/FillInCalculation.h"
#include "vouchers/templates/FrmCerTempRow.h"
#include "vouchers/templates/TemplateVoucher.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace qm::vouchers {

namespace {

// One set of widths for Form_Load and reload, since the grid is laid out again at each change of
// template.
constexpr TemplateGridWidths kFillInWidths = {300, 4000, 2000, 0, 300, 3000, 0, 3000, 800};

} // namespace

FrmCerGetTemp::FrmCerGetTemp(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FrmCerGetTemp"));
    setWindowTitle(QStringLiteral("按模板定义生成凭证"));
    Grid = new ui::FlexGrid(this);
    Grid->setObjectName(QStringLiteral("Grid"));
    m_lines = std::make_unique<TemplateGrid>(*Grid);
    connect(Grid, &ui::FlexGrid::dblClick, this, ui::guarded(this, &FrmCerGetTemp::Grid_DblClick));
    connect(Grid, &ui::FlexGrid::keyPress, this, ui::guarded(this, [this](int& key) { Grid_KeyPress(key); }));
    // Typing starts afresh in every cell.
    connect(Grid, &ui::FlexGrid::enterCell, this, [this] { m_typing = false; });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(buildHeader());
    layout->addWidget(Grid, 1);
    layout->addWidget(buildFooter());
    resize(ui::twips(12000), ui::twips(7000));
}

FrmCerGetTemp::~FrmCerGetTemp() = default;

QWidget* FrmCerGetTemp::buildHeader()
{
    auto* box = new QWidget(this);
    auto* g = new QGridLayout(box);
    g->setContentsMargins(0, 0, 0, 0);
    DTPCerDate = ui::dateBox(box, QStringLiteral("DTPCerDate"));
    cbTempID = new QComboBox(box);
    cbTempID->setObjectName(QStringLiteral("cbTempID"));
    cbTempName = new QComboBox(box);
    cbTempName->setObjectName(QStringLiteral("cbTempName"));
    cbTempName->setMinimumWidth(ui::twips(3000));
    // activated is sent for a choice by the user, not for setCurrentIndex, so moving one box from
    // the other's handler does not call back here.
    connect(cbTempID, &QComboBox::activated, this, ui::guarded(this, &FrmCerGetTemp::cbTempID_Click));
    connect(cbTempName, &QComboBox::activated, this, ui::guarded(this, &FrmCerGetTemp::cbTempName_Click));
    TxtFJS = new QLineEdit(QStringLiteral("0"), box);
    TxtFJS->setObjectName(QStringLiteral("TxtFJS"));
    TxtZY = new QLineEdit(box);
    TxtZY->setObjectName(QStringLiteral("TxtZY"));
    UCCommand1 = new core::UCCommand(box);
    UCCommand1->setObjectName(QStringLiteral("UCCommand1(4)"));
    UCCommand1->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    connect(UCCommand1, &core::UCCommand::Click, this, ui::guarded(this, [this] { UCCommand1_Click(4); }));

    g->addWidget(new QLabel(QStringLiteral("凭证日期:"), box), 0, 0);
    g->addWidget(DTPCerDate, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("模板编号"), box), 0, 2);
    g->addWidget(cbTempID, 0, 3);
    g->addWidget(new QLabel(QStringLiteral("模板说明"), box), 0, 4);
    g->addWidget(cbTempName, 0, 5, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("附件数"), box), 1, 0);
    g->addWidget(TxtFJS, 1, 1);
    g->addWidget(new QLabel(QStringLiteral("统一摘要:"), box), 1, 2);
    g->addWidget(TxtZY, 1, 3, 1, 3);
    g->addWidget(UCCommand1, 1, 6);
    return box;
}

QWidget* FrmCerGetTemp::buildFooter()
{
    auto* box = new QWidget(this);
    auto* g = new QGridLayout(box);
    g->setContentsMargins(0, 0, 0, 0);
    lblDebitSum = new QLabel(QStringLiteral("0.00"), box);
    lblDebitSum->setObjectName(QStringLiteral("lblDebitSum"));
    lblCreditSum = new QLabel(QStringLiteral("0.00"), box);
    lblCreditSum->setObjectName(QStringLiteral("lblCreditSum"));
    for (QLabel* l : {lblDebitSum, lblCreditSum})
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ChkHZPZ = new QCheckBox(QStringLiteral("生成凭证时，合并凭证分录"), box);
    ChkHZPZ->setObjectName(QStringLiteral("ChkHZPZ"));
    ChkHBPZ = new QCheckBox(QStringLiteral("后续凭证合并到 <?> 号凭证"), box);
    ChkHBPZ->setObjectName(QStringLiteral("ChkHBPZ"));
    // toggled also fires when code changes the box, so the dependent ChkHZPZ follows in either
    // case.
    connect(ChkHBPZ, &QCheckBox::toggled, this, ui::guarded(this, &FrmCerGetTemp::ChkHBPZ_Click));
    // Alt+C closes, as in every window; 清除 takes the first letter of 清.
    cmdTC = buttonArray<QPushButton, 4>(
        box, "cmdTC",
        {QStringLiteral("生成(&O)"), QStringLiteral("计算(&S)"), QStringLiteral("关闭(&C)"), QStringLiteral("清除(&Q)")},
        [this](int i) { cmdTC_Click(i); });
    g->addWidget(new QLabel(QStringLiteral("借方金额合计:"), box), 0, 0);
    g->addWidget(lblDebitSum, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("贷方金额合计:"), box), 0, 2);
    g->addWidget(lblCreditSum, 0, 3);
    g->addWidget(ChkHZPZ, 1, 0, 1, 2);
    g->addWidget(ChkHBPZ, 1, 2, 1, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    // The buttons stand as calculate, generate, clear, close, while their indexes stay those
    // cmdTC_Click switches on: 0 generate, 1 calculate, 2 close, 3 clear.
    for (int i : {1, 0, 3, 2})
        buttons->addWidget(cmdTC[i]);
    g->addLayout(buttons, 2, 0, 1, 4);
    return box;
}

void FrmCerGetTemp::Form_Load()
{
    core::DisableCloseButton(this);
    // The latest date of a voucher that has lines; the business date when there is none.
    const std::optional<QDate> latest = VoucherFacts(*gConn).latestDateWithLines();
    {
        const QSignalBlocker block(DTPCerDate);
        DTPCerDate->setDate(latest.value_or(gWorkDate));
    }
    // Both boxes are filled in the same pass, so one position means the same template in each.
    // selectPosition depends on this; sorting or filtering one box alone would pair a number with
    // another template's description.
    for (const TemplateHeader& t : TemplateStore(*gConn).templates()) {
        const QSignalBlocker a(cbTempID), b(cbTempName);
        cbTempID->addItem(t.TempID);
        cbTempName->addItem(t.TempAsk);
    }
    m_lines->layOut(kFillInWidths);
    // With no template there is nothing to compute or generate and both buttons are off; otherwise
    // selecting the first one loads its lines and sets the buttons.
    if (cbTempID->count() == 0) {
        cmdTC[0]->setEnabled(false);
        cmdTC[1]->setEnabled(false);
    } else {
        selectPosition(0);
    }
    // Merging needs a voucher generated by this window. HBCerID 0 says there is none yet, and
    // generateNew enables ChkHBPZ once there is.
    ChkHZPZ->setEnabled(false);
    ChkHBPZ->setEnabled(false);
    HBCerID = 0;
}

void FrmCerGetTemp::warn(const QString& text)
{
    ui::message(text, ui::Icon::Exclamation, ui::Buttons::Ok, ui::Answer::Ok, {}, this);
}

// Moves both boxes to the same template with their signals blocked, then loads its lines once.
void FrmCerGetTemp::selectPosition(int position)
{
    {
        const QSignalBlocker a(cbTempID), b(cbTempName);
        cbTempID->setCurrentIndex(position);
        cbTempName->setCurrentIndex(position);
    }
    reload();
}

void FrmCerGetTemp::cbTempID_Click()
{
    selectPosition(cbTempID->currentIndex());
}

void FrmCerGetTemp::cbTempName_Click()
{
    selectPosition(cbTempName->currentIndex());
}

// Fills the grid from the stored template again, so typed amounts, lines changed in the editor and
// computed figures are all given up. Choosing a template, the clear button and a successful write
// all come through here.
void FrmCerGetTemp::reload()
{
    m_lines->layOut(kFillInWidths);
    if (cbTempID->currentIndex() >= 0)
        m_lines->fill(TemplateStore(*gConn).lines(cbTempID->currentText()), true);
    // The current cell may not change during a reload, so enterCell cannot be relied on to end the
    // typing; the next digit must replace the loaded text, not extend it.
    m_typing = false;
    setCalculated(false);
}

// The two buttons are opposites: once computed, the lines can be generated but not computed again
// or edited, until reload brings the formulas back.
void FrmCerGetTemp::setCalculated(bool calculated)
{
    cmdTC[0]->setEnabled(calculated);
    cmdTC[1]->setEnabled(!calculated);
}

void FrmCerGetTemp::UCCommand1_Click(int)
{
    if (const std::optional<QString> summary = templatePickers().chooseSummary())
        TxtZY->setText(*summary);
}

void FrmCerGetTemp::Grid_DblClick()
{
    // Computed lines are closed to the editor, so the voucher is made from the lines the shown
    // totals were computed from.
    if (cmdTC[0]->isEnabled() || cbTempID->currentIndex() < 0 || Grid->row() < 1 || m_lines->isEmpty())
        return;
    const int row = Grid->row();
    auto& editor = ui::form<FrmCerTempRow>();
    editor.setLine(m_lines->lineAt(row));
    // With DialBy off the editor writes nothing to the database; it reports through SaveFalg, and
    // the change lives in this grid until the next reload.
    editor.DialBy = false;
    editor.TempID = cbTempID->currentText();
    ui::showModal(editor);
    if (editor.SaveFalg) {
        TemplateLine l = editor.line();
        // The line keeps the number it has in the grid, whatever the editor's number box reads as.
        l.RowID = m_lines->lineAt(row).RowID;
        m_lines->setRow(row, l);
        // The price is written after setRow from the editor's own text, through the same
        // templatePriceCell that a price typed into the grid goes through.
        core::setGridCell(*Grid, row, tcol::Price, templatePriceCell(editor.Text1[5]->text()));
    }
    ui::unload(editor);
}

// The first digit in a cell replaces its text and later ones extend it: over "120", the keys 5 and
// 3 give "5" and then "53". m_typing holds that state, and enterCell and reload clear it.
std::optional<QString> FrmCerGetTemp::typed(const QString& text, int key)
{
    const QChar c(key);
    if (key == 8) {
        if (text.isEmpty())
            return std::nullopt;
        QString rest = text.left(text.size() - 1);
        // A remainder worth zero is emptied altogether: "-5" leaves "-" and "0.5" leaves "0.", and
        // both become blank, while "120" leaves "12".
        if (core::leadingNumber(rest) == 0)
            rest.clear();
        m_typing = true;
        return rest;
    }
    // isDigit also accepts the digits of other scripts; the bound of 128 keeps to 0 to 9.
    if (c.isDigit() && key < 128) {
        const QString out = m_typing ? text + c : QString(c);
        m_typing = true;
        return out;
    }
    if (c == u'-' || c == u'.') {
        // A sign or point the cell already contains is not taken a second time; the cell then
        // stays as it is.
        if (text.contains(c))
            return std::nullopt;
        const QString out = m_typing ? text + c : QString(c);
        m_typing = true;
        return out;
    }
    // Another key adds no character, but the cell is rewritten as the number its text begins with.
    return core::plainNumberText(core::leadingNumber(text));
}

void FrmCerGetTemp::Grid_KeyPress(int& KeyAscii)
{
    const int row = Grid->row();
    const int col = Grid->col();
    // Typing is open in the amount, quantity and price columns of a data row, and just as long as
    // the lines are not computed.
    if (cmdTC[0]->isEnabled() || row < 1 || (col != tcol::Amount && col != tcol::Quantity && col != tcol::Price))
        return;
    const QString text = Grid->textMatrix(row, col);
    // A line flagged as having no quantity takes neither a quantity nor a price.
    if (col != tcol::Amount && Grid->textMatrix(row, tcol::QuantityFlag) == u"0")
        return;
    if (col == tcol::Amount && !text.isEmpty() && !templateCellIsNumberSoFar(text))
        return; // a formula is not typed over
    // Enter goes down one row in the same column and stays put on the last. It is handled after
    // the tests above, so on an amount holding a formula it does not move.
    if (KeyAscii == 13) {
        if (row < Grid->rows() - 1)
            Grid->setRow(row + 1);
        return;
    }
    // A typed price keeps its value; amounts and quantities stay formulas until computed.
    if (const std::optional<QString> out = typed(text, KeyAscii))
        core::setGridCell(*Grid, row, col, col == tcol::Price ? templatePriceCell(*out) : core::GridCell(*out));
}

// Merging entries matters to an append alone, so the option is cleared as well as disabled when
// appending is switched off.
void FrmCerGetTemp::ChkHBPZ_Click()
{
    ChkHZPZ->setEnabled(ChkHBPZ->isChecked());
    if (!ChkHBPZ->isChecked())
        ChkHZPZ->setChecked(false);
}

void FrmCerGetTemp::cmdTC_Click(int Index)
{
    switch (Index) {
    case 0: generate(); break;
    case 1: calculate(); break;
    case 2: ui::unload(*this); break;
    case 3: reload(); break;
    default: break;
    }
}

void FrmCerGetTemp::calculate()
{
    if (m_lines->isEmpty())
        return warn(QStringLiteral("无明细!"));
    FillInCalculation calculation(*m_lines);
    const TemplateCalculation computed = calculation.CalculateFormulas(TxtZY->text());
    for (const QString& refusal : computed.refusals)
        warn(refusal);
    const std::optional<TemplateTotals>& totals = computed.totals;
    // Without totals the calculate button stays enabled, so the user can correct the lines and try
    // again.
    setCalculated(totals.has_value());
    lblDebitSum->setText(totals ? totals->debit.text() : QStringLiteral("0.00"));
    lblCreditSum->setText(totals ? totals->credit.text() : QStringLiteral("0.00"));
    // Asked after a failed computation too. When all amounts are 0.00 the lines above have just
    // enabled generate; the reload takes that back, so no voucher without figures can be
    // generated.
    if (!calculation.anyAmount()) {
        warn(QStringLiteral("所有明细项目无数值!"));
        reload();
    }
}

void FrmCerGetTemp::generate()
{
    // The attachments are a whole number, as the voucher holds them: "1e10" was taken as the
    // largest int.
    if (!core::wholeNumberOfBox(*TxtFJS, QStringLiteral("附件数"), 0, 32767, 0))
        return;
    try {
        // Appending needs both a voucher generated earlier by this window and the ticked box;
        // anything else makes a new voucher.
        if (HBCerID == 0 || !ChkHBPZ->isChecked())
            generateNew();
        else
            appendToLast();
    } catch (const db::DbError& e) {
        // A database error skips the reload that ends each successful path, so the computed lines
        // stay in the grid and generate can be pressed again.
        warn(QStringLiteral("错误%1:%2").arg(e.number()).arg(e.description()));
    }
}

void FrmCerGetTemp::generateNew()
{
    if (ui::message(QStringLiteral("您确认要生成凭证吗?"), ui::Icon::Question, ui::Buttons::YesNo, ui::Answer::No, {}, this)
        != ui::Answer::Yes)
        return;
    TemplateVoucher voucher(*gConn);
    // Each check runs only while the ones before it passed, so the user sees the first refusal
    // alone. askItems comes last because it puts questions to the user, which would be wasted on
    // lines refused anyway.
    common::StoreResult checked = TemplateVoucher::linesRefusal(*m_lines);
    if (checked)
        checked = voucher.newVoucherRefusal(DTPCerDate->date(), gWorkDate);
    std::vector<FilledLine> lines = filledLines(*m_lines);
    if (checked)
        checked = voucher.askItems(lines, templatePickers());
    if (!checked)
        return warn(checked.message);
    // The attachment text was tested by generate to be a whole number from 0 to 32767, so it is
    // simply read here.
    const WriteResult written = voucher.add(lines, DTPCerDate->date(), core::leadingWholeNumber(TxtFJS->text()), TxtZY->text(),
                                            core::userStamp(gUserCode, gUserName));
    if (!written.written())
        return warn(written.result.message);
    {
        // The box takes the date the voucher was written under, which the write reports back.
        const QSignalBlocker block(DTPCerDate);
        DTPCerDate->setDate(written.cerDate);
    }
    ui::message(QStringLiteral("成功生成 < %1 > 号凭证!").arg(written.cerID), ui::Icon::Question, ui::Buttons::Ok, ui::Answer::Ok,
                {}, this);
    ChkHBPZ->setText(QStringLiteral("后续凭证合并到 <%1> 号凭证").arg(written.cerID));
    ChkHBPZ->setEnabled(true);
    // Number, key and stamp are taken over together and only after a successful write; a failed
    // one leaves the previous voucher as the target of appends.
    HBCerID = written.cerID;
    HBAutoNum = written.autoNum;
    m_generated = written.stamp;
    reload();
}

void FrmCerGetTemp::appendToLast()
{
    if (ui::message(QStringLiteral("您确认要转入 < %1 > 凭证吗?").arg(HBCerID), ui::Icon::Question, ui::Buttons::YesNo,
                    ui::Answer::No, {}, this)
        != ui::Answer::Yes)
        return;
    common::StoreResult checked = TemplateVoucher::linesRefusal(*m_lines);
    // The voucher exists already, so the month is checked here in place of the new-voucher test
    // that generateNew makes.
    if (checked)
        checked = TemplateVoucher::monthRefusal(DTPCerDate->date(), gWorkDate);
    TemplateVoucher voucher(*gConn);
    std::vector<FilledLine> lines = filledLines(*m_lines);
    // A run the merge would refuse is refused before its lines' items are asked for.
    if (checked)
        checked = voucher.appendRefusal(HBAutoNum, HBCerID, lines, ChkHZPZ->isChecked());
    if (checked)
        checked = voucher.askItems(lines, templatePickers());
    if (!checked)
        return warn(checked.message);
    const WriteResult written =
        voucher.append(HBAutoNum, HBCerID, m_generated, lines, core::leadingWholeNumber(TxtFJS->text()), ChkHZPZ->isChecked());
    if (!written.written())
        return warn(written.result.message);
    // The append has changed the voucher, so its new stamp replaces the old one; otherwise the
    // next append would carry the state from before this write. Number and key stay, and further
    // runs go to the same voucher.
    m_generated = written.stamp;
    ui::message(QStringLiteral("成功转入 < %1 > 号凭证!").arg(HBCerID), ui::Icon::Question, ui::Buttons::Ok, ui::Answer::Ok, {},
                this);
    reload();
}

} // namespace qm::vouchers
