/*
 * Stores sales documents in a test database, has the viewer display them, and reads its boxes,
 * labels and grids back by object name. Tests arrange rows with setTemplate, storeDocument and
 * storeLine, then call SetDisplayDanJu for a whole document or DisplayDanJuFZHS for one row of it.
 * The type's template decides which dimensions apply and whether their values come from the header
 * or the lines, so it is set before the document is displayed. One viewer serves a whole test, and
 * several tests display a second document to prove that nothing of the first remains.
 */
#include "core/SignInContext.h"
#include "platform/testing/LockedWrites.h"
#include "documents/control/yanpiaoMX.h"
#include "documents/tests/DocumentWindowsFixture.h"
#include "platform/ui/FlexGrid.h"

#include <QLabel>
#include <QLineEdit>

#include <string>

namespace qm::documents {
namespace {

// Sales documents on "1001" (票检, going by ticket inspection) and "1002" (普通, without the mark).
class AuditedDocumentViewerTest : public testing::DocumentWindowsTest {
protected:
    // The base SetUp comes first because the statements after it write to its database. Only 1001
    // gets YPjs = 1, so 1002 stands for a type without the mark until a test sets it. The ids
    // stored here are the ones later tests refer to: warehouse 3 reads 南库 and partner 7 reads
    // 东方公司.
    void SetUp() override
    {
        DocumentWindowsTest::SetUp();
        addType(QStringLiteral("1001"), QStringLiteral("票检"));
        addType(QStringLiteral("1002"), QStringLiteral("普通"));
        qm::testing::locked(db()).execute(QStringLiteral("UPDATE jxcPiaojuLX SET YPjs = 1 WHERE Code = '1001'"));
        qm::testing::locked(db()).execute(
            QStringLiteral("INSERT INTO DBck_ID (ID, Name) VALUES (1, '东库'), (2, '西库'), (3, '南库')"));
        qm::testing::locked(db()).execute(QStringLiteral("INSERT INTO IDWldw (ID, Name) VALUES (7, '东方公司')"));
        viewer.show();
    }
    // The assignments are spliced into the SQL as text and only the code is bound, so they must be
    // valid SET clauses with their own quotes. Columns that are not named keep their values, so
    // several calls add up.
    void setTemplate(const QString& assignments, const char* code = "1001")
    {
        qm::testing::locked(db()).execute(QStringLiteral("UPDATE jxcPiaojuLX SET %1 WHERE Code = ?").arg(assignments),
                                          {QString::fromLatin1(code)});
    }
    // An audited document by "demo", key `key`, number "P-<key>".
    void storeDocument(int key, const char* code = "1001", const QString& assignments = {})
    {
        // The header must exist before the UPDATE below can add the audit mark, the auditor, the
        // user and the date. The auditor is stored with blanks around it on purpose: the tests
        // expect the box to show boss[老板] without them.
        addDocument(true, key, QString::fromLatin1(code), QStringLiteral("P-%1").arg(key));
        qm::testing::locked(db()).execute(QStringLiteral("UPDATE jxcXiaoShouMaster SET ShengHe = 1, ShengHeRen = ' boss[老板] ', "
                                                         "LoginUser = 'demo[演示]', danjuDate = ? %1 WHERE AutoNum = ?")
                                              .arg(assignments.isEmpty() ? QString() : QStringLiteral(", ") + assignments),
                                          {QDate(2024, 3, 2), key});
    }
    // `row` is the stored row number, independent of the order of the calls, which lets a test
    // insert lines out of order. The goods name may be empty, which makes a row without goods.
    void storeLine(int key, int row, const char* goods, double quantity, double gainLoss, double amount,
                   const QString& assignments = {})
    {
        qm::testing::locked(db()).execute(
            QStringLiteral("INSERT INTO jxcXiaoShouChild (AutoNum, RowCounts, pingzhong, ShuLiang, yingkui, "
                           "jine) VALUES (?, ?, ?, ?, ?, ?)"),
            {key, row, QString::fromUtf8(goods), quantity, gainLoss, amount});
        // With no assignments the UPDATE would read "SET  WHERE", which is not valid SQL, so it is
        // skipped.
        if (!assignments.isEmpty())
            qm::testing::locked(db()).execute(
                QStringLiteral("UPDATE jxcXiaoShouChild SET %1 WHERE AutoNum = ? AND RowCounts = ?").arg(assignments),
                {key, row});
    }
    // The name must belong to a child of exactly this widget type, because the result of findChild
    // is dereferenced at once. The same holds for the two helpers below.
    QString boxText(const char* name) const { return viewer.findChild<QLineEdit*>(QString::fromLatin1(name))->text(); }
    QString labelText(const char* name) const { return viewer.findChild<QLabel*>(QString::fromLatin1(name))->text(); }
    ui::FlexGrid& grid(const char* name) const { return *viewer.findChild<ui::FlexGrid*>(QString::fromLatin1(name)); }
    // Joins each row as name=value@field and leaves out row 0, the headings. A grid with nothing
    // to show still has one blank row, which comes out as "=@".
    QStringList dimensionRows() const
    {
        QStringList rows;
        const ui::FlexGrid& g = grid("FZHSGrid");
        for (int r = 1; r < g.rows(); ++r)
            rows << g.textMatrix(r, 0) + u'=' + g.textMatrix(r, 1) + u'@' + g.textMatrix(r, 2);
        return rows;
    }

    // Built with the fixture, so its constructor runs before SetUp has stored a type or a
    // warehouse. googletest makes a new fixture for each test, so no display carries over from one
    // test to another.
    yanpiaoMX viewer;
};

// Both conditions are needed: the audit mark on the document and YPjs on its type. Each of the two
// refused cases breaks just one of them.
TEST_P(AuditedDocumentViewerTest, OnlyAnAuditedDocumentOfATicketTypeIsShown)
{
    struct Case {
        const char* name;
        const char* code;
        int audited;
        bool shown;
    };
    const Case cases[] = {
        {"audited, ticket type", "1001", 1, true},
        {"not audited", "1001", 0, false},
        {"a type without the mark", "1002", 1, false},
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(t.name);
        // Document 9 fills the widgets first. Without it, the empty boxes expected of a refused
        // document could simply be boxes that were never filled.
        storeDocument(9, "1001");
        storeLine(9, 1, "旧货", 1, 0, 1);
        viewer.SetDisplayDanJu(9); // an earlier document stays nowhere
        storeDocument(1, t.code);
        // storeDocument marks every document as audited, so the case sets its own value
        // afterwards.
        qm::testing::locked(db()).execute(QStringLiteral("UPDATE jxcXiaoShouMaster SET ShengHe = ? WHERE AutoNum = 1"),
                                          {t.audited});
        storeLine(1, 1, "甲", 2, 0, 10);
        viewer.SetDisplayDanJu(1);
        // Row 0 holds the headings: two rows mean one line is shown, one row means none.
        EXPECT_EQ(grid("MxGrid").rows(), t.shown ? 2 : 1);
        EXPECT_EQ(boxText("LblPiaojuH"), t.shown ? QStringLiteral("P-1") : QString());
        EXPECT_EQ(boxText("txtRY(1)"), t.shown ? QStringLiteral("boss[老板]") : QString());
        EXPECT_EQ(boxText("txtRY(2)"), t.shown ? QStringLiteral("demo[演示]") : QString());
        EXPECT_EQ(boxText("tMbMc"), t.shown ? QStringLiteral("票检") : QString());
        EXPECT_EQ(boxText("TxtHjSL"), t.shown ? QStringLiteral("2.0000") : QString());
        EXPECT_EQ(labelText("lblH"), t.shown ? QStringLiteral("1/1") : QString());
        EXPECT_EQ(dimensionRows(), QStringList{"=@"});
        EXPECT_EQ(boxText("PJ_CKMC"), QString());
        EXPECT_EQ(boxText("TxtFZHS_KJPZ"), QString());
        // Keys 1 and 9 are stored again by the next case, so the lines and headers of this one
        // have to go.
        qm::testing::locked(db()).execute(QStringLiteral("DELETE FROM jxcXiaoShouChild"));
        qm::testing::locked(db()).execute(QStringLiteral("DELETE FROM jxcXiaoShouMaster"));
    }
}

// The total is rounded once, after adding: 0.00004 + 0.00004 = 0.00008, which shows as 0.0001 with
// four places. Rounding each line first would give 0.0000. Amounts are shown with two places, so
// 0.5 + 0.25 reads 0.75.
TEST_P(AuditedDocumentViewerTest, TotalsAreSummedFirstAndFormattedOnce)
{
    struct Case {
        const char* name;
        std::vector<std::pair<double, double>> quantityAndAmount;
        const char* quantity;
        const char* amount;
    };
    const Case cases[] = {
        {"two tiny quantities", {{0.00004, 1}, {0.00004, 1}}, "0.0001", "2.00"},
        {"a negative total keeps its sign", {{-1, 1}, {-0.5, 1}}, "-1.5000", "2.00"},
        {"halves and quarters", {{1, 0.5}, {1, 0.25}}, "2.0000", "0.75"},
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(t.name);
        storeDocument(1);
        int row = 0;
        for (const auto& [quantity, amount] : t.quantityAndAmount)
            storeLine(1, ++row, "甲", quantity, 0, amount);
        viewer.SetDisplayDanJu(1);
        EXPECT_EQ(boxText("TxtHjSL"), QString::fromLatin1(t.quantity));
        EXPECT_EQ(boxText("TxtHjJE"), QString::fromLatin1(t.amount));
        qm::testing::locked(db()).execute(QStringLiteral("DELETE FROM jxcXiaoShouChild"));
        qm::testing::locked(db()).execute(QStringLiteral("DELETE FROM jxcXiaoShouMaster"));
    }
    storeDocument(1);
    storeLine(1, 1, "甲", 0.00004, 0, 1);
    viewer.SetDisplayDanJu(1);
    // Column 4 is the line's quantity and is not cut to four places as the total is, which would
    // have made it 0.0000.
    EXPECT_EQ(grid("MxGrid").textMatrix(1, 4), QStringLiteral("0.00004")) << "the stored value as it stands";
}

TEST_P(AuditedDocumentViewerTest, ThreeRowsShowTheFirstRowsDimensionsAfterTheHeaders)
{
    addDimension(QStringLiteral("dimdept"), QStringLiteral("部门"));
    addDimension(QStringLiteral("dimarea"), QStringLiteral("地区"));
    qm::testing::locked(db()).execute(QStringLiteral("INSERT INTO dimdept (ID, Name) VALUES (1, '销售部')"));
    qm::testing::locked(db()).execute(QStringLiteral("INSERT INTO dimarea (ID, Name) VALUES (1, '华东'), (2, '华北')"));
    // Placement 1 takes the value from the header and 0 from the line. The department therefore
    // stays the same on each row, while area and partner change with the current row.
    setTemplate(QStringLiteral("dimdept = 1, dimdept_dir = 1, dimarea = 1, dimarea_dir = 0, WLDW = 1, wldw_dir = 0"));
    storeDocument(1, "1001", QStringLiteral("dimdept = 1"));
    // Row 2 is inserted before row 1, so finding 甲 in the first grid row shows that the lines are
    // ordered by their row number and not by insertion.
    storeLine(1, 2, "乙", 1, 0, 1, QStringLiteral("dimarea = 2"));
    storeLine(1, 1, "甲", 1, 0, 1, QStringLiteral("dimarea = 1, WLDW = 7"));
    storeLine(1, 3, "丙", 1, 0, 1, QStringLiteral("dimarea = 99"));
    viewer.SetDisplayDanJu(1);
    EXPECT_EQ(grid("MxGrid").textMatrix(1, 0), QStringLiteral("甲"));
    EXPECT_EQ(grid("MxGrid").textMatrix(3, 11), QStringLiteral("3"));
    EXPECT_EQ(labelText("lblH"), QStringLiteral("1/3"));
    EXPECT_EQ(dimensionRows(), (QStringList{"部门=销售部@dimdept", "地区=华东@dimarea"}));
    EXPECT_EQ(boxText("TxtFZHS_WL"), QStringLiteral("东方公司"));
    // Moving the grid's current row is enough: the label, the dimensions and the partner follow
    // without another display call. Row 3 refers to area 99, which has no item, and has no
    // partner.
    grid("MxGrid").setRow(3);
    EXPECT_EQ(labelText("lblH"), QStringLiteral("3/3"));
    EXPECT_EQ(dimensionRows(), (QStringList{"部门=销售部@dimdept", "地区=0@dimarea"})) << "a missing item reads 0";
    EXPECT_EQ(boxText("TxtFZHS_WL"), QString()) << "the row has no partner";
    // The arguments are document key and row number. The repeated call shows that the dimension
    // grid is rebuilt and not appended to.
    viewer.DisplayDanJuFZHS(1, 2);
    viewer.DisplayDanJuFZHS(1, 2);
    EXPECT_EQ(dimensionRows(), (QStringList{"部门=销售部@dimdept", "地区=华北@dimarea"})) << "no row added twice";
}

TEST_P(AuditedDocumentViewerTest, TwoDimensionsOfOneNameAndANullPlacement)
{
    addDimension(QStringLiteral("dimone"), QStringLiteral("同名"));
    addDimension(QStringLiteral("dimtwo"), QStringLiteral("同名"));
    addDimension(QStringLiteral("dimnull"), QStringLiteral("无位"));
    for (const char* f : {"dimone", "dimtwo", "dimnull"})
        qm::testing::locked(db()).execute(
            QStringLiteral("INSERT INTO %1 (ID, Name) VALUES (1, '%1项')").arg(QString::fromLatin1(f)));
    setTemplate(QStringLiteral("dimone = 1, dimone_dir = 1, dimtwo = 1, dimtwo_dir = 1, dimnull = 1, dimnull_dir = NULL"));
    storeDocument(1, "1001", QStringLiteral("dimone = 1, dimtwo = 1, dimnull = 1"));
    storeLine(1, 1, "甲", 1, 0, 1, QStringLiteral("dimnull = 1"));
    viewer.SetDisplayDanJu(1);
    // Both dimensions carry the caption 同名, and the value of the second lands on the row of the
    // first, leaving its own row blank. dimnull is switched on and has values on header and line,
    // yet its null placement gives it no row at all.
    EXPECT_EQ(dimensionRows(), (QStringList{"同名=dimtwo项@dimone", "同名=@dimtwo"}));
}

TEST_P(AuditedDocumentViewerTest, HeaderFieldsComeFromTheHeaderAndUnusedOnesAreEmptied)
{
    setTemplate(QStringLiteral("CKGL = 1, CKGL_dir = 1, Quantity = 1, WLDW = 1, wldw_dir = 1, YHkm = 1, yhkm_dir = 1"));
    // The second document's type needs the mark too. Otherwise the viewer would refuse document 2
    // and its empty boxes would say nothing about unused fields.
    setTemplate(QStringLiteral("YPjs = 1"), "1002");
    storeDocument(1, "1001",
                  QStringLiteral("ckid = 3, SLhj = 5, JEhj = 50, unit = '吨', WLDW = 7, YHKM_ID = NULL, "
                                 "YHKM_MC = '工行'"));
    storeLine(1, 1, "甲", 1, 0, 1, QStringLiteral("ckid = 1"));
    storeLine(1, 2, "乙", 1, 0, 1, QStringLiteral("ckid = 2"));
    viewer.SetDisplayDanJu(1);
    EXPECT_EQ(boxText("TxtFZHS_CKMC"), QStringLiteral("南库")) << "the header's warehouse, not a row's";
    EXPECT_EQ(boxText("TxtFZHS_SL"), QStringLiteral("5"));
    EXPECT_EQ(boxText("TxtFZHS_JE"), QStringLiteral("50"));
    EXPECT_EQ(labelText("lblFZHS_unit"), QStringLiteral("吨"));
    EXPECT_EQ(boxText("TxtFZHS_WL"), QStringLiteral("东方公司"));
    EXPECT_EQ(boxText("TxtFZHS_YH"), QStringLiteral("0")) << "a missing bank code reads 0";
    EXPECT_EQ(boxText("TxtFZHS_Yhmc"), QStringLiteral("工行"));
    // A document of a type without quantity, warehouse, partner or bank account after it.
    storeDocument(2, "1002");
    storeLine(2, 1, "丙", 1, 0, 1);
    viewer.SetDisplayDanJu(2);
    EXPECT_EQ(boxText("LblPiaojuH"), QStringLiteral("P-2"));
    // Document 1 filled these boxes, so each must be emptied on purpose when the next type does
    // not use it.
    for (const char* name : {"TxtFZHS_SL", "TxtFZHS_JE", "TxtFZHS_CKMC", "TxtFZHS_WL", "TxtFZHS_YH", "TxtFZHS_Yhmc"})
        EXPECT_EQ(boxText(name), QString()) << name;
    EXPECT_EQ(labelText("lblFZHS_unit"), QString());
}

TEST_P(AuditedDocumentViewerTest, RowDimensionsOfATypeWithoutTheMarkAndAWrongKey)
{
    storeDocument(1, "1002");
    storeLine(1, 1, "甲", 1, 0, 1);
    // Called directly for one row, this shows a document of type 1002, which SetDisplayDanJu
    // refuses.
    viewer.DisplayDanJuFZHS(1, 1);
    EXPECT_EQ(boxText("LblPiaojuH"), QStringLiteral("P-1")) << "the row's view does not ask for the mark";
    storeDocument(2);
    storeLine(2, 1, "乙", 1, 0, 1);
    storeLine(2, 2, "", 1, 0, 1);
    viewer.SetDisplayDanJu(2);
    // The row without goods still counts in the total after the slash.
    EXPECT_EQ(labelText("lblH"), QStringLiteral("1/2"));
    // No document has key 77. The display of document 2 must be cleared completely, not left
    // standing.
    viewer.SetDisplayDanJu(77);
    EXPECT_EQ(grid("MxGrid").rows(), 1);
    for (const char* name : {"TxtHjSL", "TxtHjJE", "tMbMc", "LblPiaojuH", "txtRY(1)", "txtRY(2)"})
        EXPECT_EQ(boxText(name), QString()) << name;
    EXPECT_EQ(labelText("lblH"), QString());
    EXPECT_EQ(dimensionRows(), QStringList{"=@"});
}

// Only a row with goods shows its own row number and dimensions: a first row without goods
// leaves the row label and the dimension grid as the load of the rows left them.
TEST_P(AuditedDocumentViewerTest, AFirstRowWithoutGoodsKeepsWhatTheLastRowShowed)
{
    addDimension(QStringLiteral("dimarea"), QStringLiteral("地区"));
    qm::testing::locked(db()).execute(QStringLiteral("INSERT INTO dimarea (ID, Name) VALUES (1, '华东'), (2, '华北')"));
    setTemplate(QStringLiteral("dimarea = 1, dimarea_dir = 0"));
    storeDocument(1);
    // The empty goods name is what matters here. Its area would read 华东, so the 华北 expected below
    // can only come from row 2.
    storeLine(1, 1, "", 1, 0, 1, QStringLiteral("dimarea = 1"));
    storeLine(1, 2, "乙", 1, 0, 1, QStringLiteral("dimarea = 2"));
    viewer.SetDisplayDanJu(1);
    EXPECT_EQ(labelText("lblH"), QStringLiteral("行号"));
    EXPECT_EQ(dimensionRows(), QStringList{"地区=华北@dimarea"}) << "what the last row left";
}

} // namespace

// A TEST_P suite runs nothing until it is instantiated, so the name here has to match the fixture
// above.
QM_INSTANTIATE_ENGINES(AuditedDocumentViewerTest);

} // namespace qm::documents
