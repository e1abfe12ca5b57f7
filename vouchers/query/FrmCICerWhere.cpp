#include "vouchers/query/FrmCICerWhere.h"

#include "core/DisableCloseButton.h"
#include "core/NumberText.h"
#include "core/SignInContext.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/NamedWidget.h"
#include "vouchers/common/VoucherMessages.h"
#include "vouchers/common/VoucherNumberBox.h"
#include "vouchers/query/LineSearchStore.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

#include <type_traits>

namespace qm::vouchers {

namespace {

// The amount boxes take "-", ".", "/" and the digits only.
void acceptAmountKeys(QLineEdit& amount)
{
    amount.setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[-./0-9]*")), &amount));
}

template <class T>
T numberIn(const QLineEdit& box)
{
    if constexpr (std::is_same_v<T, int>)
        return core::leadingWholeNumber(box.text());
    else
        return T::fromText(box.text());
}

// A range from a pair of boxes, when the first holds text.
template <class T>
std::optional<std::pair<T, T>> rangeOf(const QLineEdit& first, const QLineEdit& last)
{
    if (first.text().isEmpty())
        return std::nullopt;
    return std::pair{numberIn<T>(first), numberIn<T>(last)};
}

} // namespace

FrmCICerWhere::FrmCICerWhere(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmCICerWhere"));
    setWindowTitle(QStringLiteral("凭证查询条件"));

    dtpYM = ui::named(new QDateEdit(this), QStringLiteral("dtpYM"));
    dtpYM->setDisplayFormat(QStringLiteral("MM月"));
    meCerIDS = ui::named(new QLineEdit(this), QStringLiteral("meCerIDS"));
    meCerIDE = ui::named(new QLineEdit(this), QStringLiteral("meCerIDE"));
    cbZDR = ui::named(new QComboBox(this), QStringLiteral("cbZDR"));
    tZaiYou = ui::named(new QLineEdit(this), QStringLiteral("tZaiYou"));
    meJS = ui::named(new QLineEdit(this), QStringLiteral("meJS"));
    meJE = ui::named(new QLineEdit(this), QStringLiteral("meJE"));
    meDS = ui::named(new QLineEdit(this), QStringLiteral("meDS"));
    meDE = ui::named(new QLineEdit(this), QStringLiteral("meDE"));
    for (QLineEdit* amount : {meJS, meJE, meDS, meDE})
        acceptAmountKeys(*amount);
    cmdOK = new QPushButton(QStringLiteral("确定(&E)"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    cmdCancel = new QPushButton(QStringLiteral("取消(&C)"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    connect(cmdOK, &QPushButton::clicked, this, ui::guarded(this, &FrmCICerWhere::cmdOK_Click));
    connect(cmdCancel, &QPushButton::clicked, this, ui::guarded(this, &FrmCICerWhere::cmdCancel_Click));

    auto* layout = new QGridLayout(this);
    auto row = [&](int r, const QString& label, QWidget* first, QWidget* second = nullptr) {
        layout->addWidget(new QLabel(label, this), r, 0);
        layout->addWidget(first, r, 1, 1, second ? 1 : 3);
        if (second) {
            layout->addWidget(new QLabel(QStringLiteral("-"), this), r, 2);
            layout->addWidget(second, r, 3);
        }
    };
    row(0, QStringLiteral("月   份:"), dtpYM);
    row(1, QStringLiteral("凭证号:"), meCerIDS, meCerIDE);
    row(2, QStringLiteral("制单人:"), cbZDR);
    row(3, QStringLiteral("摘要内容:"), tZaiYou);
    row(4, QStringLiteral("借方金额:"), meJS, meJE);
    row(5, QStringLiteral("贷方金额:"), meDS, meDE);
    layout->addWidget(cmdOK, 6, 1);
    layout->addWidget(cmdCancel, 6, 3);
}

void FrmCICerWhere::Form_Load()
{
    core::DisableCloseButton(this);
    dtpYM->setDate(gWorkDate);
    cbZDR->clear();
    cbZDR->addItem(QString());
    try {
        cbZDR->addItems(LineSearchStore(*gConn).makers());
    } catch (const std::exception& e) {
        unexpected(e, this);
    }
    cbZDR->setCurrentIndex(0);
    tZaiYou->clear();
}

void FrmCICerWhere::cmdOK_Click()
{
    for (auto [first, last] : {std::pair{meCerIDS, meCerIDE}, std::pair{meJS, meJE}, std::pair{meDS, meDE}})
        if (last->text().isEmpty() && !first->text().isEmpty())
            last->setText(first->text());
    if (!meCerIDS->text().isEmpty() && !voucherNumbersOfBoxes(*meCerIDS, *meCerIDE))
        return;
    SelOK = true;
    hide();
}

void FrmCICerWhere::cmdCancel_Click()
{
    SelOK = false;
    hide();
}

LineSearchCondition FrmCICerWhere::condition() const
{
    LineSearchCondition c;
    c.year = dtpYM->date().year();
    c.month = dtpYM->date().month();
    c.numbers = rangeOf<int>(*meCerIDS, *meCerIDE);
    c.maker = cbZDR->currentText();
    c.summary = tZaiYou->text();
    c.debit = rangeOf<core::Money>(*meJS, *meJE);
    c.credit = rangeOf<core::Money>(*meDS, *meDE);
    return c;
}

void FrmCICerWhere::reject()
{
    cmdCancel_Click();
}

} // namespace qm::vouchers
