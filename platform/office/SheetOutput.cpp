#include "platform/office/SheetOutput.h"

#include "platform/office/OfficeConnection.h"
#include "platform/office/OfficeHandles.h"
#include "platform/office/OfficeSession.h"

#include <com/sun/star/awt/XWindow.hpp>
#include <com/sun/star/frame/DispatchHelper.hpp>
#include <com/sun/star/frame/XController.hpp>
#include <com/sun/star/frame/XDispatchProvider.hpp>
#include <com/sun/star/frame/XFrame.hpp>
#include <com/sun/star/frame/XModel.hpp>
#include <com/sun/star/frame/XStorable.hpp>
#include <com/sun/star/io/IOException.hpp>
#include <com/sun/star/lang/XServiceInfo.hpp>
#include <com/sun/star/sheet/XSpreadsheetView.hpp>
#include <com/sun/star/view/XPrintable.hpp>

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QTemporaryFile>
#include <QThread>
#include <QUrl>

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
    for (int n = 1;; ++n) {
        const QString file = dir.filePath(QStringLiteral("print-%1.pdf").arg(n, 4, 10, QLatin1Char('0')));
        if (!QFileInfo::exists(file))
            return file;
    }
}

bool inPreview(const Reference<css::frame::XFrame>& frame)
{
    try {
        const Reference<css::lang::XServiceInfo> view(frame->getController(), UNO_QUERY);
        return view.is() && !view->supportsService(rtl::OUString("com.sun.star.sheet.SpreadsheetView"));
    } catch (const css::uno::Exception&) {
        return false;  // the user closed the window, and the document with it
    }
}

// Shows the sheet's preview in an office window and waits, as Excel's preview does, until the
// user leaves it (or closes the window).
void previewInWindow(const SheetData& sheet)
{
    const Reference<css::frame::XFrame> frame = guarded(QStringLiteral("打印预览"), [&] {
        activate(sheet);
        const Reference<css::frame::XFrame> f = controllerOf(sheet)->getFrame();
        f->getContainerWindow()->setVisible(true);
        const Reference<css::frame::XDispatchHelper> dispatcher =
            css::frame::DispatchHelper::create(sheet.book->session->connection().context());
        dispatcher->executeDispatch(Reference<css::frame::XDispatchProvider>(f, UNO_QUERY_THROW),
                                    rtl::OUString(".uno:PrintPreview"), rtl::OUString(), 0, {});
        return f;
    });
    QElapsedTimer started;
    started.start();
    bool seen = false;
    while (true) {
        const bool now = inPreview(frame);
        seen = seen || now;
        if (!now && (seen || started.elapsed() > 5000))
            break;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(50);
    }
    try {
        if (!sheet.book->shown)
            frame->getContainerWindow()->setVisible(false);
    } catch (const css::uno::Exception&) {
        // the user closed the window, and the document went with it
    }
}

} // namespace

// Without an office window the preview is a PDF file, written by `write`, in the desktop's viewer.
void previewAsPdf(const std::function<void(const QString& path)>& write)
{
    QTemporaryFile file(QDir::temp().filePath(QStringLiteral("quillmark-preview-XXXXXX.pdf")));
    file.setAutoRemove(false);
    if (!file.open())
        throw OfficeError(OfficeError::kPermissionDenied,
                          QStringLiteral("无法建立预览文件：%1").arg(file.errorString()));
    file.close();
    write(file.fileName());
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(file.fileName())))
        throw OfficeError(OfficeError::kApplicationDefined,
                          QStringLiteral("没有可以打开预览文件的程序：%1").arg(file.fileName()));
}

void activate(const SheetData& sheet)
{
    Reference<css::sheet::XSpreadsheetView>(controllerOf(sheet), UNO_QUERY_THROW)->setActiveSheet(sheet.open());
}

void exportSheetPdf(const SheetData& sheet, const QString& path)
{
    const QString what = QStringLiteral("导出 PDF 文件 %1").arg(QDir::toNativeSeparators(path));
    guarded(what, [&] {
        const Sequence<css::beans::PropertyValue> filterData = properties({{"Selection", Any(sheet.open())}});
        try {
            Reference<css::frame::XStorable>(sheet.book->open(), UNO_QUERY_THROW)
                ->storeToURL(fileUrl(QFileInfo(path).absoluteFilePath()),
                             properties({{"FilterName", Any(rtl::OUString("calc_pdf_Export"))},
                                         {"FilterData", Any(filterData)}}));
        } catch (const css::io::IOException& e) {
            throw OfficeError(OfficeError::kPermissionDenied,
                              QStringLiteral("%1：文件无法写入（%2）").arg(what, describe(e)));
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
        printable->print(properties({{"Wait", Any(true)}}));
    });
}

void previewSheet(const SheetData& sheet)
{
    if (sheet.book->session->showsWindows())
        previewInWindow(sheet);
    else
        previewAsPdf([&](const QString& path) { exportSheetPdf(sheet, path); });
}

} // namespace qm::office::detail
