#pragma once

#include <QDate>

namespace qm::vouchers {

// How the main window opens the voucher desk, one function per list-bar key:
//   "mnuLrpzch"   openVoucherEntry       voucher entry, modeless, on the month's last voucher
//   "mnuPzshch"   openVoucherAudit       the audit selection, then the audit window, both modal
//   "mnuPzjzch"   openVoucherPosting     posting, modeless
//   "mnuZyxxglch" openStandardSummaries  the standard summaries, modal, for upkeep
//   "mnuCXPZch"   openVoucherBrowser     the browse conditions, then the voucher browser, both modal
//   "mnuDYPZch"   openBatchPrint         the batch voucher print, modal
//   "mnuPZMBDYch" openVoucherTemplates   the voucher templates, modal
//   "mnuPZMBSCch" openTemplateFillIn     a voucher from a template, modeless, brought to the front
// The caller has set gMenuKey to the key before it calls.
void openVoucherEntry();
void openVoucherAudit();
void openVoucherPosting();
void openStandardSummaries();
void openVoucherBrowser();
void openBatchPrint();
void openVoucherTemplates();
void openTemplateFillIn();

// The voucher browser at voucher `cerID` of the month of `cerDate`, modal: the detail ledger opens
// it for the voucher of a ledger row; the previous-year ledger opens the previous year's twin.
void showVoucher(const QDate& cerDate, int cerID);
void showPreviousYearVoucher(const QDate& cerDate, int cerID);

} // namespace qm::vouchers
