/*
 * Sends one sheet to a PDF file, a printer or the preview window through the office's UNO
 * interfaces. The PDF export is the shared step: previewing wraps it in a temporary file, and
 * printing goes through it, without touching a printer, when the session names a print folder.
 * Otherwise printing settles the printer first and then makes the sheet the active one.
 */
#include "platform/office/SheetOutput.h"

#include "platform/office/OfficeConnection.h"
#include "platform/office/OfficeHandles.h"
#include "platform/office/OfficeSession.h"
#include "platform/ui/PdfPreview.h"

#include <com/sun/star/frame/XController.hpp>
#include <com/sun/star/frame/XModel.hpp>
#include <com/sun/star/frame/XStorable.hpp>
#include <com/sun/star/io/IOException.hpp>
#include <com/sun/star/sheet/XSpreadsheetView.hpp>
#include <com/sun/star/view/XPrintable.hpp>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

namespace qm::office::detail {

using namespace uno;

namespace {

Reference<css::frame::XController> controllerOf(const SheetData& sheet)
{
    return Reference<css::frame::XModel>(sheet.book->open(), UNO_QUERY_THROW)->getCurrentController();
}

// The next free job file of the print folder: print-0001.pdf, print-0002.pdf...
QString nextJobFile(const QString& folder)
{
    QDir dir(folder);
    dir.mkpath(QStringLiteral("."));
    // Counting starts at 1 on each call, so a gap is filled first: with print-0001.pdf and
    // print-0003.pdf there, the result is print-0002.pdf. Four digits are a minimum width, and
    // 12345 gives print-12345.pdf.
    for (int n = 1;; ++n) {
        QString file = dir.filePath(QStringLiteral("print-%1.pdf").arg(n, 4, 10, QLatin1Char('0')));
        if (!QFileInfo::exists(file))
            return file;
    }
}

} // namespace

// The preview is the PDF file that `write` makes, in the program's own preview window, which
// the caller waits for as it waited for the spreadsheet's preview; the file goes with the window.
void previewAsPdf(const std::function<void(const QString& path)>& write)
{
    QTemporaryFile file(QDir::temp().filePath(QStringLiteral("quillmark-preview-XXXXXX.pdf")));
    if (!file.open())
        throw OfficeError(OfficeError::kPermissionDenied, QStringLiteral("无法建立预览文件：%1").arg(file.errorString()));
    // Closing gives up the handle but keeps the file and its name, so that `write` can fill it by
    // path. The file is deleted when the object goes out of scope, also when `write` throws.
    file.close();
    write(file.fileName());
    if (!ui::showPreview({file.fileName(), QStringLiteral("打印预览")}, QApplication::activeWindow())) {
        file.setAutoRemove(false); // the user may still open it
        throw OfficeError(OfficeError::kApplicationDefined,
                          QStringLiteral("预览无法显示，打印文件在：%1").arg(QDir::toNativeSeparators(file.fileName())));
    }
}

void activate(const SheetData& sheet)
{
    Reference<css::sheet::XSpreadsheetView>(controllerOf(sheet), UNO_QUERY_THROW)->setActiveSheet(sheet.open());
}

void exportSheetPdf(const SheetData& sheet, const QString& path)
{
    const QString what = QStringLiteral("导出 PDF 文件 %1").arg(QDir::toNativeSeparators(path));
    guarded(what, [&] {
        // Selection limits the export to this sheet; without it the filter takes the whole
        // workbook.
        const Sequence<css::beans::PropertyValue> filterData = properties({{"Selection", Any(sheet.open())}});
        try {
            Reference<css::frame::XStorable>(sheet.book->open(), UNO_QUERY_THROW)
                ->storeToURL(
                    fileUrl(QFileInfo(path).absoluteFilePath()),
                    properties({{"FilterName", Any(rtl::OUString("calc_pdf_Export"))}, {"FilterData", Any(filterData)}}));
        } catch (const css::io::IOException& e) {
            // Caught here, inside guarded, so that a failed write carries kPermissionDenied and
            // names the path.
            throw OfficeError(OfficeError::kPermissionDenied, QStringLiteral("%1：文件无法写入（%2）").arg(what, describe(e)));
        }
    });
}

void printSheet(const SheetData& sheet, const QString& printer)
{
    const QString folder = sheet.book->session->printFolder();
    if (!folder.isEmpty()) {
        exportSheetPdf(sheet, nextJobFile(folder));
        return;
    }
    guarded(QStringLiteral("打印工作表"), [&] {
        const Reference<css::view::XPrintable> printable(sheet.book->open(), UNO_QUERY_THROW);
        // An empty name leaves the document's present printer in place. The name is then read back
        // from the document, and an empty one ends the job before anything is printed.
        if (!printer.isEmpty())
            printable->setPrinter(properties({{"Name", Any(toOU(printer))}}));
        rtl::OUString chosen;
        for (const css::beans::PropertyValue& p : printable->getPrinter())
            if (p.Name == "Name")
                p.Value >>= chosen;
        if (chosen.isEmpty())
            throw OfficeError(OfficeError::kApplicationDefined, QStringLiteral("没有安装打印机。"));
        // Calc prints the selected sheets, which is the active one.
        activate(sheet);
        // Wait makes the request synchronous; otherwise print could return while the job still
        // runs.
        printable->print(properties({{"Wait", Any(true)}}));
    });
}

void previewSheet(const SheetData& sheet)
{
    previewAsPdf([&](const QString& path) { exportSheetPdf(sheet, path); });
}

} // namespace qm::office::detail
