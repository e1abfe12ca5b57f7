/*
 * Prints the category window's list through the office session and checks the recorded pages. Each
 * test opens the window after its rows are in place, sets up the capture and the recorder, and
 * then clicks Print, so that the output lands in them. The cases are one category more than a page
 * holds, and none at all.
 */
#include "assets/setup/FrmGDZClb.h"
#include "platform/testing/LockedWrites.h"
#include "assets/tests/AssetsFixture.h"
#include "platform/office/OfficeSession.h"
#include "platform/office/testing/PrintCapture.h"
#include "platform/office/testing/SheetRecorder.h"
#include "platform/testing/ReferenceFile.h"
#include "platform/testing/ScriptedDialogs.h"
#include "platform/testing/WindowCleanup.h"
#include "platform/ui/WindowRegistry.h"

#include <QCoreApplication>

namespace qm::assets {
namespace {

// The printed category list: 37 categories a page of the sheet "基础信息表", in the tree's order.
class CategoryPrintTest : public testing::AssetsTest {
protected:
    void SetUp() override
    {
        AssetsTest::SetUp();
        office::OfficeSession::shared().ensureStarted();
    }
    void TearDown() override
    {
        qm::testing::unloadEveryWindow();
        // Deferred deletes wait for an event loop, and none runs here. Delivering them now
        // destroys the windows while the shared connection still exists.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        AssetsTest::TearDown();
    }
    qm::testing::ScriptedDialogs dialogs;
};

TEST_P(CategoryPrintTest, ThirtyEightCategoriesOnTwoPages)
{
    qm::testing::locked(db()).execute(
        QStringLiteral("INSERT INTO GDZClbb (ID, NAME, LookZJFF, JCZL) VALUES (1, '房屋', '平均年限法', 5)"));
    // Category 2 has no parent and 3 to 38 belong to 1. Taking children straight after their
    // parent gives 1, 3 to 38, then 2, which plain ID order would not.
    for (int id = 2; id <= 38; ++id)
        qm::testing::locked(db()).execute(
            QStringLiteral("INSERT INTO GDZClbb (ID, NAME, PreItem) VALUES (?, ?, ?)"),
            {id, QStringLiteral("类别%1").arg(id, 2, 10, QChar(u'0')), id == 2 ? QVariant() : QVariant(1)});
    FrmGDZClb& w = ui::form<FrmGDZClb>();
    ui::show(w);
    qm::testing::PrintCapture capture;
    qm::testing::SheetRecorder sheets;
    w.ToolBar_ButtonClick(common::MasterDataEditor::Print);
    // A message box here means printing gave up; its text becomes the failure message.
    ASSERT_TRUE(dialogs.texts().isEmpty()) << dialogs.texts().join(u'|').toStdString();
    EXPECT_EQ(sheets.pages().size(), 2);
    EXPECT_TRUE(qm::testing::matchesReference(sheets.csv(), QStringLiteral(QM_TEST_SOURCE_DIR "/printouts/categories.csv")));
}

TEST_P(CategoryPrintTest, NoCategoryNoPage)
{
    FrmGDZClb& w = ui::form<FrmGDZClb>();
    ui::show(w);
    qm::testing::PrintCapture capture;
    qm::testing::SheetRecorder sheets;
    w.ToolBar_ButtonClick(common::MasterDataEditor::Print);
    EXPECT_TRUE(sheets.pages().isEmpty());
    EXPECT_TRUE(capture.previewed().isEmpty());
}

QM_INSTANTIATE_WIDGET_SUITE(CategoryPrintTest);

} // namespace
} // namespace qm::assets
