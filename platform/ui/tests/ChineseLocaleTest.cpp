/*
 * Compares Qt's default locale and a message box's button text before, during and after the scope
 * of a ChineseLocale, so both the switch and its undoing are checked.
 */
#include "platform/ui/ChineseLocale.h"

#include <QAbstractButton>
#include <QDateEdit>
#include <QMessageBox>

#include <gtest/gtest.h>

namespace qm::ui {
namespace {

// Builds a new box on each call, so the button's text is looked up under the translations
// installed at that moment.
QString yesText()
{
    QMessageBox box;
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    return box.button(QMessageBox::Yes)->text();
}

// The tests run under the machine's own language; the program's setting must not depend on it.
TEST(ChineseLocale, QtsTextsAndDatesAreChineseWhileItIsHeld)
{
    const QLocale before;
    const QString yesBefore = yesText();
    {
        const ChineseLocale chinese;
        ASSERT_TRUE(chinese.translated()) << "qt6-translations-l10n is not installed";
        EXPECT_EQ(QLocale().name(), QStringLiteral("zh_CN"));
        EXPECT_TRUE(yesText().contains(QStringLiteral("是"))) << yesText().toStdString();

        // December tells the formats apart: an English month name would show as Dec, and a
        // year-first order starts with 2026.
        QDateEdit date(QDate(2026, 12, 17));
        EXPECT_FALSE(date.text().contains(QStringLiteral("Dec"))) << date.text().toStdString();
        EXPECT_TRUE(date.text().startsWith(QStringLiteral("2026"))) << date.text().toStdString();
        EXPECT_EQ(QLocale().toString(1234567.5, 'f', 2), QStringLiteral("1,234,567.50"));
    }
    EXPECT_EQ(QLocale(), before);
    EXPECT_EQ(yesText(), yesBefore);
}

} // namespace
} // namespace qm::ui
