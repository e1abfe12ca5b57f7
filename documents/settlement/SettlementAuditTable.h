#pragma once

// The tables the audit of settlement documents reads and writes: the master and line tables of
// their side.

#include "common/entry/AuditListStore.h"
#include "core/DocumentPrintSource.h"

namespace qm::documents {

struct SettlementAuditTable {
    static common::AuditTable ofSide(core::DocumentSide side);
};

} // namespace qm::documents
