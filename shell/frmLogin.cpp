/*
 * Signs the user in and leaves the result in shared globals. cmdOK_Click runs a fixed chain: a
 * code is present, checkUser answers, the answer is no refusal, the central connection opens, and
 * only then are the password and the stored user code kept. A step that fails shows a message and
 * returns with the dialog open. retConnStr is set only once the connection is open and is cleared
 * on cancel, so an empty one tells the caller that nobody signed in.
 */
#include "shell/frmLogin.h"

#include "core/DataConnection.h"
#include "core/DisableCloseButton.h"
#include "core/SignInContext.h"
#include "platform/db/Connection.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/Messages.h"
#include "shell/LinkAnswer.h"
#include "shell/ShellSettings.h"
#include "shell/SignInCode.h"
#include "shell/SignInUser.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qm::shell {

frmLogin::frmLogin(QWidget* parent) : QDialog(parent)
{
    buildWindow();
    core::DisableCloseButton(this);
}

void frmLogin::buildWindow()
{
    setObjectName(QStringLiteral("frmLogin"));
    setWindowTitle(QStringLiteral("用户登录"));

    txtUserName = new QLineEdit(this);
    txtUserName->setObjectName(QStringLiteral("txtUserName"));
    txtPassword = new QLineEdit(this);
    txtPassword->setObjectName(QStringLiteral("txtPassword"));
    txtPassword->setEchoMode(QLineEdit::Password);
    // Never visible: it only carries the central set name to checkUser in cmdOK_Click.
    txtZhangtao = new QLineEdit(kCentralSetName, this);
    txtZhangtao->setObjectName(QStringLiteral("txtZhangtao"));
    txtZhangtao->hide();

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("用户编码:"), txtUserName);
    form->addRow(QStringLiteral("登录密码:"), txtPassword);

    cmdOK = new QPushButton(QStringLiteral("登录(&L)"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    cmdCancel = new QPushButton(QStringLiteral("取消(&C)"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    connect(cmdOK, &QPushButton::clicked, this, ui::guarded(this, &frmLogin::cmdOK_Click));
    connect(cmdCancel, &QPushButton::clicked, this, ui::guarded(this, &frmLogin::cmdCancel_Click));

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);

    auto* layout = new QVBoxLayout(this);
    auto* title = new QLabel(QStringLiteral("Quillmark"), this);
    title->setObjectName(QStringLiteral("lblTitle"));
    QFont big = title->font();
    big.setPointSizeF(big.pointSizeF() * 1.6);
    big.setBold(true);
    title->setFont(big);
    title->setAlignment(Qt::AlignCenter);
    layout->addWidget(title);
    layout->addLayout(form);
    layout->addLayout(buttons);
    setMinimumWidth(320);
}

void frmLogin::Form_Load()
{
    txtUserName->setText(appSetting(kSettingSection, QStringLiteral("LoginUser")));
}

void frmLogin::cmdOK_Click()
{
    // Tested in the form signInCode gives, which is also the form bound in rights queries, not on
    // the raw text.
    if (signInCode(txtUserName->text()).isEmpty()) {
        ui::message(QStringLiteral("您未填写登录用户编码！"), ui::Icon::Exclamation);
        return;
    }
    // Holds the typed text for now; the last step replaces it with the stored code.
    gUserCode = txtUserName->text();
    const QString answer =
        LinkAnswer::checkUser(txtUserName->text(), gUserName, txtPassword->text(), txtZhangtao->text(), gQX, gKJZG);
    gCentralConnStr = answer;
    // One string carries either a refusal code or the connection string, so refusals are sorted
    // out before the answer is used to connect. "2" puts the user back in the password box with
    // its text selected for retyping.
    if (const QString refused = LinkAnswer::refusal(answer); !refused.isEmpty()) {
        core::ShowMessage(refused);
        if (answer == u"2") {
            txtPassword->setFocus();
            txtPassword->selectAll();
        }
        return;
    }
    // An empty answer that refusal() did not claim is stopped here, before it is tried as a
    // connection string.
    if (answer.isEmpty()) {
        core::ShowMessage(QStringLiteral("数据连接，遇到未知错误！"));
        return;
    }
    if (!core::OpenDataConnection(answer)) {
        core::ShowMessage(QStringLiteral("连接未成功！"));
        return;
    }
    retConnStr = answer;
    gPassword = txtPassword->text();
    // Needs gConn, which OpenDataConnection has just opened. With "ABC" in the user table, a typed
    // "abc" becomes "ABC" here.
    gUserCode = SignInUser::storedCode(*gConn, gUserCode, gPassword);
    accept();
}

void frmLogin::cmdCancel_Click()
{
    retConnStr.clear();
    // Calls the base class by name: a plain reject() would enter the override below, which calls
    // this method again without end.
    QDialog::reject();
}

// Escape gives up like "取消(&C)".
void frmLogin::reject()
{
    cmdCancel_Click();
}

// The window opens in the user code, all of it selected: the code offered from the last start is
// typed over, not typed onto ("demodemo").
void frmLogin::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    txtUserName->setFocus(Qt::OtherFocusReason);
    txtUserName->selectAll();
}

} // namespace qm::shell
