/*
 * Reads the goods table in one query, indexes the rows by parent ID and flattens the tree depth
 * first, starting from parent 0. The depth is worked out on the way down, and rows that cannot be
 * reached from the top do not enter the result.
 */
#include "common/pickers/GoodsTree.h"

#include "platform/db/Connection.h"

#include <QHash>
#include <QSet>

#include <algorithm>

namespace qm::common {

namespace {

void addGoodsBelow(int parentId, int depth, const QMultiHash<int, int>& childrenOf, const QVector<GoodsNode>& rows,
                   GoodsTree::Stopped stopped, QSet<int>& placed, QVector<GoodsNode>& out)
{
    // QMultiHash hands the values of a key latest first: the rows were added in Code order.
    QList<int> children = childrenOf.values(parentId);
    std::reverse(children.begin(), children.end());
    for (const int row : children) {
        GoodsNode node = rows[row];
        if (placed.contains(node.id))
            continue;
        // A good skipped here is not descended into, which is what leaves out its whole branch.
        if (depth > 1 && node.stopped && stopped == GoodsTree::Stopped::HiddenBelowTop)
            continue;
        // Marked before the descent, so a good met again further down is skipped and the recursion
        // ends.
        placed.insert(node.id);
        node.depth = depth;
        node.parentId = parentId;
        out.push_back(node);
        addGoodsBelow(node.id, depth + 1, childrenOf, rows, stopped, placed, out);
    }
}

} // namespace

QVector<GoodsNode> GoodsTree::read(db::Connection& connection, Stopped stopped)
{
    const db::RowSet rs =
        connection.query(QStringLiteral("SELECT ID, Code, Name, zjm, PreItem, Detail, delflag FROM jxcPingZhong ORDER BY Code"));
    QVector<GoodsNode> rows;
    QMultiHash<int, int> childrenOf;
    for (int i = 0; i < rs.recordCount(); ++i) {
        GoodsNode n;
        n.id = rs.valueAt(i, 0).toInt();
        n.code = db::RowSet::toText(rs.valueAt(i, 1)).trimmed();
        n.name = db::RowSet::toText(rs.valueAt(i, 2)).trimmed();
        n.zjm = db::RowSet::toText(rs.valueAt(i, 3)).trimmed();
        n.parentId = static_cast<int>(db::RowSet::toNumber(rs.valueAt(i, 4)));
        n.detail = db::RowSet::toNumber(rs.valueAt(i, 5)) != 0;
        n.stopped = db::RowSet::toNumber(rs.valueAt(i, 6)) != 0;
        // The hash holds row indexes, so the index is taken before the row is appended: the first
        // row gets 0.
        childrenOf.insert(n.parentId, static_cast<int>(rows.size()));
        rows.push_back(n);
    }
    QVector<GoodsNode> out;
    QSet<int> placed;
    addGoodsBelow(0, 1, childrenOf, rows, stopped, placed, out);
    return out;
}

} // namespace qm::common
