// The activation handler of a window: once per activation inside the main window's MDI area, and
// not again when a box the handler itself opened goes away (a message shown from it came back
// after every dismissal).

#include "platform/ui/ActivationWatch.h"

#include <QApplication>
#include <QDialog>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTimer>
#include <QtTest/QTest>

#include <gtest/gtest.h>

namespace qm::ui {
namespace {

class ActivationWatchTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        main.setCentralWidget(area = new QMdiArea(&main));
        main.resize(800, 600);
        main.show();
        main.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    }
    QMdiSubWindow* addWindow(QWidget* w)
    {
        QMdiSubWindow* frame = area->addSubWindow(w);
        frame->show();
        return frame;
    }
    // A modal box that the user dismisses a moment later, as the message boxes are.
    static void showModalBox(QWidget* parent)
    {
        QDialog box(parent->window());
        box.setModal(true);
        QTimer::singleShot(20, &box, &QDialog::accept);
        box.exec();
    }

    QMainWindow main;
    QMdiArea* area = nullptr;
};

TEST_F(ActivationWatchTest, AMessageFromTheHandlerDoesNotActivateTheWindowAgain)
{
    auto* w = new QWidget;
    int runs = 0;
    ActivationWatch::install(*w, [&] {
        ++runs;
        showModalBox(w);
    });
    QMdiSubWindow* frame = addWindow(w);
    area->setActiveSubWindow(frame);
    QTest::qWait(100);
    EXPECT_EQ(runs, 1) << "activated once, and the box's going is no activation";

    auto* other = new QWidget;
    QMdiSubWindow* otherFrame = addWindow(other);
    area->setActiveSubWindow(otherFrame);
    QTest::qWait(20);
    EXPECT_EQ(runs, 1) << "the other window's activation";
    area->setActiveSubWindow(frame);
    QTest::qWait(100);
    EXPECT_EQ(runs, 2) << "coming back from another window is an activation";
}

TEST_F(ActivationWatchTest, ABoxOpenedByACommandOfTheWindowIsNoActivation)
{
    auto* w = new QWidget;
    int runs = 0;
    ActivationWatch::install(*w, [&] { ++runs; });
    QMdiSubWindow* frame = addWindow(w);
    area->setActiveSubWindow(frame);
    QTest::qWait(20);
    ASSERT_EQ(runs, 1);
    showModalBox(w);
    QTest::qWait(50);
    EXPECT_EQ(runs, 1);
}

} // namespace
} // namespace qm::ui
