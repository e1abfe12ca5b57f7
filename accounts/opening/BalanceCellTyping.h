#pragma once

#include <QString>

namespace qm::accounts {

// Typing an amount straight into a grid cell of the opening-balance windows: digits, one "-" and
// one "." replace the cell's text on the first key and are appended after it; Backspace trims;
// any other key turns the text into the plain form of its value.
class BalanceCellTyping {
public:
    enum class Result { Ignored, Typed, Enter };

    static constexpr int kBackspace = 8;
    static constexpr int kEnter = 13;

    // Applies key `keyAscii` to the cell `text`; `editFlag` is whether a key was accepted in this
    // cell already, and is set by every accepted key.
    static Result press(int keyAscii, QString& text, bool& editFlag);

    // The number the text begins with ("12-" is 12, "" and "-" are 0).
    static double value(const QString& text);
    // The plain decimal form of a number: no grouping, no trailing zeros.
    static QString plain(double value);
};

} // namespace qm::accounts
