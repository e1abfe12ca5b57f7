#include "accounts/PartnerListPrinter.h"

#include "accounts/ReportSheetTemplate.h"
#include "platform/office/Application.h"
#include "platform/office/Range.h"
#include "platform/office/Workbook.h"
#include "platform/office/Worksheet.h"

#include <QScopeGuard>

namespace qm::accounts {

namespace {
constexpr int kFirstRow = 4;
}

const QString PartnerListPrinter::kSheet = QStringLiteral("基础信息表");

void PartnerListPrinter::fillPages(const QString& title, const QVector<Partner>& partners,
                                   const std::function<void(office::Worksheet&)>& pageDone)
{
    office::Workbook book = m_application.openWorkbook(reportSheetTemplate(kSheet));
    const auto closeBook = qScopeGuard([&book] {
        book.setSaved(true);
        book.close();
    });
    office::Worksheet sheet = book.worksheet(kSheet);
    sheet.range(QStringLiteral("A1")).setValue(title);
    const int pages = pageCount(static_cast<int>(partners.size()));
    qsizetype next = 0;
    for (int page = 1; page <= pages; ++page) {
        sheet.range(QStringLiteral("A42")).setValue(QStringLiteral("本表   共 %1 页  第 %2 页").arg(pages).arg(page));
        for (int r = kFirstRow; r < kFirstRow + kLinesPerPage; ++r) {
            const bool has = next < partners.size();
            const Partner p = has ? partners.at(next++) : Partner{};
            sheet.cells(r, 1).setValue(has ? QString::number(p.id) : QString());
            sheet.cells(r, 2).setValue(p.name);
            sheet.cells(r, 3).setValue(p.zjm);
        }
        pageDone(sheet);
    }
}

} // namespace qm::accounts
