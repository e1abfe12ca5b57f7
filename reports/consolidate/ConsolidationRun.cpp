/*
 * Builds the summary workbook of a consolidation from the computed sheets of its reports. run
 * takes the reports in turn: consolidate opens the template book, gathers the unit and
 * earlier-period sheets in a fixed order and fills the report's sheet, and intoSummary copies that
 * sheet into the summary, which stays open throughout. The summary file is locked and written
 * after the last report, and the sheets are merged anew if the file changed meanwhile. Books are
 * closed explicitly, so a new early return must close what is open at that point.
 */
#include "reports/consolidate/ConsolidationRun.h"

#include "platform/office/Application.h"
#include "reports/common/PeriodNames.h"
#include "reports/common/Prompts.h"
#include "reports/common/ReportWorkbooks.h"
#include "reports/common/WorkbookSave.h"
#include "reports/common/SharedFile.h"
#include "reports/consolidate/UnitFileNames.h"
#include "reports/fill/TemplateFill.h"

#include <QDir>
#include <QFileInfo>

namespace qm::reports {

ConsolidationRun::ConsolidationRun(office::Application& office, formula::FormulaContext& context, ReportPaths paths)
    : m_office(office), m_context(context), m_paths(std::move(paths))
{
}

QString ConsolidationRun::summaryFile(const ConsolidationRequest& request)
{
    return QDir(request.saveFolder).filePath(request.group + request.dateText + QStringLiteral(".xls"));
}

QString ConsolidationRun::reportFile(const ConsolidationRequest& request, const ConsolidationReport& report)
{
    return QDir(request.saveFolder).filePath(report.category + report.name + request.dateText + QStringLiteral(".xls"));
}

std::optional<ParameterRow> ConsolidationRun::unitRow(const QVector<ParameterRow>& rows, const QString& unit,
                                                      const QString& report)
{
    // An exact sheet name wins even when it comes later: for the report "A1", the rows "A1 (2)"
    // and "A1" give the second row, while "A1 (2)" alone is taken for want of a better one.
    std::optional<ParameterRow> holding;
    for (const ParameterRow& row : rows) {
        if (row.unitKey != unit)
            continue;
        if (row.sheet == report)
            return row;
        if (!holding && row.sheet.contains(report))
            holding = row;
    }
    return holding;
}

std::optional<office::Workbook> ConsolidationRun::consolidate(const ConsolidationReport& report,
                                                              const QVector<ParameterRow>& rows, const QStringList& units,
                                                              const ConsolidationRequest& request)
{
    const std::optional<QString> local = m_paths.resolve(report.book);
    if (!local || !QFileInfo(*local).isFile()) {
        if (m_notify)
            m_notify({missingBookText(report.book)});
        return std::nullopt;
    }
    office::Workbook work = m_office.openWorkbook(*local);
    try {
        office::Worksheet sheet = work.worksheet(report.name);
        QStringList keep{report.name};
        for (const QString& unit : units) {
            const std::optional<ParameterRow> row = unitRow(rows, unit, report.name);
            if (!row)
                continue;
            office::Workbook unitBook = m_office.openWorkbook(ReportPaths::located(row->file));
            // The copy goes in at the front and is then moved to the end, so that the unit sheets
            // stand in the order of `units`.
            office::Worksheet copied = unitBook.worksheet(row->sheet).copyBefore(work.worksheet(1));
            unitBook.close();
            copied.moveToEnd();
            copied.setName(unit);
            keep << unit;
        }
        const QStringList present = work.worksheetNames();
        // Runs backwards, so that a removal doesn't shift the positions of the sheets still to be
        // looked at.
        for (qsizetype i = present.size() - 1; i >= 0; --i)
            if (!keep.contains(present.at(i)))
                work.worksheet(int(i) + 1).remove();

        const PeriodNames names(request.dateText, summaryFile(request));
        addEarlierPeriods(m_office, work, names, report.name, report.name);
        // With the report's sheet in front, it and the two earlier-period sheets take positions 1
        // to 3. The renaming below and TemplateFill both count the unit sheets from the fourth
        // position on.
        sheet.moveBefore(work.worksheet(1));

        // New names by way of names no sheet has, so that no rename meets a name still in use.
        const QStringList unitNames = work.worksheetNames().mid(3);
        const QStringList trimmed = TrimUnitSheetNames(unitNames);
        if (trimmed != unitNames) {
            for (qsizetype i = 0; i < unitNames.size(); ++i)
                work.worksheet(int(i) + 4).setName(QStringLiteral("#%1").arg(i + 4));
            for (qsizetype i = 0; i < unitNames.size(); ++i)
                work.worksheet(int(i) + 4).setName(trimmed.at(i));
        }

        sheet.activate();
        TemplateFill fill(m_context);
        fill.setNotice(m_notify);
        fill.setProgress(m_progress);
        // A fill that answers false has already told its reason through the notice, so the report
        // is left out here without another one.
        if (!fill.FillReport(sheet)) {
            work.close();
            return std::nullopt;
        }
        // The book is handed over open; run closes it once its sheet is copied.
        return work;
    } catch (...) {
        work.close();
        throw;
    }
}

void ConsolidationRun::intoSummary(office::Workbook& summary, const office::Worksheet& sheet)
{
    const QString name = sheet.name();
    std::optional<office::Worksheet> old = sheetNamed(summary, name);
    // The copy is made before the old sheet is removed, so that it takes that sheet's position and
    // the book is not left without any sheet. The name is given last, because two sheets of one
    // book can't share it.
    office::Worksheet copied = sheet.copyBefore(old ? *old : summary.worksheet(1));
    if (old)
        old->remove();
    else
        copied.moveToEnd();
    copied.setName(name);
}

common::StoreValue<QString> ConsolidationRun::run(const QVector<ConsolidationReport>& reports, const QVector<ParameterRow>& rows,
                                                  const QStringList& units, const ConsolidationRequest& request)
{
    const QString target = summaryFile(request);
    const SharedFile shared(target);
    // Taken before the summary is opened: a save landing in between counts as one made since.
    const QByteArray read = shared.version();
    // A run of one report keeps the other reports of the group's summary of that date.
    const bool merging = !request.wholeGroup && QFileInfo(target).isFile();
    office::Workbook summary = merging ? m_office.openWorkbook(target) : m_office.addWorkbook();
    // The blank sheets of a new book are kept until a report's sheet is in, because a workbook
    // must hold at least one sheet.
    QVector<office::Worksheet> starting;
    if (!merging)
        for (int i = 1; i <= summary.worksheetCount(); ++i)
            starting << summary.worksheet(i);
    try {
        QStringList added;
        for (const ConsolidationReport& report : reports) {
            std::optional<office::Workbook> work = consolidate(report, rows, units, request);
            if (!work)
                continue;
            intoSummary(summary, work->worksheet(report.name));
            added << report.name;
            // Saved as soon as the report is done, before the summary's lock is taken, so a
            // report's own file doesn't depend on how the summary fares.
            if (request.reportFiles)
                WorkbookSave(reportFile(request, report)).save(*work);
            work->close();
        }
        // When no report completed, a summary opened for merging is closed without a save and its
        // file stays as it was.
        if (added.isEmpty()) {
            summary.close();
            return common::StoreValue<QString>::done({});
        }
        for (office::Worksheet& sheet : starting)
            sheet.remove();
        // Taken only after the computing, so that others don't wait for the whole run, and held
        // until the function returns, so that the version check and the save below fall under one
        // lock.
        const common::StoreValue<SharedFile::Lock> lock = shared.lock(m_lockWait);
        if (!lock) {
            summary.close();
            return common::StoreValue<QString>::refused(lock.result);
        }
        // A whole-group run replaces the file whatever its version. A summary that was deleted
        // meanwhile is written anew from this run's book.
        if (!request.wholeGroup && shared.version() != read && QFileInfo(target).isFile()) {
            // Another workstation saved the summary since this run read it: this run's sheets go
            // into the summary as it now stands, so that neither run's sheets are lost.
            office::Workbook current = m_office.openWorkbook(target);
            try {
                // Only the sheets this run computed are carried over. sheetNamed finds them
                // because intoSummary gave each copy its report's name.
                for (const QString& name : std::as_const(added))
                    intoSummary(current, *sheetNamed(summary, name));
                WorkbookSave(target).save(current);
            } catch (...) {
                current.close();
                throw;
            }
            current.close();
        } else {
            WorkbookSave(target).save(summary);
        }
        summary.close();
        return common::StoreValue<QString>::done(target);
    } catch (...) {
        summary.close();
        throw;
    }
}

} // namespace qm::reports
