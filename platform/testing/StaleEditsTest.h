#pragma once

// The race tables: every write of a record a window loaded, with another workstation's change
// landing from a connection of its own between the window's read and its write; the write is
// refused with its message (or does what its rule says) and the other change stands. Each area
// keeps its table beside its stores, <area>/tests/<Area>StaleEditsTest.cpp, one case over its rows
// on each engine, the rows cited by name on docs/compared-writes.md. A row is
//
//     {"area: a rename over a new name",             // its name, unique over the tables
//      {kItem},                                      // the rows it starts from, written as the test's own
//      itemRenamed,                                  // A: reads, calls meanwhile(), writes: the refusal
//      "UPDATE Item SET Name = 'B' WHERE ID = 1",    // B's change, "; " between its statements
//      "SELECT Name FROM Item WHERE ID = 1",         // what stands afterwards
//      QStringLiteral("B"),
//      kMoved},                                      // the refusal, empty when A's write goes through
//
// and the two races that every compared write has, the record changed in place and the record
// deleted with its key taken by another, share their set-up as one changedAndKeyTaken(...). Every
// row starts from the site's database as the test found it: a row that writes a table none of
// its table's rows wrote before adds it to the tables its test empties (or restores) before each
// row.

#include "platform/db/RecordWrite.h"
#include "platform/testing/DbTest.h"

#include <functional>
#include <span>
#include <utility>
#include <vector>

namespace qm::testing {

// Where the other workstation's change lands: after A's read, or while A's question is open.
using Meanwhile = std::function<void()>;
// On A's connection: reads as the window does, runs `meanwhile`, then writes; answers the
// refusal's text, empty when it wrote.
using StaleEdit = std::function<QString(db::Connection& a, const Meanwhile& meanwhile)>;

struct StaleCase {
    const char* name;
    std::vector<const char*> setup;
    StaleEdit edit;
    const char* other;  // B's change
    const char* stands; // a query answering B's value afterwards
    QVariant expected;
    QString refusal;
};

// One race of a pair: its name, B's change and what stands afterwards.
struct StaleChange {
    const char* name;
    const char* other;
    const char* stands;
    QVariant expected;
};

// A table's entry: one row, or the two rows of a pair.
class StaleRows {
public:
    StaleRows(const char* name, std::vector<const char*> setup, StaleEdit edit, const char* other, const char* stands,
              QVariant expected, QString refusal);
    explicit StaleRows(std::vector<StaleCase> rows) : m_rows(std::move(rows)) {}

    const std::vector<StaleCase>& rows() const { return m_rows; }

private:
    std::vector<StaleCase> m_rows;
};

// The record changed in place in a column its window shows, and the record deleted with its key
// taken by a different record: one write, one set-up and one refusal.
StaleRows changedAndKeyTaken(const std::vector<const char*>& setup, const StaleEdit& edit, const QString& refusal,
                             const StaleChange& inPlace, const StaleChange& keyTaken);

// The text of a write refused as moved when no window text of its own replaces it.
inline const QString kMoved = db::StaleRecord::defaultMessage();

// A confirmation that lets the other workstation's change land while the question is open.
std::function<bool(const QString&)> askedWhile(const Meanwhile& meanwhile);

class StaleEditsTest : public DbTest {
protected:
    // Runs each row from its set-up: the tables the rows write emptied before it, and those of
    // the site's own rows that they change (`restored`) given back the rows they held before the
    // first. A row that throws fails alone under its name, and the rows after it still run.
    void run(const std::vector<StaleRows>& table, std::span<const char* const> emptied,
             std::span<const char* const> restored = {});

private:
    void run(const StaleCase& c, std::span<const char* const> emptied,
             const std::vector<std::pair<QString, db::RowSet>>& restored);
};

} // namespace qm::testing
