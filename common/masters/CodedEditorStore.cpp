/*
 * Builds the messages that refuse a coded row and the SQL that reads, writes and renames it.
 * checkBoxes works from the box contents alone, while the writes take column and value pairs, bind
 * the values as parameters and put only table and column names into the text. update first
 * compares the row with the stamp asRead took; renamePaths then carries a new name to the rows
 * below. No function here opens a transaction, so one spanning several of them is the caller's.
 */
#include "common/masters/CodedEditorStore.h"

#include "common/lists/StaleRefusal.h"
#include "common/masters/SubCodeCounter.h"
#include "common/text/Mnemonic.h"
#include "core/CodeCondition.h"
#include "core/CodeHelpers.h"
#include "platform/db/Connection.h"
#include "platform/db/RecordWrite.h"
#include "platform/db/SqlDialect.h"

#include <algorithm>

namespace qm::common {

// The first failing check decides the message. The unit is looked at only when `quantity` is set.
StoreResult CodedEditorStore::checkBoxes(const CodedTableKind& kind, const QString& code, const QString& name, bool classChosen,
                                         bool quantity, const QString& unit)
{
    const QString& n = kind.noun;
    if (code.trimmed().isEmpty())
        return StoreResult::refused(n + QStringLiteral("代码不能为空!"));
    if (name.isEmpty())
        return StoreResult::refused(n + QStringLiteral("名称不能为空字符!"));
    if (readsAsNumber(name))
        return StoreResult::refused(n + QStringLiteral("名称不能为数字!"));
    // A "\" would split the name into two parts of the path and so add a level.
    if (name.contains(kPathSeparator))
        return StoreResult::refused(n + QStringLiteral("名称中不能含有字符“\\”!"));
    if (!classChosen)
        return StoreResult::refused(n + QStringLiteral("类型，未选择!"));
    if (quantity && unit.trimmed().isEmpty())
        return StoreResult::refused(QStringLiteral("计量单位不能为空字符!"));
    return StoreResult::done();
}

QString CodedEditorStore::pathTaken(const CodedTableKind& kind, const QString& name)
{
    return kind.noun + QStringLiteral("名称  [ ") + name + QStringLiteral(" ]  已经存在!");
}

QString CodedEditorStore::childPath(const QString& parentPath, const QString& name)
{
    // A first-level row has no parent path, so its path is the bare name; "现金" below "资产" gives
    // "资产\现金".
    return parentPath.isEmpty() ? name : parentPath + kPathSeparator + name;
}

bool CodedEditorStore::readsAsNumber(const QString& text)
{
    QString t = text.trimmed();
    if (t.isEmpty())
        return false;
    t.remove(u',');
    if (!std::any_of(t.cbegin(), t.cend(), [](QChar c) { return c.isDigit(); }))
        return false; // "inf" and "nan" are names, not numbers
    bool ok = false;
    t.toDouble(&ok);
    return ok;
}

CodedOpening CodedEditorStore::opening(EditMode mode, const QString& code, const QString& name, const QString& sortKey,
                                       const CounterTables& counter)
{
    if (mode == EditMode::Edit)
        return {QStringLiteral("编辑 %1 [%2] %3").arg(code, name, m_kind.noun), {}};
    // The three values go into one arg call, so a "%1" inside a name is not replaced in turn. Only
    // an add consults the counter; an edit leaves proposedCode empty.
    return {QStringLiteral("增加 %1 [%2] 子%3").arg(code, name, m_kind.noun),
            SubCodeCounter::childCode(code, SubCodeCounter(m_connection, counter).propose(code, sortKey))};
}

QString CodedEditorStore::mnemonic(const QString& name)
{
    return Mnemonic::fromDatabase(m_connection, name);
}

void CodedEditorStore::insert(const Assignments& row)
{
    // Filled in one loop, so the n-th column, placeholder and value belong together.
    QStringList columns;
    QVariantList values;
    for (const auto& [column, value] : row) {
        columns << db::quoteIdentifier(m_connection.engine(), column);
        values << value;
    }
    m_connection.execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                             .arg(m_kind.table, columns.join(QStringLiteral(", ")),
                                  QStringList(values.size(), QStringLiteral("?")).join(QStringLiteral(", "))),
                         values);
}

namespace {

// Shared by asRead and unchanged, so that the stamp and its later comparison come from the same
// query.
QList<db::StampQuery> rowQuery(const QString& table, const QString& code)
{
    return {{QStringLiteral("SELECT * FROM %1 WHERE Code = ?").arg(table), {code.trimmed()}}};
}

} // namespace

db::ReadStamp CodedEditorStore::asRead(db::Connection& connection, const QString& table, const QString& code)
{
    return db::ReadStamp::of(connection, rowQuery(table, code));
}

StoreResult CodedEditorStore::unchanged(db::Connection& connection, const QString& table, const QString& code,
                                        const db::ReadStamp& read)
{
    return refusedWhenMoved([&] { read.require(connection, rowQuery(table, code), db::StaleRecord::defaultMessage()); });
}

StoreResult CodedEditorStore::update(const QString& code, const Assignments& row, const db::ReadStamp& read)
{
    // The comparison protects the write only if the caller already holds the write lock; otherwise
    // the row could change between the two statements. `row` needs at least one pair, as an empty
    // SET list is not valid SQL.
    if (StoreResult r = unchanged(m_connection, m_kind.table, code, read); !r)
        return r;
    QStringList sets;
    QVariantList values;
    for (const auto& [column, value] : row) {
        sets << db::quoteIdentifier(m_connection.engine(), column) + QStringLiteral(" = ?");
        values << value;
    }
    // The code is bound last because the WHERE placeholder follows those of SET.
    values << code;
    m_connection.execute(QStringLiteral("UPDATE %1 SET %2 WHERE Code = ?").arg(m_kind.table, sets.join(QStringLiteral(", "))),
                         values);
    return StoreResult::done();
}

// Rows are updated one by one, so it takes the caller's transaction to keep a failure from leaving
// the subtree half renamed.
void CodedEditorStore::renamePaths(const QString& code, const QString& oldPath, const QString& newPath)
{
    const core::CodeCondition below = core::CodeCondition::below(QStringLiteral("Code"), code);
    const db::RowSet rs =
        m_connection.query(QStringLiteral("SELECT Code, PathName FROM %1 WHERE ").arg(m_kind.table) + below.sql, below.params);
    // The separator belongs to the prefix: old path "A" must match "A\C" but not "AB\C".
    const QString oldPrefix = oldPath + kPathSeparator;
    for (int i = 0; i < rs.recordCount(); ++i) {
        // The level difference tells how many trailing names to keep: 1001-3-2 lies two levels
        // below 1001, so "X\b\c" keeps "b\c" and becomes newPath + "\b\c".
        const QString subCode = db::RowSet::toText(rs.valueAt(i, 0)).trimmed();
        const QString subPath = db::RowSet::toText(rs.valueAt(i, 1)).trimmed();
        // A path that does not begin with the old one is rebuilt from the part below the parent.
        const QString tail = subPath.startsWith(oldPrefix)
                                 ? subPath.mid(oldPrefix.size())
                                 : subPath.section(kPathSeparator, -(core::CodeLevelCount(subCode) - core::CodeLevelCount(code)));
        m_connection.execute(QStringLiteral("UPDATE %1 SET PathName = ? WHERE Code = ?").arg(m_kind.table),
                             {newPath + kPathSeparator + tail, subCode});
    }
}

} // namespace qm::common
