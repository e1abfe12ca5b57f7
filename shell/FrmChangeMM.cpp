/*
 * Lets the signed-in user replace the password through gLink. The constructor builds three
 * password boxes and two buttons, and the event filter on the boxes steers focus and the Enter key
 * through them. Confirming compares the two new entries, sends the old and new ones with
 * gUserCode, and shows a message for the answers 0 to 3. The dialog ends only through its buttons,
 * because reject() does nothing.
 */
#include "shell/FrmChangeMM.h"

#include "core/BrenvioLink.h"
#include "core/DisableCloseButton.h"
#include "core/SignInContext.h"
#include "platform/db/DbError.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/Messages.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace qm::shell {

namespace {

void tell(const QString& text)
{
    ui::message(text, ui::Icon::Exclamation);
}

} // namespace

FrmChangeMM::FrmChangeMM(QWidget* parent) : QDialog(parent)
{
    buildWindow();
    Form_Load();
}

void FrmChangeMM::buildWindow()
{
    setObjectName(QStringLiteral("FrmChangeMM"));
    setWindowTitle(QStringLiteral("改变口令"));
    auto* form = new QFormLayout;
    const char* labels[] = {"旧口令:", "新口令:", "确认口令:"};
    for (int i = 0; i < 3; ++i) {
        TxtCM[i] = new QLineEdit(this);
        TxtCM[i]->setObjectName(QStringLiteral("TxtCM(%1)").arg(i));
        TxtCM[i]->setEchoMode(QLineEdit::Password);
        TxtCM[i]->setMaxLength(kMaxLength);
        // Sends the box's events through eventFilter() first, which needs this for the Enter and
        // focus handling.
        TxtCM[i]->installEventFilter(this);
        form->addRow(QString::fromUtf8(labels[i]), TxtCM[i]);
    }
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    const char* captions[] = {"确  认", "取  消"};
    for (int i = 0; i < 2; ++i) {
        CMDcm[i] = new QPushButton(QString::fromUtf8(captions[i]), this);
        CMDcm[i]->setObjectName(QStringLiteral("CMDcm(%1)").arg(i));
        // QDialog would otherwise let Enter press a button while the user is still in a text box.
        CMDcm[i]->setAutoDefault(false);
        connect(CMDcm[i], &QPushButton::clicked, this, ui::guarded(this, [this, i] { CMDcm_Click(i); }));
        buttons->addWidget(CMDcm[i]);
    }
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
}

void FrmChangeMM::Form_Load()
{
    core::DisableCloseButton(this);
    for (QLineEdit* box : TxtCM)
        box->clear();
}

// A box that takes the focus selects its text; Enter moves on to the next box, from the last one
// to "确  认".
bool FrmChangeMM::eventFilter(QObject* watched, QEvent* event)
{
    auto* box = qobject_cast<QLineEdit*>(watched);
    // Delayed to the next turn of the event loop: when a mouse click brings the focus, the press
    // that follows would set the cursor and drop a selection made now.
    if (box && event->type() == QEvent::FocusIn)
        QTimer::singleShot(0, box, &QLineEdit::selectAll);
    if (box && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            for (int i = 0; i < 3; ++i)
                if (TxtCM[i] == box) {
                    if (i < 2)
                        TxtCM[i + 1]->setFocus();
                    else
                        CMDcm[0]->setFocus();
                }
            // Enter is consumed here, so neither the box nor the dialog acts on it; other keys go
            // on as usual.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void FrmChangeMM::CMDcm_Click(int Index)
{
    // Cancelling calls done() directly, because the overridden reject() would leave the dialog
    // open.
    if (Index == 0)
        confirm();
    else
        done(Rejected);
}

void FrmChangeMM::reject()
{
    // Esc and the window system's Close: the window is left through its two buttons.
}

void FrmChangeMM::confirm()
{
    // A new password is taken only when it was typed the same way twice.
    if (TxtCM[1]->text() != TxtCM[2]->text()) {
        tell(QStringLiteral("新口令与确认口令不一致!"));
        TxtCM[2]->clear();
        TxtCM[2]->setFocus();
        return;
    }
    try {
        // Without a link the answer is taken as 1, the general failure message. An answer outside
        // 0 to 3 shows nothing.
        switch (gLink ? gLink->ChangeMM(gUserCode, TxtCM[0]->text(), TxtCM[1]->text()) : 1) {
        case 0: tell(QStringLiteral("口令更改成功!")); break;
        case 1: tell(QStringLiteral("更改口令失败!")); break;
        case 2: tell(QStringLiteral("旧口令错误!")); break;
        case 3: tell(QStringLiteral("未查找到要更改的用户!")); break;
        default: break;
        }
    } catch (const db::DbError& e) {
        ui::message(ui::errorText(e.number(), e.description()), ui::Icon::Exclamation);
    }
    // Reached after every answer and after a DbError too; only the mismatch above keeps the dialog
    // open for another try.
    accept();
}

} // namespace qm::shell
