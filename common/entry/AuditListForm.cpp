/*
 * Keeps a list of auditable records and a navigator over it in step, and turns toolbar commands
 * into store writes on the current row or the whole list. A derived window supplies the control,
 * the list, the store and the jump dialog; it calls buildControls before Form_Load, which uses the
 * buttons made there. A changed list comes in through takeList or takePass, and both end by
 * showing the current row. Reads of the list and writes run inside writing, which shows a failure
 * and leaves the list as it was.
 */
#include "common/entry/AuditListForm.h"

#include "core/DisableCloseButton.h"
#include "core/SignInContext.h"
#include "core/UserStamp.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/KeyedToolBar.h"
#include "platform/ui/Messages.h"
#include "platform/ui/WindowRegistry.h"

#include <QAction>
#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace qm::common {

// The struct is copied but its texts are only pointed to, so the strings behind it must outlive
// the window.
AuditListForm::AuditListForm(const AuditFormWords& words) : m_words(words)
{
    setObjectName(QString::fromLatin1(words.className));
    setWindowTitle(QString::fromUtf16(words.caption));
}

void AuditListForm::buildControls(QWidget* control)
{
    m_control = control;
    Toolbar = new ui::KeyedToolBar(this, QStringLiteral("Toolbar"),
                                   {{"sh", u"审核", u"审核当前单据"},
                                    {"qx", u"取消", u"取消审核状态"},
                                    {"bc", u"标错", u"提示有错单据"},
                                    ui::separator,
                                    {"zd", u"自动", u"自动批量审核(取消)"},
                                    ui::separator,
                                    {"cx", u"查询", u"查询单据"},
                                    ui::separator,
                                    {"gb", u"关闭", u"关闭"}},
                                   [this](const QString& key) { Toolbar_ButtonClick(key); });
    Toolbar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    // Index 0 is the audit direction and index 1 the cancel direction; batchCommand looks at index
    // 0 alone. Radio buttons with the same parent exclude each other, so no group is needed.
    const char16_t* options[] = {u"审核", u"取消"};
    const char16_t* optionTips[] = {u"批量审核", u"批量取消"};
    for (int i = 0; i < 2; ++i) {
        Option1[i] = new QRadioButton(QString::fromUtf16(options[i]), this);
        Option1[i]->setObjectName(QStringLiteral("Option1(%1)").arg(i));
        Option1[i]->setToolTip(QString::fromUtf16(optionTips[i]));
    }
    Option1[0]->setChecked(true);
    CHKAuto = new QCheckBox(QStringLiteral("批量"), this);
    CHKAuto->setObjectName(QStringLiteral("CHKAuto"));
    CHKAuto->setToolTip(QStringLiteral("自动审核(取消)当前所选范围之内的所有凭证"));
    // The clicked signal comes from the user and not from setChecked, so code that changes the
    // tick has to call CHKAuto_Click itself, as auditCurrent does.
    connect(CHKAuto, &QCheckBox::clicked, this, ui::guarded(this, &AuditListForm::CHKAuto_Click));

    const char16_t* moves[] = {u"|<", u"<", u">", u">|", u"跳转"};
    auto* moveRow = new QHBoxLayout;
    moveRow->addStretch(1);
    // The index is cast to DocumentListNavigator::Button in MoveCMD_Click and syncNavigation, so
    // the texts in moves must stand in the order of that enumeration.
    for (int i = 0; i < DocumentListNavigator::kButtons; ++i) {
        MoveCMD[i] = new QToolButton(this);
        MoveCMD[i]->setObjectName(QStringLiteral("MoveCMD(%1)").arg(i));
        MoveCMD[i]->setText(QString::fromUtf16(moves[i]));
        connect(MoveCMD[i], &QToolButton::clicked, this, ui::guarded(this, [this, i] { MoveCMD_Click(i); }));
        moveRow->addWidget(MoveCMD[i]);
    }
    MoveCMD[DocumentListNavigator::Jump]->setToolTip(QStringLiteral("跳转"));

    auto* top = new QHBoxLayout;
    top->addWidget(Toolbar, 1);
    top->addWidget(Option1[0]);
    top->addWidget(Option1[1]);
    top->addWidget(CHKAuto);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(moveRow);
    layout->addWidget(control, 1);
}

QAction* AuditListForm::button(const QString& key) const
{
    return Toolbar->button(key);
}

// The pointer leads into m_rows and is good only until the list is changed or replaced; do not
// keep it across takeList, takeWritten or takePass.
const AuditRow* AuditListForm::currentRow() const
{
    const std::optional<int> row = m_nav.current();
    return row ? &m_rows[*row] : nullptr;
}

QString AuditListForm::words(const char16_t* text) const
{
    // Not every text names the record ("您真的要取消审核吗？"): only those that do take the noun.
    const QString shown = QString::fromUtf16(text);
    // With the noun 单据, "当前%1已经审核！" becomes "当前单据已经审核！".
    return shown.contains(u"%1") ? shown.arg(QString::fromUtf16(m_words.noun)) : shown;
}

void AuditListForm::warn(const char16_t* text)
{
    ui::message(words(text), ui::Icon::Exclamation, ui::Buttons::Ok, ui::Answer::Ok, {}, this);
}

bool AuditListForm::ask(const char16_t* text)
{
    return ui::message(words(text), ui::Icon::Question, ui::Buttons::YesNo, ui::Answer::Yes, {}, this) == ui::Answer::Yes;
}

void AuditListForm::showFailure(const std::exception& failure)
{
    ui::showFailure(failure, this);
}

// Serves list reads as well as writes. Callers assign to a local variable inside the lambda and
// take it over only on true, so a failure leaves their old state. Anything not derived from
// std::exception passes through.
template <class F>
bool AuditListForm::writing(F&& write)
{
    try {
        write();
        return true;
    } catch (const std::exception& e) {
        showFailure(e);
        return false;
    }
}

// The jump dialog and the control read the audit mode; it stays set until an entry form loads.
void AuditListForm::Form_Load()
{
    // Taken while the window is hidden: taking it from a shown window shows it anew, which would
    // end its modal showing.
    core::DisableCloseButton(this);
    enterAuditMode();
    QVector<AuditRow> rows;
    // When the read fails, rows stays empty and the window opens like one with nothing to audit,
    // its record buttons disabled.
    writing([&] { rows = readList(); });
    takeList(std::move(rows), -1);
    const bool any = !m_rows.isEmpty();
    for (const char* key : {"sh", "qx", "bc"})
        button(QString::fromLatin1(key))->setEnabled(any);
    button(QStringLiteral("zd"))->setEnabled(false);
}

// The rows go in before the navigator is reset to their number, since showCurrent uses the
// navigator's position as an index into m_rows. An empty list still has to reach the control, as
// showRow(nullptr), or the last record would stay on view.
void AuditListForm::takeList(QVector<AuditRow> rows, int found)
{
    m_rows = std::move(rows);
    m_nav.reset(static_cast<int>(m_rows.size()));
    if (m_rows.isEmpty()) {
        syncNavigation();
        showRow(nullptr);
        return;
    }
    if (found >= 0)
        m_nav.jumpTo(found);
    else
        m_nav.standOn(-1);
    m_nav.setEnabled(DocumentListNavigator::Jump, true);
    syncNavigation();
    showCurrent();
}

void AuditListForm::syncNavigation()
{
    for (int i = 0; i < DocumentListNavigator::kButtons; ++i)
        MoveCMD[i]->setEnabled(m_nav.enabled(static_cast<DocumentListNavigator::Button>(i)));
}

// What the control shows of the document is what a write of its row compares.
void AuditListForm::showCurrent()
{
    const std::optional<int> at = m_nav.current();
    if (!at)
        return;
    // Read anew each time a row is shown, so the row also carries the state left by the window's
    // own last write. Rows not yet shown keep what readList or a pass gave them.
    m_rows[*at].asRead = store().asRead(m_rows[*at].autoNum);
    showRow(&m_rows[*at]);
}

// The base class handles the event first. Each activation then disables the close button again and
// lets the family renew its handover, as another window may have changed it meanwhile.
bool AuditListForm::event(QEvent* e)
{
    const bool handled = QDialog::event(e);
    if (e->type() == QEvent::WindowActivate) {
        core::DisableCloseButton(this);
        activated();
    }
    return handled;
}

// ---- navigation ----------------------------------------------------------------------------------

void AuditListForm::MoveCMD_Click(int Index)
{
    if (m_nav.isEmpty())
        return;
    if (Index == DocumentListNavigator::Jump) {
        jump();
    } else {
        // No value means the position did not change to a row worth showing, so the control is not
        // loaded again; the buttons are brought up to date either way.
        const std::optional<int> shown = m_nav.move(static_cast<DocumentListNavigator::Button>(Index));
        syncNavigation();
        if (shown)
            showCurrent();
    }
    // standOnLast comes through here too, possibly before the window is shown, when focus is not
    // to be moved.
    if (isVisible())
        m_control->setFocus();
}

// A result of -1 can go straight to takeList, which then stands on the last row.
int AuditListForm::indexOfKey(int autoNum) const
{
    for (int i = 0; i < m_rows.size(); ++i)
        if (m_rows[i].autoNum == autoNum)
            return i;
    return -1;
}

QVector<AuditRow> AuditListForm::listHolding(const JumpEntry&)
{
    return readList();
}

// The chosen record becomes the current row, so the commands act on the record shown. One the
// list lacks is looked for in the list that should hold it, read again.
void AuditListForm::jump()
{
    const std::optional<JumpEntry> chosen = chooseJump();
    if (!chosen)
        return;
    QVector<AuditRow> rows = m_rows;
    // The list is read again only when the key is not in it. If that read fails, the old list and
    // the current row stay. If the new list lacks the key as well, the window stands on its last
    // row.
    if (indexOfKey(chosen->autoNum) < 0 && !writing([&] { rows = listHolding(*chosen); }))
        return;
    // Assigned before the call because indexOfKey searches m_rows and must see the new list.
    m_rows = std::move(rows);
    takeList(m_rows, indexOfKey(chosen->autoNum));
}

// Moves within the present list; unlike takeList it neither resets the navigator nor switches the
// jump button on.
void AuditListForm::standOnFound(int found)
{
    if (m_nav.isEmpty())
        return;
    m_nav.standOn(found);
    syncNavigation();
    showCurrent();
}

// ---- commands ------------------------------------------------------------------------------------

void AuditListForm::Toolbar_ButtonClick(const QString& key)
{
    if (key == u"sh")
        auditCurrent();
    else if (key == u"qx")
        cancelCurrent();
    else if (key == u"zd")
        batchCommand();
    else if (key == u"gb") {
        hide();
        ui::unload(*this);
    }
    // "bc" and "cx" do nothing.
}

void AuditListForm::CHKAuto_Click()
{
    button(QStringLiteral("zd"))->setEnabled(CHKAuto->isChecked());
}

void AuditListForm::auditCurrent()
{
    const AuditRow* row = currentRow();
    if (!row) {
        warn(u"当前无可审核的%1！");
        return;
    }
    if (row->audited()) {
        warn(u"当前%1已经审核！");
        return;
    }
    // A single audit ends batch mode: the tick is cleared, and the call below disables "自动" with
    // it.
    CHKAuto->setChecked(false);
    CHKAuto_Click();
    // Noted before the write, because a refusal makes takeWritten replace the list, and row would
    // then point at nothing valid.
    const int at = *m_nav.current();
    // The mark gets the computer's date, not the business date gWorkDate.
    writing([&] { takeWritten(at, store().audit(*row, core::userStamp(gUserCode, gUserName), QDate::currentDate())); });
    showCurrent();
}

void AuditListForm::cancelCurrent()
{
    const AuditRow* row = currentRow();
    if (!row) {
        warn(u"当前无可审核的%1！");
        return;
    }
    if (!row->audited()) {
        warn(u"当前%1未审核！");
        return;
    }
    if (!ask(u"您真的要取消审核吗？"))
        return;
    const int at = *m_nav.current();
    writing([&] { takeWritten(at, store().cancel(*row)); });
    // Runs after success, refusal and failure alike, so the control and asRead match whichever row
    // is now current.
    showCurrent();
}

void AuditListForm::takeWritten(int at, const StoreValue<AuditRow>& written)
{
    if (written) {
        m_rows[at] = written.value;
        return;
    }
    // The list read again before the refusal is told: the row shown is then the record as it
    // stands, which a second command compares, or, when the record may no longer be listed (gone,
    // or audited by another user), the row that took its place.
    const int autoNum = m_rows[at].autoNum;
    QVector<AuditRow> rows;
    // If this read fails too, its error is shown, the old list stays, and the refusal is still
    // told below.
    if (writing([&] { rows = readList(); })) {
        // Searched here and not with indexOfKey, which looks in m_rows, still the old list at this
        // point.
        int found = -1;
        for (int i = 0; i < rows.size() && found < 0; ++i)
            if (rows[i].autoNum == autoNum)
                found = i;
        // Taken before the call, since arguments are evaluated in no fixed order and rows may
        // already be moved from.
        const int size = static_cast<int>(rows.size());
        // A vanished record leaves its position to the one after it. With five rows and at 2, four
        // remain and row 2 is shown; with at 4, min(4, 3) gives row 3, the new last one. An
        // emptied list gives -1, which takeList does not use.
        takeList(std::move(rows), found >= 0 ? found : std::min(at, size - 1));
    }
    ui::message(written.result.message, written.result.icon, ui::Buttons::Ok, ui::Answer::Ok, {}, this);
}

// ---- the batch -----------------------------------------------------------------------------------

QString AuditListForm::skippedText(int skipped) const
{
    // For 3 skipped rows and the noun 单据 the text reads "所选择范围内有 3 张单据已被其他用户修改，未做处理！".
    return QStringLiteral("所选择范围内有 %1 张%2已被其他用户修改，未做处理！")
        .arg(skipped)
        .arg(QString::fromUtf16(m_words.noun));
}

// A pass that fails writes nothing and ends here with its error shown: no completion message. A
// pass that skipped rows changed by another user says how many, in place of claiming them done.
void AuditListForm::batchCommand()
{
    // Answers whether it spoke, so the cancel branch can show its completion message only when no
    // row was skipped. The audit branch ignores the answer: a full success there is silent.
    const auto reportSkipped = [this] {
        if (m_skipped > 0)
            ui::message(skippedText(m_skipped), ui::Icon::Exclamation, ui::Buttons::Ok, ui::Answer::Ok, {}, this);
        return m_skipped > 0;
    };
    if (Option1[0]->isChecked()) {
        if (m_rows.isEmpty())
            warn(u"当前无%1可以审核！");
        else if (m_words.untickedBatch && !CHKAuto->isChecked())
            warn(m_words.untickedBatch);
        else if (BatchAudit())
            reportSkipped();
        return;
    }
    if (m_rows.isEmpty()) {
        warn(u"当前无%1可以取消审核！");
        return;
    }
    // Calls cancelPass and not BatchCancelAudit, whose false does not tell a No, which gets a
    // message here, from a failure, which has already been shown.
    switch (cancelPass()) {
    case PassEnd::Declined: warn(u"所选择范围全部%1未做任何“取消审核”！"); break;
    case PassEnd::Done:
        if (!reportSkipped())
            warn(u"所选择范围全部%1已完成取消审核状态！");
        break;
    case PassEnd::Failed: break;
    }
}

bool AuditListForm::BatchAudit()
{
    AuditPass pass;
    // The whole list goes to the store, whatever row is current. On failure m_rows and m_skipped
    // keep their values.
    if (!writing([&] { pass = store().auditAll(m_rows, core::userStamp(gUserCode, gUserName), QDate::currentDate()); }))
        return false;
    takePass(std::move(pass));
    return true;
}

bool AuditListForm::BatchCancelAudit()
{
    return cancelPass() == PassEnd::Done;
}

AuditListForm::PassEnd AuditListForm::cancelPass()
{
    if (!ask(u"您真的要批量取消当前所选范围内%1的已审核状态吗？"))
        return PassEnd::Declined;
    AuditPass pass;
    if (!writing([&] { pass = store().cancelAll(m_rows); }))
        return PassEnd::Failed;
    takePass(std::move(pass));
    return PassEnd::Done;
}

// The navigator is not reset, so pass.rows must have as many rows as the list it replaces.
void AuditListForm::takePass(AuditPass pass)
{
    m_rows = std::move(pass.rows);
    m_skipped = pass.skipped;
    standOnLastKeepingButtons();
}

// After a pass the last record is shown with its new mark.
void AuditListForm::standOnLastKeepingButtons()
{
    // Moving to the last row changes the navigator's button states, so they are saved first and
    // put back afterwards. The tool buttons then need no syncNavigation, as the states they show
    // have not changed.
    const std::array<bool, DocumentListNavigator::kButtons> states = m_nav.states();
    m_nav.move(DocumentListNavigator::Last);
    for (int i = 0; i < DocumentListNavigator::kButtons; ++i)
        m_nav.setEnabled(static_cast<DocumentListNavigator::Button>(i), states[i]);
    showCurrent();
}

} // namespace qm::common
