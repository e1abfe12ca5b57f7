#pragma once

#include "platform/ui/KeyedToolBar.h"

#include <QString>

#include <optional>
#include <span>
#include <utility>

namespace qm::shell {

// The toolbars of the main window's three work areas (finance "CW", business "YW", statistical
// ledger "TZ"): their buttons, and the list-bar item (group, item) that a button stands for.
class WorkAreaToolbars {
public:
    static std::span<const ui::ToolButton> buttons(const QString& area);
    // Nothing for the buttons with commands of their own (switch, close, document entry).
    static std::optional<std::pair<qint16, qint16>> listBarItem(const QString& area, const QString& key);
};

} // namespace qm::shell
