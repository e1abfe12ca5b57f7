#pragma once

#include <QString>

class QLineEdit;

namespace qm::ui {
class FlexGrid;
} // namespace qm::ui

namespace qm::vouchers {

class VoucherLines;

// The keys of the voucher sheet's cell editor. Enter walks a line from the summary to the account
// (proposing the balancing amount; a code that names no account stays to be put right) to the
// amounts and on to the next line, appending one after the last; Space moves an amount to the
// other side; the arrows move between cells and lines (Down past a filled last line appends one,
// Up on an empty last line drops it); Tab moves on as Enter does and Shift+Tab back a cell; F1
// opens the cell's picker; amount cells take only digits, ".", "-" and Backspace. Enter in the attachments box goes to the first
// line. Alt with a command letter names a command of the host's toolbar.
class CellKeys {
public:
    // What the keys ask of the sheet.
    class Sheet {
    public:
        virtual ~Sheet() = default;
        virtual void openCell() = 0; // the editor over the current cell
        // The cell being left keeps what was typed; false when it refused it, the editor kept
        // over the cell with the text selected.
        virtual bool commitCell() = 0;
        virtual void keepEditor() = 0; // the editor stays over its cell, its text selected
        virtual bool cellOpen() const = 0;
        virtual void appendLine() = 0;
        virtual void dropLastLine() = 0;
        virtual void pickForCell() = 0; // the cell's picker (summaries, accounts)
        virtual void totalsChanged() = 0;
        virtual void commandKey(int& keyCode, int shift) = 0;

    protected:
        Sheet() = default;
        Sheet(const Sheet&) = default;
        Sheet& operator=(const Sheet&) = default;
    };

    CellKeys(Sheet& sheet, ui::FlexGrid& grid, QLineEdit& editor, VoucherLines& lines)
        : m_sheet(sheet), m_grid(grid), m_editor(editor), m_lines(lines)
    {
    }

    // A key the editor did not use is set to 0.
    void keyDown(int& keyCode, int shift);
    void keyPress(int& keyAscii) const;
    void attachmentsKeyPress(int& keyAscii);

private:
    void enterPressed(int r, int c);
    void previousCell(int r, int c);
    void nextLine(int r, bool append);
    void exchangeAmounts(int r, int c);
    bool lineIsEmpty(int r) const;
    void proposeBalance(int r);

    Sheet& m_sheet;
    ui::FlexGrid& m_grid;
    QLineEdit& m_editor;
    VoucherLines& m_lines;
};

} // namespace qm::vouchers
