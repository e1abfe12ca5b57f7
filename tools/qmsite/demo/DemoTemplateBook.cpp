#include "tools/qmsite/demo/DemoTemplateBook.h"

#include "platform/db/Connection.h"
#include "platform/office/Application.h"
#include "platform/office/TemplateLocator.h"
#include "reports/books/ReportMoldStore.h"
#include "reports/common/PeriodTexts.h"
#include "reports/common/ReportDefStore.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include <stdexcept>

namespace qm::tools {

int addDemoTemplateBook(db::Connection& connection, const QString& userStamp, const QString& reportFolder,
                        const QDate& workDate)
{
    if (connection.scalar(QStringLiteral("SELECT count(*) FROM ReportMold")).toInt() > 0)
        return 0;
    const QString source = office::TemplateLocator().folder() + QStringLiteral("/Report/demo/月报.fods");
    const QString book = QDir(reportFolder).filePath(QStringLiteral("月报/月报.xlt"));
    QDir().mkpath(QFileInfo(book).path());
    QStringList sheets;
    {
        office::Application office;
        office::Workbook workbook = office.openWorkbook(source);
        for (int i = 1; i <= workbook.worksheetCount(); ++i)
            sheets << workbook.worksheet(i).name();
        workbook.saveAs(book);
        // The group's saved reports of this month and the month before, named as generation
        // names them, for the report window's view page to find.
        for (const QDate& month : {workDate, workDate.addMonths(-1)})
            workbook.saveAs(QDir(QFileInfo(book).path()).filePath(QStringLiteral("月报") + reports::periodTexts(month).at(1) +
                                                                  QStringLiteral(".XLS")));
    }
    reports::ReportMoldStore books(connection, reports::ReportPaths(reportFolder), userStamp);
    if (const common::StoreResult stored = books.CheckInTemplateBook(true, book, book); !stored)
        throw std::runtime_error(stored.message.toStdString());
    reports::ReportDefStore definitions(connection);
    for (const QString& sheet : std::as_const(sheets)) {
        // 利润 transcribes the units' reports: a consolidation of the statistical ledger's area.
        const bool units = sheet == QStringLiteral("利润");
        definitions.addDefinition({units ? QStringLiteral("下级汇总") : QStringLiteral("月报"), sheet, book,
                                   QStringLiteral("演示模板册"), units ? 3 : 1},
                                  workDate);
    }
    return static_cast<int>(sheets.size());
}

int addDemoUnitBooks(const QString& reportFolder, const QDate& workDate)
{
    const QString folder = QDir(reportFolder).filePath(QStringLiteral("来件"));
    QDir().mkpath(folder);
    int written = 0;
    office::Application office;
    for (const QString& prefix : {QStringLiteral("BJ"), QStringLiteral("SH")}) {
        const QString source = office::TemplateLocator().folder() + QStringLiteral("/Report/demo/") + prefix + QStringLiteral(".fods");
        for (const QDate& month : {workDate.addMonths(-1), workDate}) {
            const QString file = QDir(folder).filePath(prefix + reports::periodTexts(month).value(1) + QStringLiteral(".xls"));
            if (QFileInfo::exists(file))
                continue;
            office::Workbook book = office.openWorkbook(source);
            book.saveAs(file);
            book.close();
            ++written;
        }
    }
    return written;
}

} // namespace qm::tools
