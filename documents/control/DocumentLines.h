#pragma once

#include "documents/control/DocumentLine.h"

#include <QVector>

#include <utility>

namespace qm::documents {

// The lines of a document control, the one place they are kept, as a sheet's rows are kept in its
// SheetModel: element 0 is the template row, element n is line n, which row n of the line grid
// only shows. Each line keeps what its cells show beside its values; typed and pasted cells come
// in through the commit. A line number outside them throws std::out_of_range.
class DocumentLines {
public:
    // How a committed cell came: typed into the editor, or pasted.
    enum class Entry { Typed, Pasted };
    struct Totals {
        core::Quantity quantity; // quantity and gain or loss of every line
        core::Money amount;
        core::Money mainAmount; // the amount of the lines with a price or a quantity
    };

    explicit DocumentLines(int slotCount);

    int slotCount() const { return m_slots; }
    // The number of lines (the template row not counted).
    int count() const { return static_cast<int>(m_rows.size()) - 1; }
    DocumentLine& templateRow() { return m_rows[0]; }
    const DocumentLine& templateRow() const { return m_rows[0]; }
    // Rows 0 to count(); 0 is the template row.
    DocumentLine& at(int row);
    const DocumentLine& at(int row) const;
    // A dimension slot from 0 to slotCount() of line `row`.
    const LineDimension& dim(int row, int index) const;

    // Keeps the template row alone.
    void cutToTemplate();
    // Keeps the template row and `n` empty lines that take the template's flags.
    void resetLines(int n);
    void append(DocumentLine line) { m_rows.push_back(std::move(line)); }
    // An empty line that takes the template's flags.
    DocumentLine emptyLine() const;
    // Lines 1 to count() + 1: `line` becomes line `row` and the lines from there move down.
    void insert(int row, DocumentLine line);
    void remove(int row);
    // Exchanges two lines whole.
    void exchange(int a, int b);

    // Takes a text into a text or number field of line `row`; the goods field takes it as a text
    // (looking goods up is the control's). A text is kept as it stands. A number is read as typed
    // (the leading number, grouping commas dropped when pasted, halves to even at its places) and
    // its cell shows what is stored with every place of its column; a typed text that is no number
    // shows as typed, an empty pasted one shows nothing. A typed quantity, gain or loss, price or
    // bonus price makes the amount their product, so that the line saved is the line seen. A
    // typed number, amount or total beyond what holds it throws core::MoneyError, the line as it
    // was.
    void commit(int row, LineField field, const QString& text, Entry entry);
    // Lays a block of pasted cells into the lines from line `top`, each row's cells into `fields`
    // from the left, every cell through the commit; lines are added to take every row. A cell a
    // short row does not reach keeps what it held.
    void paste(int top, const QVector<LineField>& fields, const QVector<QStringList>& block);
    // Every cell of a line shown from its values, numbers as their plain text (12.5, 0).
    void showValues(int row);
    Totals totals() const;
    // The line's text member behind `field`; nothing for a number field.
    static QString* textOf(DocumentLine& line, LineField field);

private:
    static void takeNumberField(DocumentLine& line, LineField field, const QString& text, Entry entry);

    int m_slots;
    QVector<DocumentLine> m_rows;
};

} // namespace qm::documents
