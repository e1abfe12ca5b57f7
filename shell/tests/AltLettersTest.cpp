// Alt with a letter that the window has no command for typed the letter into the box that held the
// keyboard: Alt+Q, Alt+S and Alt+K put "qsk" into the asset card's 备注, Alt+S an "s" into
// 汇票登记's 金额. In every window tried, every box open to typing, the voucher sheet's cell
// editor among them, takes such keys without a change; the boxes named are shown to take the
// same keys typed without Alt.

#include "ShellFixture.h"
#include "WindowWalk.h"

#include "platform/testing/ModalWatchdog.h"
#include "platform/testing/ScriptedDialogs.h"
#include "platform/ui/AltCommandKeys.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/WindowRegistry.h"
#include "shell/FrmBack.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <chrono>
#include <vector>

using namespace qm;
using namespace qm::shell;

namespace {
// Named apart from the other shell tests' helpers, which a unity build puts beside these.
namespace altletters {

struct Row {
    const char* name;
    test::WindowWay way;
    // The command that opens the window's boxes to typing, where they are closed until then.
    const char* entry;
    // Letters and digits the window has no Alt command for.
    const char* keys;
    // Boxes that take those keys typed alone.
    std::vector<const char*> typing;
    // The question the window asks when the entry is given up by its unloading.
    const char* question = nullptr;
    // A grid whose first cell is clicked to open the cell editor.
    const char* grid = nullptr;
};

QString textOf(const QWidget& box)
{
    if (const auto* line = qobject_cast<const QLineEdit*>(&box))
        return line->text();
    if (const auto* plain = qobject_cast<const QPlainTextEdit*>(&box))
        return plain->toPlainText();
    return static_cast<const QTextEdit&>(box).toPlainText();
}

bool openToTyping(const QWidget& box)
{
    if (!box.isVisible() || !box.isEnabled())
        return false;
    if (const auto* line = qobject_cast<const QLineEdit*>(&box))
        return !line->isReadOnly();
    if (const auto* plain = qobject_cast<const QPlainTextEdit*>(&box))
        return !plain->isReadOnly();
    const auto* rich = qobject_cast<const QTextEdit*>(&box);
    return rich && !rich->isReadOnly();
}

// The boxes of the window open to typing: lines, texts, and the lines of date and number boxes
// and of editable lists.
QList<QWidget*> openBoxes(QWidget& window)
{
    QList<QWidget*> boxes;
    for (QWidget* w : window.findChildren<QWidget*>())
        if (openToTyping(*w))
            boxes.append(w);
    return boxes;
}

// The name a box is known by: its own, or that of the date box or list it is the line of.
QString boxName(const QWidget& box)
{
    if (!box.objectName().isEmpty() && !box.objectName().startsWith(u"qt_"))
        return box.objectName();
    return box.parentWidget() ? box.parentWidget()->objectName() : QString();
}

void pressKeys(const QString& keys, Qt::KeyboardModifiers modifiers)
{
    for (QChar c : keys) {
        const auto key = static_cast<Qt::Key>(c.toUpper().unicode());
        QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), key, QString(c.toLower()), modifiers);
    }
}

void checkBoxes(QWidget& window, const Row& row)
{
    if (row.entry) {
        ASSERT_TRUE(test::pressCommand(window, QString::fromUtf8(row.entry))) << "no command " << row.entry;
        QCoreApplication::processEvents();
    }
    window.window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.window()));
    if (auto* frame = qobject_cast<QMdiSubWindow*>(window.parentWidget()); frame && frame->mdiArea())
        frame->mdiArea()->setActiveSubWindow(frame);
    if (row.grid) {
        auto* grid = window.findChild<ui::FlexGrid*>(QString::fromLatin1(row.grid));
        ASSERT_NE(grid, nullptr) << "no grid " << row.grid;
        QWidget* cells = grid->viewport();
        QTest::mouseClick(cells, Qt::LeftButton, {}, cells->mapFrom(grid, grid->cellRect(1, 0).center()));
    }
    const QString keys = QString::fromLatin1(row.keys);
    const QPointer<QWidget> shown(&window);
    QStringList typing;
    for (const char* name : row.typing)
        typing << QString::fromLatin1(name);
    for (QWidget* box : openBoxes(window)) {
        const QString name = boxName(*box);
        SCOPED_TRACE(name.toStdString());
        box->setFocus(Qt::TabFocusReason);
        // A date or number box takes the keyboard for its line.
        const QWidget* focus = QApplication::focusWidget();
        ASSERT_TRUE(focus && (focus == box || focus->isAncestorOf(box))) << "the box takes no keyboard";
        const QString before = textOf(*box);
        pressKeys(keys, Qt::AltModifier);
        EXPECT_EQ(textOf(*box), before) << "typed by Alt";
        const QWidget* still = shown.data();
        ASSERT_TRUE(still != nullptr && still->isVisible()) << "a key closed the window";
        if (!typing.removeOne(name))
            continue;
        pressKeys(keys, Qt::NoModifier);
        EXPECT_NE(textOf(*box), before) << "typed alone, the keys type nothing either";
        if (auto* line = qobject_cast<QLineEdit*>(box))
            line->setText(before);
    }
    EXPECT_TRUE(typing.isEmpty()) << "not open to typing: " << typing.join(u',').toStdString();
}

const std::vector<Row>& rows()
{
    const auto cw = &ListBarKeys::finance;
    static const std::vector<Row> table{
        {"资产卡片", {cw, "mnuGDZCLRch", {{"FrmGDZCbzdj", "增加"}}, "FrmGDZCbzdjAdd"}, nullptr, "QSK7", {"Text1_2", "Text1_12"}},
        {"汇票登记", {cw, "mnuHPDJch", {}, "FrmHPDJ"}, "增加", "SK7", {"tJE", "tPJHM"}},
        {"凭证录入",
         {cw, "mnuLrpzch", {}, "frmCerInput"},
         "增加",
         "KJ7",
         {"Text1"},
         "中有尚未保存的内容，确实要放弃吗？",
         "PZGrid"},
        {"收据登记", {cw, "mnuSJDJch", {}, "frmSJDJ"}, "增加", "KJ7", {}},
        {"银行对账单", {cw, "mnuBankDzdch", {{"FrmYHCateSelect", "确定"}}, "frmYHDZDInput"}, "增加", "KJ7", {}},
        {"资金日报", {cw, "mnuZJRBch", {}, "FrmZJRBCx"}, nullptr, "KJ7", {}},
    };
    return table;
}

} // namespace altletters

class AltLettersTest : public test::DemoMainWindowTest {
protected:
    void SetUp() override { setUpDemo(false); }

    const ui::AltCommandKeys m_altKeys; // as the program holds it
};

} // namespace

TEST_P(AltLettersTest, AnAltLetterWithoutACommandTypesNothingInAnyBox)
{
    qm::testing::ModalWatchdog watchdog(std::chrono::seconds(10));
    for (const altletters::Row& row : altletters::rows()) {
        SCOPED_TRACE(row.name);
        qm::testing::ScriptedDialogs dialogs;
        test::WindowWalk(row.way, [&row](QWidget& window) { altletters::checkBoxes(window, row); }).run(*m_main);
        EXPECT_TRUE(dialogs.texts().isEmpty()) << dialogs.texts().join(u'|').toStdString();
        if (row.question)
            dialogs.answer(ui::Answer::Yes, QString::fromUtf8(row.question));
        ui::WindowRegistry::instance().unloadAllBut<FrmBack>();
        test::deleteUnloaded();
    }
}

QM_INSTANTIATE_ENGINES(AltLettersTest);
