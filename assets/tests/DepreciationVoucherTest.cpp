/*
 * Takes depreciation rows the whole way to a booked voucher and checks the tables at the end.
 * DepreciationAllocation splits the amounts by department and account shares into summary rows and
 * voucher lines, AssetVoucherCommand asks the user and writes the lines, and
 * DepreciationSettlement then stamps the history rows and moves rows and cards to the amounts
 * really booked. The fixture builds cards, shares and rows in that order, because a history row is
 * computed from its card. The later tests change the data between allocation and writing, or
 * delete the voucher, and check that nothing is left half done.
 */
#include "assets/common/AssetVoucherCommand.h"
#include "platform/testing/LockedWrites.h"
#include "assets/depreciation/DepreciationAllocation.h"
#include "assets/depreciation/DepreciationRun.h"
#include "assets/depreciation/DepreciationSettlement.h"
#include "assets/tests/AssetsFixture.h"
#include "core/SignInContext.h"
#include "platform/db/Connection.h"
#include "platform/testing/ScriptedDialogs.h"
#include "vouchers/common/VoucherAsRead.h"
#include "vouchers/entry/VoucherDeletion.h"
#include "vouchers/tests/VoucherFixture.h"

namespace qm::assets {
namespace {

// Two parallel comma lists become pairs by position. An empty list of pairs is a valid answer,
// meaning no dimensions, while std::nullopt is a refusal; callers must keep the two apart.
TEST(DimensionPairs, SplitsParallelListsOrRefusesThem)
{
    using Pairs = DimensionPairs;
    // The comma ends an item: "BMHS_ID,XMHS_ID" holds one field against the two ids of "12,7," and
    // is refused. A text without a comma still counts as one item, as "BMHS_ID" with "12" shows.
    // An empty field name or an id that is no number refuses the whole pair of lists, not just the
    // one item.
    const struct {
        const char* fields;
        const char* ids;
        std::optional<Pairs> pairs;
        // clang-format off
    } cases[] = {
        {"BMHS_ID,", "12,", Pairs{{QStringLiteral("BMHS_ID"), 12}}},
        {"BMHS_ID,XMHS_ID,", "12,7,", Pairs{{QStringLiteral("BMHS_ID"), 12}, {QStringLiteral("XMHS_ID"), 7}}},
        {"BMHS_ID", "12", Pairs{{QStringLiteral("BMHS_ID"), 12}}},
        {"", "", Pairs{}},
        {"  ", "", Pairs{}},
        {"BMHS_ID,XMHS_ID", "12,7,", std::nullopt},   // the field after the last comma is no item
        {"BMHS_ID,", "", std::nullopt},
        {"BMHS_ID,XMHS_ID,", "12,", std::nullopt},
        {"BMHS_ID,,", "12,7,", std::nullopt},
        {"BMHS_ID,", "甲,", std::nullopt},
    };
    // clang-format on
    for (const auto& c : cases)
        EXPECT_EQ(splitDimensionPairs(QString::fromUtf8(c.fields), QString::fromUtf8(c.ids)), c.pairs)
            << c.fields << " / " << c.ids;
    // Many pairs on one line: no limit.
    QString fields;
    QString ids;
    for (int i = 1; i <= 12; ++i) {
        fields += QStringLiteral("F%1,").arg(i);
        ids += QStringLiteral("%1,").arg(i);
    }
    EXPECT_EQ(splitDimensionPairs(fields, ids)->size(), 12);
}

// Assets with their department and expense-account shares, depreciation rows of May 2024, and an
// opened account set; the business date is 2024-05-15.
class DepreciationVoucherTest : public testing::AssetsTest {
protected:
    void SetUp() override
    {
        AssetsTest::SetUp();
        // The books open in January 2024 and no month is closed, so a voucher in May is allowed.
        // The test of the writer's refusals changes these same columns to bring each refusal
        // about.
        qm::testing::locked(db()).execute(QStringLiteral("UPDATE JZOption SET JianZhang = ?, JianZhangM = 1, JieZhangM = NULL"),
                                          {QDate(2024, 1, 1)});
        // Departments 3 and 5 share a name on purpose: grouping by name and grouping by ID give
        // different results for them.
        qm::testing::locked(db()).execute(
            QStringLiteral("INSERT INTO BMHS_ID (ID, Name) VALUES (3, '销售部'), (4, '生产部'), (5, '销售部')"));
        // The account names matter as well as the codes, since the allocation's lines carry the
        // name found for each code.
        addAccount(QStringLiteral("6602"), QStringLiteral("管理费用"), QStringLiteral("管理费用"));
        addAccount(QStringLiteral("6601"), QStringLiteral("销售费用"), QStringLiteral("销售费用"));
        addAccount(QStringLiteral("1602"), QStringLiteral("累计折旧"), QStringLiteral("累计折旧"));
        addAccount(QStringLiteral("1603"), QStringLiteral("减值准备"), QStringLiteral("减值准备"));
    }
    void card(const QString& number, double cost, int method = 1, const QString& depreciationAccount = QStringLiteral("1602"))
    {
        // The card starts with nothing depreciated, so JingZhi equals the cost. The 10000 in
        // ZheJiuFFXG is the total workload that the workload test shares out between departments;
        // the other tests use method 1 and do not look at it.
        qm::testing::locked(db()).execute(
            QStringLiteral("INSERT INTO GDZCDJB (BianHao, Name, ZheJiuFF, YuanZhi, LeiJiZJ, JingZhi, ZheJiuFFXG, LeiJiZJKM) "
                           "VALUES (?, '车床', ?, ?, 0, ?, 10000, ?)"),
            {number, method, cost, cost, depreciationAccount});
    }
    void department(const QString& number, int id, double share)
    {
        // Shares are percentages, 60 and 40 for example. XuHao continues from the rows the asset
        // already has, so the first call gives 1 and the second 2, which is why the number is
        // bound twice.
        qm::testing::locked(db()).execute(QStringLiteral("INSERT INTO GDZCsybm (BianHao, BuMen, BiLi, XuHao) VALUES (?, ?, ?, "
                                                         "(SELECT count(*) + 1 FROM GDZCsybm WHERE BianHao = ?))"),
                                          {number, id, share, number});
    }
    void account(const QString& number, const QString& code, double share, const QString& fields = {}, const QString& ids = {})
    {
        // The two lists use the form tested above, such as "BMHS_ID," with "4,". Left empty, they
        // give the account no dimensions.
        qm::testing::locked(db()).execute(
            QStringLiteral("INSERT INTO GDZChskm (BianHao, KeMuDM, BiLi, HeSuanXMLB, HeSuanID, XuHao) VALUES (?, ?, ?, ?, ?, "
                           "(SELECT count(*) + 1 FROM GDZChskm WHERE BianHao = ?))"),
            {number, code, share, fields, ids, number});
    }
    // The month's row of an asset, with the card advanced as the run leaves it.
    void row(const QString& number, double amount, const QDate& date = QDate(2024, 5, 15))
    {
        // The history row must be inserted before the card is updated, because LJZJ and JZ are
        // computed from the card's figures as they stand. In the other order the amount would be
        // counted twice: a first row of 100 would show 200 in LJZJ. Without a card of that number
        // the SELECT finds nothing and no row is added.
        qm::testing::locked(db()).execute(
            QStringLiteral("INSERT INTO GDZCzhejiu (BianHao, ZheJiuRQ, ZheJiuJE, LJZJ, JZ) "
                           "SELECT BianHao, ?, ?, LeiJiZJ + ?, JingZhi - ? FROM GDZCDJB WHERE BianHao = ?"),
            {date, amount, amount, amount, number});
        qm::testing::locked(db()).execute(
            QStringLiteral("UPDATE GDZCDJB SET LeiJiZJ = LeiJiZJ + ?, JingZhi = JingZhi - ? WHERE BianHao = ?"),
            {amount, amount, number});
    }
    // A card shared half and half, run for April and May at 100.01: each half rounds to 50.00
    // (halves to even), so each month settles 0.01 lower.
    void twoMonthsOfHalves()
    {
        // April has to be added before May, since May builds on the card April leaves. Before any
        // voucher, April's row holds LJZJ 100.01 and JZ 5899.99, May's 200.02 and 5799.98, and the
        // card matches May's.
        card(QStringLiteral("00000001"), 6000);
        department(QStringLiteral("00000001"), 3, 50);
        department(QStringLiteral("00000001"), 4, 50);
        account(QStringLiteral("00000001"), QStringLiteral("6602"), 100);
        row(QStringLiteral("00000001"), 100.01, QDate(2024, 4, 30));
        row(QStringLiteral("00000001"), 100.01, QDate(2024, 5, 15));
    }
    // A plain asset: one department, one account, its month's row.
    void plain(const QString& number, double amount)
    {
        card(number, 6000);
        department(number, 3, 100);
        account(number, QStringLiteral("6602"), 100);
        row(number, amount);
    }
    AssetCondition unvouchered() const
    {
        // Selects rows without a voucher number. The firstOpen of 1 May does not shut out earlier
        // rows here: tests with rows of 30 April get them through this same condition.
        AssetCondition c;
        c.voucher = AssetCondition::Voucher::Unmade;
        c.firstOpen = QDate(2024, 5, 1);
        return c;
    }
    DepreciationAllocation::Outcome allocate(const AssetCondition& condition)
    {
        // The tree choice covers everything, so the condition alone narrows the rows.
        return DepreciationAllocation(db(), gZJFF).allocate(TreeChoice{TreeChoice::All}, condition);
    }
    DepreciationAllocation::Outcome allocate() { return allocate(unvouchered()); }
    // Writes the allocation's voucher with its settlement, answering Yes.
    vouchers::WriteResult voucher(const Allocation& a, vouchers::VoucherPickers& pickers = vouchers::defaultVoucherPickers())
    {
        // The answer is queued before the command starts, because the question is put while the
        // command runs.
        dialogs.answer(ui::Answer::Yes, QStringLiteral("是否继续？"));
        AssetVoucherWriter writer(db(), AssetVoucherWriter::kDepreciationWarning);
        // The settlement gets the rows as the allocation read them, together with the number and
        // date the writer has just given the voucher. It can still refuse at this point, and the
        // voucher then goes as well, as the tests with a second workstation show.
        return AssetVoucherCommand::run(
            writer, a.drafts(),
            [&](const vouchers::WriteResult& written) { return DepreciationSettlement(db(), gUserName).settle(a.rows, written); },
            nullptr, pickers);
    }
    // The window's command over lines of its own, without a stamp.
    vouchers::WriteResult command(std::vector<vouchers::VoucherLineDraft> lines)
    {
        // The empty callback means no settlement: a voucher written this way would leave the
        // depreciation rows unstamped. It suits the cases that must fail or be declined before
        // that step.
        AssetVoucherWriter writer(db(), AssetVoucherWriter::kDepreciationWarning);
        return AssetVoucherCommand::run(writer, std::move(lines), {}, nullptr);
    }
    void addVoucher(int autoNum, int cerID, const QDate& date)
    {
        // This adds a header without lines, which is enough for the checks on dates and numbers.
        // AutoNum has to differ for each voucher, while CerID may repeat in another month, as with
        // number 1 in both May and June below.
        qm::testing::locked(db()).execute(
            QStringLiteral("INSERT INTO CerGather (AutoNum, CerID, CerDate, Enclosure, ZhiDan) VALUES (?, ?, ?, 0, 'x[x]')"),
            {autoNum, cerID, date});
    }
    QString money(const QString& sql, const QVariantList& params = {})
    {
        // Comparing text with two decimals keeps small floating-point differences between column
        // types out of the checks. A NULL becomes 0.00, because an empty QVariant converts to 0,
        // so an expected 0.00 does not prove that a value was stored.
        return core::Money::fromDouble(value(sql, params).toDouble()).fixedText();
    }
    qm::testing::ScriptedDialogs dialogs;
};

TEST_P(DepreciationVoucherTest, SharesAreRoundedOnceAndNoResidueIsPlaced)
{
    // Each share is worked out from the full amount and rounded once. For 100.01, 60% x 50% is
    // 30.003 and 40% x 50% is 20.002, giving 30.00 twice and 20.00 twice, 100.00 in all. The
    // missing 0.01 is not added to any line; the settlement takes it off the row later.
    card(QStringLiteral("00000001"), 12000);
    department(QStringLiteral("00000001"), 3, 60);
    department(QStringLiteral("00000001"), 4, 40);
    account(QStringLiteral("00000001"), QStringLiteral("6602"), 50);
    account(QStringLiteral("00000001"), QStringLiteral("6601"), 50);
    row(QStringLiteral("00000001"), 100.01);
    card(QStringLiteral("00000002"), 500);
    department(QStringLiteral("00000002"), 3, 50);
    department(QStringLiteral("00000002"), 4, 50);
    account(QStringLiteral("00000002"), QStringLiteral("6602"), 100);
    row(QStringLiteral("00000002"), 0.25);

    const DepreciationAllocation::Outcome o = allocate();
    ASSERT_TRUE(o.result) << o.result.message.toStdString();
    const Allocation& a = o.allocation;
    ASSERT_EQ(a.rows.size(), 2u);
    EXPECT_EQ(a.rows[0].allocated.fixedText(), QStringLiteral("100.00")) << "30.00, 30.00, 20.00 and 20.00";
    EXPECT_EQ(a.rows[1].allocated.fixedText(), QStringLiteral("0.24")) << "two halves of 0.25 go to the even 0.12";
    EXPECT_EQ(a.total.fixedText(), QStringLiteral("100.24"));

    // Department 4 (生产部) and 3 (销售部), two accounts each; subtotals per department and the total.
    QStringList shown;
    // The department name stands on the first row of its block and is blank on the next. Cost is
    // shared like the amount: 12000 x 30% = 3600, and with half of 500 added, 3850 for 6602 in
    // department 3.
    for (const SummaryRow& s : a.summary)
        shown << s.department + u'|' + s.expenseCode + u'|' + s.amount.fixedText() + u'|' + s.cost.fixedText();
    EXPECT_EQ(shown, (QStringList{QStringLiteral("销售部|6601|30.00|3600.00"), QStringLiteral("|6602|30.12|3850.00"),
                                  QStringLiteral("销售部小计||60.12|7450.00"), QStringLiteral("生产部|6601|20.00|2400.00"),
                                  QStringLiteral("|6602|20.12|2650.00"), QStringLiteral("生产部小计||40.12|5050.00"),
                                  QStringLiteral("合计||100.24|12500.00")}));

    // Debits by department, then the one credit.
    QStringList lines;
    // The voucher lines begin with 生产部, whereas the summary begins with 销售部, so the two orders
    // must not be taken for one another. The credit is the sum of the rounded debits, 100.24, and
    // not the 100.26 of the two rows; otherwise the voucher would not balance.
    for (const AllocationLine& l : a.lines)
        lines << l.draft.Summary + u'|' + l.draft.CateCode + u'|' + l.draft.Debit.fixedText() + u'|' + l.draft.Credit.fixedText()
                     + u'|' + l.accountName;
    EXPECT_EQ(lines,
              (QStringList{QStringLiteral("生产部|6601|20.00|0.00|销售费用"), QStringLiteral("生产部|6602|20.12|0.00|管理费用"),
                           QStringLiteral("销售部|6601|30.00|0.00|销售费用"), QStringLiteral("销售部|6602|30.12|0.00|管理费用"),
                           QStringLiteral("计提折旧|1602|0.00|100.24|累计折旧")}));
}

TEST_P(DepreciationVoucherTest, WorkloadSharesComeFromTheRowsOwnMonth)
{
    card(QStringLiteral("00000001"), 12000, 2);
    department(QStringLiteral("00000001"), 4, 60);
    department(QStringLiteral("00000001"), 3, 40);
    account(QStringLiteral("00000001"), QStringLiteral("6602"), 100);
    // The amount fits April's workload: 12000 / 10000 x 500 = 600. With May's 900 it would be
    // 1080.
    row(QStringLiteral("00000001"), 600, QDate(2024, 4, 30));
    // April's workload, saved twice: the later row counts; May's plays no part for April's row.
    qm::testing::locked(db()).execute(
        QStringLiteral("INSERT INTO GDZCgzl (BianHao, RiQi, GongZuoLiang, Lock) VALUES ('00000001', ?, 450, 1), "
                       "('00000001', ?, 500, 1), ('00000001', ?, 900, 0)"),
        {QDate(2024, 4, 2), QDate(2024, 4, 20), QDate(2024, 5, 3)});
    const Allocation a = allocate().allocation;
    // The rows are 销售部 and its subtotal at 0 and 1, 生产部 and its subtotal at 2 and 3, and the total
    // at 4. The indexes below rely on this order, which is not the order in which the shares were
    // added.
    ASSERT_EQ(a.summary.size(), 5u) << "two departments with their subtotals, and the total";
    const SummaryRow& production = a.summary[2];
    EXPECT_EQ(production.department, QStringLiteral("生产部"));
    // Both workloads follow the department's 60%: 6000 of the card's 10000, and 300 of April's
    // 500. The other department gets the remaining 200 for the month.
    EXPECT_EQ(production.totalWorkload.plainText(), QStringLiteral("6000"));
    EXPECT_EQ(production.monthWorkload.plainText(), QStringLiteral("300"));
    EXPECT_EQ(production.method, QStringLiteral("工作量法"));
    EXPECT_EQ(a.summary[0].monthWorkload.plainText(), QStringLiteral("200"));
    EXPECT_FALSE(a.summary[1].plainWorkload) << "a subtotal before the last shows two decimals";
    EXPECT_TRUE(a.summary[3].plainWorkload);
    EXPECT_EQ(a.summary[4].department, QStringLiteral("合计"));
    EXPECT_EQ(a.summary[4].monthWorkload.plainText(), QStringLiteral("500"));
    EXPECT_EQ(a.summary[4].totalWorkload.plainText(), QStringLiteral("10000"));
}

TEST_P(DepreciationVoucherTest, OneSummaryRowStandsAloneAndNamesakeDepartmentsShareABlock)
{
    plain(QStringLiteral("00000001"), 50);
    Allocation a = allocate().allocation;
    // A single detail row gets neither a subtotal nor a total row, so the grand total has to be
    // read from the allocation's total and not from the last summary row.
    ASSERT_EQ(a.summary.size(), 1u);
    EXPECT_EQ(a.total.fixedText(), QStringLiteral("50.00"));
    EXPECT_EQ(a.lines.size(), 2u);

    // Departments 3 and 5 are both 销售部: one block, one subtotal, one debit line.
    card(QStringLiteral("00000002"), 900);
    department(QStringLiteral("00000002"), 5, 100);
    account(QStringLiteral("00000002"), QStringLiteral("6602"), 100);
    row(QStringLiteral("00000002"), 15);
    a = allocate().allocation;
    // Two detail rows, one subtotal and the total make four. The second detail row has a blank
    // department although its ID is 5, not 3, because the block goes by name.
    ASSERT_EQ(a.summary.size(), 4u);
    EXPECT_EQ(a.summary[0].department, QStringLiteral("销售部"));
    EXPECT_EQ(a.summary[1].department, QString());
    EXPECT_EQ(a.summary[2].department, QStringLiteral("销售部小计"));
    ASSERT_EQ(a.lines.size(), 2u);
    // 50 from department 3 and 15 from department 5 meet in one debit, as summary, account and
    // dimensions are the same.
    EXPECT_EQ(a.lines[0].draft.Debit.fixedText(), QStringLiteral("65.00"));
}

TEST_P(DepreciationVoucherTest, SharesThatCannotBeBookedRefuseTheAllocation)
{
    // This asset has nothing wrong with it. It shows that one good asset does not save the
    // allocation and that the message leaves it out.
    plain(QStringLiteral("00000001"), 50);
    card(QStringLiteral("00000002"), 900); // a department that is gone
    department(QStringLiteral("00000002"), 9, 100);
    account(QStringLiteral("00000002"), QStringLiteral("6602"), 100);
    row(QStringLiteral("00000002"), 15);
    card(QStringLiteral("00000003"), 900); // an account deleted from the chart
    department(QStringLiteral("00000003"), 3, 100);
    account(QStringLiteral("00000003"), QStringLiteral("6699"), 100);
    row(QStringLiteral("00000003"), 15);
    card(QStringLiteral("00000004"), 900); // departments totalling 90
    department(QStringLiteral("00000004"), 3, 50);
    department(QStringLiteral("00000004"), 4, 40);
    account(QStringLiteral("00000004"), QStringLiteral("6602"), 100);
    row(QStringLiteral("00000004"), 15);
    card(QStringLiteral("00000005"), 900); // no shares at all
    row(QStringLiteral("00000005"), 15);
    card(QStringLiteral("00000006"), 900); // dimension lists that do not pair
    department(QStringLiteral("00000006"), 3, 100);
    account(QStringLiteral("00000006"), QStringLiteral("6602"), 100, QStringLiteral("BMHS_ID,XMHS_ID,"), QStringLiteral("3,"));
    row(QStringLiteral("00000006"), 15);
    card(QStringLiteral("00000007"), 900); // a dimension no longer defined
    department(QStringLiteral("00000007"), 3, 100);
    account(QStringLiteral("00000007"), QStringLiteral("6602"), 100, QStringLiteral("NOSUCH_ID,"), QStringLiteral("3,"));
    row(QStringLiteral("00000007"), 15);
    const DepreciationAllocation::Outcome o = allocate();
    ASSERT_FALSE(o.result);
    QStringList expected;
    // All six faults are collected before the allocation is refused, one line per asset in number
    // order, so the user can correct them in one go.
    for (int i = 2; i <= 7; ++i)
        expected << DepreciationAllocation::faultyShares(QStringLiteral("0000000%1").arg(i));
    EXPECT_EQ(o.result.message, expected.join(u'\n'));
    // The expected lines above are built with faultyShares itself and would follow any change in
    // its wording; this literal is what pins the text.
    EXPECT_EQ(DepreciationAllocation::faultyShares(QStringLiteral("00000002")),
              QStringLiteral("[00000002] 原始记录的使用部门或折旧费用科目不正确, 请检查。"));
}

TEST_P(DepreciationVoucherTest, TheVoucherBooksTheSharesAndSettlesRowAndCard)
{
    // The dimension has to be registered before the allocation, since an account naming an
    // undefined one is refused, as NOSUCH_ID is in the test above.
    addDimension(QStringLiteral("BMHS_ID"), QStringLiteral("部门"));
    card(QStringLiteral("00000001"), 12000);
    // With the accounts at 50% each, department 3 gets 16.66665 twice, rounded to 16.67, and
    // department 4 gets 33.33335 twice, rounded to 33.33.
    for (int id : {3, 4})
        department(QStringLiteral("00000001"), id, id == 3 ? 33.3333 : 66.6667);
    account(QStringLiteral("00000001"), QStringLiteral("6602"), 50);
    account(QStringLiteral("00000001"), QStringLiteral("6601"), 50, QStringLiteral("BMHS_ID,"), QStringLiteral("4,"));
    row(QStringLiteral("00000001"), 100);
    plain(QStringLiteral("00000002"), 40);
    const Allocation a = allocate().allocation;
    ASSERT_FALSE(a.empty());
    const vouchers::WriteResult w = voucher(a);
    ASSERT_TRUE(w.written()) << w.result.message.toStdString();
    EXPECT_EQ(w.cerID, 1);
    EXPECT_EQ(dialogs.texts().back(), QStringLiteral("成功生成 < 1 > 号凭证!"));
    // The first message is the warning that asks whether to go on, the last one the report of
    // success; the icons are pinned in that order.
    EXPECT_EQ(dialogs.messages().front().icon, ui::Icon::Exclamation);
    EXPECT_EQ(dialogs.messages().back().icon, ui::Icon::Question);
    // The voucher header holds demo[演示], while the JiZhangYuan stamp on the depreciation rows,
    // checked at the end, holds 演示 alone.
    EXPECT_EQ(value(QStringLiteral("SELECT ZhiDan FROM CerGather")).toString(), QStringLiteral("demo[演示]"));
    EXPECT_EQ(money(QStringLiteral("SELECT sum(Debit_fs) FROM CerDetail")), QStringLiteral("140.00"));
    EXPECT_EQ(money(QStringLiteral("SELECT sum(Credit_fs) FROM CerDetail")), QStringLiteral("140.00"));
    // The count helper serves here to read a single integer: the line must carry the 4 from the
    // account's own id list.
    EXPECT_EQ(count(QStringLiteral("SELECT BMHS_ID FROM CerDetail WHERE ClassCate = '6601' AND Summary = '生产部'")), 4);

    // 16.67 + 16.67 + 33.33 + 33.33: the row, its card and the voucher agree whatever the difference.
    const QString sum = money(QStringLiteral("SELECT ZheJiuJE FROM GDZCzhejiu WHERE BianHao = '00000001'"));
    // The difference between the amount booked and the amount run. The checks add it to LJZJ and
    // LeiJiZJ and take it from JZ and JingZhi. With shares of 16.67, 16.67, 33.33 and 33.33 the
    // sum is 100.00 and the difference 0.00; the next test has one that is not zero.
    const core::Money d = core::Money::fromText(sum) - core::Money::fromText(QStringLiteral("100"));
    EXPECT_EQ(money(QStringLiteral("SELECT LJZJ FROM GDZCzhejiu WHERE BianHao = '00000001'")),
              (core::Money::fromText(QStringLiteral("100")) + d).fixedText());
    EXPECT_EQ(money(QStringLiteral("SELECT LeiJiZJ FROM GDZCDJB WHERE BianHao = '00000001'")),
              (core::Money::fromText(QStringLiteral("100")) + d).fixedText());
    EXPECT_EQ(money(QStringLiteral("SELECT JingZhi FROM GDZCDJB WHERE BianHao = '00000001'")),
              (core::Money::fromText(QStringLiteral("11900")) - d).fixedText());
    EXPECT_EQ(money(QStringLiteral("SELECT JZ FROM GDZCzhejiu WHERE BianHao = '00000001'")),
              (core::Money::fromText(QStringLiteral("11900")) - d).fixedText());
    EXPECT_EQ(money(QStringLiteral("SELECT ZheJiuJE FROM GDZCzhejiu WHERE BianHao = '00000002'")), QStringLiteral("40.00"));
    EXPECT_EQ(count(QStringLiteral(
                        "SELECT count(*) FROM GDZCzhejiu WHERE PingZhengHao = 1 AND JiZhangYuan = '演示' AND PingZhengRQ = ?"),
                    {QDate(2024, 5, 15)}),
              2);
}

TEST_P(DepreciationVoucherTest, ThreeThirdsOfAHundredSettleAt99Point99)
{
    card(QStringLiteral("00000001"), 12000);
    // The percentages total exactly 100, so the allocation accepts them, yet each gives 33.33 and
    // together 99.99. The missing 0.01 stays in the asset: 12000 - 99.99 = 11900.01, on the
    // history row and on the card alike.
    for (int id : {3, 4, 5})
        department(QStringLiteral("00000001"), id, id == 5 ? 33.3334 : 33.3333);
    account(QStringLiteral("00000001"), QStringLiteral("6602"), 100);
    row(QStringLiteral("00000001"), 100);
    ASSERT_TRUE(voucher(allocate().allocation).written());
    EXPECT_EQ(money(QStringLiteral("SELECT ZheJiuJE FROM GDZCzhejiu")), QStringLiteral("99.99"));
    EXPECT_EQ(money(QStringLiteral("SELECT LJZJ FROM GDZCzhejiu")), QStringLiteral("99.99"));
    EXPECT_EQ(money(QStringLiteral("SELECT JZ FROM GDZCzhejiu")), QStringLiteral("11900.01"));
    EXPECT_EQ(money(QStringLiteral("SELECT LeiJiZJ FROM GDZCDJB")), QStringLiteral("99.99"));
    EXPECT_EQ(money(QStringLiteral("SELECT JingZhi FROM GDZCDJB")), QStringLiteral("11900.01"));
}

// The expense account asks a cash-flow item of each line. The day's refusals come after the
// question and before the item is asked for: the pickers hold no answer, and one asked fails.
TEST_P(DepreciationVoucherTest, TheWriterRefusesClosedMonthsAndLaterDatesBeforeAskingTheItems)
{
    qm::testing::locked(db()).execute(QStringLiteral("UPDATE Category SET cashrun_ID = 1 WHERE Code = '6602'"));
    qm::testing::locked(db()).execute(
        QStringLiteral("INSERT INTO cashrunoffName (cashRunoffID, cashItemID, cashRunoffName) VALUES (5, 1, '支付的其他现金')"));
    plain(QStringLiteral("00000001"), 50);
    // One allocation serves all the cases, because a refused write leaves the rows unstamped and
    // their amounts unchanged.
    const Allocation a = allocate().allocation;
    // An empty voucherDate means that the case needs no earlier voucher. In the last case April is
    // closed, which does not hinder a voucher in May; the refusal comes from the voucher dated 16
    // May, one day after the business date.
    const struct {
        const char* setup;
        QDate voucherDate;
        const char* refusal;
    } cases[] = {
        {"UPDATE JZOption SET JianZhang = NULL", {}, "建帐参数不正确,请确认是否已经正确建账!"},
        {"UPDATE JZOption SET JianZhangM = 6", {}, "凭证日期不能小于建账月份!"},
        {"UPDATE JZOption SET JieZhangM = 5", {}, "5 月份已经结帐!"},
        {"UPDATE JZOption SET JieZhangM = 4", QDate(2024, 5, 16), "存在比此日期大的凭证日期 [2024-05-16 ]， 请重新选择日期!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.setup);
        // Each case changes the account set, so the settings go back to the opened state first;
        // otherwise one case's refusal would hide the next one's.
        qm::testing::locked(db()).execute(QStringLiteral("UPDATE JZOption SET JianZhang = ?, JianZhangM = 1, JieZhangM = NULL"),
                                          {QDate(2024, 1, 1)});
        qm::testing::locked(db()).execute(QStringLiteral("DELETE FROM CerGather"));
        qm::testing::locked(db()).execute(QString::fromUtf8(c.setup));
        if (c.voucherDate.isValid())
            addVoucher(1, 1, c.voucherDate);
        // Messages of earlier cases are dropped, because the comparison below expects exactly two:
        // the question and then the refusal.
        dialogs.clearShown();
        vouchers::testing::ScriptedPickers pickers;
        const vouchers::WriteResult w = voucher(a, pickers);
        EXPECT_FALSE(w.written());
        EXPECT_EQ(dialogs.texts(), (QStringList{AssetVoucherWriter(db(), AssetVoucherWriter::kDepreciationWarning).question(),
                                                QString::fromUtf8(c.refusal)}));
        EXPECT_TRUE(pickers.asked().isEmpty()) << pickers.asked().join(u'|').toStdString();
        EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM GDZCzhejiu WHERE PingZhengHao IS NOT NULL")), 0);
    }
    // A voucher of the same day, or of the next month, does not block; the item is asked then.
    qm::testing::locked(db()).execute(QStringLiteral("DELETE FROM CerGather"));
    // April is still closed from the last case. The voucher of 1 June is later than the business
    // date but lies in another month, so it does not count as a later date.
    addVoucher(1, 1, QDate(2024, 5, 15));
    addVoucher(2, 1, QDate(2024, 6, 1));
    vouchers::testing::ScriptedPickers pickers;
    pickers.item(QStringLiteral("5"));
    ASSERT_TRUE(voucher(a, pickers).written());
    // The item is asked for once, for the debit on 6602; the credit on 1602 has no cashrun_ID set
    // and asks for nothing.
    EXPECT_EQ(pickers.asked(), QStringList{QStringLiteral("pick cashrun|6602|现金流量")});
    EXPECT_EQ(value(QStringLiteral("SELECT CashRun_ID FROM CerDetail WHERE ClassCate = '6602'")).toInt(), 5);
}

TEST_P(DepreciationVoucherTest, AGapTakesItsNumberAndTheRowsCarryTheDateWritten)
{
    plain(QStringLiteral("00000001"), 50);
    // May has numbers 1, 2 and 4, so 3 is free. The new voucher takes it together with the date of
    // number 4, 10 May, instead of the business date of 15 May, which keeps dates rising with the
    // numbers. The settlement must therefore stamp the date the writer returns and not the
    // business date.
    addVoucher(1, 1, QDate(2024, 5, 2));
    addVoucher(2, 2, QDate(2024, 5, 8));
    addVoucher(3, 4, QDate(2024, 5, 10));
    const vouchers::WriteResult w = voucher(allocate().allocation);
    ASSERT_TRUE(w.written());
    EXPECT_EQ(w.cerID, 3);
    EXPECT_EQ(w.cerDate, QDate(2024, 5, 10));
    EXPECT_EQ(value(QStringLiteral("SELECT PingZhengRQ FROM GDZCzhejiu")).toDate(), QDate(2024, 5, 10));
    EXPECT_EQ(value(QStringLiteral("SELECT PingZhengHao FROM GDZCzhejiu")).toInt(), 3);
}

TEST_P(DepreciationVoucherTest, DecliningOrAFailingLineLeavesNoVoucherAndNoStamp)
{
    plain(QStringLiteral("00000001"), 50);
    card(QStringLiteral("00000002"), 900);
    department(QStringLiteral("00000002"), 4, 100);
    // A dimension defined without its voucher-line column: the line's insert fails.
    qm::testing::locked(db()).execute(QStringLiteral("INSERT INTO FZHS (Name, Field) VALUES ('幽灵', 'GHOST_ID')"));
    qm::testing::locked(db()).execute(QStringLiteral("CREATE TABLE GHOST_ID (ID INTEGER PRIMARY KEY, Name VARCHAR(20))"));
    qm::testing::locked(db()).execute(QStringLiteral("INSERT INTO GHOST_ID (ID, Name) VALUES (1, '幽灵一')"));
    account(QStringLiteral("00000002"), QStringLiteral("6602"), 100, QStringLiteral("GHOST_ID,"), QStringLiteral("1,"));
    row(QStringLiteral("00000002"), 15);
    // The allocation accepts GHOST_ID, because the dimension is registered and has a table of its
    // own; the fault shows only when the voucher lines are written.
    const Allocation a = allocate().allocation;
    dialogs.answer(ui::Answer::No, QStringLiteral("生成凭证后，固定资产及折旧信息不可修改和删除！\n\n               是否继续？"));
    EXPECT_FALSE(command(a.drafts()).written());
    EXPECT_EQ(dialogs.messages().size(), 1u) << "declining shows nothing more";

    // The same lines, now answered with Yes, fail while being written. Header, lines and stamps
    // must all be gone afterwards, including those of the first asset, which has no fault of its
    // own.
    const vouchers::WriteResult w = voucher(a);
    EXPECT_FALSE(w.written());
    EXPECT_TRUE(dialogs.texts().back().startsWith(QStringLiteral("错误"))) << dialogs.texts().back().toStdString();
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM CerGather")), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM CerDetail")), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM GDZCzhejiu WHERE PingZhengHao IS NOT NULL")), 0);
    EXPECT_EQ(money(QStringLiteral("SELECT ZheJiuJE FROM GDZCzhejiu WHERE BianHao = '00000001'")), QStringLiteral("50.00"));

    // Lines whose debits and credits differ are refused by the writer (the chart readable again:
    // the items an account demands are asked before the write).
    qm::testing::locked(db()).execute(QStringLiteral("DELETE FROM FZHS WHERE Field = 'GHOST_ID'"));
    std::vector<vouchers::VoucherLineDraft> lines = a.drafts();
    // The credit is the last line. Without it, debits of 65.00 stand against nothing, and the
    // writer refuses the voucher as unbalanced.
    lines.pop_back();
    dialogs.answer(ui::Answer::Yes);
    EXPECT_FALSE(command(lines).written());
    EXPECT_EQ(dialogs.texts().back(), QStringLiteral("借贷不平!"));
    // No line: nothing asked.
    EXPECT_FALSE(command({}).written());
}

TEST_P(DepreciationVoucherTest, ARowVoucheredMeanwhileRollsTheVoucherBack)
{
    plain(QStringLiteral("00000001"), 50);
    plain(QStringLiteral("00000002"), 20);
    // Both rows had no voucher number when they were read, and the allocation keeps that picture
    // while the table changes beneath it.
    const Allocation a = allocate().allocation;
    // Another workstation vouchers the second row between the allocation and the write.
    auto other = site().connect(accountName());
    qm::testing::locked(*other).execute(
        QStringLiteral("UPDATE GDZCzhejiu SET PingZhengHao = 7, PingZhengRQ = ? WHERE BianHao = '00000002'"),
        {QDate(2024, 5, 15)});
    // The settlement finds that the second row now has a number and refuses the whole voucher. The
    // first row, still free, must end without a stamp too, since the voucher that would have
    // covered it is rolled back.
    EXPECT_FALSE(voucher(a).written());
    EXPECT_EQ(dialogs.texts().back(), DepreciationSettlement::movedMessage());
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM CerGather")), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM GDZCzhejiu WHERE BianHao = '00000001' AND PingZhengHao IS NULL")), 1);
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM GDZCzhejiu WHERE BianHao = '00000002' AND PingZhengHao = 7 "
                                   "AND PingZhengRQ = ?"),
                    {QDate(2024, 5, 15)}),
              1)
        << "the other workstation's stamp stays";
}

TEST_P(DepreciationVoucherTest, AMonthRunAgainMeanwhileRefusesTheStaleAllocation)
{
    plain(QStringLiteral("00000001"), 120);
    const Allocation a = allocate().allocation;
    // Another workstation takes the month back and runs it again on the same date with another
    // workload: the row has the same key and no stamp, but another amount.
    const auto other = otherWorkstation();
    qm::testing::locked(*other).execute(QStringLiteral("DELETE FROM GDZCzhejiu"));
    qm::testing::locked(*other).execute(QStringLiteral("UPDATE GDZCDJB SET LeiJiZJ = 0, JingZhi = 6000"));
    qm::testing::locked(*other).execute(QStringLiteral("INSERT INTO GDZCzhejiu (BianHao, ZheJiuRQ, ZheJiuJE, LJZJ, JZ) VALUES "
                                                       "('00000001', ?, 240, 240, 5760)"),
                                        {QDate(2024, 5, 15)});
    qm::testing::locked(*other).execute(QStringLiteral("UPDATE GDZCDJB SET LeiJiZJ = 240, JingZhi = 5760"));
    // Number, date and missing stamp all still match, so the amount is what gives the change away:
    // 120 when allocated, 240 now. Without that comparison a voucher of 120 would be booked for a
    // row of 240.
    EXPECT_FALSE(voucher(a).written());
    EXPECT_EQ(dialogs.texts().back(), DepreciationSettlement::movedMessage());
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM CerGather")), 0);
    EXPECT_EQ(money(QStringLiteral("SELECT ZheJiuJE FROM GDZCzhejiu")), QStringLiteral("240.00"));
    EXPECT_EQ(money(QStringLiteral("SELECT LJZJ FROM GDZCzhejiu")), QStringLiteral("240.00"));
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM GDZCzhejiu WHERE PingZhengHao IS NULL")), 1);
}

TEST_P(DepreciationVoucherTest, TwoMonthsOfACardSettledTogetherLeaveTheCardAtItsLastRow)
{
    twoMonthsOfHalves();
    const Allocation a = allocate().allocation;
    ASSERT_EQ(a.rows.size(), 2u);
    // April goes from 100.01 to 100.00. May's LJZJ falls by 0.02, from 200.02 to 200.00: its own
    // 0.01 and the 0.01 carried over from April. The card must end on May's figures, as the last
    // row in date order.
    ASSERT_TRUE(voucher(a).written());
    QStringList rows;
    for (db::RowSet r = db().query(QStringLiteral("SELECT ZheJiuJE, LJZJ, JZ FROM GDZCzhejiu ORDER BY ZheJiuRQ")); !r.eof();
         r.moveNext())
        rows << core::Money::fromDouble(r.number(QStringLiteral("ZheJiuJE"))).fixedText() + u'|'
                    + core::Money::fromDouble(r.number(QStringLiteral("LJZJ"))).fixedText() + u'|'
                    + core::Money::fromDouble(r.number(QStringLiteral("JZ"))).fixedText();
    EXPECT_EQ(rows, (QStringList{QStringLiteral("100.00|100.00|5900.00"), QStringLiteral("100.00|200.00|5800.00")}));
    EXPECT_EQ(money(QStringLiteral("SELECT LeiJiZJ FROM GDZCDJB")), QStringLiteral("200.00"));
    EXPECT_EQ(money(QStringLiteral("SELECT JingZhi FROM GDZCDJB")), QStringLiteral("5800.00"));
}

TEST_P(DepreciationVoucherTest, ALaterRowLeftOutOfTheVoucherMovesWithTheRowsBeforeIt)
{
    twoMonthsOfHalves();
    AssetCondition april = unvouchered();
    // The range leaves May's row out of the allocation, so it gets no voucher and no stamp here.
    april.dates = AssetCondition::Range{QStringLiteral("ZheJiuRQ"), QDate(2024, 4, 1), QDate(2024, 4, 30)};
    const Allocation a = allocate(april).allocation;
    ASSERT_EQ(a.rows.size(), 1u);
    ASSERT_TRUE(voucher(a).written());
    // May's LJZJ falls from 200.02 to 200.01 and its JZ rises from 5799.98 to 5799.99, both
    // through April's 0.01. If May stayed as it was, the running figures would no longer follow
    // from April's row, and the card would not match its last row.
    EXPECT_EQ(money(QStringLiteral("SELECT LJZJ FROM GDZCzhejiu WHERE ZheJiuRQ > ?"), {QDate(2024, 5, 1)}),
              QStringLiteral("200.01"));
    EXPECT_EQ(money(QStringLiteral("SELECT JZ FROM GDZCzhejiu WHERE ZheJiuRQ > ?"), {QDate(2024, 5, 1)}),
              QStringLiteral("5799.99"));
    EXPECT_EQ(money(QStringLiteral("SELECT ZheJiuJE FROM GDZCzhejiu WHERE ZheJiuRQ > ?"), {QDate(2024, 5, 1)}),
              QStringLiteral("100.01"))
        << "its own amount waits for its voucher";
    EXPECT_EQ(money(QStringLiteral("SELECT LeiJiZJ FROM GDZCDJB")), QStringLiteral("200.01"));
}

TEST_P(DepreciationVoucherTest, AVoucheredRowIsVoucheredAgainOnlyOnceItsVoucherIsGone)
{
    plain(QStringLiteral("00000001"), 50);
    ASSERT_TRUE(voucher(allocate().allocation).written());
    AssetCondition again = unvouchered();
    // This choice selects rows that already carry a voucher number. While that voucher exists the
    // allocation is refused, so the same depreciation cannot be booked twice.
    again.voucher = AssetCondition::Voucher::MadeOpen;
    DepreciationAllocation::Outcome o = allocate(again);
    ASSERT_FALSE(o.result);
    EXPECT_EQ(o.result.message, QStringLiteral("[00000001] 已生成 1 号凭证，请先删除该凭证。"));

    // The voucher is removed straight from its tables, so the depreciation row keeps its old
    // number although no voucher answers to it. Such a row may be allocated again.
    qm::testing::locked(db()).execute(QStringLiteral("DELETE FROM CerDetail"));
    qm::testing::locked(db()).execute(QStringLiteral("DELETE FROM CerGather"));
    o = allocate(again);
    ASSERT_TRUE(o.result);
    ASSERT_EQ(o.allocation.rows.size(), 1u);
    const vouchers::WriteResult w = voucher(o.allocation);
    ASSERT_TRUE(w.written());
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM CerGather")), 1);
    // The second settlement must not add the 50 to the card again; it moves the card by the
    // difference between the booked and the recorded amount, which is zero here.
    EXPECT_EQ(money(QStringLiteral("SELECT LeiJiZJ FROM GDZCDJB")), QStringLiteral("50.00")) << "booked once";
    EXPECT_EQ(value(QStringLiteral("SELECT PingZhengHao FROM GDZCzhejiu")).toInt(), w.cerID);
}

TEST_P(DepreciationVoucherTest, DeletingTheVoucherLetsTheMonthRunAndVoucherAgainAlike)
{
    // In use since 2024-04-10, not yet depreciated.
    qm::testing::locked(db()).execute(
        QStringLiteral(
            "INSERT INTO GDZCDJB (BianHao, Name, ZheJiuFF, ZheJiuFS, YuanZhi, LeiJiZJ, JingZhi, YuJiJCZ, ZheJiuRQ, "
            "RZkaishiSYRQ, RZYiTiZJQJS, YuJiSYQJS, LeiJiZJKM, GDZCSUB) VALUES ('00000001', '车床', 1, 1, 6000, 0, 6000, "
            "0, ?, ?, 0, 60, '1602', 0)"),
        {QDate(2024, 4, 10), QDate(2024, 4, 10)});
    for (int id : {3, 4, 5})
        department(QStringLiteral("00000001"), id, id == 5 ? 33.3334 : 33.3333);
    account(QStringLiteral("00000001"), QStringLiteral("6602"), 100);
    // One month's work: store the run, then voucher what it produced. EXPECT is used because the
    // fatal ASSERT macros cannot stand in a function that returns a value.
    const auto month = [&] {
        EXPECT_TRUE(DepreciationRun(db(), gUserName).run(gWorkDate, true));
        vouchers::WriteResult w = voucher(allocate().allocation);
        EXPECT_TRUE(w.written());
        return w;
    };
    // Puts the card's line first and the lines of its history rows after it, so the length of the
    // list also tells whether a history row is left.
    const auto state = [&] {
        QStringList out;
        for (db::RowSet r = db().query(QStringLiteral("SELECT LeiJiZJ, JingZhi, RZYiTiZJQJS, ZheJiuRQ FROM GDZCDJB")); !r.eof();
             r.moveNext())
            out << core::Money::fromDouble(r.number(QStringLiteral("LeiJiZJ"))).fixedText() + u'|'
                       + core::Money::fromDouble(r.number(QStringLiteral("JingZhi"))).fixedText() + u'|'
                       + r.text(QStringLiteral("RZYiTiZJQJS")) + u'|' + r.date(QStringLiteral("ZheJiuRQ")).toString(Qt::ISODate);
        for (db::RowSet r = db().query(QStringLiteral("SELECT ZheJiuJE, LJZJ, JZ, PingZhengHao FROM GDZCzhejiu")); !r.eof();
             r.moveNext())
            out << core::Money::fromDouble(r.number(QStringLiteral("ZheJiuJE"))).fixedText() + u'|'
                       + core::Money::fromDouble(r.number(QStringLiteral("LJZJ"))).fixedText() + u'|'
                       + core::Money::fromDouble(r.number(QStringLiteral("JZ"))).fixedText() + u'|'
                       + r.text(QStringLiteral("PingZhengHao"));
        return out;
    };
    const vouchers::WriteResult first = month();
    const QStringList settled = state();
    // The run books 100 and the three shares of 33.33 settle it at 99.99, leaving 6000 - 99.99 =
    // 5900.01. The card has one period done and the run's date; the row carries voucher number 1.
    EXPECT_EQ(settled, (QStringList{QStringLiteral("99.99|5900.01|1|2024-05-15"), QStringLiteral("99.99|99.99|5900.01|1")}));

    // Deleted in voucher entry, with its depreciation: the card returns to before the run.
    vouchers::VoucherDeletion deletion(
        db(), {first.autoNum, first.cerID, first.cerDate, vouchers::VoucherAsRead::of(db(), first.autoNum)});
    ASSERT_TRUE(deletion.isDepreciationVoucher());
    ASSERT_EQ(deletion.execute(true), vouchers::VoucherDeletion::Outcome::Deleted);
    // A single entry means that the history row is gone as well. The card is back at its full
    // value, with no period done and its date at 10 April again, which makes it due for May once
    // more.
    EXPECT_EQ(state(), QStringList{QStringLiteral("0.00|6000.00|0|2024-04-10")});

    month();
    // The comparison includes the voucher number, so the second voucher must also get number 1,
    // freed by the deletion.
    EXPECT_EQ(state(), settled) << "the second run and voucher end where the first did";
}

QM_INSTANTIATE_ENGINES(DepreciationVoucherTest);

} // namespace
} // namespace qm::assets
