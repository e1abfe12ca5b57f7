/*
 * Prints a list through one report sheet that is filled again for each page. printMasterList
 * starts the spreadsheet application, and fillPages writes a page and calls back to have it
 * previewed or printed before the next page overwrites it.
 */
#include "accounts/common/MasterListPrinter.h"

#include "accounts/common/ReportSheetTemplate.h"
#include "platform/office/Application.h"
#include "platform/office/OfficeError.h"
#include "platform/office/Worksheet.h"
#include "platform/ui/Messages.h"

#include <QApplication>
#include <QScopeGuard>

namespace qm::accounts {

namespace {

constexpr int kFirstRow = 4;
const QString kPageCell = QStringLiteral("A42");

} // namespace

const QString MasterListPrinter::kSheet = QStringLiteral("基础信息表");

void MasterListPrinter::fillPages(const QString& title, const QVector<MasterListLine>& lines,
                                  const std::function<void(office::Worksheet&)>& pageDone)
{
    fillReportSheet(m_application, kSheet, [&](office::Worksheet& sheet) {
        sheet.range(QStringLiteral("A1")).setValue(title);
        const int pages = pageCount(static_cast<int>(lines.size()));
        qsizetype next = 0;
        for (int page = 1; page <= pages; ++page) {
            sheet.range(kPageCell).setValue(reportPageLine(pages, page));
            for (int r = kFirstRow; r < kFirstRow + kLinesPerPage; ++r) {
                // Past the last line the cells are written empty, which clears what the page
                // before left there. With 5 lines on a last page, the rows from the sixth on are
                // blanked.
                const QStringList cells = next < lines.size() ? lines.at(next++).cells : QStringList();
                // Sheet columns count from 1, the line's cells from 0; a line with fewer cells
                // leaves the remaining columns empty.
                for (int c = 0; c < kColumns; ++c)
                    sheet.cells(r, c + 1).setValue(cells.value(c));
            }
            // Must come before the next page, as all pages share the same cells.
            pageDone(sheet);
        }
    });
}

void printMasterList(const QString& title, const QVector<MasterListLine>& lines, ListOutput output)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The override cursor is a stack in Qt, so this guard pairs the push above with one pop on
    // every way out.
    const auto restore = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    try {
        // Created inside the try, so a failure to start the application is reported like a failure
        // while filling.
        office::Application excel;
        MasterListPrinter(excel).fillPages(title, lines, [output](office::Worksheet& sheet) {
            if (output == ListOutput::Preview)
                sheet.printPreview();
            else
                sheet.printOut();
        });
    } catch (const office::OfficeError& e) {
        ui::message(ui::errorText(e.number(), e.description()), ui::Icon::Critical);
    }
}

} // namespace qm::accounts
