#include "vouchers/common/FrmCerInputPrint.h"

#include "core/DisableCloseButton.h"
#include "core/NumberText.h"
#include "core/SheetPaginator.h"
#include "core/SignInContext.h"
#include "core/VoucherPrint.h"
#include "platform/ui/Twips.h"
#include "platform/ui/WindowRegistry.h"
#include "vouchers/common/DigitKeys.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

namespace qm::vouchers {

namespace {

constexpr int kLargestPage = 32767;

int pageOf(const QLineEdit& box)
{
    return static_cast<int>(std::clamp(core::leadingNumber(box.text()), 0.0, double(kLargestPage)));
}

} // namespace

int voucherLineCount(int autoNum)
{
    return gConn->scalar(QStringLiteral("SELECT count(*) FROM CerDetail WHERE AutoNum = ?"), {autoNum}).toInt();
}

FrmCerInputPrint::FrmCerInputPrint(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmCerInputPrint"));
    setWindowTitle(QStringLiteral("凭证打印范围"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(ui::twips(4200), ui::twips(2100));

    Label1 = new QLabel(QStringLiteral("请输入欲打印的凭证页数："), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    OptQB = new QRadioButton(QStringLiteral("全部"), this);
    OptQB->setObjectName(QStringLiteral("OptQB"));
    Option1 = new QRadioButton(QStringLiteral("范围"), this);
    Option1->setObjectName(QStringLiteral("Option1"));
    Option1->setChecked(true);
    tStart = new QLineEdit(QStringLiteral("1"), this);
    tStart->setObjectName(QStringLiteral("tStart"));
    tEnd = new QLineEdit(QStringLiteral("1"), this);
    tEnd->setObjectName(QStringLiteral("tEnd"));
    for (QLineEdit* box : {tStart, tEnd}) {
        box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        acceptDigitsOnly(*box);
    }
    cmdYes = new QPushButton(QStringLiteral("确定"), this);
    cmdYes->setObjectName(QStringLiteral("cmdYes"));
    cmdYes->setDefault(true);
    cmdNo = new QPushButton(QStringLiteral("取消"), this);
    cmdNo->setObjectName(QStringLiteral("cmdNo"));
    connect(cmdYes, &QPushButton::clicked, this, &FrmCerInputPrint::cmdYes_Click);
    connect(cmdNo, &QPushButton::clicked, this, &FrmCerInputPrint::cmdNo_Click);

    auto* layout = new QGridLayout(this);
    layout->addWidget(Label1, 0, 0, 1, 4);
    layout->addWidget(OptQB, 1, 0);
    layout->addWidget(Option1, 2, 0);
    layout->addWidget(tStart, 2, 1);
    layout->addWidget(new QLabel(QStringLiteral("-"), this), 2, 2);
    layout->addWidget(tEnd, 2, 3);
    layout->addWidget(cmdYes, 3, 2);
    layout->addWidget(cmdNo, 3, 3);
}

void FrmCerInputPrint::Form_Load()
{
    core::DisableCloseButton(this);
    SelOK = false;
}

void FrmCerInputPrint::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    Form_Activate();
}

void FrmCerInputPrint::Form_Activate()
{
    const core::SheetPaginator pages(core::SheetPaginator::kDocumentLines);
    tEnd->setText(QString::number(pages.pageCount(voucherLineCount(CerAutoNum))));
}

void FrmCerInputPrint::cmdYes_Click()
{
    SelOK = true;
    hide();
}

void FrmCerInputPrint::cmdNo_Click()
{
    SelOK = false;
    hide();
}

void FrmCerInputPrint::reject()
{
    // Only the two buttons close the dialog.
}

bool FrmCerInputPrint::allPages() const
{
    return OptQB->isChecked();
}

int FrmCerInputPrint::firstPage() const
{
    return pageOf(*tStart);
}

int FrmCerInputPrint::lastPage() const
{
    return pageOf(*tEnd);
}

void printVoucherPages(int autoNum, int cerID, const QDate& cerDate, db::Connection* connection)
{
    auto& range = ui::form<FrmCerInputPrint>();
    range.CerAutoNum = autoNum;
    ui::showModal(range);
    const bool chosen = range.SelOK;
    const bool all = range.allPages();
    const int first = range.firstPage();
    const int last = range.lastPage();
    ui::unload(range);
    if (!chosen)
        return;
    if (connection)
        core::PrintVouchers(*connection, cerID, cerDate, all, first, last);
    else
        core::PrintVouchers(cerID, cerDate, all, first, last);
}

} // namespace qm::vouchers
