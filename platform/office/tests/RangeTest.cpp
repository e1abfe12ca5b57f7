/*
 * Checks cell blocks against the real office: values, formulas, inserting, copying, hiding,
 * borders, clearing, and the calls that handle a whole block at once. RangeTest opens the sample
 * for each test, so the expected numbers follow from its rows 4 to 6; FillSupportTest leaves the
 * choice of workbook to each test. Most steps change the sheet and later lines build on the
 * result, so their order within a test matters. Colours and borders are read through the UNO
 * helpers, as Range only writes or clears them.
 */
#include "OfficeTest.h"

#include "platform/office/FormulaSyntax.h"
#include "platform/office/Workbook.h"

using namespace qm::office;
using qm::office::testing::backgroundColor;
using qm::office::testing::borderWidth;
using qm::office::testing::OfficeTest;

namespace {

constexpr int kShaded = 0xffff00; // the template row's background
// The office reports -1 as the colour of a cell without a background.
constexpr int kNoBackground = -1;

class RangeTest : public OfficeTest {
protected:
    void SetUp() override
    {
        OfficeTest::SetUp();
        // Skipping in the base method only returns from that method, so this one has to stop by
        // itself before it uses the application.
        if (IsSkipped())
            return;
        // Held by pointer because the workbook can't be opened until the base set-up has made the
        // application.
        m_book = std::make_unique<Workbook>(openSample());
        m_sheet = std::make_unique<Worksheet>(m_book->worksheet(QStringLiteral("单据")));
    }
    Worksheet& sheet() { return *m_sheet; }
    Range at(const char* reference) { return m_sheet->range(QString::fromLatin1(reference)); }

private:
    std::unique_ptr<Workbook> m_book;
    std::unique_ptr<Worksheet> m_sheet;
};

} // namespace

TEST_F(RangeTest, ValuesKeepTheirKind)
{
    at("D1").setValue(12.5);
    EXPECT_EQ(at("D1").value(), QVariant(12.5));
    at("D2").setValue(QStringLiteral("=A4+B4")); // typed text, never a formula
    EXPECT_EQ(at("D2").value(), QVariant(QStringLiteral("=A4+B4")));
    // The text must not be read as a number, which would lose the leading zeros.
    at("D3").setValue(QStringLiteral("0012"));
    EXPECT_EQ(at("D3").value(), QVariant(QStringLiteral("0012")));

    at("A4").setValue(QString()); // empties the cell, keeps its format
    EXPECT_TRUE(at("A4").value().isNull());
    EXPECT_EQ(backgroundColor(at("A4")), kShaded);
    at("B5").setValue(QVariant());
    EXPECT_TRUE(at("B5").value().isNull());
    // The total is SUM(B4:B5); with B5 empty only the 2 in B4 is left.
    EXPECT_EQ(at("B6").value(), QVariant(2.0));

    // A single value given to a block goes into each of its cells; the last corner is checked.
    at("E1:F2").setValue(QStringLiteral("同"));
    EXPECT_EQ(at("F2").value(), QVariant(QStringLiteral("同")));
    EXPECT_EQ(sheet().cells(1, 27).address(), QStringLiteral("AA1"));
}

TEST_F(RangeTest, FormulasSpeakExcelsNotation)
{
    at("D4").setFormula(QStringLiteral("=IF(A4>1,\"大\",\"小\")"));
    // A4 holds 1, which is not greater than 1, so the second text is chosen.
    EXPECT_EQ(at("D4").value(), QVariant(QStringLiteral("小")));
    EXPECT_EQ(at("D4").formula(), QStringLiteral("=IF(A4>1,\"大\",\"小\")"));
    // The first exclamation mark separates the sheet name and the second is part of a text. Only
    // the first may be translated for the office, and both have to read back unchanged.
    at("D1").setFormula(QStringLiteral("=Other!A1&\"!\""));
    EXPECT_EQ(at("D1").value(), QVariant(QStringLiteral("OtherSheetText!")));
    EXPECT_EQ(at("D1").formula(), QStringLiteral("=Other!A1&\"!\""));

    // Set on a block, each cell's references are relative to itself.
    at("E4:E5").setFormula(QStringLiteral("=A4+B4"));
    EXPECT_EQ(at("E5").formula(), QStringLiteral("=A5+B5"));
    // The sample's row 5 holds 10 and 20.
    EXPECT_EQ(at("E5").value(), QVariant(30.0));

    at("D2").setFormula(QStringLiteral("123")); // typed input: a number
    EXPECT_EQ(at("D2").value(), QVariant(123.0));
    EXPECT_EQ(at("D2").formula(), QStringLiteral("123"));
    at("D3").setFormula(QStringLiteral("=1/0"));
    // An error is read as its text, so value alone can't tell it from a cell that holds the same
    // words.
    EXPECT_EQ(at("D3").value(), QVariant(QStringLiteral("#DIV/0!")));

    at("A4").setValue(5);
    sheet().workbook().calculate();
    // C4 is A4 * B4, now 5 * 2.
    EXPECT_EQ(at("C4").value(), QVariant(10.0));
    // For a cell without a formula the call returns its contents: a text as it is, a number as
    // text, and an empty string for an empty cell.
    EXPECT_EQ(at("A1").formula(), QStringLiteral("标题"));
    EXPECT_EQ(at("A5").formula(), QStringLiteral("10"));
    EXPECT_EQ(at("H9").formula(), QString());
}

TEST_F(RangeTest, InsertedRowsTakeTheFormatAboveAndMoveFormulas)
{
    // The data row moves to 6 and the total to 7. The new row lies within the summed block, so the
    // sum now reaches B6.
    sheet().rows(5).insert();
    EXPECT_EQ(at("B7").formula(), QStringLiteral("=SUM(B4:B6)"));
    EXPECT_EQ(at("A6").value(), QVariant(10.0));
    EXPECT_TRUE(at("A5").value().isNull());
    // The new row takes its shade from row 4 above it, not from the plain data row below.
    EXPECT_EQ(backgroundColor(at("C5")), kShaded);

    // Three more rows push the total to row 10 and the end of the sum to B9.
    sheet().rows(QStringLiteral("5:7")).insert();
    EXPECT_EQ(at("B10").formula(), QStringLiteral("=SUM(B4:B9)"));
    EXPECT_EQ(backgroundColor(at("A7")), kShaded);

    // Removes the four inserted rows. The unshaded data row is back in row 5 and the sum is as it
    // was at the start.
    sheet().rows(QStringLiteral("5:8")).remove();
    EXPECT_EQ(at("B6").formula(), QStringLiteral("=SUM(B4:B5)"));
    EXPECT_EQ(backgroundColor(at("A5")), kNoBackground);

    // The formula moves from C4 to D4 and its second factor from B to C, while column A stays.
    // Removing the new column through a few of its cells undoes both.
    sheet().columns(QStringLiteral("B")).insert();
    EXPECT_EQ(at("D4").formula(), QStringLiteral("=A4*C4"));
    at("B1:B3").entireColumn().remove();
    EXPECT_EQ(at("C4").formula(), QStringLiteral("=A4*B4"));

    // Only whole rows or columns can be inserted this way, as a part of a row leaves open where
    // the other cells should go.
    EXPECT_OFFICE_ERROR(at("A5:C5").insert(), OfficeError::kApplicationDefined);
}

TEST_F(RangeTest, CopiesMoveRelativeFormulasAndFillMultiples)
{
    // The target is seven rows high and as wide as the source, so the source fits a whole number
    // of times and is repeated.
    at("A4:C4").copy(at("A8:C14")); // seven copies of the template row
    for (int row = 8; row <= 14; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(sheet().cells(row, 3).formula(), QStringLiteral("=A%1*B%1").arg(row));
        // Each copy multiplies its own row's 1 and 2.
        EXPECT_EQ(sheet().cells(row, 3).value(), QVariant(2.0));
        EXPECT_EQ(backgroundColor(sheet().cells(row, 1)), kShaded);
    }
    EXPECT_TRUE(at("A15").value().isNull());

    at("C4").copy(at("E1")); // one cell names the top left corner
    // From C4 to E1 is two columns right and three rows up, so A4 and B4 become C1 and D1.
    EXPECT_EQ(at("E1").formula(), QStringLiteral("=C1*D1"));
    // The source is 2 by 2 and the target 3 by 3. The single copy fills F1:G2, and the third row
    // and column stay empty.
    at("A4:B5").copy(at("F1:H3")); // not a multiple: one copy
    EXPECT_EQ(at("G2").value(), QVariant(20.0));
    EXPECT_TRUE(at("F3").value().isNull());
    EXPECT_TRUE(at("H1").value().isNull());
    // One row of two cells fits four times into two rows of four, and M2 is the last cell of the
    // last copy.
    at("A5:B5").copy(at("J1:M2")); // two across, two down
    EXPECT_EQ(at("M2").value(), QVariant(20.0));

    Workbook other = app().addWorkbook();
    // Copying works within one workbook; a target in another is refused.
    EXPECT_OFFICE_ERROR(at("A4").copy(other.worksheet(1).range(QStringLiteral("A1"))), OfficeError::kApplicationDefined);
}

TEST_F(RangeTest, RowsAndColumnsHideAndShow)
{
    EXPECT_FALSE(sheet().rows(QStringLiteral("5:6")).hidden());
    sheet().rows(QStringLiteral("5:6")).setHidden(true);
    EXPECT_TRUE(sheet().rows(5).hidden());
    EXPECT_TRUE(sheet().rows(6).hidden());
    EXPECT_FALSE(sheet().rows(4).hidden());
    // Showing one row of a hidden pair must leave the other hidden.
    sheet().rows(QStringLiteral("5")).setHidden(false);
    EXPECT_FALSE(sheet().rows(5).hidden());
    EXPECT_TRUE(sheet().rows(6).hidden());
    sheet().rows(4).setHidden(false); // shown already: nothing changes
    EXPECT_FALSE(sheet().rows(4).hidden());

    sheet().columns(QStringLiteral("B:C")).setHidden(true);
    EXPECT_TRUE(at("C1").entireColumn().hidden());
    EXPECT_FALSE(sheet().columns(QStringLiteral("A")).hidden());

    // Hiding belongs to whole rows or columns, so a single cell can't be asked for it.
    EXPECT_OFFICE_ERROR(at("A1").hidden(), OfficeError::kApplicationDefined);
    // A column letter is no row and row numbers are no columns. Both texts are valid references,
    // so rows and columns have to check the kind as well.
    EXPECT_OFFICE_ERROR(sheet().rows(QStringLiteral("C")), OfficeError::kApplicationDefined);
    EXPECT_OFFICE_ERROR(sheet().columns(QStringLiteral("5:6")), OfficeError::kApplicationDefined);
}

TEST_F(RangeTest, BordersBoxEveryCell)
{
    at("A4:C5").setBorders(LineStyle::Continuous);
    // B4 and B5 also have edges inside the block, which shows that the lines go round each cell
    // and not just round the outside.
    for (const char* cell : {"A4", "B4", "C5", "B5"})
        for (Edge edge : {Edge::Left, Edge::Right, Edge::Top, Edge::Bottom})
            EXPECT_GT(borderWidth(at(cell), edge), 0) << cell << " edge " << static_cast<int>(edge);
    EXPECT_EQ(borderWidth(at("A1"), Edge::Bottom), 0);

    // Naming an edge limits the change to it; the other lines of the cell stay.
    at("B4").setBorders(LineStyle::None, Edge::Left);
    EXPECT_EQ(borderWidth(at("B4"), Edge::Left), 0);
    EXPECT_GT(borderWidth(at("B4"), Edge::Top), 0);
}

TEST_F(RangeTest, UsedRangeAndClearing)
{
    EXPECT_EQ(sheet().usedRange().address(), QStringLiteral("A1:C6"));
    // The other sheet has just one filled cell, and its address is written as a cell, not as
    // A1:A1.
    EXPECT_EQ(sheet().workbook().worksheet(QStringLiteral("Other")).usedRange().address(), QStringLiteral("A1"));
    // A single value far out stretches the used range to it, with the empty cells between counted
    // in.
    at("E10").setValue(1);
    const Range used = sheet().usedRange();
    EXPECT_EQ(used.address(), QStringLiteral("A1:E10"));
    EXPECT_EQ(used.rowCount(), 10);
    EXPECT_EQ(used.columnCount(), 5);

    // Unlike setting an empty value, clear takes the format away together with the contents.
    at("A4:C4").clear();
    EXPECT_TRUE(at("C4").value().isNull());
    EXPECT_EQ(backgroundColor(at("A4")), kNoBackground);
    // Whole rows and columns leave out the other coordinate in their address: 3 stands for all of
    // row 3.
    EXPECT_EQ(at("B3").entireRow().address(), QStringLiteral("3"));
    EXPECT_EQ(at("B3:D3").entireColumn().address(), QStringLiteral("B:D"));
}

namespace qm::office::testing {
namespace {

class FillSupportTest : public OfficeTest {};

// A block's contents in one call: texts as they stand (a colon formula text too), numbers as
// text, formulas in Excel's notation; an error value is told from a text.
TEST_F(FillSupportTest, FormulaTextsAndErrorValues)
{
    Workbook book = app().addWorkbook();
    Worksheet sheet = book.worksheet(1);
    sheet.range(QStringLiteral("A1")).setValue(QStringLiteral(":QM(\"1001\",\"月\",\"借\",\"金额\")"));
    sheet.range(QStringLiteral("B1")).setValue(12.5);
    sheet.range(QStringLiteral("A2")).setFormula(QStringLiteral("=SUM(B1:B1)"));
    sheet.range(QStringLiteral("B2")).setFormula(QStringLiteral("=1/0"));
    sheet.range(QStringLiteral("C2")).setValue(QStringLiteral("#DIV/0!"));
    // The outer list holds the rows and the inner ones the cells, with an empty string for the
    // empty C1.
    EXPECT_EQ(sheet.range(QStringLiteral("A1:C2")).formulas(),
              (QVector<QStringList>{{QStringLiteral(":QM(\"1001\",\"月\",\"借\",\"金额\")"), QStringLiteral("12.5"), QString()},
                                    {QStringLiteral("=SUM(B1:B1)"), QStringLiteral("=1/0"), QStringLiteral("#DIV/0!")}}));
    EXPECT_TRUE(sheet.range(QStringLiteral("B2")).hasError());
    EXPECT_FALSE(sheet.range(QStringLiteral("C2")).hasError()) << "a text that reads like an error is a text";
    EXPECT_FALSE(sheet.range(QStringLiteral("A2")).hasError());
    // The error and the text give the same value, so hasError is the only way here to tell them
    // apart.
    EXPECT_EQ(sheet.range(QStringLiteral("B2")).value(), sheet.range(QStringLiteral("C2")).value());
}

// A block of formulas written in one call holds in each cell what setFormula puts there alone,
// whether the formula is read here or by the office; the cells that fail and those left empty
// are named in one call each.
TEST_F(FillSupportTest, ABlockOfFormulasIsEachFormulaSetAlone)
{
    // The list mixes plain arithmetic and references with functions, quoted sheet names, errors,
    // typed input and an empty text. The six that fail stand next to each other, from =1/0 to
    // =1+"#VALUE!", so that they form one block further down.
    const QStringList formulas = {QStringLiteral("=A1+B1*2"),       QStringLiteral("=$A$1-(-120)"),
                                  QStringLiteral("='上月'!B2+C1"),  QStringLiteral("=上月!B2*1.5E+3"),
                                  QStringLiteral("='It''s'!A1"),    QStringLiteral("=SUM('上月'!A1:B2)"),
                                  QStringLiteral("=SUM(A1:B1,3)"),  QStringLiteral("=IF(A1>1,\"大\",\"小\")&\"!\""),
                                  QStringLiteral("=1/0"),           QStringLiteral("=QM_UNKNOWN_NAME"),
                                  QStringLiteral("=SQRT(-1)"),      QStringLiteral("=INDIRECT(\"\")"),
                                  QStringLiteral("=NA()"),          QStringLiteral("=1+\"#VALUE!\""),
                                  QStringLiteral("=ROUND(A1/3,2)"), QStringLiteral("=A1%"),
                                  QStringLiteral("=LOG10(100)"),    QStringLiteral("123"),
                                  QStringLiteral("文字"),           QString()};
    Workbook book = app().addWorkbook();
    Worksheet data = book.worksheet(1);
    // The formulas name this sheet and It's, so both have to exist before any formula is written.
    data.setName(QStringLiteral("上月"));
    data.range(QStringLiteral("A1:B2")).setValue(4);
    book.addWorksheet(QStringLiteral("It's")).range(QStringLiteral("A1")).setValue(7);
    Worksheet alone = book.addWorksheet(QStringLiteral("alone"));
    Worksheet block = book.addWorksheet(QStringLiteral("block"));
    QStringList row;
    for (int c = 0; c < formulas.size(); ++c) {
        // The formulas go into row 2 from column C on, while they refer to row 1 of their own
        // sheet. None of them can refer to itself.
        alone.cells(2, c + 3).setFormula(formulas.at(c));
        row << formulas.at(c);
    }
    // The inputs are filled in after the formulas on one sheet and before those on the other, so
    // results are compared across both orders.
    for (Worksheet* s : {&alone, &block})
        s->range(QStringLiteral("A1:B1")).setValue(6);
    // The block is one row high and as wide as the list: 20 formulas fill columns 3 to 22.
    block.range(2, 3, 2, 2 + int(formulas.size())).setFormulas({row});
    const int last = 2 + int(formulas.size());
    EXPECT_EQ(block.range(1, 1, 2, last).formulas(), alone.range(1, 1, 2, last).formulas());
    EXPECT_EQ(block.range(1, 1, 2, last).texts(), alone.range(1, 1, 2, last).texts());
    for (int c = 3; c <= last; ++c)
        EXPECT_EQ(block.cells(2, c).hasError(), alone.cells(2, c).hasError()) << formulas.at(c - 3).toStdString();
    // The first failing formula has index 8 in the list and the last 13; with two columns in front
    // and counting from 1 these are columns 11 to 16. Neighbouring cells come back as one block.
    EXPECT_EQ(block.range(2, 3, 2, last).errorCells(), (QVector<CellBlock>{{2, 11, 2, 16}}));
    EXPECT_EQ(block.range(2, 3, 2, last).emptyCells(), (QVector<CellBlock>{{2, last, 2, last}}));

    // The office's own notation puts a dollar sign before the sheet, always quoted here, and a dot
    // in place of the exclamation mark.
    EXPECT_EQ(FormulaSyntax::plainApiText(QStringLiteral("='上月'!B2+C1*2")), QStringLiteral("=$'上月'.B2+C1*2"));
    EXPECT_EQ(FormulaSyntax::plainApiText(QStringLiteral("=上月!A1:B2")), QStringLiteral("=$'上月'.A1:B2"));
    // Moved by 2 rows and 1 column, B1 becomes C3. A dollar sign holds its part in place: A$1
    // moves only to B$1 and $A1 only to $A3. Z9:AA10 moves past the last single letter to
    // AA11:AB12.
    EXPECT_EQ(FormulaSyntax::plainApiText(QStringLiteral("=B1*2+$A$1+A$1+$A1+上月!Z9:AA10"), 2, 1),
              QStringLiteral("=C3*2+$A$1+B$1+$A3+$'上月'.AA11:AB12"));
    // One row above row 1 there is nothing, so no text comes back.
    EXPECT_FALSE(FormulaSyntax::plainApiText(QStringLiteral("=A1"), -1, 0)) << "off the sheet";
    // These go beyond plain references and arithmetic, so they have no plain text. LOG10 is the
    // trap among them: it also reads as column LOG, row 10, and only the bracket after it shows a
    // function.
    for (const char* other : {"=SUM(A1)", "=LOG10(1)", "=\"a\"", "=A1,B1", "=TRUE", "=A1B"})
        EXPECT_FALSE(FormulaSyntax::plainApiText(QString::fromLatin1(other))) << other;
}

// Freezing keeps every value, text and format, turns error values into their texts, and leaves
// no formula.
TEST_F(FillSupportTest, FreezeToValues)
{
    Workbook book = openSample();
    Worksheet sheet = book.worksheet(QStringLiteral("单据"));
    sheet.range(QStringLiteral("D4")).setFormula(QStringLiteral("=1/0"));
    const int shade = backgroundColor(sheet.range(QStringLiteral("C4")));
    // Taken after D4 was filled, so that the error lies inside the frozen block.
    Range used = sheet.usedRange();
    used.freezeToValues();
    EXPECT_EQ(sheet.range(QStringLiteral("C4")).formula(), QStringLiteral("2"));
    EXPECT_EQ(sheet.range(QStringLiteral("C4")).value(), QVariant(2.0));
    // The total of 2 and 20 has to survive although the formulas it was built from are gone.
    EXPECT_EQ(sheet.range(QStringLiteral("B6")).value(), QVariant(22.0));
    EXPECT_EQ(sheet.range(QStringLiteral("A6")).value(), QVariant(QStringLiteral("合计")));
    // After freezing, the error is an ordinary text with the same characters.
    EXPECT_EQ(sheet.range(QStringLiteral("D4")).value(), QVariant(QStringLiteral("#DIV/0!")));
    EXPECT_EQ(backgroundColor(sheet.range(QStringLiteral("C4"))), shade);
    for (const QStringList& row : used.formulas())
        for (const QString& cell : row)
            EXPECT_FALSE(cell.startsWith(u'=')) << cell.toStdString();
}

// A copied block inserted shifting right, copied rows inserted shifting down, and a sheet copied
// behind the last one.
TEST_F(FillSupportTest, InsertedCopiesAndASheetAtTheEnd)
{
    Workbook book = app().addWorkbook();
    Worksheet sheet = book.worksheet(1);
    sheet.range(QStringLiteral("A1")).setValue(1);
    sheet.range(QStringLiteral("B1")).setFormula(QStringLiteral("=A1*2"));
    sheet.range(QStringLiteral("C1")).setValue(QStringLiteral("右"));
    sheet.range(QStringLiteral("A2")).setValue(QStringLiteral("下"));

    // The size of the source decides how much room is made: two cells are inserted at C1, so the
    // text there moves to E1. The copied formula moves two columns and now reads C1.
    sheet.range(QStringLiteral("C1")).insertCopy(sheet.range(QStringLiteral("A1:B1")), Range::Shift::Right);
    EXPECT_EQ(sheet.range(QStringLiteral("C1")).value(), QVariant(1.0));
    EXPECT_EQ(sheet.range(QStringLiteral("D1")).formula(), QStringLiteral("=C1*2"));
    EXPECT_EQ(sheet.range(QStringLiteral("E1")).value(), QVariant(QStringLiteral("右")));
    EXPECT_EQ(sheet.range(QStringLiteral("A2")).value(), QVariant(QStringLiteral("下"))) << "other rows stay";

    // Here the five copied cells push A2 down to A3, and the formulas move one row down with them.
    sheet.range(QStringLiteral("A2")).insertCopy(sheet.range(QStringLiteral("A1:E1")), Range::Shift::Down);
    EXPECT_EQ(sheet.range(QStringLiteral("B2")).formula(), QStringLiteral("=A2*2"));
    EXPECT_EQ(sheet.range(QStringLiteral("E2")).value(), QVariant(QStringLiteral("右")));
    EXPECT_EQ(sheet.range(QStringLiteral("A3")).value(), QVariant(QStringLiteral("下")));

    sheet.setName(QStringLiteral("模板"));
    book.addWorksheet(QStringLiteral("其他"));
    const Worksheet copy = sheet.copyToEnd();
    // The book had two sheets, so the copy is the third, behind the added one and not next to its
    // source.
    EXPECT_EQ(copy.index(), 3);
    // The source's name is taken, so the copy gets a number in brackets.
    EXPECT_EQ(copy.name(), QStringLiteral("模板 (2)"));
    // D2 came from the second insertion; the copied sheet keeps the formula with references to its
    // own cells.
    EXPECT_EQ(copy.range(QStringLiteral("D2")).formula(), QStringLiteral("=C2*2"));
}

} // namespace
} // namespace qm::office::testing
