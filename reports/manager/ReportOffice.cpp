#include "reports/manager/ReportOffice.h"

#include "platform/office/Application.h"
#include "platform/office/OfficeError.h"
#include "platform/office/OfficeSession.h"
#include "reports/common/Prompts.h"
#include "reports/common/ReportWorkbooks.h"

#include <QFileInfo>

namespace qm::reports {

ReportOffice::ReportOffice(QWidget* parent) : m_parent(parent)
{
}

ReportOffice::~ReportOffice() = default;

void ReportOffice::ResetExcel(bool start)
{
    if (xlApp) {
        if (xlBook && xlBook->isOpen()) {
            try {
                // A workbook without a file of its own (a generated one) has nowhere to be saved to.
                const QString name = QFileInfo(xlBook->path()).fileName();
                if (!name.isEmpty() && !xlBook->saved()
                    && confirmed(QStringLiteral("是否保存对<") + name + QStringLiteral(">的更改？"), m_parent))
                    xlBook->save();
            } catch (const office::OfficeError&) {
                // the user closed the book in the office meanwhile: nothing left to ask about
            }
        }
        xlBook.reset();
        xlApp.reset();
    }
    if (start) {
        xlApp = std::make_unique<office::Application>();
    } else {
        m_heldBooks.reset();
        m_booksOffice.reset();
    }
}

OpenedBooks& ReportOffice::heldBooks()
{
    if (!m_heldBooks) {
        m_booksOffice = std::make_unique<office::Application>();
        m_heldBooks = std::make_unique<OpenedBooks>(*m_booksOffice);
    }
    return *m_heldBooks;
}

void ReportOffice::showFinishedBook()
{
    if (office::OfficeSession::shared().showsWindows())
        xlApp->setVisible(true);
    else
        xlBook->printPreview();
}

bool ReportOffice::showBook(const QString& local, const QString& sheet, const Failure& failure)
{
    // The book is worked on in an office window; where none can be shown, the user is told why
    // and what to install rather than left with nothing on the screen.
    if (const office::OfficeSession& office = office::OfficeSession::shared(); !office.showsWindows()) {
        warn(office.noWindowsReason(), m_parent);
        return false;
    }
    try {
        ResetExcel(true);
        xlApp->setVisible(true);
        xlBook = xlApp->openWorkbookForEditing(local);
        office::Worksheet shownSheet = xlBook->worksheet(sheet);
        shownSheet.activate();
        // The user works in the office's window while the program waits for an answer.
        xlBook->bringToFront();
        return true;
    } catch (const office::OfficeError& e) {
        failure(e);
        return false;
    }
}

void ReportOffice::raiseBook()
{
    if (!xlBook || !xlBook->isOpen())
        return;
    try {
        xlBook->bringToFront();
    } catch (const office::OfficeError&) {
        // closed in the office meanwhile: nothing to bring forward
    }
}

} // namespace qm::reports
