/*
 * Opens the account-book windows, each fetched by type from the window registry and filled before
 * it is shown. Three books share a template that asks for conditions first and gives up on cancel;
 * the others open directly, with their data set by the caller or by the window itself.
 */
#include "books/BookDesk.h"

#include "books/balance/FrmYebMain.h"
#include "books/conditions/FrmMingXiCX.h"
#include "books/conditions/FrmYebCX.h"
#include "books/conditions/FrmZhongZhangCX.h"
#include "books/detail/FrmMingXiMain.h"
#include "books/detail/frmWNMXZMain.h"
#include "books/general/FrmZhongZhangMain.h"
#include "books/summary/FrmCatecollect.h"
#include "books/printing/FrmPrintMingXi.h"
#include "books/printing/FrmPrintZZ.h"
#include "platform/ui/WindowRegistry.h"

namespace qm::books {

namespace {

// The condition dialog first; the book of the confirmed conditions, modal or not.
template <class Conditions, class Book>
void openWithConditions(bool modal)
{
    Conditions& conditions = ui::form<Conditions>();
    ui::showModal(conditions);
    // The dialog can be unloaded while it is shown, so isLoaded must come first: SCancel would
    // otherwise be read through a dangling reference.
    if (!ui::isLoaded<Conditions>() || conditions.SCancel) {
        ui::unload<Conditions>();
        return;
    }
    Book& book = ui::form<Book>();
    // Filling comes before showing because a modal show returns only after the book closes.
    book.RefCateList(conditions.condition());
    if (modal)
        ui::showModal(book);
    else
        ui::show(book);
}

} // namespace

void openDetailLedger()
{
    openWithConditions<FrmMingXiCX, FrmMingXiMain>(true);
}

void openGeneralLedger()
{
    openWithConditions<FrmZhongZhangCX, FrmZhongZhangMain>(true);
}

void openBalanceTable()
{
    // Not modal, so this returns while the table is still open.
    openWithConditions<FrmYebCX, FrmYebMain>(false);
}

void openAccountSummary()
{
    FrmCatecollect& summary = ui::form<FrmCatecollect>();
    summary.ComboRef();
    ui::showModal(summary);
}

void openPreviousYearLedger(const QString& start, const QDate& end)
{
    frmWNMXZMain& ledger = ui::form<frmWNMXZMain>();
    ledger.NstartDate = start;
    ledger.NEndDate = end;
    ui::showModal(ledger);
}

void openDetailBookPrinting()
{
    ui::showModal(ui::form<FrmPrintMingXi>());
}

void openGeneralBookPrinting()
{
    ui::showModal(ui::form<FrmPrintZZ>());
}

} // namespace qm::books
