/*
 * Opens the book-opening wizard and offers it according to the period-control row. Form_Load reads
 * that row, keeps the opening month and enables 开始建账 only while the books are not opened;
 * JzCMD_Click then hands the month to the wizard, so Form_Load has to run first. The three step
 * labels are only lit by the mouse and start nothing.
 */
#include "closing/period/FrmNCJZ.h"

#include "closing/period/FrmJianZhangWizard.h"
#include "core/DisableCloseButton.h"
#include "core/PeriodGuard.h"
#include "core/SignInContext.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/WindowRegistry.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace qm::closing {

namespace {

const QColor kLauncherHover(0x80, 0xFF, 0x80);

} // namespace

FrmNCJZ::FrmNCJZ()
{
    setObjectName(QStringLiteral("FrmNCJZ"));
    setWindowTitle(QStringLiteral("年初建账及检查"));
    // Without tracking, Qt sends move events only while a button is held, and the background could
    // not clear the highlight on a plain move.
    setMouseTracking(true);
    auto* outer = new QVBoxLayout(this);
    const QString steps[] = {QStringLiteral("1. 检测公式 资产=负债+所有者权益  是否成立"),
                             QStringLiteral("2. 对账 、并检查余额表"), QStringLiteral("3. 年初建账、并初始化账务")};
    for (int i = 0; i < 3; ++i) {
        LblNext[i] = new QLabel(steps[i], this);
        LblNext[i]->setObjectName(QStringLiteral("LblNext(%1)").arg(i));
        LblNext[i]->installEventFilter(this);
        outer->addWidget(LblNext[i]);
    }
    // The window filters its own events too, so that moves over its background arrive in the same
    // eventFilter as those of the labels.
    installEventFilter(this);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    const QString commands[] = {QStringLiteral("开始建账"), QStringLiteral("退出")};
    for (int i = 0; i < 2; ++i) {
        JzCMD[i] = new QPushButton(commands[i], this);
        JzCMD[i]->setObjectName(QStringLiteral("JzCMD(%1)").arg(i));
        JzCMD[i]->setAutoDefault(false);
        connect(JzCMD[i], &QPushButton::clicked, this, ui::guarded(this, [this, i] { JzCMD_Click(i); }));
        buttons->addWidget(JzCMD[i]);
    }
    outer->addLayout(buttons);
}

void FrmNCJZ::Form_Load()
{
    core::DisableCloseButton(this);
    // A read that fails leaves 开始建账 disabled.
    JzCMD[0]->setEnabled(false);
    const core::PeriodRow row = core::PeriodGuard(*gConn).read();
    // 0 stands both for a missing row and for a row without an opening month.
    m_openingMonth = row.exists ? row.JianZhangM.value_or(0) : 0;
    JzCMD[0]->setEnabled(!row.opened());
}

void FrmNCJZ::JzCMD_Click(int Index)
{
    if (Index == 1) {
        ui::unload(*this);
        return;
    }
    FrmJianZhangWizard& wizard = ui::form<FrmJianZhangWizard>();
    // The month has to be set before showModal, which does not return until the wizard is done.
    wizard.JzMonth = m_openingMonth;
    ui::showModal(wizard);
    // Stays disabled however the wizard ended, until Form_Load reads the row again.
    JzCMD[0]->setEnabled(false);
}

// The step under the mouse lights up; the window's background puts the steps back.
bool FrmNCJZ::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Enter || event->type() == QEvent::MouseMove) {
        for (QLabel* label : LblNext)
            if (label == watched)
                label->setStyleSheet(QStringLiteral("color: %1").arg(kLauncherHover.name()));
        if (watched == this)
            for (QLabel* label : LblNext)
                label->setStyleSheet(QString());
    }
    return QDialog::eventFilter(watched, event);
}

// Escape arrives here through QDialog and is dropped.
void FrmNCJZ::reject()
{
    // The launcher closes through 退出 only.
}

} // namespace qm::closing
