/*
 * Adds rows to an AccountShares list or changes the share of one row; a negative row number means
 * adding. The boxes show texts, while the codes behind them travel in a dynamic property of the
 * same widgets. UCCommand1_Click fills both from the pickers, and Command1_Click gathers them into
 * a row and passes it to the list, which accepts or refuses it.
 */
#include "assets/register/FrmGDZCkmfpbc.h"

#include "assets/common/AccountPick.h"
#include "assets/register/AccountItemPick.h"
#include "assets/register/AccountShares.h"
#include "core/SignInContext.h"
#include "platform/ui/CloseCommand.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/Messages.h"
#include "platform/ui/NamedWidget.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace qm::assets {

namespace {
// Name of the property that holds the dimension fields on Text1_0 and the item IDs on Text1_1.
// Where it was never set, property() gives an invalid QVariant, which reads as an empty string.
const char* const kAddOneTag = "tag";
} // namespace

FrmGDZCkmfpbc::FrmGDZCkmfpbc(AccountShares& shares, int row, QWidget* parent) : QDialog(parent), m_shares(shares), m_row(row)
{
    setObjectName(QStringLiteral("FrmGDZCkmfpbc"));
    setWindowTitle(QStringLiteral("固定资产折旧费用科目"));
    Text1_0 = ui::named(new QLineEdit(this), QStringLiteral("Text1_0"));
    Text1_0->setReadOnly(true);
    Text1_1 = ui::named(new QPlainTextEdit(this), QStringLiteral("Text1_1"));
    Text1_1->setReadOnly(true);
    Text1_1->setFixedHeight(60);
    Text1_2 = ui::named(new QLineEdit(this), QStringLiteral("Text1_2"));
    Text1_2->setAlignment(Qt::AlignRight);
    Label1_1 = ui::named(new QLabel(QStringLiteral("核算项目名称："), this), QStringLiteral("Label1_1"));
    for (int i = 0; i < 2; ++i) {
        UCCommand1[i] = ui::named(new QPushButton(QStringLiteral("…"), this), QStringLiteral("UCCommand1_%1").arg(i));
        connect(UCCommand1[i], &QPushButton::clicked, this, ui::guarded(this, [this, i] { UCCommand1_Click(i); }));
    }
    Command1[0] =
        ui::named(new QPushButton(row < 0 ? QStringLiteral("增加") : QStringLiteral("保存"), this), QStringLiteral("Command1_0"));
    Command1[1] = ui::named(new QPushButton(QStringLiteral("关闭"), this), QStringLiteral("Command1_1"));
    for (int i = 0; i < 2; ++i)
        connect(Command1[i], &QPushButton::clicked, this, ui::guarded(this, [this, i] { Command1_Click(i); }));
    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QStringLiteral("科目代码："), this), 0, 0);
    grid->addWidget(Text1_0, 0, 1);
    grid->addWidget(UCCommand1[0], 0, 2);
    grid->addWidget(Label1_1, 1, 0);
    grid->addWidget(Text1_1, 1, 1);
    grid->addWidget(UCCommand1[1], 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("分配比例："), this), 2, 0);
    grid->addWidget(Text1_2, 2, 1);
    grid->addWidget(new QLabel(QStringLiteral("%"), this), 2, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Command1[0]);
    buttons->addWidget(Command1[1]);
    grid->addLayout(buttons, 3, 0, 1, 3);
    // No account is chosen yet, so there is nothing to pick items for; UCCommand1_Click enables
    // them once an account carries a dimension.
    enableItems(false);
    // When changing, row must be a valid position in the list. Account and items are shown but
    // locked, because Command1_Click passes on only the share in this mode.
    if (row >= 0) {
        const AccountShare& current = shares.rows().at(row);
        Text1_0->setText(current.code);
        Text1_0->setProperty(kAddOneTag, current.kinds);
        setItems(current.ids, current.names);
        Text1_2->setText(current.share.plainText());
        Text1_0->setEnabled(false);
        Text1_1->setEnabled(false);
        UCCommand1[0]->hide();
        UCCommand1[1]->hide();
    }
    ui::removeCloseCommand(*this);
}

void FrmGDZCkmfpbc::enableItems(bool on)
{
    Text1_1->setEnabled(on);
    UCCommand1[1]->setEnabled(on);
    Label1_1->setEnabled(on);
}

// Sets IDs and names together, so the items shown cannot drift from the IDs that are stored.
void FrmGDZCkmfpbc::setItems(const QString& ids, const QString& names)
{
    Text1_1->setProperty(kAddOneTag, ids);
    Text1_1->setPlainText(names);
}

void FrmGDZCkmfpbc::UCCommand1_Click(int index)
{
    if (index == 0) {
        if (const std::optional<QString> code = pickAccount())
            Text1_0->setText(*code);
        // The items belong to the account chosen before, so they and the dimension fields are
        // dropped. They are disabled before the lookup, so that they stay off if it throws.
        enableItems(false);
        Text1_0->setProperty(kAddOneTag, QString());
        setItems(QString(), QString());
        enableItems(AccountItemPick::carriesDimension(*gConn, Text1_0->text()));
        return;
    }
    // A cancelled pick returns nothing and leaves the items as they were. Otherwise the dimension
    // fields go to the account box and the IDs and names to the item box.
    if (const std::optional<AccountItems> items = AccountItemPick::pick(*gConn, Text1_0->text())) {
        Text1_0->setProperty(kAddOneTag, items->kinds);
        setItems(items->ids, items->names);
    }
}

// Button 1 closes. Rows added before are already in the shared list, so closing loses only the
// entry still in the boxes.
void FrmGDZCkmfpbc::Command1_Click(int index)
{
    if (index == 1) {
        accept();
        return;
    }
    // The share stays empty here, because its text goes to the list separately and the list
    // decides whether to take it.
    const AccountShare row{Text1_0->text(),
                           Text1_0->property(kAddOneTag).toString(),
                           Text1_1->property(kAddOneTag).toString(),
                           Text1_1->toPlainText(),
                           {}};
    const common::StoreResult taken = m_row < 0 ? m_shares.add(row, Text1_2->text()) : m_shares.setShare(m_row, Text1_2->text());
    // A refusal leaves the boxes untouched, so the user can correct the entry and try again.
    if (!taken) {
        ui::message(taken.message, taken.icon, ui::Buttons::Ok, ui::Answer::Ok, {}, this);
        return;
    }
    if (m_row >= 0) {
        accept();
        return;
    }
    // After adding, the window stays open for the next row. Clearing a box does not clear its
    // property, so without the explicit resets the next row could carry the codes of the last
    // account.
    Text1_0->clear();
    Text1_0->setProperty(kAddOneTag, QString());
    setItems(QString(), QString());
    Text1_2->clear();
}

} // namespace qm::assets
