/*
 * Drives a dsJCTJB sheet control through its public calls and child widgets, and checks that its
 * rows come from stored template rows and stay in place while the sheet is edited, pasted into,
 * picked for and browsed. The fixture stores type F1, binds the control to it with setMbbianhao,
 * and a test then starts a sheet with AddNewbaobiao or loads one with SetDisplayBaoBiao. Prompts
 * are answered from pickers and dialogs, so an answer has to be queued before the call that asks.
 * Results are read from the row getters and from the painted grid, whose row 0 holds the headings.
 */
#include "core/SignInContext.h"
#include "platform/testing/LockedWrites.h"
#include "platform/ui/ClipboardText.h"
#include "platform/ui/FlexGrid.h"
#include "statistics/entry/SaveStrategy.h"
#include "statistics/entry/SheetStore.h"
#include "statistics/sheet/dsJCTJB.h"
#include "statistics/tests/SheetControlFixture.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <memory>

namespace qm::statistics {
namespace {

using testing::ScriptedSheetPickers;

// The fixed control over type F1: template rows at Rowcounts 30 (a heading line), 10 (mask 8 at
// 2 places) and 20 (mask 15); the 门店 grouping on its rows.
class FixedSheetControlTest : public testing::SheetControlTest {
protected:
    void SetUp() override
    {
        // The base set-up runs first, because db() and the helpers that store types and rows come
        // from it. TearDown undoes the two in reverse order.
        SheetControlTest::SetUp();
        addType(QStringLiteral("F1"), 1, QStringLiteral("XMD_FZ = 1, XMD_FZ_dir = 0, BHSign1 = 'tj', BHSign4 = '0000'"));
        // The rows are stored in the order 30, 10, 20, so a control that listed them as inserted
        // would fail the order test, which expects 10, 20, 30.
        addTemplateRow(QStringLiteral("F1"), 30, QStringLiteral("标题"), false, true, 15, {2, 2, 2, 2}, 0);
        addTemplateRow(QStringLiteral("F1"), 10, QStringLiteral("产量"), true, true, 8, {2, 0, 0, 0}, 0);
        addTemplateRow(QStringLiteral("F1"), 20, QStringLiteral("产值"), true, true, 15, {1, 2, 1, 2}, 0);
        c = std::make_unique<dsJCTJB>();
        c->setConnection(db());
        c->setPickers(pickers);
        c->setMbbianhao(QStringLiteral("F1"));
        c->show();
    }
    void TearDown() override
    {
        // The control was handed db() and pickers, so it is destroyed before the base fixture
        // takes its own state down.
        c.reset();
        SheetControlTest::TearDown();
    }
    // A new sheet whose row groupings are all answered 东门店.
    void startSheet()
    {
        // One choice is queued per template row. Whatever the start leaves over is cleared below,
        // so that a later prompt finds only what the test itself queued.
        for (int i = 0; i < 3; ++i)
            pickers.items.push_back({QStringLiteral("5"), QStringLiteral("东门店"), {}});
        ASSERT_TRUE(c->AddNewbaobiao(gWorkDate));
        pickers.items.clear();
    }
    ui::FlexGrid& mx() { return grid(*c, "MxGrid"); }
    QLineEdit& editor() { return part<QLineEdit>(*c, QStringLiteral("Text1")); }
    // Moves the current cell and then sends the click, which acts on whatever cell is current at
    // that moment. Row and column must therefore be set before the call.
    void openCell(int row, int col)
    {
        mx().setRow(row);
        mx().setCol(col);
        c->Grid_Click(SheetPart::Kind::Fixed);
    }

    ScriptedSheetPickers pickers;
    std::unique_ptr<dsJCTJB> c;
};

TEST_P(FixedSheetControlTest, ANewSheetTakesTheTemplateInRowcountsOrder)
{
    // The free control shows a type of this kind as 工业表F1. Here the name does not end in 表, so the
    // title gains one.
    EXPECT_EQ(label(*c, "LblpzBT"), QStringLiteral("工业表F1表"));
    // The control was bound to F1 in SetUp, before this update. The remark can appear in the sheet
    // only if the template rows are read when the sheet is started, not when the type is set.
    qm::testing::locked(db()).execute(QStringLiteral("UPDATE sldgjichubiaoMB SET BZ = '按月' WHERE Rowcounts = 20"));
    startSheet();
    ASSERT_EQ(c->DetailCount(), 3);
    EXPECT_EQ(c->Zhibiao(1), QStringLiteral("产量"));
    EXPECT_EQ(c->Zhibiao(2), QStringLiteral("产值"));
    EXPECT_EQ(c->Zhibiao(3), QStringLiteral("标题"));
    EXPECT_EQ(mx().textMatrix(2, 8), QStringLiteral("按月")); // the template's remark shows
    // Name, code and unit stay the template's.
    for (int col = 0; col <= 2; ++col) {
        openCell(2, col);
        EXPECT_TRUE(editor().isReadOnly()) << col;
    }
    // Nine cells parted by bars: name, code, unit, four values, flag, remark. Mask 8 opens just
    // the first value, so it shows an open zero as a lone point, while the three closed ones show
    // a dash.
    EXPECT_EQ(rowText(*c, "MxGrid", 1), QStringLiteral("产量|C1|kg|.|-|-|-||"));
    // A heading line shows nothing in its values and carries no row grouping.
    EXPECT_EQ(rowText(*c, "MxGrid", 3), QStringLiteral("标题|C1|kg||||||"));
    EXPECT_FALSE(c->rowEditFlag(3));
    // The heading's template row has mask 15 and 2 places, which would give 2 on an ordinary row.
    // Here the column counts as closed, which is what -1 stands for.
    EXPECT_EQ(c->BQ_SLdec(3), -1);
    EXPECT_EQ(c->D_FZBZCount(), 1);
    EXPECT_FALSE(c->D_FZBZ(3, 1));
    EXPECT_FALSE(part<QWidget>(*c, QStringLiteral("FLMove(0)")).isEnabled());
    EXPECT_TRUE(part<QWidget>(*c, QStringLiteral("ButtonCMD")).isHidden());
}

// The title names the form once, whether or not the type's name ends in it.
TEST_P(FixedSheetControlTest, TheTitleNamesTheFormOnce)
{
    const struct {
        const char* name;
        const char* title;
    } cases[] = {{"工业产值月报", "工业产值月报表"}, {"工业产值月报表", "工业产值月报表"}, {"表", "表"}};
    for (const auto& k : cases) {
        // The code is built from the name's length in characters, giving N6, N7 and N1, so the
        // three cases get separate types.
        const QString code = QStringLiteral("N%1").arg(QString::fromUtf8(k.name).size());
        addType(code, 1, QStringLiteral("Name = '%1'").arg(QString::fromUtf8(k.name)));
        c->setMbbianhao(code);
        EXPECT_EQ(label(*c, "LblpzBT"), QString::fromUtf8(k.title)) << k.name;
    }
}

TEST_P(FixedSheetControlTest, MasksOpenTheirColumns)
{
    struct Case {
        int mask;
        std::array<int, 4> decimals;
    };
    // The low four bits open the value columns from left to right: 8, 4, 2, 1. Higher bits open
    // nothing, so 16 leaves all four closed, and 17, being 16 + 1, opens the last one. A closed
    // column reports -1 whatever places its template row holds.
    const Case cases[] = {
        {8, {2, -1, -1, -1}}, {15, {2, 2, 2, 2}}, {0, {-1, -1, -1, -1}}, {16, {-1, -1, -1, -1}}, {17, {-1, -1, -1, 2}}};
    for (const Case& k : cases) {
        const QString code = QStringLiteral("M%1").arg(k.mask);
        addType(code, 1);
        addTemplateRow(code, 1, QStringLiteral("行"), true, true, k.mask, {2, 2, 2, 2}, 0);
        c->setMbbianhao(code);
        ASSERT_TRUE(c->AddNewbaobiao(gWorkDate)) << k.mask;
        EXPECT_EQ((std::array<int, 4>{c->BQ_SLdec(1), c->BQ_JEdec(1), c->TQ_sldec(1), c->TQ_jedec(1)}), k.decimals) << k.mask;
        // Leaves the sheet just started, so that the next type is bound and started from outside
        // edit mode.
        c->CancelEdit();
    }
}

TEST_P(FixedSheetControlTest, WithoutTemplateRowsNothingChanges)
{
    addType(QStringLiteral("E1"), 1);
    c->setMbbianhao(QStringLiteral("E1"));
    // The start is refused with a single message and the control stays out of edit mode, so a
    // caller has to look at the result before it goes on.
    EXPECT_FALSE(c->AddNewbaobiao(gWorkDate));
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages().front().text, QStringLiteral("固定表模板行不能为零！"));
    EXPECT_EQ(dialogs.messages().front().caption, QStringLiteral("强制"));
    EXPECT_FALSE(c->editing());
}

TEST_P(FixedSheetControlTest, TemplateRowsAreNeitherDroppedNorUnlinked)
{
    addType(QStringLiteral("N1"), 1);
    addTemplateRow(QStringLiteral("N1"), 1, QStringLiteral("产量"), true, true, 8, {2, 0, 0, 0}, 0);
    addTemplateRow(QStringLiteral("N1"), 2, QStringLiteral(""), false, true, 0, {0, 0, 0, 0}, 0);
    c->setMbbianhao(QStringLiteral("N1"));
    ASSERT_TRUE(c->AddNewbaobiao(gWorkDate));
    const int link = c->MBID(2);
    ASSERT_NE(link, 0);
    openCell(2, 0);
    // setText works on a read-only editor too, so this puts text there that a user could not type.
    // The row has to stay empty and linked all the same.
    editor().setText(QStringLiteral("随便"));
    // In the free control, Up on an empty last row removes that row. A template row is part of the
    // form, so here the count stays at 2.
    QTest::keyClick(&editor(), Qt::Key_Up); // an empty last template row stays
    EXPECT_EQ(c->DetailCount(), 2);
    openCell(2, 0);
    QTest::keyClick(&editor(), Qt::Key_Return); // column 0 commits nothing
    EXPECT_EQ(c->MBID(2), link);
    EXPECT_EQ(c->Zhibiao(2), QString());
    QTest::keyClick(&editor(), Qt::Key_Down);
    EXPECT_EQ(c->DetailCount(), 2);
}

TEST_P(FixedSheetControlTest, AMoveOnTheGridTakesTheEditorWhereItLands)
{
    startSheet();
    // Starts on the heading line, which takes no values, so the Up key has to bring the editor to
    // row 2, where column 4 is open.
    openCell(3, 4);
    // The keys reach the grid itself, as after a dialog handed the focus back to it.
    mx().setFocus();
    QTest::keyClick(&mx(), Qt::Key_Up);
    QCoreApplication::processEvents();
    ASSERT_EQ(mx().row(), 2);
    ASSERT_TRUE(editor().isVisible());
    editor().setText(QStringLiteral("5"));
    QTest::keyClick(&editor(), Qt::Key_Return);
    // Column 4 of this row has 2 places, yet the grid shows 5. and not 5.00: trailing zeros are
    // dropped and the point stays.
    EXPECT_EQ(mx().textMatrix(2, 4), QStringLiteral("5."));

    // Browsing opens nothing.
    c->EditBaoBiao(false);
    mx().setFocus();
    QTest::keyClick(&mx(), Qt::Key_Down);
    QCoreApplication::processEvents();
    EXPECT_FALSE(editor().isVisible());
}

TEST_P(FixedSheetControlTest, APickKeepsTheValuesOfTheColumnsItLeavesOpen)
{
    startSheet();
    const std::array<const char*, 4> values = {"30", "5", "7", "9"};
    for (int k = 0; k < 4; ++k) {
        openCell(2, 3 + k);
        editor().setText(QString::fromLatin1(values[k]));
        QTest::keyClick(&editor(), Qt::Key_Return);
    }
    IndicatorRow item;
    item.id = 77;
    item.name = QStringLiteral("新指标");
    item.detail = true;
    item.activeLines = true;
    item.values.tjzb = true;
    // Binary 1010 opens columns 3 and 5 and closes 4 and 6. Of the values 30, 5, 7 and 9 entered
    // above, 30 and 7 survive the pick, and 5 and 9 become zero.
    item.values.valuType = 10; // 1010
    item.values.decimals = {0, 0, 0, 0};
    pickers.indicators.push_back(item);
    openCell(2, 0);
    QTest::keyClick(&editor(), Qt::Key_F1);
    EXPECT_EQ(c->zhibiaoID(2), QStringLiteral("77"));
    // The pick replaces the indicator, but the row keeps its link to the template row.
    EXPECT_NE(c->MBID(2), 0);
    EXPECT_EQ(c->BQ_ShuLiang(2).plainText(), QStringLiteral("30"));
    EXPECT_TRUE(c->BQ_jiner(2).isZero());
    EXPECT_EQ(c->TQ_shuliang(2).plainText(), QStringLiteral("7"));
    EXPECT_TRUE(c->TQ_jiner(2).isZero());
    // The row's grouping is chosen again on a pick's row only when the check asks for it.
    EXPECT_EQ(c->HJ_tqsl().plainText(), QStringLiteral("7"));
}

TEST_P(FixedSheetControlTest, RowGroupingsAreAskedAndCheckedOnActiveRowsOnly)
{
    pickers.items.push_back({QStringLiteral("5"), QStringLiteral("东门店"), {}});
    // A single prompt is recorded for the whole start. Row 2 is not asked here and stays without a
    // shop, which the check below relies on.
    ASSERT_TRUE(c->AddNewbaobiao(gWorkDate));
    // Editing starts on row 1, whose grouping is asked.
    EXPECT_EQ(pickers.asked, QStringList{QStringLiteral("XMD_FZ|门店")});
    EXPECT_EQ(c->D_FZBZID(1, 1), 5);
    EXPECT_EQ(grid(*c, "DBFZGrid").textMatrix(1, 1), QStringLiteral("东门店"));
    // Row 2 has none: refused there, and it becomes current; the heading line needs none.
    EXPECT_FALSE(c->CheckBaoBiao());
    ASSERT_FALSE(dialogs.messages().empty());
    EXPECT_EQ(dialogs.messages().back().text, QStringLiteral("明细表分组:门店内容不能为空!"));
    EXPECT_EQ(dialogs.messages().back().caption, QStringLiteral("强制!"));
    EXPECT_EQ(mx().row(), 2);
    pickers.items.push_back({QStringLiteral("6"), QStringLiteral("西门店"), {}});
    // The double-click chooses for the current row. That is row 2 because the failed check moved
    // there, so the choice lands in D_FZBZID(2, 1).
    c->CBFZGrid_DblClick(); // the row grouping grid's double-click
    EXPECT_EQ(c->D_FZBZID(2, 1), 6);
    EXPECT_TRUE(c->CheckBaoBiao());

    // Saved and shown again, the template rows keep their groupings and the heading line has none.
    qm::testing::locked(db()).execute(QStringLiteral("DELETE FROM JZOption"));
    qm::testing::locked(db()).execute(QStringLiteral("INSERT INTO JZOption (JianZhang, JianZhangM) VALUES (?, 1)"),
                                      {QDate(2024, 1, 1)});
    const SheetStore::Saved saved = SheetStore(db()).addSave(c->sheet(), SaveStrategy::forLayout(c->sheet().layout())).value;
    c->EditBaoBiao(false);
    c->SetDisplayBaoBiao(saved.key);
    ASSERT_EQ(c->DetailCount(), 3);
    // Row 2 was current before loading. Showing a sheet goes back to row 1, and the grouping grid
    // has to follow.
    EXPECT_EQ(mx().row(), 1);
    EXPECT_EQ(grid(*c, "DBFZGrid").textMatrix(1, 1), QStringLiteral("东门店")); // the current row's
    EXPECT_EQ(c->D_FZBZID(1, 1), 5);
    EXPECT_EQ(c->D_FZBZID(2, 1), 6);
    EXPECT_FALSE(c->D_FZBZ(3, 1));
    // Changing the row is enough to refill the grouping grid, with no click needed. The heading
    // line has no choice, so the cell turns empty.
    mx().setRow(3);
    EXPECT_EQ(grid(*c, "DBFZGrid").textMatrix(1, 1), QString());
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM sldgjichubiaoChild WHERE AutoNum = ? AND XMD_FZ = 6"), {saved.key})
                  .toInt(),
              1);
}

TEST_P(FixedSheetControlTest, PastesFillTheTemplateRowsAndNeverAddAny)
{
    startSheet();
    struct Case {
        const char* what;
        int row, col;
        QString text;
        QString row1, row2; // the rows as shown after the paste
    };
    const QString untouched1 = QStringLiteral("产量|C1|kg|.|-|-|-||");
    // Tabs part cells and CR parts rows; a last row without CR still counts. Pasting 别名, 9, t, 4
    // at column 0 spends three cells on the read-only columns, so just the 4 lands, in column 3.
    // Pasting a, b, c at row 3 leaves b and c with no row to go to, and they are dropped.
    const Case cases[] = {
        {"a last row without CR", 2, 3, QStringLiteral("5\t6"), untouched1, QStringLiteral("产值|C1|kg|5.|6.|.|.||")},
        {"over the name, code and unit", 1, 0, QStringLiteral("别名\t9\tt\t4\r"), QStringLiteral("产量|C1|kg|4.|-|-|-||"),
         QStringLiteral("产值|C1|kg|.|.|.|.||")},
        {"a block past the last row", 3, 8, QStringLiteral("a\rb\rc\r"), untouched1, QStringLiteral("产值|C1|kg|.|.|.|.||")},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        // Each case begins on a fresh sheet; otherwise values pasted by the case before would show
        // up in the expected row texts.
        c->CancelEdit();
        startSheet();
        mx().setRow(k.row);
        mx().setCol(k.col);
        ui::setClipboardText(k.text);
        c->paste_Click(SheetPart::Kind::Fixed);
        EXPECT_EQ(c->DetailCount(), 3);
        EXPECT_EQ(rowText(*c, "MxGrid", 1), k.row1);
        EXPECT_EQ(rowText(*c, "MxGrid", 2), k.row2);
    }
    // The sheet of the last case is still open here. Its heading line takes no values but does
    // take a remark.
    EXPECT_EQ(c->BeiZhu(3), QStringLiteral("a"));
    // Browsing takes no paste.
    c->EditBaoBiao(false);
    mx().setRow(2);
    mx().setCol(3);
    ui::setClipboardText(QStringLiteral("8\r"));
    c->paste_Click(SheetPart::Kind::Fixed);
    EXPECT_TRUE(c->BQ_ShuLiang(2).isZero());
}

TEST_P(FixedSheetControlTest, AStoredSheetWithoutRowsShowsNoneOfTheSheetBefore)
{
    addSheet(1, QStringLiteral("S1"), false);
    qm::testing::locked(db()).execute(QStringLiteral("UPDATE sldgjichubiaoMaster SET code = 'F1' WHERE AutoNum = 1"));
    // The second argument is the part a row is stored for and runs 1, 0, 1, 0, 1 here. The free
    // control leaves out rows stored with 1, whereas this one loads all five.
    for (int i = 1; i <= 5; ++i)
        addLine(1, i % 2, i, QStringLiteral("行%1").arg(i), 8, {i, 0, 0, 0});
    addSheet(2, QStringLiteral("S2"), false);
    qm::testing::locked(db()).execute(QStringLiteral("UPDATE sldgjichubiaoMaster SET code = 'F1' WHERE AutoNum = 2"));
    c->SetDisplayBaoBiao(1);
    EXPECT_EQ(c->DetailCount(), 5); // every stored row, whichever part it was stored for
    c->SetDisplayBaoBiao(2);
    EXPECT_EQ(c->DetailCount(), 0);
    // One row remains, the headings. With no detail rows, even index 1 is out of range and throws.
    EXPECT_EQ(mx().rows(), 1);
    EXPECT_THROW(c->Zhibiao(1), std::out_of_range);
}

TEST_P(FixedSheetControlTest, LeavingEditModeKeepsTheOpenEditAndARebuildDropsIt)
{
    startSheet();
    openCell(1, 3);
    editor().setText(QStringLiteral("12.345"));
    c->EditBaoBiao(false);
    // Leaving edit mode commits the open editor. Column 3 of row 1 has 2 places, so 12.345 is kept
    // as 12.34.
    EXPECT_EQ(c->BQ_ShuLiang(1).plainText(), QStringLiteral("12.34"));
    EXPECT_TRUE(editor().isHidden());

    c->EditBaoBiao(true);
    openCell(2, 8);
    editor().setText(QStringLiteral("备注"));
    // Taking the type away and setting it again rebuilds the control under an open editor. The
    // typed remark must not turn up on row 2 of the next sheet.
    c->setMbbianhao(QString());
    c->setMbbianhao(QStringLiteral("F1"));
    EXPECT_TRUE(editor().isHidden());
    ASSERT_TRUE(c->AddNewbaobiao(gWorkDate));
    EXPECT_EQ(c->BeiZhu(2), QString());
}

TEST_P(FixedSheetControlTest, AltKeysWorkFromTheGridWhileBrowsing)
{
    QStringList raised;
    QObject::connect(c.get(), &SheetControlBase::CommandRequest, [&raised](QString& key) { raised << key; });
    QTest::keyClick(&mx(), Qt::Key_E, Qt::AltModifier);
    QTest::keyClick(&mx(), Qt::Key_S, Qt::AltModifier | Qt::ControlModifier);
    startSheet();
    openCell(1, 3);
    QTest::keyClick(&editor(), Qt::Key_S, Qt::AltModifier);
    // Three key presses raise two commands: Alt+E from the grid while browsing and Alt+S from the
    // editor. Alt+Ctrl+S raises nothing, since a further modifier spoils the match.
    EXPECT_EQ(raised, (QStringList{QStringLiteral("edi"), QStringLiteral("add_sav")}));
}

TEST_P(FixedSheetControlTest, RowCommandsAskInTheirOwnWordsAndRowsNeverMove)
{
    c->DelFL();
    EXPECT_EQ(dialogs.messages().back().text, QStringLiteral("当前记录处于浏览状态!"));
    startSheet();
    mx().setRow(2);
    // The answer is queued together with the exact question expected, which names the current row
    // by number.
    dialogs.answer(ui::Answer::No, QStringLiteral("您真的要删除 第<2>行 分录吗？"));
    c->DelFL();
    EXPECT_EQ(c->DetailCount(), 3);
    // Row 2 is current, so a move up would put 产值 first if this control exchanged rows. 产量 has to
    // stay on row 1.
    c->FLMove_Click(0);
    EXPECT_EQ(c->Zhibiao(1), QStringLiteral("产量"));
    EXPECT_FALSE(part<QWidget>(*c, QStringLiteral("FLMove(1)")).isEnabled());
    // An added line comes last, empty and taking no entry.
    c->AddFL();
    ASSERT_EQ(c->DetailCount(), 4);
    EXPECT_EQ(c->Zhibiao(4), QString());
    EXPECT_FALSE(c->rowEditFlag(4));
    EXPECT_EQ(c->Zhibiao(2), QStringLiteral("产值"));
}

// The tests are written with TEST_P and need this instantiation to get their engine parameter and
// run.
QM_INSTANTIATE_ENGINES(FixedSheetControlTest);

} // namespace
} // namespace qm::statistics
