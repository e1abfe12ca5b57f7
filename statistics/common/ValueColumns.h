#pragma once

// The value columns of an indicator or a template row, and the length of a flag: the small grid
// in which they are set up, kept here as plain cells so that the indicator window and the
// template editor share its layouts, its double-click and keys, and the rules by which it is
// filled from stored fields and stored again. Cells are addressed by row and column from 0, row 0
// the heading; in the indicator layout rows 1 to 4 are value columns 1 to 4, column 3 holds the
// decimals and column 4 the use mark; in the flag layout row 1 holds the length in column 3.

#include <QString>
#include <QStringList>
#include <QVector>

#include <array>
#include <optional>

namespace qm::statistics {

// The stored fields (sldgZHiBiao, sldgjichubiaoMB). Decimals and length may be unset (Null).
struct ValueSettings {
    bool tjzb = false;
    int valuType = 0;
    std::array<std::optional<int>, 4> decimals{-1, -1, -1, -1};
    std::optional<int> flagLength = 0;

    friend bool operator==(const ValueSettings&, const ValueSettings&) = default;
};

class ValueColumns {
public:
    // Which window the grid stands on: the indicator window or the template row editor.
    enum class Window { Indicators, Template };
    enum class Layout { Empty, Indicator, Flag };
    // The selected kind option: Option1(0), Option1(1), or neither (the template editor's).
    enum class Kind { None, Indicator, Flag };

    static constexpr int kValueColumns = 4;
    static constexpr int kDecimalsCol = 3;
    static constexpr int kMarkCol = 4;
    static constexpr int kMaxFlagLength = 500;
    static const QString kUsed;     // "√"
    static const QString kUnused;   // "×"
    static const QString kFirstTip; // the tooltip before a kind is first selected

    explicit ValueColumns(Window window);

    Window window() const { return m_window; }
    Layout layout() const { return m_layout; }
    Kind kind() const { return m_kind; }
    int rows() const { return static_cast<int>(m_cells.size()); }
    int cols() const { return 5; }
    QString cell(int row, int col) const;
    void setCell(int row, int col, const QString& text);
    QString toolTip() const { return m_toolTip; }

    // The template editor's headings of its table type: (r, 1) and (r, 2) for r = 1 to 4.
    void setColumnHeads(const std::array<QString, kValueColumns>& upper, const std::array<QString, kValueColumns>& heads);

    // The layouts with their defaults (InitIndicatorGrid, InitFlagGrid).
    void layIndicator();
    void layFlag();
    // Selecting a kind option, from the user or from code (Option1_Click): the layout's defaults.
    void selectKind(Kind kind);
    // The template editor clears both options without laying the grid out.
    void clearKind() { m_kind = Kind::None; }

    // The double-click on a row, and a key typed on a row (a character, or Backspace as '\b').
    void doubleClick(int row);
    void keyPress(int row, QChar key);

    // Stored fields into the grid (the fill rule); nothing happens when the item carries no values.
    void fill(const ValueSettings& stored, bool carriesValues);
    // The grid into stored fields (the save rule): an indicator, a flag, or no values.
    ValueSettings save(bool carriesValues) const;
    // The length cell read as a number from its start, and whether all (or, for the template,
    // the first two) value columns are unmarked.
    int flagLengthEntered() const;
    bool noColumnMarked() const;

    // Mask text and back: binary digits, the first for value column 1.
    static int BIN_to_DEC(const QString& text);
    static QString DEC_to_BIN(int number, int width);
    static QString maskText(int valuType) { return DEC_to_BIN(valuType, kValueColumns); }

private:
    void clearCells(int rows);

    Window m_window;
    Layout m_layout = Layout::Empty;
    Kind m_kind = Kind::None;
    QVector<QStringList> m_cells;
    QString m_toolTip;
    std::array<QString, kValueColumns> m_upper;
    std::array<QString, kValueColumns> m_heads;
};

} // namespace qm::statistics
