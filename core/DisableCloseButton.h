#pragma once

class QWidget;

namespace qm::core {

// Takes the Close command away from a window's title bar: the window then closes only through
// its own buttons (code that calls close() still closes it). Called when a window loads.
void DisableCloseButton(QWidget* window);

} // namespace qm::core
