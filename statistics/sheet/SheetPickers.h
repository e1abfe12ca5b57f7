#pragma once

#include "common/pickers/PickerChoices.h"

#include <QString>

#include <optional>

namespace qm::statistics {

using common::ItemChoice;

// The shared modal windows a sheet control asks: each call loads the window, presets it, shows it
// modal, reads it back and unloads it. The control takes them through this service so that tests
// can script the answers.
class SheetPickers {
public:
    virtual ~SheetPickers() = default;

    // FrmSupport through GridInitialze(table, "报表分组", the grouping's name); nothing unless an item
    // was chosen.
    virtual std::optional<ItemChoice> pickGroupingItem(const QString& table, const QString& name) = 0;
};

// The service over the real windows.
SheetPickers& defaultSheetPickers();

} // namespace qm::statistics
