#include "assets/register/AssetCardPrint.h"
#include "platform/testing/LockedWrites.h"
#include "assets/register/AssetCardStore.h"
#include "assets/register/FrmGDZCbzdjMx.h"
#include "assets/tests/AssetsFixture.h"
#include "core/TemplateWorkbook.h"
#include "platform/office/Application.h"
#include "platform/office/OfficeSession.h"
#include "platform/office/Worksheet.h"
#include "platform/office/testing/SheetCsv.h"
#include "platform/testing/ReferenceFile.h"
#include "platform/testing/WindowCleanup.h"
#include "platform/ui/WindowRegistry.h"

#include <QCoreApplication>

namespace qm::assets {
namespace {

// A card with two changes and three depreciation runs, and one with neither, through the detail
// view into the card sheet.
class AssetCardPrintTest : public testing::AssetsTest {
protected:
    void SetUp() override
    {
        office::OfficeSession::shared().ensureStarted();
        AssetsTest::SetUp();
        addCardCodes();
        AssetCard c = sampleCard();
        c.spec = QStringLiteral("C6140");
        c.unit = QStringLiteral("台");
        c.quantity = core::Quantity::fromText(QStringLiteral("2"));
        c.accumulated = core::Money::fromText(QStringLiteral("570"));
        c.net = core::Money::fromText(QStringLiteral("11430"));
        c.residual = core::Money::fromText(QStringLiteral("600"));
        c.method = 1;
        c.expectedPeriods = 60;
        c.periodsDone = 3;
        AssetCardStore(db()).add(c, QStringLiteral("演示"));
        c.departments.clear();
        c.accounts.clear();
        AssetCardStore(db()).add(c, QStringLiteral("演示"));
        const QString change =
            QStringLiteral("INSERT INTO GDZCbiandong (BianHao, BianDongRQ, BianDongFF, CaoZuoYuan, XiangMu, "
                           "CunFangDD, BuMen, KeMu, ShiYongQK) VALUES ('00000001', ?, 31, '演示', 21, ?, ?, '6602', 0)");
        qm::testing::locked(db()).execute(
            change, {QVariant(QMetaType(QMetaType::QDate)), QStringLiteral("一号库"), QStringLiteral(" 销售部")});
        qm::testing::locked(db()).execute(change,
                                          {QDate(2024, 3, 1), QStringLiteral("二号库"), QStringLiteral(" 销售部 生产部")});
        addRun(QDate(2024, 1, 31), 190, 190, 11810);
        addRun(QDate(2024, 2, 29), 190, 380, 11620);
        addRun(QDate(2024, 3, 31), 190, 570, 11430);
    }
    void TearDown() override
    {
        qm::testing::unloadEveryWindow();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        AssetsTest::TearDown();
    }
    QString printed(const QString& number)
    {
        FrmGDZCbzdjMx& view = ui::form<FrmGDZCbzdjMx>();
        view.openFor(number);
        office::Application excel;
        core::TemplateWorkbook book(excel, QStringLiteral("GdzcReport"), AssetCardPrint::kSheet);
        office::Worksheet sheet = book.worksheet(AssetCardPrint::kSheet);
        AssetCardPrint::fill(sheet, view.printout(), QDate(2024, 6, 30));
        return qm::testing::sheetCsv(sheet);
    }
};

TEST_P(AssetCardPrintTest, TheCardWithBothHistories)
{
    EXPECT_TRUE(qm::testing::matchesReference(printed(QStringLiteral("00000001")),
                                              QStringLiteral(QM_TEST_SOURCE_DIR "/printouts/card.csv")));
}

TEST_P(AssetCardPrintTest, EmptyHistoriesLeaveNoTemplateRows)
{
    const QString csv = printed(QStringLiteral("00000002"));
    EXPECT_FALSE(csv.contains(QStringLiteral("a0"))) << csv.toStdString();
    EXPECT_TRUE(csv.contains(QStringLiteral("2024年6月30日")));
    EXPECT_TRUE(csv.contains(QStringLiteral("变动日期")));
}

QM_INSTANTIATE_ENGINES(AssetCardPrintTest);

} // namespace
} // namespace qm::assets
