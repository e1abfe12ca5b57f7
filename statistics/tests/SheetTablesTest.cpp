/*
 * Runs raw SQL against the statistics sheet tables, with no sheet class in between, so what is
 * checked is the schema itself. One test writes a header and a line and reads them back, with
 * QbaobiaoMAX giving the highest sheet number. The other inserts colliding rows, first with the
 * schema as the fixture supplies it and then after the keys have been removed and applied again.
 * Both go through the fixture's db().
 */
#include "statistics/tests/StatisticsFixture.h"
#include "platform/testing/LockedWrites.h"

#include "platform/db/DbError.h"
#include "schema/Schema.h"

#include <gtest/gtest.h>

namespace qm::statistics {
namespace {

using testing::StatisticsTest;

class SheetTablesTest : public StatisticsTest {};

TEST_P(SheetTablesTest, ASheetKeepsEveryColumnOfItsHeaderAndLines)
{
    // With no header stored the view still returns a row, but its value is null rather than 0, so
    // a reader has to handle null before adding to it.
    EXPECT_TRUE(db().scalar(QStringLiteral("SELECT MaxAutoNum FROM QbaobiaoMAX")).isNull());
    qm::testing::locked(db()).execute(
        QStringLiteral("INSERT INTO sldgjichubiaoMaster (AutoNum, BianHao, code, baobiaoDate, LoginUser, "
                       "ShengHe, ShengHeRen, ShengHeDate, BQ_SLhj, BQ_JEhj, TQ_SLhj, TQ_JEhj, unit) "
                       "VALUES (7, 'TJ-0007', 'T1', ?, '01[张三]', 1, '01[张三]', ?, 1.5, 20.25, 0, 0, '吨')"),
        {QDate(2026, 12, 18), QDate(2026, 12, 18)});
    qm::testing::locked(db()).execute(
        QStringLiteral("INSERT INTO sldgjichubiaoChild (AutoNum, gdorzy, RowCounts, ZBID, ZBname, ZBBM, TJzb, "
                       "MBid, valuTYPE, unit, BQshuliang, BQjiner, TQshuliang, TQjiner, BQsldec, BQjedec, "
                       "TQsldec, TQjedec, DCZC, Tjbzllen, BZ, activelines, Tjbz_FZ_Z) "
                       "VALUES (7, 1, 1, 5, '产量', 'C1', 1, 3, 12, 'kg', 1.5, 20.25, NULL, NULL, 2, 2, NULL, "
                       "NULL, NULL, NULL, 'note', 1, NULL)"));
    EXPECT_EQ(number(QStringLiteral("SELECT MaxAutoNum FROM QbaobiaoMAX")), 7);
    // In standard SQL, joining with || gives null if any operand is null, so one lost column fails
    // the whole comparison.
    EXPECT_EQ(text(QStringLiteral("SELECT BianHao || '|' || LoginUser || '|' || unit FROM sldgjichubiaoMaster")),
              QStringLiteral("TJ-0007|01[张三]|吨"));
    EXPECT_EQ(text(QStringLiteral("SELECT ZBname || '|' || ZBBM || '|' || BZ FROM sldgjichubiaoChild "
                                  "WHERE AutoNum = 7 AND gdorzy = 1 AND RowCounts = 1")),
              QStringLiteral("产量|C1|note"));
}

// A site built before the keys came takes them when its schema is brought up to date.
TEST_P(SheetTablesTest, NumbersAndLinePlacesAreUniqueOnANewAndAnUpgradedSite)
{
    for (const bool upgraded : {false, true}) {
        SCOPED_TRACE(upgraded ? "upgraded" : "new");
        // Both passes insert the same numbers, so rows left from the first would collide in the
        // second.
        qm::testing::locked(db()).execute(QStringLiteral("DELETE FROM sldgjichubiaoChild"));
        qm::testing::locked(db()).execute(QStringLiteral("DELETE FROM sldgjichubiaoMaster"));
        if (upgraded) {
            qm::testing::locked(db()).execute(QStringLiteral("DROP INDEX sldgjichubiaoMaster_number"));
            qm::testing::locked(db()).execute(QStringLiteral("DROP INDEX sldgjichubiaoChild_place"));
            // Dropping the indexes is not enough: the script's record must go too, so that apply
            // takes the script as still to be run and creates them again.
            qm::testing::locked(db()).execute(
                QStringLiteral("DELETE FROM SchemaVersion WHERE Script = '285_statistical_sheet_keys.sql'"));
            schema::Schema::apply(db(), schema::DatabaseKind::AccountSet);
        }
        const QString sheet = QStringLiteral("INSERT INTO sldgjichubiaoMaster (AutoNum, code, BianHao) VALUES (?, ?, ?)");
        qm::testing::locked(db()).execute(sheet, {1, QStringLiteral("T1"), QStringLiteral("TJ-0001")});
        // Each refused row breaks one rule only. Here AutoNum 2 is new but the pair T1 and TJ-0001
        // repeats; next, the pair is new but AutoNum 1 repeats.
        EXPECT_THROW(qm::testing::locked(db()).execute(sheet, {2, QStringLiteral("T1"), QStringLiteral("TJ-0001")}), db::DbError);
        EXPECT_THROW(qm::testing::locked(db()).execute(sheet, {1, QStringLiteral("T2"), QStringLiteral("TJ-0002")}), db::DbError);
        qm::testing::locked(db()).execute(sheet, {3, QStringLiteral("T2"), QStringLiteral("TJ-0001")}); // another type
        qm::testing::locked(db()).execute(sheet, {4, QStringLiteral("T1"), QString()}); // unnumbered rows stay out
        qm::testing::locked(db()).execute(sheet, {5, QStringLiteral("T1"), QString()});

        const QString line = QStringLiteral("INSERT INTO sldgjichubiaoChild (AutoNum, gdorzy, RowCounts) VALUES (?, ?, ?)");
        // These three differ in AutoNum or gdorzy while RowCounts stays 1, so a line's place needs
        // those columns too. Only the exact repeat of (1, 1, 1) is refused.
        qm::testing::locked(db()).execute(line, {1, 1, 1});
        qm::testing::locked(db()).execute(line, {1, 0, 1});
        qm::testing::locked(db()).execute(line, {3, 1, 1});
        EXPECT_THROW(qm::testing::locked(db()).execute(line, {1, 1, 1}), db::DbError);
        // Headers 1, 3, 4 and 5 remain, so the maximum counts rows without a BianHao as well.
        EXPECT_EQ(number(QStringLiteral("SELECT MaxAutoNum FROM QbaobiaoMAX")), 5);
    }
}

QM_INSTANTIATE_ENGINES(SheetTablesTest);

} // namespace
} // namespace qm::statistics
