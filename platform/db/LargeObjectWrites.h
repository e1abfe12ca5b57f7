#pragma once

// Large objects live in the server's own catalogue, beside the tables, and the functions that
// make, change or drop one write there even in a read-only transaction: past the write lock. The
// system keeps none; in a site's databases no one but the server's superusers may call them, and
// a database copied from one of them (a year-end copy) keeps that.

#include <QStringList>

namespace qm::db {

class Connection;

class LargeObjectWrites {
public:
    // The writing functions, as the server names them with their arguments (reading and
    // opening stay: they write nothing).
    static const QStringList& functions();
    // Takes the functions from PUBLIC in the connection's database, a superuser's connection
    // (the functions are the server's); a locked write of its own.
    static void withhold(Connection& database);
};

} // namespace qm::db
