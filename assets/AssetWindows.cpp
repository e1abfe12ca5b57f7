/*
 * Opens the asset windows for callers that need not know their classes. Every opener runs inside
 * ui::runGuarded, so a failure is dealt with there. Modal windows are unloaded as soon as they
 * close, while the others are shown and left open.
 */
#include "assets/AssetWindows.h"

#include "assets/depreciation/FrmGDZCzhejiu.h"
#include "assets/movement/FrmGDZCpingz.h"
#include "assets/register/CardWindows.h"
#include "assets/register/FrmGDZCbzdj.h"
#include "assets/register/FrmGDZCbzdjMx.h"
#include "assets/register/FrmGDZCbzdjSub.h"
#include "assets/register/FrmGDZCbzdjbd.h"
#include "assets/setup/FrmGDZCbdfs.h"
#include "assets/setup/FrmGDZClb.h"
#include "assets/setup/FrmGDZCgzl.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/WindowRegistry.h"

namespace qm::assets {

namespace {

// Unloading after the window closes makes the next call start with a fresh form. On a failure the
// form is unloaded first and the exception then passed on to the guard.
template <class W>
void showModalOnce()
{
    ui::runGuarded(nullptr, [] {
        try {
            ui::showModal(ui::form<W>());
        } catch (...) {
            // A failure while loading leaves no half-filled window behind.
            ui::unload<W>();
            throw;
        }
        ui::unload<W>();
    });
}

} // namespace

void openAssetCategories()
{
    showModalOnce<FrmGDZClb>();
}

void openChangeMethods()
{
    showModalOnce<FrmGDZCbdfs>();
}

void openAssetList()
{
    // show does not wait for the window to close, so unloading here, as showModalOnce does, would
    // take it away at once.
    ui::runGuarded(nullptr, [] { ui::show(ui::form<FrmGDZCbzdj>()); });
}

void openDepreciation()
{
    showModalOnce<FrmGDZCzhejiu>();
}

void openWorkload()
{
    ui::runGuarded(nullptr, [] { ui::show(ui::form<FrmGDZCgzl>()); });
}

void openMovementVouchers()
{
    ui::runGuarded(nullptr, [] {
        FrmGDZCpingz& w = ui::form<FrmGDZCpingz>();
        ui::show(w);
        // If the window is already open behind others, this brings it to the front.
        w.raise();
    });
}

template <class W>
void openFor(const QString& number)
{
    ui::runGuarded(nullptr, [&number] { showCardWindow<W>(number); });
}

void openAssetChange(const QString& number)
{
    openFor<FrmGDZCbzdjbd>(number);
}

void openAssetDisposal(const QString& number)
{
    openFor<FrmGDZCbzdjSub>(number);
}

void openAssetDetail(const QString& number)
{
    openFor<FrmGDZCbzdjMx>(number);
}

} // namespace qm::assets
