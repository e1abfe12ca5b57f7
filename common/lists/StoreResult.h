#pragma once

#include "platform/ui/Messages.h"

#include <QString>

#include <utility>

namespace qm::common {

// The outcome of a check or a write of a store: done, or refused with the message (and its
// icon) that the window shows as it stands.
struct StoreResult {
    bool ok = true;
    QString message;
    ui::Icon icon = ui::Icon::None;

    static StoreResult done() { return {}; }
    static StoreResult refused(const QString& text, ui::Icon icon = ui::Icon::Exclamation) { return {false, text, icon}; }
    explicit operator bool() const { return ok; }
};

// What a store's check or write yields beside its result; `value` is what it yields when done.
template <typename T>
struct StoreValue {
    StoreResult result;
    T value{};

    static StoreValue done(T value) { return {StoreResult::done(), std::move(value)}; }
    static StoreValue refused(StoreResult refusal) { return {std::move(refusal), T{}}; }
    static StoreValue refused(const QString& text, ui::Icon icon = ui::Icon::Exclamation)
    {
        return refused(StoreResult::refused(text, icon));
    }
    explicit operator bool() const { return result.ok; }
};

} // namespace qm::common
