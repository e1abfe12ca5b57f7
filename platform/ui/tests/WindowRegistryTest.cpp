#include "platform/ui/WindowRegistry.h"

#include "platform/ui/CloseCommand.h"

#include "platform/testing/ModalWatchdog.h"
#include "platform/testing/ScriptedDialogs.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QDockWidget>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>
#include <QtTest/QSpontaneKeyEvent>
#include <QtTest/QTest>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <chrono>

namespace qm::ui {
namespace {

class FrmMainTest : public QMainWindow {
public:
    FrmMainTest() { setCentralWidget(area = new QMdiArea(this)); }
    QMdiArea* area;
};

class FrmWork : public QWidget {
public:
    int Value = 0;
    int loads = 0;
    bool visibleAtLoad = true;
    void Form_Load()
    {
        ++loads;
        visibleAtLoad = isLoaded(*this) && isVisible();
    }

private:
    static bool isLoaded(const QWidget& w) { return WindowRegistry::instance().isLoaded(w); }
};

class FrmOther : public QWidget {
public:
    QString Text;
};

// Stays behind the working windows, as the navigation panel does.
class FrmBackdrop : public QWidget {
public:
    FrmBackdrop() { setBackgroundWindow(*this); }
};

// Says where it opens.
class FrmPlaced : public QWidget {
public:
    FrmPlaced() { move(150, 90); }
};

// An entry window as the registry sees it: a box before the sheet in the tab order, and the
// sheet, which hears the window's command keys and is its focus proxy.
template <class Base>
class SheetWindow : public Base {
public:
    SheetWindow()
    {
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(box = new QLineEdit(this));
        layout->addWidget(sheet = new QLineEdit(this));
        this->setFocusProxy(sheet);
    }
    QLineEdit* box;
    QLineEdit* sheet;
};
class FrmSheet : public SheetWindow<QWidget> {};
class FrmSheetDialog : public SheetWindow<QDialog> {};

class FrmPicker : public QDialog {
public:
    FrmPicker() { setObjectName("FrmPicker"); }
    bool Selected = false;
    void cmdOK_Click()
    {
        Selected = true;
        hide(); // the picker hides itself; the caller reads Selected, then unloads it
    }
};

// A dialog left only through its own buttons: Esc does nothing.
class FrmOwnButtons : public QDialog {
public:
    void reject() override {}
    void cmdClose_Click() { WindowRegistry::instance().unload(*this); }
};

// A dialog that leaves through its own 取消 button only.
class FrmCancelButton : public QDialog {
public:
    FrmCancelButton()
    {
        auto* cancel = new QPushButton(QStringLiteral("取消(&C)"), this);
        connect(cancel, &QPushButton::clicked, this, [this] { WindowRegistry::instance().unload(*this); });
    }
    void reject() override {}
};

// A dialog of a list above a row of buttons, laid out; `design` gives it a size of its own and
// `fixed` one it keeps by design.
class FrmLaidOut : public QDialog {
public:
    explicit FrmLaidOut(QSize design = {}, bool fixed = false)
    {
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(new QListWidget(this), 1);
        auto* buttons = new QHBoxLayout;
        buttons->addStretch();
        buttons->addWidget(ok = new QPushButton(QStringLiteral("确定"), this));
        layout->addLayout(buttons);
        if (fixed)
            setFixedSize(design);
        else if (design.isValid())
            resize(design);
    }
    QPushButton* ok;
};
class FrmDesigned : public FrmLaidOut {
public:
    FrmDesigned() : FrmLaidOut(QSize(420, 330)) {}
};
class FrmFixedByDesign : public FrmLaidOut {
public:
    FrmFixedByDesign() : FrmLaidOut(QSize(300, 200), true) {}
};

class FrmStubborn : public QWidget {
public:
    bool refuse = true;

protected:
    void closeEvent(QCloseEvent* e) override
    {
        if (refuse)
            e->ignore();
        else
            e->accept();
    }
};

class WindowRegistryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        main = &form<FrmMainTest>();
        WindowRegistry::instance().setMainWindow(main, main->area);
        main->show();
    }
    void TearDown() override
    {
        if (auto* stubborn = WindowRegistry::instance().loaded<FrmStubborn>())
            stubborn->refuse = false;
        WindowRegistry::instance().unloadAll();
        unload(*main);
        WindowRegistry::instance().setMainWindow(nullptr, nullptr);
        flush();
    }
    static void flush() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    FrmMainTest* main = nullptr;
};

TEST_F(WindowRegistryTest, OneInstancePerClassLoadedOnFirstUse)
{
    EXPECT_FALSE(isLoaded<FrmWork>());
    FrmWork& w = form<FrmWork>();
    EXPECT_TRUE(isLoaded<FrmWork>());
    EXPECT_EQ(&form<FrmWork>(), &w);
    EXPECT_EQ(w.loads, 1);
    EXPECT_FALSE(w.visibleAtLoad);
    EXPECT_NE(static_cast<QWidget*>(&form<FrmOther>()), static_cast<QWidget*>(&w));
}

TEST_F(WindowRegistryTest, PublicValuesPersistUntilUnload)
{
    form<FrmWork>().Value = 7;
    show(form<FrmWork>());
    hide(form<FrmWork>());
    EXPECT_EQ(form<FrmWork>().Value, 7);
    EXPECT_TRUE(unload<FrmWork>());
    EXPECT_FALSE(isLoaded<FrmWork>());
    flush();
    EXPECT_EQ(form<FrmWork>().Value, 0);
    EXPECT_EQ(form<FrmWork>().loads, 1);
}

TEST_F(WindowRegistryTest, WorkingWindowsAreSubWindowsOfTheMainWindow)
{
    FrmWork& w = form<FrmWork>();
    show(w);
    auto* frame = qobject_cast<QMdiSubWindow*>(w.parentWidget());
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(main->area->subWindowList().size(), 1);
    EXPECT_EQ(main->area->activeSubWindow(), frame);
    show(w); // a second show reuses the frame
    EXPECT_EQ(main->area->subWindowList().size(), 1);
    hide(w);
    EXPECT_FALSE(frame->isVisible());
    show(w);
    EXPECT_TRUE(frame->isVisible());
}

QMdiSubWindow* shownAt(QWidget& window, QSize size)
{
    window.resize(size);
    show(window);
    return qobject_cast<QMdiSubWindow*>(window.parentWidget());
}

// Qt's least-overlap placement put the first window beside the background panel, in the far
// corner with its bottom edge on the area's.
TEST_F(WindowRegistryTest, NewWorkingWindowsCascadeFromTheTopLeftPastTheBackground)
{
    main->resize(1200, 800);
    QCoreApplication::processEvents();
    const QRect room = main->area->viewport()->rect();
    ASSERT_GT(room.width(), 1000);
    QMdiSubWindow* back = shownAt(form<FrmBackdrop>(), {700, 450});
    ASSERT_EQ(back->pos(), QPoint(0, 0));

    struct Case {
        const char* name;
        QSize size;
    };
    // Small windows, and windows nearly as large as the area, whose steps soon meet its edge.
    const Case cases[] = {{"small", {400, 250}}, {"area-sized", room.size() - QSize(60, 80)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QMdiSubWindow* first = shownAt(form<FrmWork>(), c.size);
        QMdiSubWindow* second = shownAt(form<FrmOther>(), c.size);
        EXPECT_EQ(first->pos(), QPoint(0, 0));
        EXPECT_GT(second->x(), first->x());
        EXPECT_GT(second->y(), first->y());
        EXPECT_LT(second->x(), room.width() / 4);
        for (const QMdiSubWindow* frame : {first, second})
            EXPECT_TRUE(room.contains(frame->geometry()))
                << frame->x() << "," << frame->y() << " " << frame->width() << "x" << frame->height();
        // A closed window's place is free again for the next new one.
        ASSERT_TRUE(unload<FrmWork>());
        flush();
        EXPECT_EQ(shownAt(form<FrmWork>(), c.size)->pos(), QPoint(0, 0));
        ASSERT_TRUE(unload<FrmWork>());
        ASSERT_TRUE(unload<FrmOther>());
        flush();
    }
    EXPECT_EQ(back->pos(), QPoint(0, 0));
}

// Whenever a window closed, the background panel came in front of the windows still open and
// took the user's next click.
TEST_F(WindowRegistryTest, TheBackgroundStaysBehindTheOpenWindowsWhenOneCloses)
{
    main->resize(1200, 800);
    QCoreApplication::processEvents();
    QMdiSubWindow* back = shownAt(form<FrmBackdrop>(), {700, 450});
    QMdiSubWindow* work = shownAt(form<FrmWork>(), {400, 250});
    const struct {
        const char* name;
        void (*close)(QMdiSubWindow& frame);
    } closes[] = {
        {"its own command", [](QMdiSubWindow& frame) { unload(*frame.widget()); }},
        {"the frame's close button", [](QMdiSubWindow& frame) { frame.close(); }},
    };
    for (const auto& c : closes) {
        SCOPED_TRACE(c.name);
        QMdiSubWindow* other = shownAt(form<FrmOther>(), {400, 250});
        ASSERT_EQ(main->area->activeSubWindow(), other);
        c.close(*other);
        flush();
        QCoreApplication::processEvents();
        const QList<QMdiSubWindow*> stack = main->area->subWindowList(QMdiArea::StackingOrder);
        ASSERT_EQ(stack.size(), 2);
        EXPECT_EQ(stack.first(), back) << "the panel lies behind";
        EXPECT_EQ(main->area->activeSubWindow(), work);
    }
    // Alone, the panel is the active window.
    ASSERT_TRUE(unload<FrmWork>());
    flush();
    QCoreApplication::processEvents();
    EXPECT_EQ(main->area->activeSubWindow(), back);
}

TEST_F(WindowRegistryTest, AWorkingWindowThatSaysWhereItOpensOpensThere)
{
    main->resize(1200, 800);
    QCoreApplication::processEvents();
    shownAt(form<FrmWork>(), {400, 250});
    EXPECT_EQ(shownAt(form<FrmPlaced>(), {400, 250})->pos(), QPoint(150, 90));
}

TEST_F(WindowRegistryTest, ClosingASubWindowUnloadsItsWindow)
{
    show(form<FrmWork>());
    form<FrmWork>().Value = 3;
    auto* frame = qobject_cast<QMdiSubWindow*>(form<FrmWork>().parentWidget());
    ASSERT_NE(frame, nullptr);
    frame->close(); // the frame's own close button
    flush();
    EXPECT_FALSE(isLoaded<FrmWork>());
    EXPECT_TRUE(main->area->subWindowList().isEmpty());
}

// Opened from the list bar, a window came up with the focus left there, and its command keys
// (Alt+A, Alt+X) did nothing until the user clicked into it.
TEST_F(WindowRegistryTest, AnOpenedWindowTakesTheKeyboardWhereItsCommandKeysAreHeard)
{
    auto* listBar = new QLineEdit;
    main->addToolBar(QStringLiteral("bar"))->addWidget(listBar);
    QApplication::setActiveWindow(main);
    listBar->setFocus();
    FrmSheet& w = form<FrmSheet>();
    show(w);
    EXPECT_EQ(QApplication::focusWidget(), w.sheet) << "opened";
    // Shown again after the user typed in it and went elsewhere: where it was left.
    w.box->setFocus();
    listBar->setFocus();
    show(w);
    EXPECT_EQ(QApplication::focusWidget(), w.box) << "shown again";

    FrmSheetDialog& d = form<FrmSheetDialog>();
    QWidget* focus = nullptr;
    QTimer::singleShot(0, [&] {
        QApplication::setActiveWindow(&d);
        focus = QApplication::focusWidget();
        d.hide();
    });
    showModal(d);
    EXPECT_EQ(focus, d.sheet) << "shown modally";
}

TEST_F(WindowRegistryTest, PickerShownModalReturnsWhenItHidesItself)
{
    FrmPicker& picker = form<FrmPicker>();
    bool wasModal = false;
    QTimer::singleShot(0, [&] {
        wasModal = QApplication::activeModalWidget() == &picker;
        picker.cmdOK_Click();
    });
    showModal(picker);
    EXPECT_TRUE(wasModal);
    EXPECT_EQ(picker.parentWidget(), main);  // over the main window, not inside the MDI area
    EXPECT_TRUE(form<FrmPicker>().Selected); // read after the modal show
    unload<FrmPicker>();
    flush();
    EXPECT_FALSE(form<FrmPicker>().Selected);
}

TEST_F(WindowRegistryTest, AModalWindowNobodyClosesFailsTheTestInsteadOfHanging)
{
    testing::ModalWatchdog watchdog(std::chrono::milliseconds(300));
    FrmPicker& picker = form<FrmPicker>();
    EXPECT_NONFATAL_FAILURE(showModal(picker), "FrmPicker");
    EXPECT_FALSE(picker.isVisible());
}

TEST_F(WindowRegistryTest, PlainWindowShownModalReturnsWhenHidden)
{
    FrmOther& w = form<FrmOther>();
    setMdiChild(w, false);
    QTimer::singleShot(0, [&] { w.hide(); });
    EXPECT_EQ(showModal(w), 0);
    EXPECT_TRUE(isLoaded<FrmOther>());
}

// A working window shown on its own over the main window (the voucher entry that 结转凭证生成 and
// 外部凭证管理 open) opens over the work area, wholly inside it, beside a list bar that takes the
// main window's left; one that says where it opens opens there. It stood over the list bar and
// past the foot of the screen.
TEST_F(WindowRegistryTest, AWindowShownModalOpensInsideTheWorkArea)
{
    auto* listBar = new QDockWidget(main);
    listBar->setWidget(new QWidget(listBar));
    listBar->widget()->setMinimumWidth(150);
    main->addDockWidget(Qt::LeftDockWidgetArea, listBar);
    main->setGeometry(0, 0, 1000, 700);
    QCoreApplication::processEvents();
    const QRect room(main->area->viewport()->mapToGlobal(QPoint(0, 0)), main->area->viewport()->size());
    ASSERT_GT(room.left(), 100);
    const auto shown = [](QWidget& w) {
        setMdiChild(w, false);
        QRect at;
        QTimer::singleShot(0, [&] {
            at = w.frameGeometry();
            w.hide();
        });
        showModal(w);
        return at;
    };
    FrmOther& plain = form<FrmOther>();
    plain.resize(600, 400);
    EXPECT_TRUE(room.contains(shown(plain))) << "the work area";
    FrmPlaced& placed = form<FrmPlaced>();
    EXPECT_EQ(shown(placed).topLeft(), QPoint(150, 90)) << "its own place";
}

// A window of its own keeps the size it opens with, so that the window system offers no resizing
// and draws no grip band under its bottom edge; its content still reaches that edge, within the
// layout's margin. A resizable dialog showed the band under every dialog.
TEST_F(WindowRegistryTest, AWindowOfItsOwnKeepsTheSizeItOpensWith)
{
    const struct {
        const char* name;
        FrmLaidOut& (*window)();
        QSize size; // empty: the one Qt gives a laid-out window
    } cases[] = {
        {"laid out", []() -> FrmLaidOut& { return form<FrmLaidOut>(); }, {}},
        {"of a designed size", []() -> FrmLaidOut& { return form<FrmDesigned>(); }, QSize(420, 330)},
        {"fixed by its design", []() -> FrmLaidOut& { return form<FrmFixedByDesign>(); }, QSize(300, 200)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FrmLaidOut& d = c.window();
        const QSize expected = c.size.isValid() ? c.size : [] {
            FrmLaidOut twin;
            twin.adjustSize();
            return twin.size();
        }();
        for (int showing = 0; showing < 2; ++showing) {
            show(d);
            QCoreApplication::processEvents();
            EXPECT_EQ(d.parentWidget(), main);
            EXPECT_EQ(d.size(), expected);
            EXPECT_EQ(d.minimumSize(), expected);
            EXPECT_EQ(d.maximumSize(), expected);
            const int below = d.height() - (d.ok->geometry().bottom() + 1);
            EXPECT_GE(below, 0);
            EXPECT_LE(below, d.layout()->contentsMargins().bottom());
            d.hide();
        }
    }
    // Shown modally, the same.
    unload<FrmLaidOut>();
    flush();
    FrmLaidOut& fresh = form<FrmLaidOut>();
    QTimer::singleShot(0, [&] { fresh.hide(); });
    showModal(fresh);
    EXPECT_EQ(fresh.minimumSize(), fresh.maximumSize());
}

TEST_F(WindowRegistryTest, AWindowMayRefuseToUnload)
{
    show(form<FrmStubborn>());
    EXPECT_FALSE(unload<FrmStubborn>());
    EXPECT_TRUE(isLoaded<FrmStubborn>());
    form<FrmStubborn>().refuse = false;
    EXPECT_TRUE(unload<FrmStubborn>());
}

TEST_F(WindowRegistryTest, UnloadAllKeepsTheMainWindowAndTheSurvivors)
{
    form<FrmWork>().Value = 5;
    form<FrmOther>().Text = "kept";
    show(form<FrmWork>());
    show(form<FrmPicker>());
    EXPECT_TRUE(WindowRegistry::instance().unloadAllBut<FrmOther>());
    flush();
    EXPECT_TRUE(isLoaded<FrmMainTest>());
    EXPECT_TRUE(isLoaded<FrmOther>());
    EXPECT_EQ(form<FrmOther>().Text, QStringLiteral("kept"));
    EXPECT_FALSE(isLoaded<FrmWork>());
    EXPECT_FALSE(isLoaded<FrmPicker>());
    EXPECT_TRUE(main->area->subWindowList().isEmpty());
}

TEST_F(WindowRegistryTest, UnloadAllReportsAWindowThatRefused)
{
    show(form<FrmStubborn>());
    show(form<FrmWork>());
    EXPECT_FALSE(WindowRegistry::instance().unloadAll());
    EXPECT_TRUE(isLoaded<FrmStubborn>());
    EXPECT_FALSE(isLoaded<FrmWork>());
}

void closeFromWindowSystem(QWidget& w)
{
    QCloseEvent close;
    QSpontaneKeyEvent::setSpontaneous(&close);
    QApplication::instance()->notify(&w, &close); // sendEvent would clear the spontaneous mark
    QCoreApplication::processEvents();
}

TEST_F(WindowRegistryTest, CloseFromTheWindowSystemUnloadsCloseFromCodeHides)
{
    FrmPicker& picker = form<FrmPicker>();
    show(picker);
    picker.close();
    EXPECT_TRUE(isLoaded<FrmPicker>());
    show(form<FrmPicker>());
    closeFromWindowSystem(form<FrmPicker>());
    EXPECT_FALSE(isLoaded<FrmPicker>());
}

TEST_F(WindowRegistryTest, WindowWithoutCloseCommandIgnoresTheWindowSystem)
{
    FrmPicker& picker = form<FrmPicker>();
    removeCloseCommand(picker);
    show(picker);
    EXPECT_FALSE(picker.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    closeFromWindowSystem(picker);
    EXPECT_TRUE(isLoaded<FrmPicker>());
    EXPECT_TRUE(picker.isVisible());
    picker.close(); // its own buttons still close it
    EXPECT_FALSE(picker.isVisible());
}

TEST_F(WindowRegistryTest, SubWindowLosesCloseItemAndSeparator)
{
    FrmWork& w = form<FrmWork>();
    removeCloseCommand(w); // on load, before it is framed
    show(w);
    auto* frame = qobject_cast<QMdiSubWindow*>(w.parentWidget());
    ASSERT_NE(frame, nullptr);
    const QList<QAction*> actions = frame->systemMenu()->actions();
    ASSERT_FALSE(actions.isEmpty());
    EXPECT_FALSE(actions.constLast()->isSeparator());
    for (QAction* a : actions)
        EXPECT_NE(a->shortcut(), QKeySequence(QKeySequence::Close)) << a->text().toStdString();
    EXPECT_FALSE(frame->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    QTest::keyClick(frame, Qt::Key_F4, Qt::ControlModifier);
    EXPECT_TRUE(frame->isVisible());
    EXPECT_TRUE(isLoaded<FrmWork>());
}

// A dialog that refuses Esc used to refuse its own close command too: its close went through
// reject(), so the modal window could not be left.
TEST_F(WindowRegistryTest, ADialogThatRefusesEscStillClosesThroughItsOwnCommand)
{
    testing::ModalWatchdog watchdog(std::chrono::milliseconds(2000));
    FrmOwnButtons& dialog = form<FrmOwnButtons>();
    removeCloseCommand(dialog);
    QTimer::singleShot(0, [&dialog] {
        QTest::keyClick(&dialog, Qt::Key_Escape);
        closeFromWindowSystem(dialog);
        EXPECT_TRUE(dialog.isVisible());
        dialog.cmdClose_Click();
    });
    showModal(dialog);
    EXPECT_FALSE(isLoaded<FrmOwnButtons>());
}

// × and Alt+F4 on a window of its own were ignored once its Close command was removed: they run
// its own way out now, with whatever that asks.
TEST_F(WindowRegistryTest, TheWindowSystemsCloseRunsTheWindowsOwnWayOut)
{
    testing::ModalWatchdog watchdog(std::chrono::milliseconds(2000));
    FrmCancelButton& dialog = form<FrmCancelButton>();
    removeCloseCommand(dialog);
    QTimer::singleShot(0, [&dialog] { closeFromWindowSystem(dialog); });
    showModal(dialog);
    EXPECT_FALSE(isLoaded<FrmCancelButton>()) << "×";

    FrmCancelButton& again = form<FrmCancelButton>();
    removeCloseCommand(again);
    QTimer::singleShot(0, [&again] { QTest::keyClick(&again, Qt::Key_F4, Qt::AltModifier); });
    showModal(again);
    EXPECT_FALSE(isLoaded<FrmCancelButton>()) << "Alt+F4";
}

// An MDI frame closes itself from its title bar, its system menu and Ctrl+F4 without the window
// system: those closes used to pass and unload the window, unsaved work and all.
TEST_F(WindowRegistryTest, AFrameWithoutCloseCommandHasNoCloseButtonAndRefusesItsOwnCloses)
{
    FrmWork& w = form<FrmWork>();
    removeCloseCommand(w);
    show(w);
    auto* frame = qobject_cast<QMdiSubWindow*>(w.parentWidget());
    ASSERT_NE(frame, nullptr);
    EXPECT_FALSE(frame->windowFlags().testFlag(Qt::WindowSystemMenuHint));
    EXPECT_TRUE(frame->windowFlags().testFlag(Qt::WindowMinMaxButtonsHint));
    frame->close(); // the close button or a double click on the system-menu icon
    frame->showMaximized();
    frame->close(); // the close button in the menu bar
    flush();
    ASSERT_TRUE(isLoaded<FrmWork>());
    EXPECT_TRUE(frame->isVisible());
    EXPECT_TRUE(unload(w)); // the window's own command still closes it
}

// Unloading every window (leaving the program, switching the set) used to throw a record being
// added away without a word.
TEST_F(WindowRegistryTest, UnsavedWorkIsThrownAwayOnlyWhenTheUserSaysSo)
{
    show(form<FrmOther>());
    FrmWork& w = form<FrmWork>();
    w.setWindowTitle(QStringLiteral("往来单位"));
    show(w);
    setUnsavedWork(w, true);
    {
        testing::ScriptedDialogs dialogs;
        dialogs.answer(Answer::No, QStringLiteral("往来单位 中有尚未保存的内容，确实要放弃吗？"));
        EXPECT_FALSE(WindowRegistry::instance().unloadAll());
        EXPECT_EQ(dialogs.messages().front().defaultAnswer, Answer::No);
    }
    ASSERT_TRUE(isLoaded<FrmWork>());
    EXPECT_TRUE(isLoaded<FrmOther>()) << "a No leaves every window as it was";
    {
        testing::ScriptedDialogs dialogs;
        dialogs.answer(Answer::Yes);
        EXPECT_TRUE(unload(w));
    }
    EXPECT_FALSE(isLoaded<FrmWork>());
    flush();
    show(form<FrmWork>()); // saved or never typed: no question
    testing::ScriptedDialogs dialogs;
    EXPECT_TRUE(unload<FrmWork>());
    EXPECT_TRUE(dialogs.messages().empty());
}

TEST_F(WindowRegistryTest, RemovingTheCloseCommandTwiceChangesNothingMore)
{
    QMdiSubWindow* frame = main->area->addSubWindow(new QWidget);
    const qsizetype before = frame->systemMenu()->actions().size();
    removeCloseCommand(*frame);
    removeCloseCommand(*frame);
    EXPECT_EQ(frame->systemMenu()->actions().size(), before - 2);
    delete frame;
}

} // namespace
} // namespace qm::ui
