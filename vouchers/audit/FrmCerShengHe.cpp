/*
 * Runs the audit window: vouchers chosen in the query dialog are stepped through on a voucher
 * sheet, checked, and marked or unmarked one at a time or as a batch. openList fills the list and,
 * in m_read, a stamp of each voucher as read; the writes in AuditStore refuse a voucher that no
 * longer matches its stamp. The sheet's own check judges what is displayed, so a voucher must be
 * displayed before checkCurrent runs on it. The list is not queried again after a write, so the
 * code updates its audited flag and auditor itself. Toolbar commands share one handler, which
 * reports their exceptions.
 */
#include "vouchers/audit/FrmCerShengHe.h"

#include "core/DisableCloseButton.h"
#include "core/SignInContext.h"
#include "core/UserStamp.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/WindowRegistry.h"

#include <QMdiArea>
#include "platform/ui/KeyedToolBar.h"
#include "vouchers/audit/AuditStore.h"
#include "vouchers/audit/FrmCerShengHeQuery.h"
#include "vouchers/common/ControlArray.h"
#include "vouchers/common/FrmCerInputJump.h"
#include "vouchers/common/VoucherAsRead.h"
#include "vouchers/common/VoucherMessages.h"
#include "vouchers/sheet/PingZheng.h"

#include <QAction>
#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScopeGuard>
#include <QToolButton>
#include <QVBoxLayout>

#include <utility>

namespace qm::vouchers {

namespace {

const QString kInfoTitle = QStringLiteral("审核信息提示！");

QString voucherNo(int n)
{
    return QString::number(n);
}

} // namespace

FrmCerShengHe::FrmCerShengHe(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmCerShengHe"));
    setWindowTitle(QStringLiteral("凭证审核"));
    buildControls();
}

void FrmCerShengHe::buildControls()
{
    // Toolbar1_ButtonClick compares these same keys; one changed only here would match no branch
    // there, and its button would silently do nothing.
    Toolbar1 = new ui::KeyedToolBar(this, QStringLiteral("Toolbar1"),
                                    {{"sh", u"审核", u"审核当前凭证"},
                                     {"qx", u"取消", u"取消审核状态"},
                                     {"bc", u"标错", u"提示有错凭证"},
                                     ui::separator,
                                     {"zd", u"自动", u"指定凭证号范围进行审核"},
                                     ui::separator,
                                     {"cx", u"查询", u"查询凭证"},
                                     ui::separator,
                                     {"gb", u"关闭", u"关闭"}},
                                    [this](const QString& key) { Toolbar1_ButtonClick(key); });
    Toolbar1->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);

    const QString options[] = {QStringLiteral("审核"), QStringLiteral("取消")};
    const QString tips[] = {QStringLiteral("批量审核"), QStringLiteral("批量取消")};
    for (int i = 0; i < 2; ++i) {
        Option1[i] = new QRadioButton(options[i], this);
        Option1[i]->setObjectName(QStringLiteral("Option1(%1)").arg(i));
        Option1[i]->setToolTip(tips[i]);
    }
    // Radio buttons under one parent exclude each other, so autoCommand tests only Option1[0] and
    // takes the other case for a batch cancel.
    Option1[0]->setChecked(true);
    CHKAuto = new QCheckBox(QStringLiteral("批量"), this);
    CHKAuto->setObjectName(QStringLiteral("CHKAuto"));
    CHKAuto->setToolTip(QStringLiteral("自动审核(取消)当前所选范围之内的所有凭证"));
    // clicked comes from the user only, not from setChecked, so code that changes the box has to
    // bring the "zd" button into line itself, as Form_Load and auditCurrent do.
    connect(CHKAuto, &QCheckBox::clicked, this, ui::guarded(this, &FrmCerShengHe::CHKAuto_Click));

    PingZheng1 = new PingZheng(this);
    PingZheng1->setObjectName(QStringLiteral("PingZheng1"));
    TxtSHXX = new QPlainTextEdit(kInfoTitle, this);
    TxtSHXX->setObjectName(QStringLiteral("TxtSHXX"));
    TxtSHXX->setReadOnly(true);

    RowMove = new QFrame(this);
    RowMove->setObjectName(QStringLiteral("RowMove"));
    auto* moves = new QHBoxLayout(RowMove);
    // The first four stand in the order of VoucherCursor::Button, because syncNavigation and
    // MoveCMD_Click cast the index to it. Index 4 is the jump and has no cursor counterpart.
    MoveCMD = buttonArray<QToolButton, 5>(
        RowMove, "MoveCMD",
        {QStringLiteral("|<"), QStringLiteral("<"), QStringLiteral(">"), QStringLiteral(">|"), QStringLiteral("跳转")},
        [this](int i) { MoveCMD_Click(i); });
    for (QToolButton* b : MoveCMD)
        moves->addWidget(b);
    MoveCMD[4]->setToolTip(QStringLiteral("跳转"));

    auto* top = new QHBoxLayout;
    top->addWidget(Toolbar1, 1);
    top->addWidget(Option1[0]);
    top->addWidget(Option1[1]);
    top->addWidget(CHKAuto);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(TxtSHXX, 1);
    bottom->addWidget(RowMove);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(PingZheng1, 0, Qt::AlignHCenter);
    layout->addLayout(bottom);
}

QAction* FrmCerShengHe::button(const QString& key) const
{
    return Toolbar1->button(key);
}

void FrmCerShengHe::Form_Load()
{
    core::DisableCloseButton(this);
    CHKAuto->setChecked(false);
    button(QStringLiteral("zd"))->setEnabled(false);
    openList();
    // A failed openList leaves the list empty as well, so nothing is displayed in that case
    // either.
    if (!m_list.isEmpty())
        showStep();
}

void FrmCerShengHe::openList()
{
    m_read.clear();
    try {
        m_list.setRows(AuditStore(*gConn).list(ui::form<FrmCerShengHeQuery>().TJ));
        // A batch cancel reaches vouchers the sheet never showed: as listed, they are what the
        // window read of them.
        for (const ListedVoucher& v : m_list.rows())
            m_read.insert(v.autoNum, VoucherAsRead::of(*gConn, v.autoNum));
    } catch (const std::exception& e) {
        // List and stamps are dropped together. If reading the third of five stamps fails, nothing
        // is listed, instead of vouchers that have no stamp to write with.
        m_list.setRows({});
        m_read.clear();
        unexpected(e, this);
    }
}

void FrmCerShengHe::display(int autoNum)
{
    // The stamp is taken before the sheet is filled. A change between the two then makes the next
    // write a refusal; in the reverse order the stamp would match a voucher the sheet does not
    // show.
    m_read.insert(autoNum, VoucherAsRead::of(*gConn, autoNum));
    PingZheng1->SetDisplayCer(autoNum);
}

void FrmCerShengHe::showStep()
{
    if (!m_list.onRow())
        return;
    try {
        display(m_list.current().autoNum);
        // Merely stepping to a voucher runs the sheet's own check and sets the sheet's error mark
        // from it: true when the check fails. Nothing is noted or written.
        PingZheng1->pzbc(!PingZheng1->CheckCer());
    } catch (const std::exception& e) {
        unexpected(e, this);
    }
}

void FrmCerShengHe::note(const QString& line)
{
    // While checkSingle holds the notes, lines are collected here instead of shown, since they may
    // yet be dropped if the write is refused.
    if (m_heldNotes) {
        m_heldNotes->append(line);
        return;
    }
    TxtSHXX->appendPlainText(line);
    TxtSHXX->moveCursor(QTextCursor::End);
}

// ---- navigation ----------------------------------------------------------------------------------

void FrmCerShengHe::syncNavigation()
{
    // Only the four cursor buttons follow the position; the jump at index 4 is left alone.
    for (int i = 0; i < 4; ++i)
        MoveCMD[i]->setEnabled(m_list.enabled(static_cast<VoucherCursor::Button>(i)));
}

void FrmCerShengHe::SetCerID(int CerID)
{
    // A number that is not found refreshes neither the buttons nor the sheet.
    if (m_list.seek(CerID)) {
        syncNavigation();
        showStep();
    }
}

void FrmCerShengHe::MoveCMD_Click(int Index)
{
    if (m_list.isEmpty())
        return;
    if (Index == 4) {
        if (const std::optional<int> number = FrmCerInputJump::ask())
            SetCerID(*number);
    } else {
        // The buttons are synchronised after each move, but the sheet is reloaded only when the
        // cursor asks for it.
        const bool show = m_list.move(static_cast<VoucherCursor::Button>(Index));
        syncNavigation();
        if (show)
            showStep();
    }
    PingZheng1->setFocus();
}

// ---- checks --------------------------------------------------------------------------------------

AuditResults FrmCerShengHe::checkCurrent(bool batch)
{
    const ListedVoucher& v = m_list.current();
    const int n = v.cerID;
    AuditResults r;
    // Judges the voucher on the sheet, which the caller must already have made the current one.
    // The answer is set before runProcedures, which passes it through, so `r` ends with all five
    // results.
    r.sheet = PingZheng1->CheckCer();
    if (r.sheet) {
        // This speaks for the sheet's checks alone. A voucher 12 that gets this line can still
        // fail a database check below, and r.passed() is then false.
        note(QStringLiteral("第 ") + voucherNo(n) + QStringLiteral(" 号凭证审核通过！"));
    } else {
        note(QStringLiteral("第 ") + voucherNo(n) + QStringLiteral(" 号凭证："));
        PingZheng1->pzbc(true);
        // In a batch, a failed sheet check brings up a message box with the faulty voucher still
        // displayed. Failed database checks are only noted.
        if (batch)
            ui::message(QStringLiteral("任意键继续！"), ui::Icon::None, ui::Buttons::Ok, ui::Answer::Ok,
                        QStringLiteral("错误提示"), this);
        note(QStringLiteral("辅助核算审核未通过!"));
    }
    r = AuditStore(*gConn).runProcedures(VoucherMonth::of(v.cerDate), n, r);
    const std::pair<bool, const char16_t*> answers[] = {{r.fenlusl, u"分录数量审核失败!"},
                                                        {r.mingxi, u"科目是否明细审核失败!"},
                                                        {r.jdph, u"借贷平衡审核失败!"},
                                                        {r.jdzero, u"借和贷不为零审核失败!"}};
    for (const auto& [passed, text] : answers) {
        if (passed)
            continue;
        // Outside a batch the sheet is marked for a failed database check too; a batch leaves the
        // sheet's mark to the sheet's own check.
        if (!batch)
            PingZheng1->pzbc(true);
        note(QString::fromUtf16(text));
    }
    return r;
}

void FrmCerShengHe::refused(AuditRefusal refusal, bool cancelling)
{
    note(auditRefusalText(refusal, cancelling));
    exclaim(auditRefusalText(refusal, cancelling), this);
}

bool FrmCerShengHe::checkSingle(bool auditing)
{
    ListedVoucher& v = m_list.current();
    const VoucherMonth month = VoucherMonth::of(v.cerDate);
    // Starts holding the notes: the lines of checkCurrent describe the voucher as read and are
    // shown only if the write below is accepted.
    m_heldNotes.emplace();
    const auto released = qScopeGuard([this] { m_heldNotes.reset(); }); // also when a read fails
    const AuditResults r = checkCurrent(false);
    AuditStore store(*gConn);
    const QString stamp = core::userStamp(gUserCode, gUserName);
    const bool auditNow = auditing && r.passed();
    // Exactly one write takes place. A failed check during an audit still records its results,
    // just without the mark; the same path serves a check without an audit.
    const std::optional<AuditRefusal> refusal = auditNow ? store.audit(v.autoNum, asRead(v.autoNum), month, v.cerID, r, stamp)
                                                         : store.recordResults(v.autoNum, asRead(v.autoNum), month, v.cerID, r);
    // Takes the collected lines and ends the holding in one step, so the note() calls below reach
    // the text box. On a refusal the lines are dropped, since the voucher they judged has changed.
    const QStringList checked = *std::exchange(m_heldNotes, std::nullopt);
    if (refusal) {
        note(auditRefusalText(*refusal));
        note(QStringLiteral("审核未通过!"));
        exclaim(auditRefusalText(*refusal), this);
        return false;
    }
    for (const QString& line : checked)
        note(line);
    if (auditNow) {
        v.audited = true;
        v.auditor = stamp;
    }
    note(r.passed() ? QStringLiteral("审核通过!") : QStringLiteral("审核未通过!"));
    return r.passed();
}

bool FrmCerShengHe::auditBatchStep()
{
    ListedVoucher& v = m_list.current();
    const AuditResults r = checkCurrent(true);
    // Only passing vouchers are written in a batch; for a failing one CerCheck stays as it was. A
    // refused audit goes on to the failure note as well, so it leaves two lines and counts as not
    // passed.
    if (r.passed()) {
        const QString stamp = core::userStamp(gUserCode, gUserName);
        const std::optional<AuditRefusal> refusal =
            AuditStore(*gConn).audit(v.autoNum, asRead(v.autoNum), VoucherMonth::of(v.cerDate), v.cerID, r, stamp);
        if (!refusal) {
            v.audited = true;
            v.auditor = stamp;
            return true;
        }
        note(QStringLiteral(" [") + voucherNo(v.cerID) + QStringLiteral("] ") + auditRefusalText(*refusal));
    }
    note(QStringLiteral(" [") + voucherNo(v.cerID) + QStringLiteral("] 凭证审核未通过! "));
    return false;
}

bool FrmCerShengHe::RunAuditChecks()
{
    // Without the batch box this checks the current voucher and records the results but sets no
    // audit mark. With the box on, the pass below marks each voucher that succeeds.
    if (!CHKAuto->isChecked())
        return m_list.onRow() && checkSingle(false);
    TxtSHXX->clear();
    int passes = 0;
    bool allPassed = true;
    for (int row = 0; row < m_list.rows().size(); ++row) {
        m_list.moveTo(row);
        // Clears the error mark the previous voucher may have left before the next one is
        // displayed.
        PingZheng1->pzbc(false);
        display(m_list.current().autoNum);
        // Audited vouchers neither count as passes nor spoil the result. Of five listed, with two
        // audited, two passing and one failing, `passes` is 2 and the answer false; if all five
        // are audited, it is 0 and true.
        if (m_list.current().audited)
            continue;
        if (auditBatchStep())
            ++passes;
        else
            allPassed = false;
    }
    // Leaves the cursor on the last row. The display below needs a current voucher, so the toolbar
    // handler and autoCommand turn an empty list away before calling.
    m_list.first();
    m_list.last();
    // The sheet was filled before the pass wrote its marks: show the last voucher as it now stands.
    display(m_list.current().autoNum);
    note(QStringLiteral("本次批量共完成 %1 个凭证审核通过！").arg(passes));
    return allPassed;
}

bool FrmCerShengHe::CancelAuditListed()
{
    // The result tells whether the user agreed, not whether each cancel succeeded; autoCommand
    // learns of refusals from m_refusedCancels, which is therefore reset on each run.
    if (!askYesNo(QStringLiteral("您真的要批量取消当前所选范围内凭证的已审核状态吗？"), this))
        return false;
    TxtSHXX->clear();
    AuditStore store(*gConn);
    int done = 0;
    m_refusedCancels = 0;
    for (int row = 0; row < m_list.rows().size(); ++row) {
        m_list.moveTo(row);
        ListedVoucher& v = m_list.current();
        // Runs for unaudited vouchers too, and they count as done. With four listed and one posted
        // meanwhile, `done` is 3 and m_refusedCancels 1.
        const std::optional<AuditRefusal> refusal =
            store.cancelAudit(v.autoNum, asRead(v.autoNum), VoucherMonth::of(v.cerDate), v.cerID);
        // Must follow the cancel: display renews the stamp, and doing so first would hide a change
        // made since the list was read. After a refusal it shows the voucher as it now stands.
        display(v.autoNum);
        if (refusal) {
            ++m_refusedCancels;
            note(QStringLiteral("[") + voucherNo(v.cerID) + QStringLiteral(" ]") + auditRefusalText(*refusal, true));
            continue;
        }
        v.audited = false;
        v.auditor.clear();
        ++done;
        note(QStringLiteral("[") + voucherNo(v.cerID) + QStringLiteral(" ]凭证已取消已审核状态！"));
    }
    m_list.first();
    m_list.last();
    note(QStringLiteral("本次共完成 %1 个凭证取消已审核状态！").arg(done));
    return true;
}

// ---- commands ------------------------------------------------------------------------------------

void FrmCerShengHe::Toolbar1_ButtonClick(const QString& key)
{
    try {
        if (key == u"sh")
            auditCurrent();
        else if (key == u"qx")
            cancelCurrent();
        else if (key == u"bc") {
            if (m_list.isEmpty())
                exclaim(QStringLiteral("当前无可审核的凭证！"), this);
            else
                RunAuditChecks();
        } else if (key == u"zd")
            autoCommand();
        else if (key == u"cx")
            newSelection();
        else if (key == u"gb") {
            hide(); // a shown dialog closes only once it is hidden (Esc does nothing here)
            ui::unload(*this);
        }
    } catch (const std::exception& e) {
        unexpected(e, this);
    }
}

void FrmCerShengHe::auditCurrent()
{
    if (!m_list.onRow()) {
        exclaim(QStringLiteral("当前无可审核的凭证！"), this);
        return;
    }
    // This flag is the list's own and may be behind the database; AuditStore::audit tests again
    // under the lock.
    if (m_list.current().audited) {
        exclaim(QStringLiteral("当前凭证已经审核！"), this);
        return;
    }
    // A single audit leaves batch mode, as checkSingle handles the current voucher only. The
    // handler is called by hand because setChecked does not emit clicked.
    CHKAuto->setChecked(false);
    CHKAuto_Click();
    // The audit mark and the results are written together once the checks pass; the sheet then
    // shows the auditor, or what became of a voucher changed meanwhile.
    checkSingle(true);
    // Also needed after a refusal: the renewed stamp lets the user try again on the voucher as now
    // shown.
    display(m_list.current().autoNum);
}

void FrmCerShengHe::cancelCurrent()
{
    if (!m_list.onRow()) {
        exclaim(QStringLiteral("当前无可审核的凭证！"), this);
        return;
    }
    ListedVoucher& v = m_list.current();
    if (!v.audited) {
        exclaim(QStringLiteral("当前凭证未审核！"), this);
        return;
    }
    if (!askYesNo(QStringLiteral("您真的要取消审核吗？"), this))
        return;
    // The stamp from the last display is used, so a change made while the question was open leads
    // to a refusal.
    if (const std::optional<AuditRefusal> refusal =
            AuditStore(*gConn).cancelAudit(v.autoNum, asRead(v.autoNum), VoucherMonth::of(v.cerDate), v.cerID)) {
        refused(*refusal, true);
    } else {
        v.audited = false;
        v.auditor.clear();
    }
    display(v.autoNum);
}

void FrmCerShengHe::autoCommand()
{
    // The "zd" button is enabled only while the batch box is checked, so RunAuditChecks takes its
    // batch path from here.
    if (Option1[0]->isChecked()) {
        if (m_list.isEmpty()) {
            exclaim(QStringLiteral("当前无凭证可以审核！"), this);
            return;
        }
        if (!RunAuditChecks())
            exclaim(QStringLiteral("审核中，有未审核通过的凭证，请查看信息表!"), this);
        return;
    }
    if (m_list.isEmpty()) {
        exclaim(QStringLiteral("当前无凭证可以取消审核！"), this);
        return;
    }
    // Three outcomes are told apart: the user declined and nothing was changed, some cancels were
    // refused, or the whole list went through.
    if (!CancelAuditListed())
        exclaim(QStringLiteral("所选择范围全部凭证未做任何“取消审核”！"), this);
    else if (m_refusedCancels > 0)
        exclaim(QStringLiteral("取消审核中，有 %1 个凭证未能取消审核，请查看信息表!").arg(m_refusedCancels), this);
    else
        exclaim(QStringLiteral("所选择范围全部凭证已完成取消审核状态！"), this);
}

void FrmCerShengHe::newSelection()
{
    auto& query = ui::form<FrmCerShengHeQuery>();
    ui::showModal(query);
    // If the dialog ends without Enterflag, the present list, its stamps and the sheet stay as
    // they are. Otherwise openList reads the new condition from the same dialog.
    if (!query.Enterflag)
        return;
    openList();
    if (!m_list.isEmpty())
        showStep();
}

void FrmCerShengHe::CHKAuto_Click()
{
    button(QStringLiteral("zd"))->setEnabled(CHKAuto->isChecked());
}

// QDialog calls this for Esc and for a close while visible. The empty body stops both, which is
// why the "gb" command hides the window before unloading it.
void FrmCerShengHe::reject()
{
    // The window closes through "关闭" only.
}

} // namespace qm::vouchers
