/*
 * Keeps the report definitions in ReportDef and their parameter rows in ReportDefChild, and reads
 * the unit codes from DeptDef. Each change runs in a write-locked transaction that checks first,
 * writes next and commits last; a refusal returns before the commit. New definitions from
 * addGroup, addReport and copyReport all go through addDefinition, whose transaction opens inside
 * theirs. A single definition is addressed by group, name and area, with letter case ignored in
 * the two names.
 */
#include "reports/common/ReportDefStore.h"

#include "common/lists/StaleRefusal.h"
#include "core/SqlCondition.h"
#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"

#include <QDateTime>

#include <algorithm>

namespace qm::reports {

using common::StoreResult;

namespace {

// reportRowsOf reads these by position, so a change of their order or number must be made there
// too.
const QString kReportColumns = QStringLiteral("ClassName, ReportName, MoldBook, MoldDescribe, ReportQuShu");
const QString kSameGroup = QStringLiteral("upper(ClassName) = upper(?)");
// Takes the group and then the name; conditions appended to it put their parameters after these
// two.
const QString kSameReport = QStringLiteral("upper(ClassName) = upper(?) AND upper(ReportName) = upper(?)");

// Empty texts are kept as one blank.
QString blankIfEmpty(const QString& text)
{
    const QString t = text.trimmed();
    return t.isEmpty() ? QStringLiteral(" ") : t;
}

// Trimming turns the single blank that blankIfEmpty stored back into an empty text.
QVector<ReportDefRow> reportRowsOf(const db::RowSet& rs)
{
    QVector<ReportDefRow> out;
    out.reserve(rs.recordCount());
    for (int r = 0; r < rs.recordCount(); ++r)
        out.push_back({db::RowSet::toText(rs.valueAt(r, 0)).trimmed(), db::RowSet::toText(rs.valueAt(r, 1)).trimmed(),
                       db::RowSet::toText(rs.valueAt(r, 2)).trimmed(), db::RowSet::toText(rs.valueAt(r, 3)).trimmed(),
                       static_cast<int>(db::RowSet::toWholeNumber(rs.valueAt(r, 4)))});
    return out;
}

// Group and report names become folder and file names of the saved reports: no separator,
// tab or line break may make one point elsewhere.
QString refuseName(const QString& name, const QString& what)
{
    const QString t = name.trimmed();
    if (t.isEmpty())
        return what + QStringLiteral("不能为空，请检查核实。");
    // Tabs, carriage returns and line feeds fall under the control category; the Unicode line and
    // paragraph separators have categories of their own and are named one by one.
    const bool bad = std::any_of(t.begin(), t.end(), [](QChar c) {
        return c == u'/' || c == u'\\' || c.category() == QChar::Other_Control || c == QChar::LineSeparator
               || c == QChar::ParagraphSeparator;
    });
    // An empty result means the name is accepted; `what` puts the field's name at the head of the
    // message.
    return bad ? what + QStringLiteral("不能含有“/”“\\”、制表符或换行符，请检查核实。") : QString();
}

const QString kGroupName = QStringLiteral("报表类别名称");
const QString kReportName = QStringLiteral("报表名称");

// Keeps a Null apart from an empty text for the callers that must tell them.
std::optional<QString> optionalText(const QVariant& v)
{
    if (v.isNull())
        return std::nullopt;
    return db::RowSet::toText(v);
}

} // namespace

ReportDefStore::ReportDefStore(db::Connection& connection) : m_connection(connection)
{
}

QVector<ReportDefRow> ReportDefStore::allReports()
{
    return reportRowsOf(
        m_connection.query(QStringLiteral("SELECT %1 FROM ReportDef ORDER BY ClassName, ReportName").arg(kReportColumns)));
}

QVector<ReportDefRow> ReportDefStore::list(const ReportListQuery& query)
{
    // The area is always part of the condition; the group narrows it only when the query gives
    // one.
    core::SqlCondition where{QStringLiteral("ReportQuShu = ?"), {query.area}};
    if (query.group)
        where &= core::SqlCondition{kSameGroup, {*query.group}};
    return reportRowsOf(m_connection.query(
        QStringLiteral("SELECT %1 FROM ReportDef WHERE %2 ORDER BY ClassName, ReportName").arg(kReportColumns, where.sql),
        where.params));
}

std::optional<ReportDefRow> ReportDefStore::find(const QString& group, const QString& name, int area)
{
    const QVector<ReportDefRow> rows = reportRowsOf(m_connection.query(
        QStringLiteral("SELECT %1 FROM ReportDef WHERE %2 AND ReportQuShu = ?").arg(kReportColumns, kSameReport),
        {group, name, area}));
    if (rows.isEmpty())
        return std::nullopt;
    return rows.constFirst();
}

bool ReportDefStore::any(const QString& condition, const QVariantList& params)
{
    return core::anyRow(m_connection, QStringLiteral("ReportDef"), {condition, params});
}

bool ReportDefStore::groupExists(const QString& group)
{
    return any(kSameGroup, {group});
}

// Without an area the name counts as taken if any area of the group has it. New and copied reports
// are held to this wider test, a rename to the one with the area.
bool ReportDefStore::reportExists(const QString& group, const QString& name)
{
    return any(kSameReport, {group, name});
}

bool ReportDefStore::reportExists(const QString& group, const QString& name, int area)
{
    return any(kSameReport + QStringLiteral(" AND ReportQuShu = ?"), {group, name, area});
}

// Inserts without any check of names or repeats; the callers make those under their own write lock
// before they come here.
void ReportDefStore::addDefinition(const ReportDefRow& row, const QDate& workDate)
{
    db::Transaction tx(m_connection, db::Transaction::WriteLock);
    // The save name and date format start as one blank, which runSettings reads back as empty, and
    // the report date starts as the work date.
    m_connection.execute(
        QStringLiteral("INSERT INTO ReportDef (ClassName, ReportName, MoldBook, MoldDescribe, ReportSave, DateFormat, "
                       "ReportDate, ReportQuShu) VALUES (?, ?, ?, ?, ' ', ' ', ?, ?)"),
        {row.group.trimmed(), row.name.trimmed(), row.book.trimmed(), blankIfEmpty(row.description), workDate, row.area});
    tx.commit();
}

StoreResult ReportDefStore::addGroup(const QString& group, int area, const QDate& workDate)
{
    if (const QString refusal = refuseName(group, kGroupName); !refusal.isEmpty())
        return StoreResult::refused(refusal);
    db::Transaction tx(m_connection, db::Transaction::WriteLock);
    // Tested under the write lock, so no other workstation can add the same group between the test
    // and the insert.
    if (groupExists(group))
        return StoreResult::refused(QStringLiteral("报表组已存在"));
    // A group has no row of its own: it exists through the ClassName of its reports, so a new one
    // starts with a placeholder report.
    addDefinition({group, kNewReport, kNoBook, {}, area}, workDate);
    tx.commit();
    return StoreResult::done();
}

StoreResult ReportDefStore::addReport(const QString& group, int area, const QDate& workDate)
{
    db::Transaction tx(m_connection, db::Transaction::WriteLock);
    // A group holds one placeholder at a time, whatever the area; it must be renamed or deleted
    // before the next is added.
    if (reportExists(group, kNewReport))
        return StoreResult::refused(QStringLiteral("新报表已存在,请先处理."));
    addDefinition({group, kNewReport, kNoBook, {}, area}, workDate);
    tx.commit();
    return StoreResult::done();
}

StoreResult ReportDefStore::deleteReport(const ReportDefRow& shown)
{
    db::Transaction tx(m_connection, db::Transaction::WriteLock);
    // The row is read again under the write lock and compared with the one the window showed, so a
    // change made by someone else meanwhile stops the deletion.
    if (StoreResult same = common::refusedUnlessAsShown(find(shown.group, shown.name, shown.area), shown, kReportMissing); !same)
        return same;
    m_connection.execute(QStringLiteral("DELETE FROM ReportDef WHERE %1 AND ReportQuShu = ?").arg(kSameReport),
                         {shown.group, shown.name, shown.area});
    tx.commit();
    return StoreResult::done();
}

// Opens no transaction and writes nothing, so it can be asked ahead of a save; saveDefinition
// repeats it under the write lock, where the answer holds until the commit.
StoreResult ReportDefStore::saveCheck(const QString& group, const QString& oldName, const QString& newName, int area)
{
    if (const QString refusal = refuseName(newName, kReportName); !refusal.isEmpty())
        return StoreResult::refused(refusal);
    // A change of letter case alone, such as "abc" to "ABC", is let through: the report found
    // under the new name would be the edited one itself.
    if (newName.compare(oldName, Qt::CaseInsensitive) != 0 && reportExists(group, newName, area))
        return StoreResult::refused(QStringLiteral("同组中存在相同表名，请检查核实。"));
    // The placeholder name is exempt here; saveDefinition still looks for its row before it
    // updates.
    if (oldName != kNewReport && !reportExists(group, oldName, area))
        return StoreResult::refused(kReportMissing);
    return StoreResult::done();
}

// `edited` is the definition as the window loaded it and finds the row; `row` carries the new
// values.
StoreResult ReportDefStore::saveDefinition(const ReportDefRow& edited, const ReportDefRow& row)
{
    db::Transaction tx(m_connection, db::Transaction::WriteLock);
    if (StoreResult check = saveCheck(row.group, edited.name, row.name, edited.area); !check)
        return check;
    if (StoreResult same = common::refusedUnlessAsShown(find(edited.group, edited.name, edited.area), edited, kReportMissing);
        !same)
        return same;
    // The parameters follow the placeholders: four new values first, then the old group, name and
    // area. ClassName is not set, so the report stays in its group.
    m_connection.execute(QStringLiteral("UPDATE ReportDef SET MoldBook = ?, ReportName = ?, MoldDescribe = ?, "
                                        "ReportQuShu = ? WHERE %1 AND ReportQuShu = ?")
                             .arg(kSameReport),
                         {row.book.trimmed(), row.name.trimmed(), blankIfEmpty(row.description), row.area, edited.group,
                          edited.name, edited.area});
    tx.commit();
    return StoreResult::done();
}

std::optional<RunSettings> ReportDefStore::runSettings(const QString& group, const QString& name, int area)
{
    const db::RowSet rs = m_connection.query(
        QStringLiteral("SELECT ReportSave, DateFormat, ReportDate FROM ReportDef WHERE %1 AND ReportQuShu = ?").arg(kSameReport),
        {group, name, area});
    // No row gives nullopt, which differs from a report that has no settings saved yet: that one
    // returns empty texts.
    if (rs.recordCount() == 0)
        return std::nullopt;
    return RunSettings{db::RowSet::toText(rs.valueAt(0, 0)).trimmed(), db::RowSet::toText(rs.valueAt(0, 1)).trimmed(),
                       rs.valueAt(0, 2).toDate()};
}

StoreResult ReportDefStore::saveRunSettings(const QString& group, const QString& name, int area, const RunSettings& settings)
{
    db::Transaction tx(m_connection, db::Transaction::WriteLock);
    // The count of updated rows serves as the test for existence, so no query is needed before.
    // The date is stored with the time at midnight.
    if (m_connection.execute(
            QStringLiteral("UPDATE ReportDef SET DateFormat = ?, ReportSave = ?, ReportDate = ? WHERE %1 AND ReportQuShu = ?")
                .arg(kSameReport),
            {blankIfEmpty(settings.dateText), blankIfEmpty(settings.saveName), QDateTime(settings.date, QTime(0, 0)), group, name,
             area})
        == 0)
        return StoreResult::refused(kReportMissing);
    tx.commit();
    return StoreResult::done();
}

StoreResult ReportDefStore::renameGroup(const QString& group, const QString& newGroup)
{
    if (const QString refusal = refuseName(newGroup, kGroupName); !refusal.isEmpty())
        return StoreResult::refused(refusal);
    // The test for the new name and the update share one write lock, so the name cannot be taken
    // between them.
    db::Transaction tx(m_connection, db::Transaction::WriteLock);
    if (groupExists(newGroup))
        return StoreResult::refused(QStringLiteral("报表类别已存在"));
    // The group the window showed may have been renamed or emptied meanwhile.
    if (m_connection.execute(QStringLiteral("UPDATE ReportDef SET ClassName = ? WHERE ClassName = ?"),
                             {newGroup.trimmed(), group})
        == 0)
        return StoreResult::refused(kReportMissing);
    tx.commit();
    return StoreResult::done();
}

StoreResult ReportDefStore::copyReport(const QString& group, const QString& name, int area, const QString& targetGroup,
                                       const QDate& workDate)
{
    db::Transaction tx(m_connection, db::Transaction::WriteLock);
    // The group as it is stored, however its letters were typed: one group keeps one spelling.
    const db::RowSet target = m_connection.query(
        QStringLiteral("SELECT ClassName FROM ReportDef WHERE %1 ORDER BY ClassName LIMIT 1").arg(kSameGroup), {targetGroup});
    // A group without reports has no rows, so it counts as not existing.
    if (target.eof())
        return StoreResult::refused(QStringLiteral("新报表类别组不存在."));
    if (reportExists(targetGroup, name))
        return StoreResult::refused(QStringLiteral("新报表组中已有该报表, 不能复制."));
    // The source is read under the same lock as the insert, so the copy matches what is stored at
    // that moment.
    const std::optional<ReportDefRow> source = find(group, name, area);
    if (!source)
        return StoreResult::refused(kReportMissing);
    // Only the name, book, description and area are copied. The run settings start afresh as in
    // any new definition, and parameter rows are not carried over.
    addDefinition({target.text(QStringLiteral("ClassName")).trimmed(), source->name, source->book, source->description, area},
                  workDate);
    tx.commit();
    return StoreResult::done();
}

QVector<ParameterRow> ReportDefStore::parameterRows(const QString& group, const QString& name)
{
    // Rows come sorted by the unit key in val2, and ID settles the order among rows of one key.
    // The four columns are read by position.
    const db::RowSet rs = m_connection.query(
        QStringLiteral("SELECT val0, val1, val2, val3 FROM ReportDefChild WHERE %1 ORDER BY val2, ID").arg(kSameReport),
        {group, name});
    QVector<ParameterRow> out;
    out.reserve(rs.recordCount());
    for (int r = 0; r < rs.recordCount(); ++r)
        out.push_back({db::RowSet::toText(rs.valueAt(r, 0)).trimmed(), db::RowSet::toText(rs.valueAt(r, 1)).trimmed(),
                       db::RowSet::toText(rs.valueAt(r, 2)).trimmed(), db::RowSet::toText(rs.valueAt(r, 3)).trimmed()});
    return out;
}

// The old rows are deleted and the new ones inserted in one transaction, so an error half way
// keeps the old set. An empty list just clears the report's rows. The key has no area, so reports
// of one group and name in different areas share these rows.
void ReportDefStore::replaceParameterRows(const QString& group, const QString& name, const QVector<ParameterRow>& rows)
{
    db::Transaction tx(m_connection, db::Transaction::WriteLock);
    m_connection.execute(QStringLiteral("DELETE FROM ReportDefChild WHERE %1").arg(kSameReport), {group, name});
    for (const ParameterRow& row : rows)
        m_connection.execute(QStringLiteral("INSERT INTO ReportDefChild (ClassName, ReportName, val0, val1, val2, val3) "
                                            "VALUES (?, ?, ?, ?, ?, ?)"),
                             {group.trimmed(), name.trimmed(), row.sheet, row.file, row.unitKey, blankIfEmpty(row.extra)});
    tx.commit();
}

QVector<UnitCodeRow> ReportDefStore::unitCodeRows()
{
    // The first two columns keep Null apart from empty text in the result, while a Null code is
    // turned into text and trimmed like any other.
    const db::RowSet rs = m_connection.query(QStringLiteral("SELECT DeptName, ReportHead, Code FROM DeptDef ORDER BY ID"));
    QVector<UnitCodeRow> out;
    out.reserve(rs.recordCount());
    for (int r = 0; r < rs.recordCount(); ++r)
        out.push_back(
            {optionalText(rs.valueAt(r, 0)), optionalText(rs.valueAt(r, 1)), db::RowSet::toText(rs.valueAt(r, 2)).trimmed()});
    return out;
}

} // namespace qm::reports
