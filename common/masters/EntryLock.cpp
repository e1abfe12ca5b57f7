/*
 * Turns a lock flag that may be absent into a refusal or a go-ahead, with separate wording for
 * edits and deletes.
 */
#include "common/masters/EntryLock.h"
#include "common/masters/ItemTreeTable.h"

namespace qm::common {

StoreResult refuseLockedEdit(const std::optional<int>& lock, const QString& text)
{
    if (!lock)
        return StoreResult::refused(ItemTreeTable::kGone);
    // Only 1 blocks; other values pass. The absent case has returned above, so the dereference is
    // valid.
    if (*lock == 1)
        return StoreResult::refused(QStringLiteral("此项目 ") + text + QStringLiteral(" 已经被锁定！"));
    return StoreResult::done();
}

StoreResult refuseLockedRemove(const std::optional<int>& lock, const QString& lockedMessage)
{
    if (!lock)
        return StoreResult::refused(ItemTreeTable::kGoneForDelete);
    if (*lock == 1)
        return StoreResult::refused(lockedMessage);
    return StoreResult::done();
}

} // namespace qm::common
