#pragma once

#include "core/SqlCondition.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QVariantList>
#include <QVector>

#include <utility>
#include <vector>

namespace qm::db {
class Connection;
enum class Engine;
} // namespace qm::db

namespace qm::sumcraft {

// The items below some items of one tree table (rows with ID, Name and PreItem), read at once by
// one recursive query for all the tops, each row once however many of them it lies below, and
// walked in memory with a stack of its own however deep the tree is. No walk goes more than kMostLevels below the item it starts
// from: a deeper tree fails. A PreItem chain can only come back to the item a walk starts from (each item has one parent), so the
// read stops there and the walk fails as a looped tree.
class ItemTree {
public:
    // Far beyond any tree the catalogues and dimensions keep.
    static constexpr int kMostLevels = 1'000;

    // Goods and indicators end in the rows whose Detail is set (a group with nothing below ends
    // nowhere); a dimension's items in the items without children, each found again by its
    // trimmed name, which no other item of the table may share.
    enum class Kind { Detailed, Dimension };

    // One item as the rows below its parent give it.
    struct Item {
        QString name;          // as stored; a dimension's trimmed, and only when shared
        bool detail = false;   // Detail set (goods and indicators)
        bool shared = false;   // another item of the table has its trimmed name (dimension items)
        bool expanded = false; // its children were read
        bool placed = false;   // among its parent's children
        int parent = 0;        // the item it lies below
        QVector<int> children; // in ID order
    };

    // `table` names the table in failures; `sqlName` is how SQL names it, an identifier the caller
    // took from its own mapping or from a validated registry row.
    ItemTree(Kind kind, QString table, QString sqlName) : m_kind(kind), m_table(std::move(table)), m_sqlName(std::move(sqlName))
    {
    }
    ItemTree() = default;

    Kind kind() const { return m_kind; }
    const QString& table() const { return m_table; }
    const QString& sqlName() const { return m_sqlName; }

    // Reads the items below these, down to one level beyond the deepest a walk may go below the
    // nearest of them, or down to `levels` below them, the items of the last level left to be read
    // below (as the tops of a read of their own); the rows read. The items of `others` count as
    // tops too, their rows left to a read of their own: a part of the tops read at a time reads
    // what they read together.
    qsizetype readBelow(db::Connection& connection, const QVector<int>& tops, const QVector<int>& others = {},
                        int levels = kMostLevels + 1);
    bool hasRead(int id) const;
    // Marks `id` read without a read: a count found nothing below it.
    void readNothingBelow(int id) { m_items[id].expanded = true; }
    // The leaves a walk from `top` gives, as far as the tree was read (none below a loop).
    qint64 leafCount(int top) const;
    // Whether a walk from `top` goes deeper than kMostLevels, and so fails, as far as read.
    bool tooDeep(int top) const;

    // The leaves below `top`, depth first, each item's children in ID order: `leaf` takes each
    // leaf, `check` sees every item first (its ID and the item) and may fail. False, leaves given or not, when the tree
    // was not read far enough below `top` (read from another top): read it from `top` then.
    template <class Check, class Leaf>
    bool walk(int top, Check check, Leaf leaf) const;

private:
    // The rows below `tops`, down to `levels` below them.
    core::SqlCondition belowQuery(db::Engine engine, const QVariantList& tops, const QVariantList& allTops, int levels) const;
    [[noreturn]] void tooDeep() const;
    [[noreturn]] void looped() const;

    Kind m_kind = Kind::Dimension;
    QString m_table;
    QString m_sqlName;
    QHash<int, Item> m_items;
    struct Counted {
        qint64 leaves = 0;
        qint64 depth = 0; // the levels below the item
    };
    // The leaves and levels below `top`, each item counted once.
    Counted counted(int top) const;
    mutable QHash<int, Counted> m_counted; // by item, as far as read
};

template <class Check, class Leaf>
bool ItemTree::walk(int top, Check check, Leaf leaf) const
{
    struct Level {
        const QVector<int>* children;
        qsizetype next = 0;
    };
    const auto topItem = m_items.constFind(top);
    if (topItem == m_items.cend() || !topItem->expanded)
        return false;
    QSet<int> seen{top};
    std::vector<Level> levels{{&topItem->children}};
    while (!levels.empty()) {
        Level& level = levels.back();
        if (level.next == level.children->size()) {
            levels.pop_back();
            continue;
        }
        const int id = level.children->at(level.next++);
        if (levels.size() > kMostLevels)
            tooDeep();
        const auto found = m_items.constFind(id);
        if (found == m_items.cend())
            return false;
        const Item& item = *found;
        check(id, item);
        if (m_kind == Kind::Detailed && item.detail) {
            leaf(id, item);
            continue;
        }
        if (!item.expanded)
            return false;
        if (m_kind == Kind::Dimension && item.children.isEmpty()) {
            leaf(id, item);
            continue;
        }
        if (seen.contains(id))
            looped();
        seen.insert(id);
        levels.push_back({&item.children});
    }
    return true;
}

} // namespace qm::sumcraft
