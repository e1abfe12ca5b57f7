#pragma once

#include <QString>
#include <QVector>

namespace qm::db {
class Connection;
} // namespace qm::db

namespace qm::schema {

// A column that every data-defined dimension adds to a table: the column's name is the
// dimension's field name put into `pattern` ("%1", "%1_dir"...).
struct DimensionColumn {
    QString table;
    QString pattern;
    QString type;
};

class DimensionColumns {
public:
    // The tables that carry dimension columns; each arrives with the area that owns it.
    static const QVector<DimensionColumn>& carriers();
    // The tables that carry the statistical groupings (FZBZ) alike.
    static const QVector<DimensionColumn>& groupingCarriers();

    static bool isValidField(const QString& field);

    // Adds the columns of dimension `field` to every carrier table present in the database;
    // columns already there are kept. Throws DbError for a field that is not a plain identifier.
    static void add(db::Connection& connection, const QString& field);
    static void add(db::Connection& connection, const QString& field, const QVector<DimensionColumn>& carriers);
};

} // namespace qm::schema
