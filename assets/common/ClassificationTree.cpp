/*
 * Builds the tree of asset classifications and turns a selected node back into an SQL filter. The
 * two directions meet in the item data: build stores a key on every node, a column on each branch
 * and a value on each leaf below it, and choice reads the column from the parent and the value
 * from the leaf. The displayed names therefore don't decide the filter. Because the keys depend on
 * codes and not on positions, find can locate the same node again after a rebuild.
 */
#include "assets/common/ClassificationTree.h"

#include "assets/common/AssetCodes.h"
#include "core/SignInContext.h"

#include <QScrollBar>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

namespace qm::assets {

namespace {

constexpr int kKeyRole = Qt::UserRole;
constexpr int kColumnRole = Qt::UserRole + 1; // on branches
constexpr int kValueRole = Qt::UserRole + 2;  // on value nodes

QTreeWidgetItem* node(QTreeWidgetItem* parent, const QString& key, const QString& text)
{
    auto* item = new QTreeWidgetItem(parent, {text});
    item->setData(0, kKeyRole, key);
    return item;
}

// A list without entries gets no branch at all. Otherwise a childless branch would stand in the
// tree as if it were a leaf.
void addBranch(QTreeWidgetItem* root, const QString& text, AssetColumn column, const QVector<std::pair<int, QString>>& values)
{
    if (values.isEmpty())
        return;
    QTreeWidgetItem* branch = node(root, text, text);
    branch->setData(0, kColumnRole, static_cast<int>(column));
    for (const auto& [value, name] : values) {
        // The code makes the key unique within the branch: value 3 under 类别 gets "类别#3", whatever
        // its name is.
        QTreeWidgetItem* item = node(branch, text + u'#' + QString::number(value), name);
        item->setData(0, kValueRole, value);
    }
}

// The position in the name list is the code itself, so starting at 1 leaves out the first name
// without shifting the codes of the others.
QVector<std::pair<int, QString>> listed(const QStringList& names, int from)
{
    QVector<std::pair<int, QString>> out;
    for (int code = from; code < names.size(); ++code)
        out.append({code, names.at(code)});
    return out;
}

} // namespace

const QString ClassificationTree::kAllRecords = QStringLiteral("全部记录");

QString columnName(AssetColumn column)
{
    switch (column) {
    case AssetColumn::LeiBieID: return QStringLiteral("LeiBieID");
    case AssetColumn::XiangMu: return QStringLiteral("XiangMu");
    case AssetColumn::ZhenJiaFS: return QStringLiteral("ZhenJiaFS");
    case AssetColumn::ShiYongQK: return QStringLiteral("ShiYongQK");
    // Leaves the switch for the return below it, so the function has a return value on every path.
    case AssetColumn::ZheJiuFF: break;
    }
    return QStringLiteral("ZheJiuFF");
}

core::SqlCondition TreeChoice::condition(const QString& qualifier) const
{
    // The empty condition means no restriction, so a caller that must tell "all" from "nothing
    // chosen" has to look at kind.
    if (kind != Value)
        return {};
    const QString prefix = qualifier.isEmpty() ? QString() : qualifier + u'.';
    // The value travels as a bound parameter, but the qualifier goes into the SQL text as it is.
    // With qualifier "a" and category 3 this gives "a.LeiBieID = ?" and 3.
    return {prefix + columnName(column) + QStringLiteral(" = ?"), {value}};
}

TreeCodes TreeCodes::read(db::Connection& connection)
{
    AssetCodes codes(connection);
    return {codes.entries(AssetCodes::List::Categories), codes.entries(AssetCodes::List::Projects),
            codes.entries(AssetCodes::List::IncreaseMethods)};
}

void ClassificationTree::build(QTreeWidget& tree, const TreeCodes& codes, TreeVariant variant)
{
    tree.hide();
    tree.clear();
    auto* root = new QTreeWidgetItem(&tree, {QStringLiteral("分类")});
    root->setData(0, kKeyRole, QStringLiteral("分类"));
    node(root, kAllRecords, kAllRecords);
    addBranch(root, QStringLiteral("类别"), AssetColumn::LeiBieID, codes.categories);
    addBranch(root, QStringLiteral("项目"), AssetColumn::XiangMu, codes.projects);
    if (variant != TreeVariant::Depreciation)
        addBranch(root, QStringLiteral("增加方式"), AssetColumn::ZhenJiaFS, codes.increaseMethods);
    addBranch(root, QStringLiteral("使用情况"), AssetColumn::ShiYongQK, listed(gSYZT, 0));
    // The depreciation tree starts at code 1 and so has no node for method 0.
    addBranch(root, QStringLiteral("折旧方式"), AssetColumn::ZheJiuFF,
              listed(gZJFF, variant == TreeVariant::Depreciation ? 1 : 0));
    tree.expandAll();
    tree.show();
    // A tree of a designed width widens to show its longest name whole, room for a scroll bar kept.
    const int names = static_cast<const QAbstractItemView&>(tree).sizeHintForColumn(0);
    // The frame counts twice, once for each side. A tree whose maximum width already suffices is
    // left alone, so a freely resizable one is not pinned.
    const int needed = names + 2 * tree.frameWidth() + tree.verticalScrollBar()->sizeHint().width();
    if (tree.maximumWidth() < needed)
        tree.setFixedWidth(needed);
}

TreeChoice ClassificationTree::choice(const QTreeWidgetItem* item)
{
    TreeChoice out;
    if (!item)
        return out;
    // The root is caught by its missing parent even when it has no children.
    if (item->childCount() > 0 || !item->parent()) {
        out.kind = TreeChoice::Branch;
        return out;
    }
    // This test must come before the column lookup, since the node hangs directly under the root,
    // which has no column, and would be taken for a branch. Comparing the key as well keeps a
    // category that happens to be named 全部记录 apart: its key starts with "类别#".
    if (item->text(0) == kAllRecords && key(*item) == kAllRecords) {
        out.kind = TreeChoice::All;
        return out;
    }
    const QVariant column = item->parent()->data(0, kColumnRole);
    if (!column.isValid()) {
        out.kind = TreeChoice::Branch;
        return out;
    }
    out.kind = TreeChoice::Value;
    out.column = static_cast<AssetColumn>(column.toInt());
    out.value = item->data(0, kValueRole).toInt();
    return out;
}

TreeChoice ClassificationTree::selected(const QTreeWidget& tree)
{
    // The node the user selected: the view makes its first node current when it takes the focus,
    // and a refresh must not read that as the root chosen.
    const QTreeWidgetItem* current = tree.currentItem();
    return choice(current && current->isSelected() ? current : nullptr);
}

QString ClassificationTree::key(const QTreeWidgetItem& item)
{
    return item.data(0, kKeyRole).toString();
}

QTreeWidgetItem* ClassificationTree::find(const QTreeWidget& tree, const QString& wanted)
{
    // The iterator takes a non-const tree, hence the cast; nothing is changed here. The walk
    // covers hidden and collapsed nodes too, and an unknown key gives null.
    for (QTreeWidgetItemIterator it(const_cast<QTreeWidget*>(&tree)); *it; ++it)
        if (key(**it) == wanted)
            return *it;
    return nullptr;
}

} // namespace qm::assets
