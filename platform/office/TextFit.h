#pragma once

// Whether the texts of a sheet show whole where the office prints them. A text fits when the
// width the office itself finds best for it (its optimal column width, with the office's usual
// room) is within its cell, or its merged area, or when the cell shrinks its text to fit. A text
// that would run on into the empty cells beside it does not fit: a printout's cells hold their
// texts.

#include "platform/office/CellReference.h"

#include <QVector>

namespace qm::office {

class Range;

class TextFit {
public:
    // Whether a cell that shrinks its text counts as holding it, or only when the text fits at
    // its own size (a printout whose usual texts are to be read at the type size of the list).
    enum class Shrinking { Fits, Cuts };

    // The cells of `block` whose text is cut. Each text is measured in a scratch column right of
    // the sheet's used area, which is emptied and given back its width afterwards.
    static QVector<CellBlock> cutCells(const Range& block, Shrinking shrinking = Shrinking::Fits);
};

} // namespace qm::office
