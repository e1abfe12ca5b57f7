#pragma once

class QLineEdit;
class QString;

namespace qm::ui {

// Lets only the digits 0 to 9 and Backspace be typed into the box; every other typed character
// is dropped (keys that type nothing, such as the arrows, still work).
void acceptDigitsOnly(QLineEdit& box);
// The same with a few more characters that may be typed ("." and "-" for a month box).
void acceptDigitsAnd(QLineEdit& box, const QString& others);

} // namespace qm::ui
