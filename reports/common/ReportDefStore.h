#pragma once

// The report definitions (ReportDef) and their parameter rows (ReportDefChild): the reads of the
// report tree and list, the probes the commands make, and the writes of the report window. Each
// write re-checks what it depends on under the write lock, so two workstations never pass the
// same check before either writes. Names compare without regard to letter case; stored texts
// are trimmed and empty texts are kept as one blank.

#include "common/lists/StoreResult.h"

#include <QDate>
#include <QString>
#include <QVector>

#include <optional>

namespace qm::db {
class Connection;
} // namespace qm::db

namespace qm::reports {

// The placeholders of a report just added: its name and its template book.
inline const QString kNewReport = QStringLiteral("新报表");
inline const QString kNoBook = QStringLiteral("请选择模板册名");
// The refusal of a write whose report another workstation has removed or renamed.
inline const QString kReportMissing = QStringLiteral("报表在数据库中不存在，请检查核实。");

// One definition as the tree and the list show it (texts trimmed).
struct ReportDefRow {
    QString group;
    QString name;
    QString book;
    QString description;
    int area = 0;

    bool operator==(const ReportDefRow&) const = default;
};

// What the generate page starts from and stores back on leaving: the save name, the date text
// and the report date (texts trimmed; empty ones are stored as one blank).
struct RunSettings {
    QString saveName;
    QString dateText;
    QDate date;
};

// Which rows the report list shows: every report of an area, or those of one group in it.
struct ReportListQuery {
    int area = 0;
    std::optional<QString> group;

    bool operator==(const ReportListQuery&) const = default;
};

// One parameter row: a worksheet of a unit's report file (val0 to val3).
struct ParameterRow {
    QString sheet;
    QString file;
    QString unitKey;
    QString extra;

    bool operator==(const ParameterRow&) const = default;
};

// A reporting unit as the unit-code lookup reads it; a null name or prefix is absent.
struct UnitCodeRow {
    std::optional<QString> name;
    std::optional<QString> prefix;
    QString code;
};

class ReportDefStore {
public:
    explicit ReportDefStore(db::Connection& connection);

    // Every definition of every area, by group, then name: the tree's one pass.
    QVector<ReportDefRow> allReports();
    QVector<ReportDefRow> list(const ReportListQuery& query);
    std::optional<ReportDefRow> find(const QString& group, const QString& name, int area);

    // Probes; the area is a condition only where it is named.
    bool groupExists(const QString& group);
    bool reportExists(const QString& group, const QString& name);
    bool reportExists(const QString& group, const QString& name, int area);

    // Appends one definition as it is given (its area not limited to 1 to 3), with a blank save
    // path and date text; it tests nothing, its callers test first.
    void addDefinition(const ReportDefRow& row, const QDate& workDate);
    // A new group holding one new report, in `area` as it is (not limited to 1 to 3).
    common::StoreResult addGroup(const QString& group, int area, const QDate& workDate);
    // A new report in an existing group.
    common::StoreResult addReport(const QString& group, int area, const QDate& workDate);
    // The report the window showed as `shown`, of its area only: the same group and name in
    // another area stay. Refused with kReportMissing when it went, with db::StaleRecord's text when
    // it no longer is the one shown (its book or description changed, or it was deleted and a new
    // report took its name).
    common::StoreResult deleteReport(const ReportDefRow& shown);
    // Every row of the group, in all areas, moves to the new group name.
    common::StoreResult renameGroup(const QString& group, const QString& newGroup);
    // The report, with its book and description as stored, into another existing group.
    common::StoreResult copyReport(const QString& group, const QString& name, int area, const QString& targetGroup,
                                   const QDate& workDate);

    // The checks of an edit's Save: the new name free in the group and area, the edited report
    // still there (a report just added is not looked for).
    common::StoreResult saveCheck(const QString& group, const QString& oldName, const QString& newName, int area);
    // Ends an edit: the report the edit began on (`edited`, its group, name and window area) gets
    // the row's name, book and description, and moves to the row's area; the checks are made
    // again under the lock. The book's check-out guards the book, not the definition: one deleted
    // meanwhile and replaced by another report of its name is refused with db::StaleRecord's text,
    // as is one no longer as the edit read it.
    common::StoreResult saveDefinition(const ReportDefRow& edited, const ReportDefRow& row);

    std::optional<RunSettings> runSettings(const QString& group, const QString& name, int area);
    common::StoreResult saveRunSettings(const QString& group, const QString& name, int area, const RunSettings& settings);

    // The parameter rows of a report, whatever their area, by unit key.
    QVector<ParameterRow> parameterRows(const QString& group, const QString& name);
    // Replaces them as a whole, in one transaction.
    void replaceParameterRows(const QString& group, const QString& name, const QVector<ParameterRow>& rows);

    // The reporting units in the order the table returns them.
    QVector<UnitCodeRow> unitCodeRows();

private:
    bool any(const QString& condition, const QVariantList& params);

    db::Connection& m_connection;
};

} // namespace qm::reports
