/*
 * Checks the user settings by saving, reading and deleting through the public functions, with real
 * files under the configuration folder. The stores outlast a single test, so tests that expect a
 * missing key depend on no other test having saved it. Two tests read XDG_CONFIG_HOME to find the
 * files, so the run must set it.
 */
#include "platform/settings/UserSettings.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include <gtest/gtest.h>

namespace qm::settings {
namespace {

// The texts are ones with a meaning in the format of QSettings: a comma separates list items, a
// leading at sign marks an encoded variant and a semicolon starts a comment. Each must come back
// as plain text.
TEST(UserSettings, RoundTripsTextsAsStored)
{
    const QString app = QStringLiteral("Tessaloon");
    struct Case {
        const char* name;
        QString value;
    };
    // clang-format off
    const Case cases[] = {
        {"plain", "admin"},
        {"chinese", QStringLiteral("演示账套")},
        {"comma", "a,b"},
        {"leading blanks", "  x"},
        {"semicolon", ";x"},
        {"at sign", "@Variant(x)"},
        {"empty", ""},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        saveSetting(app, "Setting", "LoginUser", c.value);
        // The default "none" differs from each stored text, so the empty one is seen to be stored
        // and not just missing.
        EXPECT_EQ(getSetting(app, "Setting", "LoginUser", "none"), c.value);
    }
}

TEST(UserSettings, MissingKeysGiveTheDefaultAndDeletesRemove)
{
    const QString app = QStringLiteral("Tessaloon");
    EXPECT_EQ(getSetting(app, "Main", "ActList", "1"), QStringLiteral("1"));
    // The number goes in as a QVariant and comes back as the text "1".
    saveSetting(app, QStringLiteral("演示账套"), "DataType", 1);
    saveSetting(app, QStringLiteral("演示账套"), "DataUser", "sa");
    EXPECT_EQ(getSetting(app, QStringLiteral("演示账套"), "DataType"), QStringLiteral("1"));
    deleteSetting(app, QStringLiteral("演示账套"), "DataType");
    EXPECT_EQ(getSetting(app, QStringLiteral("演示账套"), "DataType", "gone"), QStringLiteral("gone"));
    // Deleting one key must leave its neighbour in the same section.
    EXPECT_EQ(getSetting(app, QStringLiteral("演示账套"), "DataUser"), QStringLiteral("sa"));
    // Without a key the whole section goes, including DataUser, which the delete above left in
    // place.
    deleteSetting(app, QStringLiteral("演示账套"));
    EXPECT_EQ(getSetting(app, QStringLiteral("演示账套"), "DataUser", "gone"), QStringLiteral("gone"));
}

// Readers compare with these exact spellings, capital letter included.
TEST(UserSettings, TruthValuesAreStoredAsTheirText)
{
    saveSetting("Tessaloon", "Acc", "def_SJQR_sk", true);
    EXPECT_EQ(getSetting("Tessaloon", "Acc", "def_SJQR_sk"), QStringLiteral("True"));
    saveSetting("Tessaloon", "Acc", "def_SJQR_sk", false);
    EXPECT_EQ(getSetting("Tessaloon", "Acc", "def_SJQR_sk"), QStringLiteral("False"));
}

TEST(UserSettings, ApplicationsKeepSeparateStoresInsideTheRunsPrivateHome)
{
    saveSetting("Brenvio", "LinkSetting", "Server", "db1");
    EXPECT_EQ(getSetting("Tessaloon", "LinkSetting", "Server", "none"), QStringLiteral("none"));
    const QString home = qEnvironmentVariable("XDG_CONFIG_HOME");
    ASSERT_FALSE(home.isEmpty());
    // Built with the same arguments that store uses for the empty scope, so its file name is the
    // one the settings went to.
    QSettings store(QSettings::IniFormat, QSettings::UserScope, "Quillmark", "Brenvio");
    EXPECT_TRUE(store.fileName().startsWith(home)) << store.fileName().toStdString();
}

// Two sites on one machine name their sets alike: a setting of one site's set is not the other's,
// and the installation's own site keeps its settings where they always were.
TEST(UserSettings, EachSiteScopeKeepsItsOwnSettings)
{
    const QString app = QStringLiteral("Tessaloon");
    const QString set = QStringLiteral("演示账套");
    const struct {
        const char* name;
        QString scope;
        QString value;
    } sites[] = {{"the installation's own", {}, QStringLiteral("/own/QM_DEMO_OPS.db")},
                 {"a site of its own", QStringLiteral("/tmp/qm-pg/site.ini\n/tmp/qm-pg/site"),
                  QStringLiteral("/tmp/qm-pg/site/QM_DEMO_OPS.db")},
                 {"another", QStringLiteral("/tmp/other.ini\n/tmp/other"), QStringLiteral("/tmp/other/QM_DEMO_OPS.db")}};
    // All scopes are written before any is read. If two shared a file, the later value would
    // replace the earlier one and the second loop would show it.
    for (const auto& site : sites) {
        useSiteScope(site.scope);
        saveSetting(app, set, "DataPath/Server", site.value);
    }
    const QString home = qEnvironmentVariable("XDG_CONFIG_HOME");
    EXPECT_TRUE(QFileInfo::exists(home + QStringLiteral("/Quillmark/Tessaloon.ini")));
    // Three scopes make two folders, because the empty one writes directly under Quillmark. A
    // scope gives the same digest each time, so a repeated run adds no more.
    EXPECT_EQ(QDir(home + QStringLiteral("/Quillmark/sites")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(), 2);
    for (const auto& site : sites) {
        SCOPED_TRACE(site.name);
        useSiteScope(site.scope);
        EXPECT_EQ(siteScope(), site.scope);
        EXPECT_EQ(getSetting(app, set, "DataPath/Server"), site.value);
        deleteSetting(app, set);
    }
    // The scope belongs to the process, not to the test, so it is set back for the tests that
    // follow.
    useSiteScope({});
}

} // namespace
} // namespace qm::settings
