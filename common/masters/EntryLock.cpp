#include "common/masters/EntryLock.h"

namespace qm::common {

StoreResult refuseLockedEdit(const std::optional<int>& lock, const QString& text)
{
    if (!lock)
        return StoreResult::refused(QStringLiteral("此项目已经不存在，请退出以便刷新数据！"));
    if (*lock == 1)
        return StoreResult::refused(QStringLiteral("此项目 ") + text + QStringLiteral(" 已经被锁定！"));
    return StoreResult::done();
}

StoreResult refuseLockedRemove(const std::optional<int>& lock, const QString& lockedMessage)
{
    if (!lock)
        return StoreResult::refused(QStringLiteral("此项目已经不存在，请退出重新进入！"));
    if (*lock == 1)
        return StoreResult::refused(lockedMessage);
    return StoreResult::done();
}

} // namespace qm::common
