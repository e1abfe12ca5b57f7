#include "vouchers/print/VoucherBatchPrint.h"

#include "core/PagedSheetPrint.h"
#include "core/PrintDestination.h"
#include "core/SheetPaginator.h"
#include "core/TemplateWorkbook.h"
#include "core/VoucherPrint.h"
#include "core/VoucherPrintout.h"
#include "core/WaitCursor.h"
#include "platform/db/DbError.h"
#include "platform/office/OfficeError.h"
#include "platform/office/Worksheet.h"
#include "platform/ui/HandlerGuard.h"
#include "vouchers/common/VoucherMessages.h"
#include "vouchers/query/VoucherQueryStore.h"

namespace qm::vouchers {

namespace {

// The cells a voucher writes only when it is posted or audited; the next voucher of the run
// must find the template's own text there again.
class SignatureCells {
public:
    explicit SignatureCells(office::Worksheet& sheet)
        : m_sheet(sheet),
          m_poster(sheet.range(QStringLiteral("C12")).value()),
          m_auditor(sheet.range(QStringLiteral("E12")).value())
    {
    }
    void restore()
    {
        m_sheet.range(QStringLiteral("C12")).setValue(m_poster);
        m_sheet.range(QStringLiteral("E12")).setValue(m_auditor);
    }

private:
    office::Worksheet& m_sheet;
    QVariant m_poster;
    QVariant m_auditor;
};

} // namespace

db::RowSet VoucherBatchPrint::select(const VoucherSelection& selection)
{
    return VoucherQueryStore(m_connection).select(selection);
}

VoucherBatchPrint::Outcome VoucherBatchPrint::print(db::RowSet vouchers, const QString& pdfName, QWidget* parent)
{
    if (vouchers.recordCount() == 0) {
        exclaim(QStringLiteral("无凭证可打印!"), parent);
        return Outcome::NothingToPrint;
    }
    std::optional<core::PrintDestination> destination = core::PrintDestination::choose(pdfName, parent);
    if (!destination)
        return Outcome::Cancelled;
    core::WaitCursor wait;
    try {
        vouchers.moveFirst();
        core::TemplateWorkbook book(core::VoucherPrintout::kTemplate);
        office::Worksheet sheet = book.worksheet(core::VoucherPrintout::kSheet);
        SignatureCells signatures(sheet);
        core::VoucherPrintSource source(m_connection);
        const core::SheetPaginator paginator(core::SheetPaginator::kDocumentLines);
        for (; !vouchers.eof(); vouchers.moveNext()) {
            const int cerID = vouchers.integer(QStringLiteral("凭证号"));
            const QDate cerDate = vouchers.date(QStringLiteral("凭证日期"));
            core::VoucherPrintData data;
            const core::VoucherPrintSource::Result found = source.read(cerID, cerDate, data);
            if (found == core::VoucherPrintSource::Result::NoLines) {
                exclaim(core::voucherWithoutLinesText(cerDate, cerID), parent);
                continue;
            }
            if (found == core::VoucherPrintSource::Result::NoVoucher)
                continue; // deleted at another workstation since the selection
            signatures.restore();
            const core::VoucherPrintout printout(data);
            core::printPagesOn(sheet, printout, {1, paginator.pageCount(printout.lineCount())}, core::PageOutput::Print,
                               *destination);
        }
        book.close();
        wait.restore();
        destination->finish(parent);
        return Outcome::Printed;
    } catch (const office::OfficeError& e) {
        wait.restore();
        ui::showFailure(e);
    } catch (const db::DbError& e) {
        wait.restore();
        ui::showFailure(e);
    }
    return Outcome::Failed;
}

} // namespace qm::vouchers
