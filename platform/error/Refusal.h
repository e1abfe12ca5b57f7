#pragma once

#include <QString>

#include <stdexcept>

namespace qm::error {

// Input the system refuses (an amount beyond what it holds, a text too long for its column): the
// handler guard shows its message with an exclamation icon, without a failure number.
class Refusal : public std::runtime_error {
public:
    explicit Refusal(const QString& message) : std::runtime_error(message.toStdString()), m_message(message) {}

    const QString& message() const { return m_message; }

private:
    QString m_message;
};

} // namespace qm::error
