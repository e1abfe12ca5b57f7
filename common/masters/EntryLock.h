#pragma once

// The refusals that follow an entry's lock flag (1: locked), as the master lists read it under
// their write lock; none stands for a row that is gone.

#include "common/lists/StoreResult.h"

#include <QString>

#include <optional>

namespace qm::common {

// Why an entry may not be edited: gone ("此项目已经不存在，请退出以便刷新数据！") or locked
// ("此项目 " + text + " 已经被锁定！"); done when it may.
StoreResult refuseLockedEdit(const std::optional<int>& lock, const QString& text);
// Why a delete stops: gone ("此项目已经不存在，请退出重新进入！") or locked (`lockedMessage`); done
// when it may go on.
StoreResult refuseLockedRemove(const std::optional<int>& lock, const QString& lockedMessage);

} // namespace qm::common
