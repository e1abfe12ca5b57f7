// A failure escaping a window's handler is shown with its number and the program goes on.

#include "shell/GuardedApplication.h"

#include "platform/db/DbError.h"
#include "platform/office/OfficeError.h"
#include "platform/testing/ScriptedDialogs.h"

#include <QLineEdit>

#include <gtest/gtest.h>

#include <stdexcept>

using qm::shell::GuardedApplication;
using qm::testing::ScriptedDialogs;

TEST(GuardedApplication, EscapedFailuresAreShownAndTheEventCountsAsNotHandled)
{
    const struct {
        const char* name;
        std::function<void()> fail;
        QString shown;
    } cases[] = {
        {"database", [] { throw qm::db::DbError(-2147217900, QStringLiteral("语法错误")); },
         QStringLiteral("-2147217900 - 语法错误")},
        {"office", [] { throw qm::office::OfficeError(1004, QStringLiteral("无法打开模板")); },
         QStringLiteral("1004 - 无法打开模板")},
        {"number beyond a double", [] { throw std::overflow_error("overflow"); }, QStringLiteral("6 - 溢出")},
        {"anything else", [] { throw std::runtime_error("bad"); }, QStringLiteral("bad")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedDialogs dialogs;
        EXPECT_FALSE(GuardedApplication::guardedDelivery([&] {
            c.fail();
            return true;
        }));
        ASSERT_EQ(dialogs.texts().size(), 1);
        EXPECT_TRUE(dialogs.texts().front().contains(c.shown)) << dialogs.texts().front().toStdString();
    }
    ScriptedDialogs quiet;
    EXPECT_TRUE(GuardedApplication::guardedDelivery([] { return true; }));
    EXPECT_TRUE(quiet.texts().isEmpty());
}
