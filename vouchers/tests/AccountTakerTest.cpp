// Taking an account into a voucher line: the typed and the tree paths, and the questions that
// follow in their fixed order, answered from a script over the chart's real picker lists.

#include "vouchers/sheet/AccountTaker.h"
#include "platform/testing/LockedWrites.h"
#include "vouchers/tests/VoucherFixture.h"

#include "core/SignInContext.h"
#include "platform/testing/ScriptedDialogs.h"

#include <gtest/gtest.h>

namespace qm::vouchers {
namespace {

// Drives an AccountTaker with scripted answers and checks what ends up on the voucher line. The
// pickers hand out the answers a test has queued and log the questions put to them, so one test
// can check both the order of the questions and the values stored. The dialogs collect the
// messages shown. A test queues its answers first, calls commitTyped or chooseFromTree, and then
// reads the return value, the line and the two logs. SetUp adds the accounts with dimensions or a
// partner to the stock chart.
class AccountTakerTest : public testing::VoucherTest {
protected:
    void SetUp() override
    {
        VoucherTest::SetUp();
        addStockChart();
        addAccount({QStringLiteral("1406"), QStringLiteral("发出商品"), {QStringLiteral("dimA"), QStringLiteral("dimB")}});
        addAccount({QStringLiteral("1407"), QStringLiteral("委托代销"), {QStringLiteral("dimB")}});
        addAccount({QStringLiteral("1122"), QStringLiteral("应收账款"), {QStringLiteral("wldw")}, false});
        // Partner 7 is called 新名公司 here, while the path of account 1122-0007 is rewritten below to
        // end in 旧名公司. Because the names differ, a test can tell which source the name on the line
        // was read from.
        addPartner(7, QStringLiteral("新名公司"));
        addAccount({QStringLiteral("1122-0007"), QStringLiteral("7"), {QStringLiteral("wldw")}});
        qm::testing::locked(db()).execute(QStringLiteral("UPDATE Category SET PathName = ? WHERE Code = '1122-0007'"),
                                          {QStringLiteral("应收账款\\旧名公司")});
        line = FLRecord::fresh(21);
    }

    // Builds a new taker per call, so nothing carries over between two commits except through the
    // line, the pickers and the database.
    AccountTaker taker() { return AccountTaker(*gConn, pickers); }

    testing::ScriptedPickers pickers;
    qm::testing::ScriptedDialogs dialogs;
    FLRecord line;
};

TEST_P(AccountTakerTest, AccountAsksInItsFixedOrder)
{
    line.Debit = qm::testing::yuan(100);
    // One answer per question, in the order asked: quantity 4 at price 25, the bank number, then 6
    // for the project, 4 for the warehouse, 5 for the cash flow, 1 for dimA and no choice for
    // dimC.
    pickers.quantity(QStringLiteral("4"), QStringLiteral("25"))
        .bankNumber(QStringLiteral(" 0012 "))
        .item(QStringLiteral("6"))
        .item(QStringLiteral("4"))
        .item(QStringLiteral("5"))
        .item(QStringLiteral("1"))
        .noItem();
    EXPECT_TRUE(taker().commitTyped(line, QStringLiteral("1405")));

    // The 100 in the first entry is the debit put on the line before the commit. The pick entries
    // hold the kind, the account code and the caption.
    EXPECT_EQ(
        pickers.asked(),
        (QStringList{QStringLiteral("quantity 100|0|0"), QStringLiteral("bank "), QStringLiteral("pick xmhs_id|1405|项目核算"),
                     QStringLiteral("pick DBck_id|1405|仓库核算"), QStringLiteral("pick cashrun|1405|现金流量"),
                     QStringLiteral("pick dimA|1405|甲"), QStringLiteral("pick dimC|1405|丙")}));
    EXPECT_EQ(line.CateCode, QStringLiteral("1405"));
    EXPECT_EQ(line.PathName, QStringLiteral("库存商品"));
    EXPECT_TRUE(line.QuantityFlag);
    EXPECT_EQ(line.Unit, QStringLiteral(" 吨 "));
    EXPECT_EQ(line.Quantity, qm::testing::quantity(4));
    EXPECT_EQ(line.DJ, qm::testing::yuan(25));
    EXPECT_EQ(line.Debit, qm::testing::yuan(100)); // the dialog's amount is not taken back
    EXPECT_TRUE(line.YHRJZ);
    // The bank number is kept as text exactly as entered, with its blanks and leading zeros.
    EXPECT_EQ(line.YHPiaoJvHao, QStringLiteral(" 0012 "));
    EXPECT_EQ(line.OnlySide, 2);
    EXPECT_EQ(line.Item, 6);
    EXPECT_EQ(line.ItemName, QStringLiteral("一号工程"));
    EXPECT_EQ(line.CKID, 4);
    EXPECT_EQ(line.CKName, QStringLiteral("东库"));
    EXPECT_EQ(line.CashRunOff, 5);
    EXPECT_EQ(line.CashRunOffName, QStringLiteral("销售商品收到的现金"));
    EXPECT_EQ(line.fzhs[0],
              (FzhsSlot{QStringLiteral("dimA"), QStringLiteral("甲"), QStringLiteral("1"), QStringLiteral("甲一")}));
    // A dimension left without a choice keeps its name and no item.
    EXPECT_EQ(line.fzhs[1], (FzhsSlot{QStringLiteral("dimC"), QStringLiteral("丙"), {}, {}}));
    EXPECT_EQ(line.fzhs[2], FzhsSlot());
    EXPECT_TRUE(dialogs.texts().isEmpty());
}

TEST_P(AccountTakerTest, PlainLeafTakesItsNamesAndAsksNothing)
{
    FLRecord plain = FLRecord::fresh(21);
    EXPECT_TRUE(taker().commitTyped(plain, QStringLiteral("1001")));
    EXPECT_TRUE(pickers.asked().isEmpty());
    EXPECT_EQ(plain.CateName, QStringLiteral("库存现金"));
    EXPECT_FALSE(plain.QuantityFlag || plain.YHRJZ);
    EXPECT_EQ(plain.OnlySide, 0);
    // -1 stands for a kind this account does not ask about. A picker that was asked and cancelled
    // leaves 0 instead, so the two values must stay distinct.
    EXPECT_EQ(plain.Item, -1);
    EXPECT_EQ(plain.CKID, -1);
    EXPECT_EQ(plain.CashRunOff, -1);
    for (const FzhsSlot& s : plain.fzhs)
        EXPECT_EQ(s, FzhsSlot());
}

TEST_P(AccountTakerTest, BankAccountReplacesTheOldSlotsAndAsksForItsNumber)
{
    // Leftovers from an earlier account, one of them in a high slot. A bank account asks for
    // neither, so both must be reset, or the line would carry choices that do not belong to its
    // new account.
    line.fzhs[5].FZHSName = QStringLiteral("旧");
    line.Item = 3;
    // An empty bank number is still an answer: the commit succeeds and the account stays on the
    // line.
    pickers.bankNumber(QString());
    EXPECT_TRUE(taker().commitTyped(line, QStringLiteral("1002-01")));
    EXPECT_EQ(pickers.asked(), QStringList{QStringLiteral("bank ")});
    EXPECT_TRUE(line.YHRJZ);
    EXPECT_EQ(line.YHPiaoJvHao, QString());
    EXPECT_EQ(line.Item, -1);
    EXPECT_EQ(line.fzhs[5], FzhsSlot());
}

TEST_P(AccountTakerTest, UnknownOrUnchangedCodeTakesNothing)
{
    pickers.bankNumber(QStringLiteral("1"));
    ASSERT_TRUE(taker().commitTyped(line, QStringLiteral("1002-01")));
    const FLRecord before = line;
    pickers.clearAsked();

    EXPECT_FALSE(taker().commitTyped(line, QStringLiteral("1002-01"))); // the same code asks nothing again
    EXPECT_FALSE(taker().commitTyped(line, QStringLiteral("9999")));
    // The line holds 1002-01, so an empty code counts as a change. It is looked up and refused,
    // which gives the message with nothing between its brackets.
    EXPECT_FALSE(taker().commitTyped(line, QString()));
    EXPECT_EQ(line, before);
    EXPECT_TRUE(pickers.asked().isEmpty());
    EXPECT_EQ(dialogs.texts(),
              (QStringList{QStringLiteral("此科目代码 [ 9999 ] 不存在!"), QStringLiteral("此科目代码 [  ] 不存在!")}));
    EXPECT_EQ(dialogs.messages()[0].icon, ui::Icon::Exclamation);

    FLRecord empty = FLRecord::fresh(21);
    EXPECT_FALSE(taker().commitTyped(empty, QString())); // an empty cell on an empty line is no change
    EXPECT_EQ(dialogs.texts().size(), 2);
}

TEST_P(AccountTakerTest, ParentAccountOpensTheTreeAtTheTypedCode)
{
    // The first opening of the tree ends without a choice, so the line keeps its empty code.
    // Typing 1002 again is therefore still a change and opens the tree a second time.
    pickers.noAccount().account(QStringLiteral("1002-01")).bankNumber(QStringLiteral("77"));
    EXPECT_FALSE(taker().commitTyped(line, QStringLiteral("1002")));
    EXPECT_EQ(line.CateCode, QString());
    EXPECT_TRUE(taker().commitTyped(line, QStringLiteral("1002")));
    EXPECT_EQ(pickers.asked(),
              (QStringList{QStringLiteral("account 1002"), QStringLiteral("account 1002"), QStringLiteral("bank ")}));
    // The line takes the chosen child, not the typed parent, and the child's own question about
    // the bank number follows.
    EXPECT_EQ(line.CateCode, QStringLiteral("1002-01"));
    EXPECT_EQ(line.PathName, QStringLiteral("银行存款\\工商银行"));
    EXPECT_EQ(line.YHPiaoJvHao, QStringLiteral("77"));
}

TEST_P(AccountTakerTest, PartnerNameFromThePathWhenTypedFromTheTreeWhenChosen)
{
    EXPECT_TRUE(taker().commitTyped(line, QStringLiteral("1122-0007")));
    EXPECT_EQ(line.CateName, QStringLiteral("7"));
    EXPECT_EQ(line.WldwName, QStringLiteral("旧名公司"));
    EXPECT_EQ(line.PathName, QStringLiteral("应收账款\\旧名公司"));

    // A fresh line, so the partner name cannot be left over from the typed commit above.
    FLRecord chosen = FLRecord::fresh(21);
    pickers.account(QStringLiteral("1122-0007"));
    EXPECT_TRUE(taker().chooseFromTree(chosen, QString()));
    EXPECT_EQ(pickers.asked().last(), QStringLiteral("account "));
    EXPECT_EQ(chosen.WldwName, QStringLiteral("新名公司"));
}

TEST_P(AccountTakerTest, ChangedAccountRefillsTheSlotsFromSlotZero)
{
    // 1406 has dimA and dimB, so answers 1 and 2 fill slots 0 and 1. 1407 has dimB alone, which
    // moves to slot 0 and leaves slot 1 empty: a slot follows the account's own order and is not
    // tied to a dimension.
    pickers.item(QStringLiteral("1")).item(QStringLiteral("2"));
    ASSERT_TRUE(taker().commitTyped(line, QStringLiteral("1406")));
    EXPECT_EQ(line.fzhs[1].FZHSItemName, QStringLiteral("乙二"));
    pickers.item(QStringLiteral("2"));
    ASSERT_TRUE(taker().commitTyped(line, QStringLiteral("1407")));
    EXPECT_EQ(line.fzhs[0],
              (FzhsSlot{QStringLiteral("dimB"), QStringLiteral("乙"), QStringLiteral("2"), QStringLiteral("乙二")}));
    EXPECT_EQ(line.fzhs[1], FzhsSlot());
}

TEST_P(AccountTakerTest, CancelledPickersLeaveKindsWithoutItemsAndBadNumbersReadZero)
{
    // The five missing choices answer project, warehouse, cash flow, dimA and dimC. Cancelling
    // them does not undo the commit, which still returns true.
    pickers.quantity(QStringLiteral("abc"), QString()).bankNumber({}).noItem().noItem().noItem().noItem().noItem();
    ASSERT_TRUE(taker().commitTyped(line, QStringLiteral("1405")));
    EXPECT_TRUE(line.Quantity.isZero());
    EXPECT_TRUE(line.DJ.isZero());
    EXPECT_EQ(line.Item, 0);
    EXPECT_EQ(line.ItemName, QString());
    EXPECT_EQ(line.CKID, 0);
    EXPECT_EQ(line.CashRunOff, 0);
}

TEST_P(AccountTakerTest, TreeChoiceOfAnAccountGoneSinceIsRefused)
{
    // The tree hands back a code the chart does not hold. The choice is looked up like a typed
    // code, and the line is still equal to a fresh one after the refusal.
    pickers.account(QStringLiteral("1408"));
    EXPECT_FALSE(taker().chooseFromTree(line, QString()));
    EXPECT_EQ(line, FLRecord::fresh(21));
    EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral("此科目代码 [ 1408 ] 不存在!")});
}

// The TEST_P bodies above need parameter values to run; this line supplies the engines.
QM_INSTANTIATE_ENGINES(AccountTakerTest);

} // namespace
} // namespace qm::vouchers
