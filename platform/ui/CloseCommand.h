#pragma once

class QAction;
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

// The window whose commands a widget belongs to: its own window, or its form in a frame of the
// work area (the frame's title bar and the main window are not the form's).
const QWidget* commandWindow(const QWidget* widget);

// The command that closes `window` as the window shows it now: its toolbar's "clo", or the first
// of its commands that leave it (关闭, 退出, 取消, 返回; a toolbar's 取消 gives up an entry instead).
// A window busy with an entry shows it disabled. nullptr when the window has none.
QObject* ownCloseCommand(const QWidget& window);

// Whether `action` can be pressed: enabled, and shown by a toolbar or menu that is enabled too (a
// window busy with a panel disables its whole toolbar).
bool pressable(const QAction& action);

} // namespace qm::ui
