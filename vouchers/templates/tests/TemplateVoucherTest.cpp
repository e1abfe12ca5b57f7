// Vouchers written from computed templates: numbering into gaps, the checks before a write, lines
// skipped for a zero amount, and runs appended to the voucher written last, on both engines.

#include "vouchers/templates/TemplateVoucher.h"
#include "platform/testing/LockedWrites.h"

#include "core/SignInContext.h"
#include "vouchers/common/VoucherCheck.h"
#include "vouchers/sheet/StoredVoucherReader.h"
#include "vouchers/tests/DeskFixture.h"
#include "vouchers/tests/VoucherFixture.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace qm::vouchers {
namespace {

// Computed lines are built by hand, written as vouchers through TemplateVoucher, and read back
// from CerDetail and CerGather. A new voucher goes through add, whose result carries key, number,
// date and stamp. A later append has to present the stamp of the last write, and a result's stamp
// is good until the voucher changes again. Tests that need a competing change make it on a second
// connection, between the write and the append or from two threads at once. Refusals are checked
// by their message together with the unchanged rows.
FilledLine filled(int row, const QString& code, const QString& dir, const QString& amount,
                  const QString& summary = QStringLiteral("收现"))
{
    // The values follow the order of FilledLine's members, so a member inserted among them shifts
    // the ones behind it. Flag "0" makes this a line without quantity, and the items stay at their
    // empty default.
    return {row, summary, code, dir, core::Money::fromText(amount), QStringLiteral("0"), core::Quantity(), core::UnitPrice()};
}

// Passed as the maker, and expected back unchanged in ZhiDan.
const QString kTemplateMaker = QStringLiteral("001[张三]");

class TemplateVoucherTest : public testing::DeskTest {
protected:
    WriteResult add(const std::vector<FilledLine>& lines, const QDate& date, const QString& summary = {})
    {
        // The enclosure count is fixed at 2; the Enclosure values expected after an append build
        // on it.
        return TemplateVoucher(db()).add(lines, date, 2, summary, kTemplateMaker);
    }
    // A first voucher of 100, the only one.
    WriteResult onlyVoucher()
    {
        // With both tables empty the next voucher of the month is number 1, which the expected
        // refusal texts name.
        qm::testing::locked(db()).execute(QStringLiteral("DELETE FROM CerDetail"));
        qm::testing::locked(db()).execute(QStringLiteral("DELETE FROM CerGather"));
        return add(balanced(QStringLiteral("100.00")), QDate(2024, 3, 20));
    }
    static std::vector<FilledLine> balanced(const QString& amount)
    {
        // Both lines carry the default summary, so a second run made here agrees with the first in
        // account and summary and could be merged into it.
        return {filled(1, QStringLiteral("1001"), QStringLiteral("借"), amount),
                filled(2, QStringLiteral("5001"), QStringLiteral("贷"), amount)};
    }
    // "RowsCount code summary debit credit" of every line of the voucher.
    QStringList linesOf(int autoNum)
    {
        QStringList out;
        // An entry ends with price, debit quantity and credit quantity: "1 1001 收现 100 0 2.5 40 0"
        // is a debit of 100 at 2.5 with 40 on the debit side.
        for (db::RowSet rs = db().query(QStringLiteral("SELECT RowsCount, ClassCate, Summary, Debit_fs, Credit_fs, DJ, "
                                                       "DQuantity, CQuantity FROM CerDetail WHERE AutoNum = ? "
                                                       "ORDER BY RowsCount"),
                                        {autoNum});
             !rs.eof(); rs.moveNext())
            out << QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8")
                       .arg(rs.integer(QStringLiteral("RowsCount")))
                       .arg(rs.text(QStringLiteral("ClassCate")), rs.text(QStringLiteral("Summary")))
                       .arg(rs.number(QStringLiteral("Debit_fs")))
                       .arg(rs.number(QStringLiteral("Credit_fs")))
                       .arg(rs.number(QStringLiteral("DJ")))
                       .arg(rs.number(QStringLiteral("DQuantity")))
                       .arg(rs.number(QStringLiteral("CQuantity")));
        return out;
    }
};

TEST_P(TemplateVoucherTest, ANewVoucherFillsTheFirstGapAndTakesTheDateAfterIt)
{
    // The month holds the numbers 1, 2 and 4.
    addSimpleVoucher(1, 1, QDate(2024, 3, 3));
    addSimpleVoucher(2, 2, QDate(2024, 3, 5));
    addSimpleVoucher(3, 4, QDate(2024, 3, 9));
    const WriteResult w = add(balanced(QStringLiteral("100.00")), QDate(2024, 3, 20));
    ASSERT_TRUE(w.written()) << w.result.message.toStdString();
    // Number 3 is the first one free, while the key is simply the next, 4. The date asked for, the
    // 20th, would lie after voucher 4 of the 9th, so the voucher takes the 9th and the dates still
    // rise with the numbers.
    EXPECT_EQ(w.cerID, 3);
    EXPECT_EQ(w.autoNum, 4);
    EXPECT_EQ(w.cerDate, QDate(2024, 3, 9));
    EXPECT_EQ(value(QStringLiteral("SELECT ZhiDan FROM CerGather WHERE AutoNum = 4")).toString(), kTemplateMaker);
    EXPECT_EQ(value(QStringLiteral("SELECT Enclosure FROM CerGather WHERE AutoNum = 4")).toInt(), 2);
}

// A voucher made from a template on a cash account failed its own audit: its lines had no
// cash-flow item. The items an account demands are asked before the write, as voucher entry asks
// them, and a line left without one refuses the run with the audit's message.
TEST_P(TemplateVoucherTest, ItemsTheAccountsDemandAreAskedSoTheVoucherPassesItsAudit)
{
    addDimension(QStringLiteral("dimA"), QStringLiteral("甲"));
    addItem(QStringLiteral("dimA"), 1, QStringLiteral("甲一"));
    addCashFlow(5, QStringLiteral("销售商品收到的现金"));
    // The account demands two items, a cash-flow item and one of dimension dimA.
    addAccount({QStringLiteral("1003"), QStringLiteral("备用金"), {QStringLiteral("cashrun_ID"), QStringLiteral("dimA")}});
    const std::vector<FilledLine> template_ = {filled(1, QStringLiteral("1003"), QStringLiteral("借"), QStringLiteral("100.00")),
                                               filled(2, QStringLiteral("5001"), QStringLiteral("贷"), QStringLiteral("100.00"))};
    {
        testing::ScriptedPickers pickers;
        pickers.noItem();
        // askItems stores the answers in the lines it is given, so each attempt works on a fresh
        // copy.
        std::vector<FilledLine> lines = template_;
        EXPECT_EQ(TemplateVoucher(db()).askItems(lines, pickers).message,
                  QStringLiteral("第 <1> 行会计分录 现金流量辅助核算不能为空!"));
        // The first answer now satisfies the cash-flow question and the second one refuses the
        // dimension. The message about 甲 shows that the dimension is asked after the cash flow.
        pickers.item(QStringLiteral("5")).noItem();
        EXPECT_EQ(TemplateVoucher(db()).askItems(lines, pickers).message,
                  QStringLiteral("第 <1> 行会计分录 甲 辅助核算不能为空!"));
    }
    testing::ScriptedPickers pickers;
    pickers.item(QStringLiteral("5")).item(QStringLiteral("1"));
    std::vector<FilledLine> lines = template_;
    ASSERT_TRUE(TemplateVoucher(db()).askItems(lines, pickers));
    const WriteResult w = TemplateVoucher(db()).add(lines, QDate(2024, 3, 20), 0, {}, kTemplateMaker);
    ASSERT_TRUE(w.written()) << w.result.message.toStdString();

    // Read back and checked as the audit reads and checks it.
    const StoredVoucher stored = StoredVoucherReader(db(), 21).read(w.autoNum);
    VoucherLines read(21);
    read.replace(stored.lines);
    VoucherCheckInput input;
    // The input holds a pointer, so `read` must live until the check has run.
    input.lines = &read;
    // The callbacks stand in for the window: no account cell has a text of its own, and no account
    // is barred to the user.
    input.accountCellText = [](int) { return QString(); };
    input.mayUse = [](const QString&) { return true; };
    input.voucherNumber = QString::number(w.cerID);
    input.voucherDate = input.workDate = QDate(2024, 3, 20);
    const CheckOutcome outcome = VoucherCheck(true, true).run(input);
    // The message list may be empty, and last() must not be called on an empty list.
    EXPECT_TRUE(outcome.passed) << (outcome.messages.isEmpty() ? std::string() : outcome.messages.last().text.toStdString());
    // What was picked is the code 5; the stored voucher reads back with the name belonging to it.
    EXPECT_EQ(read.line(1).CashRunOffName, QStringLiteral("销售商品收到的现金"));
}

TEST_P(TemplateVoucherTest, AnEmptyMonthGivesNumberOne)
{
    // February's number 1 does not count in March: numbers run within a month.
    addSimpleVoucher(1, 1, QDate(2024, 2, 3));
    const WriteResult w = add(balanced(QStringLiteral("100.00")), QDate(2024, 3, 20));
    ASSERT_TRUE(w.written());
    EXPECT_EQ(w.cerID, 1);
    // No voucher of the month follows the new one, so the date asked for stands.
    EXPECT_EQ(w.cerDate, QDate(2024, 3, 20));
}

TEST_P(TemplateVoucherTest, RefusalsBeforeAWrite)
{
    // This voucher of the 21st blocks the 20th but not the 21st itself: equal dates are allowed.
    // The period checks below use the 25th, so that the later-voucher check can't answer in their
    // place.
    addSimpleVoucher(1, 1, QDate(2024, 3, 21));
    TemplateVoucher voucher(db());
    EXPECT_EQ(voucher.newVoucherRefusal(QDate(2024, 3, 20), gWorkDate).message,
              QStringLiteral("存在比此日期大的凭证日期 [2024-03-21 ]， 请重新选择日期!"));
    EXPECT_TRUE(voucher.newVoucherRefusal(QDate(2024, 3, 21), gWorkDate));
    EXPECT_EQ(voucher.newVoucherRefusal(QDate(2024, 4, 2), gWorkDate).message, QStringLiteral("凭证日期不正确!"));
    // With this period March counts as closed.
    setPeriod(QDate(2024, 1, 1), 1, 3);
    EXPECT_EQ(voucher.newVoucherRefusal(QDate(2024, 3, 25), gWorkDate).message, QStringLiteral("3 月份已经结帐!"));
    // The writer repeats the checks under its lock.
    EXPECT_EQ(add(balanced(QStringLiteral("1.00")), QDate(2024, 3, 25)).result.message, QStringLiteral("3 月份已经结帐!"));
    // The accounts now start in April, which puts the March date before the opening month.
    setPeriod(QDate(2024, 4, 1), 4, std::nullopt);
    EXPECT_EQ(voucher.newVoucherRefusal(QDate(2024, 3, 25), gWorkDate).message, QStringLiteral("凭证日期不能小于建账月份!"));
    // Without any period record there is nothing to compare the date with, and that has a refusal
    // of its own.
    removePeriod();
    EXPECT_EQ(voucher.newVoucherRefusal(QDate(2024, 3, 25), gWorkDate).message,
              QStringLiteral("建帐参数不正确,请确认是否已经正确建账!"));
    // The one voucher is the one set up at the start; neither the checks nor the refused add wrote
    // anything.
    EXPECT_EQ(count(QStringLiteral("CerGather")), 1);
}

TEST_P(TemplateVoucherTest, ZeroLinesLeaveGapsAndTheUniformSummaryIsEveryLines)
{
    // The zero line does not disturb the balance, as the other two carry 100 on each side.
    std::vector<FilledLine> lines = {filled(1, QStringLiteral("1001"), QStringLiteral("借"), QStringLiteral("100.00")),
                                     filled(2, QStringLiteral("1001"), QStringLiteral("借"), QStringLiteral("0.00")),
                                     filled(3, QStringLiteral("5001"), QStringLiteral("贷"), QStringLiteral("100.00"))};
    const WriteResult w = add(lines, QDate(2024, 3, 20), QStringLiteral("统一"));
    ASSERT_TRUE(w.written());
    EXPECT_EQ(linesOf(w.autoNum),
              QStringList({QStringLiteral("1 1001 统一 100 0 0 0 0"), QStringLiteral("3 5001 统一 0 100 0 0 0")}));
}

TEST_P(TemplateVoucherTest, QuantitiesAndPricesOnlyOnQuantityLines)
{
    FilledLine stock = filled(1, QStringLiteral("1001"), QStringLiteral("借"), QStringLiteral("100.00"));
    stock.quantityFlag = QStringLiteral("1");
    stock.quantity = core::Quantity::fromText(QStringLiteral("40.00"));
    stock.price = core::UnitPrice::fromText(QStringLiteral("2.505"));
    // Quantity and price are set here on purpose while the flag stays "0": the flag decides
    // whether they are stored, not their values.
    FilledLine plain = filled(2, QStringLiteral("5001"), QStringLiteral("贷"), QStringLiteral("100.00"));
    plain.quantity = core::Quantity::fromText(QStringLiteral("7.00"));
    plain.price = core::UnitPrice::fromText(QStringLiteral("9"));
    const WriteResult w = add({stock, plain}, QDate(2024, 3, 20));
    ASSERT_TRUE(w.written());
    // The price to the fen with halves to even; no price or quantity where the flag is 0.
    EXPECT_EQ(linesOf(w.autoNum),
              QStringList({QStringLiteral("1 1001 收现 100 0 2.5 40 0"), QStringLiteral("2 5001 收现 0 100 0 0 0")}));
}

TEST_P(TemplateVoucherTest, AppendingMergesAndNetsBelowZero)
{
    const WriteResult first = add(balanced(QStringLiteral("100.00")), QDate(2024, 3, 20));
    ASSERT_TRUE(first.written());
    TemplateVoucher voucher(db());
    // A credit of 30 on the debit line's account and summary nets it to 70; the other side alike.
    std::vector<FilledLine> run = {filled(1, QStringLiteral("1001"), QStringLiteral("贷"), QStringLiteral("30.00")),
                                   filled(2, QStringLiteral("5001"), QStringLiteral("借"), QStringLiteral("30.00"))};
    // The lines find their partners by account and summary: 100 - 30 leaves 70 on each side, and
    // no line is added.
    const WriteResult appended = voucher.append(first.autoNum, first.cerID, first.stamp, run, 3, true);
    ASSERT_TRUE(appended.written());
    EXPECT_EQ(linesOf(first.autoNum),
              QStringList({QStringLiteral("1 1001 收现 70 0 0 0 0"), QStringLiteral("2 5001 收现 0 70 0 0 0")}));
    // 70 - 120 gives -50, which stays on the line's own side as a negative amount and does not
    // turn into a credit of 50. The lines with the other summary have no partner and are added as
    // 3 and 4. The run balances at 125 on each side.
    run = {filled(1, QStringLiteral("1001"), QStringLiteral("贷"), QStringLiteral("120.00")),
           filled(2, QStringLiteral("5001"), QStringLiteral("借"), QStringLiteral("120.00")),
           filled(3, QStringLiteral("1001"), QStringLiteral("借"), QStringLiteral("5.00"), QStringLiteral("另一摘要")),
           filled(4, QStringLiteral("5001"), QStringLiteral("贷"), QStringLiteral("5.00"), QStringLiteral("另一摘要"))};
    // The first append changed the voucher, so the stamp has to be that append's and no longer the
    // first write's.
    ASSERT_TRUE(voucher.append(first.autoNum, first.cerID, appended.stamp, run, 0, true).written());
    EXPECT_EQ(linesOf(first.autoNum),
              QStringList({QStringLiteral("1 1001 收现 -50 0 0 0 0"), QStringLiteral("2 5001 收现 0 -50 0 0 0"),
                           QStringLiteral("3 1001 另一摘要 5 0 0 0 0"), QStringLiteral("4 5001 另一摘要 0 5 0 0 0")}));
    // The enclosures add up over the runs: 2 + 3 + 0 = 5.
    EXPECT_EQ(value(QStringLiteral("SELECT Enclosure FROM CerGather WHERE AutoNum = ?"), {first.autoNum}).toInt(), 5);
}

// A merged line netted to nothing stayed in the voucher as 0 and 0, which its audit refuses
// ("借、贷不能为零数值！"): it leaves the voucher, and a run that would leave no line is refused.
TEST_P(TemplateVoucherTest, AppendingThatNetsALineToNothingTakesItOut)
{
    std::vector<FilledLine> lines = balanced(QStringLiteral("100.00"));
    // A second pair under another summary, so that taking out the first pair still leaves a
    // voucher.
    lines.push_back(filled(3, QStringLiteral("1001"), QStringLiteral("借"), QStringLiteral("5.00"), QStringLiteral("另一摘要")));
    lines.push_back(filled(4, QStringLiteral("5001"), QStringLiteral("贷"), QStringLiteral("5.00"), QStringLiteral("另一摘要")));
    const WriteResult first = add(lines, QDate(2024, 3, 20));
    ASSERT_TRUE(first.written());
    TemplateVoucher voucher(db());
    const std::vector<FilledLine> reversed = {filled(1, QStringLiteral("1001"), QStringLiteral("贷"), QStringLiteral("100.00")),
                                              filled(2, QStringLiteral("5001"), QStringLiteral("借"), QStringLiteral("100.00"))};
    const WriteResult appended = voucher.append(first.autoNum, first.cerID, first.stamp, reversed, 0, true);
    ASSERT_TRUE(appended.written()) << appended.result.message.toStdString();
    // The two netted lines are gone and the others keep their numbers 3 and 4; nothing is
    // renumbered.
    EXPECT_EQ(linesOf(first.autoNum),
              QStringList({QStringLiteral("3 1001 另一摘要 5 0 0 0 0"), QStringLiteral("4 5001 另一摘要 0 5 0 0 0")}));

    const std::vector<FilledLine> rest = {
        filled(1, QStringLiteral("1001"), QStringLiteral("贷"), QStringLiteral("5.00"), QStringLiteral("另一摘要")),
        filled(2, QStringLiteral("5001"), QStringLiteral("借"), QStringLiteral("5.00"), QStringLiteral("另一摘要"))};
    // This run would net the remaining pair to nothing as well. A voucher without lines is not
    // allowed, so the append is refused as a whole.
    EXPECT_EQ(voucher.append(first.autoNum, first.cerID, appended.stamp, rest, 0, true).result.message,
              QStringLiteral("无分录明细，不能生成凭证！"));
    EXPECT_EQ(linesOf(first.autoNum).size(), 2) << "nothing written";
}

// A stored line of 100 with quantity 10 takes a merged credit of 100: its amounts net to 0, which
// the audit refuses on a line. It leaves the voucher only when its quantity nets to 0 too; a line
// that would take a quantity with it refuses the append by name, with nothing written.
TEST_P(TemplateVoucherTest, AppendingRefusesToTakeOutALineThatStillCarriesAQuantity)
{
    struct Row {
        const char* name;
        const char* quantity; // of the appended credit
        QString refusal;      // empty: written
        QStringList left;     // the voucher's lines afterwards
    };
    // Amount and price are the same whatever the quantity, so the two cases differ in the quantity
    // alone.
    auto stockLine = [](int row, const QString& dir, const char* quantity) {
        FilledLine l = filled(row, QStringLiteral("1405"), dir, QStringLiteral("100.00"));
        l.quantityFlag = QStringLiteral("1");
        l.quantity = core::Quantity::fromText(QString::fromLatin1(quantity));
        l.price = core::UnitPrice::fromText(QStringLiteral("10"));
        return l;
    };
    const QStringList asWritten = {QStringLiteral("1 1405 收现 100 0 10 10 0"), QStringLiteral("2 5001 收现 0 100 0 0 0"),
                                   QStringLiteral("3 1001 另一摘要 5 0 0 0 0"), QStringLiteral("4 5001 另一摘要 0 5 0 0 0")};
    addAccount({QStringLiteral("1405"), QStringLiteral("库存商品"), {QStringLiteral("Quantity")}});
    const std::vector<Row> rows = {
        {"a quantity left", "4", QStringLiteral("第 1 行分录（1405 收现）合并后金额为 0，数量仍为 6，不能合并！"), asWritten},
        {"the quantity netted too", "10", {}, asWritten.mid(2)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        qm::testing::locked(db()).execute(QStringLiteral("DELETE FROM CerDetail"));
        qm::testing::locked(db()).execute(QStringLiteral("DELETE FROM CerGather"));
        const WriteResult first =
            add({stockLine(1, QStringLiteral("借"), "10"),
                 filled(2, QStringLiteral("5001"), QStringLiteral("贷"), QStringLiteral("100.00")),
                 filled(3, QStringLiteral("1001"), QStringLiteral("借"), QStringLiteral("5.00"), QStringLiteral("另一摘要")),
                 filled(4, QStringLiteral("5001"), QStringLiteral("贷"), QStringLiteral("5.00"), QStringLiteral("另一摘要"))},
                QDate(2024, 3, 20));
        ASSERT_TRUE(first.written());
        // Both expected results are derived from this state, so the case stops here if the first
        // write differs.
        ASSERT_EQ(linesOf(first.autoNum), asWritten);
        const std::vector<FilledLine> reversed = {
            stockLine(1, QStringLiteral("贷"), row.quantity),
            filled(2, QStringLiteral("5001"), QStringLiteral("借"), QStringLiteral("100.00"))};
        const WriteResult appended = TemplateVoucher(db()).append(first.autoNum, first.cerID, first.stamp, reversed, 1, true);
        EXPECT_EQ(appended.result.message, row.refusal);
        EXPECT_EQ(appended.written(), row.refusal.isEmpty());
        EXPECT_EQ(linesOf(first.autoNum), row.left);
        // The append brings one enclosure: 2 + 1 = 3 when written, still 2 when refused.
        EXPECT_EQ(value(QStringLiteral("SELECT Enclosure FROM CerGather")).toInt(), row.refusal.isEmpty() ? 3 : 2);
    }
}

TEST_P(TemplateVoucherTest, AppendingWithoutMergingNumbersAfterTheLastLine)
{
    const WriteResult first = add(balanced(QStringLiteral("100.00")), QDate(2024, 3, 20));
    ASSERT_TRUE(first.written());
    ASSERT_TRUE(TemplateVoucher(db())
                    .append(first.autoNum, first.cerID, first.stamp, balanced(QStringLiteral("8.00")), 1, false)
                    .written());
    // Account and summary agree with the stored lines, yet without merging the two new lines are
    // added as 3 and 4.
    EXPECT_EQ(linesOf(first.autoNum).size(), 4);
    EXPECT_TRUE(linesOf(first.autoNum).last().startsWith(QStringLiteral("4 5001 收现 0 8")));
}

// Another workstation audits, posts or deletes the voucher A wrote before A appends to it, or the
// lines do not balance: the append is refused and the voucher keeps its lines.
TEST_P(TemplateVoucherTest, AppendingIsRefusedForAVoucherThatMayNoLongerChange)
{
    struct Row {
        const char* name;
        // The statements need no condition, because onlyVoucher leaves a single voucher. An empty
        // one stands for the case where the run itself is at fault.
        QString sql;
        QString refusal;
    };
    const std::vector<Row> rows = {
        {"audited", QStringLiteral("UPDATE CerGather SET ShenHeFlag = 1"), QStringLiteral("< 1 > 号凭证已审核，不能转入!")},
        {"posted", QStringLiteral("UPDATE CerGather SET JiZhangFlag = 1"), QStringLiteral("< 1 > 号凭证已记账，不能转入!")},
        {"deleted", QStringLiteral("DELETE FROM CerGather"), QStringLiteral("1 凭证已不存在!")},
        {"unbalanced", QString(), QStringLiteral("借贷不平!")},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const WriteResult first = onlyVoucher();
        ASSERT_TRUE(first.written());
        if (!row.sql.isEmpty())
            qm::testing::locked(*otherWorkstation()).execute(row.sql);
        // The unbalanced run is a lone debit of 10. The other cases use a balanced run, so that
        // the voucher's state is what refuses them.
        const std::vector<FilledLine> run =
            row.sql.isEmpty()
                ? std::vector<FilledLine>{filled(1, QStringLiteral("1001"), QStringLiteral("借"), QStringLiteral("10.00"))}
                : balanced(QStringLiteral("10.00"));
        EXPECT_EQ(TemplateVoucher(db()).append(first.autoNum, first.cerID, first.stamp, run, 4, false).result.message,
                  row.refusal);
        // The deleted case removes the CerGather row alone, so the two detail lines are there in
        // that case too.
        EXPECT_EQ(count(QStringLiteral("CerDetail")), 2);
        // After that deletion max gives null, and coalesce turns it into the expected 2; in the
        // other cases this is the stored count, which the refused 4 must not have raised.
        EXPECT_EQ(value(QStringLiteral("SELECT coalesce(max(Enclosure), 2) FROM CerGather")).toInt(), 2);
    }
}

// A wrote voucher 1 and appends to it; B's change lands on its own connection in between. Lines
// go only into the voucher A wrote: one deleted and its key taken by B's new voucher, or changed
// since, is refused with nothing changed.
TEST_P(TemplateVoucherTest, AppendingGoesOnlyIntoTheVoucherTheWindowWrote)
{
    struct Row {
        const char* name;
        // Run in order on the other connection. The changed amounts become 150 on both sides, so
        // the voucher still balances and its balance gives no hint of the change.
        std::vector<const char*> other; // B's change
        bool newVoucher;                // then B adds a voucher, which takes the freed key
        QString refusal;                // empty: the append goes through
    };
    const QString moved = QStringLiteral("< 1 > 号凭证生成后已被修改或删除，不能转入!");
    const std::vector<Row> rows = {
        {"deleted and its key taken", {"DELETE FROM CerDetail", "DELETE FROM CerGather"}, true, moved},
        {"an amount changed",
         {"UPDATE CerDetail SET Debit_fs = 150 WHERE RowsCount = 1", "UPDATE CerDetail SET Credit_fs = 150 WHERE RowsCount = 2"},
         false,
         moved},
        {"nothing", {}, false, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const WriteResult first = onlyVoucher();
        ASSERT_TRUE(first.written());
        {
            // The inner block ends this connection before A appends.
            const auto other = otherWorkstation();
            for (const char* sql : row.other)
                qm::testing::locked(*other).execute(QString::fromUtf8(sql));
            if (row.newVoucher) {
                const WriteResult b =
                    TemplateVoucher(*other).add(balanced(QStringLiteral("7.00")), QDate(2024, 3, 21), 0, {}, kTemplateMaker);
                // Without the same key the case would merely show a missing voucher. What it must
                // show is that a matching key is not enough and that the stamp tells B's voucher
                // from A's.
                ASSERT_EQ(b.autoNum, first.autoNum) << "B's voucher takes the freed key";
            }
        }
        // Taken after B's change, so the comparison below expects B's version to survive and not
        // the one A wrote.
        const QStringList before = linesOf(first.autoNum);
        const WriteResult appended =
            TemplateVoucher(db()).append(first.autoNum, first.cerID, first.stamp, balanced(QStringLiteral("10.00")), 4, false);
        // The lock must be free after a refusal as well as after a successful append.
        EXPECT_FALSE(db().writeLocked());
        EXPECT_EQ(appended.result.message, row.refusal);
        if (row.refusal.isEmpty()) {
            EXPECT_EQ(linesOf(first.autoNum).size(), 4);
        } else {
            EXPECT_EQ(linesOf(first.autoNum), before);
            // B's voucher was made with 0 enclosures, A's with 2; a refused append must add its 4
            // to neither.
            EXPECT_EQ(value(QStringLiteral("SELECT Enclosure FROM CerGather")).toInt(), row.newVoucher ? 0 : 2);
        }
    }
}

TEST_P(TemplateVoucherTest, AppendingChecksThePeriodOfTheVouchersDate)
{
    const WriteResult first = add(balanced(QStringLiteral("100.00")), QDate(2024, 3, 20));
    ASSERT_TRUE(first.written());
    setPeriod(QDate(2024, 1, 1), 1, 3);
    // append takes no date: the month that counts is the one of the stored voucher, closed after
    // it was written.
    EXPECT_EQ(TemplateVoucher(db())
                  .append(first.autoNum, first.cerID, first.stamp, balanced(QStringLiteral("1.00")), 0, false)
                  .result.message,
              QStringLiteral("3 月份已经结帐!"));
    EXPECT_EQ(count(QStringLiteral("CerDetail")), 2);
}

TEST_P(TemplateVoucherTest, TwoWorkstationsGeneratingAtOnceNeverShareANumber)
{
    const int perWriter = 10;
    // Read before the threads start; each writer then opens a connection of its own and leaves the
    // fixture's alone.
    const QString connStr = site().connectionString(accountName());
    const db::SiteSettings settings = site().settings();
    // Both threads count into it, hence the atomic.
    std::atomic<int> failures{0};
    auto writer = [&] {
        // An exception that leaves a thread's function ends the whole program, so it is caught
        // here and reported as a failure with its text.
        try {
            auto conn = db::Connection::open(connStr, settings);
            for (int i = 0; i < perWriter; ++i)
                if (!TemplateVoucher(*conn)
                         .add(balanced(QStringLiteral("1.00")), QDate(2024, 3, 15), 0, {}, kTemplateMaker)
                         .written())
                    ++failures;
        } catch (const std::exception& e) {
            ++failures;
            ADD_FAILURE() << e.what();
        }
    };
    std::thread a(writer), b(writer);
    // The lambda refers to locals of the test, so both threads have to end before those are read
    // or go out of scope.
    a.join();
    b.join();
    EXPECT_EQ(failures.load(), 0);
    // Twenty different numbers with 20 as the highest, counted from 1, mean that 1 to 20 were each
    // given once: no number shared and none skipped.
    EXPECT_EQ(value(QStringLiteral("SELECT count(DISTINCT CerID) FROM CerGather")).toInt(), 2 * perWriter);
    EXPECT_EQ(value(QStringLiteral("SELECT max(CerID) FROM CerGather")).toInt(), 2 * perWriter);
}

QM_INSTANTIATE_ENGINES(TemplateVoucherTest);

} // namespace
} // namespace qm::vouchers
