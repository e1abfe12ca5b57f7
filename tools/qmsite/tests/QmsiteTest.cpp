#include "core/SiteOptions.h"
#include "platform/testing/DbTest.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace qm;

namespace {

// qmsite run as a site's administrator runs it, on the test's engine and settings file.
class QmsiteTest : public ::testing::TestWithParam<db::Engine> {
protected:
    QmsiteTest() : site(GetParam()) {}

    // A settings file naming a central database of its own; returns the file's path.
    QString newSiteFile(const QString& name)
    {
        QString file = folder.filePath(name);
        const QString central = site.uniqueName(QStringLiteral("central"));
        site.track(central);
        QFile f(file);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[database]\ncentral=" + central.toUtf8() + "\n\n[credential]\nport=21002\n");
        return file;
    }

    // Exit code of "qmsite <command>" on the settings file.
    int qmsite(const QString& siteFile, const QString& command)
    {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QUILLMARK_SITE"), siteFile);
        p.setProcessEnvironment(env);
        QStringList args{command, QStringLiteral("--engine"), db::engineName(site.engine())};
        if (site.engine() == db::Engine::Sqlite)
            args << QStringLiteral("--data") << site.settings().dataFolder;
        else
            args << QStringLiteral("--server") << qEnvironmentVariable("QUILLMARK_TEST_PG");
        p.start(QDir(qEnvironmentVariable("QUILLMARK_APPDIR")).filePath(QStringLiteral("qmsite")), args);
        EXPECT_TRUE(p.waitForFinished(120000)) << p.errorString().toStdString();
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
        return p.exitCode();
    }

    static QString key(const QString& siteFile)
    {
        return QSettings(siteFile, QSettings::IniFormat).value(QStringLiteral("scrambler/key")).toString();
    }

    qm::testing::TestSite site;
    QTemporaryDir folder;
};

TEST_P(QmsiteTest, ANewSiteGetsAScramblerKeyOfItsOwn)
{
    const QString first = newSiteFile(QStringLiteral("first.ini"));
    const QString second = newSiteFile(QStringLiteral("second.ini"));
    ASSERT_EQ(qmsite(first, QStringLiteral("central")), 0);
    ASSERT_EQ(qmsite(second, QStringLiteral("central")), 0);

    const QString key1 = key(first);
    EXPECT_EQ(key1.size(), 24);
    EXPECT_NE(key1, key(second));
    EXPECT_EQ(QFile::permissions(first) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser),
              QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    EXPECT_EQ(QSettings(first, QSettings::IniFormat).value(QStringLiteral("credential/port")).toInt(), 21002);
    qputenv("QUILLMARK_SITE", first.toUtf8());
    EXPECT_EQ(core::SiteOptions::load().scramblerKey, key1);
    qunsetenv("QUILLMARK_SITE");

    // A site that exists keeps its key, and one that has none gets none: what it has scrambled
    // must still read.
    ASSERT_EQ(qmsite(first, QStringLiteral("central")), 0);
    EXPECT_EQ(key(first), key1);
    QSettings(second, QSettings::IniFormat).remove(QStringLiteral("scrambler"));
    ASSERT_EQ(qmsite(second, QStringLiteral("central")), 0);
    EXPECT_FALSE(QSettings(second, QSettings::IniFormat).contains(QStringLiteral("scrambler/key")));
}

QM_INSTANTIATE_ENGINES(QmsiteTest);

} // namespace
