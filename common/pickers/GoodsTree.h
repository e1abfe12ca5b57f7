#pragma once

// The goods catalogue (jxcPingZhong) as a tree, read with one query and built in memory: every
// good under its parent (PreItem; 0 or Null at the top), siblings in Code order, parents before
// their children. A good whose parent is not in the tree is left out, and a PreItem cycle is
// never followed round.

#include <QString>
#include <QVector>

namespace qm::db {
class Connection;
} // namespace qm::db

namespace qm::common {

struct GoodsNode {
    int id = 0;
    QString code;
    QString name;
    QString zjm;
    int parentId = 0; // 0 at the top
    bool detail = false;
    bool stopped = false;
    int depth = 1; // 1 at the top

    QString key() const { return QStringLiteral("K%1").arg(id); }
    QString parentKey() const { return parentId == 0 ? QStringLiteral("K0") : QStringLiteral("K%1").arg(parentId); }
};

class GoodsTree {
public:
    enum class Stopped { Listed, HiddenBelowTop };

    // Depth first. With HiddenBelowTop a stopped good below the top level is left out with its
    // goods; a stopped top-level good stays.
    static QVector<GoodsNode> read(db::Connection& connection, Stopped stopped = Stopped::Listed);
};

} // namespace qm::common
