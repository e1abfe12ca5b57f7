#include "core/ControlError.h"
#include "core/UserControl1.h"
#include "core/ctlTextListObj.h"
#include "core/ucText.h"

#include "platform/ui/ClipboardText.h"
#include "platform/ui/FlexGrid.h"

#include <QAction>
#include <QClipboard>
#include <QFrame>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using qm::core::ControlError;
using qm::core::ctlTextListObj;
using qm::core::ucText;
using qm::core::UserControl1;
using qm::ui::FlexGrid;

namespace {

QLineEdit* text1(ucText& box)
{
    return box.findChild<QLineEdit*>(QStringLiteral("Text1"));
}

QToolButton* cmdFind(ucText& box)
{
    return box.findChild<QToolButton*>(QStringLiteral("cmdFind"));
}

void run(UserControl1& panel, const char* command)
{
    panel.findChild<QAction*>(QString::fromLatin1(command))->trigger();
}

QStringList cells(const FlexGrid& grid)
{
    QStringList out;
    for (int r = 0; r < grid.rows(); ++r)
        for (int c = 0; c < grid.cols(); ++c)
            out << grid.textMatrix(r, c);
    return out;
}

} // namespace

TEST(ucText, TableNameIsFixedInTheDesign)
{
    ucText box;
    EXPECT_TRUE(box.TableName().isEmpty());
    box.readProperties({{QStringLiteral("TableName"), QStringLiteral("IDWldw")}});
    EXPECT_EQ(box.TableName(), QStringLiteral("IDWldw"));
    try {
        box.setTableName(QStringLiteral("XMHS_ID"));
        ADD_FAILURE() << "no error at run time";
    } catch (const ControlError& e) {
        EXPECT_EQ(e.number(), 382);
    }
    EXPECT_EQ(box.TableName(), QStringLiteral("IDWldw"));

    QVariantMap stored;
    box.writeProperties(stored);
    EXPECT_EQ(stored, (QVariantMap{{QStringLiteral("TableName"), QStringLiteral("IDWldw")}}));
    box.setForeColor(Qt::red);
    box.writeProperties(stored);
    EXPECT_EQ(stored.value(QStringLiteral("ForeColor")).value<QColor>(), QColor(Qt::red));
    box.readProperties({});
    EXPECT_EQ(box.ForeColor(), ucText::defaultForeColor());
    EXPECT_TRUE(box.TableName().isEmpty());
}

// The parts follow the control's size only where it has room for them.
TEST(ucText, ResizeKeepsTheDesignWhereTheControlIsTooSmall)
{
    ucText box;
    box.show();
    QToolButton* find = cmdFind(box);
    const QRect designText = text1(box)->geometry();

    box.resize(300, 40);
    EXPECT_EQ(text1(box)->width(), 300);
    EXPECT_EQ(find->geometry().right(), text1(box)->geometry().right());
    EXPECT_EQ(find->geometry().bottom(), 39);
    EXPECT_EQ(text1(box)->height(), 39); // 10 twips less than the control
    EXPECT_EQ(box.findChild<QFrame*>(QStringLiteral("Line1"))->geometry(), QRect(0, 39, 300, 1));

    ucText narrow;
    narrow.show();
    const QRect wideText = text1(narrow)->geometry();
    narrow.resize(3 * find->width(), find->height() - 1);
    EXPECT_EQ(text1(narrow)->geometry(), wideText);
    EXPECT_EQ(wideText, designText);
}

TEST(ucText, TheHostDecidesWhatTheTextBoxReceives)
{
    ucText box;
    box.show();
    QStringList heard;
    QObject::connect(&box, &ucText::KeyDown, [&](int& key, int& shift) {
        heard << QStringLiteral("down %1 %2").arg(key).arg(shift);
        if (key == Qt::Key_X)
            key = 0;
    });
    QObject::connect(&box, &ucText::KeyPress, [&](int& ascii) {
        if (ascii == 'a')
            ascii = 'b';
        if (ascii == 'q')
            ascii = 0;
    });
    QObject::connect(&box, &ucText::KeyUp, [&](int& key, int&) { heard << QStringLiteral("up %1").arg(key); });

    QTest::keyClicks(text1(box), QStringLiteral("cat"));
    QTest::keyClick(text1(box), Qt::Key_Q);
    QTest::keyClick(text1(box), Qt::Key_X);
    EXPECT_EQ(text1(box)->text(), QStringLiteral("cbt"));
    QTest::keyClick(text1(box), Qt::Key_A, Qt::ShiftModifier);
    EXPECT_EQ(heard.at(0), QStringLiteral("down %1 0").arg(Qt::Key_C));
    EXPECT_EQ(heard.at(1), QStringLiteral("up %1").arg(Qt::Key_C));
    EXPECT_TRUE(heard.contains(QStringLiteral("up %1").arg(Qt::Key_A)));
    EXPECT_TRUE(heard.contains(QStringLiteral("down %1 1").arg(Qt::Key_A)));
}

TEST(ucText, FindButtonPutsTheFocusIntoTheBox)
{
    QWidget host;
    auto* other = new QLineEdit(&host);
    auto* box = new ucText(&host);
    box->move(0, 40);
    host.show();
    QApplication::setActiveWindow(&host);
    other->setFocus();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&host));
    QTest::mouseClick(cmdFind(*box), Qt::LeftButton);
    EXPECT_TRUE(text1(*box)->hasFocus());
}

TEST(ctlTextListObj, KeepsNothing)
{
    ctlTextListObj entry;
    entry.setID(5);
    entry.setZJM(QStringLiteral("XJ"));
    entry.setMingCheng(QStringLiteral("现金"));
    entry.MoveFirst();
    entry.MovePrevious();
    EXPECT_FALSE(entry.ID().isValid());
    EXPECT_FALSE(entry.ZJM().isValid());
    EXPECT_FALSE(entry.MingCheng().isValid());
}

TEST(UserControl1, MenuOffersPasteCopyCutInThisOrder)
{
    UserControl1 panel;
    QStringList captions;
    for (QAction* a : panel.actions())
        captions << a->text() + u' ' + a->shortcut().toString();
    EXPECT_EQ(captions,
              (QStringList{QStringLiteral("粘贴 Ctrl+V"), QStringLiteral("复制 Ctrl+C"), QStringLiteral("剪切 Ctrl+X")}));
}

TEST(UserControl1, CopyAndCutTheSelection)
{
    UserControl1 panel;
    FlexGrid& grid = panel.grid1();
    grid.setRows(3);
    grid.setCols(3);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            grid.setTextMatrix(r, c, QStringLiteral("%1%2").arg(r).arg(c));
    grid.setRow(2);
    grid.setCol(2);
    grid.setRowSel(1);
    grid.setColSel(1);
    run(panel, "mnuCopy");
    EXPECT_EQ(qm::ui::clipboardText(), QStringLiteral("11\t12\r21\t22\r"));

    qm::ui::clearClipboard();
    run(panel, "mnuCut");
    EXPECT_EQ(qm::ui::clipboardText(), QStringLiteral("11\t12\r21\t22\r"));
    EXPECT_EQ(cells(grid), (QStringList{"00", "01", "02", "10", "", "", "20", "", ""}));

    // A grid of one row is left as it is, and so is the clipboard.
    grid.setRows(1);
    grid.setTextMatrix(0, 0, QStringLiteral("only"));
    qm::ui::setClipboardText(QStringLiteral("kept"));
    grid.setRow(0);
    grid.setCol(0);
    run(panel, "mnuCut");
    EXPECT_EQ(grid.textMatrix(0, 0), QStringLiteral("only"));
    EXPECT_EQ(qm::ui::clipboardText(), QStringLiteral("kept"));
}

TEST(UserControl1, PasteShapesTheGridAfterTheClipboard)
{
    struct Case {
        const char* name;
        const char* clipboard;
        int rows;
        int cols;
        QStringList cells;
    };
    const Case cases[] = {
        {"empty clipboard", "", 1, 1, {"old"}},
        {"rows ended by carriage returns", "a\tb\rc\td\r", 2, 2, {"a", "b", "c", "d"}},
        {"line feeds from another program", "摘要\t100\n现金\t\n", 2, 2, {"摘要", "100", "现金", ""}},
        {"one line without its carriage return", "x\ty\tz", 1, 3, {"x", "y", "z"}},
        {"a single cell", "x", 1, 1, {"x"}},
        {"ragged rows, the mean rounded half to even", "a\tb\tc\rd\r", 2, 2, {"a", "b", "d", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UserControl1 panel;
        panel.grid1().setRows(4);
        panel.grid1().setCols(4);
        panel.grid1().setTextMatrix(0, 0, QStringLiteral("old"));
        if (*c.clipboard)
            QGuiApplication::clipboard()->setText(QString::fromUtf8(c.clipboard));
        else
            qm::ui::clearClipboard();
        run(panel, "mnuPaste");
        EXPECT_EQ(panel.grid1().rows(), c.rows);
        EXPECT_EQ(panel.grid1().cols(), c.cols);
        EXPECT_EQ(cells(panel.grid1()), c.cells);
    }
}
