/*
 * Sends each sheet of a printout either to a printer or, as a PDF of its own, into a temporary
 * folder whose files are joined at the end. choose() settles the target, put() is called once for
 * each print job, and finish() must follow the last put(), since the named file is written only
 * there. print() runs these in that order and turns office and database failures into a message
 * and a false result. An empty m_pdfFile marks a destination on paper.
 */
#include "core/PrintDestination.h"

#include "core/WaitCursor.h"
#include "platform/db/DbError.h"
#include "platform/office/OfficeError.h"
#include "platform/office/OfficeSession.h"
#include "platform/office/Worksheet.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/Messages.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStringList>

namespace qm::core {

namespace {

[[noreturn]] void cannotWrite(const QString& file, const QString& why)
{
    throw office::OfficeError(office::OfficeError::kPermissionDenied,
                              QStringLiteral("无法写入 PDF 文件 %1：%2").arg(QDir::toNativeSeparators(file), why));
}

// The pages, in order, as one PDF file.
void joinPages(const QStringList& pages, const QString& file)
{
    // QFile::copy never overwrites, so an old file has to go first; one that can't be removed
    // stops the printout before anything is joined.
    if (QFile::exists(file) && !QFile::remove(file))
        cannotWrite(file, QStringLiteral("已有的文件不能替换"));
    // One page needs no joining, so such a printout also works where pdfunite is not installed.
    if (pages.size() == 1) {
        if (!QFile::copy(pages.first(), file))
            cannotWrite(file, QStringLiteral("文件无法建立"));
        return;
    }
    QProcess unite;
    // pdfunite takes its last argument as the output file, so `file` must come after the pages.
    unite.start(QStringLiteral("pdfunite"), QStringList(pages) << file);
    // waitForFinished also returns false when the program never started, so this one test covers a
    // missing program, two minutes gone by, a crash and a failing exit code.
    if (!unite.waitForFinished(120000) || unite.exitStatus() != QProcess::NormalExit || unite.exitCode() != 0)
        cannotWrite(file, unite.error() == QProcess::FailedToStart
                              ? QStringLiteral("没有找到 pdfunite 程序")
                              : QString::fromLocal8Bit(unite.readAllStandardError()).trimmed());
}

QString pageName(int page)
{
    // Page 7 becomes "page-00007.pdf". finish() rebuilds the names that put() used from the page
    // count alone, so both must get them here.
    return QStringLiteral("page-%1.pdf").arg(page, 5, 10, QLatin1Char('0'));
}

} // namespace

PrintDestination::PrintDestination(QString pdfFile) : m_pdfFile(std::move(pdfFile))
{
}

PrintDestination::PrintDestination(PrintDestination&&) noexcept = default;
PrintDestination& PrintDestination::operator=(PrintDestination&&) noexcept = default;
PrintDestination::~PrintDestination() = default;

PrintDestination PrintDestination::pdf(const QString& pdfFile)
{
    // A relative name is fixed against the current folder now, so a later change of folder can't
    // move the output.
    return PrintDestination(QDir::cleanPath(QDir::current().absoluteFilePath(pdfFile)));
}

std::optional<PrintDestination> PrintDestination::choose(const QString& proposedName, QWidget* parent)
{
    if (const QString named = ui::currentPdfFile(); !named.isEmpty())
        return pdf(named);
    // A test's print folder stands for a printer.
    const QString printer = ui::currentPrinter();
    // A PDF file named in the printer setup has already won by this point; the user is asked for a
    // file only when there is neither a printer nor a print folder.
    if (!printer.isEmpty() || !office::OfficeSession::shared().printFolder().isEmpty()) {
        PrintDestination onPaper{QString()};
        onPaper.m_printer = printer;
        return onPaper;
    }
    const std::optional<QString> chosen = ui::fileToSave(QStringLiteral("PDF 文件 (*.pdf)|*.pdf"), QStringLiteral("pdf"),
                                                         proposedName, parent, QStringLiteral("没有安装打印机，打印到 PDF 文件"));
    if (!chosen)
        return std::nullopt;
    return pdf(*chosen);
}

bool PrintDestination::print(const QString& proposedName, QWidget* parent, const std::function<void(PrintDestination&)>& work)
{
    std::optional<PrintDestination> destination = choose(proposedName, parent);
    if (!destination)
        return false;
    // Begun after choose(), so the file dialog doesn't appear under the wait cursor.
    WaitCursor wait;
    try {
        work(*destination);
        // Restored before finish(), which ends with a message the user must answer.
        wait.restore();
        destination->finish(parent);
        return true;
    } catch (const office::OfficeError& e) {
        wait.restore();
        ui::showFailure(e, parent);
    } catch (const db::DbError& e) {
        wait.restore();
        ui::showFailure(e, parent);
    }
    return false;
}

void PrintDestination::put(const office::Worksheet& sheet)
{
    if (!toPdf()) {
        sheet.printOut(m_printer);
        return;
    }
    // The folder is made with the first page and kept for the rest; a printout without pages makes
    // none.
    if (!m_pages) {
        m_pages = std::make_unique<QTemporaryDir>(QDir::temp().filePath(QStringLiteral("quillmark-print-XXXXXX")));
        if (!m_pages->isValid())
            cannotWrite(m_pdfFile, m_pages->errorString());
    }
    sheet.exportPdf(m_pages->filePath(pageName(++m_pageCount)));
}

void PrintDestination::finish(QWidget* parent)
{
    if (!toPdf() || m_pageCount == 0)
        return;
    QStringList pages;
    for (int n = 1; n <= m_pageCount; ++n)
        pages << m_pages->filePath(pageName(n));
    joinPages(pages, m_pdfFile);
    // Dropping the QTemporaryDir deletes the single pages, so it must come after the join. With
    // the count at 0 a second finish() does nothing.
    m_pages.reset();
    m_pageCount = 0;
    ui::message(QStringLiteral("已打印到 PDF 文件：%1").arg(QDir::toNativeSeparators(m_pdfFile)), ui::Icon::Information,
                ui::Buttons::Ok, ui::Answer::Ok, {}, parent);
}

} // namespace qm::core
