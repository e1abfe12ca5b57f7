/*
 * Asks for a template's number and description and leaves both in its own boxes for the caller.
 * Accepting requires both to be filled; SaveFlag then tells acceptance from cancelling. The dialog
 * is hidden rather than destroyed, so the boxes can still be read afterwards, and Form_Load
 * empties them for the next use.
 */
#include "vouchers/templates/FrmCerTempName.h"

#include "core/DisableCloseButton.h"
#include "platform/ui/Messages.h"
#include "platform/ui/TextLimit.h"
#include "platform/ui/Twips.h"
#include "vouchers/common/ControlArray.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace qm::vouchers {

FrmCerTempName::FrmCerTempName(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmCerTempName"));
    setWindowTitle(QStringLiteral("凭证模板名称定义"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);

    auto* grid = new QGridLayout(this);
    const std::array<QString, 2> labels = {QStringLiteral("序号: "), QStringLiteral("说明: ")};
    // In the order of the labels: 10 for the number, 50 for the description.
    const std::array<int, 2> limits = {10, 50};
    for (int i = 0; i < 2; ++i) {
        Label1[i] = new QLabel(labels[i], this);
        Text1[i] = new QLineEdit(this);
        Text1[i]->setObjectName(QStringLiteral("Text1(%1)").arg(i));
        ui::TextLimit::apply(*Text1[i], limits[i]);
        Text1[i]->setMinimumWidth(ui::twips(3000));
        grid->addWidget(Label1[i], i, 0);
        grid->addWidget(Text1[i], i, 1);
    }
    Text1[0]->installEventFilter(this);
    Command1 = buttonArray<QPushButton, 2>(this, "Command1", {QStringLiteral("确定"), QStringLiteral("取消")},
                                           [this](int i) { Command1_Click(i); });
    // In a QDialog, Enter in a text box presses an auto-default button; with this off, Enter in
    // the description does not save.
    for (QPushButton* b : Command1)
        b->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Command1[0]);
    buttons->addWidget(Command1[1]);
    grid->addLayout(buttons, 2, 0, 1, 2);
}

void FrmCerTempName::Form_Load()
{
    core::DisableCloseButton(this);
    SaveFlag = false;
    Text1[0]->clear();
    Text1[1]->clear();
}

void FrmCerTempName::Command1_Click(int Index)
{
    if (Index == 0) {
        // Cancelling skips this test. The first empty box gets the warning and the focus, and the
        // dialog stays open.
        for (int i = 0; i < 2; ++i) {
            if (Text1[i]->text().isEmpty()) {
                ui::message(i == 0 ? QStringLiteral("请填写序号!") : QStringLiteral("请填写说明!"), ui::Icon::Exclamation,
                            ui::Buttons::Ok, ui::Answer::Ok, {}, this);
                Text1[i]->setFocus();
                return;
            }
        }
    }
    SaveFlag = Index == 0;
    hide();
}

bool FrmCerTempName::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Text1[0] && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            Text1[1]->setFocus();
            // The key is consumed here, so the dialog does not act on Enter as well.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace qm::vouchers
