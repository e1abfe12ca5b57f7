/*
 * Turns the lines of one chosen source into a voucher. m_voucher is the state the handlers share:
 * an option button fills it from DocumentVoucherStore, the handlers sort, correct or remove its
 * lines, showVoucher redraws the grid from it, and generate hands it back to the store. Grid row r
 * stands for line r - 1, so a change to the lines must be followed by showVoucher before the row
 * is used again. Form_Load has to run before settlement lines can be listed, because it opens the
 * outside connection. While the account frame fraKM is open, fraDef with the main controls is
 * disabled.
 */
#include "documents/docvouchers/FrmWBPZ.h"

#include "accounts/chart/FrmCateSelect.h"
#include "common/widgets/KeyedTree.h"
#include "core/DisableCloseButton.h"
#include "core/OutsideSource.h"
#include "core/SignInContext.h"
#include "core/UCCommand.h"
#include "core/UserStamp.h"
#include "core/WaitCursor.h"
#include "documents/docvouchers/DocumentVoucherStore.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/error/Refusal.h"
#include "platform/ui/DateBox.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Twips.h"
#include "platform/ui/WindowRegistry.h"
#include "vouchers/entry/frmCerInput.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidgetItem>

#include <algorithm>

namespace qm::documents {

namespace {

// Positions and sizes in this window are written in twips (1440 to the inch); a rectangle goes
// through here before it reaches setGeometry, which wants pixels.
QRect placeInTwips(int left, int top, int width, int height)
{
    return {ui::twips(left), ui::twips(top), ui::twips(width), ui::twips(height)};
}

void warnOf(const QString& text)
{
    ui::message(text, ui::Icon::Exclamation);
}

} // namespace

// Builds the controls only. Data, the voucher date and the outside connection wait for Form_Load.
FrmWBPZ::FrmWBPZ()
{
    setObjectName(QStringLiteral("FrmWBPZ"));
    setWindowTitle(QStringLiteral("外部凭证管理"));
    resize(ui::twips(13350), ui::twips(9225));
    buildControls();
    buildCorrectionFrame();
}

// Defined here and not in the header because OuterConn is a unique_ptr to db::Connection, which
// the header only forward-declares; deleting it needs the complete type. The controls are deleted
// by their Qt parents.
FrmWBPZ::~FrmWBPZ() = default;

void FrmWBPZ::buildControls()
{
    fraDef = new QFrame(this);
    fraDef->setObjectName(QStringLiteral("fraDef"));
    fraDef->setGeometry(0, 0, ui::twips(13350), ui::twips(9225));
    Frame1 = new QGroupBox(QStringLiteral("外部凭证"), fraDef);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setGeometry(placeInTwips(345, 240, 4125, 645));
    const char16_t* captions[] = {u"结算凭证", u"收据凭证", u"进销存凭证"};
    const int lefts[] = {150, 1395, 2700};
    // The index is also the DocumentSource value that pzOpt_Click casts it to, so the captions
    // must keep the order of that enum. The handler captures i by value because it runs long after
    // the loop has ended.
    for (int i = 0; i < 3; ++i) {
        pzOpt[i] = new QRadioButton(QString::fromUtf16(captions[i]), Frame1);
        pzOpt[i]->setObjectName(QStringLiteral("pzOpt_%1").arg(i));
        pzOpt[i]->setGeometry(placeInTwips(lefts[i], 260, 1300, 300));
        connect(pzOpt[i], &QRadioButton::clicked, this, ui::guarded(this, [this, i] { pzOpt_Click(i); }));
    }
    lblPZRQ = new QLabel(QStringLiteral("凭证日期："), fraDef);
    lblPZRQ->setGeometry(placeInTwips(5520, 495, 930, 300));
    PzDate = ui::dateBox(fraDef, QStringLiteral("PzDate"));
    PzDate->setGeometry(placeInTwips(6450, 435, 1815, 315));

    Grid = new ui::FlexGrid(fraDef);
    Grid->setObjectName(QStringLiteral("Grid"));
    Grid->setGeometry(placeInTwips(165, 1110, 11295, 7455));
    connect(Grid, &ui::FlexGrid::dblClick, this, ui::guarded(this, &FrmWBPZ::Grid_DblClick));

    // SCCmd_Click chooses the action by position in this array: 0 generates, 1 deletes a line, 2
    // leaves the window. Reordering the captions means changing that method too.
    const char16_t* commands[] = {u"生成凭证(&S)", u"删除分录(&D)", u"返回(&R)"};
    const int tops[] = {975, 2340, 3045};
    for (int i = 0; i < 3; ++i) {
        SCCmd[i] = new QPushButton(QString::fromUtf16(commands[i]), fraDef);
        SCCmd[i]->setObjectName(QStringLiteral("SCCmd_%1").arg(i));
        SCCmd[i]->setGeometry(placeInTwips(11655, tops[i], 1400, 450));
        connect(SCCmd[i], &QPushButton::clicked, this, ui::guarded(this, [this, i] { SCCmd_Click(i); }));
    }
    CerFLcmd = new QPushButton(QStringLiteral("修改分录(&E)"), fraDef);
    CerFLcmd->setObjectName(QStringLiteral("CerFLcmd"));
    CerFLcmd->setGeometry(placeInTwips(11655, 1650, 1400, 450));
    connect(CerFLcmd, &QPushButton::clicked, this, ui::guarded(this, &FrmWBPZ::CerFLcmd_Click));

    chkFLHB = new QCheckBox(QStringLiteral("相同分录合并"), fraDef);
    chkFLHB->setObjectName(QStringLiteral("chkFLHB"));
    chkFLHB->hide();

    auto* lblDebit = new QLabel(QStringLiteral("借方合计:"), fraDef);
    lblDebit->setGeometry(placeInTwips(885, 8700, 870, 300));
    lblDebitSum = new QLabel(QStringLiteral("0.00"), fraDef);
    lblDebitSum->setObjectName(QStringLiteral("lblDebitSum"));
    lblDebitSum->setGeometry(placeInTwips(1755, 8700, 2280, 300));
    auto* lblCredit = new QLabel(QStringLiteral("贷方合计:"), fraDef);
    lblCredit->setGeometry(placeInTwips(5430, 8685, 870, 300));
    lblCreditSum = new QLabel(QStringLiteral("0.00"), fraDef);
    lblCreditSum->setObjectName(QStringLiteral("lblCreditSum"));
    lblCreditSum->setGeometry(placeInTwips(6285, 8685, 2280, 300));
    for (QLabel* sum : {lblDebitSum, lblCreditSum}) {
        sum->setAutoFillBackground(true);
        sum->setStyleSheet(QStringLiteral("background: white"));
        sum->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
}

// The frame is a child of the window and not of fraDef, so it stays usable while fraDef is
// disabled. It fills its own background because it lies over the grid.
void FrmWBPZ::buildCorrectionFrame()
{
    fraKM = new QGroupBox(QStringLiteral("科目代码"), this);
    fraKM->setObjectName(QStringLiteral("fraKM"));
    fraKM->setGeometry(placeInTwips(2520, 2115, 6510, 2010));
    fraKM->setAutoFillBackground(true);
    auto* label = new QLabel(QStringLiteral("科目:"), fraKM);
    label->setGeometry(placeInTwips(330, 555, 600, 300));
    txtKMName = new QLineEdit(fraKM);
    txtKMName->setObjectName(QStringLiteral("txtKMName"));
    // Nobody can type here: the text comes from the account picker alone, which keeps it in step
    // with the account code stored in the "Tag" property.
    txtKMName->setEnabled(false);
    txtKMName->setGeometry(placeInTwips(990, 495, 4335, 360));
    ucKM = new core::UCCommand(fraKM);
    ucKM->setObjectName(QStringLiteral("ucKM"));
    ucKM->setGeometry(placeInTwips(5385, 510, 315, 330));
    connect(ucKM, &core::UCCommand::Click, this, ui::guarded(this, &FrmWBPZ::ucKM_Click));
    const char16_t* captions[] = {u"确定(&E)", u"取消(&C)"};
    const int lefts[] = {2580, 4335};
    for (int i = 0; i < 2; ++i) {
        KmCmd[i] = new QPushButton(QString::fromUtf16(captions[i]), fraKM);
        KmCmd[i]->setObjectName(QStringLiteral("KmCmd_%1").arg(i));
        KmCmd[i]->setGeometry(placeInTwips(lefts[i], 1215, 1155, 420));
        connect(KmCmd[i], &QPushButton::clicked, this, ui::guarded(this, [this, i] { KmCmd_Click(i); }));
    }
    fraKM->hide();
}

// The empty layout and the date are set first, so the window is usable for receipts and inventory
// lines even when no outside source is configured or it can't be opened.
void FrmWBPZ::Form_Load()
{
    core::DisableCloseButton(this);
    BuildVoucherGridHeader();
    PzDate->setDate(gWorkDate);
    if (!core::OutsideSource::isSet(gWBConnStr)) {
        // Said in words: the bare error number read as part of an empty path.
        warnOf(core::OutsideSource::notSetMessage());
        return;
    }
    try {
        OuterConn = core::OutsideSource::open(gWBConnStr);
        OuterConn->setCommandTimeout(20);
        m_outsideIdentity = core::OutsideSource::identity(*OuterConn);
    } catch (const db::DbError& e) {
        // Also reached when the source opened but its identity could not be read. Dropping the
        // connection keeps the rule that a non-null OuterConn comes with a valid
        // m_outsideIdentity, which the claims are looked up by.
        OuterConn.reset();
        warnOf(QString::number(e.number()) + e.description());
    }
}

// A default ProposedVoucher has no source, which is also what makes generate refuse to run until a
// listing has succeeded.
void FrmWBPZ::BuildVoucherGridHeader()
{
    m_voucher = ProposedVoucher();
    showVoucher();
}

std::optional<DocumentSource> FrmWBPZ::chosenSource() const
{
    for (int i = 0; i < 3; ++i)
        if (pzOpt[i]->isChecked())
            return DocumentSource(i);
    return std::nullopt;
}

// Lists the chosen source into m_voucher. Settlement lines are read over the outside connection,
// inventory lines and receipts over the account set's own. If listing fails, the voucher is
// emptied, so lines of the previously chosen source never stay under the new option.
void FrmWBPZ::pzOpt_Click(int Index)
{
    // Matters when the method is called from code rather than by a click. It does not call the
    // handler again, since Qt's setChecked emits no clicked signal.
    pzOpt[Index]->setChecked(true);
    const DocumentSource source = DocumentSource(Index);
    if (source == DocumentSource::Settlement && !OuterConn) {
        BuildVoucherGridHeader();
        warnOf(QStringLiteral("无外部数据连接!"));
        return;
    }
    core::WaitCursor wait;
    DocumentVoucherStore store(*gConn);
    try {
        if (source == DocumentSource::Settlement) {
            // Claims left pending by earlier runs are tried again before listing. Whatever remains
            // claimed for this outside source is then passed to listStaged as rows to leave out,
            // so a row already taken into a voucher is not offered twice.
            const OutsideLink outside{OuterConn.get(), m_outsideIdentity};
            try {
                store.replayClaims(outside, gZT);
            } catch (const db::DbError&) {
                // The claims stay pending; the claimed rows are left out of the list all the same.
            }
            m_voucher = store.listStaged(source, *OuterConn, gUserName, store.claimedIds(m_outsideIdentity));
        } else if (source == DocumentSource::Inventory) {
            m_voucher = store.listStaged(source, *gConn, gUserName);
        } else {
            m_voucher = store.listReceipts(gUserName, gSJQRsk);
        }
    } catch (const error::NumberedError& e) {
        // The normal cursor comes back before the message box, which would otherwise wait for an
        // answer under the wait cursor.
        wait.restore();
        ui::message(QString::number(e.number()) + u':' + e.description(), ui::Icon::Exclamation, ui::Buttons::Ok, ui::Answer::Ok,
                    QStringLiteral("错误"));
        BuildVoucherGridHeader();
        return;
    } catch (const error::Refusal& e) {
        wait.restore();
        ui::message(e.message(), ui::Icon::Exclamation, ui::Buttons::Ok, ui::Answer::Ok, QStringLiteral("错误"));
        BuildVoucherGridHeader();
        return;
    }
    showVoucher();
    showTotals();
    Grid->setFocus();
}

// Rebuilds the whole grid from m_voucher. The selection ends on row 1, so a caller that wants to
// keep the user's row or column must save it first and set it again afterwards.
void FrmWBPZ::showVoucher()
{
    const QVector<ProposalColumn> columns = m_voucher.columns();
    const int lines = int(m_voucher.lines().size());
    Grid->setRedraw(false);
    Grid->clear();
    Grid->setFixedCols(0);
    Grid->setCols(int(columns.size()));
    // One header row plus at least one body row: 0 lines give 2 rows, the second blank, and 3
    // lines give 4. Row 1 therefore exists for setRow(1) even in an empty voucher.
    Grid->setRows(1 + std::max(1, lines));
    Grid->setFixedRows(1);
    Grid->setRowHeight(0, ui::twips(500));
    for (int c = 0; c < columns.size(); ++c) {
        Grid->setTextMatrix(0, c, columns.at(c).title);
        Grid->setColWidth(c, ui::twips(columns.at(c).width));
        Grid->setFixedAlignment(c, Qt::AlignCenter);
        Grid->setColAlignment(c, (columns.at(c).right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    }
    for (int r = 0; r < lines; ++r) {
        // A line yields one cell per column, so the cells of a marked line are coloured across its
        // full width, hidden columns included.
        const QStringList cells = m_voucher.cells(r);
        const bool marked = m_voucher.lines().at(r).marked;
        for (int c = 0; c < cells.size(); ++c) {
            Grid->setTextMatrix(r + 1, c, cells.at(c));
            if (marked)
                Grid->setCellBackColor(r + 1, c, ProposedVoucher::markColor());
        }
    }
    Grid->setRow(1);
    Grid->setRedraw(true);
}

void FrmWBPZ::showTotals()
{
    lblDebitSum->setText(m_voucher.debitTotal().text());
    lblCreditSum->setText(m_voucher.creditTotal().text());
}

// Has two meanings. On a marked line of a staged source it opens the account frame; anywhere else
// it sorts by the current column. Receipts lines are never corrected here.
void FrmWBPZ::Grid_DblClick()
{
    const int line = Grid->row() - 1;
    const std::optional<DocumentSource> source = m_voucher.source();
    const bool staged = source && *source != DocumentSource::Receipts;
    if (staged && line >= 0 && line < m_voucher.lines().size() && m_voucher.lines().at(line).marked) {
        // With fraDef disabled the grid selection can't move, so KmCmd_Click can rely on
        // Grid->row() still being the line that was opened. Text and code are cleared so that no
        // account from an earlier correction can be confirmed.
        fraDef->setEnabled(false);
        txtKMName->clear();
        txtKMName->setProperty("Tag", QString());
        fraKM->show();
        fraKM->raise();
        return;
    }
    if (m_voucher.lines().isEmpty())
        return;
    // The voucher takes its lines in grid order: sorting reorders the voucher.
    const int column = Grid->col();
    // showVoucher resets the selection, so the column is read before the sort and put back after
    // it.
    m_voucher.sortBy(column);
    showVoucher();
    Grid->setCol(column);
}

// Shares the double-click path, so on a row that isn't marked the button sorts too.
void FrmWBPZ::CerFLcmd_Click()
{
    Grid_DblClick();
}

void FrmWBPZ::ucKM_Click()
{
    auto& picker = ui::form<accounts::FrmCateSelect>();
    ui::showModal(picker);
    // The picker may have been unloaded while it was modal, and the reference would then be
    // unusable. This test must come before picker is touched.
    if (!ui::isLoaded<accounts::FrmCateSelect>())
        return;
    const QTreeWidgetItem* node = picker.CateTree->selectedNode();
    if (!picker.Command1[0]->isEnabled() || !node)
        return;
    // The key carries one leading character before the account code, which mid(1) drops. The node
    // text is kept whole; KmCmd_Click cuts the code off it.
    txtKMName->setProperty("Tag", picker.chosenKey().mid(1));
    txtKMName->setText(node->text(0));
}

// Index 0 applies the chosen account, 1 cancels. Both end by enabling fraDef again; confirming
// without an account leaves the frame open.
void FrmWBPZ::KmCmd_Click(int Index)
{
    if (Index == 0) {
        if (txtKMName->text().isEmpty()) {
            warnOf(QStringLiteral("请选择科目!"));
            return;
        }
        const QString code = txtKMName->property("Tag").toString();
        // The text is the code, one separator character and the name. With a code of 6 characters,
        // mid(7) starts at the name.
        m_voucher.correct(Grid->row() - 1, code, txtKMName->text().mid(code.size() + 1));
        const int row = Grid->row();
        showVoucher();
        Grid->setRow(row);
    }
    fraDef->setEnabled(true);
    fraKM->hide();
}

void FrmWBPZ::SCCmd_Click(int Index)
{
    if (Index == 0)
        generate();
    else if (Index == 1)
        removeLine();
    else
        ui::unload(*this);
}

void FrmWBPZ::removeLine()
{
    // The removed line's staged row stays waiting and is offered again.
    if (m_voucher.lines().size() >= 2) {
        const int row = Grid->row();
        m_voucher.remove(row - 1);
        showVoucher();
        Grid->setRow(std::min(row, Grid->rows() - 1));
    } else {
        BuildVoucherGridHeader();
    }
    Grid->setFocus();
}

// Writes the voucher through the store, then either shows the refused line or opens the new
// voucher in voucher entry and closes this window.
void FrmWBPZ::generate()
{
    if (!m_voucher.source()) {
        warnOf(DocumentVoucherStore::kNothingToImport);
        return;
    }
    const GenerationContext context{core::userStamp(gUserCode, gUserName), gUserName, gWorkDate, gZT, gSJQRsk};
    GenerationResult result;
    {
        core::WaitCursor wait;
        result = DocumentVoucherStore(*gConn).generate(m_voucher, PzDate->date(), context, {OuterConn.get(), m_outsideIdentity});
    }
    if (!result.written()) {
        const int row = Grid->row();
        showVoucher();
        Grid->setRow(result.markedLine ? *result.markedLine + 1 : row);
        warnOf(result.result.message);
        return;
    }
    // From here on the date is the one in the result, used for the date box and for the month in
    // the message.
    PzDate->setDate(result.cerDate);
    if (result.outsidePending)
        warnOf(DocumentVoucherStore::kOutsidePending);
    ui::message(QStringLiteral("已转入 %1 月份 第 %2 号凭证!").arg(result.cerDate.month()).arg(result.cerID), ui::Icon::Question);
    auto& entry = ui::form<vouchers::frmCerInput>();
    entry.SetCerID(result.cerID, false);
    ui::showModal(entry);
    // Must stay last: the window is finished with once voucher entry has closed.
    ui::unload(*this);
}

} // namespace qm::documents
