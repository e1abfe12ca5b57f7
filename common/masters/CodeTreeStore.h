#pragma once

// The reads every code-tree window makes of its coded table: the classes, the codes of the tree
// and the rows of the list. A table is described by CodeTreeTable; what a window checks and
// deletes stays with its own store.

#include "common/lists/ListLayout.h"
#include "platform/db/RowSet.h"

#include <QStringList>
#include <QVector>

#include <optional>

namespace qm::db {
class Connection;
} // namespace qm::db

namespace qm::common {

// A class of the tree (the first level under the root) and a code of the tree.
struct CodeTreeClass {
    int id = 0;
    QString name;
};
struct CodeTreeNode {
    QString code;
    QString name;
    bool detail = false;
    int classId = 0;
};

// The node whose rows the list shows: the root (every row), a class, or a code (the codes below
// it, and the code itself where the table says so).
struct CodeTreeSelection {
    enum Level { Root, Class, Code };
    Level level = Root;
    int classId = 0;
    QString code;
};

// A coded table as the tree and the list read it: Code, Name, Detail, the class column Type and
// the sort key CodeXH. The names are written in the program, never outside text.
struct CodeTreeTable {
    QString table;      // "Category"
    QString classTable; // "IDCateType": ID and Name; empty: no classes, the first level under the root
    int firstLevelLength = 4;
    // What every row below the first level and every row of the list meets; empty for all rows.
    QString shown;
    // Whether a code's list holds the code itself as well as the codes below it.
    bool listHoldsCode = false;
    // The columns a list field may name; a name outside it is refused, or selected as NULL.
    ListLayoutSource::Catalogue columns;
    bool unknownFieldFails = false;
    // The catalogue's registered columns are those of the statistical groupings.
    bool groupingColumns = false;
};

class CodeTreeStore {
public:
    CodeTreeStore(db::Connection& connection, CodeTreeTable table) : m_connection(connection), m_table(std::move(table)) {}

    QVector<CodeTreeClass> classes();
    QVector<CodeTreeNode> firstLevel(int classId);
    // Every shown code below `code`, parents before their children.
    QVector<CodeTreeNode> below(const QString& code);
    std::optional<CodeTreeNode> find(const QString& code);
    bool hasChildren(const QString& code);

    // The list: exactly `fields` (as the list layout names them), in order.
    db::RowSet list(const CodeTreeSelection& selection, const QStringList& fields);
    db::RowSet listOne(const QString& code, const QStringList& fields);

private:
    QVector<CodeTreeNode> nodes(const QString& where, const QVariantList& params);
    QString columnList(const QStringList& fields);

    db::Connection& m_connection;
    CodeTreeTable m_table;
};

} // namespace qm::common
