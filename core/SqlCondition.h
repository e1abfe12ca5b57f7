#pragma once

#include <QString>
#include <QVariantList>
#include <QVector>

namespace qm::db {
class Connection;
enum class Engine;
} // namespace qm::db

namespace qm::core {

// A piece of a WHERE clause with the values it binds, in order. Column names in `sql` come from
// the program or from validated registry rows; values always travel as parameters.
struct SqlCondition {
    QString sql;
    QVariantList params;

    bool isEmpty() const { return sql.isEmpty(); }
    // Both conditions joined by AND; an empty side leaves the other as it is.
    SqlCondition operator&&(const SqlCondition& other) const;
    SqlCondition& operator&=(const SqlCondition& other);

    // column IN (?, ?, ...); `values` must not be empty.
    static SqlCondition inList(const QString& column, const QVariantList& values);
    // The same condition in parts of at most `each` values, for a long list read a part at a
    // time: a statement binds a bounded number of values on either engine. None for no values.
    static constexpr qsizetype kValuesAStatement = 500;
    static QVector<SqlCondition> inLists(const QString& column, const QVariantList& values, qsizetype each = kValuesAStatement);
    // The same condition for a list of any length in one statement: up to kValuesAStatement
    // values as inList, a longer list (whole numbers or texts) as one bound JSON array, which
    // neither engine parses value by value.
    static SqlCondition inValues(db::Engine engine, const QString& column, const QVariantList& values);
    static SqlCondition always();
    static SqlCondition never();
};

// Whether `table` (a name written in the program, never outside text) has a row that meets the
// condition; asks for one row at most.
bool anyRow(db::Connection& connection, const QString& table, const SqlCondition& condition);

} // namespace qm::core
