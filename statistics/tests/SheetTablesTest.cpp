#include "statistics/tests/StatisticsFixture.h"

#include <gtest/gtest.h>

namespace qm::statistics {
namespace {

using testing::StatisticsTest;

class SheetTablesTest : public StatisticsTest {};

TEST_P(SheetTablesTest, ASheetKeepsEveryColumnOfItsHeaderAndLines)
{
    EXPECT_TRUE(db().scalar(QStringLiteral("SELECT MaxAutoNum FROM QbaobiaoMAX")).isNull());
    db().execute(QStringLiteral("INSERT INTO sldgjichubiaoMaster (AutoNum, BianHao, code, baobiaoDate, LoginUser, "
                                "ShengHe, ShengHeRen, ShengHeDate, BQ_SLhj, BQ_JEhj, TQ_SLhj, TQ_JEhj, unit) "
                                "VALUES (7, 'TJ-0007', 'T1', ?, '01[张三]', 1, '01[张三]', ?, 1.5, 20.25, 0, 0, '吨')"),
                 {QDate(2026, 12, 18), QDate(2026, 12, 18)});
    db().execute(QStringLiteral("INSERT INTO sldgjichubiaoChild (AutoNum, gdorzy, RowCounts, ZBID, ZBname, ZBBM, TJzb, "
                                "MBid, valuTYPE, unit, BQshuliang, BQjiner, TQshuliang, TQjiner, BQsldec, BQjedec, "
                                "TQsldec, TQjedec, DCZC, Tjbzllen, BZ, activelines, Tjbz_FZ_Z) "
                                "VALUES (7, 1, 1, 5, '产量', 'C1', 1, 3, 12, 'kg', 1.5, 20.25, NULL, NULL, 2, 2, NULL, "
                                "NULL, NULL, NULL, 'note', 1, NULL)"));
    EXPECT_EQ(number(QStringLiteral("SELECT MaxAutoNum FROM QbaobiaoMAX")), 7);
    EXPECT_EQ(text(QStringLiteral("SELECT BianHao || '|' || LoginUser || '|' || unit FROM sldgjichubiaoMaster")),
              QStringLiteral("TJ-0007|01[张三]|吨"));
    EXPECT_EQ(text(QStringLiteral("SELECT ZBname || '|' || ZBBM || '|' || BZ FROM sldgjichubiaoChild "
                                  "WHERE AutoNum = 7 AND gdorzy = 1 AND RowCounts = 1")),
              QStringLiteral("产量|C1|note"));
}

QM_INSTANTIATE_ENGINES(SheetTablesTest);

} // namespace
} // namespace qm::statistics
