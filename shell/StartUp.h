#pragma once

#include <QString>
#include <QUrl>

namespace qm::shell {

class MDIMain;

// Where the start-up finds what it needs: the program folder (the updater, the tip file) and
// the update service's description (empty: no version check).
struct StartUpSetup {
    QString programFolder;
    QUrl updateService;

    // From the running program and the site's settings.
    static StartUpSetup fromSite();
};

// The start of Quillmark: version check, Brenvio, sign-in, the account set, the splash, the main
// window and the tip of the day. Returns the main window, which the program then lives as long
// as, or nothing when the start ended (cancelled, refused, or handed over to the updater).
MDIMain* Main(const StartUpSetup& setup);

// What the program holds to the end: Brenvio's link, the hold on its account set and the
// account-set connections. Released when the main window unloads and, at the latest, before the
// program ends.
void ReleaseProgramHolds();

} // namespace qm::shell
