/*
 * Prints partners by filling one template sheet again and again, a page at a time, and handing it
 * to the callback. The callback must finish with the sheet before it returns, because the next
 * page overwrites the same cells.
 */
#include "accounts/PartnerListPrinter.h"

#include "accounts/ChartPrintSource.h"
#include "accounts/PartnerPrintouts.h"
#include "platform/office/Application.h"
#include "platform/office/Range.h"
#include "platform/office/Worksheet.h"


namespace qm::accounts {

namespace {
constexpr int kFirstRow = 4;
}

const QString PartnerListPrinter::kSheet = QStringLiteral("基础信息表");

void PartnerListPrinter::fillPages(const QString& title, const QVector<Partner>& partners,
                                   const std::function<void(office::Worksheet&)>& pageDone)
{
    withReportSheet(m_application, kSheet, [&](office::Worksheet& sheet) {
        sheet.range(QStringLiteral("A1")).setValue(title);
        // Rounded up: 80 partners give (80 + 36) / 37 = 3 pages. No partners give 0 pages, and the
        // callback is not called.
        const int pages = pageCount(static_cast<int>(partners.size()));
        qsizetype next = 0;
        for (int page = 1; page <= pages; ++page) {
            sheet.range(QStringLiteral("A42")).setValue(ChartPrintSource::pageLine(pages, page));
            // Rows past the last partner are written as blanks to clear the previous page: of 80
            // partners, page 3 holds 6 and blanks 31 rows.
            for (int r = kFirstRow; r < kFirstRow + kLinesPerPage; ++r) {
                const bool has = next < partners.size();
                const Partner p = has ? partners.at(next++) : Partner{};
                sheet.cells(r, 1).setValue(has ? QString::number(p.id) : QString());
                sheet.cells(r, 2).setValue(p.name);
                sheet.cells(r, 3).setValue(p.zjm);
            }
            pageDone(sheet);
        }
    });
}

} // namespace qm::accounts
