#pragma once

#include <QString>
#include <QStringList>
#include <QVariantList>

namespace qm::db {
class Connection;
}

namespace qm::sumcraft {

// A piece of a WHERE clause with the values it binds, in order. Column names in `text` come
// from the program or from validated registry rows; values always travel as parameters.
struct SqlCondition {
    QString text;
    QVariantList params;

    bool isEmpty() const { return text.isEmpty(); }
    // Appends `other` joined by AND.
    SqlCondition& operator&=(const SqlCondition& other);

    // column IN (?, ?, ...); `values` must not be empty.
    static SqlCondition inList(const QString& column, const QVariantList& values);
    // The account and its sub-accounts by their stored (trimmed) codes: the code itself or the
    // code followed by "-", taken literally.
    static SqlCondition accountAndBelow(const QString& column, const QString& code);
    // The sub-accounts alone, every level.
    static SqlCondition below(const QString& column, const QString& code);
    static SqlCondition always();
    static SqlCondition never();
};

} // namespace qm::sumcraft
