/*
 * Shows and edits the one stored setting of this dialog, the server name. The constructor builds
 * both tabs and the buttons, fixes the size and then loads the stored text through Form_Load. Both
 * buttons end in CMDopt_Click, which either leaves the setting alone or checks the text, saves it
 * and closes the dialog as accepted.
 */
#include "brenvio/frmOptions.h"

#include "brenvio/BrenvioConfig.h"
#include "brenvio/WindowLook.h"
#include "platform/settings/UserSettings.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/Messages.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

namespace qm::brenvio {

frmOptions::frmOptions(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmOptions"));
    setWindowTitle(QStringLiteral("设置"));
    applyWindowLook(*this);

    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    SSTab1->addTab(buildConnectionTab(), QStringLiteral("连接"));
    SSTab1->addTab(buildIntervalTab(), QStringLiteral("刷新间隔"));

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    const QString captions[2] = {QStringLiteral("确定"), QStringLiteral("取消")};
    // The loop index is both the array slot and the Index handed to CMDopt_Click: 0 confirms, 1
    // cancels.
    for (int i = 0; i < 2; ++i) {
        CMDopt[i] = new QPushButton(captions[i], this);
        CMDopt[i]->setObjectName(QStringLiteral("CMDopt(%1)").arg(i));
        connect(CMDopt[i], &QPushButton::clicked, this, ui::guarded(this, [this, i] { CMDopt_Click(i); }));
        buttons->addWidget(CMDopt[i]);
    }
    CMDopt[0]->setDefault(true);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(SSTab1);
    layout->addLayout(buttons);
    // Comes after the tabs and buttons are in the layout, because sizeHint() is computed from
    // them; anything added later would not enlarge the dialog.
    setFixedSize(sizeHint());
    Form_Load();
}

// The page is created without a parent; addTab in the constructor hands it to SSTab1, which then
// owns it. Must run before Form_Load, which writes to Text1.
QWidget* frmOptions::buildConnectionTab()
{
    auto* tab = new QWidget;
    auto* grid = new QGridLayout(tab);
    grid->addWidget(new QLabel(QStringLiteral("操作：启动服务端→输入服务器名称或IP→确定,连接测试")), 0, 0, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("数据服务器：")), 1, 0);
    Text1 = new QLineEdit;
    Text1->setObjectName(QStringLiteral("Text1"));
    grid->addWidget(Text1, 1, 1);
    return tab;
}

// The refresh interval is shown and never read or stored.
QWidget* frmOptions::buildIntervalTab()
{
    auto* tab = new QWidget;
    auto* row = new QHBoxLayout(tab);
    row->addWidget(new QLabel(QStringLiteral("时间间隔(秒)：")));
    auto* interval = new QSpinBox;
    interval->setObjectName(QStringLiteral("txtInterval"));
    interval->setRange(1, 3600);
    interval->setValue(10);
    interval->setAlignment(Qt::AlignCenter);
    row->addWidget(interval);
    row->addStretch();
    return tab;
}

void frmOptions::Form_Load()
{
    Text1->setText(settings::getSetting(kApplicationTitle, kLinkSection, kServerKey));
}

void frmOptions::CMDopt_Click(int Index)
{
    // Cancelling returns before the check, so an empty text never keeps the user from leaving.
    if (Index == 1) {
        reject();
        return;
    }
    // Trimming serves the test only. After the message the dialog stays open with the text as it
    // was.
    if (Text1->text().trimmed().isEmpty()) {
        ui::message(QStringLiteral("您末指定要使用的服务器!"), ui::Icon::Exclamation, ui::Buttons::Ok, ui::Answer::Ok,
                    kApplicationTitle, this);
        return;
    }
    settings::saveSetting(kApplicationTitle, kLinkSection, kServerKey, Text1->text());
    accept();
}

} // namespace qm::brenvio
