#pragma once

#include <QString>

namespace qm::documents {

// The four settlement entry forms the business bar, its 单据录入 button and the background panel
// open.
enum class SettlementEntry { SalesBill, Receipt, PurchaseBill, Payment };

// Loads the entry form, binds `billType` to its control (which lists the template's documents)
// and shows the form modally.
void openSettlementEntry(SettlementEntry entry, const QString& billType);
// The same after the bill-type picker, preselected on `preselect`: the form is loaded first and,
// when the picker is closed without a choice, stays loaded and unshown.
void pickAndOpenSettlementEntry(SettlementEntry entry, const QString& preselect);

} // namespace qm::documents
