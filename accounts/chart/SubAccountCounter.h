#pragma once

#include <QString>

#include <optional>

namespace qm::db {
class Connection;
}

namespace qm::accounts {

// The counter table CateCodeXH: the number the next sub-account of a parent receives. Without a
// counter row the next number is one more than the parent's direct sub-accounts.
class SubAccountCounter {
public:
    explicit SubAccountCounter(db::Connection& connection) : m_connection(connection) {}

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
};

} // namespace qm::accounts
