#include "documents/settlement/DocumentAuditForm.h"

#include "core/DataConnection.h"
#include "core/DisableCloseButton.h"
#include "core/SignInContext.h"
#include "core/UserStamp.h"
#include "documents/common/BillTypeRecord.h"
#include "documents/control/DocumentControlBase.h"
#include "documents/dialogs/FrmPJInputJump.h"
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

namespace qm::documents {

namespace {

void warnAudit(const char16_t* text, QWidget* parent)
{
    ui::message(QString::fromUtf16(text), ui::Icon::Exclamation, ui::Buttons::Ok, ui::Answer::Ok, {}, parent);
}

bool askAudit(const char16_t* text, QWidget* parent)
{
    return ui::message(QString::fromUtf16(text), ui::Icon::Question, ui::Buttons::YesNo, ui::Answer::Yes, {}, parent)
           == ui::Answer::Yes;
}

} // namespace

DocumentAuditForm::DocumentAuditForm(const DocumentAuditSettings& settings)
    : m_settings(settings)
{
    setObjectName(QString::fromLatin1(settings.className));
    setWindowTitle(QString::fromUtf16(settings.caption));
    buildControls();
    resize(1060, 760);   // the control's line grid whole, amount column included
}

void DocumentAuditForm::buildControls()
{
    Toolbar = new ui::KeyedToolBar(this, QStringLiteral("Toolbar"),
                                   {{"sh", u"审核", u"审核当前单据"},
                                    {"qx", u"取消", u"取消审核状态"},
                                    {"bc", u"标错", u"提示有错单据"}, ui::separator,
                                    {"zd", u"自动", u"自动批量审核(取消)"}, ui::separator,
                                    {"cx", u"查询", u"查询单据"}, ui::separator,
                                    {"gb", u"关闭", u"关闭"}},
                                   [this](const QString& key) { Toolbar_ButtonClick(key); });
    Toolbar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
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
    connect(CHKAuto, &QCheckBox::clicked, this, ui::guarded(this, &DocumentAuditForm::CHKAuto_Click));

    // Audit mode before the control binds anything: it then calls no entry form back.
    DanJu = m_settings.makeControl(this);
    DanJu->setAuditMode(true);

    const char16_t* moves[] = {u"|<", u"<", u">", u">|", u"跳转"};
    auto* moveRow = new QHBoxLayout;
    moveRow->addStretch(1);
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
    layout->addWidget(DanJu, 1);
}

QAction* DocumentAuditForm::button(const QString& key) const
{
    return Toolbar->button(key);
}

const AuditRow* DocumentAuditForm::currentRow() const
{
    const std::optional<int> row = m_nav.current();
    return row ? &m_rows[*row] : nullptr;
}

// The jump dialog and the control read the audit mode; it stays set until an entry form loads.
void DocumentAuditForm::Form_Load()
{
    // Taken while the window is hidden: taking it from a shown window shows it anew, which would
    // end its modal showing.
    core::DisableCloseButton(this);
    gDJAuditMode = true;
    QVector<AuditRow> rows;
    try {
        rows = AuditListStore(core::SharedConnection()).read({m_settings.side, gUserCode});
    } catch (const std::exception& e) {
        ui::showFailure(e, this);
    }
    takeList(std::move(rows), -1);
    const bool any = !m_rows.isEmpty();
    for (const char* key : {"sh", "qx", "bc"})
        button(QString::fromLatin1(key))->setEnabled(any);
    button(QStringLiteral("zd"))->setEnabled(false);
}

void DocumentAuditForm::takeList(QVector<AuditRow> rows, int found)
{
    m_rows = std::move(rows);
    m_nav.reset(static_cast<int>(m_rows.size()));
    if (m_rows.isEmpty()) {
        syncNavigation();
        DanJu->SetDisplayDanJu(0);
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

void DocumentAuditForm::syncNavigation()
{
    for (int i = 0; i < DocumentListNavigator::kButtons; ++i)
        MoveCMD[i]->setEnabled(m_nav.enabled(static_cast<DocumentListNavigator::Button>(i)));
}

void DocumentAuditForm::showCurrent()
{
    if (const AuditRow* row = currentRow()) {
        DanJu->setMbbianhao(row->billType);
        DanJu->SetDisplayDanJu(row->autoNum);
    }
}

bool DocumentAuditForm::event(QEvent* e)
{
    const bool handled = QDialog::event(e);
    if (e->type() == QEvent::WindowActivate)
        Form_Activate();
    return handled;
}

void DocumentAuditForm::Form_Activate()
{
    core::DisableCloseButton(this);
    gMasterTable = BillTypeRecord::masterTable(m_settings.side);
    gChildTable = BillTypeRecord::lineTable(m_settings.side);
}

// ---- navigation ----------------------------------------------------------------------------------

void DocumentAuditForm::MoveCMD_Click(int Index)
{
    if (m_nav.isEmpty())
        return;
    if (Index == DocumentListNavigator::Jump) {
        jump();
    } else {
        const std::optional<int> shown = m_nav.move(static_cast<DocumentListNavigator::Button>(Index));
        syncNavigation();
        if (shown)
            showCurrent();
    }
    if (isVisible())
        DanJu->setFocus();
}

int DocumentAuditForm::indexOfKey(int autoNum) const
{
    for (int i = 0; i < m_rows.size(); ++i)
        if (m_rows[i].autoNum == autoNum)
            return i;
    return -1;
}

// The chosen document becomes the current row, so the commands act on the document shown. One
// the list lacks (saved after the window loaded) is looked for in the list read again.
void DocumentAuditForm::jump()
{
    FrmPJInputJump& dialog = ui::form<FrmPJInputJump>();
    dialog.setWindowTitle(QString::fromUtf16(m_settings.jumpCaption));
    dialog.Biaoname = m_settings.side;
    dialog.Mbbh.clear();
    ui::showModal(dialog);
    const std::optional<core::DocumentKey> chosen = dialog.SelFlag ? dialog.result() : std::nullopt;
    ui::unload<FrmPJInputJump>();
    if (!chosen)
        return;
    if (indexOfKey(chosen->autoNum) < 0)
        m_rows = AuditListStore(core::SharedConnection()).read({m_settings.side, gUserCode});
    const int found = indexOfKey(chosen->autoNum);
    takeList(m_rows, found);
}

void DocumentAuditForm::SetDanJuID(const QString& BianhaoID, bool AutoADD)
{
    if (AutoADD) {
        Toolbar_ButtonClick(QStringLiteral("bc"));
        return;
    }
    const QString wanted = BianhaoID.trimmed();
    bool isNumber = false;
    if (wanted.isEmpty() || (wanted.toLongLong(&isNumber) == 0 && isNumber)) {
        MoveCMD_Click(DocumentListNavigator::Last);
        return;
    }
    if (m_nav.isEmpty())
        return;
    int found = -1;
    for (int i = 0; found < 0 && i < m_rows.size(); ++i)
        if (m_rows[i].number == wanted)
            found = i;
    m_nav.standOn(found);
    syncNavigation();
    showCurrent();
}

// ---- commands ------------------------------------------------------------------------------------

void DocumentAuditForm::Toolbar_ButtonClick(const QString& key)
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

void DocumentAuditForm::CHKAuto_Click()
{
    button(QStringLiteral("zd"))->setEnabled(CHKAuto->isChecked());
}

void DocumentAuditForm::auditCurrent()
{
    const AuditRow* row = currentRow();
    if (!row) {
        warnAudit(u"当前无可审核的单据！", this);
        return;
    }
    if (row->audited()) {
        warnAudit(u"当前单据已经审核！", this);
        return;
    }
    CHKAuto->setChecked(false);
    CHKAuto_Click();
    const AuditRow written = AuditListStore(core::SharedConnection())
                                 .audit(m_settings.side, *row, core::userStamp(gUserCode, gUserName), QDate::currentDate());
    m_rows[*m_nav.current()] = written;
    showCurrent();
}

void DocumentAuditForm::cancelCurrent()
{
    const AuditRow* row = currentRow();
    if (!row) {
        warnAudit(u"当前无可审核的单据！", this);
        return;
    }
    if (!row->audited()) {
        warnAudit(u"当前单据未审核！", this);
        return;
    }
    if (!askAudit(u"您真的要取消审核吗？", this))
        return;
    m_rows[*m_nav.current()] = AuditListStore(core::SharedConnection()).cancel(m_settings.side, *row);
    showCurrent();
}

// ---- the batch -----------------------------------------------------------------------------------

QString DocumentAuditForm::skippedText(int skipped)
{
    return QStringLiteral("所选择范围内有 %1 张单据已被其他用户修改，未做处理！").arg(skipped);
}

// A pass that fails writes nothing and ends here with its error shown: no completion message. A
// pass that skipped rows changed by another user says how many, in place of claiming them done.
void DocumentAuditForm::batchCommand()
{
    const auto reportSkipped = [this] {
        if (m_skipped > 0)
            ui::message(skippedText(m_skipped), ui::Icon::Exclamation, ui::Buttons::Ok, ui::Answer::Ok, {}, this);
        return m_skipped > 0;
    };
    if (Option1[0]->isChecked()) {
        if (m_rows.isEmpty())
            warnAudit(u"当前无单据可以审核！", this);
        else if (BatchAudit())
            reportSkipped();
        return;
    }
    if (m_rows.isEmpty()) {
        warnAudit(u"当前无单据可以取消审核！", this);
        return;
    }
    if (!BatchCancelAudit())
        warnAudit(u"所选择范围全部单据未做任何“取消审核”！", this);
    else if (!reportSkipped())
        warnAudit(u"所选择范围全部单据已完成取消审核状态！", this);
}

bool DocumentAuditForm::BatchAudit()
{
    AuditPass pass = AuditListStore(core::SharedConnection())
                         .auditAll(m_settings.side, m_rows, core::userStamp(gUserCode, gUserName), QDate::currentDate());
    m_rows = std::move(pass.rows);
    m_skipped = pass.skipped;
    standOnLastKeepingButtons();
    return true;
}

bool DocumentAuditForm::BatchCancelAudit()
{
    if (!askAudit(u"您真的要批量取消当前所选范围内单据的已审核状态吗？", this))
        return false;
    AuditPass pass = AuditListStore(core::SharedConnection()).cancelAll(m_settings.side, m_rows);
    m_rows = std::move(pass.rows);
    m_skipped = pass.skipped;
    standOnLastKeepingButtons();
    return true;
}

// After a pass the last document is shown with its new mark.
void DocumentAuditForm::standOnLastKeepingButtons()
{
    const std::array<bool, DocumentListNavigator::kButtons> states = m_nav.states();
    m_nav.move(DocumentListNavigator::Last);
    for (int i = 0; i < DocumentListNavigator::kButtons; ++i)
        m_nav.setEnabled(static_cast<DocumentListNavigator::Button>(i), states[i]);
    showCurrent();
}

} // namespace qm::documents
