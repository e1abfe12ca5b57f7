/*
 * Builds the window shared by the kinds of book printing and turns its boxes into a
 * BookPrintRequest. The kind gives the names and caption, while completeRequest, lastPage,
 * ownChecks, printBooks and printDirectory are called for what differs between books. Edits to the
 * codes, the paper or the page rows recount the pages and move the end of the print range. The
 * print button runs only after checked has passed, and a directory run writes its measured counts
 * back into the same boxes.
 */
#include "books/printing/BookPrintWindow.h"

#include "books/ledger/BookChoiceStore.h"
#include "core/DisableCloseButton.h"
#include "core/NumberText.h"
#include "core/SheetPaginator.h"
#include "core/SignInContext.h"
#include "core/UCCommand.h"
#include "core/WholeNumberBox.h"
#include "platform/db/Connection.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/Messages.h"
#include "platform/ui/NamedWidget.h"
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

#include <limits>

namespace qm::books {

namespace {

using ui::named;

QLineEdit* centredBox(QWidget* parent, const QString& name, const QString& text, int maxLength = 32767)
{
    auto* box = named(new QLineEdit(text, parent), name);
    box->setAlignment(Qt::AlignCenter);
    box->setMaxLength(maxLength);
    return box;
}

// A box's number: its leading digits; empty or letters count as 0.
int numberIn(const QLineEdit* box)
{
    return core::leadingWholeNumber(box->text().trimmed());
}

// A count a run writes back whole, even into a box that limits what is typed.
void writeBack(QLineEdit* box, int value)
{
    const QString text = QString::number(value);
    // The limit must grow first, because QLineEdit cuts text set beyond it: 120 in a two-character
    // box would read 12.
    if (text.size() > box->maxLength())
        box->setMaxLength(static_cast<int>(text.size()));
    box->setText(text);
}

} // namespace

BookPrintWindow::BookPrintWindow(const BookPrintKind& kind, QWidget* parent) : QDialog(parent)
{
    setObjectName(QString::fromLatin1(kind.name));
    setWindowTitle(QString::fromUtf16(kind.caption));
    setModal(true);
    build(kind);
}

void BookPrintWindow::build(const BookPrintKind& kind)
{
    auto* outer = new QVBoxLayout(this);
    // This layout, m_range and m_firstPage are members, so sections and rows can still be added
    // once build has returned.
    m_sections = new QVBoxLayout;
    outer->addLayout(m_sections);

    auto* range = named(new QGroupBox(QStringLiteral("范围"), this), QStringLiteral("Frame1"));
    m_range = new QFormLayout(range);
    auto* codes = new QHBoxLayout;
    // Index 0 is the first code of the range and 1 the last; request, checked and coverChosenBooks
    // read them that way.
    for (int i = 0; i < 2; ++i) {
        TxtCate[i] = named(new QLineEdit(this), QStringLiteral("TxtCate(%1)").arg(i));
        CateSelect[i] = named(new core::UCCommand(this), QStringLiteral("CateSelect(%1)").arg(i));
        connect(TxtCate[i], &QLineEdit::editingFinished, this, ui::guarded(this, [this] { coverChosenBooks(); }));
        codes->addWidget(TxtCate[i]);
        codes->addWidget(CateSelect[i]);
    }
    m_range->addRow(QStringLiteral("科目"), codes);
    TxtQSYH = centredBox(this, QStringLiteral("TxtQSYH"), QStringLiteral("1"));
    m_firstPage = new QHBoxLayout;
    m_firstPage->addWidget(TxtQSYH);
    m_range->addRow(QStringLiteral("起始打印页号"), m_firstPage);
    TxtDyBeg = centredBox(this, QStringLiteral("TxtDyBeg"), QStringLiteral("1"));
    TxtDyEnd = centredBox(this, QStringLiteral("TxtDyEnd"), QStringLiteral("1"));
    auto* pages = new QHBoxLayout;
    pages->addWidget(TxtDyBeg);
    pages->addWidget(TxtDyEnd);
    m_range->addRow(QStringLiteral("帐户目录页码范围  (指在预览打印目录中的页码)"), pages);
    m_sections->addWidget(range);
    m_sections->addWidget(buildFormat(kind));

    auto* buttons = new QHBoxLayout;
    const QString captions[] = {QStringLiteral("设置"), QStringLiteral("打印账页"), QStringLiteral("预览打印目录"),
                                QStringLiteral("取消")};
    // The position is the number Command1_Click switches on, so the captions and its cases must
    // stay in the same order.
    for (int i = 0; i < 4; ++i) {
        Command1[i] = named(new QPushButton(captions[i], this), QStringLiteral("Command1(%1)").arg(i));
        // In a dialog, push buttons are pressed by Enter by default; without this, Enter in a code
        // box could start a command.
        Command1[i]->setAutoDefault(false);
        connect(Command1[i], &QPushButton::clicked, this, ui::guarded(this, [this, i] { Command1_Click(i); }));
        buttons->addWidget(Command1[i]);
    }
    outer->addLayout(buttons);
}

QWidget* BookPrintWindow::buildFormat(const BookPrintKind& kind)
{
    auto* format = named(new QGroupBox(QStringLiteral("账页格式"), this), QStringLiteral("Frame2"));
    auto* form = new QFormLayout(format);
    CbZYGS = named(new QComboBox(this), QStringLiteral("CbZYGS"));
    // activated reports the user's own choices only, so filling the list in Form_Load starts no
    // count.
    connect(CbZYGS, &QComboBox::activated, this, ui::guarded(this, [this] { coverChosenBooks(); }));
    form->addRow(CbZYGS);
    const QString options[] = {QStringLiteral("打印账簿封面"), QStringLiteral("打印前可预览")};
    // Option 0 is the cover and option 1 the preview, read by these indexes in request and
    // Command1_Click.
    for (int i = 0; i < 2; ++i) {
        m_options[i] =
            named(new QCheckBox(options[i], this), QStringLiteral("%1(%2)").arg(QLatin1String(kind.optionName)).arg(i));
        form->addRow(m_options[i]);
    }
    txtMuLuHang = centredBox(this, QStringLiteral("txtMuLuHang"), QStringLiteral("25"), 2);
    txtYeHang = centredBox(this, QStringLiteral("txtYeHang"), QStringLiteral("25"), 2);
    // Boxes of a few digits stay that narrow: stretched across the window, a message shown over
    // them hid their digits and they looked emptied after a run.
    for (QLineEdit* rows : {txtMuLuHang, txtYeHang})
        rows->setMaximumWidth(rows->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 16);
    // The page rows change how many pages the books take, so they trigger a recount; the directory
    // rows are not part of the request and have no such connection.
    connect(txtYeHang, &QLineEdit::editingFinished, this, ui::guarded(this, [this] { coverChosenBooks(); }));
    form->addRow(QStringLiteral("目录行数:"), txtMuLuHang);
    form->addRow(QStringLiteral("帐页行数"), txtYeHang);
    Label2 = named(
        new QLabel(QStringLiteral("目录行数和帐页行数在执行预览打印时从模板计算得出（行数为EXCEL模板中，按下CTRL+END所在的行）。"
                                  "若不正确，最好在模板中删除多余的空白行。打印帐页时以左侧行数值为准。"),
                   this),
        QStringLiteral("Label2"));
    Label2->setWordWrap(true);
    form->addRow(Label2);
    return format;
}

// Needs gConn set, as the paper list comes from the database. The window's own loading comes last,
// when the shared boxes are already filled.
void BookPrintWindow::Form_Load()
{
    core::DisableCloseButton(this);
    TxtCate[0]->clear();
    TxtCate[1]->clear();
    CbZYGS->clear();
    for (const NamedChoice& paper : BookChoiceStore(*gConn).paperClasses())
        CbZYGS->addItem(paper.name, paper.id);
    // With no papers the index stays at -1, which checked refuses and coverChosenBooks passes
    // over.
    if (CbZYGS->count() > 0)
        CbZYGS->setCurrentIndex(0);
    loadOwn();
}

// QDialog sends the Escape key here too, so the empty body keeps that from closing the window.
void BookPrintWindow::reject()
{
    // Only 取消 closes the window.
}

BookPrintRequest BookPrintWindow::request() const
{
    BookPrintRequest r;
    r.firstCode = TxtCate[0]->text();
    r.lastCode = TxtCate[1]->text();
    r.months.businessDate = gWorkDate;
    // The id stored with the list entry, not its position; without a selection this is 0.
    r.paperId = CbZYGS->currentData().toInt();
    r.rowsPerPage = numberIn(txtYeHang);
    r.firstPageNumber = numberIn(TxtQSYH);
    r.printFrom = numberIn(TxtDyBeg);
    r.printTo = numberIn(TxtDyEnd);
    r.cover = m_options[0]->isChecked();
    r.preview = m_options[1]->isChecked();
    r.company = gCompanyName;
    r.userName = gUserName;
    r.yearText = gYearText;
    // Comes last, so it can replace anything set above, such as the months, which otherwise stay
    // at 1 to 12.
    completeRequest(r);
    return r;
}

// Sets the end of the print range to the last page of the chosen books. It runs while the user is
// still filling in the window, so incomplete or reversed input ends it without a message.
void BookPrintWindow::coverChosenBooks()
{
    const QString first = TxtCate[0]->text();
    const QString last = TxtCate[1]->text();
    if (first.isEmpty() || last.isEmpty() || first > last || CbZYGS->currentIndex() < 0
        || numberIn(txtYeHang) < core::SheetPaginator::kMinimumBookRows)
        return;
    core::WaitCursor wait;
    // A count of 0 leaves the box as it is; otherwise the count replaces whatever end page was
    // typed.
    if (const int pages = lastPage(request()); pages > 0)
        writeBack(TxtDyEnd, pages);
}

// Stops at the first failure, so one message appears at a time: page rows, first page number, code
// range, the window's own checks, then the paper.
bool BookPrintWindow::checked()
{
    if (numberIn(txtYeHang) < core::SheetPaginator::kMinimumBookRows) {
        ui::message(QStringLiteral("每页行数不能小于5，请更正。"));
        return false;
    }
    // The first page number is added to the run's page counter, which counts in 16 bits.
    if (!core::numberOfBox(*TxtQSYH, core::BoxReading::LeadingNumber, QStringLiteral("起始打印页号"),
                           std::numeric_limits<qint16>::min(), std::numeric_limits<qint16>::max()))
        return false;
    const QString first = TxtCate[0]->text();
    const QString last = TxtCate[1]->text();
    // Shows the text when the check fails and returns whether it did, which lets the loops below
    // leave at once.
    const auto fails = [](const RunCheck& c) {
        if (c.fails)
            ui::message(QString::fromUtf16(c.text), ui::Icon::Exclamation);
        return c.fails;
    };
    // Codes compare as text: ordinal, case-sensitive.
    for (const RunCheck& c :
         {RunCheck{first.isEmpty() || last.isEmpty(), u"请指定科目范围!"}, RunCheck{first > last, u"起始科目大于结止科目!"}})
        if (fails(c))
            return false;
    for (const RunCheck& c : ownChecks())
        if (fails(c))
            return false;
    return !fails({CbZYGS->currentIndex() < 0, u"请指定账页格式!"});
}

void BookPrintWindow::Command1_Click(int Index)
{
    switch (Index) {
    case 0: ui::choosePrinter({QString(), true}, this); return;
    case 1:
        if (checked())
            printBooks(m_options[1]->isChecked());
        return;
    case 2: printDirectory(); return;
    // Closes by unload, since reject does nothing in this window.
    case 3: ui::unload(*this); return;
    }
}

void BookPrintWindow::putProgress(int page)
{
    // A page of 0 or less ends the progress display and puts a caption back on the print button.
    Command1[1]->setText(page > 0 ? QStringLiteral("当前页:%1").arg(page) : QStringLiteral("打印帐页"));
}

void BookPrintWindow::printed()
{
    ui::message(QStringLiteral("帐页预览打印完毕。"));
}

void BookPrintWindow::refused(const common::StoreResult& refusal)
{
    ui::message(refusal.message, refusal.icon, ui::Buttons::Ok, ui::Answer::Ok, {}, this);
}

// An empty count means no book account was found, and the boxes then keep their values.
void BookPrintWindow::showDirectoryCount(const std::optional<DirectoryCount>& count)
{
    if (!count) {
        ui::message(QStringLiteral("未找到可打印的记录，请检查科目和日期范围。"));
        return;
    }
    // The next print takes its rows from this box, so its pages break where the directory counted
    // them. Setting the text does not emit editingFinished, so no recount follows.
    writeBack(txtYeHang, count->bookRows);
    writeBack(txtMuLuHang, count->entriesPerColumn);
    // Unlike coverChosenBooks, this writes a 0 as well, and with an end page of 0 a print run puts
    // out no book page.
    writeBack(TxtDyEnd, count->lastPage);
    ui::message(QStringLiteral("目录预览打印完毕。"));
}

} // namespace qm::books
