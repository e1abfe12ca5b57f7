#pragma once

// Opening the acceptance-bill windows for the main window: each is shown modally and unloaded
// when it closes.

namespace qm::documents {

void openAcceptanceIntake();  // 承兑入库
void openAcceptanceRelease(); // 承兑出库
void openAcceptanceQuery();   // 承兑查询

} // namespace qm::documents
