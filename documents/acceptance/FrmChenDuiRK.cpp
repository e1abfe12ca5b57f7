/*
 * Lets the user pick a partner, then one of that partner's receipts, and stores the bills entered
 * in the editor against them. The partner's ID and the receipt's amount are kept in members beside
 * the read-only boxes that show them, so a save uses the kept values and reads only the receipt
 * number back from its box. ucmSDDW_Click fills this state, save hands it to
 * AcceptanceBatchWriter, and a successful save empties the window for the next batch, while a
 * refused one leaves the input as it was.
 */
#include "documents/acceptance/FrmChenDuiRK.h"

#include "common/pickers/frmQI.h"
#include "core/DataConnection.h"
#include "core/DisableCloseButton.h"
#include "core/SignInContext.h"
#include "core/UCCommand.h"
#include "documents/acceptance/AcceptanceBatchWriter.h"
#include "documents/acceptance/AcceptanceBillEditor.h"
#include "documents/acceptance/FrmCDShouJvSelect.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/KeyedToolBar.h"
#include "platform/ui/Messages.h"
#include "platform/ui/WindowRegistry.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace qm::documents {

const QString FrmChenDuiRK::kNoBills = QStringLiteral("请输入承兑信息!");

FrmChenDuiRK::FrmChenDuiRK()
{
    setObjectName(QStringLiteral("FrmChenDuiRK"));
    setWindowTitle(QStringLiteral("承兑入库"));
    // TB_ButtonClick compares these keys case by case, "Save" with a capital and "close" without,
    // so a key renamed here must be renamed there too; an unmatched key does nothing.
    TB = new ui::KeyedToolBar(
        this, QStringLiteral("TB"),
        {{"Save", u"入库", nullptr, QStyle::SP_DialogSaveButton}, {"close", u"关闭", nullptr, QStyle::SP_DialogCloseButton}},
        [this](const QString& key) { TB_ButtonClick(key); });
    tDanWei = new QLineEdit(this);
    tDanWei->setObjectName(QStringLiteral("tDanWei"));
    ucmSDDW = new core::UCCommand(this);
    ucmSDDW->setObjectName(QStringLiteral("ucmSDDW"));
    connect(ucmSDDW, &core::UCCommand::Click, this, ui::guarded(this, &FrmChenDuiRK::ucmSDDW_Click));
    tShouJv = new QLineEdit(this);
    tShouJv->setObjectName(QStringLiteral("tShouJv"));
    tJinE = new QLineEdit(this);
    tJinE->setObjectName(QStringLiteral("tJinE"));
    tJinE->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    for (QLineEdit* box : {tDanWei, tShouJv, tJinE})
        box->setReadOnly(true); // filled by the pickers only
    Bills = new AcceptanceBillEditor(this);
    // Bills typed and not yet taken in are work that 关闭 asks about before dropping it.
    connect(Bills, &AcceptanceBillEditor::linesChanged, this, [this] { ui::setUnsavedWork(*this, Bills->hasLines()); });

    auto* partner = new QHBoxLayout;
    partner->addWidget(new QLabel(QStringLiteral("单位："), this));
    partner->addWidget(tDanWei, 1);
    partner->addWidget(ucmSDDW);
    auto* receipt = new QHBoxLayout;
    receipt->addWidget(new QLabel(QStringLiteral("收据："), this));
    receipt->addWidget(tShouJv, 1);
    receipt->addWidget(new QLabel(QStringLiteral("金额："), this));
    receipt->addWidget(tJinE, 1);
    auto* layout = new QVBoxLayout(this);
    // As the layout's menu bar the tool bar sits along the top edge, outside the layout's margins.
    layout->setMenuBar(TB);
    layout->addLayout(partner);
    layout->addLayout(receipt);
    layout->addWidget(Bills, 1);
    resize(900, 560);
}

void FrmChenDuiRK::Form_Load()
{
    core::DisableCloseButton(this);
    Bills->setDates(gWorkDate);
    Bills->ResetBillGrid();
}

// Number and amount change together here, so the kept amount and the two boxes stay in step. An
// absent amount clears its box, while an amount of zero is still shown as text.
void FrmChenDuiRK::setReceipt(const QString& number, std::optional<core::Money> amount)
{
    tShouJv->setText(number);
    m_receiptAmount = amount;
    tJinE->setText(amount ? amount->text() : QString());
}

// Cancelling the partner picker does not end the handler: with a partner already held it goes on
// to the receipts, so another receipt can be chosen for the same partner.
void FrmChenDuiRK::ucmSDDW_Click()
{
    if (const auto partner = common::frmQI::pick(QStringLiteral("往来单位"))) {
        // A receipt belongs to its payer: another partner leaves none chosen.
        if (QString::number(partner->id) != m_partner)
            setReceipt({}, std::nullopt);
        // Set only after the comparison above, which needs the previous ID: going from 12 to 15
        // drops the receipt, picking 12 again keeps it.
        m_partner = QString::number(partner->id);
        tDanWei->setText(partner->name);
    }
    if (m_partner.isEmpty())
        return;
    FrmCDShouJvSelect& picker = ui::form<FrmCDShouJvSelect>();
    picker.refGrid(QStringLiteral("往来单位"), m_partner.toInt());
    ui::showModal(picker);
    // The choice is taken before the picker is unloaded below. Without SelOK the receipt held so
    // far stays.
    if (picker.SelOK)
        setReceipt(picker.PJHM(), picker.JinE());
    ui::unload<FrmCDShouJvSelect>();
}

void FrmChenDuiRK::TB_ButtonClick(const QString& key)
{
    if (key == u"Save")
        save();
    else if (key == u"close")
        ui::unload(*this);
}

void FrmChenDuiRK::save()
{
    if (!Bills->hasLines()) {
        ui::message(kNoBills, ui::Icon::Exclamation, ui::Buttons::Ok, ui::Answer::Ok, {}, this);
        return;
    }
    // Only missing bills are refused in this method. An empty partner becomes ID 0 and a missing
    // amount a default Money, and the result of takeIn decides whether the batch was stored.
    const AcceptanceBatchOrigin origin{m_partner.toInt(), gUserName, gWorkDate};
    const common::StoreValue<QString> taken =
        AcceptanceBatchWriter(core::SharedConnection())
            .takeIn(origin, tShouJv->text(), m_receiptAmount.value_or(core::Money()), Bills->bills());
    if (!taken) {
        ui::message(taken.result.message, taken.result.icon, ui::Buttons::Ok, ui::Answer::Ok, {}, this);
        return;
    }
    setReceipt({}, std::nullopt);
    tDanWei->clear();
    // partnerKey() tells this "0" from the empty string of a window where nothing was chosen yet;
    // toInt gives 0 for both.
    m_partner = QStringLiteral("0");
    Bills->ResetBillGrid();
}

} // namespace qm::documents
