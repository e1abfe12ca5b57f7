// The race table of closing: each write of a record its windows loaded, with another workstation's
// change landing between the window's read and its write (platform/testing/StaleEditsTest.h).

#include "closing/rights/BillTypeRightsStore.h"
#include "closing/rights/DimensionRightsStore.h"
#include "platform/db/Connection.h"
#include "platform/testing/StaleEditsTest.h"

#include <gtest/gtest.h>

namespace qm::closing {
namespace {

using qm::testing::kMoved;
using qm::testing::Meanwhile;

// The row that the audit cases start from. LX 1 marks an audit right and LX 0 a make right, both
// kept in PJlxQX. In the list each code is followed by a comma, so '001,' names one maker.
const char* const kAuditRight = "INSERT INTO PJlxQX (AccountID, PJlx, PJlxName, iswl, LX, RYIDlist) "
                                "VALUES ('003', '1001', '销售单', 1, 1, '001,')";
const char* const kItemRight = "INSERT INTO FzhsQX (AccountID, hslx, hsName, iswl, LX, hsxmlist) "
                               "VALUES ('003', 'DBck_ID', '仓库管理', 1, 1, '001000,')";

// A user's held right as the rights tab shows it: its code, flag and list.
closing::ShownList shownRight(const closing::RightsStore& store, const QString& user)
{
    // If the user holds nothing, value(0) yields an empty entry and the result has an empty code,
    // so the helper needs no check of its own.
    const closing::GrantEntry held = store.held(user).value(0);
    // The store hands out the flag as "1", while the grid shows 是. For kAuditRight the result is
    // code 1001, flag true, list "001,".
    return {held.value(0), held.value(2) == QStringLiteral("1"), held.value(3)};
}

// The data-rights window's tabs for user 003: the audit tab's grant and revoke of bill type 1001,
// the make tab's preferred mark.
const char* const kMakeRight = "INSERT INTO PJlxQX (AccountID, PJlx, PJlxName, iswl, LX) VALUES ('003', '1001', '销售单', 0, 0)";

// The read before meanwhile() stands for the tab loading its user; the grant then meets a row it
// has not seen. grant() reports nothing, so the case is judged by the row left behind: the other's
// list "004," must still be there.
QString auditRightGrant(db::Connection& a, const Meanwhile& meanwhile)
{
    closing::BillTypeRightsStore store(a, closing::BillTypeRightsStore::Audit);
    store.held(QStringLiteral("003"));
    meanwhile();
    store.grant(QStringLiteral("003"), {{QStringLiteral("1001"), QStringLiteral("销售单")}});
    return {};
}

// Only the code is passed on, not the flag or the list. A revoke therefore applies to whatever the
// right has become by then, and both of its cases end with no rows.
QString auditRightRevoke(db::Connection& a, const Meanwhile& meanwhile)
{
    closing::BillTypeRightsStore store(a, closing::BillTypeRightsStore::Audit);
    const closing::ShownList shown = shownRight(store, QStringLiteral("003"));
    meanwhile();
    store.revoke(QStringLiteral("003"), {shown.code});
    return {};
}

// Sets the mark on the right by user and type. The cases check that a name changed meanwhile
// survives beside the new mark, so the write may touch nothing but the mark.
QString preferredMark(db::Connection& a, const Meanwhile& meanwhile)
{
    closing::BillTypeRightsStore store(a, closing::BillTypeRightsStore::Make);
    store.held(QStringLiteral("003"));
    meanwhile();
    store.setPreferred(QStringLiteral("003"), QStringLiteral("1001"), true);
    return {};
}

// User 003's maker list of bill type 1001 saved as the rights tab showed it.
QString makerListSaved(db::Connection& a, const Meanwhile& meanwhile)
{
    closing::BillTypeRightsStore store(a, closing::BillTypeRightsStore::Audit);
    const closing::ShownList shown = shownRight(store, QStringLiteral("003"));
    meanwhile();
    // The shown flag and list go along with the new list, which lets the store compare them with
    // what is stored now. The message is handed back for the table to compare with kMoved.
    return store.saveMakers(QStringLiteral("003"), {shown}, QStringLiteral("001,002,")).message;
}

// Two statements that put a new row under the same user and dimension. The key matches the one
// that was read, but the list is now '003000,', so a comparison by key alone would miss the
// change.
const char* const kItemRightReplaced = "DELETE FROM FzhsQX WHERE AccountID = '003'; INSERT INTO FzhsQX (AccountID, hslx, hsName, "
                                       "iswl, LX, hsxmlist) VALUES ('003', 'DBck_ID', '仓库管理', 1, 1, '003000,')";

// User 003's item list of the warehouses saved as the rights tab showed it.
QString itemListSaved(db::Connection& a, const Meanwhile& meanwhile)
{
    // The predicate accepts whatever it is asked about, so the outcome does not depend on which
    // dimensions someone may use.
    closing::DimensionRightsStore store(a, [](const QString&) { return true; });
    const closing::ShownList shown = shownRight(store, QStringLiteral("003"));
    meanwhile();
    return store.saveItems(QStringLiteral("003"), shown, QStringLiteral("001000,002000,")).message;
}

std::vector<qm::testing::StaleRows> staleRows()
{
    // Each case names the rows to start from, the edit, the other workstation's statement, a query
    // with the value it must give afterwards, and the expected message. changedAndKeyTaken takes
    // two such interleavings for one edit: the row changed in place, and the row deleted and
    // inserted again under its key. List saves expect kMoved and the other's value kept; grants,
    // revokes and preferred marks expect an empty message.
    return {
        qm::testing::changedAndKeyTaken({kAuditRight}, makerListSaved, kMoved,
                                        {"audit rights: a maker list over another's list",
                                         "UPDATE PJlxQX SET RYIDlist = '004,' WHERE AccountID = '003'",
                                         "SELECT RYIDlist FROM PJlxQX", QStringLiteral("004,")},
                                        {"audit rights: a maker list over a right revoked and granted again with another list",
                                         "DELETE FROM PJlxQX WHERE AccountID = '003'; INSERT INTO PJlxQX (AccountID, PJlx, "
                                         "PJlxName, iswl, LX, RYIDlist) VALUES ('003', '1001', '销售单', 1, 1, '005,')",
                                         "SELECT RYIDlist FROM PJlxQX", QStringLiteral("005,")}),
        {"audit rights: a maker list over a revoked right",
         {kAuditRight},
         [](db::Connection& a, const Meanwhile& meanwhile) {
             // The same steps as makerListSaved, but the right is gone when the save arrives.
             // Besides the refusal, the count of 0 shows that the save does not bring the revoked
             // right back.
             closing::BillTypeRightsStore store(a, closing::BillTypeRightsStore::Audit);
             const closing::ShownList shown = shownRight(store, QStringLiteral("003"));
             meanwhile();
             return store.saveMakers(QStringLiteral("003"), {shown}, QStringLiteral("001,002,")).message;
         },
         "DELETE FROM PJlxQX WHERE AccountID = '003'",
         "SELECT count(*) FROM PJlxQX",
         0,
         kMoved},
        qm::testing::changedAndKeyTaken({kItemRight}, itemListSaved, kMoved,
                                        {"item rights: an item list over another's emptied list",
                                         "UPDATE FzhsQX SET iswl = 0, hsxmlist = NULL WHERE AccountID = '003'",
                                         "SELECT iswl FROM FzhsQX", 0},
                                        {"item rights: an item list over a right revoked and granted again with another list",
                                         kItemRightReplaced, "SELECT hsxmlist FROM FzhsQX", QStringLiteral("003000,")}),
        {"data rights: a grant of a right granted meanwhile with its makers",
         {},
         auditRightGrant,
         "INSERT INTO PJlxQX (AccountID, PJlx, PJlxName, iswl, LX, RYIDlist) VALUES ('003', '1001', '销售单', 1, 1, '004,')",
         "SELECT RYIDlist FROM PJlxQX",
         QStringLiteral("004,"),
         {}},
        qm::testing::changedAndKeyTaken({kAuditRight}, auditRightRevoke, {},
                                        {"data rights: a revoke of a right whose makers changed meanwhile",
                                         "UPDATE PJlxQX SET RYIDlist = '004,' WHERE AccountID = '003'",
                                         "SELECT count(*) FROM PJlxQX", 0},
                                        {"data rights: a revoke of a right revoked and granted again meanwhile",
                                         "DELETE FROM PJlxQX; INSERT INTO PJlxQX (AccountID, PJlx, PJlxName, iswl, LX, RYIDlist) "
                                         "VALUES ('003', '1001', '销售单', 1, 1, '005,')",
                                         "SELECT count(*) FROM PJlxQX", 0}),
        qm::testing::changedAndKeyTaken({kMakeRight}, preferredMark, {},
                                        {"make rights: the preferred mark beside a name changed meanwhile",
                                         "UPDATE PJlxQX SET PJlxName = '销售单据'",
                                         "SELECT count(*) FROM PJlxQX WHERE PJlxName = '销售单据' AND iswl = 1", 1},
                                        {"make rights: the preferred mark on a right revoked and granted again meanwhile",
                                         "DELETE FROM PJlxQX; INSERT INTO PJlxQX (AccountID, PJlx, PJlxName, iswl, LX) VALUES "
                                         "('003', '1001', '销售单据', 0, 0)",
                                         "SELECT count(*) FROM PJlxQX WHERE PJlxName = '销售单据' AND iswl = 1", 1}),
    };
}

// What the rows write, emptied before each.
const char* const kEmptied[] = {"DBck_ID", "PJlxQX", "FzhsQX"};

class ClosingStaleEditsTest : public qm::testing::StaleEditsTest {};

// Not each row expects a refusal: those with an empty message must go through, and their query
// then checks that the edit and the other's change ended up as intended.
TEST_P(ClosingStaleEditsTest, EveryEditRefusesARecordMovedSinceItsRead)
{
    run(staleRows(), kEmptied);
}

// A parameterised test has no runs of its own; this supplies the database engines to run the table
// on.
QM_INSTANTIATE_ENGINES(ClosingStaleEditsTest);

} // namespace
} // namespace qm::closing
