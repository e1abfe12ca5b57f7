#pragma once

namespace qm::vouchers {

// How the main window opens the voucher desk, one function per list-bar key:
//   "mnuLrpzch"   openVoucherEntry       voucher entry, modeless, on the month's last voucher
//   "mnuPzshch"   openVoucherAudit       the audit selection, then the audit window, both modal
//   "mnuPzjzch"   openVoucherPosting     posting, modeless
//   "mnuZyxxglch" openStandardSummaries  the standard summaries, modal, for upkeep
// The caller has set gMenuKey to the key before it calls.
void openVoucherEntry();
void openVoucherAudit();
void openVoucherPosting();
void openStandardSummaries();

} // namespace qm::vouchers
