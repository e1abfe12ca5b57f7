/*
 * Lets the user pick one bank account and reports the result through its state. Form_Load fills
 * the list and clears OK; the two buttons set OK and hide the dialog, so the caller can still read
 * OK and code() afterwards.
 */
#include "books/cash/FrmYHCateSelect.h"

#include "books/cash/CashBookStore.h"
#include "core/DisableCloseButton.h"
#include "core/SignInContext.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/Messages.h"
#include "platform/ui/WindowRegistry.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace qm::books {

FrmYHCateSelect::FrmYHCateSelect()
{
    setObjectName(QStringLiteral("FrmYHCateSelect"));
    setWindowTitle(QStringLiteral("银行科目选择"));
    setModal(true);
    auto* outer = new QVBoxLayout(this);
    auto* choice = new QHBoxLayout;
    Label1 = new QLabel(QStringLiteral("银行科目:"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    cbYHCate = new QComboBox(this);
    cbYHCate->setObjectName(QStringLiteral("cbYHCate"));
    cbYHCate->setEditable(false);
    cbYHCate->setMinimumWidth(240);
    choice->addWidget(Label1);
    choice->addWidget(cbYHCate, 1);
    outer->addLayout(choice);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    cmdOK = new QPushButton(QStringLiteral("确定(&E)"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    cmdCancel = new QPushButton(QStringLiteral("取消(&C)"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    connect(cmdOK, &QPushButton::clicked, this, ui::guarded(this, &FrmYHCateSelect::cmdOK_Click));
    connect(cmdCancel, &QPushButton::clicked, this, ui::guarded(this, &FrmYHCateSelect::cmdCancel_Click));
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    outer->addLayout(buttons);
}

void FrmYHCateSelect::Form_Load()
{
    core::DisableCloseButton(this);
    // Form_Load may run again on the same dialog; without clearing, the accounts would be listed
    // twice.
    cbYHCate->clear();
    for (const CashAccount& a : CashBookStore(*gConn).bankAccounts())
        cbYHCate->addItem(a.text(), a.code);
    // Index -1 stands for an empty list, and cmdOK_Click tests for it.
    cbYHCate->setCurrentIndex(cbYHCate->count() > 0 ? 0 : -1);
    // A confirmation from an earlier showing must not count for this one.
    OK = false;
}

void FrmYHCateSelect::cmdOK_Click()
{
    // With nothing selected the dialog stays open after the message, and OK is left unchanged.
    if (cbYHCate->currentIndex() < 0) {
        ui::message(QStringLiteral("请选择银行科目!"), ui::Icon::Information, ui::Buttons::Ok, ui::Answer::Ok, {}, this);
        return;
    }
    OK = true;
    ui::hide(*this);
}

void FrmYHCateSelect::cmdCancel_Click()
{
    OK = false;
    ui::hide(*this);
}

// QDialog calls this for Esc. The base version is not called; hiding the dialog is left to
// cmdCancel_Click, so both ways out leave the same state.
void FrmYHCateSelect::reject()
{
    // Esc is 取消.
    cmdCancel_Click();
}

QString FrmYHCateSelect::code() const
{
    // For an entry "1002 ABC" the first blank is at index 3 + 1 = 4, and left(4) gives "1002". A
    // text without a blank is returned whole, and an empty list gives an empty code.
    const QString text = cbYHCate->currentText();
    const int blank = text.indexOf(u' ');
    return blank < 0 ? text : text.left(blank);
}

} // namespace qm::books
