#pragma once

// One run of the generate page: for a date text, each report's template sheet copied out of its
// template book into a new workbook beside the same report a year and a month earlier (as the
// sheets "上年" and "上月", from the workbooks earlier runs saved), filled, and the finished
// workbook saved when asked. Each report's sheet goes in front of those already there.

#include "platform/office/Workbook.h"
#include "reports/common/ReportPaths.h"
#include "reports/common/ReportWorkbooks.h"
#include "reports/common/RunNotice.h"
#include "reports/fill/FillTimes.h"

#include <QString>
#include <QVector>

#include <functional>
#include <optional>

namespace qm::db {
class Connection;
} // namespace qm::db
namespace qm::formula {
class FormulaContext;
} // namespace qm::formula
namespace qm::office {
class Application;
} // namespace qm::office

namespace qm::reports {

struct RunReport {
    QString name; // the report, and its sheet in the book
    QString book; // the template book as stored
};

struct RunRequest {
    QString dateText;
    QString saveName;
    bool save = false;
};

class ReportRun {
public:
    ReportRun(office::Application& office, formula::FormulaContext& context, ReportPaths paths);

    using Progress = std::function<void(int value, int maximum)>;
    void setProgress(Progress progress) { m_progress = std::move(progress); }
    // What the run has to tell while it goes on, for the window to show in that order: a report
    // whose template book is missing (left out) or whose sheet is missing (the run stops), the
    // accounts a sheet's formulas lack, and what its fill tells.
    void setNotice(Notify notify) { m_notify = std::move(notify); }
    // The window's answer to replacing a saved file that exists ("报表文件…已存在，覆盖吗？");
    // none: an existing file is not replaced.
    using Confirm = std::function<bool(const QString& question)>;
    void setConfirm(Confirm confirm) { m_confirm = std::move(confirm); }
    // Keeps where the run's time goes in `times`, a sheet for each report (none: not kept).
    void setTimes(FillTimes* times) { m_times = times; }
    // The account set whose chart the formulas' accounts are checked against before each sheet
    // fills; none checks nothing.
    void setAccounts(db::Connection* accounts) { m_accounts = accounts; }
    // Reads the template books and the earlier periods' workbooks through `books`, which a caller
    // holds over several runs so that a book unchanged since is not opened again; none: the run
    // opens them once for itself.
    void setOpenedBooks(OpenedBooks* books) { m_books = books; }

    // The finished workbook, its last filled sheet active; nothing when the run ended early or
    // no report reached the workbook (the page is then handed back).
    std::optional<office::Workbook> run(const QVector<RunReport>& reports, const RunRequest& settings);

private:
    // The report's sheet in its template book, and its used cells; nothing, the notice told why,
    // when the book or the sheet is missing, and `stop` set for a missing sheet, which ends the run.
    struct Template {
        office::Worksheet sheet;
        QVector<QStringList> cells;
    };
    std::optional<Template> templateOf(OpenedBooks& opened, const RunReport& report, bool& stop);
    // Saves under the save name, asking the confirm before an existing file is replaced; the old
    // file is replaced only by a complete new one.
    void save(office::Workbook& book, const QString& saveName);
    // Names the accounts the sheet's formulas use that the set lacks, before they fill as 0.
    void warnOfMissingAccounts(office::Worksheet& sheet, const QString& report);

    office::Application& m_office;
    formula::FormulaContext& m_context;
    ReportPaths m_paths;
    Progress m_progress;
    Notify m_notify;
    Confirm m_confirm;
    FillTimes* m_times = nullptr;
    db::Connection* m_accounts = nullptr;
    OpenedBooks* m_books = nullptr;
};

} // namespace qm::reports
