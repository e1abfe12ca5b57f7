/*
 * Turns the data rows of a book grid into report pages. listSheet() maps each row to a sheet line
 * through lineOf(), which picks the grid columns by layout, and attaches two callbacks, one for
 * the heading and one for the page line. No worksheet is touched at that point: preview() or
 * print() hands the finished list to the list-sheet printer, and output() chooses between the two.
 * For each layout, the length of the line in lineOf() and the column count in listSheet() must
 * agree.
 */
#include "books/pages/LedgerPageWriter.h"

#include "books/ledger/Ledger.h"
#include "core/GridCells.h"
#include "core/WaitCursor.h"
#include "platform/office/Application.h"
#include "platform/office/Range.h"
#include "platform/office/Worksheet.h"
#include "platform/ui/Messages.h"

namespace qm::books {

namespace {

// amount ÷ quantity, unrounded beyond the unit price's places; `whenZero` for a zero quantity.
QVariant unitPrice(const QVariant& amount, const QVariant& quantity, const QVariant& whenZero)
{
    // A cell that yields no number counts as zero, so a blank quantity also returns whenZero and
    // the division below never sees a zero divisor.
    const Figure q = core::cellNumber<Figure::kPlaces>(quantity).value_or(Figure());
    if (q.isZero())
        return whenZero;
    return core::UnitPrice::quotient(core::cellNumber<Figure::kPlaces>(amount).value_or(Figure()), q).toDouble();
}

struct RowDate {
    QDate date;
    bool known() const { return date.isValid(); }
};

RowDate dateOfRow(const QVector<QVariantList>& rows, int k)
{
    // The row before the first is asked for as k = -1; it yields an unknown date, as does any row
    // past the end.
    if (k < 0 || k >= rows.size())
        return {};
    return {core::cellDate(rows.at(k).value(0))};
}

// Month and day of data row k (0-based) standing first on its page or not. The journal's rows
// all carry dates: its month shows on the first row, atop a page and where the month changes.
void writeDate(core::ListLine& line, const QVector<QVariantList>& rows, int k, bool general, bool journal = false)
{
    const RowDate here = dateOfRow(rows, k);
    const bool firstOnPage = k % LedgerPageWriter::kRowsPerPage == 0;
    // An undated row, such as an opening, gets no month. The detail layouts write an empty day,
    // while the general ledger leaves both cells unset.
    if (!here.known()) {
        if (!general)
            line[1] = QString();
        return;
    }
    const RowDate before = dateOfRow(rows, k - 1);
    line[1] = here.date.day();
    // The month shows at the top of a page (k = 0, 25, 50), on the second row of a detail book,
    // whose first row may be an undated opening, and where it differs from the row above: 31
    // January followed by 5 February shows 2. After an undated row only the general ledger shows
    // it again.
    bool showMonth =
        firstOnPage || k <= (general || journal ? 0 : 1) || (before.known() ? before.date.month() != here.date.month() : general);
    line[0] = showMonth ? QVariant(here.date.month()) : QVariant(QString());
}

core::ListLine lineOf(const LedgerPageSheet& sheet, const QVector<QVariantList>& rows, int k)
{
    const QVariantList& g = rows.at(k);
    auto cell = [&g](int c) { return core::sheetValue(g.value(c)); };
    switch (sheet.layout) {
    case LedgerPageSheet::Layout::General: {
        core::ListLine line(8);
        writeDate(line, rows, k, true);
        // line[2] stays unset in this layout; the summary goes to line[3].
        line[3] = cell(1);
        line[4] = cell(3);
        line[5] = cell(4);
        line[6] = g.value(5);
        line[7] = cell(6);
        return line;
    }
    case LedgerPageSheet::Layout::Amount: {
        core::ListLine line(8);
        writeDate(line, rows, k, false);
        line[2] = cell(1);
        line[3] = g.value(2);
        line[4] = cell(4);
        line[5] = cell(6);
        line[6] = g.value(8);
        line[7] = cell(9);
        return line;
    }
    case LedgerPageSheet::Layout::Journal: {
        core::ListLine line(8);
        writeDate(line, rows, k, false, true);
        line[2] = cell(1);
        line[3] = g.value(2);
        line[4] = cell(4);
        line[5] = cell(5);
        line[6] = g.value(6);
        line[7] = cell(7);
        return line;
    }
    // Leaves the switch for the fourteen-column line built below.
    case LedgerPageSheet::Layout::QuantityAmount: break;
    }
    core::ListLine line(14);
    writeDate(line, rows, k, false);
    line[2] = cell(1);
    line[3] = g.value(2);
    // The grid keeps each amount before its quantity (4 and 5, 6 and 7, 9 and 10), while the sheet
    // wants quantity, price, amount. The price is worked out here from the pair: an amount of 30
    // over a quantity of 4 gives 7.5.
    line[4] = cell(5);
    line[5] = unitPrice(g.value(4), g.value(5), 0);
    line[6] = cell(4);
    line[7] = cell(7);
    line[8] = unitPrice(g.value(6), g.value(7), 0);
    line[9] = cell(6);
    line[10] = g.value(8);
    line[11] = cell(10);
    // A zero balance quantity leaves the price blank, where the two movement prices above show 0.
    line[12] = unitPrice(g.value(9), g.value(10), QString());
    line[13] = cell(9);
    return line;
}

} // namespace

LedgerPageSheet LedgerPageWriter::generalLedger()
{
    return {QStringLiteral("总账页"), LedgerPageSheet::Layout::General, {}, QStringLiteral("D33")};
}

LedgerPageSheet LedgerPageWriter::amountLedger(const QString& pageCell)
{
    return {QStringLiteral("金额式明细账页"), LedgerPageSheet::Layout::Amount, QStringLiteral("E2"), pageCell};
}

LedgerPageSheet LedgerPageWriter::quantityLedger(const QString& pageCell)
{
    return {QStringLiteral("数量金额式明细账页"), LedgerPageSheet::Layout::QuantityAmount, QStringLiteral("I2"), pageCell};
}

LedgerPageSheet LedgerPageWriter::journal()
{
    // The last {} replaces the default pagePrefix with an empty one; dropping it would bring "本科目"
    // back.
    return {QStringLiteral("金额式明细账页"), LedgerPageSheet::Layout::Journal, {}, QStringLiteral("D33"), {}};
}

QString LedgerPageWriter::pageLine(int pages, int page, const QString& prefix)
{
    // The prefix is joined after the numbers are filled in, so a percent sign in it is never taken
    // for a placeholder.
    return prefix + QStringLiteral("   共 %1 页  第 %2 页").arg(pages).arg(page);
}

QString LedgerPageWriter::filterText(const QVector<ConditionText>& conditions)
{
    QString text;
    for (int i = 0; i < conditions.size(); ++i) {
        const ConditionText& c = conditions.at(i);
        // The first condition's join is skipped, as the query skips it.
        if (i > 0)
            text += c.join == ConditionJoin::Or ? QStringLiteral(" 或 ") : QStringLiteral(" 并且 ");
        text += c.dimension + QStringLiteral(" = ") + c.value;
    }
    return text;
}

core::ListSheet LedgerPageWriter::listSheet(const LedgerPageSheet& sheet, const LedgerPageHeading& heading,
                                            const QVector<QVariantList>& rows)
{
    core::ListSheet list;
    list.sheetName = sheet.sheet;
    list.firstRow = kFirstRow;
    list.rowsPerPage = kRowsPerPage;
    list.columns = sheet.layout == LedgerPageSheet::Layout::QuantityAmount ? 14 : 8;
    for (int k = 0; k < rows.size(); ++k)
        list.lines << lineOf(sheet, rows, k);
    // Captures copies, because the callback runs after this function has returned and its
    // reference parameters may be gone.
    list.writeOnce = [sheet, heading](office::Worksheet& ws) {
        if (!sheet.filterCell.isEmpty() && !heading.filter.isEmpty())
            ws.range(sheet.filterCell).setValue(heading.filter);
        ws.range(QStringLiteral("D3")).setValue(heading.code);
        ws.range(QStringLiteral("D4")).setValue(heading.name);
        if (heading.company)
            ws.range(QStringLiteral("D5")).setValue(*heading.company);
        ws.range(QStringLiteral("A6")).setValue(heading.yearText);
        if (heading.title)
            ws.range(QStringLiteral("A1")).setValue(*heading.title);
        // Must follow the company, since both write D5 and the period has to win when a heading
        // carries both.
        if (heading.period) {
            // The period stands where the detail pages name the company: its label goes.
            ws.range(QStringLiteral("C5")).setValue(QString());
            ws.range(QStringLiteral("B5")).setValue(QStringLiteral("时间区间:"));
            ws.range(QStringLiteral("D5")).setValue(*heading.period);
        }
    };
    const QString pageCell = sheet.pageCell;
    const QString prefix = sheet.pagePrefix;
    list.writePage = [pageCell, prefix](office::Worksheet& ws, int page, int pages) {
        ws.range(pageCell).setValue(pageLine(pages, page, prefix));
    };
    return list;
}

void LedgerPageWriter::preview(const core::ListSheet& list)
{
    core::WaitCursor wait;
    office::Application application;
    core::ListSheetPrinter(application).fillPages(list, [](office::Worksheet& sheet, int page, int pages) {
        sheet.printPreview();
        // The last page returns true without asking; before that, any answer but Yes returns
        // false.
        return page == pages
               || ui::message(QStringLiteral("是否继续查看下一页?"), ui::Icon::Question, ui::Buttons::YesNo) == ui::Answer::Yes;
    });
}

bool LedgerPageWriter::print(const core::ListSheet& list, QWidget* parent)
{
    return core::ListSheetPrinter::print(list, parent);
}

void LedgerPageWriter::output(const core::ListSheet& list, bool preview, QWidget* parent)
{
    if (preview)
        LedgerPageWriter::preview(list);
    else
        print(list, parent);
}

} // namespace qm::books
