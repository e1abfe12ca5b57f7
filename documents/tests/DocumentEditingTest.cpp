/*
 * Tests editing in the document control by typing into its grid as a user does, from the click
 * that opens the cell editor to leaving the cell, where the text is parsed, stored and the amounts
 * and totals follow. Covered are rounding, the goods lookup with and without a picker, text still
 * in the editor when the document is checked, the right to edit a stored document and the format
 * of number cells. Several tests run over each kind of document, since some kinds lack the
 * gain/loss and bonus price columns. The pickers are one scripted object shared by the bills of a
 * test, so its list of questions grows until it is cleared.
 */
#include "core/SignInContext.h"
#include "platform/testing/LockedWrites.h"
#include "documents/goods/GoodsQuery.h"
#include "documents/tests/DocumentFamily.h"
#include "documents/tests/DocumentWindowsFixture.h"
#include "documents/tests/ScriptedDocumentPickers.h"
#include "platform/ui/FlexGrid.h"

#include <QLineEdit>
#include <QToolButton>

#include <algorithm>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace qm::documents {
namespace {

// A sales bill being entered, its cells typed into as a user does: click, type, leave.
class DocumentEditingTest : public testing::DocumentWindowsTest {
protected:
    void SetUp() override
    {
        DocumentWindowsTest::SetUp();
        gWorkDate = QDate(2024, 3, 15);
        gUserName = QStringLiteral("演示");
        addType(QStringLiteral("1001"), QStringLiteral("销售单"));
        addType(QStringLiteral("2001"), QStringLiteral("采购单"));
        addType(QStringLiteral("3001"), QStringLiteral("收款单"));
        // Types for the sales side and the purchase side, since tests that loop over the kinds
        // bind each kind's own code.
        addType(QStringLiteral("4001"), QStringLiteral("付款单"));
    }
    void setTemplate(const QString& assignments)
    {
        // Affects type 1001 alone and has to run before a bill is bound to it, as the control lays
        // itself out when it gets the code.
        qm::testing::locked(db()).execute(QStringLiteral("UPDATE jxcPiaojuLX SET ") + assignments
                                          + QStringLiteral(" WHERE Code = '1001'"));
    }
    std::unique_ptr<DocumentControlBase> newBill(const testing::FamilyKind& kind = testing::familyKind("yingSK"))
    {
        auto c = kind.make();
        // The pickers go in first because starting a new document may already ask them, and the
        // code comes before the document that is laid out by it. The control is shown as well: in
        // Qt a child of a hidden window is never visible, so the checks that the editor has gone
        // would otherwise hold without proving anything.
        c->setPickers(pickers);
        c->setMbbianhao(kind.code);
        c->show();
        c->AddNewDanju(gWorkDate);
        return c;
    }
    static ui::FlexGrid& grid(QWidget& c) { return *c.findChild<ui::FlexGrid*>(QStringLiteral("MxGrid")); }
    static QLineEdit& box(QWidget& c, const char* name) { return *c.findChild<QLineEdit*>(QString::fromLatin1(name)); }
    static void typeInto(DocumentControlBase& c, int row, int col, const QString& text)
    {
        // Row and column come first, since the click opens the editor over the current cell. The
        // text reaches the line only on leaving the cell; until then it exists in the editor
        // alone.
        grid(c).setRow(row);
        grid(c).setCol(col);
        c.MxGrid_Click();
        box(c, "Text1").setText(text);
        c.MxGrid_LeaveCell();
    }
    // A bill whose line 1 holds 散装货, quantity 4 and price 2, the editor over the line's cell
    // `col` holding `text`, not yet taken over.
    std::unique_ptr<DocumentControlBase> lineBeingRetyped(int col, const QString& text)
    {
        setTemplate(QStringLiteral("Quantity = 1"));
        auto c = newBill();
        typeInto(*c, 1, 0, QStringLiteral("散装货"));
        typeInto(*c, 1, 4, QStringLiteral("4"));
        typeInto(*c, 1, 6, QStringLiteral("2"));
        // The row is still 1 from the typing above. The cell is deliberately not left, so the line
        // keeps its old value, and its amount of 8, while the editor holds the new text.
        grid(*c).setCol(col);
        c->MxGrid_Click();
        box(*c, "Text1").setText(text);
        return c;
    }
    // A good of class 1 with its bar code, price and remark.
    void addSoldGood(int id, const QString& name, const QString& barCode, const char* price, const QString& remark)
    {
        // The good has to exist before the update below completes it. The code is padded to four
        // digits: id 1 gives A0001.
        addGood(id, QStringLiteral("A%1").arg(id, 4, 10, QLatin1Char('0')), name, 0);
        qm::testing::locked(db()).execute(
            QStringLiteral("UPDATE jxcPingZhong SET TXCode = ?, xs_price = ?, BeiZhu = ?, GuiGe = '大号', "
                           "Unit = '个' WHERE ID = ?"),
            {barCode, QString::fromLatin1(price).toDouble(), remark, id});
    }

    testing::ScriptedDocumentPickers pickers;
};

TEST_P(DocumentEditingTest, TypedNumbersAreStoredRoundedAndTheAmountIsWhatItsCellShows)
{
    using F = LineField;
    struct Case {
        const char* name;
        std::vector<std::pair<LineField, const char*>> typed;
        LineField cellField;
        const char* cell;
        const char* sl;
        const char* dj;
        const char* jine;
        const char* amountTotal;
    };
    // The sums behind the cases: (10 - 0.5) x (100 - 2) = 9.5 x 98 = 931, and (4 + 0.5) x 2.5 =
    // 11.25. 0.0625 becomes 0.062, where rounding half up would give 0.063. A typed amount of 100
    // stays beside 3 x 30 = 90. For "12kg" the cell keeps the text while 12 is stored, and
    // emptying the quantity brings the amount back to 0.
    const Case cases[] = {
        {"a quantity to 3 places", {{F::SL, "1.23456"}}, F::SL, "1.235", "1.235", "0", "0", "0.00"},
        {"a price to 7 places", {{F::DJ, "0.12345678"}}, F::DJ, "0.1234568", "0", "0.1234568", "0", "0.00"},
        {"stored and shown half to even", {{F::SL, "0.0625"}}, F::SL, "0.062", "0.062", "0", "0", "0.00"},
        {"price and bonus by quantity and gain/loss",
         {{F::DJ, "10"}, {F::JCJG, "-0.5"}, {F::SL, "100"}, {F::YK, "-2"}},
         F::JinE,
         "931.00",
         "100",
         "10",
         "931",
         "931.00"},
        {"price and bonus price by quantity",
         {{F::SL, "2.5"}, {F::DJ, "4"}, {F::JCJG, "0.5"}},
         F::JinE,
         "11.25",
         "2.5",
         "4",
         "11.25",
         "11.25"},
        {"quantity by price", {{F::SL, "2.5"}, {F::DJ, "4"}}, F::JinE, "10.00", "2.5", "4", "10", "10.00"},
        {"a new price recomputes the amount",
         {{F::SL, "4"}, {F::DJ, "2"}, {F::DJ, "2.5"}},
         F::JinE,
         "10.00",
         "4",
         "2.5",
         "10",
         "10.00"},
        {"a typed amount stays", {{F::SL, "3"}, {F::DJ, "30"}, {F::JinE, "100"}}, F::JinE, "100.00", "3", "30", "100", "100.00"},
        {"a quantity with a unit", {{F::SL, "12kg"}}, F::SL, "12kg", "12", "0", "0", "0.00"},
        {"an emptied quantity", {{F::DJ, "5"}, {F::SL, "2"}, {F::SL, ""}}, F::JinE, "0.00", "0", "5", "0", "0.00"},
    };
    for (const testing::FamilyKind& k : testing::familyKinds()) {
        for (const Case& t : cases) {
            // Gain/loss and bonus price are typed only where the kind has their columns.
            const bool typable = std::all_of(t.typed.begin(), t.typed.end(),
                                             [&k](const auto& typed) { return k.kind.columnOf(typed.first) >= 0; });
            // A column the kind lacks has a negative number, which cannot be typed into.
            if (!typable)
                continue;
            SCOPED_TRACE(std::string(k.name) + ": " + t.name);
            auto c = newBill(k);
            for (const auto& [field, text] : t.typed)
                typeInto(*c, 1, k.kind.columnOf(field), QString::fromUtf8(text));
            // The cell is compared apart from the stored value, because it shows fixed places,
            // 931.00, where the value in plain text is 931.
            EXPECT_EQ(grid(*c).textMatrix(1, k.kind.columnOf(t.cellField)), QString::fromUtf8(t.cell));
            EXPECT_EQ(c->SL(1).plainText(), QString::fromLatin1(t.sl));
            EXPECT_EQ(c->DJ(1).plainText(), QString::fromLatin1(t.dj));
            EXPECT_EQ(c->JinE(1).plainText(), QString::fromLatin1(t.jine));
            EXPECT_EQ(box(*c, "TxtHjJE").text(), QString::fromLatin1(t.amountTotal));
            EXPECT_FALSE(box(*c, "Text1").isVisible());
        }
    }
}

TEST_P(DocumentEditingTest, APriceTypedLastIsSavedWithItsAmountAndTotals)
{
    // The line still has price 2 when the check starts. The check must take the editor's 2.5 over
    // first, giving 4 x 2.5 = 10; the old price would leave 8.
    auto c = lineBeingRetyped(6, QStringLiteral("2.5"));
    EXPECT_TRUE(c->Checkdanju()) << dialogs.texts().join(u'|').toStdString();
    EXPECT_EQ(c->JinE(1).plainText(), QStringLiteral("10"));
    EXPECT_EQ(c->HJ_je().plainText(), QStringLiteral("10"));
    EXPECT_EQ(c->HJ_sl().plainText(), QStringLiteral("4"));
    EXPECT_EQ(box(*c, "TxtHjJE").text(), QStringLiteral("10.00"));
    // The box shows three places, while the total itself reads 4 in plain text.
    EXPECT_EQ(box(*c, "TxtHjSL").text(), QStringLiteral("4.000"));
}

// A quantity emptied with the editor still over it, then the save: the line's amount goes with it
// at once, so the check refuses a line without an amount instead of saving the 8 it had.
TEST_P(DocumentEditingTest, AQuantityEmptiedLastTakesTheAmountWithIt)
{
    auto c = lineBeingRetyped(4, QString());
    EXPECT_FALSE(c->Checkdanju());
    EXPECT_EQ(dialogs.texts().last(), QStringLiteral("第 <1> 行单据分录 数据不完整！缺少品种或金额！"));
    EXPECT_EQ(c->JinE(1).plainText(), QStringLiteral("0"));
    EXPECT_EQ(box(*c, "TxtHjJE").text(), QStringLiteral("0.00"));
}

TEST_P(DocumentEditingTest, TheGoodsCellLooksTheCatalogueUp)
{
    addSoldGood(1, QStringLiteral("ABC"), QStringLiteral("6900"), "3.5", QStringLiteral("易碎"));
    addSoldGood(2, QStringLiteral("XYZ"), QStringLiteral("7100"), "8", QString());
    addSoldGood(3, QStringLiteral("O'Brien 螺丝"), QStringLiteral("8200"), "1", QString());
    addSoldGood(4, QStringLiteral("采购件"), QStringLiteral("9300"), "1", QString());
    // Takes this good out of the class a sales bill looks in, so its exact name must find nothing.
    qm::testing::locked(db()).execute(QStringLiteral("UPDATE jxcPingZhong SET danjulx = '2,' WHERE ID = 4"));
    struct Case {
        const char* name;
        const char* typed;
        const char* goods;
        const char* guiGe;
        const char* price;
        const char* remark;
    };
    // Each starts from a line holding ABC, a price of 5 typed over its 3.5 and a remark typed.
    const Case cases[] = {
        {"a narrowing entry of one row that is not the goods: free text", "AB", "AB", "", "0", ""},
        {"a new entry of one row takes it", "XY", "XYZ", "大号", "8", ""},
        {"the bar code takes the goods again", "6900", "ABC", "大号", "3.5", "易碎"},
        {"an apostrophe is text", "o'b", "O'Brien 螺丝", "大号", "1", ""},
        {"goods of another class are free text", "采购件", "采购件", "", "0", ""},
        {"a wildcard matches itself only", "%", "%", "", "0", ""},
    };
    // "AB" is the start of the ABC already on the line, so it is taken as the user shortening the
    // name: the goods' details go and the text stays. "XY" also fits one row, but other goods, and
    // takes XYZ with its price of 8. The bar code 6900 leads back to ABC and replaces the typed
    // price 5 and remark by the catalogue's 3.5 and its own remark.
    for (const Case& t : cases) {
        SCOPED_TRACE(t.name);
        auto c = newBill();
        typeInto(*c, 1, 0, QStringLiteral("ABC"));
        // Without a catalogue match to begin with, the emptied details expected below would prove
        // nothing.
        ASSERT_EQ(c->GuiGe(1), QStringLiteral("大号"));
        typeInto(*c, 1, 6, QStringLiteral("5"));
        typeInto(*c, 1, 9, QStringLiteral("我的备注"));
        typeInto(*c, 1, 0, QString::fromUtf8(t.typed));
        EXPECT_EQ(c->PingZhong(1), QString::fromUtf8(t.goods));
        EXPECT_EQ(c->GuiGe(1), QString::fromUtf8(t.guiGe));
        EXPECT_EQ(c->DJ(1).plainText(), QString::fromLatin1(t.price));
        const QString remark = QString::fromUtf8(t.remark);
        EXPECT_EQ(c->BeiZhu(1), remark);
        EXPECT_EQ(grid(*c).textMatrix(1, 9), remark) << "the remark saved is the remark shown";
        EXPECT_EQ(grid(*c).textMatrix(1, 6), QString::fromLatin1(t.price));
    }
    // One match or none is settled without a picker, in each of the cases above.
    EXPECT_TRUE(pickers.asked.isEmpty());
}

TEST_P(DocumentEditingTest, ThePickerOfSeveralGoodsKeepsThePriceOfTheSameGoods)
{
    addSoldGood(1, QStringLiteral("螺丝甲"), QStringLiteral("6901"), "3", QStringLiteral("甲注"));
    addSoldGood(2, QStringLiteral("螺丝乙"), QStringLiteral("6902"), "4", QStringLiteral("乙注"));
    QString chosenName;
    // Answers with a row of the real query, run under the condition the control passed, so goods
    // that the condition leaves out cannot be chosen. The name is captured by reference and has to
    // be set before the goods cell is left; if it is not among the rows, the answer is the same as
    // choosing nothing.
    pickers.goods = [&](const GoodsCondition& condition) -> std::optional<QStringList> {
        for (const QStringList& row : GoodsQuery::pickerRows(db(), condition))
            if (row.value(1) == chosenName)
                return row;
        return std::nullopt;
    };
    // The line starts on the first good, found by bar code, with price 9 typed over its 3 and a
    // remark typed. Choosing that good again keeps both; choosing the other replaces them by its
    // own 4 and remark.
    for (const auto& [name, price, remark] : {std::tuple{"螺丝甲", "9", "手写"}, std::tuple{"螺丝乙", "4", "乙注"}}) {
        SCOPED_TRACE(name);
        auto c = newBill();
        typeInto(*c, 1, 0, QStringLiteral("6901"));
        typeInto(*c, 1, 6, QStringLiteral("9"));
        typeInto(*c, 1, 9, QStringLiteral("手写"));
        chosenName = QString::fromUtf8(name);
        pickers.asked.clear();
        // This text fits both goods, which is what makes the control ask.
        typeInto(*c, 1, 0, QStringLiteral("螺丝"));
        EXPECT_EQ(pickers.asked, QStringList{"goods|螺丝"});
        EXPECT_EQ(c->PingZhong(1), chosenName);
        EXPECT_EQ(c->DJ(1).plainText(), QString::fromLatin1(price));
        EXPECT_EQ(c->BeiZhu(1), QString::fromUtf8(remark));
        EXPECT_EQ(grid(*c).textMatrix(1, 9), QString::fromUtf8(remark));
    }
}

TEST_P(DocumentEditingTest, AFailedLookupKeepsTheLineAndShowsTheFailure)
{
    auto c = newBill();
    typeInto(*c, 1, 0, QStringLiteral("自由货"));
    // The connection is lost.
    auto lost = std::move(gConn);
    // The lookup has no connection to work with. The line must stay as it was, and the cell must
    // show the stored goods again and not the text just typed.
    typeInto(*c, 1, 0, QStringLiteral("别的"));
    // Put back at once, as later database work in the test and its tear-down needs it.
    gConn = std::move(lost);
    EXPECT_EQ(c->PingZhong(1), QStringLiteral("自由货"));
    EXPECT_EQ(grid(*c).textMatrix(1, 0), QStringLiteral("自由货"));
    EXPECT_FALSE(box(*c, "Text1").isVisible());
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_TRUE(dialogs.messages()[0].text.startsWith(QStringLiteral("错误"))) << dialogs.messages()[0].text.toStdString();
}

TEST_P(DocumentEditingTest, EditingAStoredDocumentReadsItAgainUnderTheUsersRights)
{
    struct Case {
        const char* name;
        const char* change; // applied from the fixture's own connection after the document is shown
        const char* refusal;
    };
    // An audit by somebody else has a message of its own, and one by the user does not stop the
    // edit. Settled documents, those of other makers and those no longer found share one refusal;
    // in the last case the row is moved to key 99, so key 1 finds nothing.
    const Case cases[] = {
        {"unchanged", "", nullptr},
        {"audited by another", "ShengHe = 1, ShengHeRen = 'boss[老板]'", "该单据已审核，不能编辑！"},
        {"audited by the user", "ShengHe = 1, ShengHeRen = 'demo[演示]'", nullptr},
        {"settled", "JSPH = 'JS-1'", "无此权限！"},
        {"made by another", "LoginUser = 'other[别人]'", "无此权限！"},
        {"gone", "AutoNum = 99", "无此权限！"},
    };
    for (const testing::FamilyKind& k : testing::familyKinds()) {
        for (const Case& t : cases) {
            SCOPED_TRACE(std::string(k.name) + ": " + t.name);
            addDocument(k.sales(), 1, k.code, QStringLiteral("XS-1"));
            qm::testing::locked(db()).execute(
                QStringLiteral("UPDATE %1 SET LoginUser = 'demo[演示]', danjuDate = ?").arg(k.master), {QDate(2024, 3, 2)});
            qm::testing::locked(db()).execute(
                QStringLiteral("INSERT INTO %1 (AutoNum, RowCounts, pingzhong, jine) VALUES (1, 1, '甲', 5)").arg(k.child));
            auto c = k.make();
            c->setPickers(pickers);
            c->setMbbianhao(k.code);
            c->SetDisplayDanJu(1);
            // An empty change is skipped, as an UPDATE without assignments is not valid SQL. The
            // change comes after the document is shown, so the control holds an outdated copy and
            // can notice it only by reading the row again.
            if (*t.change)
                qm::testing::locked(db()).execute(QStringLiteral("UPDATE %1 SET ").arg(k.master) + QString::fromUtf8(t.change));
            // A marker in the maker box: a successful edit overwrites it with the user, a refused
            // one leaves it standing.
            box(*c, "txtRY(2)").setText(QStringLiteral("shown[显示]"));
            dialogs.clearShown();
            EXPECT_EQ(c->EditDanju(true), t.refusal == nullptr);
            EXPECT_EQ(dialogs.texts(), t.refusal ? QStringList{QString::fromUtf8(t.refusal)} : QStringList());
            EXPECT_EQ(c->ZhiDanRen(), t.refusal ? QStringLiteral("shown[显示]") : QStringLiteral("demo[演示]"))
                << "whoever edits becomes the maker; a refusal changes nothing";
            // The move button shows whether the control really entered the edit state, apart from
            // the value returned.
            EXPECT_EQ(c->findChild<QToolButton*>(QStringLiteral("FLMove(0)"))->isEnabled(), t.refusal == nullptr);
            // The next round reuses key 1 and the same number. The deletes have no condition, so
            // the row moved to key 99 goes as well.
            qm::testing::locked(db()).execute(QStringLiteral("DELETE FROM %1").arg(k.child));
            qm::testing::locked(db()).execute(QStringLiteral("DELETE FROM %1").arg(k.master));
        }
    }
}

TEST_P(DocumentEditingTest, AUserWhoAuditsHisOwnDocumentsFillsTheAuditorBox)
{
    // Lets the user audit documents he made himself for type 1001; the row has to be there before
    // the bill is started.
    qm::testing::locked(db()).execute(
        QStringLiteral("INSERT INTO PJlxQX (AccountID, PJlx, LX, RYIDlist) VALUES ('demo', '1001', 1, 'demo')"));
    auto c = newBill();
    EXPECT_EQ(c->SHR(), QStringLiteral("demo[演示]"));
    EXPECT_EQ(c->ZhiDanRen(), QStringLiteral("demo[演示]"));
    EXPECT_EQ(box(*c, "LblPiaojuH").text(), QStringLiteral("?"));
    // The number "?" marks a document not yet stored, for which there is no row to read.
    ASSERT_TRUE(c->EditDanju(true)) << "a new document is not read again";
    EXPECT_TRUE(dialogs.texts().isEmpty());
}

} // namespace

// A number cell shows the form of how it was written: a loaded line the stored values' plain
// text, a typed cell the stored value with every place of its column (the amount it makes too),
// the price again in plain text once the goods cell is left, and both rows of a move plain text.
TEST_P(DocumentEditingTest, EachNumberCellShowsTheFormItWasWrittenIn)
{
    for (const testing::FamilyKind& k : testing::familyKinds()) {
        SCOPED_TRACE(k.name);
        addDocument(k.sales(), 1, k.code, QStringLiteral("XS-1"));
        qm::testing::locked(db()).execute(QStringLiteral("UPDATE %1 SET LoginUser = 'demo[演示]', danjuDate = ?").arg(k.master),
                                          {QDate(2024, 3, 2)});
        // The second line's amount, 1.25, is not the product of its numbers: (1.5 - 0.5) x (0.5 +
        // 1.25) is 1.75, and 1.5 x 0.5 is 0.75. Recomputing on load would therefore show up below.
        qm::testing::locked(db()).execute(
            QStringLiteral("INSERT INTO %1 (AutoNum, RowCounts, pingzhong, ShuLiang, yingkui, DanJia, JiangChengJG, jine) "
                           "VALUES (1, 1, '甲', 2, 0, 3850, 0, 7700), (1, 2, '乙', 1.5, -0.5, 0.5, 1.25, 1.25)")
                .arg(k.child));
        auto c = k.make();
        c->setPickers(pickers);
        c->setMbbianhao(k.code);
        c->show();
        c->SetDisplayDanJu(1);
        const bool gainLoss = k.kind.hasGainLoss();
        // Quantity, (gain or loss,) price, (bonus price,) amount of a grid row.
        const auto numbers = [&](int row) {
            QStringList texts;
            // The two optional columns are passed over for kinds without them, which is why each
            // expectation comes in a long and a short form.
            for (const LineField f : {LineField::SL, LineField::YK, LineField::DJ, LineField::JCJG, LineField::JinE})
                if (gainLoss || (f != LineField::YK && f != LineField::JCJG))
                    texts << grid(*c).textMatrix(row, k.kind.columnOf(f));
            return texts.join(u'|');
        };
        const auto expect = [&](const char* withGainLoss, const char* without) {
            return QString::fromUtf8(gainLoss ? withGainLoss : without);
        };
        EXPECT_EQ(numbers(1), expect("2|0|3850|0|7700", "2|3850|7700")) << "loaded";
        EXPECT_EQ(numbers(2), expect("1.5|-0.5|0.5|1.25|1.25", "1.5|0.5|1.25")) << "loaded";

        ASSERT_TRUE(c->EditDanju(true));
        // Adds the third line, after the two loaded ones, and the typing below goes there.
        c->AddFL(false);
        typeInto(*c, 3, 0, QStringLiteral("自由货"));
        typeInto(*c, 3, k.kind.columnOf(LineField::SL), QStringLiteral("2"));
        typeInto(*c, 3, k.kind.columnOf(LineField::DJ), QStringLiteral("3900"));
        if (gainLoss) {
            typeInto(*c, 3, k.kind.columnOf(LineField::YK), QStringLiteral("0"));
            typeInto(*c, 3, k.kind.columnOf(LineField::JCJG), QStringLiteral("0.5"));
        }
        // 2 x (3900 + 0.5) = 7801 with the bonus price, 2 x 3900 = 7800 without. Quantities show
        // three places, prices seven and amounts two.
        EXPECT_EQ(numbers(3), expect("2.000|0.000|3900.0000000|0.5000000|7801.00", "2.000|3900.0000000|7800.00")) << "typed";
        // Entering the same goods changes no value; the price cell alone is written again, and in
        // plain text.
        typeInto(*c, 3, 0, QStringLiteral("自由货"));
        EXPECT_EQ(numbers(3), expect("2.000|0.000|3900|0.5000000|7801.00", "2.000|3900|7800.00"))
            << "the goods cell left unchanged";

        grid(*c).setRow(3);
        c->FLMove_Click(0);
        EXPECT_EQ(numbers(2), expect("2|0|3900|0.5|7801", "2|3900|7800")) << "moved up";
        EXPECT_EQ(numbers(3), expect("1.5|-0.5|0.5|1.25|1.25", "1.5|0.5|1.25")) << "moved down";
        // Ends the edit before the document's rows are deleted for the next kind.
        c->CancelEdit();
        qm::testing::locked(db()).execute(QStringLiteral("DELETE FROM %1").arg(k.child));
        qm::testing::locked(db()).execute(QStringLiteral("DELETE FROM %1").arg(k.master));
    }
}

QM_INSTANTIATE_ENGINES(DocumentEditingTest);

} // namespace qm::documents
