#pragma once

#include "sumcraft/ItemTree.h"

#include <QHash>
#include <QString>
#include <QVector>

namespace qm::db {
class Connection;
} // namespace qm::db

namespace qm::sumcraft {

// Counts the rows and leaves below some groups of one tree table before their trees are read, in
// statements through the index by parent: each group's own rows (down to the next group of them,
// as ItemTree reads them from each group's own start) level by level, a level of few rows brought
// back, a level of more counted, and the level below such a level counted by joining it on the
// level above, never read. A group's leaves are told only once its rows were counted to their
// foot: a tree deeper than a walk goes, or a loop, counts for nothing, as the count after the read
// never counts more than such a tree gives. So the leaves told are never more than the trees hold.
class LeafCensus {
public:
    // `sqlName` is how SQL names the table, as ItemTree takes it; `mostBroughtBack` the most rows
    // one count brings back.
    LeafCensus(db::Connection& connection, ItemTree::Kind kind, QString sqlName, qint64 mostBroughtBack = kMostBroughtBack);
    static constexpr qint64 kMostBroughtBack = 30'000;

    // A row brought back, and the rows below it that its group's read reads.
    struct Below {
        int id = 0;
        qint64 rows = 0;
        bool goneBelow = false; // a read goes below it: no group counted, no leaf of goods
    };
    struct Group {
        qint64 leaves = 0; // its walk's leaves; none when not counted to the foot, too deep or looped
        qint64 rows = -1;  // the rows of its own read; -1 when not counted to the foot
        // Its own rows level by level from the first, as far as every row of a level was brought back.
        QVector<QVector<Below>> levels;
    };
    // Each of `groups`, the rows below another of them being that one's own.
    QHash<int, Group> count(const QVector<int>& groups) const;

private:
    db::Connection& m_connection;
    ItemTree::Kind m_kind;
    QString m_sqlName;
    qint64 m_mostBroughtBack;
};

} // namespace qm::sumcraft
