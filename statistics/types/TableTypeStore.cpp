/*
 * Adds, changes, deletes and lists statistical table types, keeping codes, paths and child
 * numbering consistent. save checks the draft by itself first, then runs add or edit inside a
 * write transaction and commits only on success. Both build their column values from texts, and
 * from structure only when the type has no sheets. A path holds the display texts of the ancestors
 * and the plain name of the type itself, so edit must rebuild the paths below when a display text
 * or path changes. remove makes its checks twice, before and after the user's confirmation.
 */
#include "statistics/types/TableTypeStore.h"

#include "common/masters/SubCodeCounter.h"
#include "common/text/Mnemonic.h"
#include "core/CodeCondition.h"
#include "core/CodeHelpers.h"
#include "platform/db/Connection.h"
#include "platform/db/RowSet.h"
#include "platform/db/Transaction.h"

#include <QHash>

namespace qm::statistics {

namespace {

using common::Assignments;

constexpr QChar kSep = common::CodedEditorStore::kPathSeparator;

const common::CodedTableKind& typeTable()
{
    static const common::CodedTableKind kind{QStringLiteral("sldgJiChuBiaoLX"), QStringLiteral("类别")};
    return kind;
}

// Proposing, taking and releasing child numbers must all go through this same pair of tables, or
// the counter and the stored codes would drift apart.
common::CounterTables typeCounter()
{
    return {QStringLiteral("sldgCodeXH"), QStringLiteral("sldgJiChuBiaoLX")};
}

TableTypeSaveResult refusal(const QString& text, ui::Icon icon = ui::Icon::Exclamation)
{
    return TableTypeSaveResult::refused(text, icon);
}

// A first-level code: four digits, the first not "0".
bool isFirstLevelCode(const QString& code)
{
    // The size test comes first, so at(0) is valid for an empty code too. "1001" passes; "0101"
    // and "12a4" do not. Comparing with '0' to '9' also keeps out digits of other scripts.
    if (code.size() != 4 || code.at(0) < u'1' || code.at(0) > u'9')
        return false;
    return std::all_of(code.begin(), code.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

QString joinPath(const QString& prefix, const QString& part)
{
    // An empty prefix gives the part alone, so a first-level path has no leading separator.
    return prefix.isEmpty() ? part : prefix + kSep + part;
}

} // namespace

const QString TableTypeStore::kGone = QStringLiteral("此类型已经不存在！ 请刷新!");

TableTypeStore::TableTypeStore(db::Connection& connection) : m_connection(connection), m_reader(connection)
{
}

// Only proposes a code for display; add takes the real serial later, so the saved code can differ
// if another child was added in between. Empty when the parent no longer exists.
QString TableTypeStore::proposeChildCode(const QString& parentCode)
{
    const std::optional<TableTypeRecord> parent = find(parentCode);
    if (!parent)
        return {};
    return common::SubCodeCounter::childCode(
        parent->code, common::SubCodeCounter(m_connection, typeCounter()).propose(parent->code, parent->codeXH));
}

// Decides whether a type's structure is frozen: add and edit leave out the structure columns when
// this is true, and probeDelete refuses.
bool TableTypeStore::hasSheets(const QString& code)
{
    return core::anyRow(m_connection, QStringLiteral("sldgjichubiaoMaster"),
                        core::SqlCondition{QStringLiteral("code = ?"), {code}});
}

bool TableTypeStore::hasChildren(const QString& code)
{
    return core::anyRow(m_connection, QStringLiteral("sldgJiChuBiaoLX"),
                        core::CodeCondition::below(QStringLiteral("Code"), code));
}

QString TableTypeStore::mnemonic(const QString& name)
{
    return common::Mnemonic::fromDatabase(m_connection, name);
}

QString TableTypeStore::pathUnder(const QString& parentCode, const QString& name)
{
    QStringList ancestors;
    // Climbs from the parent to the first level, prepending each ancestor so that the topmost ends
    // up first. A code without a row is skipped and adds no level.
    for (QString code = parentCode.trimmed(); !code.isEmpty(); code = core::ParentCode(code)) {
        const db::RowSet rs = m_connection.query(QStringLiteral("SELECT Name, BBBM FROM sldgJiChuBiaoLX WHERE Code = ?"), {code});
        if (rs.recordCount() > 0)
            ancestors.prepend(TableTypeRecord::displayText(rs.text(QStringLiteral("Name")), rs.text(QStringLiteral("BBBM"))));
    }
    // The type's own name goes in without its form number, while ancestors carry theirs: 产值 under
    // 工业 with form number B201表 gives 工业(B201表)\产值.
    return joinPath(ancestors.join(kSep), name);
}

// Looks only at the draft and the grouping slots, without reading stored types, so it can run
// before the transaction. The first failing rule decides the message.
StoreResult TableTypeStore::checkInputs(const TableTypeDraft& draft, const QVector<TableGrouping>& kinds)
{
    const QString name = draft.name.trimmed();
    if (draft.code.trimmed().isEmpty())
        return StoreResult::refused(QStringLiteral("报表代码不能为空!"));
    if (name.isEmpty())
        return StoreResult::refused(QStringLiteral("报表名称不能为空字符!"));
    if (common::CodedEditorStore::readsAsNumber(name))
        return StoreResult::refused(QStringLiteral("类别名称不能为数字!"));
    // A "\" would split the display text into two parts of the path and so add a level.
    if (name.contains(kSep) || draft.bbbm.contains(kSep))
        return StoreResult::refused(QStringLiteral("类别名称中不能含有字符“\\”!"));
    // Only a detail type needs a numbering rule: a leading sign, and a serial segment somewhere in
    // the number that the signs produce.
    if (draft.detail) {
        if (draft.signs[0].trimmed().isEmpty())
            return StoreResult::refused(QStringLiteral("编号前导符不能为空!"));
        // The preview works on a copy, so the draft's signs stay as entered.
        common::NumberSigns signs = draft.signs;
        if (!common::DocumentNumber::hasSerialField(common::DocumentNumber::preview(signs).trimmed()))
            return StoreResult::refused(QStringLiteral("编号缺少序号段!"));
    }
    int onHeader = 0;
    int onRows = 0;
    // Choices and slots are paired by index; the shorter list ends the loop.
    for (int i = 0; i < draft.groupings.size() && i < kinds.size(); ++i) {
        const GroupingChoice& g = draft.groupings[i];
        // header has three states: not chosen, header or row. A switched-on grouping must have one
        // chosen, which also makes the dereference below valid.
        if (g.on && !g.header)
            return StoreResult::refused(QStringLiteral("辅助核算：") + kinds[i].caption + QStringLiteral(" 的“主/子表”未选择！"));
        if (g.on)
            ++(*g.header ? onHeader : onRows);
    }
    // A sheet keeps at most 20 groupings on its header and 20 on each row.
    if (onHeader > kMaxGroupingsPerSide || onRows > kMaxGroupingsPerSide)
        return StoreResult::refused(QStringLiteral("报表分组超过20项！"));
    return StoreResult::done();
}

TableTypeSaveResult TableTypeStore::save(const TableTypeDraft& draft)
{
    if (const StoreResult r = checkInputs(draft, groupingSlots()); !r)
        return TableTypeSaveResult::refused(r);
    const QString name = draft.name.trimmed();
    // Opened after the input checks, so a draft refused there takes no lock. The checks on stored
    // rows in add and edit run inside it, together with the writes they guard.
    db::Transaction tx(m_connection, db::Transaction::WriteLock);
    TableTypeSaveResult result = draft.mode == EditMode::Add ? add(draft, name) : edit(draft, name);
    // A refusal leaves without a commit, even when add had already taken a serial from the
    // parent's counter.
    if (result)
        tx.commit();
    return result;
}

// Returns the code of a type that already has this path, or nothing when the path is free. edit
// needs the code to tell the type itself from another one.
std::optional<QString> TableTypeStore::pathHolder(const QString& path)
{
    const db::RowSet rs = m_connection.query(QStringLiteral("SELECT Code FROM sldgJiChuBiaoLX WHERE PathName = ?"), {path});
    if (rs.recordCount() == 0)
        return std::nullopt;
    return db::RowSet::toText(rs.valueAt(0, 0)).trimmed();
}

TableTypeSaveResult TableTypeStore::add(const TableTypeDraft& draft, const QString& name)
{
    // When adding, cateCode is the parent's code, and empty means a first-level type; in edit the
    // same field is the code of the type being changed.
    const QString parentCode = draft.cateCode.trimmed();
    const QString path = pathUnder(parentCode, name);
    if (pathHolder(path))
        return refusal(common::CodedEditorStore::pathTaken(typeTable(), draft.name));
    QString code;
    QString sortKey;
    if (!parentCode.isEmpty()) {
        const std::optional<TableTypeRecord> parent = find(parentCode);
        if (!parent)
            return refusal(QStringLiteral("父级类别代码已不存在!"));
        // A detail type is a leaf: edit refuses the reverse case, turning a type with children
        // into a detail type.
        if (parent->detail)
            return refusal(QStringLiteral("其 [") + parentCode + QStringLiteral("] 为明细类别，不能增加子类别！"));
        // From here on the serial decides the child's code and sort key; the code in the draft is
        // not used. No value means that the parent's numbers are used up.
        const std::optional<int> serial = common::SubCodeCounter(m_connection, typeCounter()).take(parent->code, parent->codeXH);
        if (!serial)
            return refusal(QStringLiteral("类别 [") + parent->code + QStringLiteral("] 的下级类别编号已用完，不能再增加!"));
        code = common::SubCodeCounter::childCode(parent->code, *serial);
        sortKey = common::SubCodeCounter::childSortKey(parent->codeXH, *serial);
    } else {
        code = draft.code.trimmed();
        if (find(code))
            return refusal(QStringLiteral("类别代码 [") + code + QStringLiteral("] 已存在!"));
        if (!isFirstLevelCode(code))
            return refusal(QStringLiteral("基础表类型编码应为4位非零打头的数字串（如：1001！"));
        // A first-level type sorts by its own code, and its children's sort keys are built from
        // it.
        sortKey = code;
    }
    // Needed for child codes, which are known only after the serial is taken and could already be
    // in use.
    if (find(code))
        return refusal(QStringLiteral("该 [") + code + QStringLiteral("] 基础表类型已经存在！"));

    SavedTableType saved{code, {}};
    // The code and sort key are written only on insert; edit never changes them.
    Assignments a = {{QStringLiteral("Code"), code}, {QStringLiteral("CodeXH"), sortKey}};
    a += texts(draft, name, path);
    // Sheets left behind by a deleted type of the same code freeze the new one as they would it.
    if (hasSheets(code))
        saved.note = QStringLiteral("[") + draft.name + QStringLiteral("] 已存在报表，只能改变“名称”属性！");
    else
        a += structure(draft);
    common::CodedEditorStore(m_connection, typeTable()).insert(a);
    return TableTypeSaveResult::done(saved);
}

TableTypeSaveResult TableTypeStore::edit(const TableTypeDraft& draft, const QString& name)
{
    const QString code = draft.cateCode.trimmed();
    // Read before the update, because the old display text and path are compared with the new ones
    // at the end.
    const std::optional<TableTypeRecord> row = find(code);
    if (!row)
        return refusal(kGone, ui::Icon::Question);
    const QString path = pathUnder(core::ParentCode(code), name);
    // The type's own row may hold the path, as when only the description changes; only another
    // holder is a conflict.
    if (const std::optional<QString> holder = pathHolder(path); holder && *holder != code)
        return refusal(common::CodedEditorStore::pathTaken(typeTable(), draft.name));
    // Checked only when the detail box was available, since structure writes Detail under the same
    // condition.
    if (draft.detail && draft.detailEnabled && hasChildren(code))
        return refusal(QStringLiteral("此类别存在下级类别，不能设置为明细类别！"));

    SavedTableType saved{code, {}};
    Assignments a = texts(draft, name, path);
    if (hasSheets(code))
        saved.note = QStringLiteral("[") + draft.name + QStringLiteral("] 已存在报表，只能改变“名称”属性！");
    else
        a += structure(draft);
    // draft.read is the stamp from when the record was loaded; a refusal by the update ends the
    // save before any path below is touched.
    if (const StoreResult r = common::CodedEditorStore(m_connection, typeTable()).update(code, a, draft.read); !r)
        return refusal(r.message);
    // The form number counts as well: changing B201表 to B202表 leaves the type's own path alone but
    // alters the path of every type below it. Runs after the update, because the rebuild reads the
    // stored rows.
    if (row->displayText() != TableTypeRecord::displayText(name, draft.bbbm) || row->pathName != path)
        rebuildPathsBelow(code);
    return TableTypeSaveResult::done(saved);
}

// What a type with sheets may still change: its names, form texts and captions.
Assignments TableTypeStore::texts(const TableTypeDraft& draft, const QString& name, const QString& path)
{
    // The level is counted from the path, so Layering and PathName must be written together. The
    // mnemonic is cut to 30 characters, and an invalid date is stored as Null.
    Assignments a = {{QStringLiteral("Name"), name},
                     {QStringLiteral("Layering"), core::PathLevelCount(path)},
                     {QStringLiteral("PathName"), path},
                     {QStringLiteral("ZJM"), draft.zjm.trimmed().left(30)},
                     {QStringLiteral("BBBM"), draft.bbbm.trimmed()},
                     {QStringLiteral("GBbh"), draft.gbbh.trimmed()},
                     {QStringLiteral("BZwh"), draft.bzwh.trimmed()},
                     {QStringLiteral("YXDate"), draft.yxDate.isValid() ? QVariant(draft.yxDate.startOfDay()) : QVariant()},
                     {QStringLiteral("BBsm"), draft.bbsm}};
    for (int i = 0; i < TableTypeRecord::kCaptions; ++i)
        a.append({TableTypeRecord::captionColumns()[i], draft.captions[i]});
    return a;
}

// What sheets freeze: quantity and unit, layout kind, detail, numbering and groupings, each written
// only where its part of the editor was available.
Assignments TableTypeStore::structure(const TableTypeDraft& draft)
{
    Assignments a;
    if (draft.numberEnabled) {
        a.append({QStringLiteral("Quantity"), draft.quantity ? 1 : 0});
        // With the quantity total off, Unit is left out and a stored unit stays as it was.
        if (draft.quantity)
            a.append({QStringLiteral("Unit"), draft.unit.trimmed()});
    }
    // Any number outside 1 to 3 is stored as 0, which is TableLayout::None.
    a.append({QStringLiteral("jichuBS"), draft.jichuBS >= 1 && draft.jichuBS <= 3 ? draft.jichuBS : 0});
    if (draft.detailEnabled)
        a.append({QStringLiteral("Detail"), draft.detail ? 1 : 0});
    // Segments after the serial sign are never kept.
    common::NumberSigns signs = draft.signs;
    // Must run before the signs are written: it works on the copy and changes it in place.
    common::DocumentNumber::BHfd(QDate::currentDate(), signs);
    // Only the first sign, the leading one, is put in capitals; the others keep their case.
    for (int i = 0; i < TableTypeRecord::kSigns; ++i)
        a.append({QStringLiteral("BHSign%1").arg(i + 1), i == 0 ? signs[i].trimmed().toUpper() : signs[i].trimmed()});
    if (draft.groupingsEnabled) {
        const QVector<TableGrouping>& kinds = groupingSlots();
        for (int i = 0; i < kinds.size(); ++i) {
            // value(i) yields a default choice when the draft has fewer entries than there are
            // slots, so the index cannot run past the end.
            const GroupingChoice c = draft.groupings.value(i);
            a.append({kinds[i].field, c.on ? 1 : 0});
            // Placement is 1 only for a grouping that is on and set to the header; switching one
            // off also clears its placement.
            a.append({kinds[i].placementColumn(), c.on && c.header == true ? 1 : 0});
        }
    }
    return a;
}

// The paths below `code` from the stored rows, after its display text or its own path changed.
void TableTypeStore::rebuildPathsBelow(const QString& code)
{
    // Sorting by CodeXH has to bring each parent before its children, because a child's prefix is
    // looked up from what the parent's turn stored.
    const core::CodeCondition below = core::CodeCondition::below(QStringLiteral("Code"), code);
    const db::RowSet rs = m_connection.query(QStringLiteral("SELECT Code, Name, BBBM, PathName FROM sldgJiChuBiaoLX WHERE ")
                                                 + below.sql + QStringLiteral(" ORDER BY CodeXH"),
                                             below.params);
    // Read again to get the name and form number as just saved.
    const std::optional<TableTypeRecord> top = find(code);
    if (!top)
        return;
    // The path prefix of each code's children: its ancestors' display texts and its own.
    QHash<QString, QString> childPrefix;
    childPrefix.insert(code, pathUnder(core::ParentCode(code), top->displayText()));
    for (int i = 0; i < rs.recordCount(); ++i) {
        const QString sub = db::RowSet::toText(rs.valueAt(i, 0)).trimmed();
        const QString name = db::RowSet::toText(rs.valueAt(i, 1)).trimmed();
        const QString prefix = childPrefix.value(core::ParentCode(sub));
        // The prefix kept for the children has the form number, the row's own path does not. Below
        // 工业(B201表), a type 产值 with form number C1 gets the path 工业(B201表)\产值, and its child 轻工
        // gets 工业(B201表)\产值(C1)\轻工.
        childPrefix.insert(sub, joinPath(prefix, TableTypeRecord::displayText(name, db::RowSet::toText(rs.valueAt(i, 2)))));
        const QString path = joinPath(prefix, name);
        // Rows whose path is already right are not written.
        if (path != db::RowSet::toText(rs.valueAt(i, 3)).trimmed())
            m_connection.execute(QStringLiteral("UPDATE sldgJiChuBiaoLX SET PathName = ?, Layering = ? WHERE Code = ?"),
                                 {path, core::PathLevelCount(path), sub});
    }
}

// Called twice by remove, with the same three conditions each time; the name serves only the
// messages.
StoreResult TableTypeStore::probeDelete(const QString& code, const QString& name)
{
    if (hasChildren(code))
        return StoreResult::refused(QStringLiteral("此类型<") + name + QStringLiteral(">存在下级类型，不能删除！"));
    // A new type reusing the code would otherwise inherit the sheets and template rows.
    if (hasSheets(code))
        return StoreResult::refused(QStringLiteral("此类型<") + name + QStringLiteral(">已存在报表数据，不能删除！"));
    if (core::anyRow(m_connection, QStringLiteral("sldgjichubiaoMB"), core::SqlCondition{QStringLiteral("code = ?"), {code}}))
        return StoreResult::refused(QStringLiteral("此类型<") + name + QStringLiteral(">已有报表指标模板，不能删除！"));
    return StoreResult::done();
}

StoreResult TableTypeStore::remove(const QString& code, const Confirm& confirm)
{
    const std::optional<TableTypeRecord> row = find(code);
    if (!row)
        return StoreResult::refused(QStringLiteral("此类型<") + code + QStringLiteral(">已经不存在！ 请刷新!"),
                                    ui::Icon::Question);
    if (StoreResult r = probeDelete(code, row->name); !r)
        return r;
    // Taken before the question, so that it records the state the user is asked about.
    const db::ReadStamp read = common::CodedEditorStore::asRead(m_connection, QStringLiteral("sldgJiChuBiaoLX"), code);
    // Asked outside the transaction, so no lock is held while the question is open. A "no" returns
    // a failed result with an empty text and no icon.
    if (!confirm(QStringLiteral("您真的要删除 ") + code + QStringLiteral(" 报表类型吗？")))
        return StoreResult{false, {}, ui::Icon::None};
    db::Transaction tx(m_connection, db::Transaction::WriteLock);
    // Everything learned before the question may be out of date by now, so existence, children,
    // sheets and templates are checked again inside the transaction.
    const std::optional<TableTypeRecord> again = find(code);
    if (!again)
        return StoreResult::refused(QStringLiteral("此报表类型已经不存在！ 请刷新全部报表类型!"), ui::Icon::Question);
    if (StoreResult r = probeDelete(code, again->name); !r)
        return r;
    // A type changed on another workstation while the question was open is not the one asked about.
    if (StoreResult r = common::CodedEditorStore::unchanged(m_connection, QStringLiteral("sldgJiChuBiaoLX"), code, read); !r)
        return r;
    m_connection.execute(QStringLiteral("DELETE FROM sldgJiChuBiaoLX WHERE Code = ?"), {code});
    // Runs after the row is gone and before the commit, so the counter and the table change
    // together.
    common::SubCodeCounter(m_connection, typeCounter()).afterDelete(code);
    tx.commit();
    return StoreResult::done();
}

// The condition's text is joined into the statement and its values are bound as parameters, so
// callers must build the text from fixed column names. The result follows CodeXH order.
QVector<TableTypeNode> TableTypeStore::nodes(const core::SqlCondition& where)
{
    const db::RowSet rs =
        m_connection.query(QStringLiteral("SELECT Code, Name, BBBM, Detail, jichuBS FROM sldgJiChuBiaoLX WHERE ") + where.sql
                               + QStringLiteral(" ORDER BY CodeXH"),
                           where.params);
    QVector<TableTypeNode> out;
    out.reserve(rs.recordCount());
    // Detail and jichuBS go through toInt, so Null reads as not detail and as layout kind 0.
    for (int i = 0; i < rs.recordCount(); ++i)
        out.push_back({db::RowSet::toText(rs.valueAt(i, 0)).trimmed(), db::RowSet::toText(rs.valueAt(i, 1)).trimmed(),
                       db::RowSet::toText(rs.valueAt(i, 2)).trimmed(), rs.valueAt(i, 3).toInt() != 0, rs.valueAt(i, 4).toInt()});
    return out;
}

QVector<TableTypeNode> TableTypeStore::allTypes()
{
    return nodes(core::SqlCondition::always());
}

QVector<TableTypeNode> TableTypeStore::firstLevel()
{
    // Trailing blanks are cut before measuring, so a padded code still counts as four characters.
    return nodes({QStringLiteral("length(rtrim(Code)) = 4"), {}});
}

QVector<TableTypeNode> TableTypeStore::below(const QString& code)
{
    return nodes(core::CodeCondition::below(QStringLiteral("Code"), code));
}

} // namespace qm::statistics
