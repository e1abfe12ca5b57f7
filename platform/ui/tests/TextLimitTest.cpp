// The width of a text box: typing stops at it, and a paste that would pass it is refused whole
// with a message naming the field (the box used to cut it, or the database refused the save
// naming no field).

#include "platform/ui/TextLimit.h"

#include "platform/testing/MessageRecorder.h"
#include "platform/ui/ClipboardText.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QWidget>
#include <QtTest/QTest>

#include <gtest/gtest.h>

namespace qm::ui {
namespace {

TEST(TextLimit, TypingStopsAndALongerPasteIsRefusedNamingTheField)
{
    testing::MessageRecorder messages;
    QWidget window;
    auto* form = new QFormLayout(&window);
    auto* unit = new QLineEdit(&window);
    form->addRow(QStringLiteral("计量单位:"), unit);
    TextLimit::apply(*unit, 5);
    window.show();
    unit->setFocus();

    QTest::keyClicks(unit, QStringLiteral("1234567"));
    EXPECT_EQ(unit->text(), QStringLiteral("12345"));
    EXPECT_TRUE(messages.texts().isEmpty()) << "typing just stops";

    unit->clear();
    const struct {
        const char* name;
        const char* before;
        const char* clip;
        const char* after;
    } cases[] = {
        {"fits", "ab", "cde", "abcde"},
        {"one too many", "ab", "cdef", "ab"},
        {"over a selection that makes room", "abcde", "xyz12", "xyz12"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        messages.shown.clear();
        unit->setText(QString::fromUtf8(c.before));
        if (QStringLiteral("over a selection that makes room") == QString::fromUtf8(c.name))
            unit->selectAll();
        else
            unit->end(false);
        setClipboardText(QString::fromUtf8(c.clip));
        QTest::keyClick(unit, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(unit->text(), QString::fromUtf8(c.after));
        const bool refused = QString::fromUtf8(c.after) == QString::fromUtf8(c.before);
        EXPECT_EQ(messages.texts(), refused ? QStringList{TextLimit::refusal(QStringLiteral("“计量单位”"), 5, 4)} : QStringList());
    }

    TextLimit::apply(*unit, 0);
    unit->clear();
    setClipboardText(QString(40, u'x'));
    QTest::keyClick(unit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(unit->text().size(), 40) << "a box without a width takes any paste";
}

} // namespace
} // namespace qm::ui
