#pragma once

#include "platform/ui/Messages.h"

#include <QString>

namespace qm::common {

// The outcome of a check or a write of a store: done, or refused with the message (and its
// icon) that the window shows as it stands.
struct StoreResult {
    bool ok = true;
    QString message;
    ui::Icon icon = ui::Icon::None;

    static StoreResult done() { return {}; }
    static StoreResult refused(const QString& text, ui::Icon icon = ui::Icon::Exclamation)
    {
        return {false, text, icon};
    }
    explicit operator bool() const { return ok; }
};

} // namespace qm::common
