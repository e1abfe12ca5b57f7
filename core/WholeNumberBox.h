#pragma once

// A whole-number field as a window reads it before saving: the number its box holds within the
// range of the column it is stored in, or, for a point, an exponent ("1e10"), letters or a value
// beyond that range, the message naming the field, the box given the focus with its text selected.

#include <QString>

#include <optional>

class QLineEdit;

namespace qm::core {

// `empty`: what an empty box holds (none refuses it like any other text).
std::optional<qint64> wholeNumberOfBox(QLineEdit& box, const QString& field, qint64 lowest, qint64 highest,
                                       std::optional<qint64> empty = std::nullopt);

} // namespace qm::core
