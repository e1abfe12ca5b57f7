#pragma once

#include "vouchers/formula/FormulaToken.h"

#include <vector>

namespace qm::formula {

// Cuts a formula (spreadsheet syntax, no leading "=") into tokens with their spans. Blanks
// between tokens are skipped. A piece that is no token gives one Bad token, and the list ends.
class FormulaLexer {
public:
    static std::vector<Token> tokens(const QString& formula);

    // JRow/SRow in any case, then every digit that follows: JRow007 is line 7, a keyword with no
    // digit line 0, a number above 32767 no line.
    static std::optional<LineReference> lineReference(const QString& word, int start);
};

} // namespace qm::formula
