#pragma once

// A save that names a record (an account, a partner, an item) which another workstation deletes
// after the window offered it, raced both ways from a second connection: B's delete lands between
// A's read and A's save, and A is refused with its message, nothing naming the deleted key; or A's
// save lands first, and B's delete, which looks for the use under the same write lock, is refused.
//
//     {"receipt: a payer deleted since it was picked", {kPartner, kAccount},
//      receiptSave, partnerDelete, "SELECT count(*) FROM Receipt", refusal, inUse}

#include "platform/db/Connection.h"

#include <QString>

#include <functional>
#include <span>
#include <vector>

namespace qm::testing {

struct DeletedRecordCase {
    using Meanwhile = std::function<void()>;

    const char* name;
    // The rows the case starts from, written as the test's own.
    std::vector<const char*> setup;
    // On A's connection: reads as the window does, runs `meanwhile` where B's delete lands, then
    // saves; answers the refusal's text, empty when it wrote.
    std::function<QString(db::Connection& a, const Meanwhile& meanwhile)> save;
    // On B's connection: the delete through its store; answers its refusal, empty when it deleted.
    std::function<QString(db::Connection& b)> remove;
    // A count of the rows that name the record; 0 after A's refused save.
    const char* naming;
    QString refusal;
    // B's refusal once A's save is in; empty where the delete looks for no such use (the save
    // then only keeps from writing a key that names nothing).
    QString inUse;
};

// Runs the cases on A's connection (the window's) and B's (another workstation's), each order
// from the case's setup over `tables` emptied.
class DeletedRecordRace {
public:
    DeletedRecordRace(db::Connection& a, db::Connection& b, std::span<const char* const> tables)
        : m_a(a), m_b(b), m_tables(tables)
    {
    }

    void run(const DeletedRecordCase& c);
    // Every case, one failing alone under its name.
    void runAll(std::span<const DeletedRecordCase> cases);

private:
    void startFrom(const DeletedRecordCase& c);

    db::Connection& m_a;
    db::Connection& m_b;
    std::span<const char* const> m_tables;
};

} // namespace qm::testing
