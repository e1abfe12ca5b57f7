// Quillmark: the main program of the bookkeeping system.

#include "platform/db/SiteSettings.h"
#include "platform/settings/UserSettings.h"
#include "platform/ui/AltCommandKeys.h"
#include "platform/ui/ChineseLocale.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/Messages.h"
#include "platform/ui/OneLineTexts.h"
#include "shell/GuardedApplication.h"
#include "shell/MDIMain.h"
#include "shell/ProgramIcon.h"
#include "shell/ShellSettings.h"
#include "shell/StartUp.h"

#include <QApplication>
#include <QPointer>

int main(int argc, char** argv)
{
    qm::ui::ChineseLocale::useChineseSystemDates();
    qm::shell::GuardedApplication app(argc, argv);
    const qm::ui::ChineseLocale chinese;
    const qm::ui::OneLineTexts oneLine;
    const qm::ui::AltCommandKeys altKeys;
    QApplication::setApplicationName(qm::shell::kProgramName);
    QApplication::setApplicationVersion(qm::shell::ProgramVersion::current().text());
    QApplication::setQuitOnLastWindowClosed(false);
    qm::ui::setApplicationTitle(qm::shell::kApplicationTitle);
    QApplication::setWindowIcon(qm::shell::programIcon());
    qm::ui::installFontFallbacks();
    // Another site on this machine may name its sets alike: this one reads its own settings.
    qm::settings::useSiteScope(qm::db::SiteSettings::userSettingsScope(qm::db::SiteSettings::load()));

    const QPointer<qm::shell::MDIMain> main = qm::shell::Main(qm::shell::StartUpSetup::fromSite());
    int result = 0;
    // The start may have ended, or the user may have closed the main window under the tip.
    if (qm::shell::MDIMain* window = main.data(); window && window->isVisible()) {
        QObject::connect(window, &qm::shell::MDIMain::programEnded, &app, &QCoreApplication::quit);
        result = QApplication::exec();
    }
    // Connections and the link end while the application still exists.
    qm::shell::ReleaseProgramHolds();
    return result;
}
