#pragma once

#include <functional>

namespace qm::accounts {

// Runs what the user's click or key asked for. A database or spreadsheet failure on the way is
// shown as the system shows unexpected errors ("错误: number - description") instead of leaving
// through the event loop, which would end the program.
void runHandler(const std::function<void()>& handler);

} // namespace qm::accounts
