#pragma once

// What the sheet type picker reads of the statistical table types: the tree of the categories
// that hold a detail type somewhere beneath them, and the detail types of a node's subtree.

#include "common/pickers/PickerList.h"

#include <QString>
#include <QVector>

namespace qm::db {
class Connection;
} // namespace qm::db

namespace qm::statistics {

struct SheetTypeNode {
    QString key; // "K" + code; the root "K0"
    QString text;
    QString tag;       // CodeXH; the root "0000"
    QString parentKey; // empty for the root
};

class SheetTypeQuery {
public:
    static constexpr int kCodeColumn = 2;   // the type code callers read
    static constexpr int kLayoutColumn = 6; // the layout kind callers read

    explicit SheetTypeQuery(db::Connection& connection) : m_connection(connection) {}

    // The picker's seven columns without a row.
    static common::PickerList emptyList();

    bool hasDetailTypes();
    // The root, then in CodeXH order each category with a detail type beneath it, under its
    // parent category, or under the root when that is missing or not shown.
    QVector<SheetTypeNode> tree(const QString& rootText);
    // The detail types of the root (all) or of a category's subtree, in CodeXH order, in the
    // picker's seven columns.
    common::PickerList detailTypes(const QString& nodeKey);

private:
    db::Connection& m_connection;
};

} // namespace qm::statistics
