#pragma once

#include "common/lists/StoreResult.h"

#include <QString>

#include <functional>

namespace qm::accounts {

enum class ClearOutcome { Declined, Cleared, Failed, Refused };

// Asks `question` (Yes and No, No the default) and runs `clear` on Yes; a database failure of
// the clear is reported as "清零失败！请重试", a refusal of the clear with its text.
ClearOutcome clearAfterQuestion(const QString& question, const std::function<common::StoreResult()>& clear);

} // namespace qm::accounts
