#pragma once

#include "platform/ui/GridAxis.h"

#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QSet>
#include <QTableWidget>

#include <optional>
#include <vector>

namespace qm::ui {

class FixedBand;
class FlexGridDelegate;

// The grid of the system's windows: a table whose first rows and columns may be fixed (captions
// that stay in place while the rest scrolls), with one current cell and a rectangular selection
// from it, cells addressed by row and column counting the fixed ones (row 0 is the caption row of
// most grids), and the events the windows were written against.
//
// The current cell (row(), col()) and the selection's far corner (rowSel(), colSel()) are the
// grid's own state. Whenever the current cell changes, by the user or by code, the grid raises
// leaveCell while row() and col() still name the cell being left, then makes the new cell current
// and raises enterCell and rowColChange, and selChange when the selection changed; all of this
// happens before the call that moved the cell returns. Setting the cell that is already current
// raises nothing. Code may make a fixed cell current; the user cannot. A mouse click on a cell ends
// in click(); keys reach keyDown (with a shift mask: 1 Shift, 2 Ctrl, 4 Alt; setting the key to 0
// drops it) and then keyPress for each typed character before the grid moves on arrow keys.
//
// Row and column numbers stay what they were when rows or columns are added or removed; when the
// current row or column no longer exists the last one becomes current, with enterCell and
// rowColChange (nothing is left: the old cell is gone).
//
// Sizes and positions are in pixels (see Twips.h for layouts given in twips). Cell geometry is
// relative to the grid widget's own top-left corner, so a floating editor placed at the grid's
// position plus cellLeft()/cellTop() lies exactly over the cell (see CellEditor).
class FlexGrid : public QTableWidget {
    Q_OBJECT
public:
    enum class SelectionUnit { Free, ByRow, ByColumn };

    explicit FlexGrid(QWidget* parent = nullptr);
    ~FlexGrid() override;

    int rows() const { return rowCount(); }
    void setRows(int rows) { setCount(m_rows, rows); }
    int cols() const { return columnCount(); }
    void setCols(int cols) { setCount(m_cols, cols); }
    int fixedRows() const { return m_rows.fixed(); }
    void setFixedRows(int fixedRows) { setFixed(m_rows, fixedRows); }
    int fixedCols() const { return m_cols.fixed(); }
    void setFixedCols(int fixedCols) { setFixed(m_cols, fixedCols); }

    int row() const { return m_row; }
    void setRow(int row);
    int col() const { return m_col; }
    void setCol(int col);
    int rowSel() const { return m_rowSel; }
    void setRowSel(int row);
    int colSel() const { return m_colSel; }
    void setColSel(int col);
    void setSelectionUnit(SelectionUnit unit);

    QString textMatrix(int row, int col) const;
    // The text a cell shows as it is drawn: whole, or cut with "…" where its column is too narrow.
    QString shownText(int row, int col) const;
    // Sets the text a cell shows; a value the cell kept goes with its old text.
    void setTextMatrix(int row, int col, const QString& text);

    // Typed cells: a cell keeps the value it stands for (an amount, a quantity, a date, an id) in
    // ValueRole beside the text it shows, so that printing, export and checks read the value and
    // never parse the text. An invalid value keeps none.
    static constexpr int ValueRole = Qt::UserRole + 1;
    void setCell(int row, int col, const QString& text, const QVariant& value);
    template <class T>
    void setCell(int row, int col, const QString& text, const T& value)
    {
        setCell(row, col, text, QVariant::fromValue(value));
    }
    // The value a cell keeps; invalid when it keeps none.
    QVariant cellValue(int row, int col) const;
    // The value a cell keeps when it is a T; nothing otherwise.
    template <class T>
    std::optional<T> cellAs(int row, int col) const
    {
        const QVariant value = cellValue(row, col);
        if (value.metaType() != QMetaType::fromType<T>())
            return std::nullopt;
        return value.value<T>();
    }
    // What a cell holds: its kept value, or the text it shows when it keeps none.
    QVariant cellContent(int row, int col) const;
    // cellContent of every column of `row`.
    QVariantList rowContents(int row) const;
    QString text() const { return textMatrix(m_row, m_col); }
    void setText(const QString& text) { setTextMatrix(m_row, m_col, text); }
    // The selected block as text: cells separated by tabs, rows by carriage returns. Setting it lays
    // a text of that form (rows may also end in CR LF or LF) into the block from its top-left cell;
    // what lies beyond the block is dropped, cells beyond the text keep their text.
    QString clip() const;
    void setClip(const QString& text);
    // Empties every cell (texts, colours, pictures, fonts, cell alignments); sizes stay.
    void clear();
    // Inserts a row at `row` (at the end when -1) holding the tab-separated texts from column 0.
    void addItem(const QString& tabSeparated, int row = -1);
    void removeItem(int row);

    // Looks of single cells; an invalid colour or a null picture removes the setting.
    QColor cellBackColor(int row, int col) const;
    void setCellBackColor(int row, int col, const QColor& color);
    QColor cellForeColor(int row, int col) const;
    void setCellForeColor(int row, int col, const QColor& color);
    void setCellFontBold(int row, int col, bool bold);
    void setCellFont(int row, int col, const QFont& font);
    QPixmap cellPicture(int row, int col) const;
    void setCellPicture(int row, int col, const QPixmap& picture);
    // Alignments: empty means the general rule (numbers right, other text left, centred
    // vertically). A cell's own alignment goes before its column's. A column's fixed alignment is
    // that of its cells in the fixed rows, its headings; below them every cell takes the column's
    // alignment, in a fixed column too (a book's account names stand left under centred headings).
    void setCellAlignment(int row, int col, Qt::Alignment alignment);
    Qt::Alignment colAlignment(int col) const;
    void setColAlignment(int col, Qt::Alignment alignment);
    Qt::Alignment fixedAlignment(int col) const;
    void setFixedAlignment(int col, Qt::Alignment alignment);
    // The alignment a cell is drawn with.
    Qt::Alignment effectiveAlignment(int row, int col) const;
    // The grid control's numbered alignments: 0-8 left/centre/right by top/centre/bottom, 9 general.
    static Qt::Alignment flexAlignment(int code);

    // Widths and heights; 0 hides the column or row. -1 as the column or row sets them all.
    int colWidth(int col) const { return m_cols.size(col); }
    void setColWidth(int col, int width) { setSize(m_cols, col, width); }
    int rowHeight(int row) const { return m_rows.size(row); }
    void setRowHeight(int row, int height) { setSize(m_rows, row, height); }
    // Widens a shown column to the widest text in it, the fixed rows' included, never narrowing
    // it; a hidden column stays hidden.
    void fitColWidth(int col);
    // A layout in one text: the headings of row 0 separated by "|", each led by "<", ">" or "^"
    // to align its column left, right or centred; the heading with its blanks sets the width.
    void setFormatString(const QString& format);
    // Orders the rows below the fixed ones by column `col`, smallest first; two cells that both
    // read as numbers compare as numbers ("9" before "10"), and numbers come before texts.
    void sortAscending(int col);
    // The same for the rows `first` to `last` only (a selection of rows).
    void sortAscending(int col, int first, int last);
    // Rows (columns) of the same non-empty text side by side are drawn as one cell.
    void setMergeRow(int row, bool merge);
    void setMergeCol(int col, bool merge);

    // The first row (column) shown below (beside) the fixed ones.
    int topRow() const { return firstShown(m_rows); }
    void setTopRow(int row) { setFirstShown(m_rows, row); }
    int leftCol() const { return firstShown(m_cols); }
    void setLeftCol(int col) { setFirstShown(m_cols, col); }
    // Whether the whole row (column) is on screen.
    bool rowIsVisible(int row) const { return isShown(m_rows, row); }
    bool colIsVisible(int col) const { return isShown(m_cols, col); }

    QRect cellRect(int row, int col) const;
    int cellLeft() const { return cellRect(m_row, m_col).left(); }
    int cellTop() const { return cellRect(m_row, m_col).top(); }
    int cellWidth() const { return cellRect(m_row, m_col).width(); }
    int cellHeight() const { return cellRect(m_row, m_col).height(); }
    // The cell under the mouse at the last mouse event; -1 outside the cells.
    int mouseRow() const { return m_mouseRow; }
    int mouseCol() const { return m_mouseCol; }

    QString tag() const { return m_tag; }
    void setTag(const QString& tag) { m_tag = tag; }
    bool redraw() const { return updatesEnabled(); }
    void setRedraw(bool redraw);

    static int shiftMask(Qt::KeyboardModifiers modifiers);

signals:
    void leaveCell();
    void enterCell();
    void rowColChange();
    void selChange();
    void click();
    void dblClick();
    void scroll();
    void keyDown(int& key, int shift);
    void keyPress(int& character);
    void keyUp(int& key, int shift);
    void mouseDown(int button, int shift, int x, int y);
    void mouseUp(int button, int shift, int x, int y);
    void mouseMove(int button, int shift, int x, int y);

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void updateGeometries() override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class Band { Main, Top, Left, Corner };
    struct Cell {
        int row;
        int col;
    };

    void moveTo(int row, int col, bool byUser);
    void extendTo(int rowSel, int colSel, bool byUser);
    void showCurrent();
    void showSelection();
    void clampCurrent();
    void checkCell(int row, int col) const;
    QTableWidgetItem* cell(int row, int col);

    void setCount(GridAxis& axis, int count);
    void setFixed(GridAxis& axis, int fixed);
    void setSize(GridAxis& axis, int index, int size);
    int firstShown(const GridAxis& axis) const;
    void setFirstShown(const GridAxis& axis, int index);
    bool isShown(const GridAxis& axis, int index) const;
    void onInserted(GridAxis& axis, int first, int last);
    void onRemoved(GridAxis& axis, int first, int last);

    QTableView* view(Band band) const;
    Band bandOf(int row, int col) const;
    bool shownIn(Band band, const GridAxis& axis, int index) const;
    void apply(const GridAxis& axis, int index);
    void applyAll();
    void updateBands();
    void updateSpans();
    void syncOffsets();

    Cell cellAt(QTableView* source, const QPoint& viewportPos) const;
    void handleMouse(QTableView* source, QMouseEvent* event);
    Cell nextCell(int key, Qt::KeyboardModifiers modifiers) const;
    int pageRows() const;

    GridAxis m_rows{Qt::Vertical, 1};
    GridAxis m_cols{Qt::Horizontal, 1};
    int m_row = 1;
    int m_col = 1;
    int m_rowSel = 1;
    int m_colSel = 1;
    SelectionUnit m_unit = SelectionUnit::Free;
    std::vector<Qt::Alignment> m_colAlignments;
    std::vector<Qt::Alignment> m_fixedAlignments;
    QSet<int> m_mergeRows;
    QSet<int> m_mergeCols;
    int m_mouseRow = -1;
    int m_mouseCol = -1;
    bool m_syncing = false;
    bool m_pressed = false;
    bool m_afterDoubleClick = false;
    QString m_tag;

    FlexGridDelegate* m_delegate = nullptr;
    FixedBand* m_topHeader = nullptr;
    FixedBand* m_leftHeader = nullptr;
    QTableView* m_top = nullptr;
    QTableView* m_left = nullptr;
    QTableView* m_corner = nullptr;
};

} // namespace qm::ui
