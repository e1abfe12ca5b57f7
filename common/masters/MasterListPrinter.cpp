#include "common/masters/MasterListPrinter.h"

#include "core/WaitCursor.h"
#include "platform/office/Application.h"
#include "platform/office/OfficeError.h"
#include "platform/office/Range.h"
#include "platform/office/Worksheet.h"
#include "platform/ui/HandlerGuard.h"

namespace qm::common {

const QString MasterListPrinter::kSheet = QStringLiteral("基础信息表");

core::ListSheet MasterListPrinter::listSheet(const QString& title, const QVector<MasterListLine>& lines)
{
    core::ListSheet list{kSheet, 4, kLinesPerPage, kColumns, {}, {}, {}};
    for (const MasterListLine& line : lines) {
        core::ListLine cells;
        for (int c = 0; c < kColumns; ++c)
            cells.append(line.cells.value(c));
        list.lines.append(cells);
    }
    list.writeOnce = [title](office::Worksheet& sheet) { sheet.range(QStringLiteral("A1")).setValue(title); };
    list.writePage = core::pageLineIn(QStringLiteral("A42"));
    return list;
}

int MasterListPrinter::pageCount(int lines)
{
    return core::SheetPaginator(kLinesPerPage).pageCount(lines);
}

void MasterListPrinter::fillPages(const QString& title, const QVector<MasterListLine>& lines,
                                  const std::function<void(office::Worksheet&)>& pageDone)
{
    m_printer.fillPages(listSheet(title, lines), [&pageDone](office::Worksheet& sheet, int, int) {
        pageDone(sheet);
        return true;
    });
}

void printMasterList(const QString& title, const QVector<MasterListLine>& lines, ListOutput output, QWidget* parent)
{
    const core::ListSheet list = MasterListPrinter::listSheet(title, lines);
    if (output == ListOutput::Printer) {
        core::ListSheetPrinter::print(list, parent);
        return;
    }
    core::WaitCursor wait;
    try {
        office::Application excel;
        core::ListSheetPrinter(excel).fillPages(list, core::ListSheetPrinter::toPreview());
    } catch (const office::OfficeError& e) {
        wait.restore();
        ui::showFailure(e, parent);
    }
}

} // namespace qm::common
