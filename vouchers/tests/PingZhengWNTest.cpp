// The previous-year voucher sheet: the same sheet over the previous-year set, with its own slot
// count, no warehouse and messages without the voucher's number.

#include "vouchers/sheet/PingZheng_WN.h"
#include "platform/testing/LockedWrites.h"
#include "vouchers/tests/SheetFixture.h"

#include "core/SignInContext.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace qm::vouchers {
namespace {

// True for a sheet type on which CKID(1) compiles; the call is never executed. The first assertion
// below is needed as well: if CKID were renamed, the second alone would still hold and prove
// nothing.
template <class Sheet>
concept reportsWarehouses = requires(Sheet& s)
{
    s.CKID(1);
};
static_assert(reportsWarehouses<PingZheng>);
static_assert(!reportsWarehouses<PingZheng_WN>);

// Both sets store the same codes under different names, 1405 as 库存商品 or 商品 and warehouse 4 as 新东库
// or 东库, so a name read from the wrong set shows up in the text.
class PingZhengWNTest : public testing::SheetTest<PingZheng_WN> {
protected:
    void SetUp() override
    {
        SheetTest::SetUp();
        // The current set has moved on: other names, no dimension.
        addAccount({QStringLiteral("1405"), QStringLiteral("库存商品"), {}});
        addItem(QStringLiteral("DBck_ID"), 4, QStringLiteral("新东库"));

        db::Connection& wn = openPreviousYear();
        addDimension(wn, QStringLiteral("dimA"), QStringLiteral("甲"));
        addItem(wn, QStringLiteral("dimA"), 1, QStringLiteral("甲一"));
        addItem(wn, QStringLiteral("DBck_ID"), 4, QStringLiteral("东库"));
        addAccount(wn, {QStringLiteral("1405"), QStringLiteral("商品"), {QStringLiteral("CKGL"), QStringLiteral("dimA")}});
        addAccount(wn, {QStringLiteral("5001"), QStringLiteral("收入"), {}});
        // Debit 80 against credit 70 leaves a difference of 10, which CheckCer must report. Key
        // 33000 lies beyond 32767.
        addVoucher(wn, 33000, 7, QDate(2023, 12, 31),
                   {{QStringLiteral("1405"),
                     QStringLiteral("结转"),
                     80,
                     0,
                     {{QStringLiteral("DBck_ID"), 4}, {QStringLiteral("dimA"), 1}}},
                    {QStringLiteral("5001"), QStringLiteral("结转"), 0, 70}});
        // These rights for 001 go into the previous-year set. While they are there, the check
        // complains of the balance alone; once they are deleted, the refusal names account 1405.
        qm::testing::locked(wn).execute(
            QStringLiteral("INSERT INTO CateQX (AccountID, Cate, LX, iswl) VALUES ('001', '1405', 0, 0), "
                           "('001', '5001', 0, 0)"));
        gWorkDate = QDate(2023, 12, 1);
    }
};

TEST_P(PingZhengWNTest, ShowsThePreviousYearsVoucherFromThatSet)
{
    sheet->SetDisplayCer(33000);
    EXPECT_EQ(row(1),
              (QStringList{QStringLiteral("结转"), QStringLiteral("商品"), QStringLiteral("80.00"), QStringLiteral("0.00")}));
    EXPECT_EQ(sheet->FzhsCount(), 11);
    EXPECT_EQ(sheet->FZHSLX(1, 1), QStringLiteral("dimA"));
    EXPECT_EQ(sheet->FZHSID(1, 1), 1);
    // The previous-year sheet has 11 slots against 21 on the current one: slot 11 is valid though
    // empty, slot 12 is out of range.
    EXPECT_EQ(sheet->FZHSLX(1, 11), QString());
    EXPECT_THROW(sheet->FZHSLX(1, 12), std::out_of_range);
    auto& dims = control<ui::FlexGrid>(QStringLiteral("FZHSGrid"));
    ASSERT_EQ(dims.rows(), 1);
    EXPECT_EQ(dims.textMatrix(0, 1), QStringLiteral("甲一"));
    // The line has its warehouse; the previous-year panel never shows one.
    EXPECT_EQ(boxText(QStringLiteral("TxtFZHS(6)")), QString());
}

TEST_P(PingZhengWNTest, ChecksReadThatSetsRightsAndSpeakWithoutTheNumber)
{
    sheet->SetDisplayCer(33000);
    EXPECT_FALSE(sheet->CheckCer());
    EXPECT_EQ(dialogs->texts(), QStringList{QStringLiteral("借贷不平!")});
    qm::testing::locked(*gConnWN).execute(QStringLiteral("DELETE FROM CateQX"));
    EXPECT_FALSE(sheet->CheckCer());
    EXPECT_EQ(dialogs->texts().last(), QStringLiteral("当前用户没有[ 1405] 的操作权限"));
}

TEST_P(PingZhengWNTest, NewLinesStartWithoutItemKinds)
{
    sheet->AddNewCer(QDate(2023, 12, 2));
    EXPECT_EQ(sheet->DetailCount(), 2);
    // The second line of a new voucher must answer -1 and not 0, since 0 stands for a kind that is
    // carried but has no item.
    EXPECT_EQ(sheet->Item(2), -1);
    EXPECT_EQ(sheet->CashRunOff(2), -1);
    EXPECT_EQ(sheet->FZHSLX(2, 11), QString());
}

QM_INSTANTIATE_ENGINES(PingZhengWNTest);

} // namespace
} // namespace qm::vouchers
