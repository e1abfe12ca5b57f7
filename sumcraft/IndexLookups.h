#pragma once

#include <QString>

namespace qm::db {
class Connection;
} // namespace qm::db

namespace qm::sumcraft {

// While one lives, a server looks a tree's rows up by their parents through the index, as a read
// of a tree means to: its planner, which cannot foresee a parent, takes the rows one parent may
// have from the table's statistics, and a table whose items lie mostly below one parent would have
// it scan the whole table for the children of each row, and compile the statement first. Nothing
// on SQLite, whose planner takes the index.
class IndexLookups {
public:
    explicit IndexLookups(db::Connection& connection);
    ~IndexLookups();
    IndexLookups(const IndexLookups&) = delete;
    IndexLookups& operator=(const IndexLookups&) = delete;

private:
    db::Connection& m_connection;
    bool m_set = false;
    QString m_scans; // the settings as they were
    QString m_compiling;
};

} // namespace qm::sumcraft
