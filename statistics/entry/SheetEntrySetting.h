#pragma once

// What sets the three sheet entry forms apart: their window name and caption, the layout of their
// sheets (which gives the save's strategy), the control they host and whether the row commands
// exist on them.

#include "statistics/entry/SaveStrategy.h"
#include "statistics/sheet/SheetLayout.h"

#include <QString>

#include <functional>

class QWidget;

namespace qm::statistics {

class SheetControlBase;

struct SheetEntrySetting {
    const char* className;
    QString caption;
    SheetLayout layout;
    std::function<SheetControlBase*(QWidget* parent)> makeControl;
    // "插行" and "删行": shown while a sheet is entered, or hidden and inert in every state.
    bool rowCommands;

    SaveStrategy saveStrategy() const { return SaveStrategy::forLayout(layout); }

    static const SheetEntrySetting& mixed(); // frmsldgHHBinput
    static const SheetEntrySetting& free();  // frmsldgZYBinput
    static const SheetEntrySetting& fixed(); // frmsldgGDBinput
    static const SheetEntrySetting& of(SheetLayout::Kind kind);
};

} // namespace qm::statistics
