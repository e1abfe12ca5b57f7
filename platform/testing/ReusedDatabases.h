#pragma once

#include "schema/Schema.h"

#include <QString>

namespace qm::testing {

// The central database and the account set that the tests of one program use in turn on
// PostgreSQL. Copying a database from its template costs the server most of a second; bringing
// a used one back to the template's state costs milliseconds. So each is copied once per program
// and restored before every test, and copied anew when a test left it beyond repair.
class ReusedDatabases {
public:
    // The database of `kind`, holding what its template holds; its name stays while it can be
    // restored.
    static QString acquire(schema::DatabaseKind kind);
    // Drops them; the test main calls it once all tests have run.
    static void dropAll();
};

} // namespace qm::testing
