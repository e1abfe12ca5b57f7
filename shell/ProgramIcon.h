#pragma once

#include <QIcon>

namespace qm::shell {

// Quillmark's own icon: the application's window icon, which the frames of the work area show in
// their title bars beside the window menu (Qt's logo stood there without one) and the window
// system shows for the main window. A white Q on the blue of the title bars, drawn at the sizes a
// title bar and a task bar ask for.
QIcon programIcon();

} // namespace qm::shell
