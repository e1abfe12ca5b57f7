#include "OfficeTest.h"

#include "platform/office/TextFit.h"
#include "platform/office/Workbook.h"
#include "platform/office/Worksheet.h"

using namespace qm::office;
using qm::office::testing::OfficeTest;

namespace {

CellBlock cell(int row, int column)
{
    return CellBlock{row, column, row, column};
}

// A text is cut when it is wider than its cell as the office measures it in the cell's own type;
// a cell that shrinks its text, or a merged area wide enough, holds it. Running on into an empty
// neighbour is no fit. The measuring leaves nothing behind in the sheet.
TEST_F(OfficeTest, TextsWiderThanTheirCellsAreFoundCut)
{
    Workbook book = app().openWorkbook(QStringLiteral(QM_OFFICE_TEST_DATA "/TextFit.fods"));
    const Worksheet sheet = book.worksheet(QStringLiteral("Fit"));
    const CellBlock used = sheet.usedRange().block();
    const QVector<CellBlock> expected{cell(1, 1), cell(1, 6), cell(1, 9)};
    EXPECT_EQ(TextFit::cutCells(sheet.range(QStringLiteral("A1:I1"))), expected)
        << "too wide, beside an empty cell, and bold in a larger type";
    EXPECT_EQ(sheet.usedRange().block(), used);
    EXPECT_EQ(TextFit::cutCells(sheet.range(QStringLiteral("A1:I1"))), expected) << "measured again alike";
    const QVector<CellBlock> atOwnSize{cell(1, 1), cell(1, 2), cell(1, 6), cell(1, 9)};
    EXPECT_EQ(TextFit::cutCells(sheet.range(QStringLiteral("A1:I1")), TextFit::Shrinking::Cuts), atOwnSize);
    book.close();
}

} // namespace
