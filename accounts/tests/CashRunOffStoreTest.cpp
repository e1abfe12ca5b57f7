/*
 * Covers listing the month's voucher lines on cash-flow accounts, giving them a name, and saving
 * them while other users work on the same data. Each line carries the name it was read with and
 * the one picked; a save writes where the two differ and the database still holds the value read.
 * Lines it could not write come back in the result, split by cause, and are turned into one text
 * for the user. A database error is different: it throws and undoes the whole save. Several tests
 * open a second connection to make the competing change between reading and saving.
 */
#include "accounts/dimensions/CashFlowStore.h"
#include "platform/testing/LockedWrites.h"
#include "accounts/dimensions/CashRunOffStore.h"
#include "accounts/tests/AccountsFixture.h"
#include "platform/db/DbError.h"
#include "platform/db/RecordWrite.h"

#include <QDate>

using namespace qm::accounts;
using qm::accounts::testing::AccountsTest;

namespace {

// March 2024: voucher 1 (lines on cash, under cash-flow control, and on sales, not), voucher 2 on
// cash with name 2, a voucher numbered 0 on cash; voucher 1 of February on cash.
class CashRunOffStoreTest : public AccountsTest {
protected:
    void SetUp() override
    {
        AccountsTest::SetUp();
        addAccount("1001", "库存现金", "KCXJ");
        addAccount("6001", "主营业务收入", "ZYYWSR");
        // This setting puts account 1001 under cash-flow control. 6001 is left without it, so its
        // line must never be listed.
        qm::testing::locked(db()).execute(QStringLiteral("UPDATE Category SET cashrun_ID = 1 WHERE Code = '1001'"));
        CashFlowStore names(db());
        names.addItem(1, QStringLiteral("经营活动"));
        names.addName(1, 1, QStringLiteral("销售商品收到的现金"), false);
        names.addName(1, 2, QStringLiteral("支付职工的现金"), true);
        // The first argument is the internal key that joins lines to a voucher, the second is the
        // voucher number. Numbers repeat between months: key 1 in March and key 4 in February are
        // both voucher 1.
        addVoucher(1, 1, QDate(2024, 3, 5));
        addLine(1, 1, "1001", QStringLiteral("收货款"), 100, 0, {});
        addLine(1, 2, "6001", QStringLiteral("收货款"), 0, 100, {});
        addVoucher(2, 2, QDate(2024, 3, 9));
        addLine(2, 1, "1001", QStringLiteral("付工资"), 0, 50, 2);
        // A voucher numbered 0 stays out of the list although its date and account would qualify.
        addVoucher(3, 0, QDate(2024, 3, 10));
        addLine(3, 1, "1001", QStringLiteral("草稿"), 1, 0, {});
        addVoucher(4, 1, QDate(2024, 2, 20));
        addLine(4, 1, "1001", QStringLiteral("二月"), 7, 0, 1);
    }

    // Both flags are set to 1, so every voucher here counts as audited and posted. The test on
    // closed months depends on that.
    void addVoucher(int autoNum, int cerId, const QDate& date)
    {
        qm::testing::locked(db()).execute(
            QStringLiteral("INSERT INTO CerGather (AutoNum, CerID, CerDate, ShenHeFlag, JiZhangFlag) VALUES (?, ?, ?, 1, 1)"),
            {autoNum, cerId, date});
    }
    // Passing {} for cashRun gives an invalid QVariant, which is replaced by a null of type Int so
    // that the column is bound as a typed NULL.
    void addLine(int autoNum, int row, const char* code, const QString& summary, double debit, double credit,
                 const QVariant& cashRun)
    {
        // Codes are kept padded with blanks, as the voucher tables store them.
        qm::testing::locked(db()).execute(
            QStringLiteral("INSERT INTO CerDetail (AutoNum, RowsCount, ClassCate, Summary, Debit_fs, Credit_fs, CashRun_ID) "
                           "VALUES (?, ?, ?, ?, ?, ?, ?)"),
            {autoNum, row, QString::fromLatin1(code).leftJustified(10), summary, debit, credit,
             cashRun.isValid() ? cashRun : QVariant(QMetaType(QMetaType::Int))});
    }
    // Reads the column directly instead of through the store, so a check sees what was really
    // written and not what the list in memory claims.
    QVariant stored(int autoNum, int row)
    {
        return db().scalar(QStringLiteral("SELECT CashRun_ID FROM CerDetail WHERE AutoNum = ? AND RowsCount = ?"),
                           {autoNum, row});
    }
};

} // namespace

TEST_P(CashRunOffStoreTest, ListsTheMonthsLinesOfControlledAccountsInDateAndNumberOrder)
{
    // Five lines were inserted. The one on 6001, the one of voucher 0 and the one from February
    // drop out, which leaves two.
    const QVector<CashRunOffLine> lines = CashRunOffStore(db()).lines(2024, 3);
    ASSERT_EQ(lines.size(), 2) << "other accounts, voucher 0 and other months stay out";
    EXPECT_EQ(lines.at(0).summary, QStringLiteral("收货款"));
    // The code was stored padded to ten characters and has to come back without the blanks.
    EXPECT_EQ(lines.at(0).code, QStringLiteral("1001"));
    EXPECT_EQ(lines.at(0).pathName, QStringLiteral("库存现金"));
    // A line without a name has an empty optional, not a zero, and its name text is empty.
    EXPECT_FALSE(lines.at(0).listed.has_value());
    EXPECT_EQ(lines.at(0).cashName, QString());
    EXPECT_EQ(lines.at(1).listed, 2);
    EXPECT_EQ(lines.at(1).cashName, QStringLiteral("支付职工的现金"));
    EXPECT_EQ(lines.at(1).direction, QStringLiteral("流出"));
    EXPECT_EQ(lines.at(1).credit.toDouble(), 50.0);
    EXPECT_TRUE(CashRunOffStore(db()).lines(2024, 4).isEmpty());
}

TEST_P(CashRunOffStoreTest, SaveWritesOnlyChangedLinesThatNobodyChangedMeanwhile)
{
    CashRunOffStore store(db());
    QVector<CashRunOffLine> lines = store.lines(2024, 3);
    // The first line goes from no name to 1, the second from 2 to 1, so both count as changed.
    lines[0].picked = 1;
    lines[1].picked = 1;

    // Another user gives voucher 2 no name meanwhile; untouched lines are never rewritten.
    const auto other = otherWorkstation();
    // The second line was read with name 2, and the database now holds NULL. That mismatch is what
    // makes the save refuse it.
    qm::testing::locked(*other).execute(QStringLiteral("UPDATE CerDetail SET CashRun_ID = NULL WHERE AutoNum = 2"));
    CashRunOffSaveResult result = store.save(lines);
    EXPECT_EQ(result.written, 1);
    EXPECT_EQ(result.failureText(),
              qm::db::StaleRecord::defaultMessage() + QStringLiteral("\n以下分录没有保存：\n2024-03-09 凭证2 1001 付工资"));
    EXPECT_EQ(stored(1, 1).toInt(), 1);
    EXPECT_TRUE(stored(2, 1).isNull()) << "the other user's change stays";
    EXPECT_TRUE(stored(1, 2).isNull());

    // A second save of the same list writes nothing new: the written line is listed with its name.
    result = store.save(lines);
    // The first save updated the list it was given, so line one now has equal listed and picked
    // values and is skipped. Line two still expects 2, finds NULL and is refused again, which
    // keeps the result incomplete.
    EXPECT_EQ(result.written, 0);
    EXPECT_FALSE(result.complete());

    // A line deleted meanwhile is named, not passed over as a success.
    lines = store.lines(2024, 3);
    // The list was read afresh, so this line is expected to hold 1 in the database. Its row is
    // deleted before the save, and an update that hits no row must be reported as a refusal.
    lines[0].picked = 2;
    qm::testing::locked(*other).execute(QStringLiteral("DELETE FROM CerDetail WHERE AutoNum = 1 AND RowsCount = 1"));
    result = store.save(lines);
    EXPECT_EQ(result.written, 0);
    EXPECT_TRUE(result.failureText().endsWith(QStringLiteral("2024-03-05 凭证1 1001 收货款")));
}

// A name picked for a line and deleted by another workstation before the save (no line used it,
// so its delete went through) is not written: the line would name nothing, and the name's ID comes
// back with the next name added. The other lines are written; the refused one is named with the
// name. The other way round the save comes first, and the delete finds the line.
TEST_P(CashRunOffStoreTest, ANamePickedAndDeletedMeanwhileIsNotWritten)
{
    CashFlowStore names(db());
    ASSERT_TRUE(names.addName(1, 3, QStringLiteral("其他收款"), false));
    CashRunOffStore store(db());
    QVector<CashRunOffLine> lines = store.lines(2024, 3);
    lines[0].picked = 3;
    // The refusal quotes the name after its row is gone, so the line has to carry the text itself.
    lines[0].cashName = QStringLiteral("其他收款");
    lines[1].picked = 1;

    const auto other = otherWorkstation();
    CashFlowStore theirs(*other);
    // The delete succeeds because picking a name changes only the list in memory; no stored line
    // refers to 3 yet.
    EXPECT_TRUE(theirs.removeName(*theirs.name(1, 3), QStringLiteral("其他收款")));
    CashRunOffSaveResult result = store.save(lines);
    EXPECT_EQ(result.written, 1);
    // A deleted name is not reported as a line changed by someone else. The two causes have
    // separate lists and separate messages.
    EXPECT_TRUE(result.refused.isEmpty());
    ASSERT_EQ(result.nameGone.size(), 1);
    EXPECT_EQ(result.failureText(), QStringLiteral("现金流量项目 [其他收款] 已被其他用户删除，不能保存。\n以下分录没有保存：\n"
                                                   "2024-03-05 凭证1 1001 收货款"));
    EXPECT_TRUE(stored(1, 1).isNull());
    EXPECT_EQ(stored(2, 1).toInt(), 1) << "the line whose name is there is written";
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT count(*) FROM CerDetail WHERE CashRun_ID = 3")).toInt(), 0);
    EXPECT_FALSE(lines[0].listed.has_value()) << "the refused line is still to be saved";

    // The name is added again under the same number 3, and this time the save comes before the
    // delete. The stored reference then blocks the removal.
    ASSERT_TRUE(names.addName(1, 3, QStringLiteral("其他收款"), false));
    lines = store.lines(2024, 3);
    lines[0].picked = 3;
    EXPECT_TRUE(store.save(lines).complete());
    EXPECT_EQ(theirs.removeName(*theirs.name(1, 3), QStringLiteral("其他收款")).message,
              QStringLiteral("此现金流量项目已经使用,不能执行删除操作!"));
    EXPECT_EQ(stored(1, 1).toInt(), 3);
}

// Each refusal is told with the lines it left: lines changed meanwhile first, then each name
// deleted, in the order the lines meet them.
TEST_P(CashRunOffStoreTest, EachRefusalNamesItsOwnLines)
{
    CashRunOffSaveResult result;
    // The voucher number also serves as the day in March, so each line can be recognised in the
    // text: 4 gives 2024-03-04 凭证4.
    const auto line = [](int voucher, const char* summary) {
        CashRunOffLine l;
        l.date = QDate(2024, 3, voucher);
        l.cerId = voucher;
        l.code = QStringLiteral("1001");
        l.summary = QString::fromUtf8(summary);
        return l;
    };
    const QString gone = QStringLiteral("现金流量项目 [其他收款] 已被其他用户删除，不能保存。");
    const QString alsoGone = QStringLiteral("现金流量项目 [利息收入] 已被其他用户删除，不能保存。");
    result.nameGone = {{line(1, "甲"), gone}, {line(2, "乙"), alsoGone}, {line(3, "丙"), gone}};
    result.refused = {line(4, "丁")};
    EXPECT_EQ(result.failureText(),
              qm::db::StaleRecord::defaultMessage() + QStringLiteral("\n以下分录没有保存：\n2024-03-04 凭证4 1001 丁\n\n") + gone
                  + QStringLiteral("\n以下分录没有保存：\n2024-03-01 凭证1 1001 甲\n2024-03-03 凭证3 1001 丙\n\n") + alsoGone
                  + QStringLiteral("\n以下分录没有保存：\n2024-03-02 凭证2 1001 乙"));
}

TEST_P(CashRunOffStoreTest, ARefusalNamesTenLinesAndCountsTheRest)
{
    CashRunOffSaveResult result;
    for (int voucher = 1; voucher <= 12; ++voucher) {
        CashRunOffLine line;
        line.date = QDate(2024, 3, voucher);
        line.cerId = voucher;
        line.code = QStringLiteral("1001");
        line.summary = QStringLiteral("收货款");
        result.refused.append(line);
    }
    // Row 0 is the message and row 1 the heading, so the ten lines fill rows 2 to 11. Row 12 gives
    // the total of 12, not the two left out, which makes 13 rows.
    const QStringList text = result.failureText().split(u'\n');
    EXPECT_EQ(text.value(2), QStringLiteral("2024-03-01 凭证1 1001 收货款"));
    EXPECT_EQ(text.value(11), QStringLiteral("2024-03-10 凭证10 1001 收货款"));
    EXPECT_EQ(text.value(12), QStringLiteral("……共 12 行"));
    EXPECT_EQ(text.size(), 13);
}

TEST_P(CashRunOffStoreTest, LinesOfClosedMonthsTakeTheirName)
{
    // The books open in January 2024 and are closed through month 3, so the March lines saved
    // below lie in a closed month.
    qm::testing::locked(db()).execute(QStringLiteral("UPDATE JZOption SET JianZhang = ?, JianZhangM = 1, JieZhangM = 3"),
                                      {QDate(2024, 1, 1)});
    CashRunOffStore store(db());
    QVector<CashRunOffLine> lines = store.lines(2024, 3);
    lines[0].picked = 1;
    const CashRunOffSaveResult result = store.save(lines);
    EXPECT_TRUE(result.complete()) << result.failureText().toStdString();
    EXPECT_EQ(result.written, 1) << "audited and posted vouchers of a closed month take their name";
    EXPECT_EQ(stored(1, 1).toInt(), 1);
}

TEST_P(CashRunOffStoreTest, AFailedSaveWritesNoLine)
{
    // The database refuses the second line's name, after the first line was written.
    if (db().engine() == qm::db::Engine::Sqlite) {
        // AutoNum 2 is the voucher of 9 March, the second line in the list, so the first update
        // has already gone through when the trigger aborts.
        qm::testing::locked(db()).execute(
            QStringLiteral("CREATE TRIGGER RefuseName BEFORE UPDATE ON CerDetail WHEN NEW.AutoNum = 2 "
                           "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    } else {
        // Here a trigger needs a function of its own. Its body is a quoted string, which is why
        // the quotes around the error text are doubled.
        qm::testing::locked(db()).execute(QStringLiteral("CREATE FUNCTION RefuseName() RETURNS trigger LANGUAGE plpgsql AS "
                                                         "'BEGIN RAISE EXCEPTION ''refused''; END'"));
        qm::testing::locked(db()).execute(QStringLiteral("CREATE TRIGGER RefuseName BEFORE UPDATE ON CerDetail FOR EACH ROW "
                                                         "WHEN (NEW.AutoNum = 2) EXECUTE FUNCTION RefuseName()"));
    }
    CashRunOffStore store(db());
    QVector<CashRunOffLine> lines = store.lines(2024, 3);
    lines[0].picked = 1;
    lines[1].picked = 1;
    // A database error leaves save as an exception and is not put into the result, so callers have
    // to handle both ways of failing.
    EXPECT_THROW(store.save(lines), qm::db::DbError);
    EXPECT_TRUE(stored(1, 1).isNull()) << "the line written before the failure is rolled back";
    // Had the list been marked as saved before the rollback, a retry would find listed and picked
    // equal and skip the line without writing it.
    EXPECT_FALSE(lines[0].listed.has_value()) << "the line is still to be saved";
}

QM_INSTANTIATE_ENGINES(CashRunOffStoreTest);
