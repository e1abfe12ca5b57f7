#pragma once

namespace qm::closing {

// The period closing's database procedures by name: DetailEquCheck (the accounting equation at a
// month's end).
void registerClosingProcedures();

} // namespace qm::closing
