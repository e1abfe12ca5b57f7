/*
 * Checks that documented font names lead to fonts that can draw Chinese, that twips and pixels
 * convert, and that clipboard text has one kind of row end. The font results depend on the fonts
 * installed on the machine. The clipboard tests use the application's real clipboard, so each sets
 * its contents before reading.
 */
#include "platform/ui/ClipboardText.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/Twips.h"

#include <QClipboard>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace qm::ui {
namespace {

TEST(Fonts, DocumentedChineseFontsRenderChinese)
{
    const QString text = QStringLiteral("记账凭证 合计 银行存款");
    for (const char* family : {"新宋体", "宋体", "黑体", "楷体_GB2312"}) {
        SCOPED_TRACE(family);
        const QFont font = documentedFont(QString::fromUtf8(family), 9);
        EXPECT_EQ(font.family(), QString::fromUtf8(family)); // the documented name is kept
        // QFont repeats the family asked for, while QFontInfo names the one really used, so both
        // are checked.
        const QString resolved = QFontInfo(font).family();
        EXPECT_TRUE(resolved.contains(QStringLiteral("CJK"))) << resolved.toStdString();
        const QFontMetrics metrics(font);
        for (QChar ch : text)
            EXPECT_TRUE(ch == u' ' || metrics.inFont(ch)) << QString(ch).toStdString();
    }
}

TEST(Fonts, HeiFacesFallBackOnSansSerif)
{
    EXPECT_TRUE(QFontInfo(documentedFont(QStringLiteral("黑体"), 24)).family().contains(QStringLiteral("Sans")));
    EXPECT_TRUE(QFontInfo(documentedFont(QStringLiteral("新宋体"), 9)).family().contains(QStringLiteral("Serif")));
}

TEST(Fonts, ChineseTextLeavesInkOnThePage)
{
    QImage image(200, 40, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        // The painter has to be finished before the pixels are read, hence the inner block.
        QPainter p(&image);
        p.setFont(documentedFont(QStringLiteral("黑体"), 18, true));
        p.drawText(image.rect(), Qt::AlignCenter, QStringLiteral("记账凭证"));
    }
    int dark = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            dark += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
    // An empty page gives 0 of its 8000 pixels; missing text therefore cannot pass.
    EXPECT_GT(dark, 100);
}

TEST(Twips, LayoutsInTwipsBecomePixels)
{
    // A pixel is 15 twips, as 1440 to the inch at 96 pixels: 350 / 15 = 23.3 becomes 23.
    EXPECT_EQ(twips(15), 1);
    EXPECT_EQ(twips(240), 16); // a grid row
    EXPECT_EQ(twips(350), 23); // 23.3
    EXPECT_EQ(twips(360), 24); // 24 exactly
    EXPECT_EQ(twips(-15), -1);
    EXPECT_EQ(pixelsToTwips(16), 240);
}

TEST(ClipboardText, RowsEndInCarriageReturnsWhateverTheSource)
{
    struct Case {
        const char* name;
        const char* onClipboard;
        const char* read;
    };
    // CR LF counts as one row end, so it must not turn into two carriage returns.
    const Case cases[] = {
        {"spreadsheet on this system", "a\tb\nc\td\n", "a\tb\rc\td\r"},
        {"spreadsheet rows in CR LF", "a\tb\r\nc\td\r\n", "a\tb\rc\td\r"},
        {"carriage returns", "a\rb\r", "a\rb\r"},
        {"one value", "42", "42"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QGuiApplication::clipboard()->setText(QString::fromUtf8(c.onClipboard));
        EXPECT_EQ(clipboardText(), QString::fromUtf8(c.read));
    }
}

TEST(ClipboardText, CopiedBlocksRoundTrip)
{
    setClipboardText(QStringLiteral("摘要\t100.00\r现金\t"));
    // Carriage returns go out as line feeds and come back on reading; the last tab, an empty cell,
    // must survive both ways.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("摘要\t100.00\n现金\t"));
    EXPECT_EQ(clipboardText(), QStringLiteral("摘要\t100.00\r现金\t"));
    clearClipboard();
    EXPECT_TRUE(clipboardText().isEmpty());
}

} // namespace
} // namespace qm::ui
