#pragma once

class QLineEdit;

namespace qm::ui {

// Lets only the digits 0 to 9 and Backspace be typed into the box; every other typed character
// is dropped (keys that type nothing, such as the arrows, still work).
void acceptDigitsOnly(QLineEdit& box);

} // namespace qm::ui
