/*
 * Writes the figures and items of a StatementSource into the workbook's source sheet and shows the
 * finished sheet in print preview. preview opens the workbook, lets fill write the cells and then
 * previews the other sheet, so the filling has to come first. The cell addresses in fill are tied
 * to the template's layout.
 */
#include "books/cash/ReconciliationStatement.h"

#include "books/cash/ReconciliationGrids.h"
#include "core/DateText.h"
#include "core/GridCells.h"
#include "core/TemplateWorkbook.h"
#include "core/WaitCursor.h"
#include "platform/office/Application.h"
#include "platform/office/Range.h"
#include "platform/office/Worksheet.h"

namespace qm::books {

namespace {

const QString kStatementSource = QStringLiteral("余额调节表源");
const QString kStatementSheet = QStringLiteral("余额调节表");

// A book line's amount as the statement's source sheet takes it; a missing amount is an empty
// text there, which the sheet's formulas read as no amount.
QVariant statementAmount(const std::optional<Figure>& value)
{
    return value ? core::sheetNumber(value) : QVariant(QString());
}

} // namespace

void ReconciliationStatement::fill(office::Worksheet& source, const StatementSource& data)
{
    source.range(QStringLiteral("B1")).setValue(data.code);
    source.range(QStringLiteral("B3")).setValue(data.balance.toDouble());
    source.range(QStringLiteral("B4")).setValue(data.bookBalance.toDouble());
    // The two sides are lists of their own from the same first row: the third item of either
    // stands in row 10, whatever the length of the other.
    int row = kFirstItemRow;
    for (const StatementItem& item : data.bankItems) {
        source.cells(row, 1).setValue(ReconciliationGrids::dateText(item.date));
        source.cells(row, 2).setValue(item.billNumber);
        source.cells(row, 3).setValue(item.debit.toDouble());
        source.cells(row, 4).setValue(item.credit.toDouble());
        ++row;
    }
    row = kFirstItemRow;
    for (const BookItem& line : data.bookLines) {
        source.cells(row, 6).setValue(core::dateText(line.cerDate));
        // A voucher line without a bill number is written as the text "0", while a statement
        // item's empty number is written as it is.
        source.cells(row, 7).setValue(line.billNumber.isEmpty() ? QStringLiteral("0") : line.billNumber);
        source.cells(row, 8).setValue(statementAmount(line.debit));
        source.cells(row, 9).setValue(statementAmount(line.credit));
        ++row;
    }
    source.range(QStringLiteral("B2")).setValue(data.name);
    source.range(QStringLiteral("B5")).setValue(data.userName);
    source.range(QStringLiteral("B6")).setValue(core::dateText(data.businessDate));
}

void ReconciliationStatement::preview(const StatementSource& data)
{
    core::WaitCursor wait;
    // Declared before the workbook, so it is destroyed after it and outlives the workbook that was
    // opened through it.
    office::Application application;
    core::TemplateWorkbook book(application, QStringLiteral("Report"), kStatementSource);
    office::Worksheet source = book.worksheet(kStatementSource);
    fill(source, data);
    book.worksheet(kStatementSheet).printPreview();
    book.close();
}

} // namespace qm::books
