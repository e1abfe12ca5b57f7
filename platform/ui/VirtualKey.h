#pragma once

class QKeyEvent;

namespace qm::ui {

// The windows' key routines were written against virtual-key codes (13 Enter, 32 Space, 37 to 40
// the arrows, 65 to 90 the letters, 96 to 105 the keypad digits, 112 F1...); these give a Qt key
// its code. Keys without a code give 0.
int virtualKey(int qtKey, bool keypad = false);
int virtualKey(const QKeyEvent& event);

// The character code that a key event types: 8 for Backspace, 13 for Enter, else the first
// character of its text; 0 when it types nothing, as a shortcut with Ctrl does not.
int keyAscii(const QKeyEvent& event);

} // namespace qm::ui
