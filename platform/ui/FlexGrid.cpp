#include "platform/ui/FlexGrid.h"

#include "platform/ui/FixedBand.h"
#include "platform/ui/FlexGridDelegate.h"
#include "platform/ui/Twips.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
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

FlexGrid::FlexGrid(QWidget* parent)
    : QTableWidget(parent)
    , m_delegate(new FlexGridDelegate(this))
    , m_topHeader(new FixedBand(Qt::Horizontal, this))
    , m_leftHeader(new FixedBand(Qt::Vertical, this))
{
    m_defaultRowHeight = std::max(twips(240), fontMetrics().height() + 4);
    m_defaultColWidth = twips(960);
    setHorizontalHeader(m_topHeader);
    setVerticalHeader(m_leftHeader);
    setItemDelegate(m_delegate);
    setEditTriggers(NoEditTriggers);
    setSelectionMode(NoSelection);  // the grid selects itself, from its own state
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
        v->horizontalHeader()->setDefaultSectionSize(m_defaultColWidth);
        v->verticalHeader()->setDefaultSectionSize(m_defaultRowHeight);
    }
    for (QTableView* v : {m_top, m_left, m_corner})
        v->viewport()->installEventFilter(this);
    connect(m_top->horizontalScrollBar(), &QScrollBar::rangeChanged, this, &FlexGrid::syncOffsets);
    connect(m_left->verticalScrollBar(), &QScrollBar::rangeChanged, this, &FlexGrid::syncOffsets);

    connect(model(), &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex&, int first, int last) { onRowsInserted(first, last); });
    connect(model(), &QAbstractItemModel::rowsRemoved, this,
            [this](const QModelIndex&, int first, int last) { onRowsRemoved(first, last); });
    connect(model(), &QAbstractItemModel::columnsInserted, this,
            [this](const QModelIndex&, int first, int last) { onColsInserted(first, last); });
    connect(model(), &QAbstractItemModel::columnsRemoved, this,
            [this](const QModelIndex&, int first, int last) { onColsRemoved(first, last); });
    connect(model(), &QAbstractItemModel::dataChanged, this, [this] {
        if (!m_mergeRows.isEmpty() || !m_mergeCols.isEmpty())
            updateSpans();
    });

    setRowCount(2);
    setColumnCount(2);
    updateBands();
    showCurrent();
}

FlexGrid::~FlexGrid()
{
    disconnect(model(), nullptr, this, nullptr);
    disconnect(m_top->horizontalScrollBar(), nullptr, this, nullptr);
    disconnect(m_left->verticalScrollBar(), nullptr, this, nullptr);
    for (QTableView* v : {m_top, m_left, m_corner})
        v->viewport()->removeEventFilter(this);
}

// ---- size ---------------------------------------------------------------------------------

void FlexGrid::setRows(int rows)
{
    if (rows < m_fixedRows)
        throw std::invalid_argument("FlexGrid: fewer rows than fixed rows");
    {
        Guard guard(m_syncing);
        setRowCount(rows);
    }
    clampCurrent();
}

void FlexGrid::setCols(int cols)
{
    if (cols < m_fixedCols)
        throw std::invalid_argument("FlexGrid: fewer columns than fixed columns");
    {
        Guard guard(m_syncing);
        setColumnCount(cols);
    }
    clampCurrent();
}

void FlexGrid::setFixedRows(int fixedRows)
{
    if (fixedRows < 0 || fixedRows > rows())
        throw std::invalid_argument("FlexGrid: fixed rows out of range");
    m_fixedRows = fixedRows;
    applyAll();
    updateBands();
    updateSpans();
    showSelection();
}

void FlexGrid::setFixedCols(int fixedCols)
{
    if (fixedCols < 0 || fixedCols > cols())
        throw std::invalid_argument("FlexGrid: fixed columns out of range");
    m_fixedCols = fixedCols;
    applyAll();
    updateBands();
    updateSpans();
    showSelection();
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
    selectionModel()->setCurrentIndex(model()->index(m_row, m_col), QItemSelectionModel::NoUpdate);
}

void FlexGrid::showSelection()
{
    if (rows() == 0 || cols() == 0)
        return;
    Guard guard(m_syncing);
    int r0 = std::min(m_row, m_rowSel), r1 = std::max(m_row, m_rowSel);
    int c0 = std::min(m_col, m_colSel), c1 = std::max(m_col, m_colSel);
    if (m_unit == SelectionUnit::ByRow) {
        c0 = m_fixedCols;
        c1 = cols() - 1;
    } else if (m_unit == SelectionUnit::ByColumn) {
        r0 = m_fixedRows;
        r1 = rows() - 1;
    }
    if ((r0 == r1 && c0 == c1 && m_unit == SelectionUnit::Free) || r0 > r1 || c0 > c1 || r1 >= rows() ||
        c1 >= cols()) {
        selectionModel()->clearSelection();
        return;
    }
    selectionModel()->select(QItemSelection(model()->index(r0, c0), model()->index(r1, c1)),
                             QItemSelectionModel::ClearAndSelect);
}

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

void FlexGrid::setTextMatrix(int row, int col, const QString& text)
{
    checkCell(row, col);
    if (text.isEmpty() && !item(row, col))
        return;
    cell(row, col)->setText(text);
}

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

void FlexGrid::setClip(const QString& text)
{
    const int r0 = std::min(m_row, m_rowSel), r1 = std::max(m_row, m_rowSel);
    const int c0 = std::min(m_col, m_colSel), c1 = std::max(m_col, m_colSel);
    QString normalized = text;
    normalized.replace(QStringLiteral("\r\n"), QStringLiteral("\r")).replace(u'\n', u'\r');
    QStringList lines = normalized.split(u'\r');
    if (lines.size() > 1 && lines.constLast().isEmpty())
        lines.removeLast();  // the end of the last row, not a row of its own
    for (int i = 0; i < lines.size() && r0 + i <= r1; ++i) {
        const QStringList cells = lines.at(i).split(u'\t');
        for (int j = 0; j < cells.size() && c0 + j <= c1; ++j)
            setTextMatrix(r0 + i, c0 + j, cells.at(j));
    }
}

void FlexGrid::clear()
{
    {
        Guard guard(m_syncing);
        clearContents();
    }
    showCurrent();
    showSelection();
}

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
    showCurrent();
    showSelection();
}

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

void FlexGrid::setCellAlignment(int row, int col, Qt::Alignment alignment)
{
    cell(row, col)->setData(Qt::TextAlignmentRole,
                            alignment ? QVariant(static_cast<int>(alignment)) : QVariant());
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

Qt::Alignment FlexGrid::effectiveAlignment(int row, int col) const
{
    const QTableWidgetItem* it = item(row, col);
    if (it && it->data(Qt::TextAlignmentRole).isValid())
        return Qt::Alignment(it->data(Qt::TextAlignmentRole).toInt());
    const auto c = static_cast<std::size_t>(col);
    Qt::Alignment a = (row < m_fixedRows || col < m_fixedCols) ? m_fixedAlignments.at(c) : m_colAlignments.at(c);
    if (!(a & Qt::AlignHorizontal_Mask))
        a |= it && looksNumeric(it->text()) ? Qt::AlignRight : Qt::AlignLeft;
    if (!(a & Qt::AlignVertical_Mask))
        a |= Qt::AlignVCenter;
    return a;
}

Qt::Alignment FlexGrid::flexAlignment(int code)
{
    if (code < 0 || code > 8)
        return {};
    static const Qt::Alignment horizontal[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
    static const Qt::Alignment vertical[] = {Qt::AlignTop, Qt::AlignVCenter, Qt::AlignBottom};
    return horizontal[code / 3] | vertical[code % 3];
}

// ---- sizes and bands ---------------------------------------------------------------------

int FlexGrid::colWidth(int col) const
{
    if (col < 0 || col >= cols())
        throw std::out_of_range("FlexGrid: subscript out of range");
    return m_colWidths.at(static_cast<std::size_t>(col));
}

void FlexGrid::setColWidth(int col, int width)
{
    if (col == -1) {
        for (int c = 0; c < cols(); ++c)
            setColWidth(c, width);
        return;
    }
    if (col < 0 || col >= cols())
        throw std::out_of_range("FlexGrid: subscript out of range");
    m_colWidths[static_cast<std::size_t>(col)] = std::max(0, width);
    applyCol(col);
    if (col < m_fixedCols)
        updateBands();
}

int FlexGrid::rowHeight(int row) const
{
    if (row < 0 || row >= rows())
        throw std::out_of_range("FlexGrid: subscript out of range");
    return m_rowHeights.at(static_cast<std::size_t>(row));
}

void FlexGrid::setRowHeight(int row, int height)
{
    if (row == -1) {
        for (int r = 0; r < rows(); ++r)
            setRowHeight(r, height);
        return;
    }
    if (row < 0 || row >= rows())
        throw std::out_of_range("FlexGrid: subscript out of range");
    m_rowHeights[static_cast<std::size_t>(row)] = std::max(0, height);
    applyRow(row);
    if (row < m_fixedRows)
        updateBands();
}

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
    const bool fixedRow = row < m_fixedRows;
    const bool fixedCol = col < m_fixedCols;
    if (fixedRow)
        return fixedCol ? Band::Corner : Band::Top;
    return fixedCol ? Band::Left : Band::Main;
}

bool FlexGrid::shownIn(Band band, int index, bool isRow) const
{
    if (isRow) {
        const bool fixedBand = band == Band::Top || band == Band::Corner;
        return m_rowHeights.at(static_cast<std::size_t>(index)) > 0 && fixedBand == (index < m_fixedRows);
    }
    const bool fixedBand = band == Band::Left || band == Band::Corner;
    return m_colWidths.at(static_cast<std::size_t>(index)) > 0 && fixedBand == (index < m_fixedCols);
}

void FlexGrid::applyRow(int row)
{
    const int height = m_rowHeights.at(static_cast<std::size_t>(row));
    for (Band b : {Band::Main, Band::Top, Band::Left, Band::Corner}) {
        QTableView* v = view(b);
        if (height > 0)
            v->verticalHeader()->resizeSection(row, height);
        v->setRowHidden(row, !shownIn(b, row, true));
    }
}

void FlexGrid::applyCol(int col)
{
    const int width = m_colWidths.at(static_cast<std::size_t>(col));
    for (Band b : {Band::Main, Band::Top, Band::Left, Band::Corner}) {
        QTableView* v = view(b);
        if (width > 0)
            v->horizontalHeader()->resizeSection(col, width);
        v->setColumnHidden(col, !shownIn(b, col, false));
    }
}

void FlexGrid::applyAll()
{
    for (int r = 0; r < rows(); ++r)
        applyRow(r);
    for (int c = 0; c < cols(); ++c)
        applyCol(c);
}

void FlexGrid::updateBands()
{
    int top = 0;
    for (int r = 0; r < m_fixedRows && r < rows(); ++r)
        top += m_rowHeights.at(static_cast<std::size_t>(r));
    int left = 0;
    for (int c = 0; c < m_fixedCols && c < cols(); ++c)
        left += m_colWidths.at(static_cast<std::size_t>(c));
    m_topHeader->setThickness(top);
    m_leftHeader->setThickness(left);
    m_corner->setVisible(top > 0 && left > 0);
    updateGeometries();
}

void FlexGrid::updateGeometries()
{
    QTableWidget::updateGeometries();
    if (!m_corner)
        return;  // still being built
    const QRect vg = viewport()->geometry();
    m_corner->setGeometry(vg.left() - m_leftHeader->thickness(), vg.top() - m_topHeader->thickness(),
                          m_leftHeader->thickness(), m_topHeader->thickness());
    m_corner->raise();
    syncOffsets();
}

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

void FlexGrid::updateSpans()
{
    for (Band b : {Band::Main, Band::Top, Band::Left, Band::Corner})
        view(b)->clearSpans();
    QSet<quint64> covered;
    auto key = [](int r, int c) { return (static_cast<quint64>(static_cast<quint32>(r)) << 32) | static_cast<quint32>(c); };
    // Runs of equal texts along a line, never across the edge of the fixed band.
    auto mergeLine = [&](int line, bool alongRow) {
        const int count = alongRow ? cols() : rows();
        const int edge = alongRow ? m_fixedCols : m_fixedRows;
        int start = 0;
        while (start < count) {
            const int r0 = alongRow ? line : start, c0 = alongRow ? start : line;
            const QString text = textMatrix(r0, c0);
            int end = start + 1;
            while (end < count && (start < edge) == (end < edge) && !text.isEmpty() &&
                   textMatrix(alongRow ? line : end, alongRow ? end : line) == text &&
                   !covered.contains(key(alongRow ? line : end, alongRow ? end : line)))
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

void FlexGrid::onRowsInserted(int first, int last)
{
    m_rowHeights.insert(m_rowHeights.begin() + first, static_cast<std::size_t>(last - first + 1), m_defaultRowHeight);
    if (first < m_fixedRows) {
        applyAll();
        updateBands();
    } else {
        for (int r = first; r <= last; ++r)
            applyRow(r);
    }
    if (!m_mergeRows.isEmpty() || !m_mergeCols.isEmpty())
        updateSpans();
}

void FlexGrid::onRowsRemoved(int first, int last)
{
    m_rowHeights.erase(m_rowHeights.begin() + first, m_rowHeights.begin() + last + 1);
    if (first < m_fixedRows)
        updateBands();
    if (!m_mergeRows.isEmpty() || !m_mergeCols.isEmpty())
        updateSpans();
}

void FlexGrid::onColsInserted(int first, int last)
{
    const auto n = static_cast<std::size_t>(last - first + 1);
    m_colWidths.insert(m_colWidths.begin() + first, n, m_defaultColWidth);
    m_colAlignments.insert(m_colAlignments.begin() + first, n, Qt::Alignment());
    m_fixedAlignments.insert(m_fixedAlignments.begin() + first, n, Qt::Alignment());
    if (first < m_fixedCols) {
        applyAll();
        updateBands();
    } else {
        for (int c = first; c <= last; ++c)
            applyCol(c);
    }
    if (!m_mergeRows.isEmpty() || !m_mergeCols.isEmpty())
        updateSpans();
}

void FlexGrid::onColsRemoved(int first, int last)
{
    m_colWidths.erase(m_colWidths.begin() + first, m_colWidths.begin() + last + 1);
    m_colAlignments.erase(m_colAlignments.begin() + first, m_colAlignments.begin() + last + 1);
    m_fixedAlignments.erase(m_fixedAlignments.begin() + first, m_fixedAlignments.begin() + last + 1);
    if (first < m_fixedCols)
        updateBands();
    if (!m_mergeRows.isEmpty() || !m_mergeCols.isEmpty())
        updateSpans();
}

// ---- scrolling and geometry -------------------------------------------------------------------

int FlexGrid::topRow() const
{
    const int r = rowAt(0);
    return r < 0 ? m_fixedRows : r;
}

void FlexGrid::setTopRow(int row)
{
    if (row < 0 || row >= rows())
        throw std::out_of_range("FlexGrid: subscript out of range");
    int value = 0;
    for (int r = m_fixedRows; r < row; ++r)
        value += isRowHidden(r) ? 0 : 1;
    verticalScrollBar()->setValue(value);
}

int FlexGrid::leftCol() const
{
    const int c = columnAt(0);
    return c < 0 ? m_fixedCols : c;
}

void FlexGrid::setLeftCol(int col)
{
    if (col < 0 || col >= cols())
        throw std::out_of_range("FlexGrid: subscript out of range");
    int value = 0;
    for (int c = m_fixedCols; c < col; ++c)
        value += isColumnHidden(c) ? 0 : 1;
    horizontalScrollBar()->setValue(value);
}

bool FlexGrid::rowIsVisible(int row) const
{
    if (row < 0 || row >= rows())
        throw std::out_of_range("FlexGrid: subscript out of range");
    if (row < m_fixedRows)
        return m_rowHeights.at(static_cast<std::size_t>(row)) > 0;
    if (isRowHidden(row))
        return false;
    const int top = rowViewportPosition(row);
    return top >= 0 && top + QTableView::rowHeight(row) <= viewport()->height();
}

bool FlexGrid::colIsVisible(int col) const
{
    if (col < 0 || col >= cols())
        throw std::out_of_range("FlexGrid: subscript out of range");
    if (col < m_fixedCols)
        return m_colWidths.at(static_cast<std::size_t>(col)) > 0;
    if (isColumnHidden(col))
        return false;
    const int left = columnViewportPosition(col);
    return left >= 0 && left + columnWidth(col) <= viewport()->width();
}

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
    return (modifiers.testFlag(Qt::ShiftModifier) ? 1 : 0) | (modifiers.testFlag(Qt::ControlModifier) ? 2 : 0) |
           (modifiers.testFlag(Qt::AltModifier) ? 4 : 0);
}

FlexGrid::Cell FlexGrid::cellAt(QTableView* source, const QPoint& viewportPos) const
{
    const QModelIndex index = source->indexAt(viewportPos);
    return index.isValid() ? Cell{index.row(), index.column()} : Cell{-1, -1};
}

QPoint FlexGrid::toGrid(QTableView* source, const QPoint& viewportPos) const
{
    return source->viewport()->mapTo(this, viewportPos);
}

void FlexGrid::emitMouse(QTableView* source, QMouseEvent* event)
{
    const Cell c = cellAt(source, event->position().toPoint());
    m_mouseRow = c.row;
    m_mouseCol = c.col;
    const QPoint p = toGrid(source, event->position().toPoint());
    const int shift = shiftMask(event->modifiers());
    const int button = static_cast<int>(event->type() == QEvent::MouseMove ? event->buttons() : event->button());
    switch (event->type()) {
    case QEvent::MouseButtonPress: emit mouseDown(button, shift, p.x(), p.y()); break;
    case QEvent::MouseButtonRelease: emit mouseUp(button, shift, p.x(), p.y()); break;
    case QEvent::MouseMove: emit mouseMove(button, shift, p.x(), p.y()); break;
    default: break;
    }
}

void FlexGrid::mousePressEvent(QMouseEvent* event)
{
    setFocus(Qt::MouseFocusReason);
    m_afterDoubleClick = false;
    emitMouse(this, event);
    if (event->button() != Qt::LeftButton || m_mouseRow < 0)
        return;
    if (event->modifiers().testFlag(Qt::ShiftModifier))
        extendTo(m_mouseRow, m_mouseCol, true);
    else
        moveTo(m_mouseRow, m_mouseCol, true);
    m_dragging = true;
}

void FlexGrid::mouseMoveEvent(QMouseEvent* event)
{
    emitMouse(this, event);
    if (m_dragging && event->buttons().testFlag(Qt::LeftButton) && m_mouseRow >= 0)
        extendTo(m_mouseRow, m_mouseCol, true);
}

void FlexGrid::mouseReleaseEvent(QMouseEvent* event)
{
    emitMouse(this, event);
    if (event->button() != Qt::LeftButton || !m_dragging)
        return;
    m_dragging = false;
    if (!m_afterDoubleClick)
        emit click();
}

void FlexGrid::mouseDoubleClickEvent(QMouseEvent* event)
{
    const Cell c = cellAt(this, event->position().toPoint());
    m_mouseRow = c.row;
    m_mouseCol = c.col;
    m_afterDoubleClick = true;
    m_dragging = true;
    if (event->button() == Qt::LeftButton)
        emit dblClick();
}

bool FlexGrid::eventFilter(QObject* watched, QEvent* event)
{
    QTableView* source = nullptr;
    for (QTableView* v : {m_top, m_left, m_corner})
        if (watched == v->viewport())
            source = v;
    if (!source)
        return QTableWidget::eventFilter(watched, event);
    // The fixed cells answer the mouse as the grid; they never become current by a click.
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        setFocus(Qt::MouseFocusReason);
        m_afterDoubleClick = false;
        emitMouse(source, static_cast<QMouseEvent*>(event));
        return true;
    case QEvent::MouseMove: emitMouse(source, static_cast<QMouseEvent*>(event)); return true;
    case QEvent::MouseButtonRelease: {
        auto* me = static_cast<QMouseEvent*>(event);
        emitMouse(source, me);
        if (me->button() == Qt::LeftButton && !m_afterDoubleClick)
            emit click();
        return true;
    }
    case QEvent::MouseButtonDblClick: {
        auto* me = static_cast<QMouseEvent*>(event);
        const Cell c = cellAt(source, me->position().toPoint());
        m_mouseRow = c.row;
        m_mouseCol = c.col;
        m_afterDoubleClick = true;
        if (me->button() == Qt::LeftButton)
            emit dblClick();
        return true;
    }
    case QEvent::Wheel: QCoreApplication::sendEvent(viewport(), event); return true;
    default: break;
    }
    return QTableWidget::eventFilter(watched, event);
}

int FlexGrid::step(int from, int delta, bool isRow) const
{
    const int first = isRow ? m_fixedRows : m_fixedCols;
    const int count = isRow ? rows() : cols();
    int at = from;
    int moved = 0;
    const int direction = delta > 0 ? 1 : -1;
    for (int i = from + direction; i >= first && i < count && moved < std::abs(delta); i += direction) {
        const bool hidden = isRow ? m_rowHeights.at(static_cast<std::size_t>(i)) == 0
                                  : m_colWidths.at(static_cast<std::size_t>(i)) == 0;
        if (!hidden) {
            at = i;
            ++moved;
        }
    }
    return at;
}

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

FlexGrid::Cell FlexGrid::nextCell(int key, Qt::KeyboardModifiers modifiers) const
{
    const bool extend = modifiers.testFlag(Qt::ShiftModifier);
    const bool far = modifiers.testFlag(Qt::ControlModifier);
    const int r = extend ? m_rowSel : m_row;
    const int c = extend ? m_colSel : m_col;
    const int many = std::max(rows(), cols());
    switch (key) {
    case Qt::Key_Up: return {step(r, far ? -many : -1, true), c};
    case Qt::Key_Down: return {step(r, far ? many : 1, true), c};
    case Qt::Key_Left: return {r, step(c, far ? -many : -1, false)};
    case Qt::Key_Right: return {r, step(c, far ? many : 1, false)};
    case Qt::Key_PageUp: return {step(r, -pageRows(), true), c};
    case Qt::Key_PageDown: return {step(r, pageRows(), true), c};
    case Qt::Key_Home: return {far ? step(r, -many, true) : r, step(c, -many, false)};
    case Qt::Key_End: return {far ? step(r, many, true) : r, step(c, many, false)};
    default: return {-1, -1};
    }
}

void FlexGrid::keyPressEvent(QKeyEvent* event)
{
    int key = event->key();
    emit keyDown(key, shiftMask(event->modifiers()));
    if (key == 0) {
        event->accept();
        return;
    }
    const Cell next = nextCell(key, event->modifiers());
    const bool navigation = next.row >= 0;
    if (navigation && rows() > m_fixedRows && cols() > m_fixedCols) {
        if (event->modifiers().testFlag(Qt::ShiftModifier))
            extendTo(next.row, next.col, true);
        else if (next.row >= m_fixedRows && next.col >= m_fixedCols)
            moveTo(next.row, next.col, true);
    }
    for (QChar ch : event->text()) {
        int code = ch.unicode();
        emit keyPress(code);
    }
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

} // namespace qm::ui
