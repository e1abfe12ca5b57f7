/*
 * Reads and writes template rows in sldgjichubiaoMB and derives the tree of table types that own
 * them from sldgJiChuBiaoLX. Reads turn a result row into a TemplateRow through rowAt(), while
 * list() hands its rows on as queried. An editing round starts with typeAsRead() and rowAsRead(),
 * whose stamps travel in the draft to save(). There checkInputs() judges the entries alone, then a
 * write-locked transaction runs checkStored(), assignments() and write() in that order.
 * Renumbering and deleting open write-locked transactions of their own, and the only state shared
 * between calls is the connection.
 */
#include "statistics/templates/TemplateRowStore.h"

#include "core/CodeCondition.h"
#include "core/CodeHelpers.h"
#include "core/NumberText.h"
#include "platform/db/Connection.h"
#include "platform/db/RecordWrite.h"
#include "platform/db/Transaction.h"
#include "statistics/types/TableTypeRecord.h"

#include <QHash>

#include <algorithm>
#include <stdexcept>

namespace qm::statistics {

namespace {

// Gives the refusals of checkStored() one default icon; the refusal for a vanished row passes
// Question instead.
StoreResult templateRefusal(const QString& text, ui::Icon icon = ui::Icon::Exclamation)
{
    return StoreResult::refused(text, icon);
}

// The order lines up with the Column enum of FrmTaiZhangJCBMB: ID is 0, Rowcounts 2, ZBname 3,
// ValuTYPE 8, and there are 15 columns in all, so a column added or moved here shifts those
// positions. The CASE leaves out the brackets when a type has no form number, and keeps a NULL
// bbbm from turning the whole text into NULL.
const QString kTemplateListColumns = QStringLiteral(
    "ID, CASE WHEN bbbm IS NULL OR bbbm = '' THEN LxName ELSE LxName || '(' || bbbm || ')' END AS bbmc, Rowcounts, ZBname, "
    "TJbm, unit, Tjzb, activelines, ValuTYPE, BQsldec, BQjedec, TQsldec, TQjedec, Tjbzllen, BZ");

} // namespace

const QString TemplateRowStore::kRowGone = QStringLiteral("此模板明细已经不存在！ 请刷新!");
const QString TemplateRowStore::kRowChanged = QStringLiteral("该模板明细已被其他用户修改，请重新打开。");

// Works in three passes: collect the carriers, keep the types that lead to one, then walk the kept
// types from the root. A group without a carrier below it therefore drops out, however many other
// types it holds.
QVector<TemplateTypeNode> TemplateRowStore::typeTree()
{
    const db::RowSet rs = m_connection.query(QStringLiteral("SELECT Code, Name, BBBM, Detail, jichuBS FROM sldgJiChuBiaoLX"));
    struct Type {
        QString code;
        QString bbbm;
        QString text;
        bool detail;
    };
    QVector<Type> types;
    QStringList carriers; // the detail types of kind 1 or 3
    for (int i = 0; i < rs.recordCount(); ++i) {
        const QString code = db::RowSet::toText(rs.valueAt(i, 0)).trimmed();
        const QString bbbm = db::RowSet::toText(rs.valueAt(i, 2)).trimmed();
        const bool detail = db::RowSet::toNumber(rs.valueAt(i, 3)) != 0;
        const int kind = rs.valueAt(i, 4).toInt();
        types.push_back({code, bbbm, TableTypeRecord::displayText(db::RowSet::toText(rs.valueAt(i, 1)), bbbm), detail});
        if (detail && (kind == 1 || kind == 3))
            carriers << code;
    }
    // A type is shown when it is a carrier or one lies below it.
    QHash<QString, Type> shown;
    for (const Type& t : types) {
        // The dash is part of the prefix so that only whole code segments match: type "1" leads to
        // carrier "1-02", but not to "10-02".
        const bool leads = std::any_of(carriers.cbegin(), carriers.cend(),
                                       [&t](const QString& c) { return c == t.code || c.startsWith(t.code + u'-'); });
        if (leads)
            shown.insert(t.code, t);
    }
    // Siblings by form number, then code; the tree is built from the root down.
    QHash<QString, QVector<Type>> children;
    // The hash yields its types in no fixed order, which is why each sibling list is sorted
    // afterwards.
    for (const Type& t : std::as_const(shown)) {
        const QString parent = core::ParentCode(t.code);
        // The walk below starts at the empty key, so a type filed under a parent that is not shown
        // would never be reached. Such a type goes under the empty key and becomes a root.
        children[shown.contains(parent) ? parent : QString()].push_back(t);
    }
    // Form numbers compare as text, so "10" comes before "2" and a type without one comes first.
    // The code settles equal form numbers and keeps the order the same on each load.
    for (QVector<Type>& list : children)
        std::sort(list.begin(), list.end(),
                  [](const Type& a, const Type& b) { return a.bbbm != b.bbbm ? a.bbbm < b.bbbm : a.code < b.code; });
    QVector<TemplateTypeNode> out;
    // Each type is appended before the call for its own children, which puts a parent ahead of
    // everything below it. The lambda is held in a std::function because it has to call itself by
    // name.
    std::function<void(const QString&)> addBelow = [&](const QString& parent) {
        for (const Type& t : children.value(parent)) {
            out.push_back({t.code, parent, t.text, t.detail});
            addBelow(t.code);
        }
    };
    addBelow(QString());
    return out;
}

db::RowSet TemplateRowStore::list(const QString& code, bool group)
{
    // An empty code keeps the condition that accepts every row, whatever the group flag says.
    // Otherwise the flag chooses between the code with all codes below it and the exact code.
    core::SqlCondition where = core::SqlCondition::always();
    if (!code.isEmpty())
        where = group ? core::SqlCondition(core::CodeCondition::codeAndBelow(QStringLiteral("code"), code))
                      : core::SqlCondition{QStringLiteral("code = ?"), {code}};
    // ID as the last sort key gives rows with equal numbers a fixed order, the same tie-break that
    // rowsOf() and renumber() use.
    return m_connection.query(QStringLiteral("SELECT ") + kTemplateListColumns + QStringLiteral(" FROM visldgjichubiaoMB WHERE ")
                                  + where.sql + QStringLiteral(" ORDER BY bbbm, Rowcounts, ID"),
                              where.params);
}

std::optional<TemplateRow> TemplateRowStore::find(int id)
{
    const db::RowSet rs = m_connection.query(QStringLiteral("SELECT * FROM sldgjichubiaoMB WHERE ID = ?"), {id});
    if (rs.recordCount() == 0)
        return std::nullopt;
    return rowAt(rs);
}

QVector<TemplateRow> TemplateRowStore::rowsOf(const QString& typeCode)
{
    db::RowSet rs =
        m_connection.query(QStringLiteral("SELECT * FROM sldgjichubiaoMB WHERE code = ? ORDER BY Rowcounts, ID"), {typeCode});
    QVector<TemplateRow> out;
    out.reserve(rs.recordCount());
    // rowAt() reads the row the set currently stands on, so the set itself has to be moved along
    // rather than indexed.
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        out.push_back(rowAt(rs));
    return out;
}

TemplateRow TemplateRowStore::rowAt(const db::RowSet& rs)
{
    TemplateRow r;
    r.id = rs.integer(QStringLiteral("ID"));
    r.typeCode = rs.text(QStringLiteral("code")).trimmed();
    r.rowcounts = rs.value(QStringLiteral("Rowcounts")).toDouble();
    r.activeLines = rs.flag(QStringLiteral("activelines"));
    r.zbId = rs.integer(QStringLiteral("ZBID"));
    r.zbCode = rs.text(QStringLiteral("ZB_code")).trimmed();
    r.name = rs.text(QStringLiteral("ZBname"));
    r.tjbm = rs.text(QStringLiteral("TJbm"));
    r.unit = rs.text(QStringLiteral("unit"));
    r.bz = rs.text(QStringLiteral("BZ"));
    r.values.tjzb = rs.flag(QStringLiteral("Tjzb"));
    r.values.valuType = rs.integer(QStringLiteral("ValuTYPE"));
    const char* decimals[] = {"BQsldec", "BQjedec", "TQsldec", "TQjedec"};
    for (int k = 0; k < 4; ++k) {
        const QString column = QString::fromLatin1(decimals[k]);
        // A NULL column becomes nullopt and stays distinct from 0, which is a real count of
        // decimals. The -1 that assignments() writes for an absent count is not NULL and comes
        // back as the number -1.
        r.values.decimals[k] = rs.isNull(column) ? std::nullopt : std::optional<int>(rs.integer(column));
    }
    r.values.flagLength =
        rs.isNull(QStringLiteral("Tjbzllen")) ? std::nullopt : std::optional<int>(rs.integer(QStringLiteral("Tjbzllen")));
    return r;
}

namespace {

// One builder serves both typeAsRead() and the comparison in checkStored(), so the stamp is taken
// and checked with the same query. SELECT * puts every column of the type under the comparison.
QList<db::StampQuery> typeQueries(const QString& typeCode)
{
    return {{QStringLiteral("SELECT * FROM sldgJiChuBiaoLX WHERE Code = ?"), {typeCode}}};
}

// Shared in the same way by rowAsRead(), checkStored() and remove(); a change to this query
// affects the edit and the delete alike.
QList<db::StampQuery> rowQueries(int id)
{
    return {{QStringLiteral("SELECT * FROM sldgjichubiaoMB WHERE ID = ?"), {id}}};
}

} // namespace

db::ReadStamp TemplateRowStore::typeAsRead(const QString& typeCode)
{
    // Trimmed as checkStored() trims it, so that both sides ask with the same parameter.
    return db::ReadStamp::of(m_connection, typeQueries(typeCode.trimmed()));
}

db::ReadStamp TemplateRowStore::rowAsRead(int id)
{
    return db::ReadStamp::of(m_connection, rowQueries(id));
}

QString TemplateRowStore::typeGone(const QString& typeCode)
{
    return QStringLiteral("此类型<") + typeCode.trimmed() + QStringLiteral(">已经不存在！ 请刷新!");
}

QString TemplateRowStore::typeChanged(const QString& typeCode)
{
    return QStringLiteral("报表类型<") + typeCode.trimmed() + QStringLiteral(">已被其他用户修改，请重新打开。");
}

QString TemplateRowStore::indicatorGone(const QString& name)
{
    return QStringLiteral("指标 [%1] 已被其他用户删除，请重新选择。").arg(name.trimmed());
}

bool TemplateRowStore::typeExists(const QString& typeCode)
{
    return core::anyRow(m_connection, QStringLiteral("sldgJiChuBiaoLX"),
                        core::SqlCondition{QStringLiteral("Code = ?"), {typeCode}});
}

double TemplateRowStore::lastRowNumber(const QString& typeCode)
{
    return m_connection.scalar(QStringLiteral("SELECT MAX(Rowcounts) FROM sldgjichubiaoMB WHERE code = ?"), {typeCode})
        .toDouble();
}

// The first failing check decides the message, so the order here is what the user experiences. An
// untied row needs only a name and a usable sort number; code, statistics code, marked columns and
// flag length count only when the row is tied.
StoreResult TemplateRowStore::checkInputs(const TemplateRowDraft& d)
{
    const ValueColumns::Kind kind = d.values.kind();
    if (d.tied) {
        if (d.zbCode.trimmed().isEmpty())
            return StoreResult::refused(QStringLiteral("选择指标行时指标编码不能为空!"));
        if (d.tjbm.trimmed().isEmpty())
            return StoreResult::refused(QStringLiteral("统计编码不能为空!"));
        if (kind == ValueColumns::Kind::Indicator && d.values.noColumnMarked())
            return StoreResult::refused(QStringLiteral("“本期”统计指标必选其一!"));
    }
    if (d.name.trimmed().isEmpty())
        return StoreResult::refused(QStringLiteral("指标名称不能为空!"));
    if (d.tied && kind == ValueColumns::Kind::Flag) {
        const int length = d.values.flagLengthEntered();
        if (length < 1 || length > ValueColumns::kMaxFlagLength)
            return StoreResult::refused(QStringLiteral("统计标志长度“1-500” ！"));
    }
    // This tests whether there is a number, not whether it is zero: text without a number gives 0
    // and passes, while "1e999" overflows and is refused. assignments() dereferences the same
    // result without asking again and relies on this check.
    if (!sortNumber(d.sortNumber))
        return StoreResult::refused(QStringLiteral("排序号不是有效数值或超出范围：") + d.sortNumber.trimmed());
    return StoreResult::done();
}

std::optional<double> TemplateRowStore::sortNumber(const QString& text)
{
    try {
        return core::leadingNumber(text);
    } catch (const std::overflow_error&) {
        return std::nullopt;
    }
}

// The entries are checked before the transaction opens, so a plain typing mistake never takes the
// write lock. A refusal from checkStored() returns before write(), with nothing changed, and the
// ID is handed back only after the commit.
TemplateSaveResult TemplateRowStore::save(const TemplateRowDraft& d)
{
    if (const StoreResult r = checkInputs(d); !r)
        return TemplateSaveResult::refused(r);
    const int zbId = core::leadingWholeNumber(d.zbId);
    db::Transaction tx(m_connection, db::Transaction::WriteLock);
    if (StoreResult refused = checkStored(d, zbId); !refused)
        return TemplateSaveResult::refused(refused);
    const int id = write(d, assignments(d, zbId));
    tx.commit();
    return TemplateSaveResult::done(id);
}

StoreResult TemplateRowStore::checkStored(const TemplateRowDraft& d, int zbId)
{
    const QString typeCode = d.typeCode.trimmed();
    const QString name = d.name.trimmed();
    // The rows the template row names, as the editor read them: its type (not deleted, nor
    // replaced by a new type taking its code) and its indicator or flag.
    try {
        db::requireRow(m_connection, QStringLiteral("sldgJiChuBiaoLX"), {{QStringLiteral("Code"), typeCode}}, typeGone(typeCode));
        if (!d.typeRead.isEmpty())
            d.typeRead.require(m_connection, typeQueries(typeCode), typeChanged(typeCode));
        // An ID of 0 means the row names no stored indicator, so there is nothing to look up.
        if (zbId != 0)
            db::requireRow(m_connection, QStringLiteral("sldgZHiBiao"), {{QStringLiteral("ID"), zbId}}, indicatorGone(name));
    } catch (const db::StaleRecord& moved) {
        return templateRefusal(moved.message());
    }
    if (d.mode == EditMode::Add) {
        if (m_connection
                .scalar(QStringLiteral("SELECT count(*) FROM sldgjichubiaoMB WHERE code = ? AND ZBID = ? AND trim(ZBname) = ?"),
                        {typeCode, zbId, name})
                .toInt()
            > 0)
            return templateRefusal(QStringLiteral("操作不成功，指标名称  [ ") + d.name + QStringLiteral(" ]  已经存在!"));
    } else {
        // Asked before the stamp is compared, so a deleted row is reported as gone and not as
        // changed.
        if (!find(d.id))
            return templateRefusal(kRowGone, ui::Icon::Question);
        try {
            if (!d.rowRead.isEmpty())
                d.rowRead.require(m_connection, rowQueries(d.id), kRowChanged);
        } catch (const db::StaleRecord& moved) {
            return templateRefusal(moved.message());
        }
        // The row's own ID is excluded, otherwise saving it under its unchanged name would be
        // refused. Both sides are trimmed, so a stored "A " still blocks "A".
        if (m_connection
                .scalar(QStringLiteral("SELECT count(*) FROM sldgjichubiaoMB WHERE ID <> ? AND code = ? AND trim(ZBname) = ?"),
                        {d.id, typeCode, name})
                .toInt()
            > 0)
            return templateRefusal(QStringLiteral("操作不成功，指标名称  [ ") + d.name + QStringLiteral(" ]  与已有指标重名!"));
    }
    return StoreResult::done();
}

// Sets every value column on each save, so a row that changes its kind keeps nothing of the former
// one. With tjzb off, ValuTYPE becomes 0 and the four decimals -1; Tjbzllen is 0 for anything but
// a flag row. The type code is left out on purpose of the list: write() adds it for an insert
// only, so an edit never moves a row to another type.
common::Assignments TemplateRowStore::assignments(const TemplateRowDraft& d, int zbId)
{
    // An indicator row, a flag row, or a row without values.
    ValueSettings v = d.values.save(d.carriesValues);
    const bool flag = d.carriesValues && d.values.kind() == ValueColumns::Kind::Flag;
    common::Assignments a = {
        {QStringLiteral("ZBID"), zbId},
        {QStringLiteral("ZB_code"), d.zbCode},
        {QStringLiteral("ZBname"), d.name.trimmed()},
        {QStringLiteral("TJbm"), d.tjbm},
        {QStringLiteral("unit"), d.unit},
        {QStringLiteral("BZ"), d.bz},
        {QStringLiteral("Rowcounts"), *sortNumber(d.sortNumber)},
        {QStringLiteral("activelines"), d.carriesValues ? 1 : 0},
        {QStringLiteral("Tjzb"), v.tjzb ? 1 : 0},
        {QStringLiteral("ValuTYPE"), v.tjzb ? v.valuType : 0},
        {QStringLiteral("Tjbzllen"), flag ? v.flagLength.value_or(0) : 0},
    };
    const char* decimals[] = {"BQsldec", "BQjedec", "TQsldec", "TQjedec"};
    for (int k = 0; k < 4; ++k)
        a.append({QString::fromLatin1(decimals[k]), v.tjzb ? v.decimals[k].value_or(-1) : -1});
    return a;
}

// Columns and values are two parallel lists, and each placeholder is matched by position, so
// whatever is added to one must be added to the other at the same place.
int TemplateRowStore::write(const TemplateRowDraft& d, const common::Assignments& a)
{
    QStringList columns;
    QVariantList values;
    for (const auto& [column, value] : a) {
        columns << column;
        values << value;
    }
    if (d.mode == EditMode::Add) {
        columns.prepend(QStringLiteral("code"));
        values.prepend(d.typeCode);
        // The placeholders are counted after code was prepended: 15 assigned columns and the code
        // make 16. RETURNING gives the new ID from the insert itself, without a second query.
        return m_connection
            .scalar(QStringLiteral("INSERT INTO sldgjichubiaoMB (%1) VALUES (%2) RETURNING ID")
                        .arg(columns.join(QStringLiteral(", ")),
                             QStringList(values.size(), QStringLiteral("?")).join(QStringLiteral(", "))),
                    values)
            .toInt();
    }
    QStringList sets;
    for (const QString& c : columns)
        sets << c + QStringLiteral(" = ?");
    // Appended last because the ID belongs to the placeholder in WHERE, which follows all those in
    // SET.
    values << d.id;
    m_connection.execute(QStringLiteral("UPDATE sldgjichubiaoMB SET %1 WHERE ID = ?").arg(sets.join(QStringLiteral(", "))),
                         values);
    return d.id;
}

// Numbers are raised, never lowered, so gaps survive: 0, 0, 2.5, 7 becomes 1, 2, 3, 7. Ascending
// input stays ascending, since position and stored number both grow. Equal numbers above their
// positions stay equal: 1, 1, 7, 7 becomes 1, 2, 7, 7.
QVector<double> TemplateRowStore::raisedNumbers(const QVector<double>& stored)
{
    QVector<double> out;
    out.reserve(stored.size());
    for (int i = 0; i < stored.size(); ++i)
        out.push_back(std::max(static_cast<double>(i + 1), stored[i]));
    return out;
}

StoreResult TemplateRowStore::renumber(const QString& typeCode)
{
    // The lock is taken before the numbers are read, so they cannot change between the reading and
    // the updates.
    db::Transaction tx(m_connection, db::Transaction::WriteLock);
    const db::RowSet rs = m_connection.query(
        QStringLiteral("SELECT ID, Rowcounts FROM sldgjichubiaoMB WHERE code = ? ORDER BY Rowcounts, ID"), {typeCode});
    QVector<double> stored;
    for (int i = 0; i < rs.recordCount(); ++i)
        stored << rs.valueAt(i, 1).toDouble();
    const QVector<double> raised = raisedNumbers(stored);
    // The exact comparison of doubles holds because std::max returns one of its two arguments
    // unaltered. Rows already at their number are not written, and a second run in a row writes
    // nothing.
    for (int i = 0; i < rs.recordCount(); ++i)
        if (raised[i] != stored[i])
            m_connection.execute(QStringLiteral("UPDATE sldgjichubiaoMB SET Rowcounts = ? WHERE ID = ?"),
                                 {raised[i], rs.valueAt(i, 0)});
    tx.commit();
    return StoreResult::done();
}

// The question is asked outside any transaction started here, so a dialog left open holds no write
// lock. That is why existence is tested twice and the stamp taken before the question is compared
// under the lock.
StoreResult TemplateRowStore::remove(int id, const Confirm& confirm)
{
    if (!find(id))
        return StoreResult::refused(kRowGone, ui::Icon::Question);
    // The row as the user saw it when asked: one edited meanwhile is not deleted unseen.
    const db::ReadStamp asked = rowAsRead(id);
    if (!confirm(QStringLiteral("您真的要删除除编号为 %1 的模板明细吗？").arg(id)))
        return StoreResult{false, {}, ui::Icon::None};
    db::Transaction tx(m_connection, db::Transaction::WriteLock);
    if (!find(id))
        return StoreResult::refused(QStringLiteral("此模板明细已经不存在！ 请刷新全部模板明细!"), ui::Icon::Question);
    try {
        asked.require(m_connection, rowQueries(id), kRowChanged);
    } catch (const db::StaleRecord& moved) {
        return StoreResult::refused(moved.message());
    }
    m_connection.execute(QStringLiteral("DELETE FROM sldgjichubiaoMB WHERE ID = ?"), {id});
    tx.commit();
    return StoreResult::done();
}

} // namespace qm::statistics
