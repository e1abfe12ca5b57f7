#include "shell/StartUp.h"

#include "accounts/AccountProcedures.h"
#include "books/BookProcedures.h"
#include "books/cash/DailyFundsProcedure.h"
#include "closing/ClosingProcedures.h"
#include "core/BrenvioLink.h"
#include "core/SignInContext.h"
#include "core/SignInHold.h"
#include "core/SiteOptions.h"
#include "platform/db/DbError.h"
#include "platform/ui/Messages.h"
#include "platform/ui/WindowRegistry.h"
#include "shell/MDIMain.h"
#include "shell/NameLists.h"
#include "shell/ShellSettings.h"
#include "shell/VersionCheck.h"
#include "shell/frmLogin.h"
#include "shell/frmSelZhangtao.h"
#include "shell/frmSplash.h"
#include "shell/frmTip.h"
#include "sumcraft/client/SumcraftLink.h"
#include "vouchers/audit/VoucherProcedures.h"

#include <QCoreApplication>
#include <QDir>
#include <QScreen>

#include <cstdlib>
#include <memory>

namespace qm::shell {

namespace {

// Brenvio lives as long as the program holds its link.
std::unique_ptr<core::BrenvioLink>& linkHolder()
{
    static std::unique_ptr<core::BrenvioLink> link;
    return link;
}

void releaseLink()
{
    gLink = nullptr;
    linkHolder().reset();
}

} // namespace

void ReleaseProgramHolds()
{
    gConn.reset();
    gConnWN.reset();
    gSignInLock.reset();
    releaseLink();
}

StartUpSetup StartUpSetup::fromSite()
{
    StartUpSetup s;
    s.programFolder = QCoreApplication::applicationDirPath();
    s.updateService = VersionCheck::serviceAddress(core::SiteOptions::load().updateHost);
    return s;
}

MDIMain* Main(const StartUpSetup& setup)
{
    gAppPath = QDir::cleanPath(setup.programFolder);
    {
        VersionCheck check(gAppPath, setup.updateService, ProgramVersion::current().text());
        if (check.CheckNewVersion() == CheckOutcome::EndProgram)
            return nullptr;
    }
    // Report formulas are evaluated through Sumcraft: the report window checks for its program.
    gXlaPath = sumcraft::SumcraftLink::programPath();
    accounts::registerAccountProcedures();
    vouchers::registerVoucherProcedures();
    books::registerBookProcedures();
    books::registerCashBookProcedures();
    closing::registerClosingProcedures();

    // Without Brenvio nobody can sign in: the program says why and ends.
    try {
        linkHolder() = std::make_unique<core::BrenvioLink>();
        gLink = linkHolder().get();
    } catch (const db::DbError& e) {
        ui::message(ui::errorText(e.number(), e.description()), ui::Icon::Exclamation);
        return nullptr;
    }

    QString central;
    {
        frmLogin login;
        login.Form_Load();
        ui::holdOpeningSize(login);
        login.exec();
        central = login.retConnStr;
    }
    if (central.isEmpty()) {
        releaseLink();
        return nullptr;
    }
    {
        frmSelZhangtao sets;
        sets.connStr = central;
        sets.showModal();
        if (!sets.OK) {
            releaseLink();
            return nullptr;
        }
    }

    frmSplash& splash = ui::form<frmSplash>();
    splash.show();
    splash.repaint();
    QCoreApplication::processEvents();
    FillNameLists();

    // A program ended from outside (its display gone) closes its connections before the
    // database layer's own statics go.
    static const bool closesAtExit = std::atexit([] {
                                         gConn.reset();
                                         gConnWN.reset();
                                     })
                                     == 0;
    Q_UNUSED(closesAtExit);

    auto* main = new MDIMain();
    main->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(main, &MDIMain::programEnded, [] { ReleaseProgramHolds(); });
    main->MDIForm_Load();
    ui::unload(splash);
    // Maximised where a window manager does it; where none does, the window still covers the
    // screen's work area instead of keeping its built size.
    if (const QScreen* screen = main->screen())
        main->setGeometry(screen->availableGeometry());
    main->showMaximized();

    frmTip& tip = ui::form<frmTip>();
    if (tip.ShowTipsFlag != 0)
        ui::showModal(tip);
    return main;
}

} // namespace qm::shell
