#pragma once

#include <QString>

#include <initializer_list>

class QAction;
class QToolBar;

namespace qm::accounts {

// A keyed toolbar button as a window's handler numbers it: by its position on the bar,
// separators counted.
struct ToolPosition {
    const char* key;
    int index;
};
using ToolPositions = std::initializer_list<ToolPosition>;

// The button at `index`; nullptr when none stands there.
QAction* buttonAt(const QToolBar& bar, ToolPositions positions, int index);
// The position of the button keyed `key`; 0 for none.
int positionOf(ToolPositions positions, const QString& key);

} // namespace qm::accounts
