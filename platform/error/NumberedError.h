#pragma once

#include <QString>

#include <stdexcept>

namespace qm::error {

// A failure shown to the user with a number and a description: database, office and control
// failures derive from it, so that the handler guard shows them all in one way.
class NumberedError : public std::runtime_error {
public:
    // The number of a failure that brings none of its own (the system's "unspecified failure").
    static constexpr int kUnspecified = -2147467259;

    NumberedError(int number, const QString& description)
        : std::runtime_error(description.toStdString()), m_number(number), m_description(description)
    {
    }

    int number() const { return m_number; }
    const QString& description() const { return m_description; }

private:
    int m_number;
    QString m_description;
};

} // namespace qm::error
