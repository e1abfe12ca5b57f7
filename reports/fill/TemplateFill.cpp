/*
 * Fills a report's sheet from the marked cells of its template. FillReport checks the blocks,
 * repeats each block once for every unit sheet, enters the block formulas unit by unit and the
 * remaining ":" formulas in a last pass, then freezes the results to values. enter lets the
 * formula engine compute its part and queues the rest in m_entered; flush writes the queue to the
 * office and collects the errors. The book must hold the report's sheet and the two earlier
 * periods first and the unit sheets from the fourth position on. Cell lists count from zero, sheet
 * addresses and faults from one.
 */
#include "reports/fill/TemplateFill.h"

#include "platform/error/NumberedError.h"
#include "platform/office/Range.h"
#include "platform/ui/Messages.h"
#include "vouchers/formula/Formula.h"
#include "vouchers/formula/FormulaContext.h"

#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <utility>

namespace qm::reports {

namespace {

const QString kUnitCell = QStringLiteral(":下级单位");
const QString kUnits = QStringLiteral("下级单位");
const QString kRowMarker = QStringLiteral(":SUB");
const QString kColumnMarker = QStringLiteral(":COL");

bool isUnitCell(const QString& text)
{
    return text.startsWith(kUnitCell);
}

bool isMarked(const QString& text, const QString& marker)
{
    // Compares exactly four characters, whatever follows them, and fillBlock cuts the same four
    // off. A marker of another length would need both places changed.
    return text.left(4).compare(marker, Qt::CaseInsensitive) == 0;
}

bool isRowMarker(const QString& text)
{
    return isUnitCell(text) || isMarked(text, kRowMarker);
}

bool isBlankRow(const QStringList& row)
{
    // A row without any cells counts as blank too.
    return std::all_of(row.begin(), row.end(), [](const QString& t) { return t.trimmed().isEmpty(); });
}

// A sheet name as a formula names it.
QString quoted(const QString& sheet)
{
    // Quotes inside the name are doubled, so O'Neil becomes 'O''Neil'.
    return u'\'' + QString(sheet).replace(u'\'', QStringLiteral("''")) + u'\'';
}

// The rows of one row block from `from`: its first row holds a marker, its last a ":SUB" cell;
// a blank row ends it. Zero-based; nothing when no marker row follows.
std::optional<std::pair<int, int>> rowBlock(const QVector<QStringList>& cells, int from)
{
    // With the unit cell in row 1, ":SUB" in row 2, a plain text in row 3 and a blank row 4 the
    // block is {1, 2}: rows after the last ":SUB" are not repeated. A block without ":SUB" is its
    // first row alone.
    int first = -1;
    int last = -1;
    for (int r = from; r < cells.size(); ++r) {
        const QStringList& row = cells[r];
        if (first < 0) {
            if (std::any_of(row.begin(), row.end(), isRowMarker))
                first = r;
            else
                continue;
        } else if (isBlankRow(row)) {
            break;
        }
        if (std::any_of(row.begin(), row.end(), [](const QString& t) { return isMarked(t, kRowMarker); }))
            last = r;
    }
    if (first < 0)
        return std::nullopt;
    return std::pair{first, std::max(last, first)};
}

int unitCellCount(const QVector<QStringList>& cells)
{
    int n = 0;
    for (const QStringList& row : cells)
        n += static_cast<int>(std::count_if(row.begin(), row.end(), isUnitCell));
    return n;
}

// The first unit cell at or below a row, where a block for it was not found.
std::optional<TemplateFill::Fault> firstUnitCell(const QVector<QStringList>& cells, int from)
{
    for (int r = from; r < cells.size(); ++r)
        for (int c = 0; c < cells[r].size(); ++c)
            if (isUnitCell(cells[r][c]))
                return TemplateFill::Fault{r + 1, c + 1};
    // With no unit cell left, the fault points to the first column of the row where the search
    // began.
    return TemplateFill::Fault{from + 1, 1};
}

// A formula the office computes to the error value the formula engine gave: the office reads no
// error literal in Excel's notation.
QString errorFormula(formula::ErrorCode code)
{
    // The texts have no "=", since enter puts it in front. Each one makes the office compute the
    // error itself, so flush finds the cell among the error cells like any other failed formula.
    switch (code) {
    case formula::ErrorCode::Div0: return QStringLiteral("1/0");
    case formula::ErrorCode::Name: return QStringLiteral("QM_UNKNOWN_NAME");
    case formula::ErrorCode::Num: return QStringLiteral("SQRT(-1)");
    case formula::ErrorCode::Ref: return QStringLiteral("INDIRECT(\"\")");
    case formula::ErrorCode::NA: return QStringLiteral("NA()");
    case formula::ErrorCode::Invalid:
    case formula::ErrorCode::Value: break;
    }
    return QStringLiteral("1+\"#VALUE!\"");
}

} // namespace

void TemplateFill::notify(const RunNotice& notice) const
{
    if (m_notify)
        m_notify(notice);
}

void TemplateFill::evaluating(const std::function<void()>& work)
{
    // The context's counter only grows by what `work` waits, so the difference is this call's
    // share. Of 50 ms with 30 ms of waiting, the timer first books 50 as parsing; the correction
    // then leaves 20 there and books 30 as Sumcraft calls.
    const qint64 waitedBefore = m_context.sumcraftNanoseconds();
    {
        const PhaseTimer timer(m_times, FillTimes::FormulaParse);
        work();
    }
    if (m_times) {
        const qint64 waited = m_context.sumcraftNanoseconds() - waitedBefore;
        m_times->add(FillTimes::FormulaParse, -waited);
        m_times->add(FillTimes::SumcraftCalls, waited);
    }
}

// Runs the template's formulas through the engine inside the context's prefetch, and drops the
// results: enter evaluates each formula again when its cell is filled.
void TemplateFill::askAhead(const QVector<QStringList>& cells, Ask ask)
{
    evaluating([&] {
        const auto evaluate = [&] {
            for (const QStringList& row : cells)
                for (const QString& text : row)
                    if (text.startsWith(u':') && !isUnitCell(text)) {
                        // A marked text loses its four marker characters, as in fillBlock, and any
                        // other just its colon. Unit cells are left out above because they hold no
                        // formula.
                        const bool marked = isMarked(text, kRowMarker) || isMarked(text, kColumnMarker);
                        formula::Formula::partiallyEvaluated(text.mid(marked ? 4 : 1), m_context);
                    }
        };
        if (ask == Ask::Waiting)
            m_context.prefetch(evaluate);
        else
            m_context.prefetchAhead(evaluate);
    });
}

QVector<QStringList> TemplateFill::usedCells(const office::Worksheet& sheet) const
{
    const PhaseTimer timer(m_times, FillTimes::TemplateRead);
    // Callers take the entry at r, c for the sheet's cell r + 1, c + 1, so the list has to begin
    // at A1 even when the first rows are empty.
    return sheet.usedFormulas();
}

// Must come before the FillReport of the same sheet, with the cells as that sheet holds them: fill
// then uses this list instead of reading the sheet.
void TemplateFill::askAheadOf(const QVector<QStringList>& templateCells)
{
    m_askedAhead = templateCells;
    askAhead(templateCells, Ask::Sent);
}

void TemplateFill::progress(int value, int maximum) const
{
    if (m_progress)
        m_progress(value, maximum);
}

// Answers the first fault in the template's blocks, or nothing when they can be expanded. It runs
// before anything is written, and the expansion relies on it. A template with a ":COL" cell is
// checked as a column block only.
std::optional<TemplateFill::Fault> TemplateFill::grammarFault(const QVector<QStringList>& cells)
{
    // A column block: the ":COL" rectangle with its unit cell in its first row.
    std::optional<Fault> firstColumnCell;
    int firstMarkerRow = -1;
    for (int r = 0; r < cells.size() && !firstColumnCell; ++r)
        for (int c = 0; c < cells[r].size(); ++c) {
            if (firstMarkerRow < 0 && isRowMarker(cells[r][c]))
                firstMarkerRow = r;
            if (isMarked(cells[r][c], kColumnMarker)) {
                firstColumnCell = Fault{r + 1, c + 1};
                break;
            }
        }
    // The left edge is the first ":COL" cell in reading order, as in expandColumns, and the right
    // edge the rightmost one. The unit cell must lie between them in the block's top row, which is
    // the first marker row or else the row of that ":COL" cell.
    if (firstColumnCell) {
        int lastColumn = firstColumnCell->column - 1;
        for (const QStringList& row : cells)
            for (int c = 0; c < row.size(); ++c)
                if (isMarked(row[c], kColumnMarker))
                    lastColumn = std::max(lastColumn, c);
        const int top = firstMarkerRow >= 0 ? firstMarkerRow : firstColumnCell->row - 1;
        const QStringList& head = cells[top];
        for (int c = firstColumnCell->column - 1; c <= lastColumn && c < head.size(); ++c)
            if (isUnitCell(head[c]))
                return std::nullopt;
        return firstColumnCell;
    }
    // Row blocks, one for each unit cell: each holds exactly one unit cell and a ":SUB" row. A
    // ":SUB" cell after the last block is an ordinary formula.
    const int blocks = unitCellCount(cells);
    for (int i = 0, from = 0; i < blocks; ++i) {
        const std::optional<std::pair<int, int>> block = rowBlock(cells, from);
        if (!block)
            return firstUnitCell(cells, from);
        // The check goes on to the blank row, beyond the last ":SUB" where rowBlock ends. Two unit
        // cells with no blank row between them therefore fall into one block and are reported at
        // its first marker.
        int unitCells = 0;
        bool formulas = false;
        std::optional<Fault> at;
        int r = block->first;
        for (; r < cells.size() && (r == block->first || !isBlankRow(cells[r])); ++r)
            for (int c = 0; c < cells[r].size(); ++c) {
                if (isUnitCell(cells[r][c]))
                    ++unitCells;
                formulas = formulas || isMarked(cells[r][c], kRowMarker);
                if (!at && isRowMarker(cells[r][c]))
                    at = Fault{r + 1, c + 1};
            }
        if (unitCells != 1 || !formulas)
            return at;
        from = r;
    }
    return std::nullopt;
}

bool TemplateFill::FillReport(office::Worksheet sheet)
{
    // Clears what an earlier sheet left; a fill cut short by an error can leave cells queued that
    // belong to another sheet.
    m_lastText.clear();
    m_errors.clear();
    m_entered.clear();
    // The cells asked ahead are taken out of the member, so they serve one fill and can't be
    // mistaken for the next sheet's.
    const std::optional<QVector<QStringList>> askedAhead = std::exchange(m_askedAhead, std::nullopt);
    try {
        return fill(sheet, askedAhead);
    } catch (const error::NumberedError& e) {
        // The notice ends with m_lastText, the last text that enter or fillBlock recorded. Other
        // exceptions pass through to the caller, which has to close the book.
        notify({QString::number(e.number()) + u':' + e.description() + QStringLiteral("\n\r") + m_lastText});
        return false;
    }
}

bool TemplateFill::fill(office::Worksheet& sheet, const std::optional<QVector<QStringList>>& askedAhead)
{
    office::Workbook book = sheet.workbook();
    const QStringList sheets = book.worksheetNames();
    // The fourth sheet is the first unit sheet, so with fewer there is no unit to fill. The code
    // below can count on m_unitSheets having at least one name.
    if (sheets.size() < 4) {
        notify({QStringLiteral("文件名、SHEET名字与汇总表不匹配，不能进行数据处理，请检查。")});
        return false;
    }
    const QVector<QStringList> cells = askedAhead ? *askedAhead : usedCells(sheet);
    if (const std::optional<Fault> fault = grammarFault(cells)) {
        notify({QStringLiteral("模板<%1>第%2行第%3列的下级单位块不完整，不能生成。")
                    .arg(sheet.name())
                    .arg(fault->row)
                    .arg(fault->column),
                ui::Icon::Exclamation});
        return false;
    }
    m_unitSheets = sheets.mid(3);

    // The sheet's report functions are asked of Sumcraft at once, before the first is entered.
    if (!askedAhead)
        askAhead(cells, Ask::Waiting);
    const bool byColumns = std::any_of(cells.begin(), cells.end(), [](const QStringList& row) {
        return std::any_of(row.begin(), row.end(), [](const QString& t) { return isMarked(t, kColumnMarker); });
    });
    // A sheet without unit blocks stands as it was read.
    const bool unchanged = !byColumns && unitCellCount(cells) == 0;
    if (byColumns)
        expandColumns(sheet, cells);
    else
        expandRows(sheet, cells);
    // Comes after the expansion, so that the formulas outside the blocks are entered at the
    // positions they have once the copies are in.
    finalPass(sheet, unchanged ? &cells : nullptr);

    if (!m_errors.isEmpty())
        notify({QStringLiteral("以下公式计算出错：\n") + m_errors.join(u'\n'), ui::Icon::Exclamation});
    const PhaseTimer timer(m_times, FillTimes::OfficeWrites);
    const office::CellBlock filled = unchanged && !cells.isEmpty()
                                         ? office::CellBlock{1, 1, int(cells.size()), int(cells.first().size())}
                                         : sheet.usedRange().block();
    // The formulas must become values before the two period sheets are removed, since a formula
    // that refers to a removed sheet turns into a reference error.
    sheet.range(1, 1, filled.lastRow, filled.lastColumn).freezeToValues();
    book.removeWorksheet(QStringLiteral("上月"));
    book.removeWorksheet(QStringLiteral("上年"));
    return true;
}

void TemplateFill::expandColumns(office::Worksheet& sheet, const QVector<QStringList>& cells)
{
    // The block's bounds are one-based. Its rows run from the first marker row to the last ":COL"
    // cell, so the unit cell above the formulas is repeated with them.
    Block block{-1, -1, -1, -1};
    for (int r = 0; r < cells.size(); ++r)
        for (int c = 0; c < cells[r].size(); ++c) {
            if (block.firstRow < 0 && isRowMarker(cells[r][c]))
                block.firstRow = r + 1;
            if (isMarked(cells[r][c], kColumnMarker)) {
                if (block.firstColumn < 0)
                    block.firstColumn = c + 1;
                block.lastColumn = std::max(block.lastColumn, c + 1);
                block.lastRow = std::max(block.lastRow, r + 1);
            }
        }
    if (block.firstRow < 0)
        block.firstRow = block.lastRow;
    const int width = block.lastColumn - block.firstColumn + 1;
    const int units = static_cast<int>(m_unitSheets.size());
    {
        const PhaseTimer timer(m_times, FillTimes::OfficeWrites);
        const office::Range source = sheet.range(block.firstRow, block.firstColumn, block.lastRow, block.lastColumn);
        // The template block itself serves the first unit, so one copy fewer than there are units
        // is made. All go in right after the block; being alike, their order doesn't matter.
        for (int k = 1; k < units; ++k)
            sheet.cells(block.firstRow, block.lastColumn + 1).insertCopy(source, office::Range::Shift::Right);
    }
    for (int k = 0; k < units; ++k)
        fillBlock(sheet, {block.firstRow, block.lastRow, block.firstColumn + k * width, block.firstColumn + (k + 1) * width - 1},
                  k, kColumnMarker, true);
}

// Takes the cells by value because it reads them anew after each block: the inserted rows push the
// later blocks down.
void TemplateFill::expandRows(office::Worksheet& sheet, QVector<QStringList> cells)
{
    const int units = static_cast<int>(m_unitSheets.size());
    const int columns = cells.isEmpty() ? 0 : static_cast<int>(cells.first().size());
    // Counted before the first block is filled, because fillBlock puts sheet names in place of the
    // unit cells.
    const int blocks = unitCellCount(cells);
    for (int i = 0, from = 0; i < blocks; ++i) {
        const std::optional<std::pair<int, int>> found = rowBlock(cells, from);
        if (!found)
            return;
        const int first = found->first + 1;
        const int height = found->second - found->first + 1;
        {
            const PhaseTimer timer(m_times, FillTimes::OfficeWrites);
            const office::Range rows = sheet.range(first, 1, first + height - 1, columns);
            for (int k = 1; k < units; ++k)
                sheet.cells(first + height, 1).insertCopy(rows, office::Range::Shift::Down);
        }
        for (int k = 0; k < units; ++k)
            fillBlock(sheet, {first + k * height, first + (k + 1) * height - 1, 1, columns}, k, kRowMarker, false);
        const PhaseTimer timer(m_times, FillTimes::TemplateRead);
        const office::Range used = sheet.usedRange();
        cells = sheet.range(1, 1, used.row() + used.rowCount() - 1, std::max(columns, used.column() + used.columnCount() - 1))
                    .formulas();
        // Goes on below the copies: a block in zero-based rows 1 to 2 with three units fills rows
        // 1 to 6, and the search resumes at row 7. Without this step the rows just filled would be
        // searched again.
        from = found->first + units * height;
    }
}

// Fills one unit's copy of a block: the unit cell gets the sheet's name, and cells with this kind
// of marker get their formula for that unit. Other ":" cells stay as they are for finalPass.
void TemplateFill::fillBlock(office::Worksheet& sheet, const Block& block, int unit, const QString& marker, bool byColumns)
{
    const QString name = m_unitSheets.at(unit);
    const QVector<QStringList> cells = [&] {
        const PhaseTimer timer(m_times, FillTimes::TemplateRead);
        return sheet.range(block.firstRow, block.firstColumn, block.lastRow, block.lastColumn).formulas();
    }();
    // Column blocks are walked column by column and row blocks row by row, so that progress
    // advances along the direction in which the units follow one another.
    const int outer = byColumns ? block.lastColumn - block.firstColumn + 1 : block.lastRow - block.firstRow + 1;
    const int inner = byColumns ? block.lastRow - block.firstRow + 1 : block.lastColumn - block.firstColumn + 1;
    for (int i = 0; i < outer; ++i) {
        progress(byColumns ? block.firstColumn + i : block.firstRow + i, byColumns ? block.lastColumn : block.lastRow);
        for (int j = 0; j < inner; ++j) {
            const int r = byColumns ? j : i;
            const int c = byColumns ? i : j;
            const QString& text = cells[r][c];
            if (isUnitCell(text)) {
                m_lastText = text;
                const PhaseTimer timer(m_times, FillTimes::OfficeWrites);
                sheet.cells(block.firstRow + r, block.firstColumn + c).setValue(name);
            } else if (isMarked(text, marker)) {
                enter(block.firstRow + r, block.firstColumn + c, text.mid(4), quoted(name));
            }
        }
    }
    // Written unit by unit, so the block's formulas are in the sheet before finalPass enters those
    // outside it.
    flush(sheet);
}

void TemplateFill::finalPass(office::Worksheet& sheet, const QVector<QStringList>* known)
{
    const QVector<QStringList> cells = known ? *known : usedCells(sheet);
    const int rows = static_cast<int>(cells.size());
    for (int r = 0; r < rows; ++r) {
        progress(r + 1, rows);
        for (int c = 0; c < cells[r].size(); ++c)
            if (cells[r][c].startsWith(u':'))
                enter(r + 1, c + 1, cells[r][c].mid(1), QString());
    }
    flush(sheet);
}

QString TemplateFill::unitsNamed(QString text, const QString& unit) const
{
    // Within a block the word stands for one sheet: "下级单位!C14" becomes "'BJ'!C14" for the unit BJ,
    // whose name arrives already quoted.
    if (!unit.isEmpty())
        return text.replace(kUnits, unit);
    // The office reads no 3-D reference ('A:C'!C14) in Excel's notation: a reference over every
    // unit sheet becomes the list of each sheet's reference, which sums the same.
    {
        static const QRegularExpression reference(QStringLiteral("下级单位!(\\$?[A-Za-z]+\\$?\\d+(?::\\$?[A-Za-z]+\\$?\\d+)?)"));
        QString out;
        qsizetype at = 0;
        for (QRegularExpressionMatchIterator it = reference.globalMatch(text); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            QStringList each;
            // With the unit sheets A, B and C, "SUM(下级单位!C14)" becomes
            // "SUM('A'!C14,'B'!C14,'C'!C14)". The commas make the list fit as arguments of a
            // function.
            for (const QString& sheet : m_unitSheets)
                each << quoted(sheet) + u'!' + m.captured(1);
            // The result grows in a separate string, because the positions of the matches refer to
            // the text as it was before any replacement.
            out += text.mid(at, m.capturedStart() - at) + each.join(u',');
            at = m.capturedEnd();
        }
        text = out + text.mid(at);
    }
    return text.replace(kUnits, quoted(m_unitSheets.first() + u':' + m_unitSheets.last()));
}

// Queues one cell; nothing reaches the sheet before flush. `text` comes without marker or "=", and
// `unit` is a quoted sheet name, or empty outside the blocks.
void TemplateFill::enter(int row, int column, const QString& text, const QString& unit)
{
    // The engine computes its own functions first; the unit sheets are then named for the office.
    formula::Formula::Partial partial;
    evaluating([&] { partial = formula::Formula::partiallyEvaluated(text, m_context); });
    // An error of the engine goes in as a formula that fails the same way, so the cell shows it
    // and flush lists it.
    const QString formula = partial.error ? errorFormula(partial.error->code) : unitsNamed(partial.formula, unit);
    // The messages show the template's own formula with the sheets named, not the one partly
    // computed by the engine.
    m_lastText = unitsNamed(text, unit);
    m_entered.push_back({row, column, u'=' + formula, m_lastText});
}

void TemplateFill::flush(office::Worksheet& sheet)
{
    if (m_entered.isEmpty())
        return;
    const PhaseTimer timer(m_times, FillTimes::OfficeWrites);
    // The cells go to the office as one block when they fill a rectangle, else each row's runs
    // of neighbouring cells as one block.
    QVector<Entered> sorted = m_entered;
    std::sort(sorted.begin(), sorted.end(),
              [](const Entered& a, const Entered& b) { return std::pair(a.row, a.column) < std::pair(b.row, b.column); });
    office::CellBlock box{sorted.first().row, sorted.first().column, sorted.first().row, sorted.first().column};
    for (const Entered& e : sorted)
        box = {std::min(box.firstRow, e.row), std::min(box.firstColumn, e.column), std::max(box.lastRow, e.row),
               std::max(box.lastColumn, e.column)};
    // The count alone doesn't prove a full rectangle: in a box of 2 by 2, four entries may hold
    // one cell twice and miss another. Equal cells are neighbours after the sort, so adjacent_find
    // sees them.
    const bool whole = qsizetype(box.rowCount()) * box.columnCount() == sorted.size()
                       && std::adjacent_find(sorted.begin(), sorted.end(), [](const Entered& a, const Entered& b) {
                              return a.row == b.row && a.column == b.column;
                          }) == sorted.end();
    if (whole) {
        QVector<QStringList> rows(box.rowCount());
        // The sort by row and column lets each row's formulas be appended from left to right
        // without gaps.
        for (const Entered& e : sorted)
            rows[e.row - box.firstRow] << e.formula;
        sheet.range(box.firstRow, box.firstColumn, box.lastRow, box.lastColumn).setFormulas(rows);
    }
    for (qsizetype i = 0; !whole && i < sorted.size();) {
        qsizetype end = i + 1;
        // Entries for B2, C2 and E2 give the runs B2:C2 and E2. The gap stays out of the written
        // ranges, so the cell D2 keeps its content.
        while (end < sorted.size() && sorted[end].row == sorted[i].row && sorted[end].column == sorted[end - 1].column + 1)
            ++end;
        QStringList run;
        for (qsizetype k = i; k < end; ++k)
            run << sorted[k].formula;
        sheet.range(sorted[i].row, sorted[i].column, sorted[i].row, sorted[end - 1].column).setFormulas({run});
        i = end;
    }
    // What each formula gave, in the order the cells were entered.
    const office::Range written = sheet.range(box.firstRow, box.firstColumn, box.lastRow, box.lastColumn);
    const auto cellsOf = [](const QVector<office::CellBlock>& blocks) {
        QSet<std::pair<int, int>> cells;
        for (const office::CellBlock& b : blocks)
            for (int r = b.firstRow; r <= b.lastRow; ++r)
                for (int c = b.firstColumn; c <= b.lastColumn; ++c)
                    cells.insert({r, c});
        return cells;
    };
    const QSet<std::pair<int, int>> errors = cellsOf(written.errorCells());
    const QSet<std::pair<int, int>> empty = cellsOf(written.emptyCells());
    // Empties the queue as it is taken, so that the next flush doesn't write these cells again.
    const QVector<Entered> entered = std::exchange(m_entered, {});
    for (const Entered& e : entered) {
        // Errors are gathered in m_errors, which fill shows as one notice for the whole sheet,
        // while a formula with an empty result is told at once.
        if (errors.contains({e.row, e.column}))
            m_errors << QStringLiteral("%1!%2 :%3").arg(sheet.name(), sheet.cells(e.row, e.column).address(), e.text);
        else if (empty.contains({e.row, e.column}))
            notify({QStringLiteral("公式：(%1,%2)%3 ；").arg(e.row).arg(e.column).arg(e.text), ui::Icon::Exclamation,
                    QStringLiteral("错误")});
    }
}

} // namespace qm::reports
