#pragma once

#include "common/entry/EntryFormWindow.h"
#include "platform/ui/KeyedToolBar.h"

#include <QAction>
#include <QPushButton>

#include <string>

namespace qm::common::testing {

// An entry form's toolbar as "key:VE" (visible, enabled; "-" for off; a hidden button reads
// disabled) in toolbar order, then the five navigation buttons as 1 and 0.
inline std::string entryFormStates(const EntryFormWindow& f)
{
    std::string out;
    for (QAction* a : f.ToolBar->actions()) {
        if (a->isSeparator())
            continue;
        out += a->objectName().toStdString() + ':' + (a->isVisible() ? 'V' : '-') + (a->isEnabled() ? 'E' : '-') + ' ';
    }
    for (const QPushButton* b : f.MoveCMD)
        out += b->isEnabled() ? '1' : '0';
    return out;
}

} // namespace qm::common::testing
