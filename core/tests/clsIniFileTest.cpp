/*
 * Exercises clsIniFile on files in a temporary folder, then the connection strings that clsCon and
 * outsideOperationsConnectionString() assemble from such files and from global settings. Whatever
 * cannot be read becomes the text kUnknownValue, which also ends up inside a connection string
 * when a key is missing. Tests that change globals save them first and put them back at the end,
 * because later tests in the same process share them.
 */
#include "core/clsCon.h"
#include "core/clsIniFile.h"
#include "core/OutsideOperations.h"

#include "core/SignInContext.h"
#include "platform/testing/ProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using qm::core::clsCon;
using qm::core::clsIniFile;

namespace {

// ASSERT returns only from the function it stands in, so after a failed open the calling test
// still continues.
void writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

class IniFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        // Every test gets a new fixture and with it a new folder, so the file does not exist until
        // the test writes it.
        ini.File = m_dir.filePath(QStringLiteral("System.ini"));
    }
    QString path(const QString& name) const { return m_dir.filePath(name); }

    clsIniFile ini;

private:
    QTemporaryDir m_dir;
};

} // namespace

TEST_F(IniFileTest, GetSettingAnswersUnknownValueForWhatIsntThere)
{
    // Encoded as GB18030 and not UTF-8, so the Chinese name is read back correctly only if the
    // reader decodes that code page.
    writeFile(ini.File, QStringEncoder("GB18030").encode(QStringLiteral("[WBYWDataLink]\r\nDBName=煤运业务\r\nDataSource=\r\n"
                                                                        "Long=%1\r\n")
                                                             .arg(QString(300, u'x'))));
    struct Case {
        const char* name;
        QString section;
        QString key;
        QString expected;
    };
    // An empty value is answered just like a missing key or section, so callers cannot tell these
    // apart. The Long entry stores 300 letters, of which the first 254 come back.
    const Case cases[] = {
        {"Chinese value in the code page", "WBYWDataLink", "DBName", QStringLiteral("煤运业务")},
        {"section and key ignore case", "wbywdatalink", "dbname", QStringLiteral("煤运业务")},
        {"empty value", "WBYWDataLink", "DataSource", clsIniFile::kUnknownValue},
        {"missing key", "WBYWDataLink", "Port", clsIniFile::kUnknownValue},
        {"missing section", "WBZTMYCW", "DBName", clsIniFile::kUnknownValue},
        {"long value cut to 254 bytes", "WBYWDataLink", "Long", QString(254, u'x')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ini.GetSetting(c.section, c.key), c.expected);
    }
    clsIniFile missing;
    missing.File = path(QStringLiteral("none.ini"));
    EXPECT_EQ(missing.GetSetting(QStringLiteral("A"), QStringLiteral("B")), clsIniFile::kUnknownValue);
}

TEST_F(IniFileTest, ALongChineseValueIsCutBetweenCharacters)
{
    // 127 characters of two bytes each fill 254 bytes; a one-byte letter in front leaves room for
    // 126 of them only.
    ASSERT_NE(ini.SaveSetting(QStringLiteral("S"), QStringLiteral("K"), u'a' + QString(200, u'煤')), 0);
    // The letter takes 1 byte and 126 characters take 252, together 253. The one byte left cannot
    // hold half a character and stays unused.
    EXPECT_EQ(ini.GetSetting(QStringLiteral("S"), QStringLiteral("K")), u'a' + QString(126, u'煤'));
}

TEST_F(IniFileTest, SectionsAreWrittenListedAndDeleted)
{
    EXPECT_NE(ini.SaveSetting(QStringLiteral("WBZTMYCW"), QStringLiteral("A"), QStringLiteral("1")), 0);
    EXPECT_NE(ini.SaveSetting(QStringLiteral("WBZTMYCW"), QStringLiteral("DBName"), QStringLiteral("账套")), 0);
    EXPECT_EQ(ini.GetSetting(QStringLiteral("WBZTMYCW"), QStringLiteral("DBName")), QStringLiteral("账套"));

    // Filled beforehand to show that GetSection() replaces the list and does not append to it.
    QStringList keys{QStringLiteral("stale")};
    EXPECT_EQ(ini.GetSection(QStringLiteral("WBZTMYCW"), keys), 2);
    // Index 0 holds an empty entry and the names start at 1, so the returned count is one less
    // than the list's size.
    EXPECT_EQ(keys, (QStringList{QString(), QStringLiteral("A"), QStringLiteral("DBName")}));
    EXPECT_EQ(ini.GetSection(QStringLiteral("Nothing"), keys), 0);
    // The empty entry is there even when the section does not exist.
    EXPECT_EQ(keys, QStringList{QString()});

    ini.DeleteSection(QStringLiteral("WBZTMYCW"));
    EXPECT_EQ(ini.GetSection(QStringLiteral("WBZTMYCW"), keys), 0);
    EXPECT_EQ(ini.GetSetting(QStringLiteral("WBZTMYCW"), QStringLiteral("A")), clsIniFile::kUnknownValue);

    // A value that would break the file's lines is refused.
    EXPECT_EQ(ini.SaveSetting(QStringLiteral("S"), QStringLiteral("K"), QStringLiteral("a\nb")), 0);
}

TEST_F(IniFileTest, SectionListIsCutWhereTheBufferEnds)
{
    QByteArray text = "[Many]\n";
    // The number is padded to four digits, which makes every name 7 characters long and the
    // cut-off point predictable.
    for (int i = 0; i < 400; ++i)
        text += QStringLiteral("Key%1=v\n").arg(i, 4, 10, QLatin1Char('0')).toLatin1();
    writeFile(ini.File, text);
    QStringList keys;
    // Each name takes 8 characters with its NUL: 312 whole names and two letters of the next fit.
    EXPECT_EQ(ini.GetSection(QStringLiteral("Many"), keys), 313);
    // Names start at index 1 with Key0000, so index 312 holds Key0311, the last whole one.
    EXPECT_EQ(keys.at(312), QStringLiteral("Key0311"));
    // The cut name is kept and counted, which makes the result 313 and not 312.
    EXPECT_EQ(keys.at(313), QStringLiteral("Ke"));
}

TEST_F(IniFileTest, OutsideConnectionStrings)
{
    writeFile(ini.File, "[WBYWDataLink]\nDBName=CoalOps\nDataSource=db1:5433\n"
                        "[WBZTMYCW]\nDBName=Kelvane\nDataSource=db2\n"
                        "[WBZTDVLCW]\nDBName=Dorvale\n");
    const clsCon con(ini.File);
    // User and password travel as one text that is inserted after "uid=", so it has to bring its
    // own ";pwd=" part.
    const QString credential = QStringLiteral("kj;pwd=secret");
    EXPECT_EQ(con.WBYWConection(credential),
              QStringLiteral("driver={sql server};database=CoalOps;uid=kj;pwd=secret;server=db1:5433"));
    EXPECT_EQ(con.WBZTMYCWConection(credential),
              QStringLiteral("driver={sql server};database=Kelvane;uid=kj;pwd=secret;server=db2"));
    // This section has no DataSource, so the placeholder text takes the server's place and no
    // error is raised.
    EXPECT_EQ(con.WBZTDVLCWConection(credential),
              QStringLiteral("driver={sql server};database=Dorvale;uid=kj;pwd=secret;server=unknown value"));

    const QString saved = qm::gCentralConnStr;
    qm::gCentralConnStr = QStringLiteral("driver={sql server};database=accountSLDG;uid=kj;pwd=secret;server=db1");
    // Conection() answers the global string as it is: neither the ini file nor the argument
    // changes it.
    EXPECT_EQ(con.Conection(), qm::gCentralConnStr);
    EXPECT_EQ(con.Conection(QStringLiteral("anything")), qm::gCentralConnStr);
    // Reached even when a check above fails, since EXPECT does not leave the test.
    qm::gCentralConnStr = saved;
}

TEST(clsCon, TheShippedSystemIniNamesEveryOutsideDatabase)
{
    if (qEnvironmentVariable("QUILLMARK_APPDIR").isEmpty())
        GTEST_SKIP() << "run through ctest, which names the program folder";
    // Built without a path, unlike the one in the fixture test, so it has to locate the ini file
    // itself.
    const clsCon con;
    for (const QString& s :
         {con.WBZTMYCWConection(QStringLiteral("u;pwd=p")), con.WBZTDVLCWConection(QStringLiteral("u;pwd=p"))}) {
        SCOPED_TRACE(s.toStdString());
        // The placeholder would show that a database or server entry is missing from the file.
        EXPECT_FALSE(s.contains(clsIniFile::kUnknownValue));
        EXPECT_TRUE(s.contains(QStringLiteral(";uid=u;pwd=p;server=")));
    }
}

// The outside operations database is the demo's, whose set-up names its server: a section naming
// none reaches no server, and is not taken as the account set's.
TEST(clsCon, AnOutsideOperationsDatabaseWithoutItsServerReadsAsUnknown)
{
    QTemporaryDir program;
    ASSERT_TRUE(QDir(program.path()).mkpath(QStringLiteral("data")));
    writeFile(QDir(program.path()).filePath(QStringLiteral("data/System.ini")), "[WBYWDataLink]\nDBName=QM_DEMO_OPS\n");
    // Declared after the temporary directory, so the redirection ends before the directory is
    // deleted.
    const qm::testing::ProgramFolder folder(program.path());
    const QString savedSet = qm::gZTConnStr;
    const QString savedUser = qm::gUidPwd;
    // Names a real-looking server on purpose: if the code fell back to the account set, db1:5433
    // would appear in the result.
    qm::gZTConnStr = QStringLiteral("driver={sql server};database=qm_set;uid=u;pwd=p;server=db1:5433");
    qm::gUidPwd = QStringLiteral("u;pwd=p");
    EXPECT_EQ(qm::core::outsideOperationsConnectionString(),
              QStringLiteral("driver={sql server};database=QM_DEMO_OPS;uid=u;pwd=p;server=unknown value"));
    qm::gZTConnStr = savedSet;
    qm::gUidPwd = savedUser;
}
