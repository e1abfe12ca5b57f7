#pragma once

#include <QString>

#include <optional>
#include <variant>

namespace qm::formula {

// The error values a formula can give, as a spreadsheet names them. `Invalid` is a formula that
// can't be read at all (a spreadsheet refuses to take it).
enum class ErrorCode { Invalid, Div0, Value, Name, Num, Ref, NA };

struct FormulaError {
    ErrorCode code = ErrorCode::Value;
    QString detail; // why, for the log and the tests; never shown in a cell
    // The number of a failure outside the formula (the database, Sumcraft out of reach), whose
    // description is then `detail`; none when the formula itself gave the error.
    std::optional<int> failureNumber = std::nullopt;
};

// One value of a formula: a number, a text, a boolean or an error. Arithmetic is on doubles as a
// spreadsheet does it; callers that need an amount take the number through core::Money.
class Value {
public:
    Value() : m_value(0.0) {}
    static Value number(double value); // a non-finite number becomes #NUM!
    static Value text(const QString& value) { return Value(value); }
    static Value boolean(bool value) { return Value(value); }
    static Value error(ErrorCode code, const QString& detail = {}) { return Value(FormulaError{code, detail, {}}); }
    // An error value that stands for a failure of the database or of Sumcraft.
    static Value failure(int number, const QString& description)
    {
        return Value(FormulaError{ErrorCode::Ref, description, number});
    }

    bool isNumber() const { return std::holds_alternative<double>(m_value); }
    bool isText() const { return std::holds_alternative<QString>(m_value); }
    bool isBoolean() const { return std::holds_alternative<bool>(m_value); }
    bool isError() const { return std::holds_alternative<FormulaError>(m_value); }

    double asNumber() const { return std::get<double>(m_value); }
    const QString& asText() const { return std::get<QString>(m_value); }
    bool asBoolean() const { return std::get<bool>(m_value); }
    const FormulaError& asError() const { return std::get<FormulaError>(m_value); }

    // The value as a number for arithmetic: texts that read as one number whole, booleans as 1
    // and 0; anything else is #VALUE! (errors pass through).
    Value toNumber() const;
    // The value as a text for "&": numbers in their plain form, booleans "TRUE" and "FALSE".
    Value toText() const;
    // The value as a condition: numbers non-zero, booleans, texts "TRUE"/"FALSE" in any case.
    Value toBoolean() const;

    // What a cell shows: "#DIV/0!" for an error, the plain number, the text, "TRUE".
    QString display() const;
    static QString errorName(ErrorCode code);

private:
    template <class T>
    explicit Value(T value) : m_value(std::move(value))
    {
    }
    std::variant<double, QString, bool, FormulaError> m_value;
};

// Thrown by a function that can't give its value; the evaluator turns it into the error value.
struct FormulaFailure {
    ErrorCode code = ErrorCode::Value;
    QString detail;
    std::optional<int> failureNumber = std::nullopt; // as in FormulaError
};

} // namespace qm::formula
