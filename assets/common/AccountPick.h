#pragma once

#include <QString>

#include <optional>

namespace qm::assets {

// The account picker shown modally: the code of the detail account chosen, none when cancelled.
std::optional<QString> pickAccount();

} // namespace qm::assets
