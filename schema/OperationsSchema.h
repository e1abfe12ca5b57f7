#pragma once

// The tables of an outside operations database (schema/operations), made in a new database by the
// tests and the demo site tool.

namespace qm::db {
class Connection;
} // namespace qm::db

namespace qm::schema {

void createOutsideOperationsTables(db::Connection& outside);

} // namespace qm::schema
