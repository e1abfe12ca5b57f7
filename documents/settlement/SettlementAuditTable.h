#pragma once

// The header table the audit of settlement documents writes: the master table of their side.

#include "common/entry/AuditListStore.h"
#include "core/DocumentPrintSource.h"

namespace qm::documents {

struct SettlementAuditTable {
    static common::AuditTable ofSide(core::DocumentSide side);
};

} // namespace qm::documents
