// The width of a text box: typing stops at it, and a paste that would pass it is refused whole
// with a message naming the field (the box used to cut it, or the database refused the save
// naming no field).

#include "platform/ui/TextLimit.h"

#include "platform/testing/MessageRecorder.h"
#include "platform/ui/ClipboardText.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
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
        EXPECT_EQ(messages.texts(),
                  refused ? QStringList{TextLimit::refusal(QStringLiteral("“计量单位”"), 5, 4)} : QStringList());
    }

    TextLimit::apply(*unit, 0);
    unit->clear();
    setClipboardText(QString(40, u'x'));
    QTest::keyClick(unit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(unit->text().size(), 40) << "a box without a width takes any paste";
}

// The refusal names the field by the caption the box stands beside: in a form, as a label's
// buddy, or left of it in a grid of captions and boxes (with a picker button right of the box).
TEST(TextLimit, ARefusedPasteNamesTheCaptionBesideTheBox)
{
    testing::MessageRecorder messages;
    QWidget window;
    auto* form = new QFormLayout;
    auto* inForm = new QLineEdit(&window);
    form->addRow(QStringLiteral("计量单位:"), inForm);
    auto* grid = new QGridLayout;
    auto* inGrid = new QLineEdit(&window);
    grid->addWidget(new QLabel(QStringLiteral("今收到"), &window), 0, 0);
    grid->addWidget(new QLabel(QStringLiteral("备注："), &window), 1, 0);
    grid->addWidget(inGrid, 1, 2);
    grid->addWidget(new QLineEdit(&window), 1, 3);
    auto* buddy = new QLabel(QStringLiteral("票据号码:"), &window);
    auto* withBuddy = new QLineEdit(&window);
    buddy->setBuddy(withBuddy);
    auto* alone = new QLineEdit(&window);
    auto* named = new QLineEdit(&window);
    auto* column = new QVBoxLayout(&window);
    column->addLayout(form);
    column->addLayout(grid);
    column->addWidget(buddy);
    column->addWidget(withBuddy);
    column->addWidget(alone);
    column->addWidget(named);
    window.show();

    const struct {
        QLineEdit* box;
        QString field;
        QString named;
    } cases[] = {
        {inForm, {}, QStringLiteral("“计量单位”")},
        {inGrid, {}, QStringLiteral("“备注”")},
        {withBuddy, {}, QStringLiteral("“票据号码”")},
        {alone, {}, QStringLiteral("该栏")},
        {named, QStringLiteral("指标编码"), QStringLiteral("“指标编码”")},
    };
    setClipboardText(QStringLiteral("123"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.named.toStdString());
        messages.shown.clear();
        TextLimit::apply(*c.box, 2, c.field);
        c.box->setFocus();
        QTest::keyClick(c.box, Qt::Key_V, Qt::ControlModifier);
        EXPECT_TRUE(c.box->text().isEmpty());
        EXPECT_EQ(messages.texts(), QStringList{TextLimit::refusal(c.named, 2, 3)});
    }
}

} // namespace
} // namespace qm::ui
