#pragma once

#include <QString>

#include <optional>
#include <utility>

namespace qm::db {
class Connection;
}

namespace qm::accounts {

// A counter table (Code, NextXH) and the table whose codes it numbers (Code, CodeXH); names
// written in the program, never outside text.
struct CounterTables {
    QString counter;
    QString coded;

    static CounterTables chart() { return {QStringLiteral("CateCodeXH"), QStringLiteral("Category")}; }
};

// A counter table such as CateCodeXH: the number the next sub-code of a parent receives. Without
// a counter row the next number is one more than the parent's direct sub-codes, found by the
// length of their sort keys, at every level.
class SubAccountCounter {
public:
    explicit SubAccountCounter(db::Connection& connection, CounterTables tables = CounterTables::chart())
        : m_connection(connection), m_tables(std::move(tables))
    {
    }

    std::optional<int> nextNumber(const QString& parent);
    // What the editor proposes; nothing is reserved.
    int propose(const QString& parent, const QString& parentSortKey);
    // Takes the next number for a new sub-account and advances the counter. Runs inside the
    // caller's write-locked transaction; a number whose code is already taken is passed over, so
    // a stale counter never blocks the save. nullopt when the numbers of the parent are used up.
    std::optional<int> take(const QString& parent, const QString& parentSortKey);
    // Upkeep after an account was deleted: the parent's row goes with its last sub-account, and
    // the last number given out is given out again.
    void afterDelete(const QString& deletedCode);

private:
    int countDirectSubAccounts(const QString& parent, const QString& parentSortKey);
    bool codeExists(const QString& code);

    db::Connection& m_connection;
    CounterTables m_tables;
};

} // namespace qm::accounts
