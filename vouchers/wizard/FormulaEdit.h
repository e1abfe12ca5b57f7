#pragma once

#include "vouchers/wizard/FormulaBuilder.h"

#include <QString>

namespace qm::vouchers {

// The formula box's text with its caret and selection, and the edits the wizard's buttons make
// to it. Every result keeps at most kMaxLength characters, as the box does.
struct FormulaEdit {
    static constexpr int kMaxLength = 1000;

    QString text;
    int caret = 0;
    int selection = 0; // characters selected after the caret

    // A built text put in its place: at the caret over the selection (caret behind it), appended
    // at the end (caret at the former end), or as the whole formula (caret at the start).
    FormulaEdit placed(const FormulaPiece& piece) const;
    // An operator button: the selection removed, a blank, the operator and a blank inserted at
    // the caret, the caret behind them.
    FormulaEdit withOperator(const QString& op) const;
    // The first kMaxLength characters, the caret held inside them.
    FormulaEdit cut() const;

    bool operator==(const FormulaEdit&) const = default;
};

} // namespace qm::vouchers
