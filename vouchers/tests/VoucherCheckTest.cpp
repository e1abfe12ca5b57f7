// The checks before a voucher is saved or audited: every rule with its message and title, in
// their order, and the rights read from CateQX on both engines.

#include "vouchers/common/VoucherCheck.h"
#include "platform/testing/LockedWrites.h"
#include "vouchers/common/VoucherRights.h"
#include "vouchers/tests/VoucherFixture.h"

#include "core/tests/MoneyTesting.h"

#include <gtest/gtest.h>

#include <functional>

namespace qm::vouchers {
namespace {

// kStop titles a refusal, kWarn a remark that still lets the voucher pass; a few refusals come
// with no title at all, and the tests compare that too.
const QString kStop = QStringLiteral("强制！");
const QString kWarn = QStringLiteral("警告！");

// A line that passes every rule: a bank line with a project, a cash-flow item, a warehouse and one
// dimension, all chosen.
FLRecord goodLine(double debit, double credit)
{
    // 21 is the number of dimension slots and matches VoucherLines(21) in the tests, so slot index
    // 20 is the last one.
    FLRecord r = FLRecord::fresh(21);
    r.Summary = QStringLiteral("收货款");
    r.CateCode = QStringLiteral("1002-01");
    // The caller gives one side and 0 for the other, e.g. goodLine(100, 0); with both filled the
    // line would break the rule on amounts.
    r.Debit = qm::testing::yuan(debit);
    r.Credit = qm::testing::yuan(credit);
    r.Item = 3;
    r.ItemName = QStringLiteral("一号工程");
    r.CashRunOff = 2;
    r.CashRunOffName = QStringLiteral("销售商品");
    r.CKID = 1;
    r.CKName = QStringLiteral("东库");
    // A slot holds column, caption, chosen code and chosen name. An empty name under a caption is
    // what the check refuses; the slots left as `fresh` made them are passed over.
    r.fzhs[0] = {QStringLiteral("grhs_ID"), QStringLiteral("个人"), QStringLiteral("4"), QStringLiteral("李四")};
    return r;
}

// The line starts out good, so whatever `spoil` breaks is the fault reported. The check stops at a
// line's first fault, and a case that broke an earlier rule by accident would get the wrong
// message.
struct RuleCase {
    const char* name;
    std::function<void(FLRecord&)> spoil; // applied to line 2
    QString text;                         // the message's tail after "第 <2"
    QString title;
};

QVector<RuleCase> ruleCases()
{
    // Starts with the closing ">" because the test itself puts "第 <2" in front; joined they read
    // "第 <2> 行会计分录 ...".
    const QString line = QStringLiteral("> 行会计分录 ");
    // HPGL turns the draft rules on, and the five fields after it satisfy them; each draft case
    // then clears a single one to get that field's message.
    auto draft = [](FLRecord& r) {
        r.HPGL = true;
        r.HPHM = QStringLiteral("HP-1");
        r.HP_CDDW = QStringLiteral("承兑行");
        r.HP_BSR = QStringLiteral("7");
        r.HP_CPYH = QStringLiteral("出票行");
        r.HP_SLYH = QStringLiteral("受理行");
    };
    return {
        {"NoSummary", [](FLRecord& r) { r.Summary.clear(); }, line + QStringLiteral("数据不完整！摘要或明细科目末选择！"), kStop},
        {"BothSides", [](FLRecord& r) { r.Debit = qm::testing::yuan(1); }, line + QStringLiteral("借、贷不能同时存在数值！"),
         kStop},
        {"NoAmount", [](FLRecord& r) { r.Credit = {}; }, line + QStringLiteral("借、贷不能为零数值！"), kStop},
        {"CreditOnDebitOnlyAccount", [](FLRecord& r) { r.OnlySide = 1; },
         line + QStringLiteral("科目 [ 银行存款\\工商银行 ] 只能在借方发生!"), kStop},
        {"DebitOnCreditOnlyAccount",
         [](FLRecord& r) {
             // The spoiled line comes with 100 on the credit side, which a credit-only account
             // accepts, so the amount is moved over to the debit side. The voucher is then out of
             // balance too, yet the line's fault ends the check before that.
             r.OnlySide = 2;
             r.Debit = r.Credit;
             r.Credit = {};
         },
         line + QStringLiteral("科目 [ 银行存款\\工商银行 ] 只能在贷方发生!"), kStop},
        {"NoDraftNumber",
         [&](FLRecord& r) {
             draft(r);
             r.HPHM.clear();
         },
         line + QStringLiteral("汇票辅助核算不能为空!"), kStop},
        {"NoAcceptor",
         [&](FLRecord& r) {
             draft(r);
             r.HP_CDDW.clear();
         },
         line + QStringLiteral("汇票辅助核算 承兑单位 不能为空!"), kStop},
        {"NoEndorsee",
         [&](FLRecord& r) {
             draft(r);
             r.HP_BSR.clear();
         },
         line + QStringLiteral("汇票辅助核算 被书人 不能为空!"), kStop},
        {"NoIssuingBank",
         [&](FLRecord& r) {
             draft(r);
             r.HP_CPYH.clear();
         },
         line + QStringLiteral("汇票辅助核算 出票银行 不能为空!"), kStop},
        {"NoAcceptingBankHasNoTitle",
         [&](FLRecord& r) {
             // The only one of the draft cases whose message has no title; the test compares the
             // empty title as well.
             draft(r);
             r.HP_SLYH.clear();
         },
         line + QStringLiteral("汇票辅助核算 受理银行 不能为空!"), QString()},
        {"NoProject", [](FLRecord& r) { r.ItemName.clear(); }, line + QStringLiteral("项目辅助核算不能为空!"), kStop},
        {"NoWarehouse", [](FLRecord& r) { r.CKName.clear(); }, line + QStringLiteral("仓库辅助核算不能为空!"), kStop},
        {"NoCashFlow", [](FLRecord& r) { r.CashRunOffName.clear(); }, line + QStringLiteral("现金流量辅助核算不能为空!"), kStop},
        {"LowestEmptyDimensionNamed",
         [](FLRecord& r) {
             // Slots 0 and 20 are both without a choice; the message names 个人 from slot 0, so the
             // slots are searched upwards.
             r.fzhs[0].FZHSItemName.clear();
             r.fzhs[20] = {QStringLiteral("bmhs_ID"), QStringLiteral("部门"), {}, {}};
         },
         line + QStringLiteral("个人 辅助核算不能为空!"), kStop},
        {"TwentyFirstSlotChecked",
         [](FLRecord& r) {
             // Slot 0 stays filled, so only a search that reaches the last slot, index 20, finds
             // this one.
             r.fzhs[20] = {QStringLiteral("bmhs_ID"), QStringLiteral("部门"), {}, {}};
         },
         line + QStringLiteral("部门 辅助核算不能为空!"), kStop},
    };
}

class VoucherCheckTest : public ::testing::Test {
protected:
    // Everything outside the lines is set so that it raises nothing: rights for any account and a
    // voucher date in the working month. What comes back is then due to the lines or to the two
    // switches.
    CheckOutcome check(VoucherLines& lines, bool warehouses = true, bool header = true)
    {
        VoucherCheckInput input;
        input.lines = &lines;
        input.accountCellText = [](int) { return QStringLiteral("银行存款\\工商银行"); };
        input.mayUse = [](const QString&) { return true; };
        input.voucherNumber = QStringLiteral("12");
        input.voucherDate = QDate(2024, 3, 1);
        input.workDate = QDate(2024, 3, 15);
        return VoucherCheck(warehouses, header).run(input);
    }
};

class VoucherRuleTest : public VoucherCheckTest, public ::testing::WithParamInterface<RuleCase> {};

TEST_P(VoucherRuleTest, FirstFaultOfALineStopsWithItsMessageAndTitle)
{
    VoucherLines lines(21);
    FLRecord bad = goodLine(0, 100);
    GetParam().spoil(bad);
    // The good line goes first, so the "2" in the message shows that lines are counted from 1 and
    // the fault is pinned to its own line.
    lines.replace({goodLine(100, 0), bad});
    const CheckOutcome outcome = check(lines);
    EXPECT_FALSE(outcome.passed);
    ASSERT_EQ(outcome.messages.size(), 1);
    EXPECT_EQ(outcome.messages[0].text, QStringLiteral("12号凭证\r\n第 <2") + GetParam().text);
    EXPECT_EQ(outcome.messages[0].title, GetParam().title);
}

// gtest builds the test names from these; they must be unique and made of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Rules, VoucherRuleTest, ::testing::ValuesIn(ruleCases()),
                         [](const ::testing::TestParamInfo<RuleCase>& row) { return std::string(row.param.name); });

TEST_F(VoucherCheckTest, VoucherRulesAfterTheLines)
{
    VoucherLines lines(21);
    EXPECT_EQ(check(lines).messages, (QVector<CheckMessage>{{QStringLiteral("无凭证分录明细，不能保存！"), {}}}));

    lines.replace({goodLine(100, 0), goodLine(0, 100.01)});
    EXPECT_EQ(check(lines).messages, (QVector<CheckMessage>{{QStringLiteral("12号凭证\r\n借贷不平!"), kStop}}));

    lines.line(2).Credit = qm::testing::yuan(100);
    EXPECT_TRUE(check(lines).passed);
    EXPECT_TRUE(check(lines).messages.isEmpty());
}

TEST_F(VoucherCheckTest, DateMustLieInTheWorkingMonth)
{
    VoucherLines lines(21);
    lines.replace({goodLine(5, 0), goodLine(0, 5)});
    VoucherCheckInput input;
    input.lines = &lines;
    input.accountCellText = [](int) { return QString(); };
    input.mayUse = [](const QString&) { return true; };
    input.voucherNumber = QStringLiteral("?");
    input.workDate = QDate(2024, 3, 15);
    // The first and last day of the work date's month pass; 29 February 2024 is one day too early,
    // and 15 March 2023 fails on the year alone.
    for (const QDate& ok : {QDate(2024, 3, 1), QDate(2024, 3, 31)}) {
        input.voucherDate = ok;
        EXPECT_TRUE(VoucherCheck(true, true).run(input).passed) << ok.toString().toStdString();
    }
    for (const QDate& wrong : {QDate(2024, 2, 29), QDate(2023, 3, 15)}) {
        input.voucherDate = wrong;
        EXPECT_EQ(VoucherCheck(true, true).run(input).messages,
                  (QVector<CheckMessage>{{QStringLiteral("?号凭证\r\n凭证日期不正确!"), kStop}}));
    }
}

TEST_F(VoucherCheckTest, ZeroQuantityOnlyWarns)
{
    VoucherLines lines(21);
    FLRecord quantityLine = goodLine(0, 100);
    quantityLine.QuantityFlag = true;
    lines.replace({goodLine(100, 0), quantityLine});
    const CheckOutcome outcome = check(lines);
    // A warning leaves `passed` true, so a caller has to look at `passed` and not at whether there
    // are messages.
    EXPECT_TRUE(outcome.passed);
    EXPECT_EQ(outcome.messages,
              (QVector<CheckMessage>{{QStringLiteral("12号凭证\r\n第 <2> 行会计分录 数量辅助核算为零!"), kWarn}}));
}

TEST_F(VoucherCheckTest, AmountsAreComparedExactlyAndSidesOnlyWhenPositive)
{
    VoucherLines lines(21);
    // -5 on each side balances. It counts as an amount because only exactly zero is refused, and
    // OnlySide 2 lets the debit through because that rule looks for amounts above zero.
    FLRecord negative = goodLine(-5, 0);
    negative.OnlySide = 2; // a credit-only account takes a negative debit
    FLRecord blanks = goodLine(0, -5);
    blanks.Summary = QStringLiteral("  "); // blanks count as a summary
    lines.replace({negative, blanks});
    EXPECT_TRUE(check(lines).passed);
}

TEST_F(VoucherCheckTest, PreviousYearSheetSkipsWarehousesAndTheVoucherHeader)
{
    VoucherLines lines(11);
    FLRecord noWarehouse = goodLine(0, 7);
    noWarehouse.fzhs.resize(11);
    noWarehouse.CKName.clear();
    FLRecord first = goodLine(7, 0);
    first.fzhs.resize(11);
    lines.replace({first, noWarehouse});
    EXPECT_TRUE(check(lines, false, false).passed);
    // 7 against 8: the balance is still tested with the header switched off, only the "12号凭证" line
    // is missing from the message.
    lines.line(2).Credit = qm::testing::yuan(8);
    EXPECT_EQ(check(lines, false, false).messages, (QVector<CheckMessage>{{QStringLiteral("借贷不平!"), kStop}}));
    // The voucher is still out of balance, but a line's fault comes before the voucher's.
    lines.line(2).Summary.clear();
    EXPECT_EQ(check(lines, false, false).messages[0].text,
              QStringLiteral("第 <2> 行会计分录 数据不完整！摘要或明细科目末选择！"));
}

// The rights test comes first on each line and asks line by line, for a line without an account
// too: its empty code is refused unless a right names an empty account, and then the line is
// incomplete.
TEST_F(VoucherCheckTest, RightsComeFirstAndAreAskedLineByLine)
{
    struct Row {
        const char* name;
        const char* secondCode; // line 2's account; the user may use any but 5001
        bool secondSummary;
        bool emptyGranted; // a right names the empty account
        QStringList asked;
        CheckMessage message;
    };
    const Row rows[] = {
        {"AnAccountWithoutTheRight",
         "5001",
         false,
         true,
         {QStringLiteral("1002-01"), QStringLiteral("5001")},
         {QStringLiteral("当前用户没有[ 5001] 的操作权限"), {}}},
        {"NoAccountMeetsTheRightsTest",
         "",
         true,
         false,
         {QStringLiteral("1002-01"), QString()},
         {QStringLiteral("当前用户没有[ ] 的操作权限"), {}}},
        {"NoAccountWithAnEmptyRightIsIncomplete",
         "",
         true,
         true,
         {QStringLiteral("1002-01"), QString()},
         {QStringLiteral("3号凭证\r\n第 <2> 行会计分录 数据不完整！摘要或明细科目末选择！"), kStop}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        VoucherLines lines(21);
        FLRecord second = goodLine(0, 100);
        second.CateCode = QString::fromLatin1(row.secondCode);
        if (!row.secondSummary)
            second.Summary.clear();
        lines.replace({goodLine(100, 0), second});
        QStringList asked;
        VoucherCheckInput input;
        input.lines = &lines;
        input.accountCellText = [](int) { return QString(); };
        input.mayUse = [&](const QString& code) {
            // Recording the calls shows each line's account asked about once and in order, not
            // just the final answer.
            asked << code;
            return code != u"5001" && (row.emptyGranted || !code.isEmpty());
        };
        input.voucherNumber = QStringLiteral("3");
        input.voucherDate = input.workDate = QDate(2024, 3, 15);
        const CheckOutcome outcome = VoucherCheck(true, true).run(input);
        EXPECT_EQ(asked, row.asked);
        EXPECT_EQ(outcome.messages, QVector<CheckMessage>{row.message});
    }
}

class VoucherRightsTest : public testing::VoucherTest {};

TEST_P(VoucherRightsTest, GrantsCoverTheAccountOrThePartnerAccountsBelow)
{
    grant(QStringLiteral("1001"));
    grant(QStringLiteral("1122"), 1);
    grant(QStringLiteral("5001"));
    grant(QStringLiteral("2202-01"));
    grant(QStringLiteral("6001"), 0, QStringLiteral("002"));
    // Account 6001 has two near misses: a row for user 002, and this one for 001 with LX 1, which
    // must not count as a right to the account.
    qm::testing::locked(db()).execute(
        QStringLiteral("INSERT INTO CateQX (AccountID, Cate, LX, iswl) VALUES ('001', '6001', 1, 0)"));
    VoucherRights rights(db(), QStringLiteral("001"));
    const struct {
        const char* code;
        bool allowed;
    } cases[] = {
        {"1001", true},                              // granted itself
        {"1001-01", false},                          // an ordinary grant covers no sub-account
        {"1122-0007", true},                         // partner grant covers the accounts directly below
        {"1122", true},                              // ... and, being first-level, the account itself
        {"1122-0007-01", false}, {"5001-01", false}, // an ordinary account's grant reaches no further down
        {"2202-01", true},       {"6001", false},    // another user's grant, and a book right, give nothing
    };
    for (const auto& c : cases)
        EXPECT_EQ(rights.mayUse(QString::fromLatin1(c.code)), c.allowed) << c.code;

    // A line without an account asks for the empty code, as a right may name it.
    EXPECT_FALSE(rights.mayUse(QString()));
    // The same `rights` object sees this new row at once, so it cannot be answering from grants
    // read when it was built.
    grant(QStringLiteral(""));
    EXPECT_TRUE(rights.mayUse(QString()));
}

QM_INSTANTIATE_ENGINES(VoucherRightsTest);

} // namespace
} // namespace qm::vouchers
