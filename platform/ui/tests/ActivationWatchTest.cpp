// The activation handler of a window: once per activation inside the main window's MDI area, not
// again when a box the handler or a command of the window opened goes away (a message shown from
// it came back after every dismissal), nor when the program comes back from being minimised, and
// again when a window of the program, modal or not, gives the activation back.

#include "platform/ui/ActivationWatch.h"

#include "platform/testing/OtherProgram.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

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
    // A modal box that the user dismisses a moment later, as the message boxes are; most of the
    // program's boxes name no parent.
    static void showModalBox(QWidget* parent = nullptr)
    {
        QDialog box(parent);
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

// The boxes a command of the window opens, whichever way the user gave the command, are the
// window's own: coming back from them is no activation, which would fill the window afresh under
// the command waiting for its answer, or over what the user typed before it. A box of the main
// window's menu is not.
TEST_F(ActivationWatchTest, ABoxOpenedByACommandOfTheWindowIsNoActivation)
{
    auto* w = new QWidget;
    auto* command = new QPushButton(QStringLiteral("记账"), w);
    auto* shortcut = new QAction(w);
    shortcut->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_K));
    shortcut->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    w->addAction(shortcut);
    auto* menuCommand = main.menuBar()->addAction(QStringLiteral("凭证审核"));
    menuCommand->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_J));
    int runs = 0;
    ActivationWatch::install(*w, [&] { ++runs; });
    // A command that asks twice, as a question and its answer's message do.
    const auto twoBoxes = [] {
        showModalBox();
        showModalBox();
    };
    QObject::connect(command, &QPushButton::clicked, twoBoxes);
    QObject::connect(shortcut, &QAction::triggered, twoBoxes);
    QObject::connect(menuCommand, &QAction::triggered, [] { showModalBox(); });
    QMdiSubWindow* frame = addWindow(w);
    area->setActiveSubWindow(frame);
    QTest::qWait(20);
    ASSERT_EQ(runs, 1);
    const struct {
        const char* name;
        std::function<void()> give;
        bool activatedAgain;
    } cases[] = {
        {"a click on the window's button", [&] { QTest::mouseClick(command, Qt::LeftButton); }, false},
        {"a key on the window's button",
         [&] {
             command->setFocus();
             QTest::keyClick(command, Qt::Key_Space);
         },
         false},
        {"the window's shortcut", [&] { QTest::keyClick(command, Qt::Key_K, Qt::ControlModifier); }, false},
        {"a box over the window, after the user's input elsewhere",
         [&] {
             QTest::keyClick(main.menuBar(), Qt::Key_Escape);
             showModalBox(w);
         },
         false},
        {"the main window's menu, the keyboard in the window", [&] { QTest::keyClick(command, Qt::Key_J, Qt::ControlModifier); },
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        runs = 1;
        c.give();
        // The window manager hands the activation back once the box is gone.
        QApplication::setActiveWindow(&main);
        QTest::qWait(50);
        EXPECT_EQ(runs, c.activatedAgain ? 2 : 1);
    }
}

// A window of its own beside the main window, as 选项 is: the program minimised hides both, and
// the window system, restoring them, activates the main window first. That is no return of the
// user's from another window, which refilled the options window over what the user had typed; a
// click into the main window after the restore is one.
TEST_F(ActivationWatchTest, ARestoredProgramIsNoNewActivationOfAWindowOfItsOwn)
{
    QWidget w(&main, Qt::Window);
    w.resize(300, 200);
    int runs = 0;
    ActivationWatch::install(w, [&] { ++runs; });
    w.show();
    QApplication::setActiveWindow(&w);
    QTest::qWait(20);
    ASSERT_EQ(runs, 1);
    const auto minimiseAndRestore = [&] {
        main.showMinimized();
        w.showMinimized();
        testing::otherProgramTakesKeyboard();
        QTest::qWait(20);
        w.showNormal();
        main.showNormal();
        testing::backFromOtherProgram(main);
        QTest::qWait(20);
    };
    minimiseAndRestore();
    QTest::mouseClick(&w, Qt::LeftButton);
    QApplication::setActiveWindow(&w);
    QTest::qWait(20);
    EXPECT_EQ(runs, 1) << "restored";

    minimiseAndRestore();
    QTest::mouseClick(area->viewport(), Qt::LeftButton);
    QApplication::setActiveWindow(&w);
    QTest::qWait(20);
    EXPECT_EQ(runs, 2) << "restored, and a click into the main window";
}

// Where the activation goes between two showings of the window, and whether coming back is a new
// activation. Another program's window (the office's) takes the keyboard without the program
// having an active window, and the MDI area, told that the program is no longer the active
// application, leaves no sub-window active: a return from it ran the handler again, and a message
// it showed came back over every window the user returned to. A minimised main window hides its
// sub-windows: restored, it showed the message of an activation that never was. A modal window of
// another window, closed, gives the window the activation back: the posting window did not list
// what the audit opened over it had audited. While it is open, the window is not activated.
TEST_F(ActivationWatchTest, OnlyAnotherWindowOfTheProgramEndsAnActivation)
{
    struct Step {
        const char* name;
        std::function<void()> act;
    };
    auto* w = new QWidget;
    int runs = 0;
    ActivationWatch::install(*w, [&] { ++runs; });
    QMdiSubWindow* frame = addWindow(w);
    QMdiSubWindow* otherFrame = addWindow(new QWidget);
    QWidget ownWindow(&main, Qt::Window); // a window of the program beside the main window
    ownWindow.resize(200, 100);
    QDialog dialog(&main); // a dialog another window opened, over the main window
    dialog.setModal(true);
    const Step office{"another program", [] { testing::otherProgramTakesKeyboard(); }};
    const Step backToMain{"back to the main window", [&] { testing::backFromOtherProgram(main); }};
    const Step officeToDialog{"back to the dialog", [&] { testing::backFromOtherProgram(dialog); }};
    const Step mainToDialog{"the dialog again", [&] { QApplication::setActiveWindow(&dialog); }};
    const Step dialogShown{"a modal dialog", [&] { dialog.show(), QApplication::setActiveWindow(&dialog); }};
    const Step dialogClosed{"the dialog closed", [&] { dialog.hide(), QApplication::setActiveWindow(&main); }};
    const Step ownShown{"another window", [&] { ownWindow.show(), QApplication::setActiveWindow(&ownWindow); }};
    const Step officeToOwn{"back to another window", [&] { ownWindow.show(), testing::backFromOtherProgram(ownWindow); }};
    const Step ownClosed{"the other window closed", [&] { ownWindow.hide(), QApplication::setActiveWindow(&main); }};
    const Step ownClosedAway{"the other window closed, back to the main window",
                             [&] { ownWindow.hide(), testing::backFromOtherProgram(main); }};
    const Step minimised{"the program minimised", [&] { main.showMinimized(), testing::otherProgramTakesKeyboard(); }};
    const Step restored{"the program restored", [&] { main.showNormal(), testing::backFromOtherProgram(main); }};
    const Step restoredToDialog{"the program restored, the dialog over it",
                                [&] { main.showNormal(), testing::backFromOtherProgram(dialog); }};
    const Step otherSub{"another sub-window", [&] { area->setActiveSubWindow(otherFrame); }};
    const Step backToSub{"back to the sub-window", [&] { area->setActiveSubWindow(frame); }};
    const struct {
        const char* name;
        std::vector<Step> steps;
        bool activatedAgain;
    } cases[] = {
        {"the office and back", {office, backToMain}, false},
        {"minimised and restored", {minimised, restored}, false},
        {"minimised and restored twice", {minimised, restored, minimised, restored}, false},
        {"a modal dialog of another window", {dialogShown, dialogClosed}, true},
        {"the office over a dialog, back to the dialog", {dialogShown, office, officeToDialog, dialogClosed}, true},
        {"the office, back to the main window under the dialog, then the dialog",
         {dialogShown, office, backToMain, mainToDialog, dialogClosed},
         true},
        {"minimised under a dialog, restored, the dialog closed", {dialogShown, minimised, restoredToDialog, dialogClosed}, true},
        {"another sub-window and back", {otherSub, backToSub}, true},
        {"the office, another sub-window and back", {office, backToMain, otherSub, backToSub}, true},
        {"another window of the program", {ownShown, ownClosed}, true},
        {"the office, then another window of the program", {office, officeToOwn, office, ownClosedAway}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        area->setActiveSubWindow(frame);
        QApplication::setActiveWindow(&main);
        QTest::qWait(20);
        runs = 0;
        otherSub.act(); // each case starts from the window's own activation
        backToSub.act();
        QTest::qWait(20);
        ASSERT_EQ(runs, 1);
        for (const Step& step : c.steps) {
            SCOPED_TRACE(step.name);
            step.act();
            QTest::qWait(20);
        }
        EXPECT_EQ(runs, c.activatedAgain ? 2 : 1);
    }
}

} // namespace
} // namespace qm::ui
