/*
 * Shows one item model through four table views: the grid itself for the scrolling cells, and
 * three more for the fixed rows, the fixed columns and the corner where they cross. m_rows and
 * m_cols hold the sizes and fixed counts, and apply copies them into the headers of all four
 * views. The current cell and the selection's other end live in m_row, m_col, m_rowSel and
 * m_colSel; Qt's current index and selection are set from them under m_syncing, so that
 * currentChanged does not take the grid's own updates for moves. Mouse events of the bands come in
 * through eventFilter and share handleMouse with the grid's own.
 */
#include "platform/ui/FlexGrid.h"

#include "platform/ui/FixedBand.h"
#include "platform/ui/FlexGridDelegate.h"
#include "platform/ui/Twips.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QWheelEvent>

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace qm::ui {

namespace {

// Sets a flag for the lifetime of a scope: the grid's own changes of Qt's current index and
// selection are not moves of the current cell.
class Guard {
public:
    // Keeps the earlier value rather than assuming false, so that a guard inside another one
    // leaves the flag set until the outer scope ends.
    explicit Guard(bool& flag) : m_flag(flag), m_old(flag) { m_flag = true; }
    ~Guard() { m_flag = m_old; }
    Guard(const Guard&) = delete;
    Guard& operator=(const Guard&) = delete;

private:
    bool& m_flag;
    bool m_old;
};

bool looksNumeric(const QString& text)
{
    QString t = text.trimmed();
    t.remove(u',');
    bool ok = false;
    t.toDouble(&ok);
    return ok;
}

} // namespace

// The order matters here. The four views get their model before the grid connects to its signals,
// and Qt calls slots in the order of connection, so the headers already have the new sections when
// onInserted sizes them. The first rows and columns are added only after that, so that they pass
// through onInserted like later ones and fill the axes and the alignment lists.
FlexGrid::FlexGrid(QWidget* parent)
    : QTableWidget(parent),
      m_delegate(new FlexGridDelegate(this)),
      m_topHeader(new FixedBand(Qt::Horizontal, this)),
      m_leftHeader(new FixedBand(Qt::Vertical, this))
{
    m_rows.setDefaultSize(std::max(twips(240), fontMetrics().height() + 4));
    m_cols.setDefaultSize(twips(960));
    setHorizontalHeader(m_topHeader);
    setVerticalHeader(m_leftHeader);
    setItemDelegate(m_delegate);
    setEditTriggers(NoEditTriggers);
    setSelectionMode(NoSelection); // the grid selects itself, from its own state
    setTabKeyNavigation(false);
    setAutoScroll(false);
    setWordWrap(false);
    setHorizontalScrollMode(ScrollPerItem);
    setVerticalScrollMode(ScrollPerItem);

    m_top = FixedBand::createView(m_topHeader, model(), m_delegate);
    m_left = FixedBand::createView(m_leftHeader, model(), m_delegate);
    m_corner = FixedBand::createView(this, model(), m_delegate);
    m_topHeader->setView(m_top);
    m_leftHeader->setView(m_left);
    for (QTableView* v : {static_cast<QTableView*>(this), m_top, m_left, m_corner}) {
        v->horizontalHeader()->setDefaultSectionSize(m_cols.defaultSize());
        v->verticalHeader()->setDefaultSectionSize(m_rows.defaultSize());
    }
    for (QTableView* v : {m_top, m_left, m_corner})
        v->viewport()->installEventFilter(this);
    // A scroll bar cuts a value to its range. An offset set before the band's range has grown
    // would stay too small, so it is set again whenever the range changes.
    connect(m_top->horizontalScrollBar(), &QScrollBar::rangeChanged, this, &FlexGrid::syncOffsets);
    connect(m_left->verticalScrollBar(), &QScrollBar::rangeChanged, this, &FlexGrid::syncOffsets);

    connect(model(), &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex&, int first, int last) { onInserted(m_rows, first, last); });
    connect(model(), &QAbstractItemModel::rowsRemoved, this,
            [this](const QModelIndex&, int first, int last) { onRemoved(m_rows, first, last); });
    connect(model(), &QAbstractItemModel::columnsInserted, this,
            [this](const QModelIndex&, int first, int last) { onInserted(m_cols, first, last); });
    connect(model(), &QAbstractItemModel::columnsRemoved, this,
            [this](const QModelIndex&, int first, int last) { onRemoved(m_cols, first, last); });
    connect(model(), &QAbstractItemModel::dataChanged, this, [this] {
        if (!m_mergeRows.isEmpty() || !m_mergeCols.isEmpty())
            updateSpans();
    });

    setRowCount(2);
    setColumnCount(2);
    updateBands();
    showCurrent();
}

// The base classes destroy the model and the child views after this class's members are gone.
// Signals sent during that time would reach lambdas that use m_rows and m_cols, so the connections
// are cut first.
FlexGrid::~FlexGrid()
{
    disconnect(model(), nullptr, this, nullptr);
    disconnect(m_top->horizontalScrollBar(), nullptr, this, nullptr);
    disconnect(m_left->verticalScrollBar(), nullptr, this, nullptr);
    for (QTableView* v : {m_top, m_left, m_corner})
        v->viewport()->removeEventFilter(this);
}

// ---- size ---------------------------------------------------------------------------------

void FlexGrid::setCount(GridAxis& axis, int count)
{
    if (count < axis.fixed())
        throw std::invalid_argument("FlexGrid: fewer rows or columns than fixed ones");
    {
        // Removing lines can make Qt pick another current index. The guard keeps currentChanged
        // from reporting that as a move; clampCurrent settles the cell once the new count stands.
        Guard guard(m_syncing);
        if (axis.orientation() == Qt::Vertical)
            setRowCount(count);
        else
            setColumnCount(count);
    }
    clampCurrent();
}

// Everything derived from the fixed count is redone: which view shows which line, the bands'
// thickness, the merged runs (they stop at the fixed edge) and the selection, which starts after
// the fixed lines when it covers whole rows or columns.
void FlexGrid::setFixed(GridAxis& axis, int fixed)
{
    axis.setFixed(fixed);
    applyAll();
    updateBands();
    updateSpans();
    showSelection();
}

// Index -1 gives every line of the axis the same size. A size of 0 hides the line in all four
// views; only a fixed line changes the thickness of a band.
void FlexGrid::setSize(GridAxis& axis, int index, int size)
{
    if (index == -1) {
        for (int i = 0; i < axis.count(); ++i)
            setSize(axis, i, size);
        return;
    }
    axis.setSize(index, size);
    apply(axis, index);
    if (axis.isFixed(index))
        updateBands();
}

// ---- current cell and selection -----------------------------------------------------------

void FlexGrid::setRow(int row)
{
    checkCell(row, std::max(0, std::min(m_col, cols() - 1)));
    moveTo(row, m_col, false);
}

void FlexGrid::setCol(int col)
{
    checkCell(std::max(0, std::min(m_row, rows() - 1)), col);
    moveTo(m_row, col, false);
}

void FlexGrid::setRowSel(int row)
{
    checkCell(row, std::max(0, std::min(m_colSel, cols() - 1)));
    extendTo(row, m_colSel, false);
}

void FlexGrid::setColSel(int col)
{
    checkCell(std::max(0, std::min(m_rowSel, rows() - 1)), col);
    extendTo(m_rowSel, col, false);
}

void FlexGrid::setSelectionUnit(SelectionUnit unit)
{
    m_unit = unit;
    showSelection();
}

// Moves the current cell and shrinks the selection to it. leaveCell goes out while m_row and m_col
// still name the old cell, the other three signals once they name the new one. A move to the same
// cell only drops an extended selection and sends at most selChange. The target is not checked
// here, so callers pass a cell that exists.
void FlexGrid::moveTo(int row, int col, bool byUser)
{
    if (row == m_row && col == m_col) {
        extendTo(row, col, byUser);
        return;
    }
    emit leaveCell();
    m_row = row;
    m_col = col;
    m_rowSel = row;
    m_colSel = col;
    showCurrent();
    showSelection();
    if (byUser)
        scrollTo(model()->index(row, col));
    emit enterCell();
    emit rowColChange();
    emit selChange();
}

// Moves only the far end of the selection; m_row and m_col stay as its anchor, and nothing is sent
// when the end is already there.
void FlexGrid::extendTo(int rowSel, int colSel, bool byUser)
{
    if (rowSel == m_rowSel && colSel == m_colSel)
        return;
    m_rowSel = rowSel;
    m_colSel = colSel;
    showSelection();
    if (byUser)
        scrollTo(model()->index(rowSel, colSel));
    emit selChange();
}

void FlexGrid::showCurrent()
{
    if (m_row >= rows() || m_col >= cols())
        return;
    Guard guard(m_syncing);
    // NoUpdate leaves the selection alone; showSelection sets that separately.
    selectionModel()->setCurrentIndex(model()->index(m_row, m_col), QItemSelectionModel::NoUpdate);
}

// Draws the selection from the two corners without changing them. By row, with m_row 3, m_rowSel
// 5, one fixed column and six columns in all, it selects rows 3 to 5 across columns 1 to 5.
void FlexGrid::showSelection()
{
    if (rows() == 0 || cols() == 0)
        return;
    Guard guard(m_syncing);
    int r0 = std::min(m_row, m_rowSel), r1 = std::max(m_row, m_rowSel);
    int c0 = std::min(m_col, m_colSel), c1 = std::max(m_col, m_colSel);
    if (m_unit == SelectionUnit::ByRow) {
        c0 = m_cols.fixed();
        c1 = cols() - 1;
    } else if (m_unit == SelectionUnit::ByColumn) {
        r0 = m_rows.fixed();
        r1 = rows() - 1;
    }
    // A single cell in the free mode is only the current cell and is not drawn as selected. The
    // other tests catch a grid with nothing but fixed lines, where the start lies past the end,
    // and corners that the grid no longer reaches.
    if ((r0 == r1 && c0 == c1 && m_unit == SelectionUnit::Free) || r0 > r1 || c0 > c1 || r1 >= rows() || c1 >= cols()) {
        selectionModel()->clearSelection();
        return;
    }
    selectionModel()->select(QItemSelection(model()->index(r0, c0), model()->index(r1, c1)), QItemSelectionModel::ClearAndSelect);
}

// Brings the current cell back inside after lines were removed: with current row 9 and five rows
// left it becomes row 4, and the selection shrinks to it. There is no leaveCell, because the old
// cell is gone. If only the selection's far end was outside, it is pulled in without a signal.
// With no rows at all m_row keeps its number.
void FlexGrid::clampCurrent()
{
    bool moved = false;
    if (m_row >= rows() && rows() > 0) {
        m_row = rows() - 1;
        moved = true;
    }
    if (m_col >= cols() && cols() > 0) {
        m_col = cols() - 1;
        moved = true;
    }
    if (moved) {
        m_rowSel = m_row;
        m_colSel = m_col;
    }
    m_rowSel = std::min(m_rowSel, std::max(0, rows() - 1));
    m_colSel = std::min(m_colSel, std::max(0, cols() - 1));
    showCurrent();
    showSelection();
    if (moved) {
        emit enterCell();
        emit rowColChange();
        emit selChange();
    }
}

// Qt calls this for each change of its current index, including those the grid makes itself;
// m_syncing and the comparison with m_row and m_col filter these out, which also keeps moveTo and
// showCurrent from calling each other in a circle.
void FlexGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTableWidget::currentChanged(current, previous);
    if (m_syncing || !current.isValid() || (current.row() == m_row && current.column() == m_col))
        return;
    // Moved through the table's own interface: a move like any other.
    moveTo(current.row(), current.column(), false);
}

// ---- cells ------------------------------------------------------------------------------------

void FlexGrid::checkCell(int row, int col) const
{
    if (row < 0 || row >= rows() || col < 0 || col >= cols())
        throw std::out_of_range("FlexGrid: subscript out of range");
}

// Creates the item on first use, and the table owns it from setItem on. Readers use item() instead
// and take a null as an empty cell, so that looking at a grid does not fill it with items.
QTableWidgetItem* FlexGrid::cell(int row, int col)
{
    checkCell(row, col);
    QTableWidgetItem* it = item(row, col);
    if (!it) {
        it = new QTableWidgetItem;
        setItem(row, col, it);
    }
    return it;
}

QString FlexGrid::textMatrix(int row, int col) const
{
    checkCell(row, col);
    const QTableWidgetItem* it = item(row, col);
    return it ? it->text() : QString();
}

// An empty text for a cell without an item changes nothing, so none is created. A value kept under
// ValueRole belongs to the old text and is dropped with it; otherwise cellContent and the sorting
// would go on using it.
void FlexGrid::setTextMatrix(int row, int col, const QString& text)
{
    checkCell(row, col);
    QTableWidgetItem* it = item(row, col);
    if (text.isEmpty() && !it)
        return;
    if (it && it->data(ValueRole).isValid())
        it->setData(ValueRole, QVariant());
    cell(row, col)->setText(text);
}

void FlexGrid::setCell(int row, int col, const QString& text, const QVariant& value)
{
    // The text has to come first, since setTextMatrix clears the kept value. An invalid value
    // therefore leaves a cell with its text alone.
    setTextMatrix(row, col, text);
    if (value.isValid())
        cell(row, col)->setData(ValueRole, value);
}

QVariant FlexGrid::cellValue(int row, int col) const
{
    checkCell(row, col);
    const QTableWidgetItem* it = item(row, col);
    return it ? it->data(ValueRole) : QVariant();
}

QVariant FlexGrid::cellContent(int row, int col) const
{
    const QVariant value = cellValue(row, col);
    return value.isValid() ? value : QVariant(textMatrix(row, col));
}

QVariantList FlexGrid::rowContents(int row) const
{
    QVariantList out;
    for (int c = 0; c < cols(); ++c)
        out << cellContent(row, c);
    return out;
}

// Answers an empty text for a position outside the grid, where most of the other cell readers
// throw.
QString FlexGrid::shownText(int row, int col) const
{
    if (row < 0 || row >= rows() || col < 0 || col >= cols())
        return {};
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    // The cell as the view hands it to its delegate: its size less the grid line.
    const int line = showGrid() ? 1 : 0;
    option.rect = QRect(0, 0, colWidth(col) - line, rowHeight(row) - line);
    return m_delegate->shownText(option, model()->index(row, col));
}

// Only ever widens the column, and leaves a hidden one hidden. All rows count, the fixed ones too,
// each text measured in the cell's own font if it has one. With a focus margin of 2 the allowance
// is 2 * (2 + 1) + 2 = 8, so a widest text of 50 pixels asks for 58.
void FlexGrid::fitColWidth(int col)
{
    if (colWidth(col) == 0)
        return;
    // The text margins an item view leaves on either side of a cell's text, the grid line the
    // column holds, and a pixel for a text whose true advance is a fraction above the rounded one:
    // without them the widest text is still elided.
    const int margins = 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1) + 2;
    int widest = 0;
    for (int r = 0; r < rows(); ++r) {
        const QTableWidgetItem* it = item(r, col);
        if (!it || it->text().isEmpty())
            continue;
        const QVariant font = it->data(Qt::FontRole);
        const QFontMetrics metrics(font.isValid() ? font.value<QFont>() : this->font());
        widest = std::max(widest, metrics.horizontalAdvance(it->text()));
    }
    if (widest + margins > colWidth(col))
        setColWidth(col, widest + margins);
}

// Takes the cells between the two corners, not the whole rows or columns that showSelection may
// draw. Cells are parted by tabs and rows by a carriage return, with none after the last row.
QString FlexGrid::clip() const
{
    const int r0 = std::min(m_row, m_rowSel), r1 = std::max(m_row, m_rowSel);
    const int c0 = std::min(m_col, m_colSel), c1 = std::max(m_col, m_colSel);
    QStringList lines;
    for (int r = r0; r <= r1 && r < rows(); ++r) {
        QStringList cells;
        for (int c = c0; c <= c1 && c < cols(); ++c)
            cells.append(textMatrix(r, c));
        lines.append(cells.join(u'\t'));
    }
    return lines.join(u'\r');
}

// Fills the selection from its upper left corner. Cells of the text beyond the selection are
// ignored, and selected cells that the text does not reach keep their content. An empty text still
// splits into one empty cell and so empties the first one.
void FlexGrid::setClip(const QString& text)
{
    const int r0 = std::min(m_row, m_rowSel), r1 = std::max(m_row, m_rowSel);
    const int c0 = std::min(m_col, m_colSel), c1 = std::max(m_col, m_colSel);
    QString normalized = text;
    // The pair is replaced before the single line feed; the other way round each Windows line end
    // would become two carriage returns and add an empty row.
    normalized.replace(QStringLiteral("\r\n"), QStringLiteral("\r")).replace(u'\n', u'\r');
    QStringList lines = normalized.split(u'\r');
    if (lines.size() > 1 && lines.constLast().isEmpty())
        lines.removeLast(); // the end of the last row, not a row of its own
    for (int i = 0; i < lines.size() && r0 + i <= r1; ++i) {
        const QStringList cells = lines.at(i).split(u'\t');
        for (int j = 0; j < cells.size() && c0 + j <= c1; ++j)
            setTextMatrix(r0 + i, c0 + j, cells.at(j));
    }
}

// Deletes the items of all cells, fixed ones included, and with them their colours, fonts,
// pictures and kept values. Counts, sizes and column alignments stay. Qt drops its selection as
// well, so both are set again from the grid's own state.
void FlexGrid::clear()
{
    {
        Guard guard(m_syncing);
        clearContents();
    }
    showCurrent();
    showSelection();
}

// Row -1 appends, and so does a row equal to the count. Cells beyond the last column are dropped.
void FlexGrid::addItem(const QString& tabSeparated, int row)
{
    if (row == -1)
        row = rows();
    if (row < 0 || row > rows())
        throw std::out_of_range("FlexGrid: subscript out of range");
    {
        Guard guard(m_syncing);
        insertRow(row);
    }
    const QStringList cells = tabSeparated.split(u'\t');
    for (int c = 0; c < cells.size() && c < cols(); ++c)
        setTextMatrix(row, c, cells.at(c));
    // The current cell keeps its number, not its content. After an insertion above current row 3
    // Qt's index has moved on to 4 with the old row; this puts it back to 3, and no signal is
    // sent.
    showCurrent();
    showSelection();
}

// The rows below move up, so m_row may now name what was the next row. Signals are sent only if
// the current cell lay past the new end and clampCurrent had to move it.
void FlexGrid::removeItem(int row)
{
    if (row < 0 || row >= rows())
        throw std::out_of_range("FlexGrid: subscript out of range");
    {
        Guard guard(m_syncing);
        removeRow(row);
    }
    clampCurrent();
}

// ---- looks --------------------------------------------------------------------------------------

QColor FlexGrid::cellBackColor(int row, int col) const
{
    checkCell(row, col);
    const QTableWidgetItem* it = item(row, col);
    return it ? it->data(Qt::BackgroundRole).value<QColor>() : QColor();
}

// An invalid colour takes the cell's own colour away, and cellBackColor then answers an invalid
// one again.
void FlexGrid::setCellBackColor(int row, int col, const QColor& color)
{
    cell(row, col)->setData(Qt::BackgroundRole, color.isValid() ? QVariant(color) : QVariant());
}

QColor FlexGrid::cellForeColor(int row, int col) const
{
    checkCell(row, col);
    const QTableWidgetItem* it = item(row, col);
    return it ? it->data(Qt::ForegroundRole).value<QColor>() : QColor();
}

void FlexGrid::setCellForeColor(int row, int col, const QColor& color)
{
    cell(row, col)->setData(Qt::ForegroundRole, color.isValid() ? QVariant(color) : QVariant());
}

// Starts from the cell's own font if it has one, else from the grid's, so that only the weight
// changes.
void FlexGrid::setCellFontBold(int row, int col, bool bold)
{
    QTableWidgetItem* it = cell(row, col);
    QFont f = it->data(Qt::FontRole).isValid() ? it->font() : font();
    f.setBold(bold);
    it->setFont(f);
}

void FlexGrid::setCellFont(int row, int col, const QFont& font)
{
    cell(row, col)->setFont(font);
}

QPixmap FlexGrid::cellPicture(int row, int col) const
{
    checkCell(row, col);
    const QTableWidgetItem* it = item(row, col);
    return it ? it->data(Qt::DecorationRole).value<QPixmap>() : QPixmap();
}

void FlexGrid::setCellPicture(int row, int col, const QPixmap& picture)
{
    cell(row, col)->setData(Qt::DecorationRole, picture.isNull() ? QVariant() : QVariant(picture));
}

// An alignment of 0 removes the cell's own setting, and effectiveAlignment falls back to the
// column's.
void FlexGrid::setCellAlignment(int row, int col, Qt::Alignment alignment)
{
    cell(row, col)->setData(Qt::TextAlignmentRole, alignment ? QVariant(static_cast<int>(alignment)) : QVariant());
}

Qt::Alignment FlexGrid::colAlignment(int col) const
{
    if (col < 0 || col >= cols())
        throw std::out_of_range("FlexGrid: subscript out of range");
    return m_colAlignments.at(static_cast<std::size_t>(col));
}

void FlexGrid::setColAlignment(int col, Qt::Alignment alignment)
{
    if (col < 0 || col >= cols())
        throw std::out_of_range("FlexGrid: subscript out of range");
    // The list has one entry for each column, which onInserted and onRemoved keep in step. No item
    // changes, so the repaint has to be asked for.
    m_colAlignments[static_cast<std::size_t>(col)] = alignment;
    viewport()->update();
}

Qt::Alignment FlexGrid::fixedAlignment(int col) const
{
    if (col < 0 || col >= cols())
        throw std::out_of_range("FlexGrid: subscript out of range");
    return m_fixedAlignments.at(static_cast<std::size_t>(col));
}

void FlexGrid::setFixedAlignment(int col, Qt::Alignment alignment)
{
    if (col < 0 || col >= cols())
        throw std::out_of_range("FlexGrid: subscript out of range");
    m_fixedAlignments[static_cast<std::size_t>(col)] = alignment;
    for (QTableView* v : {m_top, m_left, m_corner})
        v->viewport()->update();
}

// The cell's own alignment wins and is used as it is. Otherwise fixed rows take the column's fixed
// alignment and all other rows its normal one, and a missing half is filled in: "12.5" goes to the
// right, "Total" to the left, and both to the middle of the row's height.
Qt::Alignment FlexGrid::effectiveAlignment(int row, int col) const
{
    const QTableWidgetItem* it = item(row, col);
    if (it && it->data(Qt::TextAlignmentRole).isValid())
        return Qt::Alignment(it->data(Qt::TextAlignmentRole).toInt());
    const auto c = static_cast<std::size_t>(col);
    Qt::Alignment a = row < m_rows.fixed() ? m_fixedAlignments.at(c) : m_colAlignments.at(c);
    if (!(a & Qt::AlignHorizontal_Mask))
        a |= it && looksNumeric(it->text()) ? Qt::AlignRight : Qt::AlignLeft;
    if (!(a & Qt::AlignVertical_Mask))
        a |= Qt::AlignVCenter;
    return a;
}

// The code counts down each column of a three by three square: code / 3 gives the horizontal place
// and code % 3 the vertical one. Code 5 gives 1 and 2, which is centred at the bottom. A code
// outside 0 to 8 gives no alignment, which leaves the choice to effectiveAlignment.
Qt::Alignment FlexGrid::flexAlignment(int code)
{
    if (code < 0 || code > 8)
        return {};
    static const Qt::Alignment horizontal[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
    static const Qt::Alignment vertical[] = {Qt::AlignTop, Qt::AlignVCenter, Qt::AlignBottom};
    return horizontal[code / 3] | vertical[code % 3];
}

// ---- sizes and bands ---------------------------------------------------------------------

QTableView* FlexGrid::view(Band band) const
{
    switch (band) {
    case Band::Top: return m_top;
    case Band::Left: return m_left;
    case Band::Corner: return m_corner;
    case Band::Main: break;
    }
    return const_cast<FlexGrid*>(this);
}

FlexGrid::Band FlexGrid::bandOf(int row, int col) const
{
    const bool fixedRow = row < m_rows.fixed();
    const bool fixedCol = col < m_cols.fixed();
    if (fixedRow)
        return fixedCol ? Band::Corner : Band::Top;
    return fixedCol ? Band::Left : Band::Main;
}

// With one fixed row, row 0 is shown by the top band and the corner and hidden in the other two
// views, while row 5 stays unhidden in all four. A line of size 0 is hidden everywhere.
bool FlexGrid::shownIn(Band band, const GridAxis& axis, int index) const
{
    if (axis.size(index) == 0)
        return false;
    // The cells view and the band beside the fixed rows (columns) leave those out; the bands that
    // hold them keep the rest, which lie beyond their edge and never come into view, so that a
    // long list hides nothing.
    const bool rowsAxis = axis.orientation() == Qt::Vertical;
    const bool holdsFixed = rowsAxis ? (band == Band::Top || band == Band::Corner) : (band == Band::Left || band == Band::Corner);
    return holdsFixed || !axis.isFixed(index);
}

namespace {

QHeaderView* headerOf(const QTableView* view, const GridAxis& axis)
{
    return axis.orientation() == Qt::Vertical ? view->verticalHeader() : view->horizontalHeader();
}

} // namespace

// Carries one line's size and visibility from the axis to the four headers; nothing else here sets
// them line by line.
void FlexGrid::apply(const GridAxis& axis, int index)
{
    // Only what changes: each change of a header's sections costs a pass over all of them.
    const int size = axis.size(index);
    for (Band b : {Band::Main, Band::Top, Band::Left, Band::Corner}) {
        QHeaderView* h = headerOf(view(b), axis);
        const bool hide = !shownIn(b, axis, index);
        // A hidden section reports size 0, so its real size cannot be compared and is set again;
        // the header keeps it for when the section is shown. Size 0 itself is never passed on, as
        // hiding does that job.
        if (size > 0 && (h->isSectionHidden(index) || h->sectionSize(index) != size))
            h->resizeSection(index, size);
        if (h->isSectionHidden(index) != hide)
            h->setSectionHidden(index, hide);
    }
}

void FlexGrid::applyAll()
{
    for (int r = 0; r < rows(); ++r)
        apply(m_rows, r);
    for (int c = 0; c < cols(); ++c)
        apply(m_cols, c);
}

// To be called after any change to the fixed lines' sizes or number. The corner is needed only
// where both kinds of fixed lines exist.
void FlexGrid::updateBands()
{
    const int top = m_rows.fixedExtent();
    const int left = m_cols.fixedExtent();
    m_topHeader->setThickness(top);
    m_leftHeader->setThickness(left);
    m_corner->setVisible(top > 0 && left > 0);
    updateGeometries();
}

// Qt also calls this by itself, for instance on a resize. The corner belongs to no layout and is
// placed by hand, up and left of the cells by the bands' thickness: with the cells at (61, 41) and
// bands of 60 and 40 it lies at (1, 1).
void FlexGrid::updateGeometries()
{
    QTableWidget::updateGeometries();
    if (!m_corner)
        return; // still being built
    const QRect vg = viewport()->geometry();
    m_corner->setGeometry(vg.left() - m_leftHeader->thickness(), vg.top() - m_topHeader->thickness(), m_leftHeader->thickness(),
                          m_topHeader->thickness());
    m_corner->raise();
    syncOffsets();
}

// The bands follow before scroll is sent, so that a receiver finds all views aligned.
void FlexGrid::scrollContentsBy(int dx, int dy)
{
    QTableWidget::scrollContentsBy(dx, dy);
    syncOffsets();
    emit scroll();
}

void FlexGrid::syncOffsets()
{
    if (!m_top || !m_left)
        return;
    // The fixed rows scroll sideways with the cells, the fixed columns up and down. The bands
    // scroll by pixels, so that they follow whatever offset the cells took.
    m_top->horizontalScrollBar()->setValue(horizontalHeader()->offset());
    m_left->verticalScrollBar()->setValue(verticalHeader()->offset());
}

void FlexGrid::setMergeRow(int row, bool merge)
{
    if (merge)
        m_mergeRows.insert(row);
    else
        m_mergeRows.remove(row);
    updateSpans();
}

void FlexGrid::setMergeCol(int col, bool merge)
{
    if (merge)
        m_mergeCols.insert(col);
    else
        m_mergeCols.remove(col);
    updateSpans();
}

// Builds all merged runs anew from the present texts, the rows first and then the columns. A cell
// already in a run is not taken into a second one, as Qt's spans must not overlap. Numbers outside
// the grid are skipped.
void FlexGrid::updateSpans()
{
    for (Band b : {Band::Main, Band::Top, Band::Left, Band::Corner})
        view(b)->clearSpans();
    QSet<quint64> covered;
    // Packs a cell into one number, with the row in the upper 32 bits and the column in the lower.
    auto key = [](int r, int c) { return (static_cast<quint64>(static_cast<quint32>(r)) << 32) | static_cast<quint32>(c); };
    // Runs of equal texts along a line, never across the edge of the fixed band.
    auto mergeLine = [&](int line, bool alongRow) {
        const int count = alongRow ? cols() : rows();
        const int edge = alongRow ? m_cols.fixed() : m_rows.fixed();
        int start = 0;
        while (start < count) {
            const int r0 = alongRow ? line : start, c0 = alongRow ? start : line;
            const QString text = textMatrix(r0, c0);
            int end = start + 1;
            // Empty cells are never joined. With the texts A, A, A, B and one fixed column, the
            // first A stays alone because the next lies across the edge, columns 1 and 2 become
            // one cell, and B stays single.
            while (end < count && (start < edge) == (end < edge) && !text.isEmpty()
                   && textMatrix(alongRow ? line : end, alongRow ? end : line) == text
                   && !covered.contains(key(alongRow ? line : end, alongRow ? end : line)))
                ++end;
            if (end - start > 1 && !covered.contains(key(r0, c0))) {
                view(bandOf(r0, c0))->setSpan(r0, c0, alongRow ? 1 : end - start, alongRow ? end - start : 1);
                for (int i = start; i < end; ++i)
                    covered.insert(key(alongRow ? line : i, alongRow ? i : line));
            }
            start = end;
        }
    };
    for (int r : std::as_const(m_mergeRows))
        if (r >= 0 && r < rows())
            mergeLine(r, true);
    for (int c : std::as_const(m_mergeCols))
        if (c >= 0 && c < cols())
            mergeLine(c, false);
}

// Runs inside insertRow, insertColumn and the count setters, before they return. The axis and the
// alignment lists are brought up to the new count first, because the code below and the painting
// look lines up in them. New columns start without an alignment of their own.
void FlexGrid::onInserted(GridAxis& axis, int first, int last)
{
    axis.inserted(first, last);
    if (axis.orientation() == Qt::Horizontal) {
        const int count = last - first + 1;
        const auto n = static_cast<std::size_t>(count);
        m_colAlignments.insert(m_colAlignments.begin() + first, n, Qt::Alignment());
        m_fixedAlignments.insert(m_fixedAlignments.begin() + first, n, Qt::Alignment());
    }
    // Lines added among the fixed ones push others over the edge, so every line's place is worked
    // out again; otherwise only the new lines need it.
    if (axis.isFixed(first)) {
        applyAll(); // the fixed ones shifted
        updateBands();
    } else {
        for (int i = first; i <= last; ++i)
            apply(axis, i);
    }
    if (!m_mergeRows.isEmpty() || !m_mergeCols.isEmpty())
        updateSpans();
}

void FlexGrid::onRemoved(GridAxis& axis, int first, int last)
{
    // Asked before the axis drops the lines; afterwards the same index names a different one.
    const bool fixedRemoved = axis.isFixed(first);
    axis.removed(first, last);
    if (axis.orientation() == Qt::Horizontal) {
        m_colAlignments.erase(m_colAlignments.begin() + first, m_colAlignments.begin() + last + 1);
        m_fixedAlignments.erase(m_fixedAlignments.begin() + first, m_fixedAlignments.begin() + last + 1);
    }
    if (fixedRemoved) {
        applyAll();
        updateBands();
    }
    if (!m_mergeRows.isEmpty() || !m_mergeCols.isEmpty())
        updateSpans();
}

// ---- scrolling and geometry -------------------------------------------------------------------

int FlexGrid::firstShown(const GridAxis& axis) const
{
    const int index = headerOf(this, axis)->logicalIndexAt(0);
    return index < 0 ? axis.fixed() : index;
}

// The grid scrolls by items, so the scroll bar counts the lines that are not hidden. With one
// fixed row and row 3 hidden, reaching row 5 passes rows 1, 2 and 4, which gives 3. The bar cuts
// values past its end, so a line near the end may not come to the top.
void FlexGrid::setFirstShown(const GridAxis& axis, int index)
{
    axis.check(index);
    const QHeaderView* h = headerOf(this, axis);
    int value = 0;
    for (int i = axis.fixed(); i < index; ++i)
        value += h->isSectionHidden(i) ? 0 : 1;
    (axis.orientation() == Qt::Vertical ? verticalScrollBar() : horizontalScrollBar())->setValue(value);
}

// True only if the whole line is in view: in a viewport 100 high, a row of 17 that starts at 90
// ends at 107 and does not count. Fixed lines do not scroll, so only their size matters.
bool FlexGrid::isShown(const GridAxis& axis, int index) const
{
    axis.check(index);
    if (axis.isFixed(index))
        return axis.size(index) > 0;
    const QHeaderView* h = headerOf(this, axis);
    if (h->isSectionHidden(index))
        return false;
    const int start = h->sectionViewportPosition(index);
    const int extent = axis.orientation() == Qt::Vertical ? viewport()->height() : viewport()->width();
    return start >= 0 && start + h->sectionSize(index) <= extent;
}

// Asks the view that really shows the cell and turns the result from its viewport's coordinates
// into the grid's.
QRect FlexGrid::cellRect(int row, int col) const
{
    checkCell(row, col);
    const QTableView* v = view(bandOf(row, col));
    const QRect r = v->visualRect(v->model()->index(row, col));
    return QRect(v->viewport()->mapTo(this, r.topLeft()), r.size());
}

void FlexGrid::setRedraw(bool redraw)
{
    setUpdatesEnabled(redraw);
    if (redraw)
        for (QTableView* v : {m_top, m_left, m_corner})
            v->viewport()->update();
}

// ---- mouse and keys ------------------------------------------------------------------------------

int FlexGrid::shiftMask(Qt::KeyboardModifiers modifiers)
{
    return (modifiers.testFlag(Qt::ShiftModifier) ? 1 : 0) | (modifiers.testFlag(Qt::ControlModifier) ? 2 : 0)
           | (modifiers.testFlag(Qt::AltModifier) ? 4 : 0);
}

FlexGrid::Cell FlexGrid::cellAt(QTableView* source, const QPoint& viewportPos) const
{
    const QModelIndex index = source->indexAt(viewportPos);
    return index.isValid() ? Cell{index.row(), index.column()} : Cell{-1, -1};
}

// Serves all four views. m_mouseRow and m_mouseCol are set before any signal, so that a receiver
// can ask for the cell under the mouse (-1 where there is none), and positions are sent in the
// grid's coordinates whichever view was hit.
void FlexGrid::handleMouse(QTableView* source, QMouseEvent* event)
{
    const Cell c = cellAt(source, event->position().toPoint());
    m_mouseRow = c.row;
    m_mouseCol = c.col;
    const QPoint p = source->viewport()->mapTo(this, event->position().toPoint());
    const int shift = shiftMask(event->modifiers());
    const bool left = event->button() == Qt::LeftButton;
    // Only the cells become current by the mouse; the fixed cells report the mouse alone.
    const bool onCell = source == this && c.row >= 0;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        setFocus(Qt::MouseFocusReason);
        m_afterDoubleClick = false;
        emit mouseDown(static_cast<int>(event->button()), shift, p.x(), p.y());
        m_pressed = left;
        if (left && onCell) {
            if (event->modifiers().testFlag(Qt::ShiftModifier))
                extendTo(c.row, c.col, true);
            else
                moveTo(c.row, c.col, true);
        }
        break;
    case QEvent::MouseMove:
        emit mouseMove(static_cast<int>(event->buttons()), shift, p.x(), p.y());
        if (m_pressed && onCell && event->buttons().testFlag(Qt::LeftButton))
            extendTo(c.row, c.col, true);
        break;
    case QEvent::MouseButtonRelease:
        emit mouseUp(static_cast<int>(event->button()), shift, p.x(), p.y());
        if (left && m_pressed) {
            m_pressed = false;
            // Qt sends press, release, double click, release. The first release gives click; the
            // second ends the double click and gives only mouseUp. The next press clears the mark.
            if (!m_afterDoubleClick)
                emit click();
        }
        break;
    case QEvent::MouseButtonDblClick:
        m_afterDoubleClick = true;
        m_pressed = left;
        if (left)
            emit dblClick();
        break;
    default: break;
    }
}

// The base class is not called here or in the other three handlers, so Qt's own selecting and
// dragging does not compete with the grid's state.
void FlexGrid::mousePressEvent(QMouseEvent* event)
{
    handleMouse(this, event);
}

void FlexGrid::mouseMoveEvent(QMouseEvent* event)
{
    handleMouse(this, event);
}

void FlexGrid::mouseReleaseEvent(QMouseEvent* event)
{
    handleMouse(this, event);
}

void FlexGrid::mouseDoubleClickEvent(QMouseEvent* event)
{
    handleMouse(this, event);
}

// Returning true keeps the band's view from handling the mouse itself. The wheel is passed on to
// the cells, and the bands then follow through syncOffsets.
bool FlexGrid::eventFilter(QObject* watched, QEvent* event)
{
    for (QTableView* band : {m_top, m_left, m_corner}) {
        if (watched != band->viewport())
            continue;
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseMove:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick: handleMouse(band, static_cast<QMouseEvent*>(event)); return true;
        case QEvent::Wheel: QCoreApplication::sendEvent(viewport(), event); return true;
        default: break;
        }
    }
    return QTableWidget::eventFilter(watched, event);
}

// Counts the rows that fit below the top one: five rows of 17 fill 85 of 100 pixels and a sixth
// does not fit. At least 1, so that the page keys still move when a single row is taller than the
// view.
int FlexGrid::pageRows() const
{
    int height = 0;
    int count = 0;
    for (int r = topRow(); r < rows(); ++r) {
        height += isRowHidden(r) ? 0 : QTableView::rowHeight(r);
        if (height > viewport()->height())
            break;
        ++count;
    }
    return std::max(1, count);
}

// With Shift the step starts at the selection's far end, otherwise at the current cell. The larger
// of the two counts is enough steps to run to either end of both axes. Keys that do not navigate
// give -1, which keyPressEvent tests.
FlexGrid::Cell FlexGrid::nextCell(int key, Qt::KeyboardModifiers modifiers) const
{
    const bool extend = modifiers.testFlag(Qt::ShiftModifier);
    const bool far = modifiers.testFlag(Qt::ControlModifier);
    const int r = extend ? m_rowSel : m_row;
    const int c = extend ? m_colSel : m_col;
    const int many = std::max(rows(), cols());
    switch (key) {
    case Qt::Key_Up: return {m_rows.step(r, far ? -many : -1), c};
    case Qt::Key_Down: return {m_rows.step(r, far ? many : 1), c};
    case Qt::Key_Left: return {r, m_cols.step(c, far ? -many : -1)};
    case Qt::Key_Right: return {r, m_cols.step(c, far ? many : 1)};
    case Qt::Key_PageUp: return {m_rows.step(r, -pageRows()), c};
    case Qt::Key_PageDown: return {m_rows.step(r, pageRows()), c};
    case Qt::Key_Home: return {far ? m_rows.step(r, -many) : r, m_cols.step(c, -many)};
    case Qt::Key_End: return {far ? m_rows.step(r, many) : r, m_cols.step(c, many)};
    default: return {-1, -1};
    }
}

void FlexGrid::keyPressEvent(QKeyEvent* event)
{
    int key = event->key();
    emit keyDown(key, shiftMask(event->modifiers()));
    // The key is looked at again after keyDown; with 0 the event ends here, without a move or a
    // keyPress.
    if (key == 0) {
        event->accept();
        return;
    }
    const Cell next = nextCell(key, event->modifiers());
    const bool navigation = next.row >= 0;
    // Without a cell outside the fixed ones there is nowhere to go. A plain move is also dropped
    // if its target would be a fixed cell.
    if (navigation && rows() > m_rows.fixed() && cols() > m_cols.fixed()) {
        if (event->modifiers().testFlag(Qt::ShiftModifier))
            extendTo(next.row, next.col, true);
        else if (next.row >= m_rows.fixed() && next.col >= m_cols.fixed())
            moveTo(next.row, next.col, true);
    }
    // Sent after the move, so a receiver of keyPress sees the new current cell. Keys without a
    // text, such as the arrows, send none.
    for (QChar ch : event->text()) {
        int code = ch.unicode();
        emit keyPress(code);
    }
    // An ignored event goes on to the parent widget, so that other keys can still work there.
    if (navigation)
        event->accept();
    else
        event->ignore();
}

void FlexGrid::keyReleaseEvent(QKeyEvent* event)
{
    int key = event->key();
    emit keyUp(key, shiftMask(event->modifiers()));
}

// ---- format string and sorting -------------------------------------------------------------

void FlexGrid::setFormatString(const QString& format)
{
    const QStringList heads = format.split(u'|');
    setCols(static_cast<int>(heads.size()));
    if (rows() < 1)
        setRows(1);
    if (fixedRows() < 1)
        setFixedRows(1);
    const int margins = 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1) + 1;
    for (int c = 0; c < cols(); ++c) {
        QString head = heads.at(c);
        Qt::Alignment horizontal = Qt::AlignLeft;
        if (head.startsWith(u'<') || head.startsWith(u'>') || head.startsWith(u'^')) {
            horizontal = head.startsWith(u'<') ? Qt::AlignLeft : head.startsWith(u'>') ? Qt::AlignRight : Qt::AlignHCenter;
            head.remove(0, 1);
        }
        setColAlignment(c, horizontal | Qt::AlignVCenter);
        setFixedAlignment(c, horizontal | Qt::AlignVCenter);
        setTextMatrix(0, c, head.trimmed());
        // Measured with the blanks around the head, although the cell shows it trimmed; blanks in
        // the format thus widen a column.
        setColWidth(c, fontMetrics().horizontalAdvance(head) + margins);
    }
}

void FlexGrid::sortAscending(int col)
{
    sortAscending(col, fixedRows(), rows() - 1);
}

// Sorts whole rows by moving their items, fixed columns included. Fixed rows never take part, and
// fewer than two rows leave nothing to do. Row heights and the number of the current row stay
// where they are.
void FlexGrid::sortAscending(int col, int first, int last)
{
    if (col < 0 || col >= cols())
        throw std::out_of_range("FlexGrid: subscript out of range");
    first = std::max(first, fixedRows());
    last = std::min(last, rows() - 1);
    if (last - first < 1)
        return;
    struct Key {
        bool isNumber = false;
        double number = 0;
        QString text;
    };
    std::vector<std::pair<Key, std::vector<QTableWidgetItem*>>> lines;
    {
        Guard guard(m_syncing);
        // takeItem hands the items over to these lists, so until setItem gives them back nothing
        // else owns them; an early return in between would lose the cells.
        for (int r = first; r <= last; ++r) {
            std::vector<QTableWidgetItem*> items;
            items.reserve(static_cast<std::size_t>(cols()));
            for (int c = 0; c < cols(); ++c)
                items.push_back(takeItem(r, c));
            lines.emplace_back(Key(), std::move(items));
        }
    }
    // A cell's key: the number it keeps or its text reads as, else its text.
    for (auto& [k, items] : lines) {
        const QTableWidgetItem* it = items[static_cast<std::size_t>(col)];
        k.text = it ? it->text() : QString();
        bool ok = false;
        const QVariant value = it ? it->data(ValueRole) : QVariant();
        const int type = value.metaType().id();
        // Kept dates and strings are not turned into numbers; such cells are judged by their text.
        if (value.isValid() && type != QMetaType::QString && type != QMetaType::QDate && value.canConvert<double>())
            k.number = value.toDouble(&ok);
        else
            k.number = k.text.trimmed().toDouble(&ok);
        k.isNumber = ok;
    }
    // Numbers come before texts, so "10", "abc", "9" become 9, 10, abc. Texts compare by character
    // code, capitals before small letters, and rows with equal keys keep their order.
    std::stable_sort(lines.begin(), lines.end(), [](const auto& a, const auto& b) {
        if (a.first.isNumber != b.first.isNumber)
            return a.first.isNumber;
        if (a.first.isNumber)
            return a.first.number < b.first.number;
        return a.first.text.compare(b.first.text) < 0;
    });
    {
        Guard guard(m_syncing);
        for (std::size_t i = 0; i < lines.size(); ++i)
            for (int c = 0; c < cols(); ++c)
                if (QTableWidgetItem* it = lines[i].second[static_cast<std::size_t>(c)])
                    setItem(first + static_cast<int>(i), c, it);
    }
    viewport()->update();
}

} // namespace qm::ui
