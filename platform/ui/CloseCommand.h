#pragma once

class QMdiSubWindow;
class QWidget;

namespace qm::ui {

// Takes the Close command away from a window, as the system did with most of its windows when they
// loaded: no close button on the title bar, no Close item (nor the separator above it) in an MDI
// sub-window's system menu. A close asked by the window system (title bar, Alt+F4) of a window
// of its own runs the window's own close command (its "clo" button, or its 关闭/退出/取消/返回
// button) instead, and nothing while that command is disabled (an entry being typed); in an MDI
// frame it is ignored. The window closes only through its own buttons (close(), hide(), accept()
// from code).
// Calling it again does nothing more.
void removeCloseCommand(QWidget& window);
bool closeCommandRemoved(const QWidget& window);

// The same for the sub-window frame of a window that lost its Close command before it was put
// into the MDI area (the window registry calls it when it frames such a window).
void removeCloseCommand(QMdiSubWindow& frame);

} // namespace qm::ui
