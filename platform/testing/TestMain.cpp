// The main of every test program: an offscreen QApplication, settings, data and cache homes
// private to the run so that no test reads or writes the user's own, and a message handler that
// fails a test which asks a question it did not script instead of waiting for an answer, print
// previews that show nothing unless a test catches them, and a
// watchdog that does the same for a modal window nobody closes.

#include "platform/testing/ModalWatchdog.h"
#include "platform/testing/QuietPreviews.h"
#include "platform/testing/ReusedDatabases.h"
#include "platform/testing/SchemaTemplates.h"
#include "platform/testing/ScriptedDialogs.h"

#include <QApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    QTemporaryDir home;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    for (const char* var : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
        qputenv(var, (home.path() + QLatin1Char('/') + QLatin1String(var)).toUtf8());
    qunsetenv("QUILLMARK_SITE");
    qunsetenv("QUILLMARK_ENGINE");
    qunsetenv("QUILLMARK_DATA");
    qputenv("QUILLMARK_OFFICE_HEADLESS", "1"); // office tests never open windows, display or not
    // Run straight from the build, a test finds the build's programs, templates and data there.
    if (qEnvironmentVariableIsEmpty("QUILLMARK_APPDIR"))
        qputenv("QUILLMARK_APPDIR", QM_BUILD_PROGRAM_FOLDER);

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("QuillmarkTests"));
    ::testing::InitGoogleTest(&argc, argv);
    int result = 0;
    {
        qm::testing::ScriptedDialogs unscripted;
        qm::testing::QuietPreviews previews;
        qm::testing::ModalWatchdog watchdog;
        result = RUN_ALL_TESTS();
    }
    qm::testing::ReusedDatabases::dropAll();
    qm::testing::SchemaTemplates::dropAll();
    return result;
}
