/*
 * Fills a ListBar as a main window would, sends mouse events to its inner widgets and checks the
 * group and item numbers that itemClick reports. The fixture builds a shown bar of two groups
 * before each test, since clicks need real geometry. The tests find the inner widgets by object
 * name, "items" or "group" followed by the group's number, so those names are part of what the bar
 * has to keep.
 */
#include "platform/ui/ListBar.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLineEdit>
#include <QFontMetrics>
#include <QListWidget>
#include <QPixmap>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

namespace qm::ui {
namespace {

QIcon picture(Qt::GlobalColor color)
{
    QPixmap p(32, 32);
    p.fill(color);
    return QIcon(p);
}

class ListBarTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        bar.resize(160, 480);
        // As the main window fills a bar: the first group's name becomes the caption.
        bar.setCaption(QStringLiteral("基础设置"));
        // Group 1 exists without an addGroup call, so items can go into it at once and the first
        // addGroup returns 2.
        bar.addItem(1, QStringLiteral("会计科目"), picture(Qt::green));
        bar.addItem(1, QStringLiteral("修改密码"), picture(Qt::gray));
        EXPECT_EQ(bar.addGroup(QStringLiteral("辅助核算")), 2);
        bar.addItem(2, QStringLiteral("现金流量"), picture(Qt::green));
        bar.addItem(2, QStringLiteral("项目"), picture(Qt::green));
        bar.addItem(2, QStringLiteral("仓库"), picture(Qt::gray));
        bar.show();
    }

    // A user's click on an item of the open group.
    void clickItem(int group, int item)
    {
        // Items count from one but list rows from zero: item 3 of group 2 is row 2 of the list
        // named items2.
        auto* list = bar.findChild<QListWidget*>(QStringLiteral("items%1").arg(group));
        // A failed ASSERT leaves this helper but not the test that called it.
        ASSERT_NE(list, nullptr);
        // The list of a closed group is hidden, so a test calls setOpenGroup before it clicks in
        // another group.
        ASSERT_TRUE(list->isVisible());
        // Item views take their mouse events on the viewport, and visualItemRect is given in its
        // coordinates.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(item - 1)).center());
    }

    ListBar bar;
};

TEST_F(ListBarTest, GroupsAndItemsAreNumberedFromOneInTheOrderAdded)
{
    EXPECT_EQ(bar.caption(), QStringLiteral("基础设置"));
    EXPECT_EQ(bar.groupCount(), 2);
    EXPECT_EQ(bar.groupCaption(2), QStringLiteral("辅助核算"));
    EXPECT_EQ(bar.itemCount(2), 3);
    EXPECT_EQ(bar.itemCaption(2, 3), QStringLiteral("仓库"));
    EXPECT_FALSE(bar.itemPicture(1, 1).isNull());
    // Both numbers are one past the end: the bar has two groups, and group 1 has two items.
    EXPECT_THROW(bar.addItem(3, "x", {}), std::out_of_range);
    EXPECT_THROW(bar.itemCaption(1, 3), std::out_of_range);
}

TEST_F(ListBarTest, AClickReportsGroupAndItem)
{
    QSignalSpy clicks(&bar, &ListBar::itemClick);
    clickItem(1, 2);
    bar.setOpenGroup(2);
    clickItem(2, 3);
    clickItem(2, 1);
    ASSERT_EQ(clicks.size(), 3);
    EXPECT_EQ(clicks.at(0), (QVariantList{1, 2}));
    EXPECT_EQ(clicks.at(1), (QVariantList{2, 3}));
    EXPECT_EQ(clicks.at(2), (QVariantList{2, 1}));
}

// A double click opened its window with the first click, and the second took the keyboard back
// from it into the bar: the window's command keys then went nowhere.
TEST_F(ListBarTest, ADoubleClickLeavesTheKeyboardToTheWindowItOpened)
{
    QWidget main;
    auto* opened = new QLineEdit(&main);
    bar.setParent(&main);
    bar.move(0, 40);
    main.resize(300, 600);
    main.show();
    // The application's focus widget is looked up in the active window, so main has to be active
    // before the clicks.
    QApplication::setActiveWindow(&main);
    QObject::connect(&bar, &ListBar::itemClick, opened, [opened] { opened->setFocus(); });
    auto* list = bar.findChild<QListWidget*>(QStringLiteral("items1"));
    const QPoint at = list->visualItemRect(list->item(0)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    EXPECT_EQ(QApplication::focusWidget(), opened);
    // Detached before main is destroyed, because a widget deletes its children and the bar is a
    // member of the fixture.
    bar.setParent(nullptr);
}

TEST_F(ListBarTest, OneGroupIsOpen)
{
    EXPECT_EQ(bar.openGroup(), 1);
    bar.setOpenGroup(2);
    EXPECT_EQ(bar.openGroup(), 2);
    EXPECT_FALSE(bar.findChild<QListWidget*>("items1")->isVisible());
    bar.setOpenGroup(7); // a stored number the bar no longer has
    EXPECT_EQ(bar.openGroup(), 2);
    QTest::mouseClick(bar.findChild<QToolButton*>("group1"), Qt::LeftButton);
    EXPECT_EQ(bar.openGroup(), 1);
}

TEST_F(ListBarTest, AClickMayEmptyTheBar)
{
    int clicks = 0;
    // The bar is emptied while the click on one of its items is still being handled, so the list
    // under the mouse has to outlast this call.
    QObject::connect(&bar, &ListBar::itemClick, [&](int, int) {
        ++clicks;
        bar.removeAll(); // as the account-set switch does
    });
    clickItem(1, 1);
    // Carries out deletions put off with deleteLater, which would otherwise wait for an event loop
    // this test does not run.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(bar.groupCount(), 1);
}

TEST_F(ListBarTest, RemoveAllLeavesTheBarAsNew)
{
    // Group 2 is opened first so that the return to group 1 below is an effect of removeAll.
    bar.setOpenGroup(2);
    bar.removeAll();
    EXPECT_EQ(bar.groupCount(), 1);
    EXPECT_EQ(bar.itemCount(1), 0);
    EXPECT_EQ(bar.caption(), QString());
    EXPECT_EQ(bar.openGroup(), 1);
    // Filled again, the numbers start over.
    bar.setCaption("A");
    EXPECT_EQ(bar.addItem(1, "a1", {}), 1);
    EXPECT_EQ(bar.addGroup("B"), 2);
    QSignalSpy clicks(&bar, &ListBar::itemClick);
    // The list is looked up by name and must be visible, so a leftover items1 from before
    // removeAll could be found in place of the new one.
    clickItem(1, 1);
    ASSERT_EQ(clicks.size(), 1);
    EXPECT_EQ(clicks.at(0), (QVariantList{1, 1}));
}

// Captions wrapped at the picture's width to one or two characters a line, and the last item of
// a full group was cut off.
TEST_F(ListBarTest, CaptionsFitTheBarsWidthAndTheLastItemCanBeReached)
{
    bar.resize(150, 300);
    // With the fixture's two, group 1 now has fourteen items; 300 pixels of height would leave
    // each about 21.
    for (int i = 0; i < 12; ++i)
        bar.addItem(1, QStringLiteral("现金流量分配%1").arg(i), picture(Qt::green));
    bar.setOpenGroup(1);
    // Item views put off their layout, so pending events are handled before rectangles are read.
    QCoreApplication::processEvents();
    auto* list = bar.findChild<QListWidget*>(QStringLiteral("items1"));
    ASSERT_NE(list, nullptr);
    const QFontMetrics metrics(list->font());
    for (int i = 0; i < list->count(); ++i) {
        const QString caption = list->item(i)->text();
        const QRect r = list->visualItemRect(list->item(i));
        // A caption needs its full one-line width, or nearly the viewport's if it is longer. In a
        // viewport of 140, a caption of 100 needs 100 and one of 200 needs 132.
        EXPECT_GE(r.width(), std::min(metrics.horizontalAdvance(caption), list->viewport()->width() - 8))
            << caption.toStdString() << ": the caption wraps though the bar has room for it";
    }
    QListWidgetItem* last = list->item(list->count() - 1);
    list->scrollToItem(last);
    QCoreApplication::processEvents();
    EXPECT_TRUE(list->viewport()->rect().contains(list->visualItemRect(last))) << "the last item stays cut";
}

} // namespace
} // namespace qm::ui
