#pragma once

#include "vouchers/formula/FormulaToken.h"

#include <QString>

#include <vector>

namespace qm::formula {

// A cell of a report sheet: column and row from 1, on the formula's own sheet when `sheet` is
// empty (上月, 上年, 下级单位 name others).
struct CellAddress {
    QString sheet;
    int column = 0;
    int row = 0;
    QString text; // as written, "$" signs included
};

// One node of the syntax tree, with the span of the source it was read from. A chain of operators
// of one precedence ("1+2-3+…") is one Binary node with every operand as a child, and repeated
// signs or "%" are one node with their count, so that the tree's depth grows with the nesting of
// parentheses and calls alone and no walk over it can exhaust the stack.
struct FormulaNode {
    enum class Kind { Number, Text, Boolean, Missing, Line, Cell, Range, Negate, Percent, Binary, Call };
    Kind kind = Kind::Number;
    Span span;
    double number = 0.0;               // Number
    bool boolean = false;              // Boolean
    QString text;                      // Text: the value; Call: the name as written
    std::vector<QString> operators;    // Binary: the operator after each operand but the last
    int count = 1;                     // Negate: the minus signs (an even count only reads a number); Percent: the "%" signs
    LineReference line;                // Line
    CellAddress cell;                  // Cell, and the first corner of a Range
    CellAddress last;                  // Range: the other corner
    std::vector<FormulaNode> children; // operands, or a call's arguments
};

} // namespace qm::formula
