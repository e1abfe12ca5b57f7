#include "vouchers/entry/frmCerInput.h"

#include "core/DisableCloseButton.h"
#include "core/SignInContext.h"
#include "core/UserStamp.h"
#include "platform/db/DbError.h"
#include "platform/error/FailureText.h"
#include "platform/ui/ActivationWatch.h"
#include "platform/ui/DateBox.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/KeyedToolBar.h"
#include "platform/ui/WindowRegistry.h"
#include "vouchers/common/ControlArray.h"
#include "vouchers/common/FrmCerInputJump.h"
#include "vouchers/common/VoucherAsRead.h"
#include "vouchers/common/VoucherMessages.h"
#include "vouchers/common/VoucherWriter.h"
#include "vouchers/entry/EntryStore.h"
#include "vouchers/sheet/PingZheng.h"
#include "vouchers/sheet/SheetDraft.h"

#include <QAction>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include <utility>

namespace qm::vouchers {

frmCerInput::frmCerInput(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmCerInput"));
    setWindowTitle(QStringLiteral("凭证录入"));
    buildToolBar();
    cer = new PingZheng(this);
    cer->setObjectName(QStringLiteral("cer"));
    // The window opens with the keyboard in the sheet, which hears its Alt keys.
    setFocusProxy(cer);
    connect(cer, &PingZheng::CommandRequest, this, ui::guarded(this, &frmCerInput::cer_CommandRequest));
    buildNavigation();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(ToolBar);
    layout->addWidget(cer, 0, Qt::AlignHCenter);
    layout->addWidget(RowMove);
    // Coming back from a question of its own is no new activation: a command waiting for its
    // answer finds the list as it left it.
    ui::ActivationWatch::install(*this, [this] { ui::runGuarded(this, [this] { Form_Activate(); }); });
}

void frmCerInput::buildToolBar()
{
    ToolBar = new ui::KeyedToolBar(this, QStringLiteral("ToolBar"),
                                   {{"pri", u"打印(&P)"},
                                    ui::separator,
                                    {"add", u"增加(&A)"},
                                    {"del", u"删除(&D)"},
                                    {"edi", u"编辑(&E)"},
                                    ui::separator,
                                    {"sav", u"保存(&S)"},
                                    {"can", u"取消(&C)"},
                                    ui::separator,
                                    {"mb", u"模板(&M)", u"调入凭证模板"},
                                    ui::separator,
                                    {"adh", u"插行(&I)"},
                                    {"deh", u"删行(&R)"},
                                    {"copy", u"复制(&F)"},
                                    {"Query", u"查询(&Q)"},
                                    {"paste", u"粘贴(&Z)"},
                                    {"clo", u"关闭(&X)"}},
                                   [this](const QString& key) { ToolBar_ButtonClick(key); });
    m_save = ToolBar->button(QStringLiteral("sav"));
    // 取消 drops what was typed, whatever the date box holds: the way out of an entry.
    ui::DateBox::letThrough(*button(QStringLiteral("can")));
}

void frmCerInput::buildNavigation()
{
    RowMove = new QFrame(this);
    RowMove->setObjectName(QStringLiteral("RowMove"));
    auto* row = new QHBoxLayout(RowMove);
    row->addStretch();
    MoveCMD = buttonArray<QPushButton, 5>(RowMove, "MoveCMD",
                                          {QStringLiteral("第一个"), QStringLiteral("前一个"), QStringLiteral("后一个"),
                                           QStringLiteral("最后一个"), QStringLiteral("跳转")},
                                          [this](int i) { MoveCMD_Click(i); });
    for (QPushButton* b : MoveCMD) {
        b->setAutoDefault(false);
        row->addWidget(b);
    }
}

QAction* frmCerInput::button(const QString& key) const
{
    return ToolBar->button(key);
}

// ---- loading and the list ------------------------------------------------------------------------

void frmCerInput::openList()
{
    try {
        m_list.setRows(EntryStore(*gConn, m_month).list());
        m_listFailed = false;
    } catch (const std::exception& e) {
        m_list.setRows({});
        // A failure that goes on is told once, not at every activation.
        if (!std::exchange(m_listFailed, true))
            unexpected(e, this);
    }
}

void frmCerInput::Form_Load()
{
    core::DisableCloseButton(this);
    m_month = VoucherMonth::of(gWorkDate);
    openList();
    const bool any = !m_list.isEmpty();
    button(QStringLiteral("del"))->setEnabled(any);
    button(QStringLiteral("edi"))->setEnabled(any);
    button(QStringLiteral("copy"))->setVisible(any);
    button(QStringLiteral("copy"))->setEnabled(any);
    if (any)
        showCurrent();
    for (const char* key : {"sav", "can", "adh", "deh", "paste"}) {
        QAction* b = button(QString::fromLatin1(key));
        b->setEnabled(false);
        b->setVisible(false);
    }
}

void frmCerInput::refreshList()
{
    const QVector<ListedVoucher> before = m_list.rows();
    const int shown = m_list.onRow() ? m_list.current().cerID : 0;
    openList();
    setMode(Mode::Browsing);
    if (m_list.isEmpty()) {
        cer->CancelEdit();
        return;
    }
    m_list.seek(shown);
    syncNavigation();
    if (m_list.rows() != before || m_list.current().cerID != shown)
        showCurrent();
}

void frmCerInput::Form_Activate()
{
    // Vouchers posted, audited or deleted in another window or at another workstation leave the
    // list when the window comes back; an edit in progress is never disturbed.
    if (m_mode == Mode::Browsing)
        refreshList();
}

void frmCerInput::showCurrent()
{
    if (!m_list.onRow())
        return;
    const int autoNum = m_list.current().autoNum;
    try {
        // Stamped before the sheet reads: a change landing in between refuses the edit's save
        // rather than letting it write an older voucher back.
        m_shown = VoucherAsRead::of(*gConn, autoNum);
        cer->SetDisplayCer(autoNum);
    } catch (const std::exception& e) {
        m_shown = {};
        unexpected(e, this);
    }
}

// ---- modes ---------------------------------------------------------------------------------------

void frmCerInput::setMode(Mode mode)
{
    m_mode = mode;
    const bool browsing = mode == Mode::Browsing;
    const bool listed = !m_list.isEmpty();
    auto set = [this](const char* key, bool visible, bool enabled) {
        QAction* b = button(QString::fromLatin1(key));
        b->setVisible(visible);
        b->setEnabled(enabled);
    };
    button(QStringLiteral("pri"))->setVisible(browsing);
    if (browsing)
        button(QStringLiteral("pri"))->setEnabled(true);
    set("add", browsing, browsing);
    set("del", browsing, browsing && listed);
    set("edi", browsing, browsing && listed);
    m_save->setObjectName(browsing               ? QStringLiteral("sav")
                          : mode == Mode::Adding ? QStringLiteral("add_sav")
                                                 : QStringLiteral("edi_sav"));
    m_save->setVisible(!browsing);
    m_save->setEnabled(!browsing);
    set("can", !browsing, !browsing);
    button(QStringLiteral("mb"))->setEnabled(browsing);
    set("adh", !browsing, !browsing);
    set("deh", !browsing, !browsing);
    set("copy", browsing && listed, browsing && listed);
    button(QStringLiteral("Query"))->setEnabled(browsing);
    set("paste", mode == Mode::Adding, mode == Mode::Adding);
    button(QStringLiteral("clo"))->setEnabled(browsing);
    ui::setUnsavedWork(*this, !browsing);
    if (browsing)
        m_list.enableAll();
    for (QPushButton* b : MoveCMD)
        b->setEnabled(browsing);
    if (browsing)
        syncNavigation();
}

// ---- navigation ----------------------------------------------------------------------------------

void frmCerInput::syncNavigation()
{
    for (int i = 0; i < 4; ++i)
        MoveCMD[i]->setEnabled(m_list.enabled(static_cast<VoucherCursor::Button>(i)));
}

void frmCerInput::focusSheet()
{
    if (isVisible())
        cer->setFocus();
}

void frmCerInput::SetCerID(int CerID, bool AutoADD)
{
    if (AutoADD) {
        ToolBar_ButtonClick(QStringLiteral("add"));
        return;
    }
    if (m_list.seek(CerID)) {
        syncNavigation();
        showCurrent();
    }
}

void frmCerInput::MoveCMD_Click(int Index)
{
    if (m_list.isEmpty())
        return;
    if (Index == 4) {
        if (const std::optional<int> number = FrmCerInputJump::ask())
            SetCerID(*number, false);
    } else {
        const bool show = m_list.move(static_cast<VoucherCursor::Button>(Index));
        syncNavigation();
        if (show)
            showCurrent();
    }
    focusSheet();
}

void frmCerInput::cer_CommandRequest(QString& FUNC_str)
{
    QAction* b = button(FUNC_str);
    if (b && b->isVisible() && b->isEnabled())
        ToolBar_ButtonClick(b->objectName());
}

// ---- saving --------------------------------------------------------------------------------------

bool frmCerInput::CerSave(const QString& SaveBZ)
{
    if (!cer->CheckCer())
        return false;
    const bool adding = SaveBZ == u"ADD";
    try {
        VoucherDraft draft = draftFromSheet(*cer);
        // Whoever saves an edit answers for what was saved.
        if (!adding)
            draft.ZhiDan = core::userStamp(gUserCode, gUserName);
        VoucherWriter writer(*gConn);
        const WriteResult result = adding ? writer.add(draft) : writer.edit(m_list.current().autoNum, draft, m_shown);
        if (!result.written()) {
            exclaim(result.result.message, this);
            return false;
        }
        if (adding)
            cer->setCerDate(result.cerDate);
        NewCerID = adding ? result.cerID : 0;
    } catch (const db::DbError& e) {
        // The voucher stays on the sheet, still editable, so that nothing typed is lost.
        exclaim(error::numberedText(e.number(), e.description()), this);
        return false;
    }
    cer->EditCer(false);
    return true;
}

} // namespace qm::vouchers
