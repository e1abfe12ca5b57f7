#pragma once

#include "platform/office/CellReference.h"

#include <QFlags>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <memory>

namespace qm::office {

class Worksheet;

namespace detail {
struct SheetData;
} // namespace detail

// Border line styles by the numbers Excel gives them.
enum class LineStyle { None = -4142, Continuous = 1 };

enum class Edge { Left = 0x1, Right = 0x2, Top = 0x4, Bottom = 0x8 };
Q_DECLARE_FLAGS(Edges, Edge)
Q_DECLARE_OPERATORS_FOR_FLAGS(Edges)
constexpr Edges kAllEdges = Edges(Edge::Left) | Edge::Right | Edge::Top | Edge::Bottom;

// A block of cells of one sheet; whole rows and whole columns are blocks too.
class Range {
public:
    Range(std::shared_ptr<detail::SheetData> sheet, const CellBlock& block);

    const CellBlock& block() const { return m_block; }
    int row() const { return m_block.firstRow; }
    int column() const { return m_block.firstColumn; }
    int rowCount() const { return m_block.rowCount(); }
    int columnCount() const { return m_block.columnCount(); }
    QString address() const;
    Worksheet worksheet() const;
    bool isEntireRows() const;
    bool isEntireColumns() const;
    Range entireRow() const;
    Range entireColumn() const;

    // The first cell's value: null when empty, a double for a number, a QString for text (and
    // for an error, its text such as "#DIV/0!").
    QVariant value() const;
    // Sets every cell: numbers stay numbers; text is kept as it stands, never read as a formula
    // or a number; null or an empty text empties the cell and keeps its format.
    void setValue(const QVariant& value);
    // The text of every cell as the sheet shows it (its number format applied), row by row.
    QVector<QStringList> texts() const;
    // Whether the first cell holds an error value (its formula failed), which value() and texts()
    // give as text.
    bool hasError() const;
    // The content of every cell as entered, row by row, read in one call: text as it stands, a
    // number as its text, a formula in Excel's notation; empty for an empty cell.
    QVector<QStringList> formulas() const;
    // The first cell's formula in Excel's notation ("=SUM(B1:B4)"), or its constant as entered.
    QString formula() const;
    // Sets every cell as if typed: "=..." in Excel's notation is a formula (references relative
    // to each cell), a number is a number, other text is text.
    void setFormula(const QString& formula);
    // Sets each cell as setFormula sets one, from its own text (`rows` as many rows and columns
    // as the block), in one call.
    void setFormulas(const QVector<QStringList>& rows);
    // Sets each cell as setValue sets one, from its own value, in one call.
    void setValues(const QVector<QVariantList>& rows);
    // The cells of the block whose formula gives an error value, and the cells left empty,
    // each found in one call.
    QVector<CellBlock> errorCells() const;
    QVector<CellBlock> emptyCells() const;

    // Draws the chosen edges of every cell in the block.
    void setBorders(LineStyle style, Edges edges = kAllEdges);

    bool hidden() const; // whole rows or columns only, as the rest below
    void setHidden(bool hidden);
    // Inserts as many rows (columns) in front of the block's first one as it spans, shifting the
    // rest down (right); the new ones take the format of the row above (column left), and the
    // formulas of the sheet follow the cells they name.
    void insert();
    void remove();

    // Copies content and format to `destination`, a block of the same workbook: formulas move
    // their relative references with them, and a destination that is a multiple of this block's
    // size is filled with as many copies.
    void copy(const Range& destination) const;
    // Removes values, formulas and formats.
    void clear();
    // Replaces every formula by its result in one step, keeping the formats; an error value
    // stays as its text ("#DIV/0!").
    void freezeToValues();

    enum class Shift { Right, Down };
    // Inserts a copy of `source`, a block of this sheet above or left of this block's first
    // cell, at that cell: Right shifts the cells of the copy's rows right, Down inserts as many
    // whole rows as the source spans and shifts the rest down. Formulas move their relative
    // references with them.
    void insertCopy(const Range& source, Shift shift) const;

private:
    void requireWhole() const;
    // setFormula over several cells in one call where the formula allows it.
    bool setFormulaFilled(const QString& formula);

    std::shared_ptr<detail::SheetData> d;
    CellBlock m_block;
};

} // namespace qm::office
