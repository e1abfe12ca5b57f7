#pragma once

#include <QString>

#include <functional>

namespace qm::accounts {

enum class ClearOutcome { Declined, Cleared, Failed };

// Asks `question` (Yes and No, No the default) and runs `clear` on Yes; a database failure of
// the clear is reported as "清零失败！请重试".
ClearOutcome clearAfterQuestion(const QString& question, const std::function<void()>& clear);

} // namespace qm::accounts
