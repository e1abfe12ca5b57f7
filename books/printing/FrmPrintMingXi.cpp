#include "books/printing/FrmPrintMingXi.h"

#include "accounts/chart/AccountWindows.h"
#include "books/ledger/LedgerEngine.h"
#include "books/printing/BookPrintControls.h"
#include "books/printing/BookPrinter.h"
#include "core/DateText.h"
#include "core/DisableCloseButton.h"
#include "core/SignInContext.h"
#include "core/UCCommand.h"
#include "core/WaitCursor.h"
#include "platform/db/Connection.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/Messages.h"
#include "platform/ui/WindowRegistry.h"
#include "schema/DimensionRegistry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <memory>

namespace qm::books {

FrmPrintMingXi::FrmPrintMingXi(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmPrintMingXi"));
    setWindowTitle(QStringLiteral("明细账打印"));
    setModal(true);
    auto* outer = new QVBoxLayout(this);

    auto* range = new QGroupBox(QStringLiteral("范围"), this);
    auto* rangeForm = new QFormLayout(range);
    auto* codes = new QHBoxLayout;
    for (int i = 0; i < 2; ++i) {
        TxtCate[i] = printcontrols::named(new QLineEdit(this), QStringLiteral("TxtCate(%1)").arg(i));
        CateSelect[i] = printcontrols::named(new core::UCCommand(this), QStringLiteral("CateSelect(%1)").arg(i));
        connect(TxtCate[i], &QLineEdit::textChanged, this, ui::guarded(this, [this, i] { txtCate_Change(i); }));
        connect(CateSelect[i], &core::UCCommand::Click, this, ui::guarded(this, [this, i] { CateSelect_Click(i); }));
        codes->addWidget(TxtCate[i]);
        codes->addWidget(CateSelect[i]);
    }
    rangeForm->addRow(QStringLiteral("科目"), codes);
    CbMonthS = printcontrols::named(new QComboBox(this), QStringLiteral("CbMonthS"));
    CbMonthE = printcontrols::named(new QComboBox(this), QStringLiteral("CbMonthE"));
    auto* months = new QHBoxLayout;
    months->addWidget(CbMonthS);
    months->addWidget(CbMonthE);
    rangeForm->addRow(QStringLiteral("月份"), months);
    TxtQSYH = printcontrols::box(this, QStringLiteral("TxtQSYH"), QStringLiteral("1"));
    UpDown1 = printcontrols::named(new QSpinBox(this), QStringLiteral("UpDown1"));
    UpDown1->setRange(1, 9999);
    UpDown1->setMaximumWidth(18);
    connect(UpDown1, &QSpinBox::valueChanged, TxtQSYH, [this](int v) { TxtQSYH->setText(QString::number(v)); });
    auto* first = new QHBoxLayout;
    first->addWidget(TxtQSYH);
    first->addWidget(UpDown1);
    rangeForm->addRow(QStringLiteral("起始打印页号"), first);
    TxtDyBeg = printcontrols::box(this, QStringLiteral("TxtDyBeg"), QStringLiteral("1"));
    TxtDyEnd = printcontrols::box(this, QStringLiteral("TxtDyEnd"), QStringLiteral("1"));
    auto* pages = new QHBoxLayout;
    pages->addWidget(TxtDyBeg);
    pages->addWidget(TxtDyEnd);
    rangeForm->addRow(QStringLiteral("帐户目录页码范围  (指在预览打印目录中的页码)"), pages);
    outer->addWidget(range);

    auto* format = new QGroupBox(QStringLiteral("账页格式"), this);
    auto* formatForm = new QFormLayout(format);
    CbZYGS = printcontrols::named(new QComboBox(this), QStringLiteral("CbZYGS"));
    formatForm->addRow(CbZYGS);
    ChkMX[0] = printcontrols::named(new QCheckBox(QStringLiteral("打印账簿封面"), this), QStringLiteral("ChkMX(0)"));
    ChkMX[1] = printcontrols::named(new QCheckBox(QStringLiteral("打印前可预览"), this), QStringLiteral("ChkMX(1)"));
    formatForm->addRow(ChkMX[0]);
    formatForm->addRow(ChkMX[1]);
    txtMuLuHang = printcontrols::box(this, QStringLiteral("txtMuLuHang"), QStringLiteral("25"), 2);
    txtYeHang = printcontrols::box(this, QStringLiteral("txtYeHang"), QStringLiteral("25"), 2);
    formatForm->addRow(QStringLiteral("目录行数:"), txtMuLuHang);
    formatForm->addRow(QStringLiteral("帐页行数"), txtYeHang);
    Label2 = new QLabel(QStringLiteral("目录行数和帐页行数在执行预览打印时从模板计算得出（行数为EXCEL模板中，按下CTRL+END所在的行）。"
                                       "若不正确，最好在模板中删除多余的空白行。打印帐页时以左侧行数值为准。"),
                        this);
    Label2->setWordWrap(true);
    formatForm->addRow(Label2);
    outer->addWidget(format);

    auto* split = new QGroupBox(QStringLiteral("辅助核算明细帐"), this);
    auto* splitLayout = new QVBoxLayout(split);
    FZName = printcontrols::named(new QListWidget(this), QStringLiteral("FZName"));
    FZField = printcontrols::named(new QListWidget(this), QStringLiteral("FZField"));
    FZField->hide();
    splitLayout->addWidget(FZName);
    outer->addWidget(split);

    auto* buttons = new QHBoxLayout;
    const QString captions[] = {QStringLiteral("设置"), QStringLiteral("打印账页"), QStringLiteral("预览打印目录"),
                                QStringLiteral("取消")};
    for (int i = 0; i < 4; ++i) {
        Command1[i] = printcontrols::named(new QPushButton(captions[i], this), QStringLiteral("Command1(%1)").arg(i));
        Command1[i]->setAutoDefault(false);
        connect(Command1[i], &QPushButton::clicked, this, ui::guarded(this, [this, i] { Command1_Click(i); }));
        buttons->addWidget(Command1[i]);
    }
    outer->addLayout(buttons);
}

void FrmPrintMingXi::Form_Load()
{
    core::DisableCloseButton(this);
    for (QComboBox* list : {CbMonthS, CbMonthE}) {
        list->clear();
        for (int m = 1; m <= 12; ++m)
            list->addItem(core::monthText(QDate(gWorkDate.year(), m, 1)), m);
        list->setCurrentIndex(gWorkDate.month() - 1);
    }
    TxtCate[0]->clear();
    TxtCate[1]->clear();
    CbZYGS->clear();
    for (db::RowSet rs = gConn->query(QStringLiteral("SELECT ID, Name FROM IDPaperClass")); !rs.eof(); rs.moveNext())
        CbZYGS->addItem(rs.text(QStringLiteral("Name")).trimmed(), rs.integer(QStringLiteral("ID")));
    if (CbZYGS->count() > 0)
        CbZYGS->setCurrentIndex(0);
    FZName->setEnabled(false);
}

void FrmPrintMingXi::reject()
{
    // Only 取消 closes the window.
}

void FrmPrintMingXi::CateSelect_Click(int Index)
{
    const std::optional<accounts::AccountChoice> choice = accounts::chooseAccount();
    if (!choice)
        return;
    TxtCate[Index]->setText(choice->code.left(4));
    FZName->setEnabled(true);
    refillDimensions();
}

void FrmPrintMingXi::txtCate_Change(int)
{
    FZName->setEnabled(false);
    for (int i = 0; i < FZName->count(); ++i)
        FZName->item(i)->setCheckState(Qt::Unchecked);
}

void FrmPrintMingXi::refillDimensions()
{
    db::Connection& conn = *gConn;
    schema::DimensionRegistry registry(conn);
    const QVector<schema::Dimension> registered = registry.dimensions();
    FZName->clear();
    FZField->clear();
    if (registered.isEmpty())
        return;
    const auto kept = [](const QString& column) {
        return QStringLiteral("MAX(CASE WHEN %1 IS NOT NULL AND %1 <> 0 THEN 1 ELSE 0 END)").arg(column);
    };
    QStringList columns{kept(QStringLiteral("XMHS_ID")), kept(QStringLiteral("CKGL"))};
    for (const schema::Dimension& d : registered)
        columns << kept(registry.quotedColumn(QStringLiteral("Category"), d.field));
    const db::RowSet rs = conn.query(QStringLiteral("SELECT %1 FROM Category WHERE Detail = 1 AND Code >= ? AND Code <= ?")
                                         .arg(columns.join(u',')),
                                     BookSplit::rangeBounds(TxtCate[0]->text(), TxtCate[1]->text()));
    QVector<ChosenDimension> offered{{QStringLiteral("项目核算"), QStringLiteral("XMHS_ID")},
                                     {QStringLiteral("仓库核算"), QStringLiteral("DBCK_ID")}};
    for (const schema::Dimension& d : registered)
        offered.push_back({d.name.trimmed(), d.field.trimmed()});
    for (int i = 0; i < offered.size(); ++i) {
        if (rs.eof() || db::RowSet::toNumber(rs.valueAt(0, i)) == 0)
            continue;
        auto* item = new QListWidgetItem(offered.at(i).name, FZName);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
        FZField->addItem(offered.at(i).field);
    }
}

BookPrintRequest FrmPrintMingXi::request() const
{
    BookPrintRequest r;
    r.firstCode = TxtCate[0]->text();
    r.lastCode = TxtCate[1]->text();
    r.months.first = CbMonthS->currentData().toInt();
    r.months.last = CbMonthE->currentData().toInt();
    r.months.businessDate = gWorkDate;
    r.months.openingMonth = LedgerEngine::openingMonth(*gConn).value_or(1);
    r.paperId = CbZYGS->currentData().toInt();
    r.rowsPerPage = printcontrols::number(txtYeHang);
    r.firstPageNumber = printcontrols::number(TxtQSYH);
    r.printFrom = printcontrols::number(TxtDyBeg);
    r.printTo = printcontrols::number(TxtDyEnd);
    r.cover = ChkMX[0]->isChecked();
    r.preview = ChkMX[1]->isChecked();
    for (int i = 0; i < FZName->count(); ++i)
        if (FZName->isEnabled() && FZName->item(i)->checkState() == Qt::Checked)
            r.dimensions.push_back({FZName->item(i)->text(), FZField->item(i)->text()});
    r.company = gCompanyName;
    r.userName = gUserName;
    r.yearText = gYearText;
    return r;
}

bool FrmPrintMingXi::checked()
{
    const QString first = TxtCate[0]->text();
    const QString last = TxtCate[1]->text();
    return printcontrols::passes(txtYeHang, {
        {first.isEmpty() || last.isEmpty(), u"请指定科目范围!"},
        {first > last, u"起始科目大于结止科目!"},
        {CbMonthE->currentIndex() < CbMonthS->currentIndex(), u"起始月份大于结止月份!"},
        {CbZYGS->currentIndex() < 0, u"请指定账页格式!"},
    });
}

void FrmPrintMingXi::Command1_Click(int Index)
{
    switch (Index) {
    case 0: ui::choosePrinter({QString(), true}, this); return;
    case 1:
        if (!checked())
            return;
        if (CbZYGS->currentData().toInt() == BookSheetFormat::kAmountPaper)
            PrintAmountBooks(ChkMX[1]->isChecked());
        else
            PrintQuantityBooks(ChkMX[1]->isChecked());
        return;
    case 2: PrintBookDirectory(true); return;
    case 3: ui::unload<FrmPrintMingXi>(); return;
    }
}

void FrmPrintMingXi::PrintAmountBooks(bool preview)
{
    printBooks(preview);
}

void FrmPrintMingXi::PrintQuantityBooks(bool preview)
{
    printBooks(preview);
}

void FrmPrintMingXi::printBooks(bool preview)
{
    BookPrintRequest r = request();
    r.preview = preview;
    BookPrinter printer(*gConn, r);
    printcontrols::printPages(printer, Command1[1]);
}

void FrmPrintMingXi::PrintBookDirectory(bool preview)
{
    BookPrintRequest r = request();
    r.preview = preview;
    if (CbZYGS->currentIndex() < 0 && !BookSplit(*gConn).accounts(r.firstCode, r.lastCode, {}).isEmpty()) {
        ui::message(QStringLiteral("请指定账页格式!"), ui::Icon::Exclamation);
        return;
    }
    std::optional<DirectoryCount> count;
    {
        core::WaitCursor wait;
        count = BookPrinter(*gConn, r).printDirectory();
    }
    printcontrols::showDirectoryCount(count, txtYeHang, txtMuLuHang, TxtDyEnd);
}

} // namespace qm::books
