#include "books/printing/FrmPrintZZ.h"

#include "accounts/chart/AccountWindows.h"
#include "books/printing/BookPrintControls.h"
#include "books/printing/GeneralBookPrinter.h"
#include "core/DisableCloseButton.h"
#include "core/SignInContext.h"
#include "core/UCCommand.h"
#include "core/WaitCursor.h"
#include "platform/db/Connection.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/Messages.h"
#include "platform/ui/WindowRegistry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <memory>

namespace qm::books {

FrmPrintZZ::FrmPrintZZ(QWidget* parent) : QDialog(parent)
{
    using printcontrols::named;
    setObjectName(QStringLiteral("FrmPrintZZ"));
    setWindowTitle(QStringLiteral("总账打印"));
    setModal(true);
    auto* outer = new QVBoxLayout(this);

    auto* range = named(new QGroupBox(QStringLiteral("范围"), this), QStringLiteral("Frame1"));
    auto* rangeForm = new QFormLayout(range);
    auto* codes = new QHBoxLayout;
    for (int i = 0; i < 2; ++i) {
        TxtCate[i] = named(new QLineEdit(this), QStringLiteral("TxtCate(%1)").arg(i));
        CateSelect[i] = named(new core::UCCommand(this), QStringLiteral("CateSelect(%1)").arg(i));
        connect(CateSelect[i], &core::UCCommand::Click, this, ui::guarded(this, [this, i] { CateSelect_Click(i); }));
        codes->addWidget(TxtCate[i]);
        codes->addWidget(CateSelect[i]);
    }
    rangeForm->addRow(QStringLiteral("科目"), codes);
    TxtQSYH = printcontrols::box(this, QStringLiteral("TxtQSYH"), QStringLiteral("1"));
    rangeForm->addRow(QStringLiteral("起始打印页号"), TxtQSYH);
    TxtDyBeg = printcontrols::box(this, QStringLiteral("TxtDyBeg"), QStringLiteral("1"));
    TxtDyEnd = printcontrols::box(this, QStringLiteral("TxtDyEnd"), QStringLiteral("1"));
    auto* pages = new QHBoxLayout;
    pages->addWidget(TxtDyBeg);
    pages->addWidget(TxtDyEnd);
    rangeForm->addRow(QStringLiteral("帐户目录页码范围  (指在预览打印目录中的页码)"), pages);
    outer->addWidget(range);

    auto* format = named(new QGroupBox(QStringLiteral("账页格式"), this), QStringLiteral("Frame2"));
    auto* formatForm = new QFormLayout(format);
    CbZYGS = named(new QComboBox(this), QStringLiteral("CbZYGS"));
    formatForm->addRow(CbZYGS);
    ChkZZ[0] = named(new QCheckBox(QStringLiteral("打印账簿封面"), this), QStringLiteral("ChkZZ(0)"));
    ChkZZ[1] = named(new QCheckBox(QStringLiteral("打印前可预览"), this), QStringLiteral("ChkZZ(1)"));
    formatForm->addRow(ChkZZ[0]);
    formatForm->addRow(ChkZZ[1]);
    txtMuLuHang = printcontrols::box(this, QStringLiteral("txtMuLuHang"), QStringLiteral("25"), 2);
    txtYeHang = printcontrols::box(this, QStringLiteral("txtYeHang"), QStringLiteral("25"), 2);
    formatForm->addRow(QStringLiteral("目录行数:"), txtMuLuHang);
    formatForm->addRow(QStringLiteral("帐页行数"), txtYeHang);
    Label2 = named(new QLabel(QStringLiteral("目录行数和帐页行数在执行预览打印时从模板计算得出（行数为EXCEL模板中，按下CTRL+END所在的行）。"
                                             "若不正确，最好在模板中删除多余的空白行。打印帐页时以左侧行数值为准。"),
                              this),
                   QStringLiteral("Label2"));
    Label2->setWordWrap(true);
    formatForm->addRow(Label2);
    outer->addWidget(format);

    auto* buttons = new QHBoxLayout;
    const QString captions[] = {QStringLiteral("设置"), QStringLiteral("打印账页"), QStringLiteral("预览打印目录"),
                                QStringLiteral("取消")};
    for (int i = 0; i < 4; ++i) {
        Command1[i] = named(new QPushButton(captions[i], this), QStringLiteral("Command1(%1)").arg(i));
        Command1[i]->setAutoDefault(false);
        connect(Command1[i], &QPushButton::clicked, this, ui::guarded(this, [this, i] { Command1_Click(i); }));
        buttons->addWidget(Command1[i]);
    }
    outer->addLayout(buttons);
}

void FrmPrintZZ::Form_Load()
{
    core::DisableCloseButton(this);
    TxtCate[0]->clear();
    TxtCate[1]->clear();
    CbZYGS->clear();
    for (db::RowSet rs = gConn->query(QStringLiteral("SELECT ID, Name FROM IDPaperClass")); !rs.eof(); rs.moveNext())
        CbZYGS->addItem(rs.text(QStringLiteral("Name")).trimmed(), rs.integer(QStringLiteral("ID")));
    if (CbZYGS->count() > 0)
        CbZYGS->setCurrentIndex(0);
}

void FrmPrintZZ::reject()
{
    // Only 取消 closes the window.
}

void FrmPrintZZ::CateSelect_Click(int Index)
{
    // The account's whole code at whatever level it was picked.
    if (const std::optional<accounts::AccountChoice> choice = accounts::chooseAccount())
        TxtCate[Index]->setText(choice->code);
}

BookPrintRequest FrmPrintZZ::request() const
{
    BookPrintRequest r;
    r.firstCode = TxtCate[0]->text();
    r.lastCode = TxtCate[1]->text();
    r.months.businessDate = gWorkDate;
    r.paperId = CbZYGS->currentData().toInt();
    r.rowsPerPage = printcontrols::number(txtYeHang);
    r.firstPageNumber = printcontrols::number(TxtQSYH);
    r.printFrom = printcontrols::number(TxtDyBeg);
    r.printTo = printcontrols::number(TxtDyEnd);
    r.cover = ChkZZ[0]->isChecked();
    r.preview = ChkZZ[1]->isChecked();
    r.company = gCompanyName;
    r.userName = gUserName;
    r.yearText = gYearText;
    return r;
}

bool FrmPrintZZ::checked()
{
    const QString first = TxtCate[0]->text();
    const QString last = TxtCate[1]->text();
    return printcontrols::passes(txtYeHang, {
        {first.isEmpty() || last.isEmpty(), u"请指定科目范围!"},
        {first > last, u"起始科目大于结止科目!"},   // ordinal, case-sensitive
        {CbZYGS->currentIndex() < 0, u"请指定账页格式!"},
    });
}

void FrmPrintZZ::Command1_Click(int Index)
{
    switch (Index) {
    case 0: ui::choosePrinter({QString(), true}, this); return;
    case 1:
        if (checked())
            PrintGeneralLedgerBooks(ChkZZ[1]->isChecked());
        return;
    case 2: PrintGeneralLedgerDirectory(true); return;
    case 3: ui::unload<FrmPrintZZ>(); return;
    }
}

void FrmPrintZZ::PrintGeneralLedgerBooks(bool preview)
{
    BookPrintRequest r = request();
    r.preview = preview;
    GeneralBookPrinter printer(*gConn, r);
    printcontrols::printPages(printer, Command1[1]);
}

void FrmPrintZZ::PrintGeneralLedgerDirectory(bool preview)
{
    BookPrintRequest r = request();
    r.preview = preview;
    std::optional<DirectoryCount> count;
    {
        core::WaitCursor wait;
        count = GeneralBookPrinter(*gConn, r).printDirectory();
    }
    printcontrols::showDirectoryCount(count, txtYeHang, txtMuLuHang, TxtDyEnd);
}

} // namespace qm::books
