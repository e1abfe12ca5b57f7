#pragma once

#include <QString>

#include <optional>
#include <variant>

namespace qm::vouchers {

// The four tabs of the formula wizard, by their index.
enum class WizardTab { Account = 0, Standard = 1, Document = 2, Statistical = 3 };

// Where a built text lands in the formula box: at the caret (a selection replaced), appended at
// the end, or as the whole formula.
enum class Placement { Caret, End, Whole };

struct FormulaPiece {
    QString text;
    Placement placement = Placement::Caret;
};

// Why 输入公式 wrote nothing.
enum class FormulaWarning { NoAccount, NoBillType, NoReportType, BadMonth, NoDimensionValue, NoGroupingValue };
QString warningText(FormulaWarning warning);

// What a parameter pane holds when 输入公式 is pressed. The option indexes are those of the
// wizard's ZSOptDir and ZSOptLX arrays (-1: none chosen).
struct PaneInputs {
    QString code; // the code box: a code, a blank, a name (or a bare code)
    QString firstMonth;
    QString lastMonth;
    bool lastMonthShown = false;
    QString item; // goods or indicator box
    bool previousMonth = false;
    int direction = -1;    // ZSOptDir
    int kind = -1;         // ZSOptLX
    int dimensionRow = -1; // the dimension list's selected row; 0 is "无"
    QString dimension;     // its text
    bool valueChosen = false;
    QString value; // the value list's selected text, indent included
};

// Builds the text of a wizard function from the chosen function and the pane's inputs: a text with
// its placement, one of the six warnings, or nothing for a function the tab does not know.
class FormulaBuilder {
public:
    using Result = std::variant<std::monostate, FormulaPiece, FormulaWarning>;

    static Result build(WizardTab tab, const QString& function, const PaneInputs& inputs);

    // The code part of a code-and-name box: the text before the first blank, trimmed (the whole
    // text when it holds no blank); the name part is the text after it.
    static QString codePart(const QString& box);
    static QString namePart(const QString& box);
    // Functions that take no argument on a tab (their text replaces the formula unchecked).
    static bool takesNoArgument(WizardTab tab, const QString& function);

private:
    static std::optional<FormulaWarning> check(WizardTab tab, const PaneInputs& inputs);
    static std::optional<FormulaPiece> text(WizardTab tab, const QString& function, const PaneInputs& inputs);
    static std::optional<FormulaPiece> standardText(const QString& function);
};

} // namespace qm::vouchers
