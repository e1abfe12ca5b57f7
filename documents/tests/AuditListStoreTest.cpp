/*
 * Checks which documents an auditor is offered and how audit marks are set and cleared, one row at
 * a time and in batches. The tests insert documents and grants, read the list through
 * AuditListStore and hand the rows they got back to it for writing. Those rows carry the state as
 * it was read, so a change made through a second connection in between must be noticed. The marks
 * are then read straight from the table and compared as one text.
 */
#include "common/entry/AuditListStore.h"
#include "documents/settlement/SettlementAuditTable.h"
#include "common/tests/AuditMarks.h"
#include "documents/tests/DocumentsFixture.h"
#include "platform/db/DbError.h"
#include "platform/testing/LockedWrites.h"

#include <gtest/gtest.h>

namespace qm::documents {

using common::AuditListCondition;
using common::AuditListStore;
using common::AuditPass;
using common::AuditRow;

namespace {

using common::testing::numbersOf;

// The auditor "U" (用户) audits makers "M" and "N"; sales types 1001, 1002, the receipt type 3001
// and the non-leaf 1003; the purchase type 2001.
class AuditListStoreTest : public testing::DocumentsTest {
protected:
    // The false for 1003 makes it a non-leaf type, the other types being leaves.
    void SetUp() override
    {
        DocumentsTest::SetUp();
        addType(QStringLiteral("1001"), QStringLiteral("销售"));
        addType(QStringLiteral("1002"), QStringLiteral("零售"));
        addType(QStringLiteral("1003"), QStringLiteral("汇总"), false);
        addType(QStringLiteral("2001"), QStringLiteral("采购"));
        addType(QStringLiteral("3001"), QStringLiteral("收款"));
    }

    // Inserts one document into the sales or the purchase table. A null auditor gives ShengHe 0
    // with no name or date, while a name gives 1 and the fixed date 2024-01-05. A null settled
    // leaves JSPH null, which keeps the document open for auditing.
    void auditDoc(bool sales, int key, const char* type, const char* number, const QDate& date, const char* maker,
                  const char* auditor = nullptr, const char* settled = nullptr)
    {
        qm::testing::locked(db()).execute(
            QStringLiteral("INSERT INTO %1 (AutoNum, code, BianHao, danjuDate, LoginUser, ShengHe, ShengHeRen, "
                           "ShengHeDate, JSPH) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)")
                .arg(sales ? QStringLiteral("jxcXiaoShouMaster") : QStringLiteral("jxcCaiGouMaster")),
            {key, QString::fromLatin1(type), QString::fromUtf8(number), date, QString::fromUtf8(maker), auditor ? 1 : 0,
             auditor ? QVariant(QString::fromUtf8(auditor)) : QVariant(), auditor ? QVariant(QDate(2024, 1, 5)) : QVariant(),
             settled ? QVariant(QString::fromLatin1(settled)) : QVariant()});
    }
    // Lets U audit documents of one type by the makers named. The list holds bare IDs, each
    // followed by a comma, as in "M,N,", while documents store the maker as "M[甲]".
    void grantAuditOf(const char* type, const char* makers)
    {
        qm::testing::locked(db()).execute(
            QStringLiteral("INSERT INTO PJlxQX (AccountID, PJlx, LX, RYIDlist) VALUES ('U', ?, 1, ?)"),
            {QString::fromLatin1(type), QString::fromLatin1(makers)});
    }
    // Reads the database again on each call, so a test can compare a row returned by a write with
    // what is now stored.
    QVector<AuditRow> auditList(core::DocumentSide side = core::DocumentSide::Sales)
    {
        return AuditListStore(db(), SettlementAuditTable::ofSide(side)).read(AuditListCondition{side, QStringLiteral("U")});
    }
    // ShengHe, ShengHeRen and ShengHeDate of a sales document, as "1|U[用户]|2024-01-05".
    QString auditColumns(int key) { return common::testing::auditMarks(db(), QStringLiteral("jxcXiaoShouMaster"), key); }

    // Passed in instead of taken from the clock, and far from the 2024-01-05 that auditDoc writes,
    // so a new mark can be told from an old one.
    const QDate today{2026, 12, 17};
    const QString stamp = QStringLiteral("U[用户]");
};

// Each document differs from a listed one in the respect its number names, so a wrong result
// points to the rule that failed.
TEST_P(AuditListStoreTest, ListsTheDocumentsOfAdmittedMakerAndTypePairsOfEveryPeriod)
{
    const QDate march(2024, 3, 2);
    auditDoc(true, 1, "1001", "A1-earlier-period", QDate(2023, 11, 2), "M[甲]");
    auditDoc(true, 2, "1002", "A2-N-1002", march, "N[乙]");
    // M is granted 1001 and N is granted 1002. Checking maker and type separately would let this
    // document in; they have to match as a pair.
    auditDoc(true, 3, "1002", "A3-M-1002-not-a-pair", march, "M[甲]");
    auditDoc(true, 4, "1001", "A4-audited-by-other", march, "M[甲]", "N[乙]");
    auditDoc(true, 5, "1001", "A5-audited-by-self", march, "M[甲]", "U[用户]");
    auditDoc(true, 6, "1001", "", march, "M[甲]");
    auditDoc(true, 7, "1001", "A7-settled", march, "M[甲]", nullptr, "JS1");
    auditDoc(true, 8, "1003", "A8-non-leaf", march, "M[甲]");
    auditDoc(true, 9, "3001", "R9-receipt", march, "M[甲]");
    auditDoc(true, 10, "1001", "A0-same-day-earlier-number", march, "M[甲]");
    auditDoc(true, 11, "1001", "A11-later-period", QDate(2025, 6, 1), "M[甲]");
    // The grant "M," must match the whole ID, so maker MX stays out.
    auditDoc(true, 12, "1001", "A12-maker-prefix", march, "MX[丙]");
    auditDoc(false, 13, "2001", "P13-purchase", march, "N[乙]");
    grantAuditOf("1001", "M,");
    grantAuditOf("1002", "N,");
    // The grant is there on purpose: without it document 8 would be missing for want of
    // permission, and its non-leaf type would prove nothing.
    grantAuditOf("1003", "M,");
    grantAuditOf("3001", "M,");
    grantAuditOf("2001", "M,N,");

    // The order is type, then date, then number. A11 of 2025 comes before A2 of 2024 because 1001
    // precedes 1002, and A0 comes before A5 because they share a date.
    const QVector<AuditRow> sales = auditList();
    EXPECT_EQ(numbersOf(sales), (QStringList{"A1-earlier-period", "A0-same-day-earlier-number", "A5-audited-by-self",
                                             "A11-later-period", "A2-N-1002", "R9-receipt"}));
    EXPECT_EQ(numbersOf(auditList(core::DocumentSide::Purchase)), QStringList{"P13-purchase"});

    // A document U has audited stays in the list, so its mark can be cancelled; one audited by N
    // does not.
    const AuditRow& self = sales[2];
    EXPECT_EQ(self.autoNum, 5);
    EXPECT_EQ(self.billType, QStringLiteral("1001"));
    EXPECT_EQ(self.date, march);
    EXPECT_TRUE(self.audited());
    EXPECT_EQ(self.auditor, QStringLiteral("U[用户]"));
    EXPECT_EQ(self.auditDate.date(), QDate(2024, 1, 5));
    // An unaudited row has no auditor at all, not an empty name, and its date is invalid.
    EXPECT_FALSE(sales[0].auditor.has_value());
    EXPECT_FALSE(sales[0].auditDate.isValid());
}

// A row returned by a write must equal the same row read again, or the next write based on it
// would be taken for a conflict.
TEST_P(AuditListStoreTest, AuditAndCancelWriteTheMarkAndAgreeWithTheListReadAgain)
{
    auditDoc(true, 1, "1001", "A1", QDate(2024, 3, 2), "U[用户]");
    grantAuditOf("1001", "U,");
    AuditListStore store(db(), SettlementAuditTable::ofSide(core::DocumentSide::Sales));
    const AuditRow audited = store.audit(auditList().at(0), stamp, today).value;
    EXPECT_EQ(auditColumns(1), QStringLiteral("1|U[用户]|2026-12-17"));
    EXPECT_EQ(auditList().at(0), audited);

    const AuditRow cancelled = store.cancel(audited).value;
    EXPECT_EQ(auditColumns(1), QStringLiteral("0|null|2026-12-17")) << "the single cancel leaves the date";
    EXPECT_EQ(auditList().at(0), cancelled);
    // The row as returned is what the next write expects to find.
    EXPECT_TRUE(store.audit(cancelled, stamp, today.addDays(1)));
    // The date moves on by a day, so it must come from the second audit and not be the one left by
    // the cancel.
    EXPECT_EQ(auditColumns(1), QStringLiteral("1|U[用户]|2026-12-18"));
}

// A write goes through only if the stored mark is still the one that was listed.
TEST_P(AuditListStoreTest, AWriteThatLostToAnotherWorkstationIsRefusedAndChangesNothing)
{
    grantAuditOf("1001", "M,");
    struct Case {
        const char* name;
        const char* auditor;   // the listed state
        const char* meanwhile; // what the other workstation wrote
        bool audit;            // the write tried here
        const char* left;
    };
    // The third case changes nothing but the date, so comparing the flag and the name is not
    // enough to spot the change.
    const Case cases[] = {
        {"audit after another audited", nullptr, "UPDATE jxcXiaoShouMaster SET ShengHe = 1, ShengHeRen = 'N[乙]'", true,
         "1|N[乙]|null"},
        {"cancel after another cancelled and audited again", "U[用户]",
         "UPDATE jxcXiaoShouMaster SET ShengHeRen = 'N[乙]', ShengHeDate = NULL", false, "1|N[乙]|null"},
        {"cancel after the date alone changed", "U[用户]", "UPDATE jxcXiaoShouMaster SET ShengHeDate = '2024-02-01 00:00:00'",
         false, "1|U[用户]|2024-02-01"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        qm::testing::locked(db()).execute(QStringLiteral("DELETE FROM jxcXiaoShouMaster"));
        auditDoc(true, 1, "1001", "A1", QDate(2024, 3, 2), "M[甲]", c.auditor);
        // The row is read before the other connection writes, so it holds the outdated state that
        // the store has to detect.
        const AuditRow listed = auditList().at(0);
        qm::testing::locked(*otherWorkstation()).execute(QString::fromUtf8(c.meanwhile) + QStringLiteral(" WHERE AutoNum = 1"));
        AuditListStore store(db(), SettlementAuditTable::ofSide(core::DocumentSide::Sales));
        const common::StoreValue<AuditRow> written = c.audit ? store.audit(listed, stamp, today) : store.cancel(listed);
        EXPECT_FALSE(written);
        EXPECT_EQ(written.result.message, SettlementAuditTable::ofSide(core::DocumentSide::Sales).changedText);
        // The mark must be exactly what the other workstation left, with no part of the refused
        // write in it.
        EXPECT_EQ(auditColumns(1), QString::fromUtf8(c.left));
    }
}

// A row lost to another workstation does not stop the batch; the rows after it are still written.
TEST_P(AuditListStoreTest, BatchAuditWritesTheUnauditedRowsAndSkipsRowsChangedMeanwhile)
{
    grantAuditOf("1001", "M,");
    auditDoc(true, 1, "1001", "A1", QDate(2024, 3, 1), "M[甲]");
    auditDoc(true, 2, "1001", "A2", QDate(2024, 3, 2), "M[甲]", "U[用户]");
    auditDoc(true, 3, "1001", "A3", QDate(2024, 3, 3), "M[甲]");
    auditDoc(true, 4, "1001", "A4", QDate(2024, 3, 4), "M[甲]");
    const QVector<AuditRow> listed = auditList();
    qm::testing::locked(*otherWorkstation())
        .execute(QStringLiteral("UPDATE jxcXiaoShouMaster SET ShengHe = 1, ShengHeRen = 'N[乙]' WHERE AutoNum = 3"));

    const AuditPass pass =
        AuditListStore(db(), SettlementAuditTable::ofSide(core::DocumentSide::Sales)).auditAll(listed, stamp, today);
    // Rows 1 and 4 are written and row 3 is skipped. Row 2 was audited when listed, so it counts
    // in neither number.
    EXPECT_EQ(pass.written, 2);
    EXPECT_EQ(pass.skipped, 1);
    EXPECT_EQ(auditColumns(1), QStringLiteral("1|U[用户]|2026-12-17"));
    EXPECT_EQ(auditColumns(2), QStringLiteral("1|U[用户]|2024-01-05")) << "an audited row keeps its date";
    EXPECT_EQ(auditColumns(3), QStringLiteral("1|N[乙]|null"));
    EXPECT_EQ(auditColumns(4), QStringLiteral("1|U[用户]|2026-12-17"));
    EXPECT_EQ(pass.rows[2], listed[2]) << "a skipped row stays as it was listed";
    // The returned rows keep the positions of the list passed in, so index 3 is document 4.
    EXPECT_EQ(pass.rows[3].auditor, stamp);
}

// Unlike the single cancel, which leaves the date, the batch cancel clears it together with the
// name.
TEST_P(AuditListStoreTest, BatchCancelClearsOwnMarksWithTheirDates)
{
    grantAuditOf("1001", "M,");
    auditDoc(true, 1, "1001", "A1", QDate(2024, 3, 1), "M[甲]", "U[用户]");
    auditDoc(true, 2, "1001", "A2", QDate(2024, 3, 2), "M[甲]");
    // Gives an unaudited row a leftover date. If the batch wrote this row as well, the date would
    // be gone.
    qm::testing::locked(db()).execute(
        QStringLiteral("UPDATE jxcXiaoShouMaster SET ShengHeDate = '2024-02-01 00:00:00' WHERE AutoNum = 2"));
    auditDoc(true, 3, "1001", "A3", QDate(2024, 3, 3), "M[甲]", "U[用户]");
    auditDoc(true, 4, "1001", "A4", QDate(2024, 3, 4), "M[甲]", "N[乙]");
    const QVector<AuditRow> listed = auditList();
    ASSERT_EQ(numbersOf(listed), (QStringList{"A1", "A2", "A3"})) << "another auditor's row is never listed";
    qm::testing::locked(*otherWorkstation())
        .execute(QStringLiteral("UPDATE jxcXiaoShouMaster SET ShengHeRen = 'N[乙]' WHERE AutoNum = 3"));

    const AuditPass pass = AuditListStore(db(), SettlementAuditTable::ofSide(core::DocumentSide::Sales)).cancelAll(listed);
    EXPECT_EQ(pass.written, 1);
    EXPECT_EQ(pass.skipped, 1);
    EXPECT_EQ(auditColumns(1), QStringLiteral("0|null|null"));
    EXPECT_EQ(auditColumns(2), QStringLiteral("0|null|2024-02-01")) << "an unaudited row is not written";
    EXPECT_EQ(auditColumns(3), QStringLiteral("1|N[乙]|2024-01-05"));
    EXPECT_EQ(auditColumns(4), QStringLiteral("1|N[乙]|2024-01-05"));
}

// A database error undoes the whole batch, whereas a row changed meanwhile is merely skipped.
TEST_P(AuditListStoreTest, ABatchThatFailsPartWayWritesNothing)
{
    grantAuditOf("1001", "M,");
    // The temporary byte array lives until the end of the full expression, so the pointer stays
    // valid throughout the call.
    for (int key = 1; key <= 3; ++key)
        auditDoc(true, key, "1001", QStringLiteral("A%1").arg(key).toLatin1().constData(), QDate(2024, 3, key), "M[甲]");
    // The trigger refuses document 2, so the failure comes after document 1 has been updated and
    // there is something to undo. In SQLite, ABORT takes back only the failing statement and keeps
    // the transaction open, so the store has to roll back itself.
    if (engine() == db::Engine::Sqlite) {
        qm::testing::locked(db()).execute(
            QStringLiteral("CREATE TRIGGER refuse_audit BEFORE UPDATE ON jxcXiaoShouMaster WHEN NEW.AutoNum = 2 "
                           "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    } else {
        qm::testing::locked(db()).execute(
            QStringLiteral("CREATE FUNCTION refuse_audit() RETURNS trigger AS $$ BEGIN RAISE EXCEPTION 'refused'; "
                           "END $$ LANGUAGE plpgsql"));
        qm::testing::locked(db()).execute(
            QStringLiteral("CREATE TRIGGER refuse_audit BEFORE UPDATE ON jxcXiaoShouMaster FOR EACH ROW "
                           "WHEN (NEW.AutoNum = 2) EXECUTE FUNCTION refuse_audit()"));
    }
    const QVector<AuditRow> listed = auditList();
    EXPECT_THROW(AuditListStore(db(), SettlementAuditTable::ofSide(core::DocumentSide::Sales)).auditAll(listed, stamp, today),
                 db::DbError);
    for (int key = 1; key <= 3; ++key)
        EXPECT_EQ(auditColumns(key), QStringLiteral("0|null|null")) << key;
    // The exception must not leave a transaction open on the connection, or later work on it would
    // run inside the failed batch.
    EXPECT_EQ(db().transactionDepth(), 0);
}

QM_INSTANTIATE_ENGINES(AuditListStoreTest);

} // namespace
} // namespace qm::documents
