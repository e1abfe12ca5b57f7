/*
 * Turns a key into the entries of a picker, either from a fixed query or from a dimension's item
 * table. load() tries fixedList first and falls back to itemTableList, which keeps the items by
 * parent in m_children and walks them into a leaf list and a group tree. itemsBelow() later
 * answers clicks on the tree from that memory without another query, so it depends on the latest
 * load().
 */
#include "common/pickers/ItemPickerQuery.h"

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/SqlDialect.h"
#include "schema/DimensionRegistry.h"

#include <QSet>

namespace qm::common {

namespace {

const QString kSalesReceipt = QStringLiteral("销售收款");
constexpr int kWideMargin = 300;
constexpr int kNarrowMargin = 100;
constexpr int kItemTitleHeight = 400;

PickerTable::Column number()
{
    return pickerColumn(0, QStringLiteral("编号"), 0.1, Qt::AlignCenter);
}

} // namespace

// Shared by the full item list and the lists below a node, so both show the same columns.
PickerList ItemPickerQuery::itemColumns()
{
    PickerList list;
    list.columns = {number(), pickerColumn(1, QStringLiteral("名称"), 0.7), pickerColumn(2, QStringLiteral("备注"), 0.2)};
    list.margin = kNarrowMargin;
    list.titleHeight = kItemTitleHeight;
    return list;
}

// Runs the query and appends a row for each record to a list whose columns the caller has set. The
// selected fields must stand in column order with the numeric ID first, because field 0 is both
// shown and stored in ids.
PickerList ItemPickerQuery::rows(PickerList list, const QString& sql, const QVariantList& params)
{
    const db::RowSet rs = m_connection.query(sql, params);
    for (int r = 0; r < rs.recordCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < rs.fieldCount(); ++c)
            cells << db::RowSet::toText(rs.valueAt(r, c)).trimmed();
        list.rows << cells;
        list.ids << static_cast<int>(db::RowSet::toNumber(rs.valueAt(r, 0)));
    }
    return list;
}

ItemPickerContent ItemPickerQuery::load(const QString& key, const QString& cateCode, const QString& displayName,
                                        ProjectList projects)
{
    ItemPickerContent content;
    content.caption = cateCode + QStringLiteral(" [ ") + displayName + QStringLiteral("]  选择");
    content.topText = displayName;
    // Drops the items of the table loaded before; a fixed list does not fill m_children, and old
    // items would otherwise still answer itemsBelow().
    m_children.clear();
    const QString upper = key.trimmed().toUpper();
    content.list = fixedList(upper, cateCode, displayName, projects);
    // Missing columns mean that no fixed key matched. A fixed list with columns but no rows is a
    // valid empty list and does not go on to the registry.
    if (content.list.columns.isEmpty()) {
        const std::optional<QString> table = schema::DimensionRegistry(m_connection).itemTable(key);
        if (!table)
            throw db::DbError(208, QStringLiteral("对象名 '%1' 无效。").arg(key));
        content.list = itemTableList(*table, content.tree);
    }
    // Kept because a click on "K0" must bring back the whole list, also for fixed lists, which
    // have no items to walk.
    m_loaded = content.list;
    return content;
}

// Each matching branch sets its columns before it queries; load() relies on this to tell a match
// from an unknown key. The key must already be trimmed and in upper case.
PickerList ItemPickerQuery::fixedList(const QString& upperKey, const QString& cateCode, const QString& displayName,
                                      ProjectList projects)
{
    PickerList list;
    list.margin = kWideMargin;
    if (upperKey == u"DBCRK_FS") {
        const bool outbound = cateCode == u"出库";
        list.columns = {number(), pickerColumn(1, outbound ? QStringLiteral("出库方式") : QStringLiteral("入库方式"), 0.9)};
        // The direction is bound as a number: 2 when cateCode is "出库", 1 for any other code.
        return rows(list, QStringLiteral("SELECT ID, NAME FROM DBCRK_FS WHERE PreItem = ? ORDER BY NAME, ID"),
                    {outbound ? 2 : 1});
    }
    if (upperKey == u"JXCCAIGOUMASTER" || upperKey == u"JXCXIAOSHOUMASTER") {
        // The display name, not the key, decides between the two tables and their titles, so
        // either key can lead to either table.
        const bool sales = displayName == kSalesReceipt;
        list.columns = {number(),
                        pickerColumn(1, sales ? QStringLiteral("应收类单据编号") : QStringLiteral("应付类单据编号"), 0.9)};
        const QString table = sales ? QStringLiteral("jxcXiaoShouMaster") : QStringLiteral("jxcCaiGouMaster");
        return rows(list,
                    QStringLiteral("SELECT AutoNum, bianhao FROM %1 WHERE Code = ? AND jsren IS NULL ORDER BY bianhao, AutoNum")
                        .arg(table),
                    {cateCode});
    }
    if (upperKey == u"XMHS_ID") {
        list.columns = {number(), pickerColumn(1, QStringLiteral("项目名称"), 0.9)};
        // Without a code there is nothing to narrow by, so the full list is shown, as it is for
        // ProjectList::All.
        if (cateCode.isEmpty() || projects == ProjectList::All)
            return rows(list, QStringLiteral("SELECT ID, Name FROM XMHS_ID ORDER BY Name, ID"), {});
        return rows(list,
                    QStringLiteral("SELECT X.ID, X.Name FROM XMHS_ID X JOIN ItemCate I ON I.ItemID = X.ID "
                                   "WHERE I.CateCode = ? ORDER BY X.ID"),
                    {cateCode});
    }
    if (upperKey == u"CASHRUN") {
        list.columns = {number(), pickerColumn(1, QStringLiteral("现金流量名称"), 0.75),
                        pickerColumn(2, QStringLiteral("流向"), 0.15, {})};
        // A direction other than 1, Null included, falls into the ELSE and reads "流入".
        return rows(list,
                    QStringLiteral("SELECT cashRunoffID, cashRunoffName, CASE WHEN direction = 1 THEN '流出' ELSE '流入' END "
                                   "FROM cashrunoffName ORDER BY cashItemID, direction, cashRunoffID"),
                    {});
    }
    if (upperKey == u"CATEGORY") {
        // Cash, bank deposits and bills receivable.
        list.columns = {number(), pickerColumn(1, QStringLiteral("科目名称"), 0.65),
                        pickerColumn(2, QStringLiteral("科目编码"), 0.2)};
        // The patterns match by prefix, so detail accounts at any level below the three codes are
        // listed.
        return rows(list,
                    QStringLiteral("SELECT ID, PathName, Code FROM Category WHERE Detail = 1 AND "
                                   "(Code LIKE '1001%' OR Code LIKE '1002%' OR Code LIKE '1111%') ORDER BY CodeXH"),
                    {});
    }
    if (upperKey == u"IDWLDW") {
        list.columns = {number(), pickerColumn(1, QStringLiteral("单位名称"), 0.65),
                        pickerColumn(2, QStringLiteral("助记码"), 0.2)};
        return rows(list, QStringLiteral("SELECT ID, Name, Zjm FROM IDWldw ORDER BY Name, ID"), {});
    }
    if (upperKey == u"SLDGZHIBIAO") {
        // The three widths add up to more than the grid: the list scrolls sideways.
        list.columns = {number(), pickerColumn(1, QStringLiteral("标志名称"), 0.65),
                        pickerColumn(2, QStringLiteral("统计编码"), 0.7)};
        list.margin = kNarrowMargin;
        return rows(list,
                    QStringLiteral("SELECT ID, NAME, TJBM FROM sldgZHiBiao WHERE Tjzb = 0 AND Detail = 1 ORDER BY NAME, ID"), {});
    }
    // No key matched: the list goes back without columns.
    return list;
}

// The whole item table is read once; the list holds its leaf items depth first and the tree its
// items with children. Items reached twice (a broken parent chain) are taken once.
PickerList ItemPickerQuery::itemTableList(const QString& table, QVector<ItemNode>& tree)
{
    // A table name cannot be bound as a parameter, so it is quoted as an identifier for the engine
    // in use. The order by ID also becomes the order of siblings in the walk.
    const db::RowSet rs = m_connection.query(QStringLiteral("SELECT ID, PreItem, Name, BeiZhu FROM %1 ORDER BY ID")
                                                 .arg(db::quoteIdentifier(m_connection.engine(), table)));
    for (int r = 0; r < rs.recordCount(); ++r) {
        const QVariant parent = rs.valueAt(r, 1);
        // A Null parent marks a top item, which is filed under 0, where the walk starts.
        const int parentId = parent.isNull() ? 0 : static_cast<int>(db::RowSet::toNumber(parent));
        if (!parent.isNull() && parentId == 0)
            continue; // 0 is the top node's key, never an item's parent
        m_children[parentId].push_back({static_cast<int>(db::RowSet::toNumber(rs.valueAt(r, 0))),
                                        db::RowSet::toText(rs.valueAt(r, 2)).trimmed(),
                                        db::RowSet::toText(rs.valueAt(r, 3)).trimmed()});
    }
    PickerList list = itemColumns();
    QSet<int> seen;
    // Items that cannot be reached from the top appear in neither the list nor the tree.
    walk(0, list, &tree, seen);
    return list;
}

// Goes depth first through m_children: an item without children becomes a list row, one with
// children a tree node. With 5 at the top and 7 below it, the tree gets "K5" under "K0" and the
// list gets 7. A null tree collects the leaves only.
void ItemPickerQuery::walk(int parent, PickerList& list, QVector<ItemNode>* tree, QSet<int>& seen) const
{
    for (const Item& item : m_children.value(parent)) {
        if (seen.contains(item.id))
            continue;
        // Marked before the descent, so a parent chain that loops back ends here instead of
        // recursing without end.
        seen.insert(item.id);
        if (!m_children.contains(item.id)) {
            list.rows << QStringList{QString::number(item.id), item.name, item.remark};
            list.ids << item.id;
            continue;
        }
        // The group is added before its children are walked, which puts parents first in the tree.
        if (tree)
            tree->push_back({QStringLiteral("K%1").arg(item.id), QStringLiteral("K%1").arg(parent), item.name});
        walk(item.id, list, tree, seen);
    }
}

PickerList ItemPickerQuery::itemsBelow(const QString& nodeKey) const
{
    if (nodeKey == u"K0")
        return m_loaded;
    PickerList list = itemColumns();
    list.titleHeight = 0;
    QSet<int> seen;
    // "K5" becomes 5 once the "K" is cut off. The key of an item without children gives an empty
    // list.
    walk(nodeKey.mid(1).toInt(), list, nullptr, seen);
    return list;
}

} // namespace qm::common
