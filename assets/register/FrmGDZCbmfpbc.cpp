/*
 * Shows one department with its share and passes what was entered to the host's list, in one of
 * two modes fixed by m_row for the dialog's life. With a negative row, each accepted entry is
 * appended and the boxes are cleared for the next one; otherwise the share of that row is replaced
 * and the dialog closes. The id travels in the property of the name box, where CodePickers puts it
 * and Command1_Click reads it back.
 */
#include "assets/register/FrmGDZCbmfpbc.h"

#include "assets/register/CodePickers.h"
#include "assets/register/DepartmentPick.h"
#include "assets/register/DepartmentShares.h"
#include "platform/ui/CloseCommand.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/Messages.h"
#include "platform/ui/NamedWidget.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace qm::assets {

FrmGDZCbmfpbc::FrmGDZCbmfpbc(DepartmentShares& shares, int row, QWidget* parent) : QDialog(parent), m_shares(shares), m_row(row)
{
    setObjectName(QStringLiteral("FrmGDZCbmfpbc"));
    setWindowTitle(QStringLiteral("固定资产使用部门"));
    Text1[0] = ui::named(new QLineEdit(this), QStringLiteral("Text1_0"));
    Text1[0]->setReadOnly(true);
    // A new entry starts at 100, the share of a sole department; a listed row overwrites it below.
    Text1[1] = ui::named(new QLineEdit(QStringLiteral("100"), this), QStringLiteral("Text1_1"));
    Text1[1]->setAlignment(Qt::AlignRight);
    UCCommand1 = ui::named(new QPushButton(QStringLiteral("…"), this), QStringLiteral("UCCommand1"));
    Command1[0] =
        ui::named(new QPushButton(row < 0 ? QStringLiteral("增加") : QStringLiteral("保存"), this), QStringLiteral("Command1_0"));
    Command1[1] = ui::named(new QPushButton(QStringLiteral("关闭"), this), QStringLiteral("Command1_1"));
    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QStringLiteral("部门："), this), 0, 0);
    grid->addWidget(Text1[0], 0, 1);
    grid->addWidget(UCCommand1, 0, 2);
    grid->addWidget(new QLabel(QStringLiteral("比例："), this), 1, 0);
    grid->addWidget(Text1[1], 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("%"), this), 1, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Command1[0]);
    buttons->addWidget(Command1[1]);
    grid->addLayout(buttons, 2, 0, 1, 3);
    for (int i = 0; i < 2; ++i)
        connect(Command1[i], &QPushButton::clicked, this, ui::guarded(this, [this, i] { Command1_Click(i); }));
    connect(UCCommand1, &QPushButton::clicked, this, ui::guarded(this, &FrmGDZCbmfpbc::UCCommand1_Click));
    if (row >= 0) {
        // Only the share of a listed row changes.
        const DepartmentShare& current = shares.rows().at(row);
        CodePickers::setCode(*Text1[0], QString::number(current.id), current.name);
        Text1[1]->setText(current.share.plainText());
        UCCommand1->hide();
        Text1[0]->setEnabled(false);
    }
    ui::removeCloseCommand(*this);
}

void FrmGDZCbmfpbc::UCCommand1_Click()
{
    // A cancelled pick leaves the department chosen before.
    if (const std::optional<PickedDepartment> d = pickDepartment(QString()))
        CodePickers::setCode(*Text1[0], QString::number(d->id), d->name);
}

void FrmGDZCbmfpbc::Command1_Click(int index)
{
    if (index == 1) {
        // Rows already added stay: they went into the host's list at once, so closing has nothing
        // to store or undo.
        accept();
        return;
    }
    // An empty box has no code and its id reads as 0, but add refuses the empty name before the id
    // is used.
    const common::StoreResult taken = m_row < 0
                                          ? m_shares.add(CodePickers::code(*Text1[0]).toInt(), Text1[0]->text(), Text1[1]->text())
                                          : m_shares.setShare(m_row, Text1[1]->text());
    // A refusal keeps the dialog open with the text as typed.
    if (!taken) {
        ui::message(taken.message, taken.icon, ui::Buttons::Ok, ui::Answer::Ok, {}, this);
        return;
    }
    if (m_row >= 0) {
        accept();
        return;
    }
    // Clearing the name and the id together makes the next entry need a fresh pick.
    CodePickers::setCode(*Text1[0], QString(), QString());
    Text1[1]->setText(QStringLiteral("0"));
}

} // namespace qm::assets
