/*
 * Picks one of four entry forms, binds a bill type to its control and shows it modally. The bill
 * type comes from the caller or from a picker that needs the loaded form first.
 */
#include "documents/SettlementWindows.h"

#include "documents/control/DocumentControlBase.h"
#include "documents/control/DocumentKind.h"
#include "documents/control/DocumentPickers.h"
#include "documents/settlement/SettlementEntryForm.h"
#include "platform/ui/WindowRegistry.h"

namespace qm::documents {

namespace {

SettlementEntryForm& loadSettlementEntry(SettlementEntry entry)
{
    switch (entry) {
    case SettlementEntry::SalesBill: return ui::form<frmyinSKinput>();
    case SettlementEntry::Receipt: return ui::form<frmshiSKinput>();
    case SettlementEntry::PurchaseBill: return ui::form<frmyinFKinput>();
    case SettlementEntry::Payment: return ui::form<frmshiFKinput>();
    }
    // Reached only by a value outside the four enumerators, such as one cast from an integer.
    return ui::form<frmshiSKinput>();
}

void showSettlementEntry(SettlementEntryForm& form, const QString& billType)
{
    // Bound before showing, since showModal returns only after the window has closed.
    form.control().setMbbianhao(billType);
    ui::showModal(form);
}

} // namespace

void openSettlementEntry(SettlementEntry entry, const QString& billType)
{
    showSettlementEntry(loadSettlementEntry(entry), billType);
}

void pickAndOpenSettlementEntry(SettlementEntry entry, const QString& preselect)
{
    // Loaded before the picker runs, because the picker's filter comes from the kind of this
    // form's control.
    SettlementEntryForm& form = loadSettlementEntry(entry);
    const std::optional<BillTypeChoice> chosen =
        defaultDocumentPickers().chooseBillType(form.control().kind().classCondition(), preselect);
    if (chosen)
        showSettlementEntry(form, chosen->code);
}

} // namespace qm::documents
