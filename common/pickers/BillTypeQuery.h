#pragma once

#include <QString>
#include <QVector>

#include <optional>

namespace qm::db {
class Connection;
} // namespace qm::db

namespace qm::common {

// A bill type as the bill-type pickers list it.
struct BillTypeRow {
    QString code;
    QString name;
    QString typeName; // the class name stored with the type
};

// A node of the document-entry chooser's tree.
struct BillTypeNode {
    QString key;
    QString text;
    QString parentKey; // empty for the root
};

// The bill types a user may make (a PJlxQX row with LX 0), for the bill-type picker
// (FrmSupportYSF) and the document-entry chooser (FrmSupportDJ). Classes and prefixes are typed
// values, bound as parameters.
class BillTypeQuery {
public:
    explicit BillTypeQuery(db::Connection& connection) : m_connection(connection) {}

    // The classes that a caller's condition on the class names, as the document windows write it
    // ("jxcPiaojuLX.type = '4' or jxcPiaojuLX.type = '5'", "(jxcPiaojuLX.type = 2)"); nothing for
    // any other text, which is never run as SQL.
    static std::optional<QVector<int>> classesOf(const QString& condition);
    // Leaf types of the given classes (all classes when none is given) the user may make.
    QVector<BillTypeRow> permittedTypes(const QString& userCode, const QVector<int>& classes);
    // The row whose code is exactly `code`, or -1.
    static int rowOf(const QVector<BillTypeRow>& rows, const QString& code);

    // Whether any leaf type of a known class exists; without one the chooser offers nothing.
    bool hasLeafTypes();
    // Root "K0", the five classes "K1".."K5", and the groups that hold leaf types, parents first.
    QVector<BillTypeNode> entryTree(const QString& rootText);
    // The leaf types under a node of that tree ("K0": all) that the user may make.
    QVector<BillTypeRow> permittedTypesUnder(const QString& userCode, const QString& nodeKey);

private:
    QVector<BillTypeRow> permitted(const QString& userCode, const QString& condition, const QVariantList& params);
    QStringList leafCodes();

    db::Connection& m_connection;
};

} // namespace qm::common
