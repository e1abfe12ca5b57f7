/*
 * Works out the formula box's next text and caret as plain values, without touching a widget;
 * every placement and operator ends in cut(), so the length limit and the caret range hold
 * together.
 */
#include "vouchers/wizard/FormulaEdit.h"

#include <algorithm>

namespace qm::vouchers {

namespace {

FormulaEdit insertedAtCaret(const FormulaEdit& box, const QString& inserted)
{
    // Caret first, then the selection within what remains: for "A1+B2" with caret 3 and selection
    // 9, selected becomes 2 and nothing is left behind the inserted text.
    const int caret = std::clamp(box.caret, 0, int(box.text.size()));
    const int selected = std::clamp(box.selection, 0, int(box.text.size()) - caret);
    FormulaEdit e;
    e.text = box.text.left(caret) + inserted + box.text.mid(caret + selected);
    e.caret = caret + int(inserted.size());
    return e.cut();
}

} // namespace

FormulaEdit FormulaEdit::placed(const FormulaPiece& piece) const
{
    switch (piece.placement) {
    case Placement::Caret: return insertedAtCaret(*this, piece.text);
    case Placement::End: return FormulaEdit{text + piece.text, int(text.size()), 0}.cut();
    case Placement::Whole: return FormulaEdit{piece.text, 0, 0}.cut();
    }
    return *this;
}

FormulaEdit FormulaEdit::withOperator(const QString& op) const
{
    return insertedAtCaret(*this, u' ' + op + u' ');
}

FormulaEdit FormulaEdit::cut() const
{
    FormulaEdit e = *this;
    e.text.truncate(kMaxLength);
    e.caret = std::clamp(e.caret, 0, int(e.text.size()));
    e.selection = std::clamp(e.selection, 0, int(e.text.size()) - e.caret);
    return e;
}

} // namespace qm::vouchers
