/*
 * Lets a user step through the sheets of one table type and see each on an embedded control in
 * audit mode. The rows come from SheetAuditStore for m_type and the signed-in user; the base form
 * asks for them through the overrides here and hands the row to display to showRow. A jump can
 * replace m_type, and with it the list that later readList calls return.
 */
#include "statistics/audit/frmjichuBBShengHe.h"

#include "core/DataConnection.h"
#include "core/SignInContext.h"
#include "platform/ui/Messages.h"
#include "platform/ui/WindowRegistry.h"
#include "statistics/audit/SheetAuditStore.h"
#include "statistics/entry/FrmBBInputJump.h"
#include "statistics/entry/SheetStore.h"
#include "statistics/sheet/hhJCTJB.h"

#include <QRegularExpression>

namespace qm::statistics {

frmjichuBBShengHe::frmjichuBBShengHe()
    : AuditListForm({"frmjichuBBShengHe", u"基础报表审核", u"报表", u"审核中，有未审核通过的报表，请查看信息表!"}),
      m_type(iBaoBiaoBianhao)
{
    // Audit mode before the control binds anything: every type in its own layout, no entry form
    // called back, the template hidden and the date locked.
    hhJCTJB1 = new hhJCTJB(this);
    hhJCTJB1->setObjectName(QStringLiteral("hhJCTJB"));
    hhJCTJB1->setAuditMode(true);
    buildControls(hhJCTJB1);
    resize(1060, 760);
}

// The family's audit mode belongs to each host: the control above and the jump dialog below.
void frmjichuBBShengHe::enterAuditMode()
{
}

void frmjichuBBShengHe::activated()
{
    gMasterTable = QStringLiteral("sldgjichubiaoMaster");
    gChildTable = QStringLiteral("sldgjichubiaoChild");
}

QVector<common::AuditRow> frmjichuBBShengHe::readList()
{
    return SheetAuditStore(core::SharedConnection()).list(m_type, gUserCode);
}

QVector<common::AuditRow> frmjichuBBShengHe::listHolding(const common::JumpEntry& chosen)
{
    // Read before m_type changes, so a read that throws leaves the form on the type it was
    // listing.
    QVector<common::AuditRow> rows = SheetAuditStore(core::SharedConnection()).list(chosen.billType, gUserCode);
    m_type = chosen.billType;
    return rows;
}

common::AuditListStore frmjichuBBShengHe::store()
{
    return SheetAuditStore(core::SharedConnection());
}

void frmjichuBBShengHe::showRow(const common::AuditRow* row)
{
    if (row)
        hhJCTJB1->setMbbianhao(row->billType);
    // The type goes first, then the key; without a row the control keeps its type and is given key
    // 0.
    hhJCTJB1->SetDisplayBaoBiao(row ? row->autoNum : 0);
}

std::optional<common::JumpEntry> frmjichuBBShengHe::chooseJump()
{
    FrmBBInputJump& dialog = ui::form<FrmBBInputJump>();
    dialog.setWindowTitle(QStringLiteral("报表审核查询跳转"));
    dialog.mode = FrmBBInputJump::Mode::Audit;
    dialog.Mbbh.clear();
    ui::showModal(dialog);
    // Taken while the dialog still exists, since unload follows; a dialog closed without a choice
    // gives nullopt.
    std::optional<common::JumpEntry> chosen = dialog.SelFlag ? dialog.chosen() : std::nullopt;
    ui::unload<FrmBBInputJump>();
    return chosen;
}

void frmjichuBBShengHe::showFailure(const std::exception& failure)
{
    ui::message(SheetStore::failureText(failure), ui::Icon::Critical, ui::Buttons::Ok, ui::Answer::Ok, {}, this);
}

void frmjichuBBShengHe::SetBaoBiaoID(const QString& BianhaoID, bool AutoADD)
{
    if (AutoADD) {
        Toolbar_ButtonClick(QStringLiteral("bc"));
        return;
    }
    static const QRegularExpression leadingNumber(QStringLiteral("^\\s*(\\d+)"));
    const QRegularExpressionMatch m = leadingNumber.match(BianhaoID);
    bool fits = false;
    const int key = m.hasMatch() ? m.captured(1).toInt(&fits) : 0;
    // toInt gives 0 for a number beyond int, so this test must come before the one for 0. For
    // example, "12 x" looks up key 12, "abc" stands on the last sheet, and "99999999999" is passed
    // on as -1, like a key that is not listed.
    if (m.hasMatch() && !fits) {
        standOnFound(-1); // beyond every key
        return;
    }
    if (key == 0) {
        standOnLast();
        return;
    }
    int found = -1;
    for (int i = 0; found < 0 && i < rows().size(); ++i)
        if (rows()[i].autoNum == key)
            found = i;
    standOnFound(found);
}

} // namespace qm::statistics
