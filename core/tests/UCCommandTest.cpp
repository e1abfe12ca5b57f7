/*
 * Drives a UCCommand widget with synthetic mouse clicks and property maps and checks what a host
 * would notice: the signals with their order and arguments, the frame and geometry of the inner
 * picture label, and the stored properties. Each test builds its own button, so nothing carries
 * over between them. The border and size checks reach the label through one helper that searches
 * the button's children.
 */
#include "core/UCCommand.h"

#include <QLabel>
#include <QSignalSpy>
#include <QStringList>
#include <QTest>

#include <gtest/gtest.h>

using qm::core::UCCommand;

namespace {

// The tests dereference the result directly, so the label has to keep the object name Image1.
QLabel* image(UCCommand& button)
{
    return button.findChild<QLabel*>(QStringLiteral("Image1"));
}

} // namespace

// A left click shows the pressed border only while the button is down, and the host hears
// MouseDown, MouseUp and Click in that order.
TEST(UCCommand, LeftClickRaisesDownUpClickWithBorderWhilePressed)
{
    UCCommand button;
    button.show();
    QStringList events;
    // Starts at a value that no frame shape has, so the check below also fails if MouseDown is
    // never raised.
    int frameWhileDown = -1;
    QObject::connect(&button, &UCCommand::MouseDown, [&](short& b, short&, float&, float&) {
        events << QStringLiteral("MouseDown:%1").arg(b);
        // Read inside the handler, because mouseClick() returns only after the release, when the
        // border is gone again.
        frameWhileDown = image(button)->frameShape();
    });
    QObject::connect(&button, &UCCommand::MouseUp,
                     [&](short& b, short&, float&, float&) { events << QStringLiteral("MouseUp:%1").arg(b); });
    QObject::connect(&button, &UCCommand::Click, [&] { events << QStringLiteral("Click"); });

    QTest::mouseClick(&button, Qt::LeftButton, Qt::ShiftModifier, QPoint(5, 6));
    EXPECT_EQ(events, (QStringList{QStringLiteral("MouseDown:1"), QStringLiteral("MouseUp:1"), QStringLiteral("Click")}));
    EXPECT_EQ(frameWhileDown, QFrame::Box);
    EXPECT_EQ(image(button)->frameShape(), QFrame::NoFrame);
}

TEST(UCCommand, MouseArgumentsAndOtherButtons)
{
    UCCommand button;
    button.show();
    short shift = -1;
    float x = -1, y = -1;
    QObject::connect(&button, &UCCommand::MouseDown, [&](short&, short& s, float& px, float& py) {
        shift = s;
        x = px;
        y = py;
    });
    QSignalSpy clicks(&button, &UCCommand::Click);
    QTest::mouseClick(&button, Qt::RightButton, Qt::ControlModifier | Qt::AltModifier, QPoint(7, 9));
    // The two held modifiers reach the host combined in a single number.
    EXPECT_EQ(shift, 6);
    EXPECT_FLOAT_EQ(x, 7);
    EXPECT_FLOAT_EQ(y, 9);
    EXPECT_EQ(clicks.count(), 0); // the right button presses the border but is no click
}

TEST(UCCommand, PictureFillsTheControlAtAnySize)
{
    UCCommand button;
    EXPECT_EQ(image(button)->geometry(), button.rect());
    for (const QSize size : {QSize(17, 17), QSize(120, 30), QSize(1, 1)}) {
        button.resize(size);
        QCoreApplication::sendPostedEvents();
        // Qt holds back the resize event of a hidden widget until it is shown, so in the first
        // round the event arrives here; the later rounds resize a visible button.
        button.show();
        EXPECT_EQ(image(button)->geometry(), QRect(QPoint(0, 0), size));
        EXPECT_TRUE(image(button)->hasScaledContents());
    }
}

TEST(UCCommand, StoredDesignDefaults)
{
    UCCommand button;
    button.readProperties({});
    EXPECT_EQ(button.BackColor(), UCCommand::defaultBackColor());
    EXPECT_TRUE(button.Enabled());

    button.readProperties({{QStringLiteral("BackColor"), QColor(0xBC, 0xCC, 0xFF)}, {QStringLiteral("Enabled"), false}});
    EXPECT_EQ(button.BackColor(), QColor(0xBC, 0xCC, 0xFF));
    EXPECT_FALSE(button.Enabled());

    QVariantMap stored;
    button.writeProperties(stored);
    EXPECT_EQ(stored.value(QStringLiteral("BackColor")).value<QColor>(), QColor(0xBC, 0xCC, 0xFF));
    EXPECT_EQ(stored.value(QStringLiteral("Enabled")), QVariant(false));

    UCCommand plain;
    // The map starts with an old Enabled entry: writing a default value has to remove the key, not
    // just refrain from adding it.
    QVariantMap defaults{{QStringLiteral("Enabled"), false}};
    plain.writeProperties(defaults);
    EXPECT_TRUE(defaults.isEmpty()); // defaults are not stored
}

TEST(UCCommand, DisabledButtonIgnoresTheMouseUntilEnabledAgain)
{
    UCCommand button;
    button.show();
    QSignalSpy changes(&button, &UCCommand::propertyChanged);
    QSignalSpy clicks(&button, &UCCommand::Click);
    QSignalSpy downs(&button, &UCCommand::MouseDown);
    button.setEnabled(false);
    QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(3, 3));
    EXPECT_EQ(clicks.count(), 0);
    EXPECT_EQ(downs.count(), 0);
    EXPECT_EQ(image(button)->frameShape(), QFrame::NoFrame);

    button.setEnabled(true);
    QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(3, 3));
    EXPECT_EQ(clicks.count(), 1);
    button.setBackColor(Qt::red);
    // Disabling, enabling and the new colour make three changes. ASSERT stops here on a wrong
    // count, which keeps the reads at index 0 and 2 within range.
    ASSERT_EQ(changes.count(), 3);
    EXPECT_EQ(changes.at(0).at(0).toString(), QStringLiteral("Enabled"));
    EXPECT_EQ(changes.at(2).at(0).toString(), QStringLiteral("BackColor"));
}
