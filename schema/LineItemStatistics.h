#pragma once

namespace qm::db {
class Connection;
} // namespace qm::db

namespace qm::schema {

// What PostgreSQL's planner knows of the combinations of account and items that voucher lines
// hold. Without it, it takes the groups of a grouped pass by account and items (a balance table by
// projects, the year-end's carry) for the product of each column's distinct values, as many as
// the lines, and sorts every line of the year instead of hashing a few thousand groups. One
// statistics object over the account and the item columns (the built-in ones, then the registered
// dimensions', as many as the server takes in one), gathered by ANALYZE with the table's own.
// SQLite plans no such grouping: nothing there.
class LineItemStatistics {
public:
    // Creates the statistics object when the lines' table has none.
    static void ensure(db::Connection& connection);
    // Creates it anew over the item columns the lines' table has now.
    static void refresh(db::Connection& connection);
};

} // namespace qm::schema
