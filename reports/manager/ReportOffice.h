#pragma once

// The office of the report window: every task that needs one starts it anew and ends it here,
// asking about a shown workbook with unsaved changes as the office would. A finished workbook is
// shown in an office window where one can be shown, else in its preview; a book to edit is shown
// in an office window only.

#include "platform/office/Workbook.h"

#include <functional>
#include <memory>
#include <optional>

class QWidget;

namespace qm::office {
class Application;
class OfficeError;
} // namespace qm::office

namespace qm::reports {

class OpenedBooks;

class ReportOffice {
public:
    explicit ReportOffice(QWidget* parent);
    ~ReportOffice();
    ReportOffice(const ReportOffice&) = delete;
    ReportOffice& operator=(const ReportOffice&) = delete;

    // Ends the office there is (asking about a changed book) and, with `start`, starts a new one.
    void ResetExcel(bool start);
    // Shows the finished workbook xlBook.
    void showFinishedBook();
    // Shows a book to edit on one of its sheets; false after the reason was said (no office
    // window can be shown) or `failure` was called.
    using Failure = std::function<void(const office::OfficeError&)>;
    bool showBook(const QString& local, const QString& sheet, const Failure& failure);
    // Brings the shown book in front again, over a question asked while the user works in it;
    // nothing once the user has closed it.
    void raiseBook();
    // The template books and earlier periods' workbooks the runs read, held from one run to the
    // next (hidden, read-only) and let go when the office ends without a new start.
    OpenedBooks& heldBooks();

    std::unique_ptr<office::Application> xlApp;
    std::optional<office::Workbook> xlBook;

private:
    QWidget* m_parent;
    std::unique_ptr<office::Application> m_booksOffice;
    std::unique_ptr<OpenedBooks> m_heldBooks;
};

} // namespace qm::reports
