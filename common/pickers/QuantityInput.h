#pragma once

#include "core/Money.h"

#include <QChar>
#include <QString>

namespace qm::common {

// The rules of the quantity dialog (frmQuantityInput): which typed characters its boxes accept,
// what a box shows when it takes the focus, and how the caller reads a box back.
class QuantityInput {
public:
    static constexpr int kMaxLength = 30;
    static const QString kInitial; // "0", written into all three boxes at load

    static bool acceptsQuantityChar(QChar c); // digits, ".", "-", Backspace
    static bool acceptsPriceChar(QChar c);    // digits, ".", Backspace
    // A box taking the focus: a zero value shows empty, any other is selected whole.
    static bool showsEmptyOnFocus(const QString& text);
    // The caller reads the leading number of the quantity box, to a quantity's places; empty or
    // non-numeric text reads 0, a number no quantity holds throws MoneyError.
    static core::Quantity read(const QString& text);
};

} // namespace qm::common
