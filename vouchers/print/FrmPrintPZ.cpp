#include "vouchers/print/FrmPrintPZ.h"

#include "core/DisableCloseButton.h"
#include "core/NumberText.h"
#include "core/SignInContext.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/Messages.h"
#include "platform/ui/NamedWidget.h"
#include "platform/ui/WindowRegistry.h"
#include "vouchers/common/DigitKeys.h"
#include "vouchers/common/MonthItems.h"
#include "vouchers/common/VoucherMessages.h"
#include "vouchers/common/VoucherNumberBox.h"
#include "vouchers/common/VoucherSheetKind.h"
#include "vouchers/print/VoucherBatchPrint.h"
#include "vouchers/query/VoucherQueryStore.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace qm::vouchers {

namespace {

int numberIn(const QLineEdit& box)
{
    return core::leadingWholeNumber(box.text());
}

} // namespace

FrmPrintPZ::FrmPrintPZ(QWidget* parent) : FrmPrintPZ(VoucherSheetKind::current(), parent)
{
}

FrmPrintPZ::FrmPrintPZ(const VoucherSheetKind& kind, QWidget* parent) : QDialog(parent), m_kind(kind)
{
    setObjectName(QStringLiteral("FrmPrintPZ"));
    setWindowTitle(QStringLiteral("凭证打印"));
    buildControls();
}

FrmPrintPZ_WN::FrmPrintPZ_WN(QWidget* parent) : FrmPrintPZ(VoucherSheetKind::previousYear(), parent)
{
    setObjectName(QStringLiteral("FrmPrintPZ_WN"));
}

void FrmPrintPZ::buildControls()
{
    Frame1 = new QGroupBox(QStringLiteral("范围"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    const QString ranges[] = {QStringLiteral("期间范围"), QStringLiteral("凭证范围")};
    for (int i = 0; i < 2; ++i) {
        OptPz[i] = new QRadioButton(ranges[i], Frame1);
        OptPz[i]->setObjectName(QStringLiteral("OptPz(%1)").arg(i));
        connect(OptPz[i], &QRadioButton::clicked, this, ui::guarded(this, [this, i] { OptPz_Click(i); }));
    }
    CbSMonth = ui::named(new QComboBox(Frame1), QStringLiteral("CbSMonth"));
    CbEMonth = ui::named(new QComboBox(Frame1), QStringLiteral("CbEMonth"));
    CbMonth = ui::named(new QComboBox(Frame1), QStringLiteral("CbMonth"));
    TxtSPz = new QLineEdit(Frame1);
    TxtSPz->setObjectName(QStringLiteral("TxtSPz"));
    TxtEPz = new QLineEdit(Frame1);
    TxtEPz->setObjectName(QStringLiteral("TxtEPz"));
    acceptDigitsOnly(*TxtSPz);
    acceptDigitsOnly(*TxtEPz);
    auto* range = new QGridLayout(Frame1);
    range->addWidget(OptPz[0], 0, 0);
    range->addWidget(CbSMonth, 0, 1);
    range->addWidget(new QLabel(QStringLiteral("-"), Frame1), 0, 2);
    range->addWidget(CbEMonth, 0, 3);
    range->addWidget(OptPz[1], 1, 0);
    range->addWidget(CbMonth, 1, 1);
    range->addWidget(TxtSPz, 2, 1);
    range->addWidget(new QLabel(QStringLiteral("-"), Frame1), 2, 2);
    range->addWidget(TxtEPz, 2, 3);

    Frame2 = new QGroupBox(this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    const QString posting[] = {QStringLiteral("已记账凭证"), QStringLiteral("未记账凭证")};
    for (int i = 0; i < 2; ++i) {
        OptJzPz[i] = new QRadioButton(posting[i], Frame2);
        OptJzPz[i]->setObjectName(QStringLiteral("OptJzPz(%1)").arg(i));
    }
    OptJzPz[1]->setChecked(true);
    LblPz = new QLabel(QStringLiteral("制单人"), Frame2);
    LblPz->setObjectName(QStringLiteral("LblPz"));
    CbZDY = new QComboBox(Frame2);
    CbZDY->setObjectName(QStringLiteral("CbZDY"));
    auto* filters = new QGridLayout(Frame2);
    filters->addWidget(OptJzPz[0], 0, 0);
    filters->addWidget(OptJzPz[1], 0, 1);
    filters->addWidget(LblPz, 1, 0);
    filters->addWidget(CbZDY, 1, 1);

    auto* buttons = new QHBoxLayout;
    const std::pair<int, QString> commands[] = {
        {0, QStringLiteral("设置")}, {1, QStringLiteral("打印")}, {3, QStringLiteral("取消")}};
    for (const auto& [index, caption] : commands) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(QStringLiteral("Command1(%1)").arg(index));
        connect(b, &QPushButton::clicked, this, ui::guarded(this, [this, i = index] { Command1_Click(i); }));
        Command1[index] = b;
        buttons->addWidget(b);
    }

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Frame1);
    layout->addWidget(Frame2);
    layout->addLayout(buttons);
}

void FrmPrintPZ::Form_Load()
{
    core::DisableCloseButton(this);
    const QStringList months = monthItems(gWorkDate.year());
    for (QComboBox* list : {CbSMonth, CbEMonth, CbMonth}) {
        list->addItems(months);
        list->setCurrentIndex(gWorkDate.month() - 1);
    }
    TxtSPz->clear();
    TxtEPz->clear();
    CbZDY->addItem(QString());
    try {
        CbZDY->addItems(VoucherQueryStore(m_kind.connection()).makers());
    } catch (const std::exception& e) {
        unexpected(e, this);
    }
    CbZDY->setCurrentIndex(-1);
    OptPz[1]->setChecked(true);
    OptPz_Click(1);
}

void FrmPrintPZ::OptPz_Click(int Index)
{
    const bool months = Index == 0;
    CbSMonth->setEnabled(months);
    CbEMonth->setEnabled(months);
    CbMonth->setEnabled(!months);
    TxtSPz->setEnabled(!months);
    TxtEPz->setEnabled(!months);
    if (!months) {
        TxtSPz->clear();
        TxtEPz->clear();
    }
}

void FrmPrintPZ::Command1_Click(int Index)
{
    switch (Index) {
    case 0: ui::choosePrinter({}, this); break;
    case 1:
        if (rangeAccepted())
            PrintVoucherBatch();
        break;
    case 3: ui::unload(*this); break;
    default: break;
    }
}

bool FrmPrintPZ::rangeAccepted()
{
    if (OptPz[0]->isChecked() && CbEMonth->currentIndex() < CbSMonth->currentIndex()) {
        exclaim(QStringLiteral("结止月份小于开始月份!"), this);
        return false;
    }
    if (!OptPz[1]->isChecked() || TxtSPz->text().isEmpty() || TxtEPz->text().isEmpty())
        return true;
    // A number beyond what CerID holds is refused, not held at the end.
    const std::optional<std::pair<int, int>> numbers = voucherNumbersOfBoxes(*TxtSPz, *TxtEPz);
    if (!numbers)
        return false;
    if (numbers->second < numbers->first) {
        exclaim(QStringLiteral("结止凭证号小于开始凭证号!"), this);
        return false;
    }
    return true;
}

VoucherSelection FrmPrintPZ::selection() const
{
    VoucherSelection s;
    if (OptPz[0]->isChecked()) {
        const VoucherMonth first = monthOfItem(CbSMonth->currentText());
        const VoucherMonth last = monthOfItem(CbEMonth->currentText());
        s = VoucherSelection::months(first, {first.year, last.month});
    } else {
        const VoucherMonth month = monthOfItem(CbMonth->currentText());
        s = VoucherSelection::months(month, month);
        if (!TxtSPz->text().isEmpty() && !TxtEPz->text().isEmpty())
            s.numbers = std::pair{numberIn(*TxtSPz), numberIn(*TxtEPz)};
    }
    if (CbZDY->currentIndex() > 0)
        s.maker = CbZDY->currentText();
    s.posted = OptJzPz[0]->isChecked();
    return s;
}

void FrmPrintPZ::PrintVoucherBatch()
{
    db::RowSet vouchers;
    try {
        vouchers = VoucherBatchPrint(m_kind.connection()).select(selection());
    } catch (const std::exception& e) {
        unexpected(e, this);
        return;
    }
    VoucherBatchPrint(m_kind.connection()).print(std::move(vouchers), windowTitle() + QStringLiteral(".pdf"), this);
}

void FrmPrintPZ::reject()
{
    // The window closes through "取消" only.
}

} // namespace qm::vouchers
