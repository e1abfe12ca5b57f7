// A handler connected through the guard shows what it throws and never lets it into Qt's
// signal-slot code; the failure texts and icon are the system's one convention.

#include "platform/ui/HandlerGuard.h"

#include "platform/error/NumberedError.h"
#include "platform/testing/ScriptedDialogs.h"

#include <QPushButton>

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

namespace qm::ui {
namespace {

using qm::testing::ScriptedDialogs;

// A window whose handler reports through a signal with a value the handler may change.
class Window : public QWidget {
    Q_OBJECT
public:
    void Command_Click() { ++clicks; }
    int clicks = 0;

signals:
    void keyDown(int& key, int shift);
};

TEST(HandlerGuard, FailuresOfAConnectedHandlerAreShownOneWay)
{
    const struct {
        const char* name;
        std::function<void()> fail;
        QString shown;
    } cases[] = {
        {"numbered (database, office, control)", [] { throw error::NumberedError(-2147217900, QStringLiteral("语法错误")); },
         QStringLiteral("错误: -2147217900 - 语法错误")},
        {"number beyond what can be held", [] { throw std::overflow_error("overflow"); }, QStringLiteral("错误: 6 - 溢出")},
        {"anything else", [] { throw std::runtime_error("bad"); }, QStringLiteral("错误: -2147467259 - bad")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedDialogs dialogs;
        QPushButton button;
        bool after = false;
        QObject::connect(&button, &QPushButton::clicked, &button, guarded(&button, c.fail));
        QObject::connect(&button, &QPushButton::clicked, &button, [&] { after = true; });
        EXPECT_NO_THROW(button.click());
        ASSERT_EQ(dialogs.messages().size(), 1u);
        EXPECT_EQ(dialogs.messages().front().text, c.shown);
        EXPECT_EQ(dialogs.messages().front().icon, Icon::Critical);
        EXPECT_TRUE(after); // the signal went on to its other receivers
    }
}

TEST(HandlerGuard, HandlersTakeTheSignalsArgumentsOrNoneAndMemberFunctions)
{
    ScriptedDialogs dialogs;
    Window w;
    QObject::connect(&w, &Window::keyDown, &w, guarded(&w, [](int& key, int shift) { key = shift; }));
    QObject::connect(&w, &Window::keyDown, &w, guarded(&w, &Window::Command_Click));
    int key = 13;
    emit w.keyDown(key, 0);
    EXPECT_EQ(key, 0); // the handler's change reaches the sender
    EXPECT_EQ(w.clicks, 1);
    EXPECT_FALSE(runGuarded(&w, [] { throw std::runtime_error("x"); }));
    EXPECT_TRUE(runGuarded(&w, [] {}));
    EXPECT_EQ(dialogs.messages().size(), 1u);
}

} // namespace
} // namespace qm::ui

#include "HandlerGuardTest.moc"
