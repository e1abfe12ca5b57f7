#pragma once

// One consolidation run: for each report, its template book gathers the matching sheet of each
// unit's book (named by the unit, shortened to what tells the units apart) and the report's
// sheets of the month and the year before from the earlier summaries ("上月", "上年"); the fill
// computes the report's sheet, which goes into the summary workbook saved in the save folder
// under the group's name and the date text. On request each report's computed sheet is saved
// with its unit sheets in a file of its own.

#include "common/lists/StoreResult.h"
#include "platform/office/Workbook.h"
#include "reports/common/ReportDefStore.h"
#include "reports/common/ReportPaths.h"
#include "reports/common/RunNotice.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <chrono>
#include <functional>
#include <optional>

namespace qm::formula {
class FormulaContext;
} // namespace qm::formula
namespace qm::office {
class Application;
} // namespace qm::office

namespace qm::reports {

struct ConsolidationReport {
    QString name;     // the report, and its sheet in the template book
    QString book;     // the template book as stored
    QString category; // the report list's 类别, which begins the report's own file
};

struct ConsolidationRequest {
    QString group;
    QString dateText;
    QString saveFolder;
    bool wholeGroup = false;  // every report of the group: the summary file is replaced
    bool reportFiles = false; // each report's computed sheet and unit sheets in a file of its own
};

class ConsolidationRun {
public:
    ConsolidationRun(office::Application& office, formula::FormulaContext& context, ReportPaths paths);

    using Progress = std::function<void(int value, int maximum)>;
    void setProgress(Progress progress) { m_progress = std::move(progress); }
    // What the run has to tell while it goes on, for the window to show in that order: a report
    // whose template book is missing (left out), and what each report's fill tells.
    void setNotice(Notify notify) { m_notify = std::move(notify); }
    // How long the run waits for another workstation writing the summary file.
    void setLockWait(std::chrono::milliseconds wait) { m_lockWait = wait; }

    // The summary file: the save folder, the group, the date text and ".xls".
    static QString summaryFile(const ConsolidationRequest& request);
    // The file of one report's sheet with its unit sheets.
    static QString reportFile(const ConsolidationRequest& request, const ConsolidationReport& report);

    // Consolidates `reports` over the parameter rows and the units in their order; the summary
    // file written, or empty when no report reached the summary (no file is written then).
    // Refused, nothing written, when another workstation holds the summary file too long.
    common::StoreValue<QString> run(const QVector<ConsolidationReport>& reports, const QVector<ParameterRow>& rows,
                                    const QStringList& units, const ConsolidationRequest& request);

private:
    // The report's working book with its sheet filled, or nothing when its book is missing or
    // its fill did not complete.
    std::optional<office::Workbook> consolidate(const ConsolidationReport& report, const QVector<ParameterRow>& rows,
                                                const QStringList& units, const ConsolidationRequest& request);
    // The unit's sheet of the report: a row of exactly that unit whose sheet is named by the
    // report, else its first sheet whose name holds the report's name.
    static std::optional<ParameterRow> unitRow(const QVector<ParameterRow>& rows, const QString& unit, const QString& report);
    // Puts the report's computed sheet into the summary, in place of a sheet of its name.
    static void intoSummary(office::Workbook& summary, const office::Worksheet& sheet);

    office::Application& m_office;
    formula::FormulaContext& m_context;
    ReportPaths m_paths;
    Progress m_progress;
    Notify m_notify;
    std::chrono::milliseconds m_lockWait = std::chrono::seconds(30);
};

} // namespace qm::reports
