#pragma once

#include "platform/error/NumberedError.h"

namespace qm::core {

// A control refusing what its caller asked, with the run-time error number the system's callers
// know (382: a property that can be set only at design time).
class ControlError : public error::NumberedError {
public:
    static constexpr int kDesignTimeOnly = 382;

    ControlError(int number, const QString& description) : NumberedError(number, description) {}
};

} // namespace qm::core
