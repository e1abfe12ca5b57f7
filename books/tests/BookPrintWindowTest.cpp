// 明细账打印 offscreen on both engines: its defaults, the checks of 打印账页 in their order, the
// picker putting the first-level code and refilling the dimensions kept by the range, and a typed
// code greying the list out and clearing its ticks.

#include "accounts/chart/FrmCateSelect.h"
#include "books/printing/FrmPrintMingXi.h"
#include "books/tests/LedgerFixture.h"
#include "platform/ui/WindowRegistry.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

#include <functional>

#include <gtest/gtest.h>

namespace qm::books {
namespace {

// Drives the print window through its own boxes, lists and click handlers and reads back what a
// user would see: box texts, the dimensions offered, the request built from them and the messages
// gathered in dialogs. window() gives the registered form, so the helpers and the body of a test
// act on the same one. The case tables lean on that: each change is applied to the state the case
// before it left, so cases cannot be reordered or dropped singly. Command1_Click(1) runs the
// printing, Command1_Click(2) the directory.
class BookPrintWindowTest : public testing::LedgerTest {
protected:
    void SetUp() override
    {
        LedgerTest::SetUp();
        addDimension(QStringLiteral("GRHS"), QStringLiteral("个人"));
        // 1403 has no dimensions of its own; its child 1403-01 brings the warehouse and the
        // person, and 1406 the project. Which dimensions are offered therefore tells which
        // accounts a range reaches.
        addAccount({QStringLiteral("1403"), QStringLiteral("原材料"), {}, false});
        addAccount({QStringLiteral("1403-01"), QStringLiteral("钢材"), {QStringLiteral("CKGL"), QStringLiteral("GRHS")}});
        addAccount({QStringLiteral("1406"), QStringLiteral("工程物资"), {QStringLiteral("XMHS_ID")}});
    }
    FrmPrintMingXi& window() { return ui::form<FrmPrintMingXi>(); }
    void pick(int index, const QString& code)
    {
        // Queued before CateSelect_Click, because that call does not return while the modal picker
        // is open: the timer fires inside the picker's own event loop, chooses the code and clicks
        // the button that ends it. Queued afterwards, it would never get its turn.
        QTimer::singleShot(0, [code] {
            auto* picker = qobject_cast<accounts::FrmCateSelect*>(QApplication::activeModalWidget());
            ASSERT_NE(picker, nullptr);
            picker->NodeIndex(code);
            picker->Command1[0]->click();
        });
        window().CateSelect_Click(index);
    }
    // Joins the two lists row by row as name/field. FZField needs a row for each one in FZName,
    // since item() gives null past the end.
    QStringList offered()
    {
        QStringList out;
        for (int i = 0; i < window().FZName->count(); ++i)
            out << window().FZName->item(i)->text() + u'/' + window().FZField->item(i)->text();
        return out;
    }
};

TEST_P(BookPrintWindowTest, Defaults)
{
    FrmPrintMingXi& w = window();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("明细账打印"));
    EXPECT_EQ(w.CbMonthS->currentText(), QStringLiteral("2024-03"));
    EXPECT_EQ(w.CbMonthE->count(), 12);
    EXPECT_EQ(w.CbZYGS->currentText(), QStringLiteral("金额式"));
    EXPECT_EQ(w.CbZYGS->itemData(1).toInt(), 2);
    for (QLineEdit* box : {w.TxtQSYH, w.TxtDyBeg, w.TxtDyEnd})
        EXPECT_EQ(box->text(), QStringLiteral("1"));
    EXPECT_EQ(w.txtYeHang->text(), QStringLiteral("25"));
    EXPECT_EQ(w.txtYeHang->maxLength(), 2);
    EXPECT_FALSE(w.FZName->isEnabled());
}

// Each case mends what the one before it broke and leaves the next check to fail. Exactly one
// message is expected, so a check that refuses must also stop those after it.
TEST_P(BookPrintWindowTest, PrintChecksInTheirOrder)
{
    FrmPrintMingXi& w = window();
    struct Case {
        const char* name;
        std::function<void()> change;
        const char* message;
    };
    const Case cases[] = {
        {"four rows a page", [&] { w.txtYeHang->setText(QStringLiteral("4")); }, "每页行数不能小于5，请更正。"},
        {"an empty box", [&] { w.txtYeHang->setText({}); }, "每页行数不能小于5，请更正。"},
        // Read as its leading number, the first page number that the 16-bit page counter cannot
        // take is refused: the pages were numbered 2147483647, then -2147483648.
        {"a first page number beyond the page counter",
         [&] {
             // Five is the smallest row count accepted, so the page number is the next thing
             // refused; in the next case 32767, the largest accepted, lets the check of the code
             // range be reached.
             w.txtYeHang->setText(QStringLiteral("5"));
             w.TxtQSYH->setText(QStringLiteral("1e10"));
         },
         "起始打印页号必须是 -32768 到 32767 之间的整数。"},
        {"no code range", [&] { w.TxtQSYH->setText(QStringLiteral("32767")); }, "请指定科目范围!"},
        {"first code after the last",
         [&] {
             w.TxtCate[0]->setText(QStringLiteral("2202"));
             w.TxtCate[1]->setText(QStringLiteral("1002"));
         },
         "起始科目大于结止科目!"},
        {"first month after the last",
         [&] {
             // Equal first and last codes pass, which leaves the months: index 4 is May, after the
             // last month still standing at March.
             w.TxtCate[0]->setText(QStringLiteral("1002"));
             w.CbMonthS->setCurrentIndex(4);
         },
         "起始月份大于结止月份!"},
        {"no page format",
         [&] {
             w.CbMonthS->setCurrentIndex(1);
             w.CbZYGS->clear();
         },
         "请指定账页格式!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.change();
        // Cleared after the change, so that only messages of the click are compared.
        dialogs->clearShown();
        w.Command1_Click(1);
        EXPECT_EQ(dialogs->texts(), QStringList{QString::fromUtf8(c.message)});
    }
}

TEST_P(BookPrintWindowTest, PickerPutsTheFirstLevelCodeAndRefillsTheDimensions)
{
    FrmPrintMingXi& w = window();
    pick(0, QStringLiteral("1403-01"));
    EXPECT_EQ(w.TxtCate[0]->text(), QStringLiteral("1403"));
    EXPECT_TRUE(w.FZName->isEnabled());
    // The last box still empty: the range runs to "9".
    EXPECT_EQ(offered(), (QStringList{"项目核算/XMHS_ID", "仓库核算/DBCK_ID", "个人/GRHS"}));
    // With both boxes at 1403 the range no longer reaches 1406, and the project goes. The
    // dimensions of 1403-01 stay: a first-level code as the end takes in its children.
    pick(1, QStringLiteral("1403-01"));
    EXPECT_EQ(offered(), (QStringList{"仓库核算/DBCK_ID", "个人/GRHS"}));

    w.FZName->item(1)->setCheckState(Qt::Checked);
    ASSERT_EQ(w.request().dimensions.size(), 1);
    EXPECT_EQ(w.request().dimensions.at(0).field, QStringLiteral("GRHS"));
    // setText alone must grey the list out; no editingFinished is emitted here, unlike in the page
    // count test.
    w.TxtCate[1]->setText(QStringLiteral("1406"));
    EXPECT_FALSE(w.FZName->isEnabled());
    EXPECT_EQ(w.FZName->item(1)->checkState(), Qt::Unchecked);
    EXPECT_TRUE(w.request().dimensions.isEmpty());
}

// The page range's end follows the books chosen (accounts, months, rows a page), so that the
// default range prints them whole; a range that holds no book, or a box left incomplete, leaves it.
TEST_P(BookPrintWindowTest, ThePageRangeEndCoversTheChosenBooks)
{
    // The remainder keeps the days within 1 to 28, while the voucher numbers 100 to 129 stay
    // distinct.
    for (int i = 0; i < 30; ++i)
        line(QDate(2024, 3, 1 + i % 28), 100 + i, QStringLiteral("1406"), 1, 0);
    line(QDate(2024, 2, 3), 200, QStringLiteral("1403-01"), 1, 0);
    FrmPrintMingXi& w = window();
    pick(0, QStringLiteral("1403-01"));
    EXPECT_EQ(w.TxtDyEnd->text(), QStringLiteral("1")) << "one box still empty";
    pick(1, QStringLiteral("1406"));
    // March: 1403-01 opens with February's line, one page; 1406's 30 lines take two.
    EXPECT_EQ(w.TxtDyEnd->text(), QStringLiteral("3"));
    // setCurrentIndex does not emit activated, which Qt keeps for a user's choice, so it is
    // emitted by hand; the same goes for editingFinished after setText below.
    const auto month = [](QComboBox* box, int index) {
        box->setCurrentIndex(index);
        Q_EMIT box->activated(index);
    };
    struct Case {
        const char* name;
        std::function<void()> change;
        const char* lastPage;
    };
    // At 25 rows the books take 1 + 2 = 3 pages, at 50 rows 1 + 1 = 2. The next two ranges must
    // leave that 2 alone, and 1406 by itself then gives 1, which shows that counting goes on after
    // a range it could not use.
    const Case cases[] = {
        {"January to February: 1403-01 alone",
         [&] {
             month(w.CbMonthS, 0);
             month(w.CbMonthE, 1);
         },
         "1"},
        {"to March again", [&] { month(w.CbMonthE, 2); }, "3"},
        {"fifty rows a page",
         [&] {
             w.txtYeHang->setText(QStringLiteral("50"));
             Q_EMIT w.txtYeHang->editingFinished();
         },
         "2"},
        {"a range without books keeps the last count",
         [&] {
             w.TxtCate[0]->setText(QStringLiteral("5"));
             w.TxtCate[1]->setText(QStringLiteral("5"));
             Q_EMIT w.TxtCate[1]->editingFinished();
         },
         "2"},
        {"first code after the last",
         [&] {
             w.TxtCate[0]->setText(QStringLiteral("1406"));
             w.TxtCate[1]->setText(QStringLiteral("1403"));
             Q_EMIT w.TxtCate[1]->editingFinished();
         },
         "2"},
        {"1406 alone",
         [&] {
             w.TxtCate[0]->setText(QStringLiteral("1406"));
             w.TxtCate[1]->setText(QStringLiteral("1406"));
             Q_EMIT w.TxtCate[0]->editingFinished();
         },
         "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.change();
        EXPECT_EQ(w.TxtDyEnd->text(), QString::fromUtf8(c.lastPage));
    }
    EXPECT_EQ(w.TxtDyBeg->text(), QStringLiteral("1")) << "the start is the user's";
    // The reversed range that printing refuses with a message passes silently while the boxes are
    // being filled in.
    EXPECT_TRUE(dialogs->texts().isEmpty());
}

TEST_P(BookPrintWindowTest, DirectoryWithoutAccountsSaysSo)
{
    FrmPrintMingXi& w = window();
    w.TxtCate[0]->setText(QStringLiteral("8"));
    w.TxtCate[1]->setText(QStringLiteral("8"));
    w.Command1_Click(2);
    EXPECT_EQ(dialogs->texts(), QStringList{QStringLiteral("未找到可打印的记录，请检查科目和日期范围。")});
    // A directory that finds nothing writes no last page back to the box.
    EXPECT_EQ(w.TxtDyEnd->text(), QStringLiteral("1"));
}

QM_INSTANTIATE_ENGINES(BookPrintWindowTest);

} // namespace
} // namespace qm::books
