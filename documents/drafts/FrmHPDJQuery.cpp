/*
 * Collects four search texts and tells its caller through SelOK whether to use them. Form_Load
 * empties the boxes, the user types or picks, and either button sets SelOK and then only hides the
 * dialog. The boxes thus keep their contents after closing: the caller tests SelOK, then takes
 * texts(), and must do both before it unloads the dialog.
 */
#include "documents/drafts/FrmHPDJQuery.h"

#include "common/pickers/frmQI.h"
#include "core/DisableCloseButton.h"
#include "core/UCCommand.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/WindowRegistry.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qm::documents {

FrmHPDJQuery::FrmHPDJQuery(const QString& caption)
{
    setObjectName(QStringLiteral("FrmHPDJQuery"));
    setWindowTitle(caption);
    fraQuery = new QGroupBox(QStringLiteral("查询"), this);
    txtBSR = new QLineEdit(fraQuery);
    txtBSR->setObjectName(QStringLiteral("txtBSR"));
    ucBSR = new core::UCCommand(fraQuery);
    ucBSR->setObjectName(QStringLiteral("ucBSR"));
    txtCDDW = new QLineEdit(fraQuery);
    txtCDDW->setObjectName(QStringLiteral("txtCDDW"));
    txtCPYH = new QLineEdit(fraQuery);
    txtCPYH->setObjectName(QStringLiteral("txtCPYH"));
    txtHPHM = new QLineEdit(fraQuery);
    txtHPHM->setObjectName(QStringLiteral("txtHPHM"));
    auto* endorser = new QHBoxLayout;
    endorser->addWidget(txtBSR, 1);
    endorser->addWidget(ucBSR);
    auto* form = new QFormLayout(fraQuery);
    form->addRow(QStringLiteral("被书人:"), endorser);
    form->addRow(QStringLiteral("承兑单位:"), txtCDDW);
    form->addRow(QStringLiteral("出票银行:"), txtCPYH);
    form->addRow(QStringLiteral("汇票号码:"), txtHPHM);
    cmdOK = new QPushButton(QStringLiteral("确定(&E)"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdCancel = new QPushButton(QStringLiteral("取消(&C)"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fraQuery);
    layout->addLayout(buttons);
    connect(ucBSR, &core::UCCommand::Click, this, ui::guarded(this, &FrmHPDJQuery::ucBSR_Click));
    connect(cmdOK, &QPushButton::clicked, this, ui::guarded(this, &FrmHPDJQuery::cmdOK_Click));
    connect(cmdCancel, &QPushButton::clicked, this, ui::guarded(this, &FrmHPDJQuery::cmdCancel_Click));
}

void FrmHPDJQuery::Form_Load()
{
    core::DisableCloseButton(this);
    for (QLineEdit* box : {txtBSR, txtCDDW, txtCPYH, txtHPHM})
        box->clear();
}

// Only the partner's name is taken, so the box may just as well hold text typed by hand. A pick
// that returns nothing leaves it as it was.
void FrmHPDJQuery::ucBSR_Click()
{
    if (const auto partner = common::frmQI::pick(QStringLiteral("往来单位")))
        txtBSR->setText(partner->name);
}

void FrmHPDJQuery::cmdOK_Click()
{
    SelOK = true;
    hide();
}

void FrmHPDJQuery::cmdCancel_Click()
{
    SelOK = false;
    hide();
}

// QDialog calls this for Escape. Going through cmdCancel_Click resets SelOK, so a true left by an
// earlier 确定 cannot pass for a new one.
void FrmHPDJQuery::reject()
{
    cmdCancel_Click();
}

// The values must stand in the member order of DraftQueryTexts: all four are strings, so a swapped
// pair would still compile. A box holding only spaces comes back empty.
DraftQueryTexts FrmHPDJQuery::texts() const
{
    return {txtBSR->text().trimmed(), txtCDDW->text().trimmed(), txtCPYH->text().trimmed(), txtHPHM->text().trimmed()};
}

} // namespace qm::documents
