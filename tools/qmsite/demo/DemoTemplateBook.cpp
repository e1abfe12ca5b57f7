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

#include <optional>
#include <stdexcept>

namespace qm::tools {

namespace {

constexpr int kLedgerArea = 3; // the statistical ledger's reports

struct DemoBook {
    QString path;
    QStringList sheets;
};

// The shipped book `name` (data/Report/demo) saved as the Excel template <name>/<name>.xlt of the
// report folder and stored in the account set as the demo user checked it in. Nothing when the
// book is stored already.
std::optional<DemoBook> checkInDemoBook(db::Connection& connection, const QString& userStamp, const QString& reportFolder,
                                        const QString& name)
{
    const QString source = office::TemplateLocator().folder() + QStringLiteral("/Report/demo/") + name + QStringLiteral(".fods");
    DemoBook made{QDir(reportFolder).filePath(name + u'/' + name + QStringLiteral(".xlt")), {}};
    if (connection.scalar(QStringLiteral("SELECT count(*) FROM ReportMold WHERE MoldBook = ?"), {made.path}).toInt() > 0)
        return std::nullopt;
    QDir().mkpath(QFileInfo(made.path).path());
    {
        office::Application office;
        office::Workbook workbook = office.openWorkbook(source);
        made.sheets = workbook.worksheetNames();
        workbook.saveAs(made.path);
    }
    reports::ReportMoldStore books(connection, reports::ReportPaths(reportFolder), userStamp);
    if (const common::StoreResult stored = books.CheckInTemplateBook(true, made.path, made.path); !stored)
        throw std::runtime_error(stored.message.toStdString());
    return made;
}

} // namespace

int addDemoTemplateBook(db::Connection& connection, const QString& userStamp, const QString& reportFolder, const QDate& workDate)
{
    const std::optional<DemoBook> book = checkInDemoBook(connection, userStamp, reportFolder, QStringLiteral("月报"));
    if (!book)
        return 0;
    reports::ReportDefStore definitions(connection);
    for (const QString& sheet : book->sheets) {
        // 利润 transcribes the units' reports: a consolidation of the statistical ledger's area.
        const bool units = sheet == QStringLiteral("利润");
        const QString group = units ? QStringLiteral("下级汇总") : QStringLiteral("月报");
        definitions.addDefinition({group, sheet, book->path, QStringLiteral("演示模板册"), units ? 3 : 1}, workDate);
        // The month's date text, proposed to the first run, names the saved report by its month
        // as the next month's run looks for it (上月数).
        if (units)
            continue;
        const reports::RunSettings month{QString(), reports::periodTexts(workDate).at(1), workDate};
        if (const common::StoreResult stored = definitions.saveRunSettings(group, sheet, 1, month); !stored)
            throw std::runtime_error(stored.message.toStdString());
    }
    return static_cast<int>(book->sheets.size());
}

int addDemoLedgerBook(db::Connection& connection, const QString& userStamp, const QString& reportFolder, const QDate& workDate)
{
    const std::optional<DemoBook> book = checkInDemoBook(connection, userStamp, reportFolder, QStringLiteral("台账"));
    if (!book)
        return 0;
    const QString group = QStringLiteral("统计报表");
    reports::ReportDefStore definitions(connection);
    for (const QString& sheet : book->sheets) {
        const reports::ReportDefRow row{group, sheet, book->path, QStringLiteral("演示台账模板册"), kLedgerArea};
        // The demo's reports of that name, without a book until now, get this one.
        if (const std::optional<reports::ReportDefRow> stored = definitions.find(group, sheet, kLedgerArea)) {
            if (const common::StoreResult saved = definitions.saveDefinition(*stored, row); !saved)
                throw std::runtime_error(saved.message.toStdString());
        } else {
            definitions.addDefinition(row, workDate);
        }
    }
    return static_cast<int>(book->sheets.size());
}

int addDemoUnitBooks(const QString& reportFolder, const QDate& workDate)
{
    const QString folder = QDir(reportFolder).filePath(QStringLiteral("来件"));
    QDir().mkpath(folder);
    int written = 0;
    office::Application office;
    for (const QString& prefix : {QStringLiteral("BJ"), QStringLiteral("SH")}) {
        const QString source =
            office::TemplateLocator().folder() + QStringLiteral("/Report/demo/") + prefix + QStringLiteral(".fods");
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
