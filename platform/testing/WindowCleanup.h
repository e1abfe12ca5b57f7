#pragma once

namespace qm::testing {

// Unloads every window a test left loaded but the main window, throwing away what the test left
// typed in them: a fixture's end is no user who could be asked.
void unloadEveryWindow();

} // namespace qm::testing
