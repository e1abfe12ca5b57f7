/*
 * Drives the template-row editor window against a test database and checks its boxes, its value
 * grid and the rows it stores. The fixture seeds one report type and four indicators; helpers
 * write template rows, open the editor in a chosen mode and build the picked items that takeChoice
 * receives. In Add mode a pick goes to the database at once, while in Edit mode it stays in the
 * window until CateChild_Click(0). The value mask runs through these tests: its four bits, highest
 * first, belong to grid rows 1 to 4, so 10, binary 1010, marks rows 1 and 3.
 */
#include "core/UCCommand.h"
#include "platform/testing/LockedWrites.h"
#include "platform/ui/ClipboardText.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/WindowRegistry.h"
#include "statistics/common/ValueColumnGrid.h"
#include "statistics/indicators/IndicatorRow.h"
#include "statistics/templates/FrmTaiZHangJCBMBChild.h"
#include "statistics/tests/StatisticsWindowsFixture.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QtTest/QTest>

namespace qm::statistics {
namespace {

class TemplateEditorTest : public testing::StatisticsWindowsTest {
protected:
    void SetUp() override
    {
        // The base SetUp runs first because the inserts use its database. BT1 and BT2 each head
        // two grid rows, and BT11, BT12, BT21 and BT22 are the units of rows 1 to 4; the grid test
        // reads them back from columns 1 and 2.
        StatisticsWindowsTest::SetUp();
        qm::testing::locked(db()).execute(QStringLiteral(
            "INSERT INTO sldgJiChuBiaoLX (Code, CodeXH, Name, Detail, jichuBS, BBBM, BT1, BT2, BT11, BT12, BT21, BT22) "
            "VALUES ('1001', '1001', '产值', 1, 1, 'B201表', '本月', '上年', '件', '元', '件', '元')"));
        // The items the picks and the stored rows name.
        for (const int id : {2, 3, 5, 9})
            qm::testing::locked(db()).execute(QStringLiteral("INSERT INTO sldgZHiBiao (ID, Code, NAME) VALUES (?, ?, ?)"),
                                              {id, QStringLiteral("A%1").arg(id), QStringLiteral("项%1").arg(id)});
    }
    // The value is a type code in Add mode but a template row's ID in Edit mode, both passed as
    // text.
    FrmTaiZHangJCBMBChild& editor(const QString& value, const char* mode, const QString& node = {}, const QString& rowNumber = {})
    {
        // Each call starts from a newly loaded window, so no ticks or texts carry over. Treat a
        // reference from an earlier call as dead once this runs again.
        ui::unload<FrmTaiZHangJCBMBChild>();
        FrmTaiZHangJCBMBChild& e = ui::form<FrmTaiZHangJCBMBChild>();
        // In Add mode the node text goes into the caption and the row number, raised by one, into
        // the sort box. Edit callers leave both empty, because the stored row supplies them.
        e.setListContext(node, rowNumber);
        e.SetCateCode(value, mode);
        return e;
    }
    // Stores a row tied to indicator 3 with sort number 4 and returns its new ID. The decimals
    // follow the grid rows 1 to 4, with -1 for a row that is not used; length matters for a flag
    // row, which is one with tjzb false.
    int addRow(const QString& name, bool active, bool tjzb, int mask, std::array<int, 4> decimals, int length)
    {
        return qm::testing::locked(db())
            .scalar(QStringLiteral("INSERT INTO sldgjichubiaoMB (code, ZBname, ZB_code, ZBID, TJbm, activelines, Tjzb, ValuTYPE, "
                                   "BQsldec, BQjedec, "
                                   "TQsldec, TQjedec, Tjbzllen, Rowcounts) VALUES ('1001', ?, 'A1', 3, 'T', ?, ?, ?, ?, ?, ?, ?, "
                                   "?, 4) RETURNING ID"),
                    {name, active ? 1 : 0, tjzb ? 1 : 0, mask, decimals[0], decimals[1], decimals[2], decimals[3], length})
            .toInt();
    }
    static QStringList gridColumn(const FrmTaiZHangJCBMBChild& e, int col)
    {
        // Row 0 holds the headings, so reading starts at 1 and four values come back for an
        // indicator.
        QStringList out;
        for (int r = 1; r < e.Values->tjzbGrid->rows(); ++r)
            out << e.Values->tjzbGrid->textMatrix(r, col);
        return out;
    }
    // An indicator as the picker hands it over. Mask and decimals have to agree: mask 10 goes with
    // decimals such as {2, -1, 3, -1}, where the unmarked rows 2 and 4 carry -1.
    static IndicatorRow item(int id, const QString& code, const QString& name, int mask, std::array<int, 4> decimals)
    {
        IndicatorRow r;
        r.id = id;
        r.code = code;
        r.name = name;
        r.tjbm = QStringLiteral("T") + code;
        r.unit = QStringLiteral("吨");
        r.detail = true;
        r.values.tjzb = true;
        r.values.valuType = mask;
        for (int k = 0; k < 4; ++k)
            r.values.decimals[k] = decimals[k];
        return r;
    }
    // A flag carries a text length instead of a mask and decimals, which keep their defaults here.
    static IndicatorRow flagItem(int id, int length)
    {
        IndicatorRow r;
        r.id = id;
        r.code = QStringLiteral("F%1").arg(id);
        r.name = QStringLiteral("标志%1").arg(id);
        r.tjbm = QStringLiteral("F");
        r.detail = true;
        r.values.flagLength = length;
        return r;
    }
};

TEST_P(TemplateEditorTest, PreparesAddAndEdit)
{
    FrmTaiZHangJCBMBChild& add = editor(QStringLiteral("1001"), "Add", QStringLiteral("产值(B201表)"), QStringLiteral("5"));
    EXPECT_EQ(add.windowTitle(), QStringLiteral("新增 产值(B201表)模板的统计指标/标志"));
    // The context names 5 as the last row number, so the new row is offered 6. With no number
    // given, as in the last check of this block, the box stays empty instead of starting at 1.
    EXPECT_EQ(add.txtCate[7]->text(), QStringLiteral("6"));
    EXPECT_EQ(add.txtCate[0]->text(), QStringLiteral("1001"));
    EXPECT_FALSE(add.UCCommand1->isEnabled());
    EXPECT_TRUE(add.txtCate[3]->isEnabled());
    EXPECT_TRUE(add.Values->ZHiBiaoBG->isHidden());
    EXPECT_TRUE(editor(QStringLiteral("1001"), "Add", QStringLiteral("产值(B201表)"), QString()).txtCate[7]->text().isEmpty());

    const int indicatorRow = addRow(QStringLiteral("产值"), true, true, 10, {2, -1, 0, -1}, 0);
    FrmTaiZHangJCBMBChild& e = editor(QString::number(indicatorRow), "Edit");
    EXPECT_EQ(e.windowTitle(), QStringLiteral("编辑 1001 [产值](B201表） 的统计指标/标志： [产值] "));
    EXPECT_TRUE(e.cbZhiBiao->isChecked());
    EXPECT_EQ(e.txtCate[2]->text(), QStringLiteral("A1"));
    // The name of a row tied to an indicator is locked; it opens again further down, once the tick
    // is taken away.
    EXPECT_FALSE(e.txtCate[3]->isEnabled());
    EXPECT_TRUE(e.Values->Option1[0]->isChecked());
    // Mask 10 is 1010, so rows 1 and 3 are marked. The decimals 2, -1, 0, -1 show as "2", "-",
    // "0", "-": 0 is a real setting, and -1 alone becomes a dash.
    EXPECT_EQ(gridColumn(e, ValueColumns::kMarkCol), (QStringList{"√", "×", "√", "×"}));
    EXPECT_EQ(gridColumn(e, ValueColumns::kDecimalsCol), (QStringList{"2", "-", "0", "-"}));
    EXPECT_EQ(gridColumn(e, 1), (QStringList{"本月", "本月", "上年", "上年"}));
    EXPECT_EQ(gridColumn(e, 2), (QStringList{"件", "元", "件", "元"}));

    const int flagRow = addRow(QStringLiteral("等级"), true, false, 0, {-1, -1, -1, -1}, 12);
    FrmTaiZHangJCBMBChild& f = editor(QString::number(flagRow), "Edit");
    EXPECT_TRUE(f.Values->Option1[1]->isChecked());
    // A flag has no decimals, so its length uses the decimals cell of row 1.
    EXPECT_EQ(f.Values->tjzbGrid->textMatrix(1, ValueColumns::kDecimalsCol), QStringLiteral("12"));

    // Unticking empties the indicator's fields; the remark and the row number stay.
    f.txtCate[6]->setText(QStringLiteral("备"));
    f.cbZhiBiao->setChecked(false);
    for (int i : {2, 3, 4, 5, 8})
        EXPECT_TRUE(f.txtCate[i]->text().isEmpty()) << i;
    EXPECT_EQ(f.txtCate[6]->text(), QStringLiteral("备"));
    EXPECT_EQ(f.txtCate[7]->text(), QStringLiteral("4"));
    EXPECT_TRUE(f.txtCate[3]->isEnabled());
    // The box holds "4", with the cursor after it at position 1. A plain line edit would step to 0
    // on Left; here the cursor has to stay.
    QTest::keyClick(f.txtCate[7], Qt::Key_Left);
    EXPECT_EQ(f.txtCate[7]->cursorPosition(), 1);
}

// The row's boxes take their columns' widths: a longer unit or remark was taken by the box and
// refused by the database at the save, naming no field.
TEST_P(TemplateEditorTest, BoxesTakeTheWidthsOfTheirColumns)
{
    FrmTaiZHangJCBMBChild& e = editor(QStringLiteral("1001"), "Add", QStringLiteral("产值(B201表)"), QStringLiteral("5"));
    // Qt gives keyboard focus to a widget only in a visible window, and the paste below needs the
    // focus.
    ui::show(e);
    const struct {
        int box;
        int width;
    } boxes[] = {{2, 20}, {3, 200}, {4, 40}, {5, 20}, {6, 400}};
    for (const auto& b : boxes)
        EXPECT_EQ(e.txtCate[b.box]->maxLength(), b.width) << b.box;
    ui::setClipboardText(QString(25, u'吨'));
    e.txtCate[5]->setFocus();
    QTest::keyClick(e.txtCate[5], Qt::Key_V, Qt::ControlModifier);
    // A paste that is too long is refused whole. Cutting it to the first 20 of its 25 characters
    // would leave a wrong unit that looks complete.
    EXPECT_TRUE(e.txtCate[5]->text().isEmpty());
    EXPECT_EQ(dialogs.texts(), QStringList{"“单位”最多可输入 20 个字，要粘贴的文字有 25 个字，未粘贴。"});
}

TEST_P(TemplateEditorTest, MarkedIndicatorsBecomeRowsOfOneSortNumber)
{
    FrmTaiZHangJCBMBChild& e = editor(QStringLiteral("1001"), "Add", QStringLiteral("产值(B201表)"), QStringLiteral("06"));
    e.cbZhiBiao->setChecked(true);
    // The first argument is the picker's current item, the second its marked items. Add mode
    // stores the marked ones without a further click on save.
    e.takeChoice(std::nullopt, {item(2, QStringLiteral("A2"), QStringLiteral("二"), 10, {2, -1, 3, -1}),
                                item(5, QStringLiteral("A5"), QStringLiteral("五"), 12, {1, 1, -1, -1})});
    EXPECT_TRUE(e.SaveSucc);
    const db::RowSet rs =
        db().query(QStringLiteral("SELECT ZBID, Rowcounts, ValuTYPE, BQsldec, TQsldec FROM sldgjichubiaoMB ORDER BY ID"));
    ASSERT_EQ(rs.recordCount(), 2);
    EXPECT_EQ(rs.valueAt(0, 0).toInt(), 2);
    EXPECT_EQ(rs.valueAt(1, 0).toInt(), 5);
    // The last number "06" is read as 6, and both rows of the one pick get 7 rather than 7 and 8.
    EXPECT_EQ(rs.valueAt(0, 1).toDouble(), 7);
    EXPECT_EQ(rs.valueAt(1, 1).toDouble(), 7);
    EXPECT_EQ(rs.valueAt(0, 2).toInt(), 10);
    EXPECT_EQ(rs.valueAt(0, 3).toInt(), 2);
    EXPECT_EQ(rs.valueAt(0, 4).toInt(), 3);
    // The boxes end up showing the last item stored.
    EXPECT_EQ(e.txtCate[3]->text(), QStringLiteral("五"));

    // The last refused after an earlier one was stored: the pick still counts as saved.
    e.takeChoice(std::nullopt, {flagItem(9, 12), item(2, QStringLiteral("A2"), QStringLiteral("二"), 10, {2, -1, 3, -1})});
    EXPECT_TRUE(e.SaveSucc);
    EXPECT_EQ(dialogs.texts().last(), QStringLiteral("操作不成功，指标名称  [ 二 ]  已经存在!"));
    // The flag came before the refused item and stays stored, so a pick is not undone as a whole.
    EXPECT_EQ(number(QStringLiteral("SELECT Tjbzllen FROM sldgjichubiaoMB WHERE ZBID = 9")), 12);
    // Nothing marked: nothing stored.
    e.takeChoice(item(3, QStringLiteral("A3"), QStringLiteral("三"), 8, {0, -1, -1, -1}), {});
    // Two rows from the first pick and the flag from the second make 3; current item 3 added none.
    EXPECT_EQ(number(QStringLiteral("SELECT count(*) FROM sldgjichubiaoMB")), 3);
}

TEST_P(TemplateEditorTest, EditTakesTheCurrentItemOnly)
{
    const int id = addRow(QStringLiteral("产值"), false, false, 0, {-1, -1, -1, -1}, 0);
    FrmTaiZHangJCBMBChild& e = editor(QString::number(id), "Edit");
    // Without the box ticked only the texts change.
    e.takeChoice(flagItem(9, 12), {item(2, QStringLiteral("A2"), QStringLiteral("二"), 10, {2, -1, 3, -1})});
    // The name comes from current item 9, and marked item 2 is ignored, the reverse of Add mode.
    EXPECT_EQ(e.txtCate[3]->text(), QStringLiteral("标志9"));
    EXPECT_TRUE(e.Values->ZHiBiaoBG->isHidden());
    e.cbZhiBiao->setChecked(true);
    e.takeChoice(flagItem(9, 12), {});
    EXPECT_TRUE(e.Values->Option1[1]->isChecked());
    EXPECT_EQ(e.Values->tjzbGrid->textMatrix(1, ValueColumns::kDecimalsCol), QStringLiteral("12"));
    EXPECT_EQ(e.Values->tjzbGrid->textMatrix(1, ValueColumns::kMarkCol), QStringLiteral("√"));
    // The row still names indicator 3, as taking an item in Edit mode changes the window only. The
    // save that follows writes 9 and the length 12.
    EXPECT_EQ(number(QStringLiteral("SELECT ZBID FROM sldgjichubiaoMB WHERE ID = ?"), {id}), 3);
    e.CateChild_Click(0);
    EXPECT_TRUE(e.SaveSucc);
    EXPECT_EQ(number(QStringLiteral("SELECT Tjbzllen FROM sldgjichubiaoMB WHERE ID = ?"), {id}), 12);
    EXPECT_EQ(number(QStringLiteral("SELECT ZBID FROM sldgjichubiaoMB WHERE ID = ?"), {id}), 9);
}

// Tests written with TEST_P run only when their suite is instantiated, so this line has to stay
// with the class.
QM_INSTANTIATE_WIDGET_SUITE(TemplateEditorTest);

} // namespace
} // namespace qm::statistics
