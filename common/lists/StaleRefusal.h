#pragma once

// A compared write of platform/db (db::RecordWrite, db::ReadStamp, db::requireRow) throws
// db::StaleRecord when the record moved since the window read it; a store meets it here, once,
// and returns it as its refused result with the record's own text (and the warning icon).
//
//     return common::refusedWhenMoved([&] { read.require(conn, queries, message); ... });
//
// `write` returns nothing, a StoreResult or a StoreValue<T>; what it returns is passed on.

#include "common/lists/StoreResult.h"
#include "platform/db/RecordWrite.h"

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

} // namespace qm::common
