/*
 * Keeps the set-up grid as plain text cells and converts between them and the stored fields.
 * Selecting a kind lays the cells out with defaults; double-clicks and keys then edit them, fill
 * overwrites them from a stored row, and save reads them back. The marks and numbers live only in
 * the cells, so laying out again discards what was entered. The window kind decides the captions,
 * the keys accepted and how many columns noColumnMarked checks.
 */
#include "statistics/common/ValueColumns.h"

#include "core/CodeHelpers.h"
#include "core/NumberText.h"

namespace qm::statistics {

const QString ValueColumns::kUsed = QStringLiteral("√");
const QString ValueColumns::kUnused = QStringLiteral("×");
const QString ValueColumns::kFirstTip = QStringLiteral("双击改变指标有效选择，默认小数位数为2，最多9位");

namespace {

const QString kIndicatorTip = QStringLiteral("双击改变指标有效选择，默认小数位数为2，最大9位");
const QString kDefaultDecimals = QStringLiteral("2");
const QString kNotUsed = QStringLiteral("-");

} // namespace

ValueColumns::ValueColumns(Window window) : m_window(window), m_kind(Kind::Indicator), m_toolTip(kFirstTip)
{
    // The indicator window starts laid out for an indicator; the template editor starts empty.
    if (window == Window::Indicators)
        layIndicator();
}

QString ValueColumns::cell(int row, int col) const
{
    // Out of range reads as empty text, so a caller may ask before any layout has made rows.
    if (row < 0 || row >= rows() || col < 0 || col >= cols())
        return {};
    return m_cells.at(row).at(col);
}

void ValueColumns::setCell(int row, int col, const QString& text)
{
    if (row >= 0 && row < rows() && col >= 0 && col < cols())
        m_cells[row][col] = text;
}

void ValueColumns::setColumnHeads(const std::array<QString, kValueColumns>& upper,
                                  const std::array<QString, kValueColumns>& heads)
{
    m_upper = upper;
    m_heads = heads;
}

void ValueColumns::clearCells(int rowCount)
{
    m_cells = QVector<QStringList>(rowCount, QStringList(cols(), QString()));
}

void ValueColumns::layIndicator()
{
    // One heading row plus one row per value column, five in all.
    clearCells(kValueColumns + 1);
    m_layout = Layout::Indicator;
    const QString title = QStringLiteral("报表指标");
    m_cells[0] = {title, title, title, QStringLiteral("小数位数"), QStringLiteral("有效选择")};
    const bool indicators = m_window == Window::Indicators;
    for (int r = 1; r <= kValueColumns; ++r) {
        // On the indicator window, columns 1 and 2 fall under 宾栏1, columns 3 and 4 under 宾栏2.
        const QString group = indicators ? QStringLiteral("宾栏%1").arg(r <= 2 ? 1 : 2) : QStringLiteral("宾栏");
        const QString head = indicators ? QStringLiteral("第%1列").arg(r) : QStringLiteral("%1列").arg(r);
        m_cells[r] = {QStringLiteral("统计指标"), group, head, kDefaultDecimals, kUsed};
    }
}

void ValueColumns::layFlag()
{
    clearCells(2);
    m_layout = Layout::Flag;
    const QString title = QStringLiteral("报表指标");
    m_cells[0] = {title, title, title, QStringLiteral("长度位数"), QStringLiteral("有效选择")};
    if (m_window == Window::Indicators) {
        m_cells[1] = {QStringLiteral("统计标志"), QStringLiteral("统计标志"), QStringLiteral("长度位数"), QStringLiteral("0"),
                      kUsed};
    } else {
        const QString both = QStringLiteral("统计标志/长度位数");
        m_cells[1] = {both, both, both, QStringLiteral("0"), kUsed};
    }
}

void ValueColumns::selectKind(Kind kind)
{
    // Kind::None changes only m_kind; the cells and the tooltip stay.
    m_kind = kind;
    if (kind == Kind::Flag) {
        layFlag();
        m_toolTip = m_window == Window::Indicators ? QStringLiteral("标志长度最大500位")
                                                   : QStringLiteral("标志有效选择和长度不随报表改变！");
    } else if (kind == Kind::Indicator) {
        layIndicator();
        // layIndicator has just written generic captions, so the template's own headings must
        // replace them afterwards; row r takes entry r - 1.
        if (m_window == Window::Template)
            for (int r = 1; r <= kValueColumns; ++r) {
                m_cells[r][1] = m_upper[r - 1];
                m_cells[r][2] = m_heads[r - 1];
            }
        m_toolTip = kIndicatorTip;
    }
}

void ValueColumns::doubleClick(int row)
{
    if (m_kind != Kind::Indicator || row < 1 || row >= rows())
        return;
    // Any mark other than √ switches to used. The decimals are reset too: a row with √ and 4
    // becomes × and -, and the next double-click gives √ and 2, not 4.
    const bool used = cell(row, kMarkCol) != kUsed;
    setCell(row, kMarkCol, used ? kUsed : kUnused);
    setCell(row, kDecimalsCol, used ? kDefaultDecimals : kNotUsed);
}

void ValueColumns::keyPress(int row, QChar key)
{
    if (row < 1 || row >= rows())
        return;
    const bool digit = key >= u'0' && key <= u'9';
    if (m_kind == Kind::Flag) {
        if (m_window == Window::Template)
            return;
        // The length is edited as text at its end: Backspace on "0" leaves an empty cell, and 5
        // and 0 then give "50"; without the Backspace the cell would hold "050".
        QString length = cell(row, kDecimalsCol);
        if (key == u'\b' && !length.isEmpty())
            length.chop(1);
        else if (digit)
            length += key;
        setCell(row, kDecimalsCol, length);
        return;
    }
    // Here a key replaces the whole cell, so typing 1 and then 2 leaves 2; the use mark is not
    // touched.
    if (digit || (key == u'-' && m_window == Window::Indicators))
        setCell(row, kDecimalsCol, QString(key));
}

void ValueColumns::fill(const ValueSettings& stored, bool carriesValues)
{
    if (!carriesValues)
        return;
    if (stored.tjzb) {
        // Selected first, since laying out the cells would wipe values written before it.
        selectKind(Kind::Indicator);
        // One digit per value column: "1010" marks columns 1 and 3 as used.
        const QString mask = maskText(stored.valuType);
        for (int r = 1; r <= kValueColumns; ++r) {
            const std::optional<int> d = stored.decimals[r - 1];
            // Null becomes an empty cell, which keeps it apart from a negative number, shown as -.
            setCell(r, kDecimalsCol, !d ? QString() : *d < 0 ? kNotUsed : QString::number(*d));
            setCell(r, kMarkCol, mask.at(r - 1) == u'1' ? kUsed : kUnused);
        }
        return;
    }
    selectKind(Kind::Flag);
    setCell(1, kMarkCol, kUsed);
    setCell(1, kDecimalsCol, stored.flagLength ? QString::number(*stored.flagLength) : QString());
}

ValueSettings ValueColumns::save(bool carriesValues) const
{
    ValueSettings out;
    // Returns the defaults: tjzb false, mask 0, decimals -1 and length 0.
    if (!carriesValues || m_kind == Kind::None)
        return out;
    if (m_kind == Kind::Flag) {
        out.flagLength = flagLengthEntered();
        return out;
    }
    out.tjzb = true;
    QString marks;
    for (int r = 1; r <= kValueColumns; ++r) {
        const QString mark = cell(r, kMarkCol);
        // An unmarked column stores -1 whatever its decimals cell holds, and fill shows that as -
        // again.
        out.decimals[r - 1] = mark == kUnused ? -1 : core::leadingWholeNumber(cell(r, kDecimalsCol));
        marks += mark == kUsed ? QStringLiteral("1") : mark == kUnused ? QStringLiteral("0") : mark;
    }
    out.valuType = BIN_to_DEC(marks);
    return out;
}

int ValueColumns::flagLengthEntered() const
{
    return core::leadingWholeNumber(cell(1, kDecimalsCol));
}

bool ValueColumns::noColumnMarked() const
{
    const int checked = m_window == Window::Indicators ? kValueColumns : 2;
    // Anything but × counts as marked, an empty cell too, so a grid without rows gives false.
    for (int r = 1; r <= checked; ++r)
        if (cell(r, kMarkCol) != kUnused)
            return false;
    return true;
}

int ValueColumns::BIN_to_DEC(const QString& text)
{
    return core::BIN_to_DEC(text);
}

QString ValueColumns::DEC_to_BIN(int number, int width)
{
    return core::DEC_to_BIN(number, width);
}

} // namespace qm::statistics
