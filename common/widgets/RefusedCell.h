#pragma once

#include <QObject>
#include <QString>
#include <QVariant>

#include <optional>

namespace qm::ui {
class CellEditor;
} // namespace qm::ui

namespace qm::common {

// A cell of an entry grid that refused what was typed into it (a number beyond what its field
// holds), the one behaviour of the document and sheet grids: the row keeps what it held, the cell
// shows the text as typed, and whatever moved on from it (a key, a click, a row command, the check
// before a save) comes back to it, the editor over it again with the text selected, so that the
// next keys put it right.
class RefusedCell {
public:
    // The current cell (row, col) of the editor's grid refused `typed`: the cell shows it, the
    // value it kept going with its old text, until the cell is taken or dropped. A move that does
    // not come back to it itself (a click whose release the refusal's message took, so that the
    // grid never heard the click) is come back from once it is over, as a key's is.
    void refuse(ui::CellEditor& editor, int row, int col, const QString& typed);
    // Comes back to the cell that refused, after the move that left it: the grid's current cell
    // again, the editor laid over it holding the typed text, all of it selected. False when no
    // refusal waits, or when its cell no longer shows the typed text (the grid was shown afresh).
    bool reopen();
    // A commit of the editor went through: its cell shows what the row took.
    void taken() { m_refusal.reset(); }
    // The editor went from over the cell without a commit (a scroll, a move of lines): the cell
    // that refused shows again what it showed before, when it still shows the typed text. A
    // refusal the editor has not come back to yet stays: the move under way comes back to it.
    void drop();
    // The entry ends: nothing comes back, and the cell shows again what it showed before.
    void clear();

private:
    struct Refusal {
        ui::CellEditor* editor = nullptr;
        int row = 0;
        int col = 0;
        QString typed;
        QString shownText; // what the cell showed before the refusal
        QVariant shownValue;
        bool waiting = true; // the editor has not come back to it yet
    };
    bool stillShown(const Refusal& refusal) const;
    void comeBackAfterTheMove();

    std::optional<Refusal> m_refusal;
    // Owns the deferred come-back, so that it goes with the cell.
    QObject m_deferred;
};

} // namespace qm::common
