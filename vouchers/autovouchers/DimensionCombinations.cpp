/*
 * Finds the items an account's dimensions offer and multiplies them out into combinations.
 * accountDimensions reads the account's switches, has leaves() walk each switched-on dimension's
 * item tree, and refuses names that could not travel in formula texts. Its result is meant for
 * combinations(), which picks one item per dimension in the order given. Both steps cut a
 * dimension's list with takingPart, so the names checked are exactly the names combined.
 */
#include "vouchers/autovouchers/DimensionCombinations.h"

#include "platform/db/Connection.h"
#include "schema/DimensionRegistry.h"

#include <QHash>
#include <QSet>

#include <functional>

namespace qm::vouchers {

namespace {

bool combinationSwitch(const db::RowSet& row, const QString& column)
{
    return row.hasField(column) && row.flag(column);
}

// The part of a dimension's leaves that takes part: up to the first blank name.
QVector<CombinationItem> takingPart(const QVector<CombinationItem>& leaves)
{
    // Leaves named A, B, blank, C give A and B; C is neither combined nor checked by unusableName.
    // If the first leaf is blank the part is empty, and the whole product with it.
    QVector<CombinationItem> part;
    for (const CombinationItem& leaf : leaves) {
        if (leaf.name.isEmpty())
            break;
        part.append(leaf);
    }
    return part;
}

common::StoreResult unusableName(const QString& name)
{
    // A combination travels inside formula texts and lists where these characters separate.
    if (name.contains(u',') || name.contains(u'"') || name.contains(u'>'))
        return common::StoreResult::refused(QStringLiteral("辅助核算项目 %1 名称含有逗号、引号或>，不能自动组合!").arg(name));
    return common::StoreResult::done();
}

} // namespace

common::StoreValue<QVector<AccountDimension>> DimensionCombinations::accountDimensions(const QString& code)
{
    using Dimensions = common::StoreValue<QVector<AccountDimension>>;
    schema::DimensionRegistry registry(m_connection);
    const QVector<schema::Dimension> registered = registry.dimensions();
    const db::RowSet row = m_connection.query(QStringLiteral("SELECT * FROM Category WHERE Detail = 1 AND Code = ?"), {code});
    if (row.recordCount() == 0)
        return {};
    QVector<AccountDimension> dims;
    // Appends a dimension only when its leaves could be read, and hands back the result so each
    // caller can stop at the first refusal. The order of the calls fixes the order of the
    // dimensions in every combination.
    auto add = [&](const QString& name, const QString& field, const QString& quotedTable) {
        common::StoreValue<QVector<CombinationItem>> found = leaves(quotedTable);
        if (found)
            dims.append({name, field, std::move(found.value)});
        return found.result;
    };
    if (combinationSwitch(row, QStringLiteral("XMHS_ID")))
        if (const common::StoreResult r = add(QStringLiteral("项目核算"), QStringLiteral("XMHS_ID"), QStringLiteral("XMHS_ID"));
            !r)
            return Dimensions::refused(r);
    if (combinationSwitch(row, QStringLiteral("CKGL")))
        if (const common::StoreResult r =
                add(QStringLiteral("仓库核算"), QStringLiteral("DBCK_ID"), registry.quotedItemTable(QStringLiteral("DBck_ID")));
            !r)
            return Dimensions::refused(r);
    for (const schema::Dimension& d : registered)
        if (combinationSwitch(row, d.field.trimmed()))
            if (const common::StoreResult r =
                    add(d.name.trimmed(), d.field.trimmed(), registry.quotedItemTable(d.field.trimmed()));
                !r)
                return Dimensions::refused(r);
    for (const AccountDimension& d : dims)
        for (const CombinationItem& leaf : takingPart(d.leaves))
            if (const common::StoreResult r = unusableName(leaf.name); !r)
                return Dimensions::refused(r);
    return Dimensions::done(std::move(dims));
}

common::StoreValue<QVector<CombinationItem>> DimensionCombinations::leaves(const QString& quotedTable)
{
    QVector<CombinationItem> roots;
    QHash<int, QVector<CombinationItem>> children;
    QHash<int, int> parentOf;
    for (db::RowSet rs = m_connection.query(QStringLiteral("SELECT ID, PreItem, Name FROM %1 ORDER BY ID").arg(quotedTable));
         !rs.eof(); rs.moveNext()) {
        const CombinationItem item{rs.text(QStringLiteral("Name")).trimmed(), rs.integer(QStringLiteral("ID"))};
        // The item editors write 0 for "no parent" as readily as Null.
        const int parent = rs.isNull(QStringLiteral("PreItem")) ? 0 : rs.integer(QStringLiteral("PreItem"));
        if (parent == 0) {
            roots.append(item);
        } else {
            children[parent].append(item);
            parentOf.insert(item.id, parent);
        }
    }
    QVector<CombinationItem> found;
    QSet<int> seen;
    // Goes depth first, siblings by ID, and keeps only items without children. With roots 1 and 2
    // and item 3 below 1, the leaves are 3, then 2. `seen` also serves the loop check below.
    std::function<void(const CombinationItem&)> walk = [&](const CombinationItem& item) {
        seen.insert(item.id);
        const QVector<CombinationItem> below = children.value(item.id);
        if (below.isEmpty())
            found.append(item);
        for (const CombinationItem& child : below)
            if (!seen.contains(child.id))
                walk(child);
    };
    for (const CombinationItem& root : roots)
        walk(root);
    // An item that the walk never reached hangs below a parent chain that loops or leads nowhere;
    // a loop means the tree is broken, and its items would silently drop out of the combinations.
    for (auto it = parentOf.cbegin(); it != parentOf.cend(); ++it) {
        if (seen.contains(it.key()))
            continue;
        // Follows the parents upwards from an unreached item. If 5 and 6 name each other as
        // parent, starting at 5 visits 6 and meets 5 again: refused. If 7 names a parent 9 that
        // does not exist, the chain ends at 9 and 7 is just left out.
        QSet<int> chain{it.key()};
        for (int p = it.value(); parentOf.contains(p); p = parentOf.value(p)) {
            if (chain.contains(p))
                return common::StoreValue<QVector<CombinationItem>>::refused(
                    QStringLiteral("辅助核算项目的上级项目构成循环(ID %1)，不能自动组合!").arg(p));
            chain.insert(p);
        }
    }
    return common::StoreValue<QVector<CombinationItem>>::done(std::move(found));
}

common::StoreValue<QVector<Combination>> DimensionCombinations::combinations(const QVector<AccountDimension>& dimensions)
{
    using Combinations = common::StoreValue<QVector<Combination>>;
    // Without this, build(0) would be at full depth at once and yield one combination with nothing
    // in it.
    if (dimensions.isEmpty())
        return {};
    qint64 count = 1;
    QVector<QVector<CombinationItem>> parts;
    for (const AccountDimension& d : dimensions) {
        parts.append(takingPart(d.leaves));
        count *= parts.last().size();
        // Tested after each factor, so the product stops growing as soon as it passes the limit
        // and nothing is built for a refused set.
        if (count > kMaxCombinations)
            return Combinations::refused(QStringLiteral("自动组合的凭证行超过%1行，不能生成凭证!").arg(kMaxCombinations));
    }
    QVector<Combination> result;
    Combination current;
    // Each level fixes one dimension's item, and the last dimension changes fastest: A, B with 1,
    // 2 gives A1, A2, B1, B2. removeLast takes the item back before the next one is tried.
    std::function<void(int)> build = [&](int depth) {
        if (depth == dimensions.size()) {
            result.append(current);
            return;
        }
        for (const CombinationItem& item : parts[depth]) {
            current.append({dimensions[depth].name, dimensions[depth].field, item});
            build(depth + 1);
            current.removeLast();
        }
    };
    build(0);
    return Combinations::done(std::move(result));
}

} // namespace qm::vouchers
