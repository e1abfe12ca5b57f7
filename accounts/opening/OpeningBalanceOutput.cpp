/*
 * Carries out the print and export commands by joining three steps: OpeningBalancePrintSource
 * turns a grid into rows, OpeningBalancePrinter lays them out, and the platform's dialogs ask for
 * a target or report the result. The exports ask for the path first, so a cancelled dialog never
 * starts the office application. The year text and the account set come from the globals gYearText
 * and gZT, read when a command runs.
 */
#include "accounts/opening/OpeningBalanceOutput.h"

#include "accounts/opening/OpeningBalancePrinter.h"
#include "core/SignInContext.h"
#include "core/WaitCursor.h"
#include "platform/office/Application.h"
#include "platform/office/OfficeError.h"
#include "platform/office/Range.h"
#include "platform/office/Worksheet.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/Messages.h"

#include <QAction>
#include <QDesktopServices>
#include <QDir>
#include <QMenu>
#include <QUrl>

#include <optional>

namespace qm::accounts {

namespace {

// The workbook a table is exported to; none when the user cancelled.
std::optional<QString> workbookTarget(const QString& proposed, QWidget* parent)
{
    return ui::fileToSave(QStringLiteral("Excel 文件 (*.xls)|*.xls"), QStringLiteral("xls"), proposed, parent);
}

// Runs `work` on an office application of its own and tells whether it finished. Only OfficeError
// is turned into a message and false; any other exception passes on to the caller.
template <typename Work>
bool runInOffice(Work work)
{
    core::WaitCursor wait;
    try {
        // Created inside the try block, so that an office that fails to start is reported like a
        // failure in `work`, and is gone before the handler shows its message.
        office::Application excel;
        work(excel);
        return true;
    } catch (const office::OfficeError& e) {
        // The normal pointer has to be back before the message opens, as `wait` itself lives until
        // the function returns.
        wait.restore();
        ui::showFailure(e);
        return false;
    }
}

void printPages(const QString& sheetName, const QVector<PrintedRow>& rows, const OpeningBalancePrinter::PageHeader& header,
                QWidget* parent)
{
    core::ListSheetPrinter::print(OpeningBalancePrinter::listSheet(sheetName, rows, header), parent);
}

} // namespace

void OpeningBalanceOutput::printAccounts(const ui::FlexGrid& grid, int month, const QString& monthText, QWidget* parent)
{
    // A local copy for the lambda to capture, so every page carries the year read at the start.
    const QString year = gYearText;
    printPages(
        OpeningBalancePrintSource::kAccountSheet, OpeningBalancePrintSource::accountRows(grid, month),
        [year, monthText](office::Worksheet& sheet, int pages, int page) {
            sheet.range(QStringLiteral("B2")).setValue(OpeningBalancePrintSource::accountPageTitle(year, monthText, pages, page));
        },
        parent);
}

void OpeningBalanceOutput::exportAccounts(const ui::FlexGrid& grid, int month, const QString& monthText, QWidget* parent)
{
    const std::optional<QString> path = workbookTarget(OpeningBalancePrintSource::kAccountSheet + QStringLiteral(".xls"), parent);
    if (!path)
        return;
    const bool saved = runInOffice([&](office::Application& excel) {
        OpeningBalancePrinter(excel).saveAll(OpeningBalancePrintSource::kAccountSheet,
                                             OpeningBalancePrintSource::accountRows(grid, month),
                                             OpeningBalancePrintSource::accountTitle(gYearText, monthText), *path);
    });
    // The viewer is tried only once the workbook is stored; the message appears when the desktop
    // could not open it, and then names the path in native separators.
    if (saved && !QDesktopServices::openUrl(QUrl::fromLocalFile(*path)))
        ui::message(QStringLiteral("期初余额表已导出到 %1，本机没有可以打开此文件的程序。").arg(QDir::toNativeSeparators(*path)),
                    ui::Icon::Information);
}

void OpeningBalanceOutput::printDetails(const QString& sheetName, const QVector<PrintedRow>& rows, int month, QWidget* parent)
{
    const QString title = OpeningBalancePrintSource::detailTitle(gYearText, month);
    printPages(
        sheetName, rows,
        [title](office::Worksheet& sheet, int pages, int page) {
            // The title written on page 1 stays in the sheet while later pages are filled, whereas
            // the page line differs on every page and is written each time.
            if (page == 1)
                sheet.range(QStringLiteral("B2")).setValue(title);
            sheet.range(QStringLiteral("A29")).setValue(OpeningBalancePrintSource::detailPageLine(pages, page));
        },
        parent);
}

void OpeningBalanceOutput::exportDetails(const ui::FlexGrid& grid, const QString& code, const QString& name, QWidget* parent)
{
    const std::optional<QString> path = workbookTarget(QStringLiteral("余额表.xls"), parent);
    bool done = false;
    if (path) {
        // The inner block ends the wait cursor before the result message is shown. The error's own
        // text is not shown here, unlike in runInOffice.
        const core::WaitCursor wait;
        try {
            office::Application excel;
            OpeningBalancePrinter(excel).exportGrid(grid, gZT, code + QStringLiteral(" - ") + name, *path);
            done = true;
        } catch (const office::OfficeError&) {
            done = false;
        }
    }
    ui::message(done ? QStringLiteral("导出成功!") : QStringLiteral("导出失败!"), ui::Icon::Information);
}

void OpeningBalanceOutput::addPrintMenu(QAction& print, QWidget* parent, const std::function<void(const QString& key)>& click)
{
    // The parent owns the menu and deletes it with its entries; setMenu below only attaches it to
    // the button.
    auto* menu = new QMenu(parent);
    menu->setObjectName(QStringLiteral("PrintMenu"));
    for (const auto& [key, caption] : {std::pair{"Printer", u"打印机"}, std::pair{"Excel", u"Excel 文件"}}) {
        QAction* entry = menu->addAction(QString::fromUtf16(caption));
        entry->setObjectName(QLatin1String(key));
        // A structured binding cannot be captured by a lambda in C++17, and the click comes long
        // after the loop, so the key is copied into a string of its own.
        const QString k = QLatin1String(key);
        QObject::connect(entry, &QAction::triggered, menu, ui::guarded(parent, [click, k] { click(k); }));
    }
    print.setMenu(menu);
}

} // namespace qm::accounts
