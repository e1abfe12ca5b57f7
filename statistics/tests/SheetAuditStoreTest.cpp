/*
 * Tests the store that lists sheets for an auditor and writes or cancels their audit marks, singly
 * or in a batch. A listed AuditRow serves as the expectation for the next write: if the stored
 * mark no longer matches it, the single write is refused and a batch skips that row. The tests
 * therefore take a list, change the table through another connection, write with the old list, and
 * read the marks back. Further tests cover a long batch, a failure part way and waiting for the
 * write lock.
 */
#include "statistics/audit/SheetAuditStore.h"
#include "platform/testing/LockedWrites.h"
#include "common/tests/AuditMarks.h"
#include "statistics/tests/StatisticsFixture.h"

#include "platform/db/DbError.h"
#include "platform/db/RowInserter.h"
#include "platform/db/RowSet.h"
#include "platform/db/Transaction.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <optional>
#include <thread>

namespace qm::statistics {
namespace {

using common::AuditPass;
using common::AuditRow;
using common::testing::numbersOf;

// The auditor "U" (用户); detail types T1 and T2 and the category C.
class SheetAuditStoreTest : public testing::StatisticsTest {
protected:
    // C gets Detail 0, which makes it a category, while T1 and T2 get 1. The listing test relies
    // on this to show that sheets filed under a category are not offered.
    void SetUp() override
    {
        StatisticsTest::SetUp();
        for (const auto& [code, detail] : {std::pair{"T1", 1}, std::pair{"T2", 1}, std::pair{"C", 0}})
            qm::testing::locked(db()).execute(
                QStringLiteral("INSERT INTO sldgJiChuBiaoLX (Code, CodeXH, Name, Detail, jichuBS) "
                               "VALUES (?, ?, ?, ?, 3)"),
                {QString::fromLatin1(code), QString::fromLatin1(code), QString::fromLatin1(code), detail});
    }

    // A sheet made by "M[甲]"; audited on 2024-01-05 when it has an auditor.
    void sheet(int key, const char* type, const char* number, const QDate& date, const char* auditor = nullptr)
    {
        // A null auditor gives an unaudited row with NULL auditor and date. An empty string still
        // counts as an auditor here, so it gives ShengHe 1 with an empty name; the listing test
        // uses that for sheet 12.
        qm::testing::locked(db()).execute(
            QStringLiteral("INSERT INTO sldgjichubiaoMaster (AutoNum, code, BianHao, BaobiaoDate, LoginUser, "
                           "ShengHe, ShengHeRen, ShengHeDate) VALUES (?, ?, ?, ?, 'M[甲]', ?, ?, ?)"),
            {key, QString::fromLatin1(type), QString::fromUtf8(number), date, auditor ? 1 : 0,
             auditor ? QVariant(QString::fromUtf8(auditor)) : QVariant(), auditor ? QVariant(QDate(2024, 1, 5)) : QVariant()});
    }
    // Reads the table anew on each call for the user code U, so a list taken earlier keeps the old
    // state on purpose.
    QVector<AuditRow> list(const char* type = "T1")
    {
        return SheetAuditStore(db()).list(QString::fromLatin1(type), QStringLiteral("U"));
    }
    // ShengHe, ShengHeRen and ShengHeDate as "1|U[用户]|2024-01-05".
    QString marks(int key) { return common::testing::auditMarks(db(), QStringLiteral("sldgjichubiaoMaster"), key); }

    // Lies far from the dates of the sheets and of their seeded audits, so a mark with this date
    // can only come from the argument passed to the store.
    const QDate today{2026, 12, 17};
    const QString stamp = QStringLiteral("U[用户]");
};

TEST_P(SheetAuditStoreTest, ListsTheTypesNumberedSheetsOfEveryPeriodThatTheUserMayAudit)
{
    const QDate march(2024, 3, 2);
    sheet(1, "T1", "S1-earlier-period", QDate(2023, 11, 2));
    sheet(2, "T1", "S2-audited-by-self", march, "U[用户]");
    sheet(3, "T1", "S3-audited-by-other", march, "N[乙]");
    sheet(4, "T1", "", march);
    sheet(5, "C", "S5-category", march);
    sheet(6, "T2", "S6-other-type", march);
    sheet(7, "T1", "S7-later-period", QDate(2025, 6, 1));
    sheet(8, "T1", "S0-same-day-earlier-number", march);
    // Inserted late with the same date as sheet 2 but a smaller number, to show that the number
    // and not the key decides the order within a day.
    sheet(9, "T1", "S9-code-prefix", march, "UX[丙]");
    sheet(10, "T1", "S10-bare-code", march, "U");
    sheet(11, "T1", "S11-bare-prefix", march, "UX");
    sheet(12, "T1", "S12-bare-shorter", march, "");

    const QVector<AuditRow> rows = list();
    // Ordered by date, then by number as text, so S10 comes before S2. Sheet 3 is left out for its
    // other auditor, 4 for its empty number, and 5 and 6 for their type. Sheets 9 and 11 are left
    // out because UX only begins with U, and 12 because its auditor is empty. The bare code U in
    // sheet 10 counts as the user's own.
    EXPECT_EQ(numbersOf(rows), (QStringList{"S1-earlier-period", "S0-same-day-earlier-number", "S10-bare-code",
                                            "S2-audited-by-self", "S7-later-period"}));
    EXPECT_EQ(numbersOf(list("T2")), QStringList{"S6-other-type"});
    // Sheet 5 carries the code C, so this list is empty because of the category and not for lack
    // of rows.
    EXPECT_TRUE(list("C").isEmpty());

    const AuditRow& self = rows[3];
    EXPECT_EQ(self.autoNum, 2);
    EXPECT_EQ(self.billType, QStringLiteral("T1"));
    EXPECT_EQ(self.date, march);
    EXPECT_EQ(self.maker, QStringLiteral("M[甲]"));
    EXPECT_TRUE(self.audited());
    EXPECT_EQ(self.auditor, QStringLiteral("U[用户]"));
    EXPECT_EQ(self.auditDate.date(), QDate(2024, 1, 5));
    // NULL columns come back as no auditor at all, not as an empty name, and as an invalid date.
    EXPECT_FALSE(rows[0].auditor.has_value());
    EXPECT_FALSE(rows[0].auditDate.isValid());
}

// Audited on the day given (the workstation's, not the business date); the single cancel keeps the
// date; each write hands back what the next one expects to find.
TEST_P(SheetAuditStoreTest, AuditAndCancelWriteTheMarkOfOneSheet)
{
    sheet(1, "T1", "S1", QDate(2024, 3, 2));
    sheet(2, "T1", "S2", QDate(2024, 3, 3));
    SheetAuditStore store(db());
    const AuditRow audited = store.audit(list().at(0), stamp, today).value;
    EXPECT_EQ(marks(1), QStringLiteral("1|U[用户]|2026-12-17"));
    EXPECT_EQ(marks(2), QStringLiteral("0|null|null"));
    // The row handed back equals a fresh read. That lets the next write use it as its expectation
    // without listing again.
    EXPECT_EQ(list().at(0), audited);

    const AuditRow cancelled = store.cancel(audited).value;
    // The mark and the auditor go, but the date of the audit stays in the row.
    EXPECT_EQ(marks(1), QStringLiteral("0|null|2026-12-17"));
    EXPECT_EQ(list().at(0), cancelled);
    // Works only if cancelled still carries the date 2026-12-17 that is left in the table; a row
    // with an empty date would no longer match. The new audit then replaces it with 2026-12-18.
    EXPECT_TRUE(store.audit(cancelled, stamp, today.addDays(1)));
    EXPECT_EQ(marks(1), QStringLiteral("1|U[用户]|2026-12-18"));
}

TEST_P(SheetAuditStoreTest, AWriteThatLostToAnotherWorkstationIsRefusedAndChangesNothing)
{
    struct Case {
        const char* name;
        const char* auditor;   // as listed
        const char* meanwhile; // what the other workstation wrote
        bool audit;
        const char* left;
    };
    // The second case looks unaudited both before and after, and only the date has moved from NULL
    // to 2024-02-01, so the date must take part in the comparison. In the last case the sheet is
    // still audited and only the auditor differs, so comparing ShengHe alone would not be enough.
    const Case cases[] = {
        {"audit after another audited", nullptr, "SET ShengHe = 1, ShengHeRen = 'N[乙]'", true, "1|N[乙]|null"},
        {"audit after another audited and cancelled", nullptr, "SET ShengHeDate = '2024-02-01 00:00:00'", true,
         "0|null|2024-02-01"},
        {"cancel after another cancelled", "U[用户]", "SET ShengHe = 0, ShengHeRen = NULL", false, "0|null|2024-01-05"},
        {"cancel after a save made the maker the auditor", "U[用户]", "SET ShengHeRen = 'M[甲]'", false, "1|M[甲]|2024-01-05"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share key 1, so the row of the previous case has to go first.
        qm::testing::locked(db()).execute(QStringLiteral("DELETE FROM sldgjichubiaoMaster"));
        sheet(1, "T1", "S1", QDate(2024, 3, 2), c.auditor);
        // Taken before the other workstation writes, which makes it the outdated expectation the
        // case needs.
        const AuditRow listed = list().at(0);
        qm::testing::locked(*otherWorkstation())
            .execute(QStringLiteral("UPDATE sldgjichubiaoMaster ") + QString::fromUtf8(c.meanwhile)
                     + QStringLiteral(" WHERE AutoNum = 1"));
        SheetAuditStore store(db());
        const common::StoreValue<AuditRow> written = c.audit ? store.audit(listed, stamp, today) : store.cancel(listed);
        EXPECT_FALSE(written);
        EXPECT_EQ(written.result.message, QStringLiteral("该报表已被其他用户修改，已重新读入审核列表。"));
        // What the other workstation wrote must survive the refused write unchanged.
        EXPECT_EQ(marks(1), QString::fromUtf8(c.left));
    }
}

TEST_P(SheetAuditStoreTest, TheBatchAuditWritesUnauditedSheetsOnlyAndTheBatchCancelClearsTheDate)
{
    sheet(1, "T1", "S1", QDate(2024, 3, 1));
    sheet(2, "T1", "S2", QDate(2024, 3, 2), "U[用户]");
    sheet(3, "T1", "S3", QDate(2024, 3, 3));
    sheet(4, "T1", "S4", QDate(2024, 3, 4));
    // Sheet 4 is unaudited but still carries the date of an earlier audit, as a single cancel
    // leaves it. The batch must treat it as unaudited.
    qm::testing::locked(db()).execute(
        QStringLiteral("UPDATE sldgjichubiaoMaster SET ShengHeDate = '2024-02-01 00:00:00' WHERE AutoNum = 4"));
    const QVector<AuditRow> listed = list();
    qm::testing::locked(*otherWorkstation())
        .execute(QStringLiteral("UPDATE sldgjichubiaoMaster SET ShengHe = 1, ShengHeRen = 'N[乙]' WHERE AutoNum = 3"));

    SheetAuditStore store(db());
    const AuditPass audited = store.auditAll(listed, stamp, today);
    // Sheets 1 and 4 are written and sheet 3, changed meanwhile, is skipped. Sheet 2 was already
    // audited when listed and counts as neither, so the two counts add up to 3 of 4 sheets.
    EXPECT_EQ(audited.written, 2);
    EXPECT_EQ(audited.skipped, 1);
    EXPECT_EQ(marks(1), QStringLiteral("1|U[用户]|2026-12-17"));
    EXPECT_EQ(marks(2), QStringLiteral("1|U[用户]|2024-01-05")) << "an audited sheet is left as it was";
    EXPECT_EQ(marks(3), QStringLiteral("1|N[乙]|null"));
    EXPECT_EQ(marks(4), QStringLiteral("1|U[用户]|2026-12-17"));
    // The returned rows stand in the same order as the listed ones, so an index means the same
    // sheet in both.
    EXPECT_EQ(audited.rows[2], listed[2]) << "a skipped sheet stays as listed";

    qm::testing::locked(db()).execute(
        QStringLiteral("UPDATE sldgjichubiaoMaster SET ShengHe = 0, ShengHeRen = NULL WHERE AutoNum = 4"));
    const QVector<AuditRow> again = list();
    // S3 has dropped out of the list because its auditor is now another user.
    ASSERT_EQ(numbersOf(again), (QStringList{"S1", "S2", "S4"}));
    const AuditPass cancelled = store.cancelAll(again);
    // Only sheets 1 and 2 are audited. Sheet 4 is listed as unaudited, so it is neither written
    // nor skipped.
    EXPECT_EQ(cancelled.written, 2);
    EXPECT_EQ(cancelled.skipped, 0);
    // The batch clears the date as well, where the single cancel keeps it.
    EXPECT_EQ(marks(1), QStringLiteral("0|null|null"));
    EXPECT_EQ(marks(2), QStringLiteral("0|null|null"));
    EXPECT_EQ(marks(4), QStringLiteral("0|null|2026-12-17")) << "an unaudited sheet is not written";
}

// Rows listed alike are written many to a statement: a long list with rows changed meanwhile here
// and there writes exactly the others.
TEST_P(SheetAuditStoreTest, ALongBatchSkipsExactlyTheRowsChangedMeanwhile)
{
    constexpr int kRows = 1203;
    {
        // One transaction holds all the inserts, and flush() comes before commit() so that its
        // writes belong to it.
        db::Transaction tx(db(), db::Transaction::WriteLock);
        db::RowInserter rows(db(), QStringLiteral("sldgjichubiaoMaster"));
        // Numbers are padded to four digits, S0001 to S1203, so that text order equals key order
        // and the sheet with a given key is at index key - 1. Every third row carries an old date,
        // which gives 401 rows with a date and 802 without, mixed through the list.
        for (int key = 1; key <= kRows; ++key)
            rows.add({QStringLiteral("AutoNum"), QStringLiteral("code"), QStringLiteral("BianHao"), QStringLiteral("BaobiaoDate"),
                      QStringLiteral("LoginUser"), QStringLiteral("ShengHe"), QStringLiteral("ShengHeDate")},
                     {key, QStringLiteral("T1"), QStringLiteral("S%1").arg(key, 4, 10, QChar(u'0')), QDate(2024, 3, 1),
                      QStringLiteral("M[甲]"), 0, key % 3 == 0 ? QVariant(QDate(2024, 2, 1)) : QVariant()});
        rows.flush();
        tx.commit();
    }
    const QVector<AuditRow> listed = list();
    ASSERT_EQ(listed.size(), kRows);
    // Hits the first and the last row, three neighbours and one more. Of these, 501, 999 and 1203
    // are divisible by 3 and carry a date while the others do not, so rows of both kinds are
    // skipped.
    qm::testing::locked(*otherWorkstation())
        .execute(QStringLiteral("UPDATE sldgjichubiaoMaster SET ShengHe = 1, ShengHeRen = 'N[乙]' "
                                "WHERE AutoNum IN (1, 499, 500, 501, 999, 1203)"));
    const AuditPass pass = SheetAuditStore(db()).auditAll(listed, stamp, today);
    // 1203 rows less the 6 changed ones leave 1197 written.
    EXPECT_EQ(pass.written, kRows - 6);
    EXPECT_EQ(pass.skipped, 6);
    EXPECT_EQ(number(QStringLiteral("SELECT count(*) FROM sldgjichubiaoMaster WHERE ShengHeRen = ?"), {stamp}), kRows - 6);
    for (int key : {1, 499, 500, 501, 999, 1203}) {
        EXPECT_EQ(pass.rows[key - 1], listed[key - 1]) << key;
        // Only the start is compared, because the date differs: it is NULL for 1, 499 and 500 and
        // 2024-02-01 for the rest.
        EXPECT_TRUE(marks(key).startsWith(QStringLiteral("1|N[乙]|"))) << key;
    }
    // Index 2 is sheet 3, one of the rows listed with an old date, which the audit has to replace.
    EXPECT_EQ(pass.rows[2].auditor, stamp);
    EXPECT_EQ(marks(3), QStringLiteral("1|U[用户]|2026-12-17"));
}

TEST_P(SheetAuditStoreTest, APassThatFailsPartWayWritesNothing)
{
    for (int key = 1; key <= 3; ++key)
        sheet(key, "T1", QStringLiteral("S%1").arg(key).toLatin1().constData(), QDate(2024, 3, key), "U[用户]");
    // Both branches make any update of sheet 2 fail. SQLite takes the body within the trigger,
    // while the other engine needs a plpgsql function first. The ABORT in SQLite undoes only the
    // failing statement, so undoing earlier writes of the pass is left to its transaction.
    if (engine() == db::Engine::Sqlite) {
        qm::testing::locked(db()).execute(QStringLiteral("CREATE TRIGGER refuse_audit BEFORE UPDATE ON sldgjichubiaoMaster "
                                                         "WHEN NEW.AutoNum = 2 BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    } else {
        qm::testing::locked(db()).execute(
            QStringLiteral("CREATE FUNCTION refuse_audit() RETURNS trigger AS $$ BEGIN RAISE EXCEPTION 'refused'; "
                           "END $$ LANGUAGE plpgsql"));
        qm::testing::locked(db()).execute(
            QStringLiteral("CREATE TRIGGER refuse_audit BEFORE UPDATE ON sldgjichubiaoMaster FOR EACH ROW "
                           "WHEN (NEW.AutoNum = 2) EXECUTE FUNCTION refuse_audit()"));
    }
    EXPECT_THROW(SheetAuditStore(db()).cancelAll(list()), db::DbError);
    // Sheet 1 is checked too: a write made before the failure must be undone together with the
    // rest.
    for (int key = 1; key <= 3; ++key)
        EXPECT_EQ(marks(key), QStringLiteral("1|U[用户]|2024-01-05")) << key;
    // The exception must not leave a transaction open on the connection that later calls use.
    EXPECT_EQ(db().transactionDepth(), 0);
}

// An audit, single or in a pass, waits for the write lock: a delete that has read the sheet
// unaudited under the lock deletes it before the audit can land, and the audit then finds it gone.
TEST_P(SheetAuditStoreTest, AnAuditWaitsForTheLockOfADeleteThatReadTheSheet)
{
    for (const bool batch : {false, true}) {
        SCOPED_TRACE(batch ? "batch" : "single");
        // Inserted in each round, as the previous round ends with the sheet deleted.
        sheet(1, "T1", "S1", QDate(2024, 3, 2));
        const QVector<AuditRow> listed = list();
        ASSERT_EQ(listed.size(), 1);
        // Stays -1 until the thread has a result; -2 stands for a database error, 0 for nothing
        // written and 1 for an audit that landed. It is atomic because another thread sets it.
        std::atomic<int> written{-1};
        // Declared outside the block so that it can be joined after the transaction has ended.
        // Joining inside would wait for a thread that is itself waiting for the lock.
        std::optional<std::thread> auditor;
        {
            db::Transaction tx(db(), db::Transaction::WriteLock);
            // Asserted before the thread starts, since leaving the test while a joinable thread is
            // destroyed would end the program.
            ASSERT_EQ(marks(1), QStringLiteral("0|null|null"));
            auditor.emplace([&] {
                try {
                    // A connection belongs to the thread that opens it.
                    auto other = db::Connection::open(site().connectionString(accountName()), site().settings());
                    if (batch)
                        written = SheetAuditStore(*other).auditAll(listed, stamp, today).written;
                    else
                        written = SheetAuditStore(*other).audit(listed.first(), stamp, today) ? 1 : 0;
                } catch (const db::DbError&) {
                    written = -2;
                }
            });
            // Give the audit time to reach the lock; the sheet must still read unaudited.
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            EXPECT_EQ(marks(1), QStringLiteral("0|null|null"));
            db().execute(QStringLiteral("DELETE FROM sldgjichubiaoMaster WHERE AutoNum = 1"));
            tx.commit();
        }
        auditor->join();
        // Zero means the audit ran after the delete, found no row and reported that without an
        // error.
        EXPECT_EQ(written.load(), 0);
        EXPECT_EQ(number(QStringLiteral("SELECT count(*) FROM sldgjichubiaoMaster")), 0);
    }
}

// The parameter also sets engine(), by which the failure test chooses its trigger syntax.
QM_INSTANTIATE_ENGINES(SheetAuditStoreTest);

} // namespace
} // namespace qm::statistics
