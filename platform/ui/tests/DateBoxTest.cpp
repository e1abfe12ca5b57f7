// A date box refuses a typed date that does not exist, saying so, instead of making it into
// another date: "2026-02-30" became 2026-02-03 without a word.

#include "platform/ui/DateBox.h"

#include "platform/testing/MessageRecorder.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QWidget>
#include <QtTest/QTest>

#include <gtest/gtest.h>

namespace qm::ui {
namespace {

TEST(DateBox, ADayThatDoesNotExistIsRefusedWithAMessage)
{
    testing::MessageRecorder messages;
    QWidget window;
    QDateEdit* box = dateBox(&window, QStringLiteral("dtpDQRQ"));
    window.show();
    const struct {
        const char* name;
        QDate before;
        const char* typed;   // into the day
        QDate after;
        const char* says;
    } cases[] = {
        {"30 February", QDate(2026, 2, 1), "30", QDate(2026, 2, 1), "日期 2026-02-30 不存在，请重新输入。"},
        {"31 April", QDate(2026, 4, 1), "31", QDate(2026, 4, 1), "日期 2026-04-31 不存在，请重新输入。"},
        {"29 February of a leap year", QDate(2024, 2, 1), "29", QDate(2024, 2, 29), nullptr},
        {"28 February", QDate(2026, 2, 1), "28", QDate(2026, 2, 28), nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        messages.shown.clear();
        box->setDate(c.before);
        box->setFocus();
        box->setSelectedSection(QDateTimeEdit::DaySection);
        QTest::keyClicks(box, QString::fromLatin1(c.typed));
        QCoreApplication::processEvents();
        QTest::keyClick(box, Qt::Key_Tab);
        EXPECT_EQ(box->date(), c.after);
        EXPECT_EQ(messages.texts(), c.says ? QStringList{QString::fromUtf8(c.says)} : QStringList());
    }
}

} // namespace
} // namespace qm::ui
