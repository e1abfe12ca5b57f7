/*
 * Builds a small form with code, name and direction, and hides it on either button instead of
 * destroying it. The caller can therefore still read the fields and SaveFlag after the dialog is
 * left. Showing it again clears SaveFlag but leaves the texts and the direction as they were, so
 * the caller fills them before each use.
 */
#include "accounts/dimensions/FrmCashRunChild.h"

#include "platform/ui/HandlerGuard.h"
#include "platform/ui/Messages.h"
#include "platform/ui/WindowRegistry.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace qm::accounts {

FrmCashRunChild::FrmCashRunChild()
{
    setObjectName(QStringLiteral("FrmCashRunChild"));
    setWindowTitle(QStringLiteral("现金流量、方向"));
    auto* grid = new QGridLayout(this);
    const char16_t* labels[] = {u"编码：", u"名称：", u"方向："};
    for (int i = 0; i < 3; ++i) {
        LblChild[i] = new QLabel(QString::fromUtf16(labels[i]), this);
        LblChild[i]->setObjectName(QStringLiteral("LblChild%1").arg(i));
        grid->addWidget(LblChild[i], i, 0);
    }
    for (int i = 0; i < 2; ++i) {
        TxtChild[i] = new QLineEdit(this);
        TxtChild[i]->setObjectName(QStringLiteral("TxtChild%1").arg(i));
        grid->addWidget(TxtChild[i], i, 1, 1, 2);
    }
    const char16_t* directions[] = {u"流入", u"流出"};
    for (int i = 0; i < 2; ++i) {
        CashOpt[i] = new QRadioButton(QString::fromUtf16(directions[i]), this);
        CashOpt[i]->setObjectName(QStringLiteral("CashOpt%1").arg(i));
        grid->addWidget(CashOpt[i], 2, 1 + i);
    }
    // One direction is chosen from the start, so a name cannot be saved without one.
    CashOpt[0]->setChecked(true);
    const char16_t* captions[] = {u"保存(&Save)", u"取消(&Cancel)"};
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (int i = 0; i < 2; ++i) {
        Command1[i] = new QPushButton(QString::fromUtf16(captions[i]), this);
        Command1[i]->setObjectName(QStringLiteral("Command1_%1").arg(i));
        // Keeps Enter in a text field from pressing one of these buttons.
        Command1[i]->setAutoDefault(false);
        connect(Command1[i], &QPushButton::clicked, this, ui::guarded(this, [this, i] { Command1_Click(i); }));
        buttons->addWidget(Command1[i]);
    }
    grid->addLayout(buttons, 3, 0, 1, 3);
    setDesignSize(4500, 2400);
}

void FrmCashRunChild::hideDirection()
{
    // Nothing here shows the row again, so it stays hidden for the life of this dialog object.
    LblChild[2]->hide();
    CashOpt[0]->hide();
    CashOpt[1]->hide();
}

// Each showing starts unsaved: closing it any other way than by 保存 reports no save.
void FrmCashRunChild::showEvent(QShowEvent* event)
{
    SaveFlag = false;
    common::PickerDialog::showEvent(event);
}

void FrmCashRunChild::Command1_Click(int Index)
{
    // Only saving asks for a name; cancelling leaves with the field empty. After the message the
    // dialog stays open with SaveFlag still false.
    if (Index == 0 && TxtChild[1]->text().isEmpty()) {
        ui::message(QStringLiteral("名称不能为空"), ui::Icon::Exclamation);
        return;
    }
    SaveFlag = Index == 0;
    ui::hide(*this);
}

} // namespace qm::accounts
