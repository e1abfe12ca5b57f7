#pragma once

// Exact sums in whole units (as db::sumOfUnits adds them) per group of a grouped pass over many
// rows. SQLite sorts every row for a GROUP BY, which on a year of voucher lines costs more than
// the sums themselves; there one aggregate keeps the groups in a hash table instead and hands them
// back together. PostgreSQL groups by hashing when it expects few groups; but it takes a key that
// is an expression over another table's columns for as many groups as rows, and then sorts every
// row; a truth value it takes for two. A key of a few known values can therefore be summed there
// value by value (FILTER), grouped by the other keys alone; truth values are cheaper still, as
// each row is then summed once. Every way gives the same rows, in no set order: each key column
// by its name, each sum as a whole number of units by its name.

#include "platform/db/Engine.h"
#include "platform/db/RowSet.h"

#include <QString>
#include <QVariantList>
#include <QVector>

#include <utility>

struct sqlite3;

namespace qm::db {

class Connection;
class ConnectionThread;

class GroupedUnitSums {
public:
    struct Key {
        QString expression;
        QString name;
        // The only values the expression takes, when it takes a few integers; empty when unknown.
        QVector<int> values = {};
    };
    struct Sum {
        QString expression;
        int places = 0;
        QString name;
    };

    QVector<Key> keys;
    QVector<Sum> sums;
    QString source;      // what follows FROM: the tables and the WHERE clause
    QVariantList params; // the keys', then the source's

    // The rows by the engine's faster way.
    RowSet read(Connection& connection) const;
    // The rows through GROUP BY, on either engine.
    RowSet readGrouped(Connection& connection) const;
    // The rows through the hashing aggregate; SQLite only.
    RowSet readHashed(Connection& connection) const;
    // The rows through GROUP BY of the keys of unknown values, the sums taken value by value of
    // the first key of known values (the plain GROUP BY without one); on either engine.
    RowSet readSplit(Connection& connection) const;
    // The rows of passes that each read a part of the same rows, all at once, part by part: the
    // first part on `own` in the calling thread, each other on a connection of `others` in its
    // thread. A group can be in several parts; addedUp() gives the rows of one pass over them all
    // when no row of the source is in two parts, and a caller that adds groups up itself takes
    // them as they are. On a server every part reads the snapshot the first exports, so `own`
    // must be in no transaction; SQLite's parts each read the database as it stands when they
    // start. A part's failure is the read's, thrown once every part ended.
    static QVector<RowSet> readParts(const QVector<GroupedUnitSums>& parts, Connection& own,
                                     const QVector<ConnectionThread*>& others);
    // This pass's rows from its parts' rows: a group in several parts has their sums added (a
    // null adds nothing; nulls alone stay null).
    RowSet addedUp(const QVector<RowSet>& parts) const;
    // The statement read() runs, with its parameters.
    std::pair<QString, QVariantList> statement(Engine engine) const;

    // Installs the aggregate into an SQLite connection.
    static void installInto(sqlite3* db);

private:
    QString groupedStatement(Engine engine) const;
    QString hashedStatement() const;
    QString splitStatement(Engine engine, QVariantList& bound) const;
    qsizetype splitKey() const; // the key of known values, or -1
};

} // namespace qm::db
