/*
 * Runs the same checks over the four bill controls, mostly by looping over familyKinds() or over a
 * table of expected values per kind. The fixture gives each kind a template in the test database.
 * A test then writes master and child rows directly, binds a control through bound() or entered(),
 * drives it by its own calls and its child widgets, and compares its values, grid text, dialogs
 * and picker requests. Two kinds share each pair of tables, so a loop that stores a document under
 * key 1 deletes it again before the next pass. Scripted pickers answer in place of the selection
 * windows, except in two tests that operate the real ones.
 */
#include "common/pickers/FrmSupport.h"
#include "platform/testing/LockedWrites.h"
#include "common/pickers/FrmSupportYSF.h"
#include "core/SignInContext.h"
#include "documents/control/DocumentHost.h"
#include "documents/control/shiFK.h"
#include "documents/control/shiSK.h"
#include "documents/tests/DocumentFamily.h"
#include "documents/tests/DocumentWindowsFixture.h"
#include "documents/tests/ScriptedDocumentPickers.h"
#include "platform/ui/ClipboardText.h"
#include "platform/ui/FlexGrid.h"

#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QToolButton>
#include <QtTest/QTest>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace qm::documents {
namespace {

using testing::FamilyKind;
using testing::familyKind;
using testing::familyKinds;

// A host that records the template codes it is asked to refresh and, when given a control, answers
// by showing one stored document on it.
class FamilyHost final : public DocumentHost {
public:
    // Binding a template calls this, so the host has to be set before setMbbianhao for the code to
    // be recorded.
    void RefreshDJ(const QString& Mbbh) override
    {
        codes << Mbbh;
        if (control)
            control->SetDisplayDanJu(shown);
    }
    QStringList codes;
    // Not owned. While it is null a refresh is only recorded and nothing is displayed.
    DocumentControlBase* control = nullptr;
    int shown = 0;
};

// The sales bill, the purchase bill and the receipt on one template each ("1001" 销售, "2001"
// 采购, "3001" 收款), entered by "demo" (演示) in March 2024.
class DocumentKindsTest : public testing::DocumentWindowsTest {
protected:
    // The base set-up runs first because addType writes to the database it prepares. The work date
    // of 15 March lies in the same month as the 2 March that storeDocument gives its documents.
    void SetUp() override
    {
        DocumentWindowsTest::SetUp();
        gWorkDate = QDate(2024, 3, 15);
        gUserName = QStringLiteral("演示");
        for (const FamilyKind& k : familyKinds())
            addType(k.code, k.templateName);
    }
    // The update has no WHERE, so it switches the columns on for the templates of all four kinds
    // at once. The tests call it before they bind a control, so that the control meets the changed
    // template.
    void setTemplates(const QString& assignments)
    {
        qm::testing::locked(db()).execute(QStringLiteral("UPDATE jxcPiaojuLX SET ") + assignments);
    }
    // Binds a control without a host and shows it, since the editor and the goods button can only
    // be visible inside a shown window. The control works on the fixture's own pickers, so a
    // request made later still appears in pickers.asked.
    std::unique_ptr<DocumentControlBase> bound(const FamilyKind& k)
    {
        auto c = k.make();
        c->setPickers(pickers);
        c->setMbbianhao(k.code);
        c->show();
        return c;
    }
    std::unique_ptr<DocumentControlBase> entered(const FamilyKind& k)
    {
        auto c = bound(k);
        c->AddNewDanju(gWorkDate);
        return c;
    }
    // A stored document of the kind, key 1, number "D-1", made by demo this month.
    void storeDocument(const FamilyKind& k, const QString& assignments = {})
    {
        // The flag only chooses between the two master tables. A receipt therefore goes into the
        // sales table and a payment into the purchase table.
        addDocument(k.sales(), 1, k.code, QStringLiteral("D-1"));
        // There is no WHERE here, so the table should hold only this one document. Extra
        // assignments are appended after a comma: "ckid = 4" gives "SET LoginUser = ..., danjuDate
        // = ?, ckid = 4".
        qm::testing::locked(db()).execute(
            QStringLiteral("UPDATE %1 SET LoginUser = 'demo[演示]', danjuDate = ? %2")
                .arg(k.master, assignments.isEmpty() ? QString() : QStringLiteral(", ") + assignments),
            {QDate(2024, 3, 2)});
    }
    // Adds a line to the document with key 1; rows count from 1. The amount is stored as given and
    // not worked out from quantity and price, so a test can store figures that do not agree.
    void storeLine(const FamilyKind& k, int row, const char* goods, const char* quantity, const char* gainLoss, const char* price,
                   const char* bonus, const char* amount)
    {
        qm::testing::locked(db()).execute(
            QStringLiteral("INSERT INTO %1 (AutoNum, RowCounts, pingzhong, ShuLiang, yingkui, DanJia, "
                           "JiangChengJG, jine) VALUES (1, ?, ?, ?, ?, ?, ?, ?)")
                .arg(k.child),
            {row, QString::fromUtf8(goods), QString::fromLatin1(quantity).toDouble(), QString::fromLatin1(gainLoss).toDouble(),
             QString::fromLatin1(price).toDouble(), QString::fromLatin1(bonus).toDouble(),
             QString::fromLatin1(amount).toDouble()});
    }
    // A good of the catalogue usable in the classes `classes` ("1,3,"), with both prices.
    void addClassGood(int id, const QString& name, const QString& classes, double salesPrice, double purchasePrice)
    {
        // The code is built from the id padded to four digits, so id 1 becomes "G0001". The class
        // list keeps its trailing comma, as in "1,".
        addGood(id, QStringLiteral("G%1").arg(id, 4, 10, QLatin1Char('0')), name, 0, true, false, classes);
        // The specification '大号' is the same for all goods added here, which lets a test tell from
        // a filled GuiGe that the goods were found.
        qm::testing::locked(db()).execute(
            QStringLiteral("UPDATE jxcPingZhong SET xs_price = ?, cg_price = ?, GuiGe = '大号' WHERE ID = ?"),
            {salesPrice, purchasePrice, id});
    }
    // The named child must exist in the control, because the result of findChild is dereferenced
    // without a test. The same holds for box().
    static ui::FlexGrid& grid(QWidget& c, const char* name = "MxGrid")
    {
        return *c.findChild<ui::FlexGrid*>(QString::fromLatin1(name));
    }
    static QLineEdit& box(QWidget& c, const char* name) { return *c.findChild<QLineEdit*>(QString::fromLatin1(name)); }
    // Edits a cell the way a user does: select it, click to open the editor on it, change the
    // text, then leave the cell so that the control takes the value over. The column is looked up
    // by field because it differs by kind; the price is column 6 of a ten-column bill but column 5
    // of an eight-column one. setText sends no key events, so the key filter plays no part here.
    static void typeInto(DocumentControlBase& c, int row, LineField field, const QString& text)
    {
        grid(c).setRow(row);
        grid(c).setCol(c.kind().columnOf(field));
        c.MxGrid_Click();
        box(c, "Text1").setText(text);
        c.MxGrid_LeaveCell();
    }

    // Controls hold on to this object, so it must outlive them. It does, because the tests keep
    // their controls in local variables.
    testing::ScriptedDocumentPickers pickers;
};

// Before binding, the title label shows the control's design text; afterwards it shows the
// template's name. Both are checked on one control, which is why it is made by hand here and not
// through bound().
TEST_P(DocumentKindsTest, EachKindBindsItsTemplateWithItsTextsAndColumns)
{
    struct Expected {
        const char* kind;
        const char* designTitle;
        const char* printTitle;
        int columns;
        const char* priceHeading;
        const char* classCondition;
        // The number of the last valid auxiliary slot. P_FZHS must accept it and throw for the
        // next one, so 50 passes and 51 throws for a bill.
        int slotCount;
    };
    // The payment is the only kind whose picker condition covers two classes, 4 and 5.
    const Expected cases[] = {
        {"yingSK", " 销售(应收款)单  ", "应收单(销售)", 10, "单价", "jxcPiaojuLX.type = '1'", 50},
        {"yingFK", "采购(应付款)单", "应付单(采购)", 10, "单价", "jxcPiaojuLX.type = '2'", 50},
        {"shiSK", "收  款  单", "收款单(收款)", 8, "单价", "jxcPiaojuLX.type = '3'", 20},
        {"shiFK", "付  款  单", "付款单(付款)", 8, "单价", "jxcPiaojuLX.type = '4' or jxcPiaojuLX.type = '5'", 20},
    };
    setTemplates(QStringLiteral("WLDW = 1, wldw_dir = 1"));
    for (const Expected& t : cases) {
        SCOPED_TRACE(t.kind);
        const FamilyKind& k = familyKind(t.kind);
        auto c = k.make();
        c->setPickers(pickers);
        auto& title = *c->findChild<QLabel*>(QStringLiteral("LblpzBT"));
        EXPECT_EQ(title.text(), QString::fromUtf8(t.designTitle));
        FamilyHost host;
        c->setHost(&host);
        c->setMbbianhao(k.code);
        EXPECT_EQ(host.codes, QStringList{k.code});
        EXPECT_EQ(title.text(), k.templateName);
        // gDocTitle is a global that the next kind's binding overwrites, so it is read within the
        // same pass.
        EXPECT_EQ(gDocTitle, QString::fromUtf8(t.printTitle));
        EXPECT_TRUE(c->wldw());
        EXPECT_EQ(grid(*c).cols(), t.columns);
        EXPECT_EQ(grid(*c).textMatrix(0, k.kind.columnOf(LineField::DJ)), QString::fromUtf8(t.priceHeading));
        EXPECT_NO_THROW(c->P_FZHS(t.slotCount));
        EXPECT_THROW(c->P_FZHS(t.slotCount + 1), std::out_of_range);
        // Earlier requests are dropped so that only the one from the button counts. It carries the
        // class condition and the current template's code, for example "YSF|jxcPiaojuLX.type =
        // '1'|1001".
        pickers.asked.clear();
        pickers.billType = std::nullopt;
        c->UComMB_Click();
        EXPECT_EQ(pickers.asked, QStringList{QStringLiteral("YSF|%1|%2").arg(QString::fromLatin1(t.classCondition), k.code)});
    }
}

// The same two lines are stored for each kind, so any difference in the result comes from the
// kind's columns and not from the data.
TEST_P(DocumentKindsTest, AStoredDocumentShowsItsOwnColumnsAndTotals)
{
    // Quantities 10 and 5 with gain/loss 1 and 0, prices 10 with bonus prices 0.5: a kind without
    // those columns neither shows nor counts them.
    struct Expected {
        const char* kind;
        const char* quantityTotal;
        const char* gainLoss;
        const char* bonus;
        const char* row1;
    };
    const Expected cases[] = {
        {"yingSK", "16", "1", "0.5", "甲|大|X|个|10|1|10|0.5|100|注"},
        {"yingFK", "16", "1", "0.5", "甲|大|X|个|10|1|10|0.5|100|注"},
        {"shiSK", "15", "0", "0", "甲|大|X|个|10|10|100|注"},
        {"shiFK", "15", "0", "0", "甲|大|X|个|10|10|100|注"},
    };
    for (const Expected& t : cases) {
        SCOPED_TRACE(t.kind);
        const FamilyKind& k = familyKind(t.kind);
        storeDocument(k);
        storeLine(k, 1, "甲", "10", "1", "10", "0.5", "100");
        storeLine(k, 2, "乙", "5", "0", "10", "0", "50");
        qm::testing::locked(db()).execute(
            QStringLiteral("UPDATE %1 SET guige = '大', xinghao = 'X', unit = '个', BZ = '注' WHERE RowCounts = 1").arg(k.child));
        auto c = bound(k);
        c->SetDisplayDanJu(1);
        ASSERT_EQ(c->DetailCount(), 2);
        // Gain/loss counts towards the quantity total where the kind has that column: 10 + 1 + 5 +
        // 0 = 16. Without it the total is 10 + 5 = 15.
        EXPECT_EQ(box(*c, "TxtHjSL").text(), QString::fromLatin1(t.quantityTotal));
        EXPECT_EQ(box(*c, "TxtHjJE").text(), QStringLiteral("150"));
        // The stored line holds 1 and 0.5 in both cases. A receipt or payment still reads 0,
        // because it has no column for them.
        EXPECT_EQ(c->YK(1).plainText(), QString::fromLatin1(t.gainLoss));
        EXPECT_EQ(c->JCJG(1).plainText(), QString::fromLatin1(t.bonus));
        QStringList cells;
        for (int col = 0; col < grid(*c).cols(); ++col)
            cells << grid(*c).textMatrix(1, col);
        EXPECT_EQ(cells.join(u'|'), QString::fromUtf8(t.row1));
        // The receipt uses the sales bill's tables and the payment the purchase bill's, so rows
        // left here would mix with the document that a later pass stores under the same key.
        qm::testing::locked(db()).execute(QStringLiteral("DELETE FROM %1").arg(k.child));
        qm::testing::locked(db()).execute(QStringLiteral("DELETE FROM %1").arg(k.master));
    }
}

// A document keeps only the keys of its warehouse and partner, and the names are looked up when it
// is shown. This checks what happens when one of the two can no longer be found.
TEST_P(DocumentKindsTest, AMissingNameReadsEmptyAndIsRefusedByTheCheck)
{
    setTemplates(QStringLiteral("CKGL = 1, CKGL_dir = 1, WLDW = 1, wldw_dir = 1, DDlr = 1, DDcode = '1001', DDName = '单据'"));
    qm::testing::locked(db()).execute(QStringLiteral("INSERT INTO DBck_ID (ID, Name) VALUES (4, '东库')"));
    qm::testing::locked(db()).execute(QStringLiteral("INSERT INTO IDWldw (ID, Name) VALUES (7, '东方公司')"));
    for (const FamilyKind& k : familyKinds()) {
        SCOPED_TRACE(k.name);
        storeDocument(k, QStringLiteral("ckid = 4, WLDW = 7, yjcode = '1001', yjbianhao = 'B-1'"));
        storeLine(k, 1, "甲", "1", "0", "2", "0", "2");
        qm::testing::locked(*otherWorkstation())
            .execute(QStringLiteral("DELETE FROM DBck_ID")); // the warehouse is deleted meanwhile
        auto c = bound(k);
        c->SetDisplayDanJu(1);
        // The key survives because it is read from the document itself, while the name lookup
        // finds no row and leaves the box empty. The partner's row still exists, so its name shows
        // as usual.
        EXPECT_EQ(c->CKID(), 4);
        EXPECT_EQ(box(*c, "PJ_CKMC").text(), QString());
        EXPECT_EQ(box(*c, "PJ_wldw").text(), QStringLiteral("东方公司"));
        EXPECT_EQ(c->YJbianhao(), QStringLiteral("B-1"));
        // Clears what was shown while loading, so that the comparison below sees only the message
        // from Checkdanju.
        dialogs.clearShown();
        EXPECT_FALSE(c->Checkdanju());
        EXPECT_EQ(dialogs.texts(), QStringList{"票据仓库名称不能为空!"});
        qm::testing::locked(db()).execute(QStringLiteral("DELETE FROM %1").arg(k.child));
        qm::testing::locked(db()).execute(QStringLiteral("DELETE FROM %1").arg(k.master));
        // Puts the warehouse back, because the next pass deletes it again and each kind should
        // meet the same situation.
        qm::testing::locked(db()).execute(QStringLiteral("INSERT INTO DBck_ID (ID, Name) VALUES (4, '东库')"));
    }
}

// With quantity 3, a price going from 2 to 2.5 moves the total from 6 to 7.5. The difference is
// compared as Money, so the number of decimals shown in the box does not matter.
TEST_P(DocumentKindsTest, APriceChangeRaisesTheTotalByPriceTimesQuantity)
{
    for (const FamilyKind& k : familyKinds()) {
        SCOPED_TRACE(k.name);
        auto c = entered(k);
        typeInto(*c, 1, LineField::SL, QStringLiteral("3"));
        typeInto(*c, 1, LineField::DJ, QStringLiteral("2"));
        const core::Money before = core::Money::fromText(box(*c, "TxtHjJE").text());
        typeInto(*c, 1, LineField::DJ, QStringLiteral("2.5"));
        EXPECT_EQ((core::Money::fromText(box(*c, "TxtHjJE").text()) - before).plainText(), QStringLiteral("1.5"));
    }
}

// Each of the goods belongs to one class and has two different prices, so both a wrong class and a
// wrong price column would show. Sales bill and receipt take the sales price, purchase bill and
// payment the purchase price.
TEST_P(DocumentKindsTest, TypedGoodsAreFoundInTheKindsClassAtItsPrice)
{
    addClassGood(1, QStringLiteral("销货"), QStringLiteral("1,"), 3.5, 2);
    addClassGood(2, QStringLiteral("购货"), QStringLiteral("2,"), 5, 4.25);
    addClassGood(3, QStringLiteral("收货"), QStringLiteral("3,"), 7, 6);
    struct Expected {
        const char* kind;
        const char* found;
        const char* price;
    };
    // No goods are in class 4. The payment has to find these in class 5, although its own template
    // is "4001", and takes the purchase price of 10.
    addClassGood(5, QStringLiteral("杂货"), QStringLiteral("5,"), 11, 10);
    const Expected cases[] = {
        {"yingSK", "销货", "3.5"}, {"yingFK", "购货", "4.25"}, {"shiSK", "收货", "7"}, {"shiFK", "杂货", "10"}};
    for (const Expected& t : cases) {
        SCOPED_TRACE(t.kind);
        const FamilyKind& k = familyKind(t.kind);
        // A fresh document is used for each name, so that a specification or price found for one
        // name cannot be mistaken for the result of the next.
        for (const char* typed : {"销货", "购货", "收货", "杂货"}) {
            auto c = entered(k);
            typeInto(*c, 1, LineField::PingZhong, QString::fromUtf8(typed));
            const bool ours = std::string(typed) == t.found;
            EXPECT_EQ(c->GuiGe(1), ours ? QStringLiteral("大号") : QString()) << typed;
            EXPECT_EQ(c->DJ(1).plainText(), ours ? QString::fromLatin1(t.price) : QStringLiteral("0")) << typed;
        }
    }
    // Typing a name must fill the line without opening a picker, even when the name is not found
    // in the kind's class.
    EXPECT_TRUE(pickers.asked.isEmpty());
}

TEST_P(DocumentKindsTest, TheGoodsPickerGivesPackingQuantityAndTheKindsPrice)
{
    // Counting from 0, field 8 is the purchase price, field 9 the sales price and field 10 the
    // packing quantity. The two prices differ so that the test shows which one a kind takes.
    pickers.goods = [](const GoodsCondition&) -> std::optional<QStringList> {
        return QStringList{"G0001", "散货", "6900", "SH", "大", "X1", "斤", "注", "3.5", "4.75", "12", "False"};
    };
    const std::pair<const char*, const char*> cases[] = {
        {"yingSK", "4.75"}, {"yingFK", "3.5"}, {"shiSK", "4.75"}, {"shiFK", "3.5"}};
    for (const auto& [name, price] : cases) {
        SCOPED_TRACE(name);
        const FamilyKind& k = familyKind(name);
        auto c = entered(k);
        // The button works on the clicked cell, so the goods column has to be selected first.
        grid(*c).setCol(0);
        c->MxGrid_Click();
        pickers.asked.clear();
        c->ButtonCMD_Click();
        EXPECT_EQ(pickers.asked, QStringList{"goods|"});
        EXPECT_EQ(c->SL(1).plainText(), QStringLiteral("12"));
        EXPECT_EQ(c->DJ(1).plainText(), QString::fromLatin1(price));
        EXPECT_EQ(grid(*c).textMatrix(1, k.kind.columnOf(LineField::DJ)), QString::fromLatin1(price));
    }
}

TEST_P(DocumentKindsTest, TheGoodsButtonLeavesTheGoodsCellToTheEditor)
{
    for (const FamilyKind& k : familyKinds()) {
        SCOPED_TRACE(k.name);
        auto c = entered(k);
        grid(*c).setCol(0);
        c->MxGrid_Click();
        auto& button = *c->findChild<QToolButton*>(QStringLiteral("ButtonCMD"));
        const QRect cell = grid(*c).cellRect(1, 0);
        // The positions below mean nothing for a hidden button, so the test stops here if the
        // click did not bring it up.
        ASSERT_TRUE(button.isVisible());
        EXPECT_TRUE(cell.contains(button.geometry())) << "the button lies in the cell's right end";
        // childAt returns the topmost child at that point, or null where there is none. Either is
        // accepted as long as it is not the button.
        EXPECT_NE(grid(*c).childAt(cell.center()), &button) << "a click in the cell reaches the cell";
    }
}

TEST_P(DocumentKindsTest, EmptyValuesAreAskedForWithTheKindsListsAndCaptions)
{
    addDimension(QStringLiteral("dimdept"), QStringLiteral("部门"));
    addDimension(QStringLiteral("dimarea"), QStringLiteral("地区"));
    // A _dir of 1 places a value on the header and 0 places it on the lines. Warehouse, project
    // and department are header values here, partner and area are line values.
    setTemplates(QStringLiteral("DDlr = 1, DDcode = '1001', DDName = '单据', CKGL = 1, CKGL_dir = 1, WLDW = 1, "
                                "wldw_dir = 0, xmhs = 1, xmhs_dir = 1, dimdept = 1, dimdept_dir = 1, dimarea = 1, "
                                "dimarea_dir = 0"));
    struct Expected {
        const char* kind;
        const char* basis;
        const char* gridCode;
    };
    const Expected cases[] = {{"yingSK", "jxcXiaoShouMaster|1001|销售收款", ""},
                              {"yingFK", "jxcCaiGouMaster|1001|采购付款", ""},
                              {"shiSK", "jxcXiaoShouMaster|1001|销售收款", "业务单据"},
                              {"shiFK", "jxcCaiGouMaster|1001|采购付款", ""}};
    for (const Expected& t : cases) {
        SCOPED_TRACE(t.kind);
        const QString code = QString::fromUtf8(t.gridCode);
        // The order matters: first the basis document, then the header values, then the line
        // values. Only the receipt passes "业务单据", and only for the project and the dimensions; the
        // warehouse and the partner get an empty code from all kinds.
        const QStringList walk = {QString::fromUtf8(t.basis),  "DBck_ID||仓库选择", "XMHS_ID|" + code + "|项目核算",
                                  "dimdept|" + code + "|部门", "IDWldw||往来核算",  "dimarea|" + code + "|地区"};
        pickers.asked.clear();
        auto c = entered(familyKind(t.kind));
        EXPECT_EQ(pickers.asked, walk) << "a new document";
        pickers.asked.clear();
        // The header values are still empty at this point, so AddFL() asks for them again together
        // with those of the line. Tests that want no questions pass false.
        c->AddFL();
        EXPECT_EQ(pickers.asked, walk) << "a line added";
    }
}

// Types "a1" by real key events into each column, because the filter acts on keys. A numeric
// column drops the letter and keeps "1"; a text column keeps both characters.
TEST_P(DocumentKindsTest, KeysAndFilterFollowTheKindsColumns)
{
    for (const FamilyKind& k : familyKinds()) {
        SCOPED_TRACE(k.name);
        auto c = entered(k);
        typeInto(*c, 1, LineField::PingZhong, QStringLiteral("甲"));
        const int last = k.kind.lastColumn();
        for (int col = 0; col <= last; ++col) {
            grid(*c).setCol(col);
            c->MxGrid_Click();
            box(*c, "Text1").clear();
            QTest::keyClicks(&box(*c, "Text1"), QStringLiteral("a1"));
            const bool numeric = k.kind.columns[col].numeric;
            EXPECT_EQ(box(*c, "Text1").text(), numeric ? QStringLiteral("1") : QStringLiteral("a1")) << col;
        }
        int enter = 13;
        c->Text1_KeyDown(enter, 0);
        EXPECT_EQ(c->DetailCount(), 2) << "Enter on the last column appends";
        EXPECT_EQ(c->BeiZhu(1), QStringLiteral("a1"));
        EXPECT_EQ(grid(*c).col(), 0);
    }
}

TEST_P(DocumentKindsTest, APastedRowFillsTheKindsFieldsRemarkIncluded)
{
    struct Expected {
        const char* kind;
        const char* quantity;
        const char* price;
        const char* amount;
        const char* remark;
    };
    // The same row of ten cells pasted at column 0: an 8-column kind takes the first eight.
    const Expected cases[] = {{"yingSK", "4", "6", "8", "9"},
                              {"yingFK", "4", "6", "8", "9"},
                              {"shiSK", "4", "5", "6", "7"},
                              {"shiFK", "4", "5", "6", "7"}};
    for (const Expected& t : cases) {
        SCOPED_TRACE(t.kind);
        auto c = entered(familyKind(t.kind));
        // Tabs separate the cells and the carriage return ends the row. Each cell holds its own
        // column number, so a pasted value tells which column it came from.
        ui::setClipboardText(QStringLiteral("0\t1\t2\t3\t4\t5\t6\t7\t8\t9\r"));
        grid(*c).setRow(1);
        grid(*c).setCol(0);
        // Pasting keeps the amount as it came: a ten-column bill gets 8, not 4 x 6 = 24.
        c->paste_Click();
        EXPECT_EQ(c->PingZhong(1), QStringLiteral("0"));
        EXPECT_EQ(c->SL(1).plainText(), QString::fromLatin1(t.quantity));
        EXPECT_EQ(c->DJ(1).plainText(), QString::fromLatin1(t.price));
        EXPECT_EQ(c->JinE(1).plainText(), QString::fromLatin1(t.amount));
        EXPECT_EQ(c->BeiZhu(1), QString::fromLatin1(t.remark));
    }
}

// The signed-in user opens another user's document for editing. The PJlxQX row lists demo for this
// template, and the EditDJ row pairs demo with the maker "other".
TEST_P(DocumentKindsTest, EditingMakesTheSelfAuditorBothMakerAndAuditor)
{
    for (const FamilyKind& k : familyKinds()) {
        SCOPED_TRACE(k.name);
        qm::testing::locked(db()).execute(
            QStringLiteral("INSERT INTO PJlxQX (AccountID, PJlx, LX, RYIDlist) VALUES ('demo', ?, 1, 'demo')"), {k.code});
        storeDocument(k);
        // storeDocument has entered demo as the maker, so the maker is changed afterwards;
        // otherwise the EditDJ row would not be needed for the edit.
        qm::testing::locked(db()).execute(QStringLiteral("UPDATE %1 SET LoginUser = 'other[别人]'").arg(k.master));
        qm::testing::locked(db()).execute(
            QStringLiteral("INSERT INTO EditDJ (AccountID, EditID, EditName) VALUES ('demo', 'other', '别人')"));
        storeLine(k, 1, "甲", "1", "0", "2", "0", "2");
        auto c = bound(k);
        c->SetDisplayDanJu(1);
        EXPECT_EQ(c->ZhiDanRen(), QStringLiteral("other[别人]"));
        // On failure the dialogs shown so far are printed, since they usually name the reason for
        // the refusal.
        ASSERT_TRUE(c->EditDanju(true)) << dialogs.texts().join(u'|').toStdString();
        EXPECT_EQ(c->SHR(), QStringLiteral("demo[演示]"));
        EXPECT_EQ(c->ZhiDanRen(), QStringLiteral("demo[演示]"));
        // Both tables are emptied because the next pass inserts the same EditDJ row again.
        for (const char* table : {"PJlxQX", "EditDJ"})
            qm::testing::locked(db()).execute(QStringLiteral("DELETE FROM %1").arg(QString::fromLatin1(table)));
        qm::testing::locked(db()).execute(QStringLiteral("DELETE FROM %1").arg(k.child));
        qm::testing::locked(db()).execute(QStringLiteral("DELETE FROM %1").arg(k.master));
    }
}

TEST_P(DocumentKindsTest, CancelShowsTheStoredDocumentAgain)
{
    for (const FamilyKind& k : familyKinds()) {
        SCOPED_TRACE(k.name);
        storeDocument(k);
        storeLine(k, 1, "甲", "2", "0", "3", "0", "6");
        auto c = k.make();
        c->setPickers(pickers);
        FamilyHost host;
        host.control = c.get();
        host.shown = 1;
        // The host already knows the control and the key, so binding the template shows document 1
        // through RefreshDJ. The test therefore never calls SetDisplayDanJu itself.
        c->setHost(&host);
        c->setMbbianhao(k.code);
        c->show();
        ASSERT_TRUE(c->EditDanju(true));
        typeInto(*c, 1, LineField::PingZhong, QStringLiteral("改"));
        typeInto(*c, 1, LineField::SL, QStringLiteral("9"));
        // Adds a second line without asking for values, so cancelling has to undo an added line as
        // well as two changed cells.
        c->AddFL(false);
        c->CancelEdit();
        ASSERT_EQ(c->DetailCount(), 1);
        EXPECT_EQ(c->PingZhong(1), QStringLiteral("甲"));
        EXPECT_EQ(c->SL(1).plainText(), QStringLiteral("2"));
        EXPECT_EQ(grid(*c).textMatrix(1, 0), QStringLiteral("甲"));
        // The total has to return to the stored amount of 6 along with the line.
        EXPECT_EQ(box(*c, "TxtHjJE").text(), QStringLiteral("6"));
        qm::testing::locked(db()).execute(QStringLiteral("DELETE FROM %1").arg(k.child));
        qm::testing::locked(db()).execute(QStringLiteral("DELETE FROM %1").arg(k.master));
    }
}

// A receipt has 20 auxiliary slots. One template uses exactly 20 dimensions and must bind without
// a message; another uses 21 and must be refused.
TEST_P(DocumentKindsTest, AReceiptTakesTwentyDimensionsASide)
{
    QStringList on;
    for (int i = 1; i <= 21; ++i) {
        const QString field = QStringLiteral("dim%1").arg(i, 2, 10, QLatin1Char('0'));
        // The dimensions are added before the updates below, since those name the columns dim01,
        // dim01_dir and so on up to dim21.
        addDimension(field, QStringLiteral("维度%1").arg(i));
        on << QStringLiteral("%1 = 1, %1_dir = 1").arg(field);
    }
    // Only the first 20 of the 21 assignments go to template 3001, which puts it exactly at the
    // limit.
    qm::testing::locked(db()).execute(QStringLiteral("UPDATE jxcPiaojuLX SET ") + on.mid(0, 20).join(QStringLiteral(", "))
                                      + QStringLiteral(" WHERE Code = '3001'"));
    addType(QStringLiteral("3002"), QStringLiteral("大单"));
    qm::testing::locked(db()).execute(QStringLiteral("UPDATE jxcPiaojuLX SET ") + on.join(QStringLiteral(", "))
                                      + QStringLiteral(" WHERE Code = '3002'"));
    shiSK c;
    c.setPickers(pickers);
    c.setMbbianhao(QStringLiteral("3001"));
    EXPECT_EQ(c.P_FZHSCount(), 20);
    EXPECT_TRUE(dialogs.texts().isEmpty());
    c.setMbbianhao(QStringLiteral("3002"));
    EXPECT_EQ(dialogs.texts(), QStringList{"单据模板 [3002] 的辅助核算超过 20 项，不能使用！"});
    // The refused template does not raise the count above the limit.
    EXPECT_EQ(c.P_FZHSCount(), 20);
}

TEST_P(DocumentKindsTest, AReceiptsHeaderProjectIsPickedFromEveryProject)
{
    setTemplates(QStringLiteral("xmhs = 1, xmhs_dir = 1"));
    qm::testing::locked(db()).execute(QStringLiteral("INSERT INTO XMHS_ID (ID, Name) VALUES (3, 'A项目'), (5, 'B项目')"));
    shiSK c;
    // No scripted pickers are set here, so the control opens its real selection window.
    c.setMbbianhao(QStringLiteral("3001"));
    c.show();
    QString caption;
    QStringList listed;
    // The walk of a new receipt opens the header project's picker.
    whenShown<common::FrmSupport>([&](common::FrmSupport& p) {
        caption = p.windowTitle();
        listed = column(*p.Grid, 1);
        // Row 0 of the grid holds the headings, so the list index is raised by one: index 0 is row
        // 1.
        p.Grid->setRow(static_cast<int>(listed.indexOf(QStringLiteral("A项目"))) + 1);
        p.button(QStringLiteral("xz"))->trigger();
    });
    c.AddNewDanju(gWorkDate);
    EXPECT_EQ(caption, QStringLiteral("业务单据 [ 项目核算]  选择"));
    // Sorted because the test is about which projects are listed, not about their order.
    listed.sort();
    EXPECT_EQ(listed, (QStringList{"A项目", "B项目"}));
    EXPECT_EQ(c.Item(), 3);
    auto& header = grid(c, "PJHSGrid");
    // The header grid has labels in column 0 and values in column 1. The row is found by its
    // label, so the check does not depend on its position.
    EXPECT_EQ(header.textMatrix(DocumentControlBase::GridFin(header, QStringLiteral("项目核算"), 0), 1), QStringLiteral("A项目"));
}

// Document and line both carry account '100299' with its old name, and only the template's
// placement differs. On a line the missing account reads as an empty name and the check refuses
// it; on the header the stored name is kept and the check passes.
TEST_P(DocumentKindsTest, ABankAccountGoneFromTheChartIsAskedForOnALineAndKeptByNameOnTheHeader)
{
    struct Case {
        const char* name;
        const char* placement;
        const char* refusal;
    };
    // The placement becomes yhkm_dir, and a null refusal means that the check must pass without
    // any message.
    const Case cases[] = {
        {"on the lines", "0", "第 <1> 行单据分录 银行科目不能为空!"},
        {"on the header", "1", nullptr},
    };
    for (const FamilyKind& k : familyKinds()) {
        for (const Case& t : cases) {
            SCOPED_TRACE(std::string(k.name) + ": " + t.name);
            setTemplates(QStringLiteral("YHkm = 1, yhkm_dir = ") + QString::fromLatin1(t.placement));
            storeDocument(k, QStringLiteral("YHKM_ID = '100299', YHKM_MC = '旧工行'"));
            storeLine(k, 1, "甲", "1", "0", "2", "0", "2");
            qm::testing::locked(db()).execute(
                QStringLiteral("UPDATE %1 SET YHKM_ID = '100299', YHKM_MC = '旧工行'").arg(k.child));
            auto c = bound(k);
            c->SetDisplayDanJu(1);
            if (*t.placement == '1') {
                EXPECT_EQ(c->yhkm_ID(), QStringLiteral("100299"));
                EXPECT_EQ(c->yhkmmc(), QStringLiteral("旧工行"));
            } else {
                EXPECT_EQ(c->pzYHkm_mc(1), QString());
            }
            dialogs.clearShown();
            EXPECT_EQ(c->Checkdanju(), t.refusal == nullptr);
            EXPECT_EQ(dialogs.texts(), t.refusal ? QStringList{QString::fromUtf8(t.refusal)} : QStringList());
            qm::testing::locked(db()).execute(QStringLiteral("DELETE FROM %1").arg(k.child));
            qm::testing::locked(db()).execute(QStringLiteral("DELETE FROM %1").arg(k.master));
        }
    }
}

// An amount may differ from quantity times price by one fen: 6.01 passes for 2 x 3, while 6.02 is
// refused. The comparison is skipped when the quantity is 0, so price 5 with amount 7 passes. An
// amount of 0.01 is enough for a line, but 0.004 counts as missing.
TEST_P(DocumentKindsTest, TheCheckTakesAFenOffAndRefusesLessThanAFen)
{
    struct Case {
        const char* name;
        const char* quantity;
        const char* price;
        const char* amount;
        const char* refusal;
    };
    const Case cases[] = {
        {"2 x 3 = 6.01, a fen off", "2", "3", "6.01", nullptr},
        {"2 x 3 = 6.02, two fen off", "2", "3", "6.02", "第 <1> 行单据分录 数量、单价、金额数值关系不符！"},
        {"one fen", "", "", "0.01", nullptr},
        {"under half a fen", "", "", "0.004", "第 <1> 行单据分录 数据不完整！缺少品种或金额！"},
        {"no quantity: any amount", "0", "5", "7", nullptr},
    };
    for (const FamilyKind& k : familyKinds()) {
        for (const Case& t : cases) {
            SCOPED_TRACE(std::string(k.name) + ": " + t.name);
            auto c = entered(k);
            typeInto(*c, 1, LineField::PingZhong, QStringLiteral("甲"));
            typeInto(*c, 1, LineField::SL, QString::fromLatin1(t.quantity));
            typeInto(*c, 1, LineField::DJ, QString::fromLatin1(t.price));
            // The amount is typed last, because a change of price recalculates it and would
            // overwrite the deviation under test.
            typeInto(*c, 1, LineField::JinE, QString::fromLatin1(t.amount));
            dialogs.clearShown();
            EXPECT_EQ(c->Checkdanju(), t.refusal == nullptr);
            EXPECT_EQ(dialogs.texts(), t.refusal ? QStringList{QString::fromUtf8(t.refusal)} : QStringList());
        }
    }
}

// Two conditions have to hold for a template to be listed: its class is 4 or 5, and the user has a
// PJlxQX row for it.
TEST_P(DocumentKindsTest, ThePaymentTemplatePickerListsClassesFourAndFiveWithTheRight)
{
    addType(QStringLiteral("5001"), QStringLiteral("其他"));
    addType(QStringLiteral("5002"), QStringLiteral("无权"));
    // 5002 is left out on purpose, so it fails on the right alone. 1001, 2001 and 3001 have the
    // right and fail on their class.
    for (const char* code : {"1001", "2001", "3001", "4001", "5001"})
        qm::testing::locked(db()).execute(QStringLiteral("INSERT INTO PJlxQX (AccountID, PJlx, LX) VALUES (?, ?, 0)"),
                                          {gUserCode, QString::fromLatin1(code)});
    shiFK c;
    c.show();
    QStringList listed;
    whenShown<common::FrmSupportYSF>([&](common::FrmSupportYSF& p) {
        listed = column(*p.Grid, 0);
        p.Grid->setRow(static_cast<int>(listed.indexOf(QStringLiteral("5001"))) + 1);
        p.button(QStringLiteral("xz"))->trigger();
    });
    c.UComMB_Click();
    EXPECT_EQ(listed, (QStringList{"4001", "5001"}));
    // Choosing in the picker binds the template at once, which is why the title below is already
    // its name.
    EXPECT_EQ(c.Mbbh(), QStringLiteral("5001"));
    EXPECT_EQ(c.findChild<QLabel*>(QStringLiteral("LblpzBT"))->text(), QStringLiteral("其他"));
}

// With a header warehouse on the template, goods that are not kept in stock must be refused as a
// whole. The picker offers a quantity of 10 and a specification, so the unchanged 3 and the empty
// GuiGe show that nothing was copied before the refusal.
TEST_P(DocumentKindsTest, NonStockGoodsPickedOnAHeaderWarehouseAreRefusedAndEditingGoesOn)
{
    setTemplates(QStringLiteral("CKGL = 1, CKGL_dir = 1"));
    qm::testing::locked(db()).execute(QStringLiteral("INSERT INTO DBck_ID (ID, Name) VALUES (4, '东库')"));
    pickers.goods = [](const GoodsCondition&) -> std::optional<QStringList> {
        return QStringList{"A0001", "散货", "6900", "SH", "大", "X1", "斤", "注", "1", "2", "10", "False"};
    };
    for (const FamilyKind& k : familyKinds()) {
        SCOPED_TRACE(k.name);
        auto c = entered(k);
        typeInto(*c, 1, LineField::PingZhong, QStringLiteral("自由货"));
        typeInto(*c, 1, LineField::SL, QStringLiteral("3"));
        grid(*c).setCol(0);
        c->MxGrid_Click();
        dialogs.clearShown();
        c->ButtonCMD_Click();
        EXPECT_EQ(dialogs.texts(), QStringList{"仓库核算票据，商品为非库存类！"});
        EXPECT_EQ(c->PingZhong(1), QStringLiteral("自由货"));
        EXPECT_EQ(c->GuiGe(1), QString());
        EXPECT_EQ(c->SL(1).plainText(), QStringLiteral("3"));
        EXPECT_EQ(grid(*c).textMatrix(1, 0), QStringLiteral("自由货"));
        // The grid shows quantities with three decimals, while SL(1) gives the plain value "3".
        EXPECT_EQ(grid(*c).textMatrix(1, k.kind.columnOf(LineField::SL)), QStringLiteral("3.000"));
        EXPECT_TRUE(box(*c, "Text1").isEnabled());
        // A further edit proves that the refusal did not leave the control locked: 3 x 2 gives an
        // amount of 6.
        typeInto(*c, 1, LineField::DJ, QStringLiteral("2"));
        EXPECT_EQ(c->JinE(1).plainText(), QStringLiteral("6")) << "a cell can be edited next";
    }
}

TEST_P(DocumentKindsTest, AfterADeleteTheTotalsShowFourPlaces)
{
    for (const FamilyKind& k : familyKinds()) {
        SCOPED_TRACE(k.name);
        auto c = entered(k);
        typeInto(*c, 1, LineField::PingZhong, QStringLiteral("甲"));
        typeInto(*c, 1, LineField::SL, QStringLiteral("2.5"));
        typeInto(*c, 1, LineField::JinE, QStringLiteral("12.5"));
        c->AddFL(false);
        typeInto(*c, 2, LineField::PingZhong, QStringLiteral("乙"));
        typeInto(*c, 2, LineField::JinE, QStringLiteral("3"));
        grid(*c).setRow(2);
        c->DelFL(false);
        ASSERT_EQ(c->DetailCount(), 1);
        EXPECT_EQ(box(*c, "TxtHjJE").text(), QStringLiteral("12.5000"));
        EXPECT_EQ(box(*c, "TxtHjSL").text(), QStringLiteral("2.5000"));
    }
}

} // namespace

// TEST_P only defines the test bodies. They run for the parameters supplied here, so without this
// line none of the tests above would be executed.
QM_INSTANTIATE_ENGINES(DocumentKindsTest);

} // namespace qm::documents
