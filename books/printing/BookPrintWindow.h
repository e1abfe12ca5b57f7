#pragma once

// The window of a printed book (明细账打印, 总账打印): it collects the request (account range,
// first page number, page range, page format, cover, preview, the rows of a book page and of a
// directory column), checks it, and prints the books or previews their account directory; a
// directory run writes back the template's rows and the last book page. Whenever the books chosen
// change, the page range's end moves to their last page, so that the default range prints them
// whole. A BookPrintKind names what differs; each window adds its own controls and its printer.

#include "books/printing/BookDirectory.h"
#include "books/printing/BookPrintRequest.h"
#include "core/SignInContext.h"
#include "core/WaitCursor.h"

#include <QDialog>
#include <QScopeGuard>
#include <QVector>

#include <array>
#include <optional>

class QCheckBox;
class QComboBox;
class QFormLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

namespace qm::core {
class UCCommand;
} // namespace qm::core

namespace qm::books {

struct BookPrintKind {
    const char* name; // the window's object name
    const char16_t* caption;
    const char* optionName; // the two check boxes: "<name>(0)" cover, "<name>(1)" preview
};

class BookPrintWindow : public QDialog {
    Q_OBJECT
public:
    void Form_Load();
    void Command1_Click(int Index);

    // The request as the controls stand.
    BookPrintRequest request() const;

    std::array<QLineEdit*, 2> TxtCate{};
    std::array<core::UCCommand*, 2> CateSelect{};
    QLineEdit* TxtQSYH;
    QLineEdit* TxtDyBeg;
    QLineEdit* TxtDyEnd;
    QComboBox* CbZYGS;
    QLineEdit* txtMuLuHang;
    QLineEdit* txtYeHang;
    QLabel* Label2;
    std::array<QPushButton*, 4> Command1{};

public slots:
    void reject() override;

protected:
    struct RunCheck {
        bool fails;
        const char16_t* text;
    };

    BookPrintWindow(const BookPrintKind& kind, QWidget* parent);

    std::array<QCheckBox*, 2> m_options{}; // cover, preview
    QFormLayout* m_range;                  // 科目 first, then the page rows
    QHBoxLayout* m_firstPage;              // 起始打印页号
    QVBoxLayout* m_sections;               // the window's groups, above the buttons

    // What a window adds to the request, to the checks (after the codes, before the format) and
    // to loading.
    virtual void completeRequest(BookPrintRequest&) const {}
    virtual QVector<RunCheck> ownChecks() const { return {}; }
    virtual void loadOwn() {}
    // The runs: 打印账页 after the checks, 预览打印目录, and the last page of the chosen books.
    virtual void printBooks(bool preview) = 0;
    virtual void printDirectory() = 0;
    virtual int lastPage(const BookPrintRequest& request) = 0;

    // The page range's end moves to the last page of the books now chosen.
    void coverChosenBooks();

    // The runs of a `Printer` (BookPrinter, GeneralBookPrinter) on the request as the controls
    // stand. The books: 打印账页 shows the page being written and gets its caption back however
    // the run ends; a run that wrote pages says so. The directory: its counts written back, or the
    // message that nothing was found. The last page of the books chosen.
    template <class Printer>
    void printBooksOf(bool preview);
    template <class Printer>
    void printDirectoryOf(bool preview);
    template <class Printer>
    int lastPageOf(const BookPrintRequest& request) const
    {
        return Printer(*gConn, request).catalogue(request.rowsPerPage).lastPage;
    }

private:
    void build(const BookPrintKind& kind);
    QWidget* buildFormat(const BookPrintKind& kind);
    bool checked();
    // "当前页:<page>" on 打印账页; 0 puts its caption back.
    void putProgress(int page);
    void printed();
    void refused(const common::StoreResult& refusal);
    void showDirectoryCount(const std::optional<DirectoryCount>& count);
};

template <class Printer>
void BookPrintWindow::printBooksOf(bool preview)
{
    BookPrintRequest r = request();
    r.preview = preview;
    Printer printer(*gConn, r);
    printer.onProgress([this](int page) { putProgress(page); });
    common::StoreValue<bool> any;
    {
        core::WaitCursor wait;
        const auto caption = qScopeGuard([this] { putProgress(0); });
        any = printer.printBooks();
    }
    if (!any)
        refused(any.result);
    else if (any.value)
        printed();
}

template <class Printer>
void BookPrintWindow::printDirectoryOf(bool preview)
{
    BookPrintRequest r = request();
    r.preview = preview;
    common::StoreValue<std::optional<DirectoryCount>> count;
    {
        core::WaitCursor wait;
        count = Printer(*gConn, r).printDirectory();
    }
    if (!count)
        refused(count.result);
    else
        showDirectoryCount(count.value);
}

} // namespace qm::books
