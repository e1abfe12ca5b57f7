#pragma once

namespace qm::shell {

// The fixed names of the depreciation methods (gZJFF) and asset use states (gSYZT) by code.
void FillNameLists();

} // namespace qm::shell
