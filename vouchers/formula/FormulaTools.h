#pragma once

#include <QString>

#include <functional>
#include <optional>

namespace qm::formula {

// Rewrites of formula texts that work on the formula's tokens, so that only the pieces meant
// change: renumbering line 3 leaves JRow30 alone, and an account code is replaced only where it
// is an account function's code argument.
class FormulaTools {
public:
    // Every JRow/SRow reference whose line `renumber` maps to a new number takes that number.
    static QString renumberedLines(const QString& formula, const std::function<std::optional<int>(int)>& renumber);
    // After line `deleted` of a template was deleted: references to the lines after it move up
    // by one (a reference to the deleted line stays as it is).
    static QString afterLineDeleted(const QString& formula, int deleted);
    // After lines a and b exchanged their numbers.
    static QString afterLinesExchanged(const QString& formula, int a, int b);

    // The code argument of the account functions (QC, QM, QJ, LJ, CateName), where it is the
    // text `from`, becomes `to`.
    static QString replacedAccountCode(const QString& formula, const QString& from, const QString& to);

    // Where a quoted list of dimension names holds `dimension`, the value at its place in the
    // quoted list of values right after it becomes `item` (a "<*>" of an automatic combination,
    // or any value). A values list too short for the place is left alone.
    static QString replacedDimensionValue(const QString& formula, const QString& dimension, const QString& item);
};

} // namespace qm::formula
