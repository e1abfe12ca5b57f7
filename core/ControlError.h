#pragma once

#include <QString>

#include <stdexcept>

namespace qm::core {

// A control refusing what its caller asked, with the run-time error number the system's callers
// know (382: a property that can be set only at design time).
class ControlError : public std::runtime_error {
public:
    static constexpr int kDesignTimeOnly = 382;

    ControlError(int number, const QString& description)
        : std::runtime_error(description.toStdString()), m_number(number), m_description(description)
    {
    }

    int number() const { return m_number; }
    const QString& description() const { return m_description; }

private:
    int m_number;
    QString m_description;
};

} // namespace qm::core
