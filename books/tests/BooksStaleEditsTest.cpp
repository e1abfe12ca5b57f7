// The race table of books: each write of a record its windows loaded, with another workstation's
// change landing between the window's read and its write (platform/testing/StaleEditsTest.h).

#include "books/cash/ReconciliationStore.h"
#include "books/summary/AccountSummary.h"
#include "platform/db/Connection.h"
#include "platform/testing/StaleEditsTest.h"

#include <gtest/gtest.h>

namespace qm::books {
namespace {

using qm::testing::kMoved;
using qm::testing::Meanwhile;

// Runs writes of the bank reconciliation and the account summary against a change that another
// workstation makes in between. An edit function reads through connection a, calls meanwhile() to
// let the other change land, then writes, and returns an empty text for success or a word for the
// outcome. staleRows() joins each such function with its starting rows, the other change, a check
// query and the value and text expected. The read has to come before meanwhile(), or nothing the
// edit holds would be stale.
const char* const kStatementItem = "INSERT INTO DBBankAccount (CateCode, RQ, YHPiaoHao, Debit, Credit, YHDP) "
                                   "VALUES ('1002', '2024-03-08', 'B1', 120.5, 0, 0)";

// Voucher and line are joined by AutoNum 1, which the SQL sets itself; that lets a later row of
// the table delete them and put a different voucher under the same key.
const char* const kBankVoucher = "INSERT INTO CerGather (AutoNum, CerID, CerDate, ShenHeFlag, JiZhangFlag) "
                                 "VALUES (1, 1, '2024-03-05', 0, 0)";
const char* const kBankLine = "INSERT INTO CerDetail (AutoNum, RowsCount, ClassCate, Summary, Debit_fs, Credit_fs, YHDP) "
                              "VALUES (1, 1, '1002', '收货款', 100, 0, 0)";

const char* const kSummaryVouchers = "INSERT INTO CerGather (AutoNum, CerID, CerDate, ShenHeFlag, JiZhangFlag, JiZZFlag) "
                                     "VALUES (1, 1, '2024-03-05', 1, 1, 0), (2, 2, '2024-03-06', 1, 1, 0)";
// Both vouchers balance, and their debits add up to 100 + 50 = 150. The checks expect 100 + 70 =
// 170 or 100 + 30 = 130 after the other change, so a run carried from the earlier figures would
// show.
const char* const kSummaryLines = "INSERT INTO CerDetail (AutoNum, RowsCount, ClassCate, Summary, Debit_fs, Credit_fs) VALUES "
                                  "(1, 1, '1001', '收', 100, 0), (1, 2, '5001', '收', 0, 100), (2, 1, '1001', '收', 50, 0), "
                                  "(2, 2, '5001', '收', 0, 50)";

// March's posted vouchers 1 and 2 as the account summary lists them, carried into the ledger.
QString summaryCarried(db::Connection& a, const Meanwhile& meanwhile)
{
    books::AccountSummary::registerProcedure();
    books::AccountSummary summary(a);
    const books::SummaryRun run{QDate(2024, 3, 15), 1, 2};
    // The result is dropped: the call stands for the window's listing, so that post() follows an
    // earlier read. post() is given the run and not these totals, and has to take the amounts as
    // they are by then.
    summary.totals(run);
    meanwhile();
    return summary.post(run, QStringLiteral("001[张三]")).kind == books::PostingOutcome::Kind::Posted
               ? QString()
               : QStringLiteral("not posted");
}

// The statement item or book line the window lists first, double-clicked: how its tick stands.
QString tickText(const std::optional<bool>& stored)
{
    // No value means the record was not found as asked for; otherwise the text gives the tick
    // after the toggle, not as the window showed it.
    return !stored ? QStringLiteral("gone") : (*stored ? QStringLiteral("ticked") : QStringLiteral("unticked"));
}

QString statementItemToggled(db::Connection& a, const Meanwhile& meanwhile)
{
    books::ReconciliationStore store(a);
    const books::StatementItem shown = store.statementItems(QStringLiteral("1002"), false).value(0);
    meanwhile();
    // The store gets the AutoNum but not the tick shown. With 0 shown and 1 stored meanwhile, the
    // toggle flips the stored value back to 0, hence "unticked"; an item deleted and entered again
    // has a new AutoNum, so the old one is gone.
    return tickText(store.toggleStatementItem(QStringLiteral("1002"), shown.autoNum));
}

QString bookItemToggled(db::Connection& a, const Meanwhile& meanwhile)
{
    books::ReconciliationStore store(a);
    const books::BookItem shown = store.bookItems(QStringLiteral("1002"), false).value(0);
    meanwhile();
    // The whole line as shown goes to the store, since its key may by now belong to another
    // voucher. A changed amount, 100 to 120, is enough to make the line count as gone and leave
    // YHDP at 0.
    return tickText(store.toggleBookItem(QStringLiteral("1002"), shown));
}

// What became of a statement item's correction or delete.
QString itemWriteText(books::ReconciliationStore::ItemWrite written)
{
    using ItemWrite = books::ReconciliationStore::ItemWrite;
    switch (written) {
    case ItemWrite::Done: return {};
    case ItemWrite::Gone: return QStringLiteral("gone");
    case ItemWrite::Reconciled: return QStringLiteral("reconciled");
    case ItemWrite::Moved: break;
    }
    return kMoved;
}

// Bank 1002's statement item B1 given a new bill number.
QString statementItemCorrected(db::Connection& a, const Meanwhile& meanwhile)
{
    books::ReconciliationStore store(a);
    const books::StatementItem read = store.statementItems(QStringLiteral("1002"), true).value(0);
    meanwhile();
    // The item as read goes along so that a change since then can be noticed. The debit handed
    // over is also the one read: written over the other workstation's 130, it would put 120.5
    // back.
    const auto written = store.correctStatementItem(QStringLiteral("1002"), read, QStringLiteral("B1a"), read.debit, read.credit);
    return itemWriteText(written);
}

// The same item deleted after its question.
QString statementItemDeleted(db::Connection& a, const Meanwhile& meanwhile)
{
    books::ReconciliationStore store(a);
    const books::StatementItem shown = store.statementItems(QStringLiteral("1002"), true).value(0);
    meanwhile();
    // Passing the item as shown keeps a yes given for 120.5 from removing an item that now holds
    // 130.
    const auto written = store.deleteStatementItem(QStringLiteral("1002"), shown);
    return itemWriteText(written);
}

// Account, date and bill number are those of kStatementItem, but the row is a new one with its own
// AutoNum. The expected outcome is therefore gone and not moved.
const char* const kStatementItemEnteredAgain = "DELETE FROM DBBankAccount; INSERT INTO DBBankAccount (CateCode, RQ, YHPiaoHao, "
                                               "Debit, Credit, YHDP) VALUES ('1002', '2024-03-08', 'B1', 130, 0, 0)";

// An entry gives its name, the starting SQL, the edit, the other workstation's SQL, the check
// query, the value expected from it and the edit's expected text. Where an edit is refused, the
// check shows that the other change survived: B1130 is bill number B1 followed by the amount 130.
// changedAndKeyTaken() takes the starting rows, the edit and the text once for two races, a
// changed record and a key taken by a new one.
std::vector<qm::testing::StaleRows> staleRows()
{
    return {
        {"statement item: a new bill number over a new amount",
         {kStatementItem},
         statementItemCorrected,
         "UPDATE DBBankAccount SET Debit = 130",
         "SELECT CAST(Debit AS INTEGER) FROM DBBankAccount WHERE YHPiaoHao = 'B1'",
         130,
         kMoved},
        {"statement item: a delete of one given a new amount while asked",
         {kStatementItem},
         statementItemDeleted,
         "UPDATE DBBankAccount SET Debit = 130",
         "SELECT CAST(Debit AS INTEGER) FROM DBBankAccount WHERE YHPiaoHao = 'B1'",
         130,
         kMoved},
        {"statement item: a correction of one deleted and entered again meanwhile",
         {kStatementItem},
         statementItemCorrected,
         "DELETE FROM DBBankAccount; INSERT INTO DBBankAccount (CateCode, RQ, YHPiaoHao, Debit, Credit, YHDP) "
         "VALUES ('1002', '2024-03-08', 'B1', 130, 0, 0)",
         "SELECT rtrim(YHPiaoHao) || CAST(CAST(Debit AS INTEGER) AS VARCHAR(20)) FROM DBBankAccount",
         QStringLiteral("B1130"),
         QStringLiteral("gone")},
        {"statement item: a delete of one deleted and entered again while asked",
         {kStatementItem},
         statementItemDeleted,
         kStatementItemEnteredAgain,
         "SELECT rtrim(YHPiaoHao) || CAST(CAST(Debit AS INTEGER) AS VARCHAR(20)) FROM DBBankAccount",
         QStringLiteral("B1130"),
         QStringLiteral("gone")},
        {"statement item tick: a tick toggled on an item another workstation ticked meanwhile",
         {kStatementItem},
         [](db::Connection& a, const Meanwhile& meanwhile) { return statementItemToggled(a, meanwhile); },
         "UPDATE DBBankAccount SET YHDP = 1",
         "SELECT YHDP FROM DBBankAccount",
         0,
         QStringLiteral("unticked")},
        {"statement item tick: a tick toggled on an item deleted meanwhile and entered again",
         {kStatementItem},
         [](db::Connection& a, const Meanwhile& meanwhile) { return statementItemToggled(a, meanwhile); },
         "DELETE FROM DBBankAccount; INSERT INTO DBBankAccount (CateCode, RQ, YHPiaoHao, Debit, Credit, YHDP) "
         "VALUES ('1002', '2024-03-08', 'B2', 300, 0, 0)",
         "SELECT YHDP FROM DBBankAccount",
         0,
         QStringLiteral("gone")},
        {"book item tick: a tick toggled on a line another workstation ticked meanwhile",
         {kBankVoucher, kBankLine},
         [](db::Connection& a, const Meanwhile& meanwhile) { return bookItemToggled(a, meanwhile); },
         "UPDATE CerDetail SET YHDP = 1",
         "SELECT YHDP FROM CerDetail",
         0,
         QStringLiteral("unticked")},
        qm::testing::changedAndKeyTaken(
            {kBankVoucher, kBankLine},
            [](db::Connection& a, const Meanwhile& meanwhile) { return bookItemToggled(a, meanwhile); }, QStringLiteral("gone"),
            {"book item tick: a tick toggled on a line whose amount another workstation corrected meanwhile",
             "UPDATE CerDetail SET Debit_fs = 120", "SELECT YHDP FROM CerDetail", 0},
            {"book item tick: a tick toggled on a line whose voucher's key a new voucher took meanwhile",
             "DELETE FROM CerDetail; DELETE FROM CerGather; INSERT INTO CerGather (AutoNum, CerID, CerDate, ShenHeFlag, "
             "JiZhangFlag) VALUES (1, 1, '2024-03-07', 0, 0); INSERT INTO CerDetail (AutoNum, RowsCount, ClassCate, Summary, "
             "Debit_fs, Credit_fs, YHDP) VALUES (1, 1, '1002', '付货款', 0, 300, 0)",
             "SELECT YHDP FROM CerDetail", 0}),
        {"statement item: an item entered beside the same one another workstation entered meanwhile",
         {kStatementItem},
         [](db::Connection& a, const Meanwhile& meanwhile) {
             books::ReconciliationStore store(a);
             store.statementItems(QStringLiteral("1002"), false);
             meanwhile();
             // A new item has no earlier record to be compared with, so an equal one from the
             // other workstation does not stop it: two B2 rows remain, each with its own AutoNum.
             store.addStatementItem(QStringLiteral("1002"), QDate(2024, 3, 9), QStringLiteral("B2"),
                                    books::Figure::fromText(QStringLiteral("80")), books::Figure());
             return QString();
         },
         "INSERT INTO DBBankAccount (CateCode, RQ, YHPiaoHao, Debit, Credit, YHDP) VALUES ('1002', '2024-03-09', 'B2', 80, 0, 0)",
         "SELECT count(DISTINCT AutoNum) FROM DBBankAccount WHERE YHPiaoHao = 'B2'",
         2,
         QString()},
        qm::testing::changedAndKeyTaken(
            {"DELETE FROM ZhongZhang", kSummaryVouchers, kSummaryLines},
            [](db::Connection& a, const Meanwhile& meanwhile) { return summaryCarried(a, meanwhile); }, QString(),
            {"account summary: a run carried after another workstation corrected a posted voucher's amounts",
             "UPDATE CerDetail SET Debit_fs = 70 WHERE AutoNum = 2 AND RowsCount = 1; UPDATE CerDetail SET Credit_fs = 70 WHERE "
             "AutoNum = 2 AND RowsCount = 2",
             "SELECT CAST(sum(Debit) AS INTEGER) FROM ZhongZhang", 170},
            {"account summary: a run carried after another workstation's posted voucher took a deleted one's number",
             "DELETE FROM CerDetail WHERE AutoNum = 2; DELETE FROM CerGather WHERE AutoNum = 2; INSERT INTO CerGather (AutoNum, "
             "CerID, CerDate, ShenHeFlag, JiZhangFlag, JiZZFlag) VALUES (2, 2, '2024-03-07', 1, 1, 0); INSERT INTO CerDetail "
             "(AutoNum, RowsCount, ClassCate, Summary, Debit_fs, Credit_fs) VALUES (2, 1, '1001', '收', 30, 0), (2, 2, '5001', "
             "'收', 0, 30)",
             "SELECT CAST(sum(Debit) AS INTEGER) FROM ZhongZhang", 130}),
    };
}

// What the rows write, emptied before each.
const char* const kEmptied[] = {"CerDetail", "DBBankAccount", "CerGather", "ZhongZhang"};

class BooksStaleEditsTest : public qm::testing::StaleEditsTest {};

// The expected outcome differs by row: a correction or delete is refused, a tick flips the stored
// value or finds its record gone, and a new item or a summary run goes through on the data as it
// then stands.
TEST_P(BooksStaleEditsTest, EveryEditRefusesARecordMovedSinceItsRead)
{
    run(staleRows(), kEmptied);
}

// TEST_P bodies run just for the parameters an instantiation supplies, so without this line the
// table above would not be run.
QM_INSTANTIATE_ENGINES(BooksStaleEditsTest);

} // namespace
} // namespace qm::books
