/*
 * Keeps a grid widget in step with template lines: layOut builds the columns under a header row,
 * fill and appendLine write lines below it through setRow, and lines reads them back through
 * lineAt. The widget's cells are the sole state, so a cell that was edited is what lineAt returns.
 * An empty grid still has one blank data row, which isEmpty tells from a line by its number cell.
 * The free functions judge number texts and build price cells.
 */
#include "vouchers/templates/TemplateGrid.h"

#include "core/NumberText.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Twips.h"

#include <optional>

namespace qm::vouchers {

namespace {

// Indexed by the tcol constants: a column added or moved there has to be added or moved here at
// the same place.
const std::array<const char16_t*, tcol::Count> kTemplateGridCaptions = {
    u"序号", u"摘  要", u"科目代码", u"方向限制", u"方向", u"金额公式", u"是否数量", u"数量公式", u"单价"};

QString templateFlagText(bool on)
{
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

} // namespace

namespace {

// Sign, digits and one point in their places; how many digits there are.
std::optional<int> numberDigits(const QString& text)
{
    qsizetype i = 0;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+'))
        ++i;
    bool point = false;
    int digits = 0;
    for (; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'.' && !point)
            point = true;
        else if (c < u'0' || c > u'9')
            return std::nullopt;
        else
            ++digits;
    }
    // Zero digits is an answer of its own: "-" and "." return 0, so they pass as a number being
    // typed but not as a number, while "1e3" stops at the "e" and returns none.
    return digits;
}

} // namespace

bool templateCellIsNumber(const QString& text)
{
    const std::optional<int> digits = numberDigits(text);
    return digits && *digits > 0;
}

bool templateCellIsNumberSoFar(const QString& text)
{
    return !text.isEmpty() && numberDigits(text).has_value();
}

double templateCellNumber(const QString& text)
{
    return templateCellIsNumber(text) ? core::leadingNumber(text) : 0.0;
}

core::GridCell templatePriceCell(const QString& text)
{
    const std::optional<core::UnitPrice> price = core::UnitPrice::parse(text);
    return {text, price ? QVariant::fromValue(*price) : QVariant()};
}

void TemplateGrid::layOut(const TemplateGridWidths& widths)
{
    m_grid.clear();
    m_grid.setCols(tcol::Count);
    m_grid.setRows(2);
    m_grid.setFixedRows(1);
    m_grid.setFixedCols(0);
    m_grid.setRowHeight(0, ui::twips(500));
    for (int c = 0; c < tcol::Count; ++c) {
        m_grid.setTextMatrix(0, c, QString::fromUtf16(kTemplateGridCaptions[c]));
        m_grid.setColWidth(c, ui::twips(widths[c]));
        m_grid.setFixedAlignment(c, Qt::AlignCenter);
        // A designed width narrower than its caption widens to it.
        m_grid.fitColWidth(c);
    }
    m_grid.setColAlignment(tcol::Summary, Qt::AlignLeft | Qt::AlignVCenter);
    m_grid.setColAlignment(tcol::Code, Qt::AlignLeft | Qt::AlignVCenter);
    m_grid.setColAlignment(tcol::Dir, Qt::AlignCenter);
    for (int c : {tcol::Amount, tcol::Quantity, tcol::Price})
        m_grid.setColAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
    m_grid.setRow(0);
}

void TemplateGrid::empty()
{
    // Going down to the header first drops the old first line. With one line the grid already has
    // 2 rows, so asking for 2 straight away would leave that line's number in row 1 and isEmpty
    // would answer false.
    m_grid.setRows(1);
    m_grid.setRows(2);
    m_grid.setRow(0);
}

// With `lockAll` the lock cell reads "1" even for a line whose DirLock is false, so lineAt on that
// row gives back DirLock true, not the stored flag.
void TemplateGrid::setRow(int row, const TemplateLine& l, bool lockAll)
{
    // Amount and quantity are formula texts until the fill-in calculation evaluates them.
    const core::GridCells cells = {core::idCell(l.RowID),
                                   l.Summary,
                                   l.ClassCode,
                                   templateFlagText(lockAll || l.DirLock),
                                   l.Dir,
                                   l.Money,
                                   templateFlagText(l.IsQuantity),
                                   l.Quantity,
                                   core::numberCell(l.DJ, core::NumberForm::Plain)};
    core::setRowCells(m_grid, row, cells);
}

void TemplateGrid::appendLine(const TemplateLine& line)
{
    const bool wasEmpty = isEmpty();
    // The blank row takes the first line. With one line in place the grid grows from 2 rows to 3
    // and the new line lands in row 2.
    if (!wasEmpty)
        m_grid.setRows(m_grid.rows() + 1);
    setRow(m_grid.rows() - 1, line);
    if (wasEmpty)
        m_grid.setRow(1);
}

void TemplateGrid::fill(const QVector<TemplateLine>& lines, bool lockAll)
{
    empty();
    if (lines.isEmpty())
        return;
    m_grid.setRows(1 + int(lines.size()));
    for (int i = 0; i < lines.size(); ++i)
        setRow(i + 1, lines[i], lockAll);
    m_grid.setRow(1);
}

TemplateLine TemplateGrid::lineAt(int row) const
{
    TemplateLine l;
    l.RowID = m_grid.cellAs<int>(row, tcol::Number).value_or(0);
    l.Summary = m_grid.textMatrix(row, tcol::Summary);
    l.ClassCode = m_grid.textMatrix(row, tcol::Code);
    // The two flags treat a blank cell differently: anything but "0" counts as locked, while a
    // quantity line needs exactly "1".
    l.DirLock = m_grid.textMatrix(row, tcol::DirLock) != u"0";
    l.Dir = m_grid.textMatrix(row, tcol::Dir);
    l.Money = m_grid.textMatrix(row, tcol::Amount);
    l.IsQuantity = m_grid.textMatrix(row, tcol::QuantityFlag) == u"1";
    l.Quantity = m_grid.textMatrix(row, tcol::Quantity);
    l.DJ = m_grid.cellAs<core::UnitPrice>(row, tcol::Price).value_or(core::UnitPrice());
    return l;
}

QVector<TemplateLine> TemplateGrid::lines() const
{
    QVector<TemplateLine> out;
    for (int row = 1; row <= lineRows(); ++row)
        out.push_back(lineAt(row));
    return out;
}

bool TemplateGrid::isEmpty() const
{
    // The cell's text is tested, not its value, because 0 is a valid line number.
    return m_grid.rows() < 2 || (m_grid.rows() == 2 && m_grid.textMatrix(1, tcol::Number).isEmpty());
}

int TemplateGrid::lineRows() const
{
    return isEmpty() ? 0 : m_grid.rows() - 1;
}

} // namespace qm::vouchers
