// A drop-down button runs its own command on a click and sends its items' clicks, with both keys,
// to the item handler; items are found by the button's key and their own, separators by theirs.

#include "platform/ui/KeyedToolBar.h"

#include <QAction>
#include <QMenu>
#include <QToolButton>
#include <QWidget>

#include <gtest/gtest.h>

namespace qm::ui {
namespace {

constexpr ToolItem kPrintItems[] = {{"full", u"填表"}, {"yvlan", u"打印预览"}};

TEST(KeyedToolBar, DropDownItemsAndNamedSeparators)
{
    QWidget window;
    QStringList clicks;
    KeyedToolBar bar(&window, QStringLiteral("ToolBar"),
                     {{"Add", u"增加"}, {"SepCP"}, {"Print", u"生成", nullptr, std::nullopt, kPrintItems}},
                     [&](const QString& key) { clicks << key; });
    bar.setItemHandler([&](const QString& button, const QString& item) { clicks << button + u'/' + item; });

    ASSERT_NE(bar.button(QStringLiteral("Print")), nullptr);
    ASSERT_NE(bar.separatorAction(QStringLiteral("SepCP")), nullptr);
    EXPECT_EQ(bar.button(QStringLiteral("SepCP")), nullptr) << "a separator is no button";
    EXPECT_EQ(bar.button(QStringLiteral("Add"))->menu(), nullptr);
    EXPECT_EQ(bar.item(QStringLiteral("Add"), QStringLiteral("full")), nullptr);
    EXPECT_EQ(bar.item(QStringLiteral("Print"), QStringLiteral("none")), nullptr);
    QAction* preview = bar.item(QStringLiteral("Print"), QStringLiteral("yvlan"));
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->text(), QStringLiteral("打印预览"));
    auto* tool = qobject_cast<QToolButton*>(bar.widgetForAction(bar.button(QStringLiteral("Print"))));
    ASSERT_NE(tool, nullptr);
    EXPECT_EQ(tool->popupMode(), QToolButton::MenuButtonPopup);

    bar.button(QStringLiteral("Print"))->trigger();
    preview->trigger();
    bar.item(QStringLiteral("Print"), QStringLiteral("full"))->trigger();
    EXPECT_EQ(clicks, (QStringList{QStringLiteral("Print"), QStringLiteral("Print/yvlan"), QStringLiteral("Print/full")}));
}

} // namespace
} // namespace qm::ui
