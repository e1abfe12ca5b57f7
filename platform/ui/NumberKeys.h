#pragma once

class QKeyEvent;
class QString;
class QWidget;

namespace qm::ui {

// The typing rule of the number boxes and number cells: digits, the point and the minus sign are
// taken; keys that type no character (Backspace, the arrows, Ctrl+A, C, V and X) are left to the box.
bool numberBoxTakes(const QKeyEvent& event);

// Said beside a number box that dropped a typed character, without taking the focus from it: the
// field's name and "只能输入数字、小数点和负号。".
void sayNumbersOnly(QWidget& box, const QString& field);

} // namespace qm::ui
