// 总账打印 offscreen on both engines: its defaults, the checks of 打印账页 in their order (rows
// before the range, codes compared as text, no month check), the picker putting the whole code
// and a cancelled picker keeping the box, and a directory or a printing of a range without
// first-level accounts: the message, or nothing, and no office started.

#include "accounts/chart/FrmCateSelect.h"
#include "platform/testing/LockedWrites.h"
#include "books/printing/FrmPrintZZ.h"
#include "books/printing/GeneralBookPrinter.h"
#include "books/tests/GeneralBookFixture.h"
#include "platform/ui/WindowRegistry.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <functional>

#include <gtest/gtest.h>

namespace qm::books {
namespace {

class GeneralBookWindowTest : public testing::GeneralBookTest {
protected:
    FrmPrintZZ& window() { return ui::form<FrmPrintZZ>(); }
    // Picks `code` in the account picker, or cancels it when `code` is empty.
    void pickGeneral(int index, const QString& code)
    {
        QTimer::singleShot(0, [code] {
            auto* picker = qobject_cast<accounts::FrmCateSelect*>(QApplication::activeModalWidget());
            ASSERT_NE(picker, nullptr);
            if (code.isEmpty()) {
                picker->Command1[1]->click();
                return;
            }
            picker->NodeIndex(code);
            picker->Command1[0]->click();
        });
        window().CateSelect_Click(index);
    }
};

TEST_P(GeneralBookWindowTest, Defaults)
{
    FrmPrintZZ& w = window();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("总账打印"));
    EXPECT_EQ(w.CbZYGS->currentText(), QStringLiteral("金额式"));
    for (QLineEdit* box : {w.TxtQSYH, w.TxtDyBeg, w.TxtDyEnd})
        EXPECT_EQ(box->text(), QStringLiteral("1"));
    for (QLineEdit* box : {w.txtYeHang, w.txtMuLuHang}) {
        EXPECT_EQ(box->text(), QStringLiteral("25"));
        EXPECT_EQ(box->maxLength(), 2);
    }
    EXPECT_TRUE(w.TxtCate[0]->text().isEmpty());
    EXPECT_FALSE(w.ChkZZ[0]->isChecked());
    EXPECT_FALSE(w.ChkZZ[1]->isChecked());
}

TEST_P(GeneralBookWindowTest, PrintChecksInTheirOrder)
{
    FrmPrintZZ& w = window();
    const auto codes = [&w](const char* first, const char* last) {
        w.TxtCate[0]->setText(QString::fromUtf8(first));
        w.TxtCate[1]->setText(QString::fromUtf8(last));
    };
    struct Case {
        const char* name;
        std::function<void()> change;
        const char* message; // empty: the checks pass and the run starts
    };
    const Case cases[] = {
        {"four rows a page, before the empty range", [&] { w.txtYeHang->setText(QStringLiteral("4")); },
         "每页行数不能小于5，请更正。"},
        {"an empty box", [&] { w.txtYeHang->setText({}); }, "每页行数不能小于5，请更正。"},
        {"letters", [&] { w.txtYeHang->setText(QStringLiteral("ab")); }, "每页行数不能小于5，请更正。"},
        {"no code range", [&] { w.txtYeHang->setText(QStringLiteral("5")); }, "请指定科目范围!"},
        {"one code", [&] { codes("1001", ""); }, "请指定科目范围!"},
        {"2001 to 1001", [&] { codes("2001", "1001"); }, "起始科目大于结止科目!"},
        {"1002-01 to 1002", [&] { codes("1002-01", "1002"); }, "起始科目大于结止科目!"},
        {"lower case sorts after upper case", [&] { codes("a", "B"); }, "起始科目大于结止科目!"},
        {"no page format",
         [&] {
             codes("8", "8");
             w.CbZYGS->clear();
         },
         "请指定账页格式!"},
        {"1002-01 to 1002-99: no first-level account, nothing done",
         [&] {
             w.Form_Load();
             codes("1002-01", "1002-99");
         },
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.change();
        dialogs->clearShown();
        w.Command1_Click(1);
        EXPECT_EQ(dialogs->texts(), *c.message ? QStringList{QString::fromUtf8(c.message)} : QStringList{});
    }
}

// The codes bound the range as typed, both ends included, nothing appended: 1002 sorts before
// 1002-01 and is left out, 1122 is in; CodeXH orders what is found.
TEST_P(GeneralBookWindowTest, FirstLevelAccountsOfARangeAsTyped)
{
    addAccount({QStringLiteral("1122"), QStringLiteral("应收账款")});
    addAccount({QStringLiteral("1122-01"), QStringLiteral("甲公司")});
    qm::testing::locked(db()).execute(QStringLiteral("UPDATE Category SET CodeXH = '0' WHERE Code = '1122'"));
    QStringList codes;
    for (const GeneralBookAccount& a :
         GeneralBookPrinter(db(), generalRequest(QStringLiteral("1002-01"), QStringLiteral("1122-01"))).accounts())
        codes << a.code + u' ' + a.name;
    EXPECT_EQ(codes, (QStringList{"1122 应收账款", "10021 看似银行"}));
}

TEST_P(GeneralBookWindowTest, PickerPutsTheWholeCodeAndCancelKeepsTheBox)
{
    FrmPrintZZ& w = window();
    pickGeneral(0, QStringLiteral("1002-01"));
    EXPECT_EQ(w.TxtCate[0]->text(), QStringLiteral("1002-01"));
    pickGeneral(0, {});
    EXPECT_EQ(w.TxtCate[0]->text(), QStringLiteral("1002-01"));
}

TEST_P(GeneralBookWindowTest, DirectoryWithoutAccountsSaysSo)
{
    FrmPrintZZ& w = window();
    struct Case {
        const char* name;
        const char* first;
        const char* last;
    };
    for (const Case& c : {Case{"empty boxes", "", ""}, Case{"first after last", "2001", "1001"},
                          Case{"sub-account codes only", "1002-01", "1002-99"}}) {
        SCOPED_TRACE(c.name);
        w.TxtCate[0]->setText(QString::fromUtf8(c.first));
        w.TxtCate[1]->setText(QString::fromUtf8(c.last));
        dialogs->clearShown();
        w.Command1_Click(2);
        EXPECT_EQ(dialogs->texts(), QStringList{QStringLiteral("未找到可打印的记录，请检查科目和日期范围。")});
        EXPECT_EQ(w.TxtDyEnd->text(), QStringLiteral("1"));
        EXPECT_EQ(w.txtYeHang->text(), QStringLiteral("25"));
    }
}

QM_INSTANTIATE_ENGINES(GeneralBookWindowTest);

} // namespace
} // namespace qm::books
