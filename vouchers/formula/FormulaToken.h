#pragma once

#include <QString>

#include <optional>

namespace qm::formula {

// Where a piece stands in the formula text: start and length in UTF-16 units.
struct Span {
    int start = 0;
    int length = 0;
    int end() const { return start + length; }
};

// A template line reference: JRow n (the line's amount) or SRow n (its quantity).
struct LineReference {
    enum class Kind { Amount, Quantity };
    Kind kind = Kind::Amount;
    // The line named; none when the number does not fit a 16-bit line number.
    std::optional<int> line;
    Span digits; // the digits after the keyword (empty when there are none)
};

struct Token {
    enum class Kind { Number, Text, Name, Line, Cell, Sheet, Operator, LeftParen, RightParen, Comma, Colon, End, Bad };
    Kind kind = Kind::End;
    Span span;
    QString text;        // the source text; a text literal's value without its quotes
    double number = 0.0; // Number
    LineReference line;  // Line
};

} // namespace qm::formula
