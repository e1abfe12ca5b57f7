/*
 * Builds the dialog that narrows down the vouchers to audit and turns its boxes into the condition
 * TJ. Form_Load fills the lists and has to run before the first showing, because showing runs
 * Form_Activate, which picks a month from the filled list. The two radio buttons decide which
 * boxes are enabled and which mode accept_ reads. Both push buttons end in Command1_Click, where
 * Enterflag tells a confirmed choice from a cancelled one.
 */
#include "vouchers/audit/FrmCerShengHeQuery.h"

#include "core/DisableCloseButton.h"
#include "core/NumberText.h"
#include "core/SignInContext.h"
#include "vouchers/audit/AuditStore.h"
#include "vouchers/common/ControlArray.h"
#include "vouchers/common/MonthItems.h"
#include "vouchers/common/VoucherNumberBox.h"
#include "platform/ui/DateBox.h"
#include "platform/ui/NamedWidget.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace qm::vouchers {

namespace {

const QString kUnaudited = QStringLiteral("未审核凭证");
const QString kAudited = QStringLiteral("已审核凭证");

QFrame* line(QWidget* parent, const QString& name)
{
    auto* f = ui::named(new QFrame(parent), name);
    f->setFrameShape(QFrame::HLine);
    f->setFrameShadow(QFrame::Sunken);
    return f;
}

} // namespace

FrmCerShengHeQuery::FrmCerShengHeQuery(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmCerShengHeQuery"));
    setWindowTitle(QStringLiteral("凭证审核<条件>"));

    OptSH = buttonArray<QRadioButton, 2>(this, "OptSH", {QStringLiteral(" 月份"), QStringLiteral(" 日期范围")},
                                         [this](int i) { OptSH_Click(i); });
    YFCombo = new QComboBox(this);
    YFCombo->setObjectName(QStringLiteral("YFCombo"));
    Label1 = new QLabel(QStringLiteral("凭证号:"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    TxtCerStart = new QLineEdit(this);
    TxtCerStart->setObjectName(QStringLiteral("TxtCerStart"));
    TxtCerend = new QLineEdit(this);
    TxtCerend->setObjectName(QStringLiteral("TxtCerend"));
    DtpStart = ui::dateBox(this, QStringLiteral("DtpStart"));
    DTPend = ui::dateBox(this, QStringLiteral("DTPend"));
    const QString people[] = {QStringLiteral("制单人："), QStringLiteral("审核人：")};
    for (int i = 0; i < 2; ++i) {
        Label2[i] = new QLabel(people[i], this);
        Label2[i]->setObjectName(QStringLiteral("Label2(%1)").arg(i));
    }
    ZDCombo = new QComboBox(this);
    ZDCombo->setObjectName(QStringLiteral("ZDCombo"));
    SHCombo = new QComboBox(this);
    SHCombo->setObjectName(QStringLiteral("SHCombo"));
    Command1 = buttonArray<QPushButton, 2>(this, "Command1", {QStringLiteral("确定(&Enter)"), QStringLiteral("取消(&Cancel)")},
                                           [this](int i) { Command1_Click(i); });
    Command1[0]->setDefault(true);
    Line1 = line(this, QStringLiteral("Line1"));
    Line2 = line(this, QStringLiteral("Line2"));

    auto* layout = new QGridLayout(this);
    layout->addWidget(OptSH[0], 0, 0);
    layout->addWidget(YFCombo, 0, 1, 1, 3);
    layout->addWidget(Label1, 1, 0);
    layout->addWidget(TxtCerStart, 1, 1);
    layout->addWidget(new QLabel(QStringLiteral("-"), this), 1, 2);
    layout->addWidget(TxtCerend, 1, 3);
    layout->addWidget(Line1, 2, 0, 1, 4);
    layout->addWidget(OptSH[1], 3, 0);
    layout->addWidget(DtpStart, 3, 1);
    layout->addWidget(new QLabel(QStringLiteral("-"), this), 3, 2);
    layout->addWidget(DTPend, 3, 3);
    layout->addWidget(Line2, 4, 0, 1, 4);
    layout->addWidget(Label2[0], 5, 0);
    layout->addWidget(ZDCombo, 5, 1, 1, 3);
    layout->addWidget(Label2[1], 6, 0);
    layout->addWidget(SHCombo, 6, 1, 1, 3);
    layout->addWidget(Command1[0], 7, 1);
    layout->addWidget(Command1[1], 7, 3);
}

void FrmCerShengHeQuery::Form_Load()
{
    // Item 0 is month 1, an offset Form_Activate relies on. The month is padded to two digits, so
    // March is the year text followed by ".03"; accept_ reads year and month back out of this
    // text.
    for (int m = 1; m <= 12; ++m)
        YFCombo->addItem(gYearText + QStringLiteral(".%1").arg(m, 2, 10, QLatin1Char('0')));
    AuditStore store(*gConn);
    // accept_ goes by position here: 0 sets no state, 1 and 2 are the fixed states, and from 3 on
    // the item is an auditor's name. An entry inserted before the auditors would shift those
    // meanings.
    SHCombo->addItems({QString(), kUnaudited, kAudited});
    SHCombo->addItems(store.auditors());
    // The blank first item sets no maker; accept_ takes a name from index 1 on.
    ZDCombo->addItem(QString());
    ZDCombo->addItems(store.makers());
    OptSH[0]->setChecked(true);
    // Sets the enabled state directly, so the dialog starts with the month's boxes open and the
    // two date boxes disabled.
    OptSH_Click(0);
}

void FrmCerShengHeQuery::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    Form_Activate();
}

void FrmCerShengHeQuery::Form_Activate()
{
    core::DisableCloseButton(this);
    // Item 0 is January, so a work date in March selects index 2.
    YFCombo->setCurrentIndex(gWorkDate.month() - 1);
    TxtCerStart->clear();
    TxtCerend->clear();
    for (QDateEdit* d : {DtpStart, DTPend}) {
        // Blocks the date box's signals during the reset, so nothing connected to it takes the
        // reset for the user's input.
        const QSignalBlocker quiet(d);
        d->setDate(gWorkDate);
    }
    // With -1 nothing is chosen. accept_ tests for indexes above 0, so this counts the same as the
    // blank first item.
    SHCombo->setCurrentIndex(-1);
    ZDCombo->setCurrentIndex(-1);
}

void FrmCerShengHeQuery::OptSH_Click(int Index)
{
    const bool month = Index == 0;
    YFCombo->setEnabled(month);
    TxtCerStart->setEnabled(month);
    TxtCerend->setEnabled(month);
    DtpStart->setEnabled(!month);
    DTPend->setEnabled(!month);
}

// A refused confirmation returns before hide(), so the user can correct the number. Cancelling
// clears Enterflag but leaves TJ, CerYear and CerMonth from the last confirmation in place.
void FrmCerShengHeQuery::Command1_Click(int Index)
{
    if (Index == 0) {
        if (!accept_())
            return;
    } else {
        Enterflag = false;
    }
    hide();
}

bool FrmCerShengHeQuery::accept_()
{
    // A start number alone means a single voucher: 5 with a blank end becomes 5 to 5.
    if (TxtCerend->text().isEmpty() && !TxtCerStart->text().isEmpty())
        TxtCerend->setText(TxtCerStart->text());
    std::optional<std::pair<int, int>> numbers;
    if (OptSH[0]->isChecked() && !TxtCerStart->text().isEmpty() && !TxtCerend->text().isEmpty()) {
        // The boxes are read before a public member is assigned, so a refusal leaves the earlier
        // choice whole. In date mode, or with a box still blank, `numbers` stays empty.
        numbers = voucherNumbersOfBoxes(*TxtCerStart, *TxtCerend, core::BoxReading::LeadingDigits);
        if (!numbers)
            return false;
    }
    // The month list is read in date mode too; CerYear and CerMonth then hold the month selected
    // there, not one derived from the dates.
    const VoucherMonth chosen = monthOfItem(YFCombo->currentText());
    CerYear = chosen.year;
    CerMonth = chosen.month;

    AuditCondition c;
    c.year = CerYear;
    c.month = CerMonth;
    if (OptSH[0]->isChecked()) {
        c.mode = AuditCondition::Mode::Month;
        c.numbers = numbers;
    } else {
        c.mode = AuditCondition::Mode::DateRange;
        c.from = DtpStart->date();
        c.to = DTPend->date();
    }
    if (ZDCombo->currentIndex() > 0)
        c.maker = ZDCombo->currentText();
    const int state = SHCombo->currentIndex();
    if (state == 1)
        c.state = AuditCondition::State::Unaudited;
    else if (state == 2)
        c.state = AuditCondition::State::Audited;
    else if (state > 2) {
        c.state = AuditCondition::State::ByAuditor;
        c.auditor = SHCombo->currentText();
    }
    TJ = c;
    Enterflag = true;
    return true;
}

// Takes the cancel path in place of QDialog::reject(), which would hide the dialog but leave
// Enterflag true from an earlier confirmation.
void FrmCerShengHeQuery::reject()
{
    // Esc is the cancel button; the window system's Close is taken away.
    Command1_Click(1);
}

} // namespace qm::vouchers
