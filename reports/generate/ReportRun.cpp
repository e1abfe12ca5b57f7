#include "reports/generate/ReportRun.h"

#include "platform/office/Application.h"
#include "platform/office/Range.h"
#include "platform/office/Worksheet.h"
#include "reports/common/PeriodNames.h"
#include "reports/common/Prompts.h"
#include "reports/common/ReportWorkbooks.h"
#include "reports/common/WorkbookSave.h"
#include "reports/fill/TemplateFill.h"
#include "reports/generate/MissingAccounts.h"

#include <QDir>
#include <QFileInfo>

#include <optional>

namespace qm::reports {

namespace {

const QString kLastMonth = QStringLiteral("上月");
const QString kLastYear = QStringLiteral("上年");
const QString kUnfinished = QStringLiteral("(未完成)");

} // namespace

ReportRun::ReportRun(office::Application& office, formula::FormulaContext& context, ReportPaths paths)
    : m_office(office), m_context(context), m_paths(std::move(paths))
{
}

std::optional<ReportRun::Template> ReportRun::templateOf(OpenedBooks& opened, const RunReport& report, bool& stop)
{
    if (m_times)
        m_times->beginSheet(report.name);
    const PhaseTimer reading(m_times, FillTimes::TemplateRead);
    const std::optional<QString> local = m_paths.resolve(report.book);
    if (!local || !QFileInfo(*local).isFile()) {
        if (m_notify)
            m_notify({missingBookText(report.book)});
        return std::nullopt;
    }
    std::optional<Template> found;
    if (const std::optional<office::Worksheet> source = opened.sheet(*local, report.name))
        found = Template{*source, opened.usedFormulas(*local, report.name)};
    else {
        if (m_notify)
            m_notify(
                {QStringLiteral("模板表名<") + report.name + QStringLiteral(">不存在，请进行编辑检查。"), ui::Icon::Exclamation});
        stop = true;
    }
    return found;
}

std::optional<office::Workbook> ReportRun::run(const QVector<RunReport>& reports, const RunRequest& settings)
{
    const PeriodNames names(settings.dateText, settings.saveName);
    // Every report of a book of templates, and every earlier period's workbook, is read from
    // one opening for the run at least.
    std::optional<OpenedBooks> own;
    OpenedBooks& opened = m_books ? *m_books : own.emplace(m_office);
    TemplateFill fill(m_context);
    fill.setNotice(m_notify);
    fill.setProgress(m_progress);
    fill.setTimes(m_times);
    // The next report's template sheet, its functions sent to Sumcraft at once: Sumcraft reads
    // for them while the office makes the workbook (for the first) and copies the sheets in.
    qsizetype next = 0;
    bool stop = false;
    const auto nextSource = [&]() -> std::optional<Template> {
        std::optional<Template> source;
        while (!source && !stop && next < reports.size())
            source = templateOf(opened, reports.at(next++), stop);
        if (source)
            fill.askAheadOf(source->cells);
        return source;
    };
    std::optional<Template> source = nextSource();
    if (!source)
        return std::nullopt;
    office::Workbook book = m_office.addWorkbook();
    // The new workbook's own sheets, however many the office starts with, go at the end.
    QVector<office::Worksheet> starting;
    for (int i = 1; i <= book.worksheetCount(); ++i)
        starting << book.worksheet(i);
    std::optional<office::Worksheet> last;
    for (; source; source = nextSource()) {
        const QString& report = reports.at(next - 1).name;
        const QString sheetName = PeriodNames::sheetName(report, settings.dateText);
        {
            const PhaseTimer reading(m_times, FillTimes::TemplateRead);
            source->sheet.copyBefore(book.worksheet(1)).setName(sheetName);
            addEarlierPeriods(opened, book, names, PeriodNames::sheetName(report, names.earlierYearDateText()),
                              PeriodNames::sheetName(report, names.earlierMonthDateText()));
        }
        office::Worksheet sheet = book.worksheet(sheetName);
        sheet.activate();
        warnOfMissingAccounts(sheet, report);
        if (!fill.FillReport(sheet)) {
            // An unfinished sheet keeps its earlier periods, named after it so that the next
            // report has its own; it is marked so that a later run never takes its formulas
            // for the figures of its period.
            for (const QString& earlier : {kLastMonth, kLastYear})
                if (const std::optional<office::Worksheet> left = sheetNamed(book, earlier))
                    office::Worksheet(*left).setName(earlier + sheetName);
            sheet.setName(sheetName + kUnfinished);
        }
        last = sheet;
    }
    if (stop || !last) {
        book.close();
        return std::nullopt;
    }
    for (office::Worksheet& sheet : starting)
        sheet.remove();
    if (settings.save) {
        const PhaseTimer timer(m_times, FillTimes::Save);
        save(book, settings.saveName);
    }
    last->activate();
    // The office's window names the report, not an untitled book.
    book.setTitle(last->name());
    return book;
}

void ReportRun::warnOfMissingAccounts(office::Worksheet& sheet, const QString& report)
{
    if (!m_accounts)
        return;
    const office::CellBlock used = sheet.usedRange().block();
    const QVector<MissingAccount> missing =
        MissingAccounts::of(*m_accounts, sheet.range(1, 1, used.lastRow, used.lastColumn).texts());
    if (!missing.isEmpty() && m_notify)
        m_notify({MissingAccounts::message(report, missing), ui::Icon::Exclamation});
}

void ReportRun::save(office::Workbook& book, const QString& saveName)
{
    if (QFileInfo::exists(saveName)
        && !(m_confirm && m_confirm(QStringLiteral("报表文件") + saveName + QStringLiteral("已存在，覆盖吗？"))))
        return;
    WorkbookSave(saveName).save(book);
    book.setSaved(true);
}

} // namespace qm::reports
