#pragma once

#include <QString>

#include <optional>
#include <utility>

namespace qm::db {
class Connection;
} // namespace qm::db

namespace qm::common {

// A counter table (Code, NextXH) and the table whose codes it numbers (Code, CodeXH); names
// written in the program, never outside text.
struct CounterTables {
    QString counter;
    QString coded;
};

// A counter table such as the chart's CateCodeXH: the number the next sub-code of a parent
// receives. Without a counter row the next number is one more than the parent's direct sub-codes,
// found by the length of their sort keys, at every level. A sub-code is its parent's code, "-" and
// its number (1001-3-12); its sort key is the parent's key followed by the number padded to 4
// digits.
class SubCodeCounter {
public:
    static constexpr int kSortKeyDigits = 4;
    static constexpr int kMaxNumber = 9999; // a parent's numbers must fit the 4-digit sort key

    static QString childCode(const QString& parent, int number);
    static QString childSortKey(const QString& parentSortKey, int number);

    SubCodeCounter(db::Connection& connection, CounterTables tables) : m_connection(connection), m_tables(std::move(tables)) {}

    std::optional<int> nextNumber(const QString& parent);
    // What the editor proposes; nothing is reserved.
    int propose(const QString& parent, const QString& parentSortKey);
    // Takes the next number for a new sub-code and advances the counter. Runs inside the
    // caller's write-locked transaction; a number whose code is already taken is passed over, so
    // a stale counter never blocks the save. nullopt when the numbers of the parent are used up.
    std::optional<int> take(const QString& parent, const QString& parentSortKey);
    // Upkeep after a code was deleted: the parent's row goes with its last sub-code, and
    // the last number given out is given out again.
    void afterDelete(const QString& deletedCode);

private:
    int countDirectSubCodes(const QString& parent, const QString& parentSortKey);
    bool codeExists(const QString& code);

    db::Connection& m_connection;
    CounterTables m_tables;
};

} // namespace qm::common
