#pragma once

#include "platform/testing/TestSite.h"
#include "schema/Schema.h"

namespace qm::testing {

// Databases with the whole schema applied, made once per test program and engine, and copied
// for each test: applying every script per test would dominate the suite's time.
class SchemaTemplates {
public:
    // A new database `base` in `site`, a copy of the template of `kind`; returns its name.
    static QString copyInto(TestSite& site, schema::DatabaseKind kind, const QString& base);
    // Drops the templates; the test main calls it once all tests have run.
    static void dropAll();
};

} // namespace qm::testing
