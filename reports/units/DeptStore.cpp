/*
 * Reads and changes the tree of units kept in the table DeptDef. A unit is identified by its path
 * and name, and the rows under it carry its key() as their PathName, so the tree exists only
 * through matching text. Every change follows one pattern: take a write lock, check the current
 * rows, write, commit. A refusal returns before the commit, with nothing written. Paths, names and
 * report prefixes are compared without regard to letter case, codes exactly.
 */
#include "reports/units/DeptStore.h"

#include "common/lists/StaleRefusal.h"
#include "core/SqlCondition.h"
#include "platform/db/Connection.h"
#include "platform/db/RecordWrite.h"
#include "platform/db/Transaction.h"

namespace qm::reports {

using common::StoreResult;

namespace {

// unitRowsOf reads these columns by position, so their order must match the indexes 0 to 4 there
// and the order of UnitRow's fields.
const QString kUnitColumns = QStringLiteral("DeptName, ReportHead, DateFormat, PathName, Code");
// Units with a null code sort together with those whose code is empty; ID settles ties, so the
// order is the same on each read.
const QString kUnitOrder = QStringLiteral(" ORDER BY coalesce(Code, ''), ID");
// Takes two parameters, the path first and then the name.
const QString kUnit = QStringLiteral("upper(PathName) = upper(?) AND upper(DeptName) = upper(?)");
const QString kHasChildren = QStringLiteral("此项目存在子名称，不能删除!");
const QString kDeleteGone = QStringLiteral("报表在数据库中不存在，请检查核实。");

QVector<UnitRow> unitRowsOf(const db::RowSet& rs)
{
    QVector<UnitRow> out;
    out.reserve(rs.recordCount());
    auto text = [&](int r, int c) { return db::RowSet::toText(rs.valueAt(r, c)).trimmed(); };
    for (int r = 0; r < rs.recordCount(); ++r)
        out.push_back({text(r, 0), text(r, 1), text(r, 2), text(r, 3), text(r, 4)});
    return out;
}

} // namespace

// Splits at the first comma: "01,北京" gives the code 01 and the name 北京, and "01,a,b" gives the
// name "a,b". Without a comma the whole answer is the name and the code is nullopt, which differs
// from the empty code of ",北京".
UnitAnswer UnitAnswer::parse(const QString& answer)
{
    const QString text = answer.trimmed();
    const qsizetype comma = text.indexOf(QLatin1Char(','));
    if (comma < 0)
        return {text, std::nullopt};
    return {text.mid(comma + 1).trimmed(), text.left(comma)};
}

DeptStore::DeptStore(db::Connection& connection) : m_connection(connection)
{
}

QVector<UnitRow> DeptStore::allUnits()
{
    return unitRowsOf(m_connection.query(QStringLiteral("SELECT %1 FROM DeptDef").arg(kUnitColumns) + kUnitOrder));
}

// Gives the unit's own row together with the rows directly under it, not those further down;
// without a unit it gives the whole table.
QVector<UnitRow> DeptStore::list(const std::optional<UnitRef>& unit)
{
    if (!unit)
        return allUnits();
    return unitRowsOf(m_connection.query(
        QStringLiteral("SELECT %1 FROM DeptDef WHERE (%2) OR upper(PathName) = upper(?)").arg(kUnitColumns, kUnit) + kUnitOrder,
        {unit->path, unit->name, unit->key()}));
}

std::optional<UnitRow> DeptStore::find(const UnitRef& unit)
{
    const QVector<UnitRow> rows = unitRowsOf(
        m_connection.query(QStringLiteral("SELECT %1 FROM DeptDef WHERE %2").arg(kUnitColumns, kUnit), {unit.path, unit.name}));
    if (rows.isEmpty())
        return std::nullopt;
    return rows.constFirst();
}

// The condition is SQL text placed in the query, so values belong in params, one for each question
// mark.
bool DeptStore::any(const QString& condition, const QVariantList& params)
{
    return core::anyRow(m_connection, QStringLiteral("DeptDef"), {condition, params});
}

bool DeptStore::hasChildren(const UnitRef& unit)
{
    return any(QStringLiteral("upper(PathName) = upper(?)"), {unit.key()});
}

StoreResult DeptStore::addUnit(const std::optional<UnitRef>& parent, const QString& answer, const QDate& workDate)
{
    const UnitAnswer typed = UnitAnswer::parse(answer);
    const QString parentKey = parent ? parent->key() : kUnitRoot;
    // The lock is taken before the first check, so no other writer can add the same name or code
    // between the checks and the insert.
    db::Transaction tx(m_connection, db::Transaction::WriteLock);
    QString parentCode;
    if (parent) {
        // The parent is read again under the lock, as it may have been deleted since the tree was
        // shown; its code is also needed to build the new one.
        const std::optional<UnitRow> above = find(*parent);
        if (!above)
            return StoreResult::refused({});
        parentCode = above->code;
    }
    // Comes before the test for a missing code, so typing an existing name alone says that the
    // unit exists, while a new name alone is refused with an empty message.
    if (any(kUnit, {parentKey, typed.name}))
        return StoreResult::refused(QStringLiteral("该单位已存在,请先处理."));
    if (!typed.levelCode)
        return StoreResult::refused({});
    // A unit without a name could be neither seen in the tree nor deleted, yet would hold its
    // code; one without a code of its own, or with one taken, would share another's.
    if (typed.name.isEmpty())
        return StoreResult::refused(QStringLiteral("单位名称不能为空，请检查核实。"));
    if (typed.levelCode->trimmed().isEmpty())
        return StoreResult::refused(QStringLiteral("本级编码不能为空，请检查核实。"));
    // The full code is the parent's followed by the typed one, 01 and 02 giving 0102, and it must
    // be unique in the whole table, not just among siblings.
    if (any(QStringLiteral("Code = ?"), {parentCode + *typed.levelCode}))
        return StoreResult::refused(QStringLiteral("单位代码已在数据库中存在，请检查核实。"));
    // The typed name is stored twice, as the unit's name and as its first report prefix, which
    // saveUnit can change later.
    m_connection.execute(QStringLiteral("INSERT INTO DeptDef (Code, PathName, DeptName, ReportHead, DateFormat, ReportSave, "
                                        "ReportDate) VALUES (?, ?, ?, ?, ' ', ' ', ?)"),
                         {parentCode + *typed.levelCode, parentKey.trimmed(), typed.name, typed.name, workDate});
    tx.commit();
    return StoreResult::done();
}

// `read` is the row as the user saw it. It is checked against the current row, so that a delete
// confirmed on old data does not go through.
StoreResult DeptStore::deleteUnit(const UnitRow& read)
{
    const UnitRef unit{read.path, read.name};
    db::Transaction tx(m_connection, db::Transaction::WriteLock);
    // Rows under the unit point to it by text alone; deleting it first would leave them with a
    // path that leads nowhere.
    if (hasChildren(unit))
        return StoreResult::refused(kHasChildren);
    if (StoreResult same = common::refusedUnlessAsShown(find(unit), read, kDeleteGone); !same)
        return same;
    if (m_connection.execute(QStringLiteral("DELETE FROM DeptDef WHERE %1").arg(kUnit), {unit.path, unit.name}) == 0)
        return StoreResult::refused(kDeleteGone);
    tx.commit();
    return StoreResult::done();
}

// Changes only the name; the code and the report prefix stay as they are.
StoreResult DeptStore::renameUnit(const UnitRef& unit, const QString& newName)
{
    const QString name = newName.trimmed();
    db::Transaction tx(m_connection, db::Transaction::WriteLock);
    // The units under it are found by its name: it keeps the name while it has any.
    if (hasChildren(unit))
        return StoreResult::refused(QStringLiteral("此项目存在子名称，不能改名!"));
    if (any(kUnit, {unit.path, name}))
        return StoreResult::refused(QStringLiteral("单位名称已存在"));
    // A unit is its place and its name: one deleted and made again under them is the same unit and
    // takes the new name; one gone takes nothing, and the rebuilt tree no longer shows it.
    m_connection.execute(QStringLiteral("UPDATE DeptDef SET DeptName = ? WHERE %1").arg(kUnit), {name, unit.path, unit.name});
    tx.commit();
    return StoreResult::done();
}

StoreResult DeptStore::saveUnit(const UnitRow& read, const QString& code, const QString& prefix)
{
    const QString c = code.trimmed();
    const QString p = prefix.trimmed();
    const UnitRef unit{read.path, read.name};
    db::Transaction tx(m_connection, db::Transaction::WriteLock);
    // Checked before the new values, so a user working from an outdated row hears of that first,
    // whatever was typed.
    if (StoreResult same = common::refusedUnlessAsShown(find(unit), read, QStringLiteral("单位在数据库中不存在，请检查核实。"));
        !same)
        return same;
    if (c.isEmpty() || p.isEmpty())
        return StoreResult::refused(QStringLiteral("单位代码或报表前缀为空，请检查核实。"));
    // Leaves the unit's own row out of both duplicate checks; without it, saving a unit with its
    // code or prefix unchanged would be refused as a duplicate of itself.
    const QString others = QStringLiteral(" AND NOT (%1)").arg(kUnit);
    if (any(QStringLiteral("Code = ?") + others, {c, unit.path, unit.name}))
        return StoreResult::refused(QStringLiteral("单位代码已在数据库中存在，请检查核实。"));
    if (any(QStringLiteral("upper(ReportHead) = upper(?)") + others, {p, unit.path, unit.name}))
        return StoreResult::refused(QStringLiteral("报表前缀已在数据库中存在，请检查核实。"));
    m_connection.execute(QStringLiteral("UPDATE DeptDef SET ReportHead = ?, Code = ? WHERE %1").arg(kUnit),
                         {p, c, unit.path, unit.name});
    tx.commit();
    return StoreResult::done();
}

} // namespace qm::reports
