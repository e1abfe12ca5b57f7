#include "core/DisableCloseButton.h"

#include <QCloseEvent>
#include <QDialog>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

using qm::core::DisableCloseButton;

// The title bar's Close (a request of the window system) no longer closes the window; the
// window's own buttons, which call close(), still do.
TEST(DisableCloseButton, WindowClosesOnlyThroughItsOwnButtons)
{
    QWidget window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    DisableCloseButton(&window);
    EXPECT_FALSE(window.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(window.windowFlags() & Qt::WindowTitleHint);
    EXPECT_TRUE(window.windowFlags() & Qt::WindowMinimizeButtonHint);
    ASSERT_TRUE(window.isVisible());

    // The window system asks to close: the request arrives at the native window.
    const auto askToClose = [](QWidget& w) {
        QCloseEvent request;
        QCoreApplication::sendEvent(w.windowHandle(), &request);
        QCoreApplication::processEvents();
    };
    askToClose(window);
    EXPECT_TRUE(window.isVisible());

    QWidget ordinary;
    ordinary.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&ordinary));
    askToClose(ordinary);
    EXPECT_FALSE(ordinary.isVisible());

    EXPECT_TRUE(window.close());
    EXPECT_FALSE(window.isVisible());
}

TEST(DisableCloseButton, DialogsAndChildWidgets)
{
    QDialog dialog;
    DisableCloseButton(&dialog);
    DisableCloseButton(&dialog); // twice is harmless
    EXPECT_FALSE(dialog.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(dialog.windowType(), Qt::Dialog);
    EXPECT_FALSE(dialog.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(dialog.isVisible());

    QWidget host;
    auto* child = new QWidget(&host);
    DisableCloseButton(child);
    EXPECT_FALSE(child->isWindow());
    DisableCloseButton(nullptr);
}
