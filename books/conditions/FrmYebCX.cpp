/*
 * Adds the account class, balance range and dimension choice to the base dialog and reads them all
 * into a BalanceCondition. Dimensions belong to a picked detail account: codePicked loads them and
 * enables the list, while a later change to the code text unticks and disables it. FZName shows
 * the names and the hidden FZField holds the matching field at the same row, so the two must be
 * filled and cleared together. Form_Load needs an open gConn.
 */
#include "books/conditions/FrmYebCX.h"

#include "books/ledger/BookChoiceStore.h"
#include "core/SignInContext.h"
#include "platform/ui/HandlerGuard.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>

namespace qm::books {

namespace {

const BookConditionKind kBalanceConditions{"FrmYebCX", u"查询条件", BookConditionKind::PickedCode::Whole, true, true};

// A bound as the balance table takes it: its text when it reads as a number.
QString boundOf(const QLineEdit& box)
{
    bool number = false;
    box.text().trimmed().toDouble(&number);
    return number ? box.text().trimmed() : QString();
}

} // namespace

FrmYebCX::FrmYebCX(QWidget* parent) : BookConditionDialog(kBalanceConditions, parent)
{
    cbKMLX = new QComboBox(this);
    cbKMLX->setObjectName(QStringLiteral("cbKMLX"));
    form()->addRow(QStringLiteral("科目类型"), cbKMLX);

    tMax = new QLineEdit(this);
    tMax->setObjectName(QStringLiteral("tMax"));
    cbOper = new QComboBox(this);
    cbOper->setObjectName(QStringLiteral("cbOper"));
    // The first entry stands for no comparison, and condition turns it into an empty operator; it
    // has to stay at index 0.
    cbOper->addItems({QStringLiteral("无"), QStringLiteral(">"), QStringLiteral(">="), QStringLiteral("<"), QStringLiteral("<="),
                      QStringLiteral("=")});
    tMin = new QLineEdit(this);
    tMin->setObjectName(QStringLiteral("tMin"));
    auto* range = new QHBoxLayout;
    range->addWidget(tMax);
    range->addWidget(cbOper);
    range->addWidget(tMin);
    form()->addRow(QStringLiteral("余额范围"), range);

    ckYEZero = new QCheckBox(QStringLiteral("不含余额为零的科目"), this);
    ckYEZero->setObjectName(QStringLiteral("ckYEZero"));
    form()->addRow(ckYEZero);

    FZName = new QListWidget(this);
    FZName->setObjectName(QStringLiteral("FZName"));
    FZField = new QListWidget(this);
    FZField->setObjectName(QStringLiteral("FZField"));
    FZField->hide();
    form()->addRow(FZName);
    connect(TxtZBCate[0], &QLineEdit::textChanged, this, ui::guarded(this, [this] { TxtZBCate_Change(); }));
}

void FrmYebCX::Form_Load()
{
    BookConditionDialog::Form_Load();
    cbKMLX->clear();
    cbKMLX->addItem(QStringLiteral("全部"), 0);
    for (const NamedChoice& type : BookChoiceStore(*gConn).accountTypes())
        cbKMLX->addItem(type.name, type.id);
    cbKMLX->setCurrentIndex(0);
    cbOper->setCurrentIndex(0);
    tMax->clear();
    tMin->clear();
    // Called directly because clearing a code box that is already empty emits no textChanged, and
    // earlier ticks would survive.
    TxtZBCate_Change();
}

void FrmYebCX::TxtZBCate_Change()
{
    FZName->setEnabled(false);
    for (int i = 0; i < FZName->count(); ++i)
        FZName->item(i)->setCheckState(Qt::Unchecked);
}

void FrmYebCX::codePicked()
{
    // A code's level is its number of dashes plus one: "1002-01-03" gives 3. Writing the code has
    // by now run TxtZBCate_Change if the text differed, so enabling the list below is not undone.
    tJC1->setText(QString::number(TxtZBCate[0]->text().count(u'-') + 1));
    FZName->clear();
    FZField->clear();
    const std::optional<QVector<ChosenDimension>> kept =
        BookChoiceStore(*gConn).detailAccountDimensions(TxtZBCate[0]->text().trimmed());
    // A pick that is no detail account offers no dimensions: none of an earlier pick stay offered.
    if (!kept) {
        FZName->setEnabled(false);
        return;
    }
    for (const ChosenDimension& d : *kept) {
        auto* item = new QListWidgetItem(d.name, FZName);
        item->setCheckState(Qt::Unchecked);
        FZField->addItem(d.field);
    }
    FZName->setEnabled(true);
}

BalanceCondition FrmYebCX::condition() const
{
    BalanceCondition c;
    c.ledger.includeUnposted = chkJZ->isChecked();
    c.ledger.code = TxtZBCate[0]->text().trimmed();
    c.firstMonthText = startDate->currentText().right(2);
    c.ledger.firstMonth = monthOf(*startDate);
    c.ledger.lastMonth = monthOf(*EndDate);
    c.ledger.firstLevel = chMXKM->isChecked() ? 0 : levelOf(*tJC, 1);
    c.ledger.lastLevel = levelOf(*tJC1, 10);
    // Index 0 is 全部 and -1 means no selection; both read as every class.
    c.accountClass = cbKMLX->currentIndex() <= 0 ? 0 : cbKMLX->currentData().toInt();
    c.jeMax = boundOf(*tMax);
    c.jeOper = cbOper->currentIndex() <= 0 ? QString() : cbOper->currentText();
    c.jeMin = boundOf(*tMin);
    c.omitZero = ckYEZero->isChecked();
    // A disabled list contributes nothing, so dimensions of an earlier pick cannot go along with a
    // code typed afterwards.
    for (int i = 0; i < FZName->count(); ++i)
        if (FZName->isEnabled() && FZName->item(i)->checkState() == Qt::Checked) {
            c.dimensionNames << FZName->item(i)->text();
            c.dimensionFields << FZField->item(i)->text();
        }
    return c;
}

} // namespace qm::books
