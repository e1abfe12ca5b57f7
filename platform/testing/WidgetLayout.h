#pragma once

// Checks of a window's layout that every window test can make: no two of its controls lie on top
// of each other, and none is cut by the edge of what holds it.

#include <QStringList>

class QWidget;

namespace qm::testing {

// Pairs of visible sibling controls, at any depth below `window`, whose rectangles intersect, as
// "a | b" by object name (the class name when a control has none). Left out: decorations that
// let the mouse through (a frame drawn round other controls carries Qt::WA_TransparentForMouseEvents)
// and the inside of Qt's own composite controls (scroll areas, spin boxes, combo boxes).
QStringList overlappingControls(const QWidget& window);

// Visible controls, at any depth below `window`, that reach beyond the edge of the control that
// holds them, by object name.
QStringList cutControls(const QWidget& window);

} // namespace qm::testing
