// What a window asks while it comes up waits until the window has been drawn: a message from its
// first activation came before the window's frame was on the screen.

#include "platform/ui/FirstPaint.h"

#include <QEvent>
#include <QWidget>
#include <QtTest/QTest>

#include <gtest/gtest.h>

namespace qm::ui {
namespace {

// Counts the paint events a widget has had.
class Paints : public QObject {
public:
    explicit Paints(QWidget& w) { w.installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint)
            ++count;
        return false;
    }
    int count = 0;
};

TEST(FirstPaintTest, AnActionWaitsForTheFirstDrawingOnly)
{
    QWidget window;
    window.resize(200, 100);
    Paints paints(window);
    FirstPaint* first = FirstPaint::watch(window);
    window.show();
    int paintsSeen = -1;
    first->then([&] { paintsSeen = paints.count; });
    EXPECT_EQ(paintsSeen, -1) << "shown, not yet drawn";
    ASSERT_TRUE(QTest::qWaitFor([&] { return paintsSeen >= 0; }));
    EXPECT_GE(paintsSeen, 1);
    EXPECT_TRUE(first->painted());

    bool ranAtOnce = false;
    first->then([&] { ranAtOnce = true; });
    EXPECT_TRUE(ranAtOnce) << "drawn already";
}

TEST(FirstPaintTest, AWindowNotShownHasNothingToWaitFor)
{
    QWidget window;
    FirstPaint* first = FirstPaint::watch(window);
    bool ran = false;
    first->then([&] { ran = true; });
    EXPECT_TRUE(ran);
    EXPECT_FALSE(first->painted());
}

} // namespace
} // namespace qm::ui
