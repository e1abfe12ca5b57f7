// Showing stored vouchers on the sheet, on both engines: header, people, lines, totals, account
// properties, item names, dimension slots, drafts, and keys beyond 32767.

#include "vouchers/tests/SheetFixture.h"
#include "platform/testing/LockedWrites.h"

#include "core/SignInContext.h"

#include <QDateEdit>
#include <QLabel>

#include <gtest/gtest.h>

#include <stdexcept>

namespace qm::vouchers {
namespace {

// Each test starts from voucher 40000, whose two lines stand on accounts that carry different
// things, so a value shown on the wrong line gives itself away.
class PingZhengShowTest : public testing::SheetTest<> {
protected:
    void SetUp() override
    {
        SheetTest::SetUp();
        addStockChart();
        addAccount({QStringLiteral("1122"), QStringLiteral("应收账款"), {QStringLiteral("wldw")}, false});
        addAccount({QStringLiteral("1122-0007"), QStringLiteral("7"), {QStringLiteral("wldw")}});
        addPartner(7, QStringLiteral(" 远山公司 "));
        addAccount({QStringLiteral("1121"), QStringLiteral("应收票据"), {QStringLiteral("HPGL")}});

        // Key 40000 and number 12 differ, so a test can tell which one the sheet prints. Both
        // sides hold 1234567.8, so the totals agree. Some stored values must be ignored when
        // shown: CQuantity 9 on the debit line, dimB 2, and on the second line xmhs_ID 6 and
        // CQuantity 5.
        addVoucher(40000, 12, QDate(2024, 3, 5),
                   {{QStringLiteral("1405"),
                     QStringLiteral(" 进货 "),
                     1234567.8,
                     0,
                     {{QStringLiteral("DQuantity"), 0},
                      {QStringLiteral("CQuantity"), 9},
                      {QStringLiteral("DJ"), 2.5},
                      {QStringLiteral("DBck_ID"), 4},
                      {QStringLiteral("Cashrun_ID"), 5},
                      {QStringLiteral("dimA"), 1},
                      {QStringLiteral("dimB"), 2}}},
                    {QStringLiteral("1122-0007"),
                     QStringLiteral("付款"),
                     0,
                     1234567.8,
                     {{QStringLiteral("xmhs_ID"), 6}, {QStringLiteral("CQuantity"), 5}}}},
                   {{QStringLiteral("Enclosure"), 3},
                    {QStringLiteral("JiZhangFlag"), 0},
                    {QStringLiteral("JiZhang"), QStringLiteral("009[记账人]")},
                    {QStringLiteral("ShenHeFlag"), 1},
                    {QStringLiteral("ShenHe"), QStringLiteral(" 002[李四] ")},
                    {QStringLiteral("ZhiDan"), QStringLiteral("001[张三] ")}});
    }
};

TEST_P(PingZhengShowTest, StoredVoucherFillsHeaderGridAndTotals)
{
    sheet->SetDisplayCer(40000);
    EXPECT_EQ(control<QLabel>(QStringLiteral("LblPZH")).text(), QStringLiteral("12"));
    EXPECT_EQ(sheet->CerDate(), QDate(2024, 3, 5));
    EXPECT_EQ(sheet->FuJieShu(), 3);
    EXPECT_EQ(boxText(QStringLiteral("txtRY(0)")), QString()); // not posted: the stored poster is not shown
    EXPECT_EQ(boxText(QStringLiteral("txtRY(1)")), QStringLiteral("002[李四]"));
    EXPECT_EQ(sheet->ZhiDanRen(), QStringLiteral("001[张三]"));
    // Stored with spaces around it, the summary comes back trimmed. Grid amounts have thousands
    // separators and two decimals, and a zero reads 0.00; the total boxes have two decimals but no
    // separators.
    EXPECT_EQ(row(1), (QStringList{QStringLiteral("进货"), QStringLiteral("库存商品"), QStringLiteral("1,234,567.80"),
                                   QStringLiteral("0.00")}));
    EXPECT_EQ(row(2), (QStringList{QStringLiteral("付款"), QStringLiteral("应收账款\\7"), QStringLiteral("0.00"),
                                   QStringLiteral("1,234,567.80")}));
    EXPECT_EQ(boxText(QStringLiteral("TxtHJJf")), QStringLiteral("1234567.80"));
    EXPECT_EQ(boxText(QStringLiteral("TxtHjdf")), QStringLiteral("1234567.80"));
    EXPECT_EQ(control<QLabel>(QStringLiteral("lblYH")).text(), QStringLiteral("1/2"));
    EXPECT_EQ(grid().row(), 1);
    EXPECT_EQ(grid().col(), 0);
    sheet->SetDisplayCer(40000);
    EXPECT_EQ(grid().col(), 1); // the current cell always moves, so line 1's events run
}

TEST_P(PingZhengShowTest, LinesCarryTheirAccountsItemsAndSlots)
{
    sheet->SetDisplayCer(40000);
    ASSERT_EQ(sheet->DetailCount(), 2);
    EXPECT_EQ(sheet->Summary(1), QStringLiteral("进货"));
    EXPECT_EQ(sheet->CateCode(2), QStringLiteral("1122-0007"));
    EXPECT_EQ(sheet->Debit(1), qm::testing::yuan(1234567.8));
    EXPECT_TRUE(sheet->Quantity(1).isZero()); // a debit line reads DQuantity, even when it is 0
    EXPECT_EQ(sheet->DJ(1), qm::testing::yuan(2.5));
    EXPECT_TRUE(sheet->Quantity(2).isZero()); // no quantity account
    // Two empty answers are kept apart: 0 means the account carries the kind but the line has none
    // stored, -1 that the account does not carry it.
    EXPECT_EQ(sheet->Item(1), 0);             // carries projects, none stored
    EXPECT_EQ(sheet->Item(2), -1);            // does not carry projects: the stored 6 is ignored
    EXPECT_EQ(sheet->CKID(1), 4);
    EXPECT_EQ(sheet->CashRunOff(1), 5);
    EXPECT_EQ(sheet->CashRunOff(2), -1);
    EXPECT_EQ(sheet->FzhsCount(), 21);
    // Slots count from 1 and are filled from the account's own dimensions without holes: 1405
    // carries dimA and dimC, so dimC takes slot 2 and the stored dimB value appears nowhere.
    EXPECT_EQ(sheet->FZHSLX(1, 1), QStringLiteral("dimA"));
    EXPECT_EQ(sheet->FZHSID(1, 1), 1);
    EXPECT_EQ(sheet->FZHSLX(1, 2), QStringLiteral("dimC"));
    EXPECT_EQ(sheet->FZHSID(1, 2), 0); // stored Null
    EXPECT_EQ(sheet->FZHSLX(1, 3), QString());
    EXPECT_EQ(sheet->FZHSLX(1, 21), QString());
    EXPECT_THROW(sheet->FZHSID(1, 3), std::invalid_argument);
    EXPECT_THROW(sheet->FZHSLX(1, 22), std::out_of_range);
    EXPECT_THROW(sheet->Summary(3), std::out_of_range);

    // Line 1's panel, shown as browsing: the stored unit price, the names looked up.
    EXPECT_EQ(boxText(QStringLiteral("TxtFZHS(0)")), QStringLiteral("0"));
    EXPECT_EQ(boxText(QStringLiteral("TxtFZHS(1)")), QStringLiteral("2.5"));
    EXPECT_EQ(control<QLabel>(QStringLiteral("unit")).text(), QStringLiteral("吨"));
    EXPECT_EQ(boxText(QStringLiteral("TxtFZHS(6)")), QStringLiteral("东库"));
    EXPECT_EQ(boxText(QStringLiteral("TxtFZHS(3)")), QStringLiteral("销售商品收到的现金"));
    EXPECT_EQ(boxText(QStringLiteral("TxtFZHS(2)")), QString());
    auto& dims = control<ui::FlexGrid>(QStringLiteral("FZHSGrid"));
    ASSERT_EQ(dims.rows(), 2);
    EXPECT_EQ(dims.textMatrix(0, 0), QStringLiteral("甲"));
    EXPECT_EQ(dims.textMatrix(0, 1), QStringLiteral("甲一"));
    EXPECT_EQ(dims.textMatrix(1, 0), QStringLiteral("丙"));
    EXPECT_EQ(dims.textMatrix(1, 1), QString());

    // Moving the current row is enough to refill the panel. Account 1122-0007 has no dimensions or
    // quantity, so the dimension grid empties and the quantity box turns blank instead of showing
    // 0.
    grid().setRow(2);
    EXPECT_EQ(control<QLabel>(QStringLiteral("lblYH")).text(), QStringLiteral("2/2"));
    EXPECT_EQ(dims.rows(), 0);
    EXPECT_EQ(boxText(QStringLiteral("TxtFZHS(0)")), QString());
}

TEST_P(PingZhengShowTest, DraftReferenceByItsSerial)
{
    qm::testing::locked(db()).execute(QStringLiteral("INSERT INTO HuiPiao (HuiPiaoHM, ChengDuiDW) VALUES ('AB-9', '承兑')"));
    // The insert gives no XH, so the database assigns it and the test reads it back. The voucher
    // line stores this serial, not the number AB-9, in its HuiPiaoHM field, and the sheet finds 承兑
    // through it.
    const QString serial = db().scalar(QStringLiteral("SELECT XH FROM HuiPiao")).toString();
    addVoucher(3, 2, QDate(2024, 3, 9),
               {{QStringLiteral("1121"), QStringLiteral("收票"), 5, 0, {{QStringLiteral("HuiPiaoHM"), serial}}}});
    sheet->SetDisplayCer(3);
    EXPECT_EQ(sheet->HPXH(1), serial);
    EXPECT_EQ(sheet->HP_CDDW(1), QStringLiteral("承兑"));
}

TEST_P(PingZhengShowTest, MovedLineIsRewrittenFromItsRecord)
{
    sheet->SetDisplayCer(40000);
    grid().setRow(2);
    EXPECT_EQ(grid().textMatrix(2, 1), QStringLiteral("应收账款\\7"));
    sheet->EditCer(true);
    sheet->FLMove_Click(0);
    EXPECT_EQ(sheet->CateCode(1), QStringLiteral("1122-0007"));
    EXPECT_EQ(grid().textMatrix(1, 2), QString()); // a zero debit shows empty once rewritten
}

TEST_P(PingZhengShowTest, KeyWithoutVoucherLeavesTheHeaderAndHoldsNoLines)
{
    sheet->SetDisplayCer(40000);
    sheet->SetDisplayCer(777);
    EXPECT_EQ(control<QLabel>(QStringLiteral("LblPZH")).text(), QStringLiteral("12"));
    // Only the heading row is left. The number label keeps 12 from the voucher shown before, so
    // DetailCount, not the header, tells that nothing was loaded.
    EXPECT_EQ(grid().rows(), 1);
    EXPECT_EQ(sheet->DetailCount(), 0);
    EXPECT_THROW(sheet->Summary(1), std::out_of_range);
}

TEST_P(PingZhengShowTest, FailedReadLeavesTheSheetAsItWas)
{
    sheet->SetDisplayCer(40000);
    qm::testing::locked(db()).execute(QStringLiteral("DROP TABLE dimC"));
    EXPECT_ANY_THROW(sheet->SetDisplayCer(40000));
    EXPECT_EQ(sheet->DetailCount(), 2);
    EXPECT_EQ(grid().rows(), 3);
    EXPECT_TRUE(grid().redraw());
}

TEST_P(PingZhengShowTest, HostReadingEverySlotSeesTheTwentyFirstDimension)
{
    QStringList fields = {QStringLiteral("dimA"), QStringLiteral("dimB"), QStringLiteral("dimC")};
    // The three fields above and the 18 added here make 21, exactly FzhsCount. A loop that stops
    // one short would lose dim21, the only field with an item stored.
    for (int d = 4; d <= 21; ++d) {
        fields << QStringLiteral("dim%1").arg(d);
        addDimension(fields.last(), QStringLiteral("维%1").arg(d));
    }
    addItem(fields.last(), 9, QStringLiteral("末项"));
    addAccount({QStringLiteral("1409"), QStringLiteral("全维"), fields});
    addVoucher(9, 3, QDate(2024, 3, 6), {{QStringLiteral("1409"), QStringLiteral("a"), 1, 0, {{fields.last(), 9}}}});

    sheet->SetDisplayCer(9);
    QStringList read;
    for (int d = 1; d <= sheet->FzhsCount(); ++d)
        if (!sheet->FZHSLX(1, d).isEmpty())
            read << sheet->FZHSLX(1, d);
    EXPECT_EQ(read, fields);
    EXPECT_EQ(sheet->FZHSID(1, 21), 9);
    // Row 20 is slot 21, since grid rows count from 0 and slots from 1.
    EXPECT_EQ(control<ui::FlexGrid>(QStringLiteral("FZHSGrid")).textMatrix(20, 1), QStringLiteral("末项"));
}

QM_INSTANTIATE_ENGINES(PingZhengShowTest);

} // namespace
} // namespace qm::vouchers
