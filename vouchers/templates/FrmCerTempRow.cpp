/*
 * Edits one line of a voucher template. The caller hands the line in through setLine and sets
 * TempID and DialBy; the picker buttons fill the boxes, and choosing an account can also fix the
 * side and switch the quantity fields. With DialBy off, saving just sets SaveFalg and hides, and
 * the caller takes the result from line(); with it on, save writes through TemplateStore. The
 * enabled state of the controls is data here: line() reads the side lock and the quantity flag
 * from it.
 */
#include "vouchers/templates/FrmCerTempRow.h"

#include "core/ColumnLimit.h"
#include "core/DisableCloseButton.h"
#include "core/NumberText.h"
#include "core/SignInContext.h"
#include "core/UCCommand.h"
#include "core/WholeNumberBox.h"
#include "platform/db/Connection.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Twips.h"
#include "platform/ui/WindowRegistry.h"
#include "vouchers/common/ControlArray.h"
#include "vouchers/common/VoucherPickers.h"
#include "vouchers/templates/FrmCerTempformula.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace qm::vouchers {

namespace {

// RowID is a SMALLINT.
constexpr qint64 kLowestRow = -32768;
constexpr qint64 kHighestRow = 32767;

VoucherPickers* gTemplatePickers = nullptr;

} // namespace

VoucherPickers& templatePickers()
{
    return gTemplatePickers ? *gTemplatePickers : defaultVoucherPickers();
}

// The pointer is kept but not owned, so the object must live until another call replaces it; null
// brings the default pickers back.
void setTemplatePickers(VoucherPickers* pickers)
{
    gTemplatePickers = pickers;
}

FrmCerTempRow::FrmCerTempRow(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmCerTempRow"));
    setWindowTitle(QStringLiteral("凭证模板条目"));

    auto* grid = new QGridLayout(this);
    const std::array<QString, 6> labels = {QStringLiteral("序号"),     QStringLiteral("摘要"),     QStringLiteral("科目编码"),
                                           QStringLiteral("金额公式"), QStringLiteral("数量公式"), QStringLiteral("数量单价")};
    // Rows of the layout: number, summary, account, side, amount, quantity, price.
    const std::array<int, 6> rows = {0, 1, 2, 4, 5, 6};
    for (int i = 0; i < 6; ++i) {
        Label1[i] = new QLabel(labels[i], this);
        Text1[i] = new QLineEdit(this);
        Text1[i]->setObjectName(QStringLiteral("Text1(%1)").arg(i));
        Text1[i]->setMinimumWidth(ui::twips(3600));
        Label1[i]->setBuddy(Text1[i]); // a refused paste names the field by its caption
        grid->addWidget(Label1[i], rows[i], 0);
        grid->addWidget(Text1[i], rows[i], 1);
    }
    // The number cannot be typed over, and the account changes through pickAccount, which applies
    // that account's rules to the side and the quantity fields.
    Text1[0]->setReadOnly(true);
    Text1[2]->setReadOnly(true);
    // The picker buttons beside their boxes: 4 summary, 3 account, 0 amount, 1 quantity.
    for (const auto& [index, box] : {std::pair{4, 1}, std::pair{3, 2}, std::pair{0, 3}, std::pair{1, 4}}) {
        auto* b = new core::UCCommand(this);
        b->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        b->setObjectName(QStringLiteral("UCCommand1(%1)").arg(index));
        // index is a structured binding of this loop; the handler runs long after it, so it gets a
        // copy of its own.
        connect(b, &core::UCCommand::Click, this, ui::guarded(this, [this, i = index] { UCCommand1_Click(i); }));
        UCCommand1[index] = b;
        grid->addWidget(b, rows[box], 2);
    }
    auto* sides = new QHBoxLayout;
    const std::array<QString, 2> sideCaptions = {QStringLiteral("借"), QStringLiteral("贷")};
    for (int i = 0; i < 2; ++i) {
        OptDir[i] = new QRadioButton(sideCaptions[i], this);
        OptDir[i]->setObjectName(QStringLiteral("OptDir(%1)").arg(i));
        sides->addWidget(OptDir[i]);
    }
    sides->addStretch();
    grid->addWidget(new QLabel(QStringLiteral("方向"), this), 3, 0);
    grid->addLayout(sides, 3, 1);

    Command1 = buttonArray<QPushButton, 2>(this, "Command1", {QStringLiteral("保存(&S)"), QStringLiteral("取消(&C)")},
                                           [this](int i) { Command1_Click(i); });
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Command1[0]);
    buttons->addWidget(Command1[1]);
    grid->addLayout(buttons, 7, 0, 1, 3);
}

void FrmCerTempRow::Form_Load()
{
    core::DisableCloseButton(this);
    // Typing is limited by the database columns these three texts are stored in, so a change of
    // the table carries over to the editor.
    core::limitToColumns(*gConn, QStringLiteral("CerTempChild"),
                         {{Text1[1], "Summary"}, {Text1[3], "Money"}, {Text1[4], "Quantity"}});
    SaveFalg = false;
    for (QLineEdit* t : Text1)
        t->clear();
    OptDir[0]->setChecked(true);
    setDirectionLocked(false);
    setQuantityLine(true);
}

void FrmCerTempRow::setDirectionLocked(bool locked)
{
    OptDir[0]->setEnabled(!locked);
    OptDir[1]->setEnabled(!locked);
}

// Switching off also empties both boxes, so a line without quantity comes back with neither
// formula nor price; switching on again does not restore them.
void FrmCerTempRow::setQuantityLine(bool on)
{
    for (int i : {5, 4}) {
        Text1[i]->setEnabled(on);
        if (!on)
            Text1[i]->clear();
    }
}

TemplateLine FrmCerTempRow::line() const
{
    TemplateLine l;
    // A number box that is empty or outside the column's range reads as 0.
    l.RowID = int(core::wholeNumberIn(Text1[0]->text(), kLowestRow, kHighestRow).value_or(0));
    l.Summary = Text1[1]->text();
    l.ClassCode = Text1[2]->text();
    // The lock has no field of its own; setDirectionLocked sets both buttons alike, so asking the
    // first is enough.
    l.DirLock = !OptDir[0]->isEnabled();
    l.Dir = OptDir[0]->isChecked() ? QStringLiteral("借") : QStringLiteral("贷");
    l.Money = Text1[3]->text();
    l.IsQuantity = Text1[4]->isEnabled();
    l.Quantity = Text1[4]->text();
    l.DJ = core::UnitPrice::fromText(Text1[5]->text());
    return l;
}

void FrmCerTempRow::setLine(const TemplateLine& l)
{
    // The line as it was handed in is kept for save, which passes it to rewriteLine beside the
    // edited one.
    m_read = l;
    Text1[0]->setText(QString::number(l.RowID));
    Text1[1]->setText(l.Summary);
    Text1[2]->setText(l.ClassCode);
    setDirectionLocked(l.DirLock);
    // A side other than 借 selects 贷. A locked button can still be checked by code, so locking
    // first does no harm.
    OptDir[l.Dir == u"借" ? 0 : 1]->setChecked(true);
    Text1[3]->setText(l.Money);
    setQuantityLine(l.IsQuantity);
    if (l.IsQuantity) {
        Text1[4]->setText(l.Quantity);
        Text1[5]->setText(l.DJ.plainText());
    }
}

// Indexes 0 and 1 open the formula window for boxes 3 and 4, the amount and the quantity.
void FrmCerTempRow::UCCommand1_Click(int Index)
{
    if (Index == 4)
        pickSummary();
    else if (Index == 3)
        pickAccount();
    else
        editFormula(Index == 0 ? 3 : 4);
}

void FrmCerTempRow::pickSummary()
{
    if (const std::optional<QString> summary = templatePickers().chooseSummary())
        Text1[1]->setText(*summary);
}

void FrmCerTempRow::pickAccount()
{
    const std::optional<AccountChoice> choice = templatePickers().chooseAccount(QString());
    if (!choice)
        return;
    Text1[2]->setText(choice->code);
    const std::optional<TemplateAccountRules> rules = TemplateStore(*gConn).accountRules(choice->code);
    // Without rules for the account, the new code stands and the side, its lock and the quantity
    // fields stay as they were.
    if (!rules)
        return;
    // An account with both restrictions counts as debit only. One with neither releases a lock
    // left by the previous account but keeps the side chosen.
    if (rules->debitOnly) {
        OptDir[0]->setChecked(true);
        setDirectionLocked(true);
    } else if (rules->creditOnly) {
        OptDir[1]->setChecked(true);
        setDirectionLocked(true);
    } else {
        setDirectionLocked(false);
    }
    // Changing to an account without quantity drops a quantity formula and price already entered.
    setQuantityLine(rules->quantity);
}

void FrmCerTempRow::editFormula(int box)
{
    if (!Text1[box]->isEnabled())
        return;
    auto& pad = ui::form<FrmCerTempformula>();
    pad.TempID = TempID;
    pad.Text1->setText(Text1[box]->text());
    ui::showModal(pad);
    // The text is copied back before the window is unloaded, and just when the user confirmed it;
    // otherwise the box keeps its formula.
    if (pad.SelFlag)
        Text1[box]->setText(pad.Text1->text());
    ui::unload(pad);
}

void FrmCerTempRow::Command1_Click(int Index)
{
    // SaveFalg still holds the false that Form_Load gave it, which the caller reads as cancelled.
    if (Index == 1) {
        hide();
        return;
    }
    // A row number is a whole number of its column: "1e999" raised an overflow.
    if (!core::wholeNumberOfBox(*Text1[0], QStringLiteral("序号"), kLowestRow, kHighestRow, 0))
        return;
    // The caller stores the line itself in this mode, so the tests for an empty summary or account
    // in save are not made.
    if (!DialBy) {
        SaveFalg = true;
        hide();
        return;
    }
    save();
}

void FrmCerTempRow::save()
{
    auto warn = [this](const QString& text) {
        ui::message(text, ui::Icon::Exclamation, ui::Buttons::Ok, ui::Answer::Ok, {}, this);
    };
    // An empty field leaves the dialog open for correction, unlike a refusal by the store further
    // down.
    if (Text1[1]->text().isEmpty())
        return warn(QStringLiteral("摘要不能为空!"));
    if (Text1[2]->text().isEmpty())
        return warn(QStringLiteral("科目编码不能为空!"));
    TemplateStore store(*gConn);
    const TemplateLine l = line();
    // A rewrite compares against m_read, so setLine must have been called with the stored line
    // before; an insert does not use it.
    const common::StoreResult stored = AddFalg ? store.insertLine(TempID, l) : store.rewriteLine(TempID, m_read, l);
    if (!stored) {
        ui::message(stored.message, stored.icon, ui::Buttons::Ok, ui::Answer::Ok, {}, this);
        // After a refused write the dialog closes with SaveFalg still false, and the entries are
        // given up.
        hide();
        return;
    }
    SaveFalg = true;
    hide();
}

} // namespace qm::vouchers
