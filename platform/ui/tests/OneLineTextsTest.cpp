#include "platform/ui/OneLineTexts.h"

#include "platform/ui/ClipboardText.h"

#include <QLineEdit>
#include <QtTest/QTest>

#include <gtest/gtest.h>

namespace qm::ui {
namespace {

// A tab or line break pasted into a one-line box used to be stored raw: the box showed a blank
// and the database kept a tab or a line break.
TEST(OneLineTexts, TabsAndLineBreaksPastedIntoABoxBecomeBlanks)
{
    const struct {
        const char* name;
        const char* pasted;
        const char* kept;
    } cases[] = {
        {"a tab", "甲\t乙", "甲 乙"},
        {"CR LF is one break", "甲\r\n乙", "甲 乙"},
        {"CR and LF alone", "甲\r乙\n丙", "甲 乙 丙"},
        {"a trailing break", "甲\n", "甲 "},
        {"plain text untouched", "甲 乙", "甲 乙"},
    };
    const OneLineTexts oneLine;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QLineEdit box;
        box.show();
        box.setText(QStringLiteral("<>"));
        box.setCursorPosition(1);
        setClipboardText(QString::fromUtf8(c.pasted));
        box.paste();
        EXPECT_EQ(box.text(), u'<' + QString::fromUtf8(c.kept) + u'>');
        EXPECT_EQ(box.cursorPosition(), 1 + QString::fromUtf8(c.kept).size()) << "the caret stays after the pasted text";
    }
}

TEST(OneLineTexts, TextSetByTheProgramAndBoxesAfterItEndsAreLeftAlone)
{
    QLineEdit kept;
    {
        const OneLineTexts oneLine;
        kept.show();
        kept.setText(QStringLiteral("甲\t乙")); // not the user's typing
        EXPECT_EQ(kept.text(), QStringLiteral("甲\t乙"));
    }
    QLineEdit later;
    later.show();
    setClipboardText(QStringLiteral("甲\t乙"));
    later.paste();
    EXPECT_EQ(later.text(), QStringLiteral("甲\t乙")) << "undone when it goes";
}

} // namespace
} // namespace qm::ui
