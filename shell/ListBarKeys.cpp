/*
 * Maps the menu keys of three areas, finance, business and statistics, to the actions they start.
 * Each area has a constant table of key and action, and run() looks a key up in the table it is
 * given and calls the action with the main window. Most actions just open a window of another
 * area; the helpers above the tables build those that need a mode, a caption, a period check or a
 * bill type first. Globals such as gConn, gWorkDate and gUserCode are read when an action runs,
 * not when its table is built.
 */
#include "shell/ListBarKeys.h"

#include "accounts/chart/AccountWindows.h"
#include "accounts/dimensions/DimensionWindows.h"
#include "accounts/opening/FrmSurplus.h"
#include "accounts/partners/FrmWLDWMX.h"
#include "accounts/partners/frmWLDW.h"
#include "accounts/partners/frmWLDWYebCx.h"
#include "assets/AssetWindows.h"
#include "books/BookDesk.h"
#include "books/CashDesk.h"
#include "closing/ClosingWindows.h"
#include "core/SignInContext.h"
#include "documents/AcceptanceWindows.h"
#include "documents/AuditWindows.h"
#include "documents/DocumentWindows.h"
#include "documents/ReceiptWindows.h"
#include "documents/docvouchers/DocumentVoucherWindow.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Messages.h"
#include "platform/ui/WindowRegistry.h"
#include "reports/ReportWindows.h"
#include "shell/DocumentEntryChoice.h"
#include "shell/MDIMain.h"
#include "shell/PeriodChecks.h"
#include "shell/SheetEntryChoice.h"
#include "shell/frmOptions.h"
#include "shell/frmSelZhangtao_WN.h"
#include "statistics/SheetAuditWindow.h"
#include "statistics/StatisticsWindows.h"
#include "vouchers/VoucherDesk.h"

#include <QDateEdit>

namespace qm::shell {

namespace {

using Action = std::function<void(MDIMain&)>;

// A working window shown without waiting and brought to the front.
template <class W>
Action modeless()
{
    // The window is fetched inside the action, so building the table creates none.
    return [](MDIMain&) { ui::show(ui::form<W>()); };
}

// The report window in a mode; without an area it keeps the one of its previous opening.
Action reportWindow(std::optional<int> area, reports::ReportMode mode)
{
    // Area and mode are captured by value, because the action lives on in a static table after
    // this call. The finance table passes area 1, business 2 and statistics 3.
    return [area, mode](MDIMain&) { reports::openReportWindow(area, mode); };
}

void refuse(const Refusal& r)
{
    // The refusal itself decides the icon: a warning gets the exclamation mark, the others the
    // question mark.
    ui::message(r.text, r.warning ? ui::Icon::Exclamation : ui::Icon::Question);
}

// The three automatic-voucher definitions share one window, told apart by caption and kind.
Action automaticVouchers(AutoVoucherKind kind)
{
    return [kind](MDIMain&) {
        // Caption and kind are set before the window opens, since they are handed over through
        // globals and not as arguments. gMenuCaption is read at the click, so it must hold the
        // caption of the chosen item by then.
        gAutoCerCaption = gMenuCaption;
        gAutoCerKind = kind;
        vouchers::openAutoVoucherDefinitions();
    };
}

// The previous-year set, then the previous-year detail ledger over it.
void previousYearLedger(MDIMain& main)
{
    // The dialog lives on the stack and goes away when this function returns, so the start and end
    // values are read from its widgets before that.
    frmSelZhangtao_WN dialog(&main);
    dialog.connStr = gCentralConnStr;
    // Emptied before the dialog runs, so that it starts with no set marked as selected.
    dialog.seledZt.clear();
    dialog.showModal();
    // Leaving the dialog without OK opens no ledger.
    if (!dialog.OK)
        return;
    // The start comes as text from the first column of grid row 1, while the end is the date in
    // the picker.
    const QString start = dialog.GridQX->textMatrix(1, 0);
    const QDate end = dialog.DtpLogin->date();
    books::openPreviousYearLedger(start, end);
}

void accountSummary(MDIMain&)
{
    // The check runs against the open set and the current work date at each click, so gConn must
    // not be null here. The summary opens only when nothing was refused.
    const Refusal r = PeriodChecks::accountSummary(*gConn, gWorkDate);
    if (r.refused())
        refuse(r);
    else
        books::openAccountSummary();
}

void monthEnd(MDIMain&)
{
    // Same pattern as accountSummary(), with the month-end check deciding whether the closing
    // window is shown.
    const Refusal r = PeriodChecks::monthEnd(*gConn, gWorkDate);
    if (r.refused())
        refuse(r);
    else
        closing::showMonthEnd();
}

// A settlement-document entry: the bill type first, then the entry form of the key.
Action documentEntry(const char* key)
{
    // Only the pointer is captured, so key must outlive the table; the string literals passed by
    // business() do.
    return [key](MDIMain& main) {
        // The result is used without a null test, so every key given to documentEntry() must have
        // a row in DocumentEntryChoice::kinds(). A new entry in the business table therefore needs
        // its row there as well.
        const EntryKind* kind = DocumentEntryChoice::kindOf(QString::fromLatin1(key));
        // The preset is asked from the main window at the click, so a change there counts at once.
        // For mnuSKDch with an empty preset and no default type, but a permitted type of class 3,
        // the result is Pick with that type's code.
        const EntryDecision d = DocumentEntryChoice::decide(*gConn, *kind, gUserCode, main.SelMbbh());
        if (d.way == EntryDecision::Way::Refuse) {
            // The refusal text comes from the kind, so it names the sort of document that the user
            // has no type for.
            ui::message(d.message, ui::Icon::Exclamation);
            return;
        }
        const documents::SettlementEntry entry = DocumentEntryChoice::settlementEntry(kind->form);
        // Pick lets the user choose, with d.code as the preselected type; Preset and Default open
        // the form directly with their code.
        if (d.way == EntryDecision::Way::Pick)
            documents::pickAndOpenSettlementEntry(entry, d.code);
        else
            documents::openSettlementEntry(entry, d.code);
    };
}

} // namespace

const std::vector<KeyEntry>& ListBarKeys::finance()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. The groups only help the reader: run() compares keys and knows nothing of them, and a
    // new entry may stand anywhere as long as its key is not yet in the table.
    static const std::vector<KeyEntry> table{
        // Working windows, shown without waiting.
        {QStringLiteral("mnuCategorych"), [](MDIMain&) { accounts::showFrmCategory(); }},
        {QStringLiteral("mnuWldwch"), modeless<accounts::frmWLDW>()},
        {QStringLiteral("mnuWLDWYebcxch"), modeless<accounts::frmWLDWYebCx>()},
        {QStringLiteral("mnuWLDWMXch"), modeless<accounts::FrmWLDWMX>()},
        {QStringLiteral("mnuYebch"), modeless<accounts::FrmSurplus>()},
        {QStringLiteral("mnuPzjzch"), [](MDIMain&) { vouchers::openVoucherPosting(); }},
        {QStringLiteral("mnuPZMBSCch"), [](MDIMain&) { vouchers::openTemplateFillIn(); }},
        {QStringLiteral("mnuZZSCch"), [](MDIMain&) { vouchers::openAutoVoucherRun(); }},
        {QStringLiteral("mnuKMQXGLch"), [](MDIMain&) { closing::showDataRights(); }},
        {QStringLiteral("mnuWbpzch"), [](MDIMain&) { documents::openDocumentVouchers(); }},
        {QStringLiteral("mnuGDZCLRch"), [](MDIMain&) { assets::openAssetList(); }},
        {QStringLiteral("mnuGDZCPZch"), [](MDIMain&) { assets::openMovementVouchers(); }},
        {QStringLiteral("mnuYGZLLRch"), [](MDIMain&) { assets::openWorkload(); }},
        {QStringLiteral("mnuOption"), modeless<frmOptions>()},
        // Dialogs, shown modally.
        {QStringLiteral("mnuZyxxglch"), [](MDIMain&) { vouchers::openStandardSummaries(); }},
        {QStringLiteral("mnuDYPZch"), [](MDIMain&) { vouchers::openBatchPrint(); }},
        {QStringLiteral("mnuPZMBDYch"), [](MDIMain&) { vouchers::openVoucherTemplates(); }},
        {QStringLiteral("mnuZZDYch"), [](MDIMain&) { books::openGeneralBookPrinting(); }},
        {QStringLiteral("mnuMXZDYch"), [](MDIMain&) { books::openDetailBookPrinting(); }},
        {QStringLiteral("mnuJzCheckch"), [](MDIMain&) { closing::showBookOpening(); }},
        {QStringLiteral("mnuNzjzch"), [](MDIMain&) { closing::showYearEnd(); }},
        {QStringLiteral("mnuHPDJch"), [](MDIMain&) { documents::showDraftRegistration(); }},
        {QStringLiteral("mnuHPGLch"), [](MDIMain&) { documents::showDraftManagement(); }},
        {QStringLiteral("mnuHPTJch"), [](MDIMain&) { documents::showDraftReports(); }},
        // The problem-draft notices are reached from no menu: their key opens nothing.
        {QStringLiteral("mnuErrHpch"), [](MDIMain&) {}},
        {QStringLiteral("mnuCDRKch"), [](MDIMain&) { documents::openAcceptanceIntake(); }},
        {QStringLiteral("mnuCDCKch"), [](MDIMain&) { documents::openAcceptanceRelease(); }},
        {QStringLiteral("mnuCDQuerych"), [](MDIMain&) { documents::openAcceptanceQuery(); }},
        {QStringLiteral("mnuSJGLch"), [](MDIMain&) { documents::openReceiptBooks(); }},
        {QStringLiteral("mnuSJDJch"), [](MDIMain&) { documents::openReceiptEntry(); }},
        {QStringLiteral("mnuSJQuerch"), [](MDIMain&) { documents::openReceiptQuery(); }},
        {QStringLiteral("mnuSJZFch"), [](MDIMain&) { documents::openReceiptVoiding(); }},
        {QStringLiteral("mnuCWtkcn"), [](MDIMain&) { documents::openRefunds(); }},
        {QStringLiteral("mnuCWTKch"), [](MDIMain&) { documents::openRefunds(); }},
        {QStringLiteral("mnuTKQRch"), [](MDIMain&) { documents::openRefundConfirmation(); }},
        {QStringLiteral("mnuGDZCLBch"), [](MDIMain&) { assets::openAssetCategories(); }},
        {QStringLiteral("mnuGDZCBDFSch"), [](MDIMain&) { assets::openChangeMethods(); }},
        {QStringLiteral("mnuJTZJch"), [](MDIMain&) { assets::openDepreciation(); }},
        // Windows prepared before they are shown.
        {QStringLiteral("mnuFZHSch1"),
         [](MDIMain&) {
             // One key starts two steps in this order: the cash flow items first, then the
             // projects.
             accounts::showCashFlowItems();
             accounts::openProjects();
         }},
        {QStringLiteral("mnuCKGLch"),
         [](MDIMain&) {
             // The same editor serves mnuFZBBLBch in the statistics table; the three texts passed
             // make the difference.
             accounts::openItemTableEditor(QStringLiteral("辅助核算"), QStringLiteral("DBck_ID"), QStringLiteral("仓库管理"));
         }},
        {QStringLiteral("mnuLrpzch"), [](MDIMain&) { vouchers::openVoucherEntry(); }},
        {QStringLiteral("mnuRCJZch"), automaticVouchers(AutoVoucherKind::Routine)},
        {QStringLiteral("mnuQMJZch"), automaticVouchers(AutoVoucherKind::PeriodEnd)},
        {QStringLiteral("mnuZDYJZch"), automaticVouchers(AutoVoucherKind::Custom)},
        {QStringLiteral("mnuReportch"), reportWindow(1, reports::ReportMode::Design)},
        {QStringLiteral("mnuPrintReportch"), reportWindow(1, reports::ReportMode::Generate)},
        // Condition dialog, then result window.
        {QStringLiteral("mnuPzshch"), [](MDIMain&) { vouchers::openVoucherAudit(); }},
        {QStringLiteral("mnuCXPZch"), [](MDIMain&) { vouchers::openVoucherBrowser(); }},
        {QStringLiteral("mnuZZCXch"), [](MDIMain&) { books::openGeneralLedger(); }},
        {QStringLiteral("mnuMxzcxch"), [](MDIMain&) { books::openDetailLedger(); }},
        {QStringLiteral("mnuYebcxch"), [](MDIMain&) { books::openBalanceTable(); }},
        {QStringLiteral("mnuXJRJZch"), [](MDIMain&) { books::openCashJournal(); }},
        {QStringLiteral("mnuZJRBch"), [](MDIMain&) { books::openDailyFundsReport(); }},
        {QStringLiteral("mnuBankDZch"), [](MDIMain&) { books::openBankReconciliation(); }},
        {QStringLiteral("mnuBankDzdch"), [](MDIMain&) { books::openStatementItems(); }},
        {QStringLiteral("mnuBZXJLLch"), [](MDIMain&) { accounts::openCashRunOff(); }},
        {QStringLiteral("mnuWNZCXch"), previousYearLedger},
        // Checks before opening.
        {QStringLiteral("mnukmhzbch"), accountSummary},
        {QStringLiteral("mnuYMJZch"), monthEnd},
    };
    return table;
}

const std::vector<KeyEntry>& ListBarKeys::business()
{
    // The six entry keys at the end must match DocumentEntryChoice::kinds() letter for letter. An
    // entry with an empty action opens nothing, yet its key still counts as found, so run()
    // returns true for it.
    static const std::vector<KeyEntry> table{
        {QStringLiteral("mnuYSPJLBch"), [](MDIMain&) { documents::showBillTypes(); }},
        {QStringLiteral("mnuYSPJPZch"), [](MDIMain&) { documents::showGoodsCatalogue(); }},
        {QStringLiteral("mnuYSDSHch"), [](MDIMain&) { documents::openSalesDocumentAudit(); }},
        {QStringLiteral("mnuYFDSHch"), [](MDIMain&) { documents::openPurchaseDocumentAudit(); }},
        {QStringLiteral("mnuFKSHch"), [](MDIMain&) { documents::openPurchaseDocumentAudit(); }},
        {QStringLiteral("mnuSKQRch"), [](MDIMain&) { documents::openReceiptConfirmation(); }},
        {QStringLiteral("mnuYWBBMBch"), reportWindow(2, reports::ReportMode::Design)},
        {QStringLiteral("mnuYWBBSCch"), reportWindow(2, reports::ReportMode::Generate)},
        {QStringLiteral("mnuXSCKJSch"), [](MDIMain&) {}},
        {QStringLiteral("mnuCGRKJSch"), [](MDIMain&) {}},
        {QStringLiteral("mnuYSDch"), documentEntry("mnuYSDch")},
        {QStringLiteral("mnuSKDch"), documentEntry("mnuSKDch")},
        {QStringLiteral("mnuYFDch"), documentEntry("mnuYFDch")},
        {QStringLiteral("mnuFKSQch"), documentEntry("mnuFKSQch")},
        {QStringLiteral("mnuFKDch"), documentEntry("mnuFKDch")},
        {QStringLiteral("mnuTKSQch"), documentEntry("mnuTKSQch")},
    };
    return table;
}

const std::vector<KeyEntry>& ListBarKeys::statistics()
{
    // The three report entries share area 3 and differ only in mode: design, generate or
    // consolidate. Sheet entry goes through the same SheetEntryChoice::enter() that the background
    // panel calls once it has checked the right for mnuBBLRch.
    static const std::vector<KeyEntry> table{
        {QStringLiteral("mnuDCBSch"), [](MDIMain&) { statistics::showTableTypes(); }},
        {QStringLiteral("mnuZBGLch"), [](MDIMain&) { statistics::showIndicatorManagement(); }},
        {QStringLiteral("mnuBBMBGLch"), [](MDIMain&) { statistics::showTemplates(); }},
        {QStringLiteral("mnuFZBBLBch"),
         [](MDIMain&) {
             accounts::openItemTableEditor(QStringLiteral("统计分组"), QStringLiteral("BBLB_FZ"), QStringLiteral("报表类别"));
         }},
        {QStringLiteral("mnuTZMBch"), reportWindow(3, reports::ReportMode::Design)},
        {QStringLiteral("mnuTZSCch"), reportWindow(3, reports::ReportMode::Generate)},
        {QStringLiteral("mnuTotalReportch"), reportWindow(3, reports::ReportMode::Consolidate)},
        {QStringLiteral("mnulReportunitch"), [](MDIMain&) { reports::openGridClipboardWindow(); }},
        {QStringLiteral("mnuBBLRch"), [](MDIMain&) { SheetEntryChoice::enter(); }},
        {QStringLiteral("mnuBBSHch"), [](MDIMain&) { statistics::openSheetAudit(); }},
    };
    return table;
}

// Searches from the top and stops at the first match, so a second entry with the same key would
// never run. The comparison is case sensitive: mnuCWTKch is found, mnuCWtkch is not.
bool ListBarKeys::run(const std::vector<KeyEntry>& table, const QString& key, MDIMain& main)
{
    for (const KeyEntry& entry : table)
        if (entry.key == key) {
            // The action runs to its end before true is returned, which for a modal dialog means
            // after it was closed. An exception from the action passes through to the caller.
            entry.run(main);
            return true;
        }
    // False means only that this table lacks the key; a refusal or a cancelled dialog inside an
    // action still gives true, so a caller can go on to another table without starting something
    // twice.
    return false;
}

} // namespace qm::shell
