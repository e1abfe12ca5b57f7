#pragma once

// A whole-number field as a window reads it before using it: the number its box holds within the
// range of the column or counter it goes into, or, beyond that range (or, for a whole-number
// field, for a point, an exponent ("1e10") or letters), the message naming the field, the box
// given the focus with its text selected. Nothing is wrapped round or held at the range's end.

#include <QString>

#include <optional>

class QLineEdit;

namespace qm::core {

// How a box's text is read.
enum class BoxReading {
    WholeNumber,   // the text is a whole number, signs and digits only (wholeNumberIn)
    LeadingNumber, // the whole part of the number it begins with, exponent included (leadingWholeNumberIn)
    LeadingDigits, // the number of its leading digits (leadingDigitsIn)
};

// `empty`: what an empty box holds (none refuses it like any other text).
std::optional<qint64> wholeNumberOfBox(QLineEdit& box, const QString& field, qint64 lowest, qint64 highest,
                                       std::optional<qint64> empty = std::nullopt);
std::optional<qint64> numberOfBox(QLineEdit& box, BoxReading reading, const QString& field, qint64 lowest, qint64 highest);

} // namespace qm::core
