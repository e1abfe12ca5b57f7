#pragma once

// Exact sums in whole units (as db::sumOfUnits adds them) per group of a grouped pass over many
// rows. PostgreSQL groups by hashing. SQLite sorts every row for a GROUP BY, which on a year of
// voucher lines costs more than the sums themselves; there one aggregate keeps the groups in a
// hash table instead and hands them back together. Both give the same rows, in no set order:
// each key column by its name, each sum as a whole number of units by its name.

#include "platform/db/Engine.h"
#include "platform/db/RowSet.h"

#include <QString>
#include <QVariantList>
#include <QVector>

struct sqlite3;

namespace qm::db {

class Connection;

class GroupedUnitSums {
public:
    struct Key {
        QString expression;
        QString name;
    };
    struct Sum {
        QString expression;
        int places = 0;
        QString name;
    };

    QVector<Key> keys;
    QVector<Sum> sums;
    QString source;        // what follows FROM: the tables and the WHERE clause
    QVariantList params;   // the keys', then the source's

    // The rows by the engine's faster way.
    RowSet read(Connection& connection) const;
    // The rows through GROUP BY, on either engine.
    RowSet readGrouped(Connection& connection) const;
    // The rows through the hashing aggregate; SQLite only.
    RowSet readHashed(Connection& connection) const;
    // The statement read() runs.
    QString statement(Engine engine) const;

    // Installs the aggregate into an SQLite connection.
    static void installInto(sqlite3* db);

private:
    QString groupedStatement(Engine engine) const;
    QString hashedStatement() const;
};

} // namespace qm::db
