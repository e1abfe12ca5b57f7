#pragma once

// A compared write of platform/db (db::RecordWrite, db::ReadStamp, db::requireRow) throws
// db::StaleRecord when the record moved since the window read it; a store meets it here, once,
// and returns it as its refused result with the record's own text (and the warning icon).
//
//     return common::refusedWhenMoved([&] { read.require(conn, queries, message); ... });
//
// `write` returns nothing, a StoreResult or a StoreValue<T>; what it returns is passed on.
//
// A write of a record the window showed (a delete after its question, an edit) reads the record
// again under the lock and meets `refusedUnlessAsShown`: keys come back once a record is deleted,
// so a record gone, or replaced by another under its key, or changed, is refused, not written.

#include "common/lists/StoreResult.h"
#include "platform/db/RecordWrite.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <type_traits>
#include <utility>

namespace qm::common {

template <typename Write>
auto refusedWhenMoved(Write&& write)
{
    using Returned = std::invoke_result_t<Write>;
    using Result = std::conditional_t<std::is_void_v<Returned>, StoreResult, Returned>;
    try {
        if constexpr (std::is_void_v<Returned>) {
            std::forward<Write>(write)();
            return StoreResult::done();
        } else {
            return std::forward<Write>(write)();
        }
    } catch (const db::StaleRecord& moved) {
        return Result::refused(moved.message());
    }
}

// Under the write lock: `stored` (none when the record is gone) still is the record `shown`;
// refused with `gone` when it went, with db::StaleRecord's text when it no longer holds what the
// window showed.
template <typename Record>
StoreResult refusedUnlessAsShown(const std::optional<Record>& stored, const Record& shown, const QString& gone,
                                 ui::Icon goneIcon = ui::Icon::Exclamation)
{
    if (!stored)
        return StoreResult::refused(gone, goneIcon);
    if (!(*stored == shown))
        return StoreResult::refused(db::StaleRecord::defaultMessage());
    return StoreResult::done();
}

// Under the write lock: every record of `stored` is among those `shown` (`same(stored, shown)`),
// as for the lines of a definition deleted with them. One added, changed or renumbered since the
// window showed them is refused with db::StaleRecord's text; one gone since goes with the rest.
template <typename Stored, typename Shown, typename Same = std::equal_to<>>
StoreResult refusedUnlessAmongShown(const Stored& stored, const Shown& shown, Same same = {})
{
    const bool allShown = std::ranges::all_of(stored, [&](const auto& record) {
        return std::ranges::any_of(shown, [&](const auto& seen) { return same(record, seen); });
    });
    return allShown ? StoreResult::done() : StoreResult::refused(db::StaleRecord::defaultMessage());
}

} // namespace qm::common
