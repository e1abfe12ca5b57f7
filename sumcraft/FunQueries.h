#pragma once

#include "sumcraft/Measure.h"
#include "platform/db/Engine.h"

#include <QString>
#include <QVariant>

#include <optional>

namespace qm::sumcraft {
class HeldReads;
} // namespace qm::sumcraft

// Reads shared by the report functions.
namespace qm::sumcraft::FunQueries {

// The book-opening month of the account set's control row; none without a row. A Null month or
// one beyond 16 bits fails.
std::optional<qint16> openingMonth(HeldReads& reads);

// A stored value or an SQL sum of an amount (to the fen, as money) or a quantity; Null reads 0.
Measure measured(const QVariant& value, bool amount);
// The SQL of an exact sum of an amount (to the fen) or a quantity column, and its reading.
QString sumOf(db::Engine engine, const QString& expression, bool amount);
Measure summed(const QVariant& value, bool amount);

// A text read that must not be Null.
QString requiredText(const QVariant& value);
// A 16-bit integer read; Null or out of range fails.
qint16 int16Of(const QVariant& value);

// The leading decimal number of a text, as a number typed into a cell is read: 0 when there is
// none.
qint64 leadingNumber(const QString& text);

} // namespace qm::sumcraft::FunQueries
