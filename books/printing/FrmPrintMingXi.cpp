/*
 * Gathers the account range, months and ticked dimensions for the detail ledgers into a
 * BookPrintRequest and leaves the printing, the directory and the page count to BookPrinter. The
 * dimension list opens only when an account is picked through CateSelect; typing a code unticks
 * and disables it until the next pick. FZName shows the names and the hidden FZField holds the
 * fields, so the two lists must stay row for row alike.
 */
#include "books/printing/FrmPrintMingXi.h"

#include "accounts/chart/AccountWindows.h"
#include "books/ledger/BookChoiceStore.h"
#include "books/ledger/LedgerEngine.h"
#include "books/printing/BookPrinter.h"
#include "core/DateText.h"
#include "core/SignInContext.h"
#include "core/UCCommand.h"
#include "platform/db/Connection.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/Messages.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

namespace qm::books {

namespace {

const BookPrintKind kDetailBooks{"FrmPrintMingXi", u"明细账打印", "ChkMX"};

} // namespace

FrmPrintMingXi::FrmPrintMingXi(QWidget* parent) : BookPrintWindow(kDetailBooks, parent)
{
    for (int i = 0; i < 2; ++i) {
        connect(TxtCate[i], &QLineEdit::textChanged, this, ui::guarded(this, [this, i] { txtCate_Change(i); }));
        connect(CateSelect[i], &core::UCCommand::Click, this, ui::guarded(this, [this, i] { CateSelect_Click(i); }));
    }
    CbMonthS = new QComboBox(this);
    CbMonthS->setObjectName(QStringLiteral("CbMonthS"));
    CbMonthE = new QComboBox(this);
    CbMonthE->setObjectName(QStringLiteral("CbMonthE"));
    auto* months = new QHBoxLayout;
    for (QComboBox* list : {CbMonthS, CbMonthE}) {
        // activated comes only from the user's own choice, so filling the lists in loadOwn does
        // not run coverChosenBooks.
        connect(list, &QComboBox::activated, this, ui::guarded(this, [this] { coverChosenBooks(); }));
        months->addWidget(list);
    }
    m_range->insertRow(1, QStringLiteral("月份"), months);
    UpDown1 = new QSpinBox(this);
    UpDown1->setObjectName(QStringLiteral("UpDown1"));
    // The range is set before the connection below, so raising the box's initial 0 to 1 does not
    // overwrite TxtQSYH.
    UpDown1->setRange(1, 9999);
    UpDown1->setMaximumWidth(18);
    connect(UpDown1, &QSpinBox::valueChanged, TxtQSYH, [this](int v) { TxtQSYH->setText(QString::number(v)); });
    m_firstPage->addWidget(UpDown1);

    auto* split = new QGroupBox(QStringLiteral("辅助核算明细帐"), this);
    auto* splitLayout = new QVBoxLayout(split);
    FZName = new QListWidget(this);
    FZName->setObjectName(QStringLiteral("FZName"));
    FZField = new QListWidget(this);
    FZField->setObjectName(QStringLiteral("FZField"));
    FZField->hide();
    connect(FZName, &QListWidget::itemChanged, this, ui::guarded(this, [this] {
                if (FZName->isEnabled())
                    coverChosenBooks();
            }));
    splitLayout->addWidget(FZName);
    m_sections->addWidget(split);
}

void FrmPrintMingXi::loadOwn()
{
    for (QComboBox* list : {CbMonthS, CbMonthE}) {
        list->clear();
        for (int m = 1; m <= 12; ++m)
            list->addItem(core::monthText(QDate(gWorkDate.year(), m, 1)), m);
        // The index counts from zero while the item data is the month itself: March is row 2 with
        // data 3.
        list->setCurrentIndex(gWorkDate.month() - 1);
    }
    FZName->setEnabled(false);
}

void FrmPrintMingXi::CateSelect_Click(int Index)
{
    const std::optional<accounts::AccountChoice> choice = accounts::chooseAccount();
    if (!choice)
        return;
    // Only the first four characters go in: picking 100201 enters 1002. The changed text fires
    // txtCate_Change, which disables FZName, so the list has to be enabled after this line and
    // then refilled from the new range.
    TxtCate[Index]->setText(choice->code.left(4));
    FZName->setEnabled(true);
    refillDimensions();
    coverChosenBooks();
}

void FrmPrintMingXi::txtCate_Change(int)
{
    FZName->setEnabled(false);
    const QSignalBlocker quiet(FZName);
    for (int i = 0; i < FZName->count(); ++i)
        FZName->item(i)->setCheckState(Qt::Unchecked);
}

void FrmPrintMingXi::refillDimensions()
{
    // FZName is already enabled when CateSelect_Click calls this, so without the blocker the new
    // items' flags and ticks would run coverChosenBooks while FZField still lacks their rows.
    const QSignalBlocker quiet(FZName);
    FZName->clear();
    FZField->clear();
    for (const ChosenDimension& d : BookChoiceStore(*gConn).rangeDimensions(TxtCate[0]->text(), TxtCate[1]->text())) {
        auto* item = new QListWidgetItem(d.name, FZName);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
        FZField->addItem(d.field);
    }
}

void FrmPrintMingXi::completeRequest(BookPrintRequest& r) const
{
    r.months.first = CbMonthS->currentData().toInt();
    r.months.last = CbMonthE->currentData().toInt();
    // January stands in when there is no opening month.
    r.months.openingMonth = LedgerEngine::openingMonth(*gConn).value_or(1);
    // Name and field are paired by row. A disabled list adds no dimension, which leaves the books
    // unsplit.
    for (int i = 0; i < FZName->count(); ++i)
        if (FZName->isEnabled() && FZName->item(i)->checkState() == Qt::Checked)
            r.dimensions.push_back({FZName->item(i)->text(), FZField->item(i)->text()});
}

QVector<BookPrintWindow::RunCheck> FrmPrintMingXi::ownChecks() const
{
    // Indexes serve as months here: from May to March gives 2 < 4 and meets the condition, while a
    // single month, with equal indexes, does not.
    return {{CbMonthE->currentIndex() < CbMonthS->currentIndex(), u"起始月份大于结止月份!"}};
}

void FrmPrintMingXi::printBooks(bool preview)
{
    if (CbZYGS->currentData().toInt() == BookSheetFormat::kAmountPaper)
        PrintAmountBooks(preview);
    else
        PrintQuantityBooks(preview);
}

void FrmPrintMingXi::PrintAmountBooks(bool preview)
{
    printBooksOf<BookPrinter>(preview);
}

void FrmPrintMingXi::PrintQuantityBooks(bool preview)
{
    printBooksOf<BookPrinter>(preview);
}

void FrmPrintMingXi::PrintBookDirectory(bool preview)
{
    // The account query runs only when no format is chosen. An empty range gets past this message
    // and goes on to printDirectoryOf; no dimensions are passed because only the presence of
    // accounts counts.
    if (CbZYGS->currentIndex() < 0 && !BookSplit(*gConn).accounts(TxtCate[0]->text(), TxtCate[1]->text(), {}).isEmpty()) {
        ui::message(QStringLiteral("请指定账页格式!"), ui::Icon::Exclamation);
        return;
    }
    printDirectoryOf<BookPrinter>(preview);
}

int FrmPrintMingXi::lastPage(const BookPrintRequest& request)
{
    return lastPageOf<BookPrinter>(request);
}

} // namespace qm::books
