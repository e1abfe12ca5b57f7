/*
 * Takes asset cards and disposals from rows inserted by SQL to a stored voucher.
 * MovementVoucherLines reads the rows into debit and credit lines, AssetVoucherWriter stores those
 * as a voucher, and MovementStamps, called back by the writer, marks the source rows with the
 * voucher's number. Lines are built first and written later, so several tests change the database
 * in between and expect the write to refuse and leave nothing behind. Writer and stamps get the
 * same connection, which lets a refused stamp take the voucher with it.
 */
#include "assets/common/AssetVoucherCommand.h"
#include "assets/common/AssetVoucherWriter.h"
#include "platform/testing/LockedWrites.h"
#include "assets/movement/MovementStamps.h"
#include "assets/movement/MovementVoucherLines.h"
#include "assets/tests/AssetsFixture.h"
#include "core/SignInContext.h"
#include "platform/db/Connection.h"
#include "platform/testing/ScriptedDialogs.h"
#include "vouchers/common/VoucherAsRead.h"
#include "vouchers/entry/VoucherDeletion.h"
#include "vouchers/tests/VoucherFixture.h"

namespace qm::assets {
namespace {

// Asset cards with their increase method, disposals with their decrease method, and an opened
// account set; the business date is 2024-05-15.
class MovementVoucherTest : public testing::AssetsTest {
protected:
    // The base runs first because everything after it goes through db(). JieZhangM stays NULL, so
    // no month is closed. The chart gets 1601, 1602, 1002 and 1606 and nothing else, which lets
    // the tests use 1699 as an account that does not exist.
    void SetUp() override
    {
        AssetsTest::SetUp();
        qm::testing::locked(db()).execute(QStringLiteral("UPDATE JZOption SET JianZhang = ?, JianZhangM = 1, JieZhangM = NULL"),
                                          {QDate(2024, 1, 1)});
        addAccount(QStringLiteral("1601"), QStringLiteral("固定资产"), QStringLiteral("固定资产"));
        addAccount(QStringLiteral("1602"), QStringLiteral("累计折旧"), QStringLiteral("累计折旧"));
        addAccount(QStringLiteral("1002"), QStringLiteral("银行存款"), QStringLiteral("银行存款"));
        addAccount(QStringLiteral("1606"), QStringLiteral("固定资产清理"), QStringLiteral("固定资产清理"));
        // The ids 11 and 41 are the ones card() and disposal() write into their rows. The first
        // summary is stored with blanks around it on purpose: the lines are expected to carry it
        // trimmed.
        qm::testing::locked(db()).execute(QStringLiteral(
            "INSERT INTO GDZCbddm (ID, Name, dyCate, CerZY, LeiBie) VALUES "
            "(11, '购入', '1002', ' 购入固定资产 ', 'zengjia'), (41, '出售', '1606', '出售固定资产', 'jianshao')"));
    }
    // The net value defaults to cost less depreciation, so a disposal of the card balances: 1000
    // with 400 depreciated gives 600. Passing net breaks that equation deliberately. The date
    // 2024-05-03 lies after the firstOpen of state(), and GDZCSUB 0 marks the card as not yet
    // disposed of.
    void card(const QString& number, double cost, double accumulated = 0, std::optional<double> net = std::nullopt)
    {
        qm::testing::locked(db()).execute(
            QStringLiteral("INSERT INTO GDZCDJB (BianHao, Name, ZhenJiaFS, GuDingZCKM, LeiJiZJKM, YuanZhi, LeiJiZJ, JingZhi, "
                           "DengJiRQ, GDZCSUB) VALUES (?, '车床', 11, '1601', '1602', ?, ?, ?, ?, 0)"),
            {number, cost, accumulated, net.value_or(cost - accumulated), QDate(2024, 5, 3)});
    }
    // Adds the disposal row alone. The card with the same number must be inserted too, since cost,
    // depreciation and accounts are read from it, and its GDZCSUB stays 0 until the disposal's
    // voucher is stamped.
    void disposal(const QString& number)
    {
        qm::testing::locked(db()).execute(
            QStringLiteral("INSERT INTO GDZCjianshao (BianHao, JianShaoRQ, JianShaoFF, CaoZuoYuan) VALUES (?, ?, 41, '演示')"),
            {number, QDate(2024, 5, 10)});
    }
    // Selects records by their voucher state: Unmade finds those without a stamp, MadeOpen those
    // that carry one. firstOpen is 2024-05-01, before the dates that card() and disposal() write.
    AssetCondition state(AssetCondition::Voucher voucher = AssetCondition::Voucher::Unmade) const
    {
        AssetCondition c;
        c.voucher = voucher;
        c.firstOpen = QDate(2024, 5, 1);
        return c;
    }
    // Reads the database afresh on each call. The returned lines and records are a snapshot, so a
    // later change to a card shows up when they are written, not in the lines already held.
    MovementLines build(MovementKind kind, const AssetCondition& condition)
    {
        return MovementVoucherLines(db()).build(kind, TreeChoice{TreeChoice::All}, condition);
    }
    MovementLines build(MovementKind kind) { return build(kind, state()); }
    // Flattens each line to number|summary|code|name|debit|credit with the side not used left
    // empty. A debit of 1200 ends in "1200.00|" and a credit in "|1200.00", while a zero debit
    // still reads "0.00|", so a zero amount can't be mistaken for the other side.
    static QStringList shown(const MovementLines& l)
    {
        QStringList out;
        for (const MovementLine& line : l.lines)
            out << line.number + u'|' + line.summary + u'|' + line.code + u'|' + line.name + u'|'
                       + (line.isDebit ? line.debit.fixedText() + QStringLiteral("|")
                                       : QStringLiteral("|") + line.credit.fixedText());
        return out;
    }
    // Writes without dialogs. The connection is a parameter so that a test can write as a second
    // workstation, and it goes to the writer and the stamps alike: on two connections the stamps
    // would fall outside the voucher's transaction and could not be undone with it.
    vouchers::WriteResult write(db::Connection& connection, MovementKind kind, const MovementLines& lines)
    {
        return AssetVoucherWriter(connection, AssetVoucherWriter::kMovementWarning)
            .writeQuietly(lines.drafts(), [&](const vouchers::WriteResult& w) {
                // Runs while the voucher is being written, when its number and date are known. The
                // result goes back to the writer, and a failure here becomes the failure of the
                // whole write, message included.
                return MovementStamps(connection, gUserName).stamp(kind, lines.records, w);
            });
    }
    vouchers::WriteResult write(MovementKind kind, const MovementLines& lines) { return write(db(), kind, lines); }
    qm::testing::ScriptedDialogs dialogs;
};

// A card gives two lines of the same amount, a debit to its own asset account and a credit to the
// account of its increase method. A card whose asset account is not in the chart loses both lines,
// yet the rest stay printable, unlike a decrease with a wrong account.
TEST_P(MovementVoucherTest, IncreasesDebitTheAssetAccountAndCreditTheMethodsAccount)
{
    card(QStringLiteral("00000001"), 1200);
    card(QStringLiteral("00000002"), 800.5);
    card(QStringLiteral("00000003"), 99);
    // card() writes 1601 for each card, so the unknown account has to be set afterwards.
    qm::testing::locked(db()).execute(
        QStringLiteral("UPDATE GDZCDJB SET GuDingZCKM = '1699' WHERE BianHao = '00000003'")); // not in the chart
    const MovementLines l = build(MovementKind::Increases);
    EXPECT_EQ(shown(l), (QStringList{QStringLiteral("00000001|购入固定资产|1601|固定资产|1200.00|"),
                                     QStringLiteral("00000001|购入固定资产|1002|银行存款||1200.00"),
                                     QStringLiteral("00000002|购入固定资产|1601|固定资产|800.50|"),
                                     QStringLiteral("00000002|购入固定资产|1002|银行存款||800.50")}));
    // The total counts one side: 1200.00 + 800.50 = 2000.50. The third card's 99 is not in it.
    EXPECT_EQ(l.total.fixedText(), QStringLiteral("2000.50"));
    EXPECT_EQ(l.messages, QStringList{QStringLiteral(
                              "已处理< 2 >条记录,若有未处理的记录,请检查<固定资产科目><增加方方式中对应会计科目>是否正确。")})
        << "the card without its account drops out with the count only";
    EXPECT_TRUE(l.printable());
}

// A disposal gives three lines: the cost is credited, then depreciation and net value are debited.
// For the first card 1000 = 400 + 600. The second has no depreciation, and its 0.00 line is listed
// all the same, so a disposal has three lines whatever its amounts.
TEST_P(MovementVoucherTest, ADecreaseCreditsTheCostAndDebitsDepreciationAndNetValue)
{
    card(QStringLiteral("00000001"), 1000, 400);
    card(QStringLiteral("00000002"), 300);
    disposal(QStringLiteral("00000001"));
    disposal(QStringLiteral("00000002"));
    const MovementLines l = build(MovementKind::Decreases);
    EXPECT_EQ(shown(l), (QStringList{QStringLiteral("00000001|出售固定资产|1601|固定资产||1000.00"),
                                     QStringLiteral("00000001|出售固定资产|1602|累计折旧|400.00|"),
                                     QStringLiteral("00000001|出售固定资产|1606|固定资产清理|600.00|"),
                                     QStringLiteral("00000002|出售固定资产|1601|固定资产||300.00"),
                                     QStringLiteral("00000002|出售固定资产|1602|累计折旧|0.00|"),
                                     QStringLiteral("00000002|出售固定资产|1606|固定资产清理|300.00|")}));
    // The sum of the credited costs, 1000 + 300, which equals the debits 400 + 600 + 0 + 300.
    EXPECT_EQ(l.total.fixedText(), QStringLiteral("1300.00"));
    // The count closes the list of messages. Complaints about single records come before it, as
    // the next test relies on.
    EXPECT_EQ(l.messages.last(), QStringLiteral("已处理< 2 >条记录,若有未处理的记录,请检查<相应会计科目>是否正确。"));
}

// A decrease handles a wrong account differently from an increase: the three lines stay, a message
// names the card and the account at fault, and printable() turns false for the whole set.
TEST_P(MovementVoucherTest, EachMissingAccountOfADecreaseIsToldAndStopsThePrint)
{
    const struct {
        const char* setup;
        const char* message;
    } cases[] = {
        {"UPDATE GDZCDJB SET GuDingZCKM = '1699'", "[00000001] 原始记录的固定资产科目不正确, 请检查。"},
        {"UPDATE GDZCDJB SET LeiJiZJKM = '1699'", "[00000001] 原始记录的累计折旧科目不正确, 请检查。"},
        {"UPDATE GDZCbddm SET dyCate = '1699' WHERE ID = 41",
         "[00000001] 基础设置:固定资产变动方式中减少方式对应的会计科目不正确, 请检查。"},
    };
    card(QStringLiteral("00000001"), 1000, 400);
    disposal(QStringLiteral("00000001"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.setup);
        // Puts the three accounts right before each case spoils one. Without this the second case
        // would start with the first one's 1699 still in place, and more than one account would be
        // wrong.
        qm::testing::locked(db()).execute(QStringLiteral("UPDATE GDZCDJB SET GuDingZCKM = '1601', LeiJiZJKM = '1602'"));
        qm::testing::locked(db()).execute(QStringLiteral("UPDATE GDZCbddm SET dyCate = '1606' WHERE ID = 41"));
        qm::testing::locked(db()).execute(QString::fromUtf8(c.setup));
        const MovementLines l = build(MovementKind::Decreases);
        EXPECT_EQ(l.lines.size(), 3u) << "still listed";
        // Two messages: the complaint about the one wrong account, then the closing count. It is
        // an ASSERT because first() on an empty list is not allowed.
        ASSERT_EQ(l.messages.size(), 2);
        EXPECT_EQ(l.messages.first(), QString::fromUtf8(c.message));
        EXPECT_FALSE(l.printable());
    }
}

// A card and its disposal have separate stamps. Here the first card is stamped but its disposal is
// not, and the second disposal is stamped but its card is not, so choosing by the wrong table
// would return exactly the opposite record in both halves.
TEST_P(MovementVoucherTest, DecreasesAreChosenByTheDisposalsOwnStamp)
{
    card(QStringLiteral("00000001"), 1000);
    card(QStringLiteral("00000002"), 500);
    disposal(QStringLiteral("00000001"));
    disposal(QStringLiteral("00000002"));
    qm::testing::locked(db()).execute(
        QStringLiteral("UPDATE GDZCDJB SET PingZhengHao = 3, PingZhengRQ = ? WHERE BianHao = '00000001'"), {QDate(2024, 5, 3)});
    qm::testing::locked(db()).execute(
        QStringLiteral("UPDATE GDZCjianshao SET PingZhengHao = 9, PingZhengRQ = ? WHERE BianHao = '00000002'"),
        {QDate(2024, 5, 12)});
    MovementLines l = build(MovementKind::Decreases);
    ASSERT_EQ(l.records.size(), 1u);
    EXPECT_EQ(l.records.front().number, QStringLiteral("00000001")) << "its card's increase voucher plays no part";
    // The second disposal carries number 9, but CerGather holds no such voucher, so nothing stands
    // in the way of listing it again.
    l = build(MovementKind::Decreases, state(AssetCondition::Voucher::MadeOpen));
    ASSERT_EQ(l.records.size(), 1u);
    EXPECT_EQ(l.records.front().number, QStringLiteral("00000002"));
}

// Covers what a written decrease leaves in four tables: the voucher and its lines, the stamp on
// each disposal, and the disposed mark on each card.
TEST_P(MovementVoucherTest, DisposalsAreStampedAndTheirCardsMarkedInTheVouchersTransaction)
{
    for (int i = 1; i <= 3; ++i) {
        card(QStringLiteral("0000000%1").arg(i), 1000 * i, 100 * i);
        disposal(QStringLiteral("0000000%1").arg(i));
    }
    // Vouchers 1 and 3 leave number 2 free. The new voucher fills that gap and takes the date of
    // voucher 3, 2024-05-09, instead of the business date 2024-05-15; otherwise number 2 would be
    // dated later than number 3.
    qm::testing::locked(db()).execute(
        QStringLiteral("INSERT INTO CerGather (AutoNum, CerID, CerDate, Enclosure, ZhiDan) VALUES (1, 1, ?, 0, 'x'), "
                       "(2, 3, ?, 0, 'x')"),
        {QDate(2024, 5, 2), QDate(2024, 5, 9)});
    const MovementLines l = build(MovementKind::Decreases);
    ASSERT_EQ(l.lines.size(), 9u);
    const vouchers::WriteResult w = write(MovementKind::Decreases, l);
    ASSERT_TRUE(w.written()) << w.result.message.toStdString();
    EXPECT_EQ(w.cerID, 2);
    EXPECT_EQ(w.cerDate, QDate(2024, 5, 9)) << "the gap takes the date of the voucher after it";
    // The stamp holds the voucher's own date, so it follows the gap to the 9th as well, together
    // with the number and the signed-in user.
    EXPECT_EQ(count(QStringLiteral(
                        "SELECT count(*) FROM GDZCjianshao WHERE PingZhengHao = 2 AND JiZhangYuan = '演示' AND PingZhengRQ = ?"),
                    {QDate(2024, 5, 9)}),
              3);
    // GDZCSUB is what takes a card out of the register. PingZhengHao on the card belongs to its
    // increase voucher, so a decrease must leave it NULL or the card would look vouchered as an
    // increase.
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM GDZCDJB WHERE GDZCSUB = 1")), 3);
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM GDZCDJB WHERE PingZhengHao IS NOT NULL")), 0)
        << "the cards' own stamps stay";
    // Three lines for each of the three disposals, tied to the voucher by AutoNum and not by its
    // number.
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM CerDetail WHERE AutoNum = ?"), {w.autoNum}), 9);
}

// An increase paid through 1002, which asks a cash-flow item of its line: the questions and the
// refusals come in their order, the question first, then what the day refuses (the account set
// not opened, its month closed, a voucher of the month dated after the day), and only a day that
// passes asks the item. The pickers hold no answer until then, and one asked fails.
TEST_P(MovementVoucherTest, TheDaysRefusalsComeBeforeTheItemsAreAsked)
{
    // cashrun_ID 1 is what makes a line on 1002 ask for an item, and the item inserted next
    // belongs to the same group through its cashItemID 1. Its own id, 5, is what the picker
    // answers and what the detail line must store at the end.
    qm::testing::locked(db()).execute(QStringLiteral("UPDATE Category SET cashrun_ID = 1 WHERE Code = '1002'"));
    qm::testing::locked(db()).execute(QStringLiteral(
        "INSERT INTO cashrunoffName (cashRunoffID, cashItemID, cashRunoffName) VALUES (5, 1, '购建固定资产支付的现金')"));
    card(QStringLiteral("00000001"), 1200);
    const MovementLines l = build(MovementKind::Increases);
    ASSERT_EQ(l.lines.size(), 2u);
    AssetVoucherWriter writer(db(), AssetVoucherWriter::kMovementWarning);
    // Starts each run with an empty record of dialogs and one Yes for the writer's question.
    // Without clearing, the texts of earlier cases would spoil the exact comparison of question
    // and refusal.
    const auto run = [&](vouchers::VoucherPickers& pickers) {
        dialogs.clearShown();
        dialogs.answer(ui::Answer::Yes, QStringLiteral("是否继续？"));
        return AssetVoucherCommand::run(
            writer, l.drafts(),
            [&](const vouchers::WriteResult& w) {
                return MovementStamps(db(), gUserName).stamp(MovementKind::Increases, l.records, w);
            },
            nullptr, pickers);
    };
    // The business date is in May. JieZhangM 5 closes that month, while 4 leaves it open, so the
    // third case gets past the month check and is stopped by the voucher dated 2024-05-31.
    const struct {
        const char* setup;
        QDate laterVoucher;
        const char* refusal;
    } cases[] = {
        {"UPDATE JZOption SET JianZhang = NULL", {}, "建帐参数不正确,请确认是否已经正确建账!"},
        {"UPDATE JZOption SET JieZhangM = 5", {}, "5 月份已经结帐!"},
        {"UPDATE JZOption SET JieZhangM = 4", QDate(2024, 5, 31), "存在比此日期大的凭证日期 [2024-05-31 ]， 请重新选择日期!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.setup);
        // Restores the opened, unclosed account set and removes the later voucher, so that each
        // case meets its own refusal and not one left over from the case before.
        qm::testing::locked(db()).execute(QStringLiteral("UPDATE JZOption SET JianZhang = ?, JianZhangM = 1, JieZhangM = NULL"),
                                          {QDate(2024, 1, 1)});
        qm::testing::locked(db()).execute(QStringLiteral("DELETE FROM CerGather"));
        qm::testing::locked(db()).execute(QString::fromUtf8(c.setup));
        if (c.laterVoucher.isValid())
            qm::testing::locked(db()).execute(
                QStringLiteral("INSERT INTO CerGather (AutoNum, CerID, CerDate, Enclosure, ZhiDan) VALUES (1, 1, ?, 0, 'x')"),
                {c.laterVoucher});
        vouchers::testing::ScriptedPickers pickers;
        EXPECT_FALSE(run(pickers).written());
        // Exactly two dialogs in this order. A refusal ahead of the question, or a further message
        // after it, fails the comparison.
        EXPECT_EQ(dialogs.texts(), (QStringList{writer.question(), QString::fromUtf8(c.refusal)}));
        EXPECT_TRUE(pickers.asked().isEmpty()) << pickers.asked().join(u'|').toStdString();
        EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM GDZCDJB WHERE PingZhengHao IS NOT NULL")), 0);
    }

    // The last case leaves JieZhangM at 4, which keeps May open. Removing the later voucher is
    // therefore enough to let the same lines through.
    qm::testing::locked(db()).execute(QStringLiteral("DELETE FROM CerGather"));
    vouchers::testing::ScriptedPickers pickers;
    pickers.item(QStringLiteral("5"));
    ASSERT_TRUE(run(pickers).written());
    EXPECT_EQ(pickers.asked(), QStringList{QStringLiteral("pick cashrun|1002|现金流量")});
    EXPECT_EQ(dialogs.texts().back(), QStringLiteral("成功生成 < 1 > 号凭证!"));
    // The chosen item lands on the line of the account that asked for it.
    EXPECT_EQ(value(QStringLiteral("SELECT CashRun_ID FROM CerDetail WHERE ClassCate = '1002'")).toInt(), 5);
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM GDZCDJB WHERE PingZhengHao = 1")), 1);
}

// Both sets of lines are built before either is written, so the second still holds the cards as
// unstamped. Its stamps find them taken, and the refusal undoes a voucher already under way.
TEST_P(MovementVoucherTest, IncreasesVoucheredElsewhereMeanwhileRollTheSecondVoucherBack)
{
    card(QStringLiteral("00000001"), 1200);
    card(QStringLiteral("00000002"), 800);
    // Two workstations build the same lines; the first to write wins.
    auto other = site().connect(accountName());
    const MovementLines mine = build(MovementKind::Increases);
    const MovementLines theirs =
        MovementVoucherLines(*other).build(MovementKind::Increases, TreeChoice{TreeChoice::All}, state());
    ASSERT_TRUE(write(*other, MovementKind::Increases, theirs).written());
    const vouchers::WriteResult w = write(MovementKind::Increases, mine);
    EXPECT_FALSE(w.written());
    // Both cards have been stamped meanwhile; the message names the first of them.
    EXPECT_EQ(w.result.message, MovementStamps::movedMessage(QStringLiteral("00000001")));
    // One voucher in all, and both cards carry number 1: the second attempt neither leaves a
    // voucher nor overwrites the winner's stamps.
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM CerGather")), 1);
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM GDZCDJB WHERE PingZhengHao = 1 AND JiZhangYuan = '演示'")), 2);
}

// The stamps compare each record with what the lines were built from. Changed amounts, accounts or
// methods and deleted rows all count as moved, even where the voucher would still balance:
// depreciation 500 with net value 700 still makes the cost of 1200.
TEST_P(MovementVoucherTest, ARecordChangedBetweenTheLinesAndTheVoucherRefusesIt)
{
    const struct {
        const char* what;
        MovementKind kind;
        const char* change;             // another workstation's, after the lines were built; "; " between statements
        // Changing the increase method's account touches both cards, so that case names 00000001;
        // the other cases change the second record alone and keep this default.
        const char* named = "00000002"; // the first record that moved
    } cases[] = {
        {"the card's cost corrected", MovementKind::Increases,
         "UPDATE GDZCDJB SET YuanZhi = 1500, JingZhi = 1500 WHERE BianHao = '00000002'"},
        {"the card's asset account", MovementKind::Increases,
         "UPDATE GDZCDJB SET GuDingZCKM = '1606' WHERE BianHao = '00000002'"},
        {"the increase method's account", MovementKind::Increases, "UPDATE GDZCbddm SET dyCate = '1606' WHERE ID = 11",
         "00000001"},
        {"the card deleted", MovementKind::Increases, "DELETE FROM GDZCDJB WHERE BianHao = '00000002'"},
        {"the card deleted, another card taking its number", MovementKind::Increases,
         "DELETE FROM GDZCDJB WHERE BianHao = '00000002'; INSERT INTO GDZCDJB (BianHao, Name, ZhenJiaFS, GuDingZCKM, "
         "LeiJiZJKM, YuanZhi, LeiJiZJ, JingZhi, DengJiRQ, GDZCSUB) VALUES ('00000002', '铣床', 11, '1601', '1602', 900, 0, "
         "900, '2024-05-03', 0)"},
        {"the disposal redone as another method", MovementKind::Decreases,
         "UPDATE GDZCjianshao SET JianShaoFF = 42 WHERE BianHao = '00000002'"},
        {"the card's depreciation", MovementKind::Decreases,
         "UPDATE GDZCDJB SET LeiJiZJ = 500, JingZhi = 700 WHERE BianHao = '00000002'"},
        {"the disposal deleted", MovementKind::Decreases, "DELETE FROM GDZCjianshao WHERE BianHao = '00000002'"},
    };
    // Gives the redone disposal a valid method with an account in the chart, so the refusal comes
    // from the change of method and not from an account that can't be found.
    addAccount(QStringLiteral("1901"), QStringLiteral("待处理财产损溢"), QStringLiteral("待处理财产损溢"));
    qm::testing::locked(db()).execute(QStringLiteral(
        "INSERT INTO GDZCbddm (ID, Name, dyCate, CerZY, LeiBie) VALUES (42, '盘亏', '1901', '盘亏固定资产', 'jianshao')"));
    const auto other = otherWorkstation();
    // Rebuilds both cards and disposals and restores the account of method 11, the one method a
    // case alters. Vouchers need no clearing, because each case ends with none stored.
    const auto reset = [&] {
        qm::testing::locked(db()).executeScript(
            QStringLiteral("DELETE FROM GDZCjianshao; DELETE FROM GDZCDJB; UPDATE GDZCbddm SET dyCate = '1002' WHERE ID = 11;"));
        card(QStringLiteral("00000001"), 1000, 100);
        card(QStringLiteral("00000002"), 1200, 200);
        disposal(QStringLiteral("00000001"));
        disposal(QStringLiteral("00000002"));
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        reset();
        const MovementLines lines = build(c.kind);
        ASSERT_EQ(lines.records.size(), 2u);
        // Applies the change through the second connection, between building and writing.
        // Splitting at "; " lets the case of the reused number delete and insert as two
        // statements.
        for (const QString& statement : QString::fromUtf8(c.change).split(QStringLiteral("; ")))
            qm::testing::locked(*other).execute(statement);
        const vouchers::WriteResult w = write(c.kind, lines);
        EXPECT_FALSE(w.written());
        EXPECT_EQ(w.result.message, MovementStamps::movedMessage(QString::fromLatin1(c.named)));
        // A refusal must leave no trace: no voucher, no stamp on card or disposal and no disposed
        // mark, and that includes the record which had not changed.
        EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM CerGather")), 0);
        EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM GDZCDJB WHERE PingZhengHao IS NOT NULL OR GDZCSUB = 1")), 0);
        EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM GDZCjianshao WHERE PingZhengHao IS NOT NULL")), 0);
    }
    // A column the lines do not use may change: the same lines go through whole.
    reset();
    const MovementLines lines = build(MovementKind::Decreases);
    qm::testing::locked(*other).execute(QStringLiteral("UPDATE GDZCDJB SET BeiZhu = '别处' WHERE BianHao = '00000002'"));
    ASSERT_TRUE(write(MovementKind::Decreases, lines).written());
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM GDZCjianshao WHERE PingZhengHao IS NOT NULL")), 2);
}

// A stamp alone does not block a record; the voucher it points to does. While voucher 1 exists,
// building with MadeOpen fails and names it. Once it is gone the lines are built, and the write
// replaces the old stamp.
TEST_P(MovementVoucherTest, AStampedRecordIsVoucheredAgainOnlyOnceItsVoucherIsGone)
{
    card(QStringLiteral("00000001"), 1200);
    ASSERT_TRUE(write(MovementKind::Increases, build(MovementKind::Increases)).written());
    const AssetCondition again = state(AssetCondition::Voucher::MadeOpen);
    MovementLines l = build(MovementKind::Increases, again);
    ASSERT_FALSE(l.result);
    EXPECT_EQ(l.result.message, QStringLiteral("[00000001] 已生成 1 号凭证，请先删除该凭证。"));
    // Plain SQL removes the voucher but leaves the card's stamp, so the record must still be
    // looked for with MadeOpen, not Unmade.
    qm::testing::locked(db()).execute(QStringLiteral("DELETE FROM CerDetail"));
    qm::testing::locked(db()).execute(QStringLiteral("DELETE FROM CerGather"));
    l = build(MovementKind::Increases, again);
    ASSERT_TRUE(l.result);
    ASSERT_TRUE(write(MovementKind::Increases, l).written());
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM CerGather")), 1);
}

// The net value is stored as 650 where 1000 - 400 makes 600. The lines take it as it stands, so
// the debits come to 400 + 650 = 1050 against a credit of 1000, and the writer refuses before
// anything is stored or marked.
TEST_P(MovementVoucherTest, ADisposalWhoseNetValueDisagreesIsRefusedUnbalanced)
{
    card(QStringLiteral("00000001"), 1000, 400, 650);
    disposal(QStringLiteral("00000001"));
    const vouchers::WriteResult w = write(MovementKind::Decreases, build(MovementKind::Decreases));
    EXPECT_FALSE(w.written());
    EXPECT_EQ(w.result.message, QStringLiteral("借贷不平!"));
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM GDZCjianshao WHERE PingZhengHao IS NOT NULL")), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM GDZCDJB WHERE GDZCSUB = 1")), 0);
}

// Deleting through VoucherDeletion undoes what the stamps did: the card's disposed mark returns to
// 0 and the disposal's voucher number to NULL.
TEST_P(MovementVoucherTest, DeletingTheDisposalVoucherReturnsTheCardToTheRegister)
{
    card(QStringLiteral("00000001"), 1000, 400);
    disposal(QStringLiteral("00000001"));
    const vouchers::WriteResult w = write(MovementKind::Decreases, build(MovementKind::Decreases));
    ASSERT_TRUE(w.written());
    // With one card in the table, count() returns the flag itself here and not a number of rows.
    EXPECT_EQ(count(QStringLiteral("SELECT GDZCSUB FROM GDZCDJB")), 1);

    // The deletion is given the voucher's key, number and date along with the voucher as read at
    // this moment.
    vouchers::VoucherDeletion deletion(db(), {w.autoNum, w.cerID, w.cerDate, vouchers::VoucherAsRead::of(db(), w.autoNum)});
    ASSERT_EQ(deletion.execute(false), vouchers::VoucherDeletion::Outcome::Deleted);
    EXPECT_EQ(count(QStringLiteral("SELECT GDZCSUB FROM GDZCDJB")), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM GDZCjianshao WHERE PingZhengHao IS NULL")), 1);
    // The default state is Unmade, so finding the disposal again shows that its stamp was really
    // cleared.
    const MovementLines again = build(MovementKind::Decreases);
    EXPECT_EQ(again.records.size(), 1u) << "the disposal waits for its voucher again";
}

// A TEST_P body does not run by itself; this instantiation runs the tests above once for each
// engine.
QM_INSTANTIATE_ENGINES(MovementVoucherTest);

} // namespace
} // namespace qm::assets
