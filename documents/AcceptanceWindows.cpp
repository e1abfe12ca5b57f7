/*
 * Runs each acceptance window through one shared template: showModal waits until the window
 * closes, and unload then drops the form, so the order of the two calls matters.
 */
#include "documents/AcceptanceWindows.h"

#include "documents/acceptance/FrmChenDuiCK.h"
#include "documents/acceptance/FrmChenDuiQuery.h"
#include "documents/acceptance/FrmChenDuiRK.h"
#include "platform/ui/WindowRegistry.h"

namespace qm::documents {

namespace {

template <class W>
void showAcceptanceWindow()
{
    ui::showModal(ui::form<W>());
    ui::unload<W>();
}

} // namespace

void openAcceptanceIntake()
{
    showAcceptanceWindow<FrmChenDuiRK>();
}

void openAcceptanceRelease()
{
    showAcceptanceWindow<FrmChenDuiCK>();
}

void openAcceptanceQuery()
{
    showAcceptanceWindow<FrmChenDuiQuery>();
}

} // namespace qm::documents
