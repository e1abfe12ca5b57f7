#pragma once

// Conditions on a column of hierarchical codes ("1001", "1001-3", "1001-3-12"): an account and
// its sub-accounts, a bill type and the types below it. Codes compare exactly; the LIKE patterns
// escape the wildcards (escape character "\"), so no code or typed text is read as a pattern.

#include "core/SqlCondition.h"

#include <QString>

namespace qm::core {

// A WHERE piece on a code column. The column comes from the program.
struct CodeCondition : SqlCondition {
    // The code itself or a code below it: (column = ? OR column LIKE 'code-%').
    static CodeCondition codeAndBelow(const QString& column, const QString& code);
    // The codes below it, every level.
    static CodeCondition below(const QString& column, const QString& code);
    // The codes that begin with the text.
    static CodeCondition beginsWith(const QString& column, const QString& prefix);
};

// The text for LIKE with its wildcards and the escape character escaped (ESCAPE '\').
QString escapeLike(const QString& text);
// LIKE patterns: the codes below `code`; the texts beginning with `prefix`.
QString likeBelow(const QString& code);
QString likePrefix(const QString& prefix);

} // namespace qm::core
