/*
 * Collects the number, description and users of a definition and reports through SaveFlag whether
 * they were confirmed. Both buttons only hide the dialog, so the caller can still read the fields
 * before unloading it. Confirming requires all three fields to be filled.
 */
#include "vouchers/autovouchers/frmCerAutoName.h"

#include "core/DisableCloseButton.h"
#include "core/SignInContext.h"
#include "platform/ui/Messages.h"
#include "platform/ui/TextLimit.h"
#include "vouchers/common/ControlArray.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qm::vouchers {

frmCerAutoName::frmCerAutoName()
{
    setObjectName(QStringLiteral("frmCerAutoName"));
    setWindowTitle(QStringLiteral("自动凭证模板名称定义"));
    const std::array<QString, 3> labels = {QStringLiteral("序号: "), QStringLiteral("说明: "), QStringLiteral("使用人员: ")};
    const std::array<int, 3> lengths = {10, 50, 50};
    auto* form = new QGridLayout;
    for (std::size_t i = 0; i < 3; ++i) {
        Label1[i] = new QLabel(labels[i], this);
        Label1[i]->setObjectName(QStringLiteral("Label1(%1)").arg(i));
        Text1[i] = new QLineEdit(this);
        Text1[i]->setObjectName(QStringLiteral("Text1(%1)").arg(i));
        // Labels, lengths and the messages for missing fields are matched by index: 0 number, 1
        // description, 2 users.
        ui::TextLimit::apply(*Text1[i], lengths[i]);
        form->addWidget(Label1[i], int(i), 0);
        form->addWidget(Text1[i], int(i), 1);
    }
    Text1[0]->installEventFilter(this);
    Check1 = new QCheckBox(QStringLiteral("月末结转"), this);
    Check1->setObjectName(QStringLiteral("Check1"));
    Check1->hide();
    Command1 = buttonArray<QPushButton, 2>(this, "Command1", {QStringLiteral("确定"), QStringLiteral("取消")},
                                           [this](int i) { Command1_Click(i); });
    Command1[0]->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Command1[0]);
    buttons->addWidget(Command1[1]);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
}

// Overwrites all three fields, so a caller's presets have to be put in after this has run. The
// current user is offered as the one who may run the definition.
void frmCerAutoName::Form_Load()
{
    core::DisableCloseButton(this);
    Text1[0]->clear();
    Text1[1]->clear();
    Text1[2]->setText(gUserName);
}

void frmCerAutoName::Command1_Click(int Index)
{
    if (Index == 1) {
        SaveFlag = false;
        hide();
        return;
    }
    const std::array<QString, 3> missing = {QStringLiteral("请填写序号!"), QStringLiteral("请填写说明!"),
                                            QStringLiteral("请填写操作人员!")};
    // Checks from top to bottom and stops at the first empty field, which gets the focus. SaveFlag
    // is not touched and the dialog stays open.
    for (std::size_t i = 0; i < 3; ++i) {
        if (Text1[i]->text().isEmpty()) {
            ui::message(missing[i], ui::Icon::Exclamation, ui::Buttons::Ok, ui::Answer::Ok, {}, this);
            Text1[i]->setFocus();
            return;
        }
    }
    SaveFlag = true;
    hide();
}

// QDialog calls this for Esc. Going through the cancel button's path sets SaveFlag to false, which
// would otherwise still hold the answer of an earlier use.
void frmCerAutoName::reject()
{
    Command1_Click(1);
}

bool frmCerAutoName::eventFilter(QObject* watched, QEvent* event)
{
    // Enter in the number moves on to the description rather than confirming the dialog.
    if (watched == Text1[0] && event->type() == QEvent::KeyPress) {
        // Return is the main key and Enter the one on the keypad. Returning true consumes the key,
        // so it does not reach the dialog's default button.
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            Text1[1]->setFocus();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace qm::vouchers
