#pragma once

#include "platform/error/NumberedError.h"
#include "platform/error/Refusal.h"

#include <QString>

#include <exception>
#include <stdexcept>

namespace qm::error {

// The number the system has always shown for a value beyond what can be held.
inline constexpr int kOverflow = 6;

// What a failure is told by: its number and its description.
struct FailureParts {
    int number;
    QString description;
};

// Database, office and control failures bring their own number and description; a value beyond
// what can be held is 6 "溢出"; anything else the unspecified-failure number and its own text.
inline FailureParts failureParts(const std::exception& failure)
{
    if (const auto* numbered = dynamic_cast<const NumberedError*>(&failure))
        return {numbered->number(), numbered->description()};
    if (dynamic_cast<const std::overflow_error*>(&failure))
        return {kOverflow, QStringLiteral("溢出")};
    return {NumberedError::kUnspecified, QString::fromLocal8Bit(failure.what())};
}

// "错误" + number + ":" + description, without blanks: how a save that did not go through is told.
inline QString numberedText(int number, const QString& description)
{
    return QStringLiteral("错误") + QString::number(number) + u':' + description;
}

inline QString numberedText(const FailureParts& parts)
{
    return numberedText(parts.number, parts.description);
}

// A refusal's own message; any other failure as numberedText.
inline QString failureText(const std::exception& failure)
{
    if (const auto* refusal = dynamic_cast<const Refusal*>(&failure))
        return refusal->message();
    return numberedText(failureParts(failure));
}

} // namespace qm::error
