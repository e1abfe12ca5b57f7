/*
 * Lays out a small box with a month field and two buttons, starts it on the work date and notes in
 * bCancel which button was pressed. Form_Load has to run before the box is shown, or the field
 * does not start at the work month.
 */
#include "accounts/dimensions/FrmCashRunOffMonth.h"

#include "core/SignInContext.h"
#include "platform/ui/WindowRegistry.h"

#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace qm::accounts {

FrmCashRunOffMonth::FrmCashRunOffMonth()
{
    setObjectName(QStringLiteral("FrmCashRunOffMonth"));
    setWindowTitle(QStringLiteral("日期"));
    dtpPZRQ = new QDateEdit(this);
    dtpPZRQ->setObjectName(QStringLiteral("dtpPZRQ"));
    // The day is hidden but stays in the date: a work date of 2024-03-15 shows as 2024-03, so a
    // reader should take just the year and month.
    dtpPZRQ->setDisplayFormat(QStringLiteral("yyyy-MM"));
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(QStringLiteral("凭证月份："), this));
    row->addWidget(dtpPZRQ);
    auto* buttons = new QHBoxLayout;
    const char16_t* captions[] = {u"确定(&E)", u"取消(&C)"};
    for (int i = 0; i < 2; ++i) {
        Command1[i] = new QPushButton(QString::fromUtf16(captions[i]), this);
        Command1[i]->setObjectName(QStringLiteral("Command1_%1").arg(i));
        connect(Command1[i], &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
        buttons->addWidget(Command1[i]);
    }
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addLayout(buttons);
    setDesignSize(3600, 1500);
}

void FrmCashRunOffMonth::Form_Load()
{
    // Keeps the field's change signals quiet while the starting date is set by code.
    const QSignalBlocker block(dtpPZRQ);
    dtpPZRQ->setDate(gWorkDate);
}

// Both buttons only hide the dialog: the caller still reads the month.
void FrmCashRunOffMonth::Command1_Click(int Index)
{
    // Index 0 (确定) gives false and index 1 (取消) gives true. With no button pressed the flag keeps
    // its earlier value, true at first.
    bCancel = Index != 0;
    ui::hide(*this);
}

} // namespace qm::accounts
