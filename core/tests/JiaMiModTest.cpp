/*
 * Pins the text scrambler to fixed results, checks that unscrambling inverts scrambling, and
 * checks the site options that supply its key. KeySeed turns a key into a number, and ScrambleText
 * and UnscrambleText must make the same draws from it for a text to come back. The last test
 * stands apart: it points an environment variable at a temporary ini file and loads the options
 * before and after that file exists.
 */
#include "core/JiaMiMod.h"
#include "core/SiteOptions.h"

#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace qm::core;
using namespace qm::core::JiaMiMod;

namespace {

// Also the expected default in the site options test, so the fixed vectors hold for an
// installation without a site file.
const QString kScramblerKey = QStringLiteral("wenTrop@Z539");

// Values worked out by hand from the generator's definition, independently of this code.
TEST(JiaMiMod, FixedVectors)
{
    EXPECT_EQ(KeySeed(kScramblerKey), 304367078);
    EXPECT_EQ(ScrambleText(kScramblerKey, QStringLiteral("postgres")), QStringLiteral("X'_steW7"));
    EXPECT_EQ(ScrambleText(kScramblerKey, QStringLiteral("Secret 2024!")), QStringLiteral(";|OqrgqU`\\Lz"));
    EXPECT_EQ(ScrambleText(kScramblerKey, QStringLiteral("pw4")), QStringLiteral("X/ ")); // ends with a blank
    // The inverse gets its own fixed vector, because a round trip alone would still pass if both
    // directions changed together.
    EXPECT_EQ(UnscrambleText(kScramblerKey, QStringLiteral("X'_steW7")), QStringLiteral("postgres"));
}

TEST(JiaMiMod, RoundTrips)
{
    struct Row {
        const char* name;
        QString key;
        QString text;
    };
    // clang-format off
    const Row rows[] = {
        {"empty", kScramblerKey, QString()},
        {"letters and digits", kScramblerKey, QStringLiteral("Admin2024")},
        {"every printable character", kScramblerKey, [] {
             QString all;
             // Runs through the whole alphabet, 95 characters, so a slip at either end of the
             // range shows up.
             for (char16_t c = 32; c <= 126; ++c)
                 all += QChar(c);
             return all;
         }()},
        {"blanks at both ends", kScramblerKey, QStringLiteral("  pw  ")},
        {"another key", QStringLiteral("other-key-01"), QStringLiteral("sa;pwd=x")},
        {"empty key", QString(), QStringLiteral("abc")},
    };
    // clang-format on
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        const QString scrambled = ScrambleText(r.key, r.text);
        // Holds because these rows use only characters from 32 to 126; a dropped character would
        // make the result shorter.
        EXPECT_EQ(scrambled.size(), r.text.size());
        for (const QChar c : scrambled)
            EXPECT_TRUE(c.unicode() >= 32 && c.unicode() <= 126);
        EXPECT_EQ(UnscrambleText(r.key, scrambled), r.text);
    }
    // Round trips would also pass if both functions returned their input unchanged; this rules
    // that out.
    EXPECT_NE(ScrambleText(kScramblerKey, QStringLiteral("Admin2024")), QStringLiteral("Admin2024"));
}

// A character outside 32..126 is dropped without a draw: the characters after it are scrambled as
// if it had never been there, and it cannot be restored.
TEST(JiaMiMod, CharactersOutsideTheAlphabetAreLost)
{
    EXPECT_EQ(ScrambleText(kScramblerKey, QStringLiteral("ab\tc")), ScrambleText(kScramblerKey, QStringLiteral("abc")));
    EXPECT_EQ(ScrambleText(kScramblerKey, QStringLiteral("密码x")), ScrambleText(kScramblerKey, QStringLiteral("x")));
    EXPECT_EQ(UnscrambleText(kScramblerKey, ScrambleText(kScramblerKey, QStringLiteral("a\nb"))), QStringLiteral("ab"));
}

TEST(JiaMiMod, FirstKeyCharacterDoesNotReachTheSeed)
{
    const QString other = QStringLiteral("XenTrop@Z539");
    EXPECT_EQ(KeySeed(other), KeySeed(kScramblerKey));
    EXPECT_EQ(UnscrambleText(other, ScrambleText(kScramblerKey, QStringLiteral("postgres"))), QStringLiteral("postgres"));
    // Here the last character differs, and the seed must follow it.
    EXPECT_NE(KeySeed(QStringLiteral("wenTrop@Z538")), KeySeed(kScramblerKey));
}

TEST(SiteOptions, KeyPortAndCentralComeFromTheSiteFile)
{
    qunsetenv("QUILLMARK_SITE");
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("site.ini"));
    qputenv("QUILLMARK_SITE", file.toUtf8());

    SiteOptions defaults = SiteOptions::load(); // no file: the installation defaults
    EXPECT_EQ(defaults.scramblerKey, kScramblerKey);
    EXPECT_EQ(defaults.credentialPort, 1002);
    EXPECT_EQ(defaults.centralDatabase, QStringLiteral("accountSLDG"));

    {
        // QSettings writes its changes at the latest when it is destroyed, so the inner block has
        // to close before the options are loaded again.
        QSettings ini(file, QSettings::IniFormat);
        // Comma, semicolon and closing blank have a meaning in ini syntax or are easily trimmed;
        // the key must come back as one unchanged string.
        ini.setValue(QStringLiteral("scrambler/key"), QStringLiteral("k,ey;1 "));
        ini.setValue(QStringLiteral("credential/port"), 4102);
        ini.setValue(QStringLiteral("database/central"), QStringLiteral("central_x"));
    }
    const SiteOptions site = SiteOptions::load();
    EXPECT_EQ(site.scramblerKey, QStringLiteral("k,ey;1 "));
    EXPECT_EQ(site.credentialPort, 4102);
    EXPECT_EQ(site.centralDatabase, QStringLiteral("central_x"));
    // The environment belongs to the whole process, so a later test would otherwise look for its
    // options in the deleted directory.
    qunsetenv("QUILLMARK_SITE");
}

} // namespace
