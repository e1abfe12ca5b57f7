/*
 * Prepares, checks and saves bill types, which form a tree by code and also store the path of
 * names leading to them. prepare gives the editor its starting state; save checks the input, opens
 * the write-locked transaction and branches to add or edit, which read the rows again because they
 * may have changed since the editor opened. Each gathers column and value pairs, with those of
 * settings where they may be written, and passes them to CodedEditorStore. Only a successful
 * result is committed.
 */
#include "documents/billtypes/BillTypeEditorStore.h"

#include "common/masters/CodedEditorStore.h"
#include "common/masters/SubCodeCounter.h"
#include "core/CodeCondition.h"
#include "core/CodeHelpers.h"
#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"

namespace qm::documents {

using common::DocumentNumber;
using common::NumberSigns;

namespace {

using common::Assignments;

const common::CodedTableKind& billTypeTable()
{
    static const common::CodedTableKind kind{QStringLiteral("jxcPiaojuLX"), QStringLiteral("类别")};
    return kind;
}

BillTypeSaveResult billTypeRefusal(const QString& text, ui::Icon icon = ui::Icon::Exclamation)
{
    return BillTypeSaveResult::refused(text, icon);
}

common::CounterTables billTypeCounter()
{
    return {QStringLiteral("jxcCodeXH"), QStringLiteral("jxcPiaojuLX")};
}

// Used both by the code check below and for the length limit prepare gives the editor, so the two
// agree.
constexpr int kFirstLevelLength = 4;

// A first-level code: four digits, the first naming one of the five classes.
bool isFirstLevelBillCode(const QString& code)
{
    // The length is tested first, so at(0) is not reached on an empty code. "1001" passes, "6001"
    // fails on its first digit and "10a1" in the loop.
    if (code.size() != kFirstLevelLength || code.at(0) < u'1' || code.at(0) > u'5')
        return false;
    for (const QChar c : code)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

} // namespace

const QString BillTypeEditorStore::kDefaultCaption = QStringLiteral("应收(付)票据类型编辑");

BillTypeEditorStore::BillTypeEditorStore(db::Connection& connection) : m_connection(connection), m_reader(connection)
{
}

QVector<QPair<int, QString>> BillTypeEditorStore::classes()
{
    const db::RowSet rs = m_connection.query(QStringLiteral("SELECT ID, Name FROM jxcPjType ORDER BY ID"));
    QVector<QPair<int, QString>> out;
    for (int i = 0; i < rs.recordCount(); ++i)
        out.append({rs.valueAt(i, 0).toInt(), db::RowSet::toText(rs.valueAt(i, 1)).trimmed()});
    return out;
}

// One sales or purchase master row with exactly this code is enough. Documents of types below it
// do not count.
bool BillTypeEditorStore::inUse(const QString& code)
{
    for (const core::DocumentSide side : {core::DocumentSide::Sales, core::DocumentSide::Purchase})
        if (core::anyRow(m_connection, BillTypeRecord::masterTable(side), core::SqlCondition{QStringLiteral("code = ?"), {code}}))
            return true;
    return false;
}

bool BillTypeEditorStore::hasSubTypes(const QString& code)
{
    return core::anyRow(m_connection, QStringLiteral("jxcPiaojuLX"), core::CodeCondition::below(QStringLiteral("Code"), code));
}

QString BillTypeEditorStore::mnemonic(const QString& name)
{
    return common::CodedEditorStore(m_connection, billTypeTable()).mnemonic(name);
}

// An empty cateCode means a new first-level type, the one case where the code is typed, so it
// returns early with the code editable. Otherwise the code is fixed and the row is the parent in
// an add, the type itself in an edit. If that row is gone, row stays empty and the caption stays
// the default, so the caller has to test row.
BillTypePreparation BillTypeEditorStore::prepare(const QString& cateCode, EditMode mode)
{
    BillTypePreparation prep;
    prep.caption = kDefaultCaption;
    if (cateCode.isEmpty()) {
        prep.codeMaxLength = kFirstLevelLength;
        return prep;
    }
    prep.codeEditable = false;
    prep.row = m_reader.find(cateCode);
    if (!prep.row)
        return prep;
    const BillTypeRecord& row = *prep.row;
    const common::CodedOpening opening =
        common::CodedEditorStore(m_connection, billTypeTable()).opening(mode, row.code, row.name, row.codeXH, billTypeCounter());
    prep.caption = opening.caption;
    prep.proposedCode = opening.proposedCode;
    if (mode == EditMode::Add)
        return prep;
    // Asked for an edit only. In an add the row is the parent, whose documents do not limit the
    // new type.
    prep.inUse = inUse(row.code);
    if (prep.inUse)
        prep.inUseMessage = QStringLiteral("在类别：[") + BillTypeRecord::className(row.type) + QStringLiteral("]的") + row.code
                            + QStringLiteral("中已存在票据，\n   本次只能改变“票据名称”和“助记码”！");
    return prep;
}

// The first failed check decides the message, so the order of the checks is what the user sees.
// The code checked is the typed one for a first-level add and cateCode otherwise, since the editor
// fixes the code in the other cases.
StoreResult BillTypeEditorStore::checkInputs(const BillTypeDraft& draft, const QVector<BillTypeDimension>& dimSlots)
{
    const bool firstLevelAdd = draft.mode == EditMode::Add && draft.cateCode.isEmpty();
    if (StoreResult r =
            common::CodedEditorStore::checkBoxes(billTypeTable(), firstLevelAdd ? draft.code : draft.cateCode,
                                                 draft.name.trimmed(), draft.type.has_value(), draft.quantity, draft.unit);
        !r)
        return r;
    // Signs are checked for a detail type only, as settings stores blank signs for a type that is
    // no leaf.
    if (draft.detail) {
        if (draft.signs[0].trimmed().isEmpty())
            return StoreResult::refused(QStringLiteral("编号前导符不能为空!"));
        NumberSigns signs = draft.signs;
        if (!DocumentNumber::hasSerialField(DocumentNumber::preview(signs).trimmed()))
            return StoreResult::refused(QStringLiteral("编号缺少序号段!"));
        // The first slot is taken as the warehouse dimension. value(0) gives a switched-off choice
        // when the list is empty, and header != true holds for both no option and 子记录, so ypjs
        // passes only with the switch on and 主记录 selected.
        const DimensionChoice warehouse = draft.dimensions.value(0);
        if (draft.ypjs && (!warehouse.on || warehouse.header != true))
            return StoreResult::refused(QStringLiteral("按验票方式出(入)库、结算，必须设为仓库管理主记录核算!"));
    }
    // Stops at the shorter of the two lists. A switched-off dimension needs no option, and
    // settings stores 0 for its placement whatever is selected.
    for (int i = 0; i < draft.dimensions.size() && i < dimSlots.size(); ++i)
        if (draft.dimensions[i].on && !draft.dimensions[i].header)
            return StoreResult::refused(QStringLiteral("辅助核算：") + dimSlots[i].caption
                                        + QStringLiteral(" 的“主/子表”未选择！"));
    return StoreResult::done();
}

BillTypeSaveResult BillTypeEditorStore::save(const BillTypeDraft& draft)
{
    // Input that fails by itself is refused here, before the write lock is taken.
    if (const StoreResult r = checkInputs(draft, dimensionSlots()); !r)
        return BillTypeSaveResult::refused(r);
    // Trimmed once for both branches, so the stored name and the last part of the path are the
    // same text.
    const QString name = draft.name.trimmed();
    // The lock comes before the reads in add and edit, so a path or code found free there is still
    // free when the row is written.
    db::Transaction tx(m_connection, db::Transaction::WriteLock);
    BillTypeSaveResult result = draft.mode == EditMode::Add ? add(draft, name) : edit(draft, name);
    // Without the commit nothing of a refused save stays, including a serial that add took before
    // a later check refused.
    if (result)
        tx.commit();
    return result;
}

// The path of a type named `name` below `parentCode`, from the parent's stored path.
QString BillTypeEditorStore::pathUnder(const QString& parentCode, const QString& name)
{
    // A first-level type has no parent, so its parent path is empty and no query is run.
    const QString parentPath =
        parentCode.isEmpty()
            ? QString()
            : db::RowSet::toText(
                  m_connection.scalar(QStringLiteral("SELECT PathName FROM jxcPiaojuLX WHERE Code = ?"), {parentCode}))
                  .trimmed();
    return common::CodedEditorStore::childPath(parentPath, name);
}

// The code is returned trimmed because edit compares it with its own: a type may hold its own
// path, while add refuses on any holder.
std::optional<QString> BillTypeEditorStore::pathHolder(const QString& path)
{
    const db::RowSet rs = m_connection.query(QStringLiteral("SELECT Code FROM jxcPiaojuLX WHERE PathName = ?"), {path});
    if (rs.recordCount() == 0)
        return std::nullopt;
    return db::RowSet::toText(rs.valueAt(0, 0)).trimmed();
}

// The parent is checked first, then the path, then the code, so a missing parent or a name already
// used under it is refused before a serial is taken.
BillTypeSaveResult BillTypeEditorStore::add(const BillTypeDraft& draft, const QString& name)
{
    std::optional<BillTypeRecord> parent;
    if (!draft.cateCode.isEmpty()) {
        parent = m_reader.find(draft.cateCode);
        if (!parent)
            return billTypeRefusal(QStringLiteral("父级类别代码已不存在!"));
    }
    const QString path = common::CodedEditorStore::childPath(parent ? parent->pathName : QString(), name);
    if (pathHolder(path))
        return billTypeRefusal(common::CodedEditorStore::pathTaken(billTypeTable(), name));
    QString code;
    QString sortKey;
    if (parent) {
        // A detail type is a leaf of the tree and cannot get children.
        if (parent->detail)
            return billTypeRefusal(QStringLiteral("其 [%1] 为明细类别，不能增加子类别！").arg(parent->code));
        // The code that prepare proposed is not used. The serial is taken now, under the write
        // lock, since another save below the same parent may have used the proposed one. No value
        // means the parent's serials are used up.
        const std::optional<int> serial =
            common::SubCodeCounter(m_connection, billTypeCounter()).take(parent->code, parent->codeXH);
        if (!serial)
            return billTypeRefusal(QStringLiteral("类别 [") + parent->code
                                   + QStringLiteral("] 的下级类别编号已用完，不能再增加!"));
        code = common::SubCodeCounter::childCode(parent->code, *serial);
        // The sort key is built from the parent's sort key, not from its code; both get the same
        // serial. A first-level type uses its code as sort key.
        sortKey = common::SubCodeCounter::childSortKey(parent->codeXH, *serial);
    } else {
        code = draft.code.trimmed();
        // Looked up before the format is checked, so a code that exists is reported as such even
        // if it would also fail the format.
        if (m_reader.find(code))
            return billTypeRefusal(QStringLiteral("类别代码 [%1] 已存在!").arg(code));
        if (!isFirstLevelBillCode(code))
            return billTypeRefusal(QStringLiteral("票据类型编码应为4位1-5打头的数字串！"));
        sortKey = code;
    }
    // This matters for the child branch, whose code was built from the counter and has not been
    // looked up yet.
    if (m_reader.find(code))
        return billTypeRefusal(QStringLiteral("该 [%1] 票据类型已经存在！").arg(code));

    // The class is the first digit of the code, so "2001" is stored with Type 2; draft.type is
    // only checked for being set. The DD columns start out empty because a new type has no entry
    // basis until one is set for it.
    Assignments a = {{QStringLiteral("Code"), code},
                     {QStringLiteral("CodeXH"), sortKey},
                     {QStringLiteral("DDlr"), 0},
                     {QStringLiteral("DDcode"), QString()},
                     {QStringLiteral("DDName"), QString()},
                     {QStringLiteral("Name"), name},
                     {QStringLiteral("Layering"), core::PathLevelCount(path)},
                     {QStringLiteral("PathName"), path},
                     {QStringLiteral("Type"), code.left(1).toInt()},
                     {QStringLiteral("ZJM"), draft.zjm.trimmed()}};
    a += settings(draft, code);
    common::CodedEditorStore(m_connection, billTypeTable()).insert(a);
    return BillTypeSaveResult::done(code);
}

// The row is read again under the lock. Its stored path and detail flag, not what the editor
// showed, are what the new values are compared with.
BillTypeSaveResult BillTypeEditorStore::edit(const BillTypeDraft& draft, const QString& name)
{
    const QString code = draft.cateCode.trimmed();
    const std::optional<BillTypeRecord> row = m_reader.find(code);
    if (!row)
        return billTypeRefusal(QStringLiteral("此类别已经不存在！ 请刷新!"), ui::Icon::Question);
    // The path comes from the stored parent; a parent gone meanwhile leaves the stored path's.
    const QString parentCode = core::ParentCode(code);
    // A first-level type's path is its name alone. Where the parent is gone, section(0, -2) drops
    // the last part of the stored path: of three parts the first two remain, and the new name goes
    // below them.
    QString path = name;
    if (!parentCode.isEmpty()) {
        path = m_reader.find(parentCode) ? pathUnder(parentCode, name)
                                         : common::CodedEditorStore::childPath(
                                             row->pathName.section(common::CodedEditorStore::kPathSeparator, 0, -2), name);
    }
    // A save that leaves the name alone finds the type itself as holder, so only another code is a
    // conflict.
    if (const std::optional<QString> holder = pathHolder(path); holder && *holder != code)
        return billTypeRefusal(common::CodedEditorStore::pathTaken(billTypeTable(), name));
    // With its frame disabled the draft's detail says nothing, so the stored flag stands and the
    // sub-type check below is skipped.
    const bool detail = draft.detailEnabled ? draft.detail : row->detail;
    if (detail && draft.detailEnabled && hasSubTypes(code))
        return billTypeRefusal(QStringLiteral("此类别存在下级类别，不能设置为明细类别！"));

    // The DD columns are left out, so an edit never touches the entry basis of the type.
    Assignments a = {{QStringLiteral("Name"), name},
                     {QStringLiteral("Layering"), core::PathLevelCount(path)},
                     {QStringLiteral("PathName"), path},
                     {QStringLiteral("Type"), code.left(1).toInt()},
                     {QStringLiteral("ZJM"), draft.zjm.trimmed()}};
    // A type that documents name keeps everything but its names.
    if (!inUse(code))
        a += settings(draft, code);
    common::CodedEditorStore rows(m_connection, billTypeTable());
    // update gets the stamp of the editor's read and can refuse. The paths below are renamed only
    // after it has succeeded.
    if (const StoreResult r = rows.update(code, a, draft.read); !r)
        return BillTypeSaveResult::refused(r);
    // Types below carry this path as the start of their own and have to follow a rename. An
    // unchanged path skips this.
    if (path != row->pathName)
        rows.renamePaths(code, row->pathName, path);
    return BillTypeSaveResult::done(code);
}

// The settings a type in use keeps: quantity, detail, numbering, class name, dimensions and
// ticket inspection, each written only where its part of the editor was enabled.
Assignments BillTypeEditorStore::settings(const BillTypeDraft& draft, const QString& code)
{
    // A column that is not added here keeps its stored value in an edit, so a disabled frame
    // writes nothing instead of writing defaults.
    Assignments a;
    // With quantity off Unit is left out, so an edit leaves the stored unit in place.
    if (draft.numberEnabled) {
        a.append({QStringLiteral("Quantity"), draft.quantity ? 1 : 0});
        if (draft.quantity)
            a.append({QStringLiteral("Unit"), draft.unit.trimmed()});
    }
    if (draft.detailEnabled)
        a.append({QStringLiteral("Detail"), draft.detail ? 1 : 0});
    // Signs after the serial sign are never kept; a type that is no leaf keeps none.
    NumberSigns signs = draft.signs;
    DocumentNumber::BHfd(QDate::currentDate(), signs);
    // With the detail frame disabled the stored row answers. In an add the code is not stored yet,
    // so a default record takes its place.
    const bool leaf = draft.detailEnabled ? draft.detail : m_reader.find(code).value_or(BillTypeRecord{}).detail;
    for (int i = 0; i < BillTypeRecord::kSigns; ++i) {
        // Each sign column is written on every call, so blanks overwrite signs stored earlier. The
        // columns count from 1: signs[0] goes to BHSign1, and only that one is put in upper case.
        const QString sign = leaf ? signs[i].trimmed() : QString();
        a.append({QStringLiteral("BHSign%1").arg(i + 1), i == 0 ? sign.toUpper() : sign});
    }
    a.append({QStringLiteral("typeName"), BillTypeRecord::className(code.left(1).toInt())});
    if (draft.dimensionsEnabled) {
        const QVector<BillTypeDimension>& dimSlots = dimensionSlots();
        for (int i = 0; i < dimSlots.size(); ++i) {
            // A slot missing from the draft counts as switched off. On with 主记录 stores 1 and 1, on
            // with 子记录 stores 1 and 0, and off stores 0 and 0 even if an option is still selected.
            const DimensionChoice c = draft.dimensions.value(i);
            a.append({dimSlots[i].switchColumn, c.on ? 1 : 0});
            a.append({dimSlots[i].placementColumn, c.on && c.header == true ? 1 : 0});
        }
    }
    a.append({QStringLiteral("YPjs"), draft.ypjs ? 1 : 0});
    return a;
}

} // namespace qm::documents
