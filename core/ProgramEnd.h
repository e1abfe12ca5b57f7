#pragma once

// Ending the program at once, without the main window's closing steps: after the books are opened
// or a month is un-posted every window must read the new period state at the next sign-in. Tests
// put a handler of their own in its place.

#include <functional>

namespace qm::core {

using ProgramEndHandler = std::function<void()>;

void endProgram();
// Replaces the handler (an empty one restores the default) and returns the previous one.
ProgramEndHandler setProgramEndHandler(ProgramEndHandler handler);

} // namespace qm::core
