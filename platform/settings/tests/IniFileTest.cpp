/*
 * Checks IniFile against real files in a temporary folder. Most tests write exact bytes, call
 * IniFile and compare either the value read or the file's bytes afterwards, so they cover the
 * parsing and writing of IniDocument as well. gtest builds a new fixture for each test, so no file
 * carries over from one to the next.
 */
#include "platform/settings/IniFile.h"

#include <QFile>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace qm::settings {
namespace {

// The folder and its files are deleted with the fixture, when the QTemporaryDir goes.
class IniFileTest : public ::testing::Test {
protected:
    // The file is closed when f goes out of scope, so the bytes are on disk before the caller
    // hands the path to IniFile.
    QString write(const QByteArray& bytes, const QString& name = QStringLiteral("System.ini"))
    {
        QString path = m_dir.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    }
    QByteArray read(const QString& path)
    {
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll();
    }
    // Only builds the name; nothing is created, which the tests for missing files rely on.
    QString path(const QString& name) const { return m_dir.filePath(name); }

private:
    QTemporaryDir m_dir;
};

// Holds one line for each reading rule: a key before any header, blanks around a value, both kinds
// of quotes, an empty value, a comment, a second equals sign, a repeated key and a section
// repeated in other case. The tests below expect exact lists from it, so a line added here changes
// them too.
const char* const kSystemIni = "key0=outside any section\n"
                               "[WBYWDataLink]\n"
                               "DBName=Ledger\n"
                               "DataSource = db-server \n"
                               "Quoted=\"  padded  \"\n"
                               "Single='x'\n"
                               "Empty=\n"
                               ";Commented=yes\n"
                               "Formula=a=b\n"
                               "Name=数据连接\n"
                               "DBName=second\n"
                               "\n"
                               "[wbywdatalink]\n"
                               "Extra=from the second section of the same name\n"
                               "[WBZTMYCW]\n"
                               "A=1\n"
                               "DBName=Counterpart\n";

TEST_F(IniFileTest, ReadsWithThePrivateProfileRules)
{
    const IniFile ini(write(kSystemIni));
    struct Case {
        const char* name;
        const char* section;
        const char* key;
        const char* expected;
    };
    // "<default>" stands for not found. It differs from the empty text, so the case with an empty
    // value shows that the key was found.
    const Case cases[] = {
        {"plain key", "WBYWDataLink", "DBName", "Ledger"},
        {"names ignore case", "wbywdatalink", "dbname", "Ledger"},
        {"blanks around the value", "WBYWDataLink", "DataSource", "db-server"},
        {"one pair of quotes removed", "WBYWDataLink", "Quoted", "  padded  "},
        {"single quotes removed", "WBYWDataLink", "Single", "x"},
        {"empty value is empty, not the default", "WBYWDataLink", "Empty", ""},
        {"comment is no key", "WBYWDataLink", "Commented", "<default>"},
        {"value holding an equals sign", "WBYWDataLink", "Formula", "a=b"},
        {"chinese value exactly", "WBYWDataLink", "Name", "数据连接"},
        {"first key of a name counts", "WBYWDataLink", "DBName", "Ledger"},
        {"first section of a name counts", "WBYWDataLink", "Extra", "<default>"},
        {"missing key", "WBYWDataLink", "Nothing", "<default>"},
        {"missing section", "Nowhere", "DBName", "<default>"},
        {"line before any section belongs to none", "", "key0", "<default>"},
        {"other section", "WBZTMYCW", "DBName", "Counterpart"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ini.value(QString::fromUtf8(c.section), QString::fromUtf8(c.key), QStringLiteral("<default>")),
                  QString::fromUtf8(c.expected));
    }
    // contains must agree with value: a key with an empty value is present, a commented one is
    // not.
    EXPECT_TRUE(ini.contains("WBYWDataLink", "Empty"));
    EXPECT_FALSE(ini.contains("WBYWDataLink", "Commented"));
}

TEST_F(IniFileTest, ListsKeysAndSectionsInFileOrder)
{
    const IniFile ini(write(kSystemIni));
    EXPECT_EQ(ini.keys("WBZTMYCW"), (QStringList{"A", "DBName"}));
    // DBName appears twice because entries doesn't drop repeats. Extra is absent, since it stands
    // under the second header, where the first section has already ended.
    EXPECT_EQ(ini.keys("WBYWDataLink"),
              (QStringList{"DBName", "DataSource", "Quoted", "Single", "Empty", "Formula", "Name", "DBName"}));
    EXPECT_TRUE(ini.keys("Nowhere").isEmpty());
    // Unlike keys, section names are listed once, in the spelling of the first header.
    EXPECT_EQ(ini.sections(), (QStringList{"WBYWDataLink", "WBZTMYCW"}));
    using Entry = std::pair<QString, QString>;
    EXPECT_EQ(ini.entries("wbztmycw"), (QList<Entry>{{"A", "1"}, {"DBName", "Counterpart"}}));
}

TEST_F(IniFileTest, MissingFileReadsAsDefaults)
{
    const IniFile ini(path("absent.ini"));
    EXPECT_EQ(ini.value("S", "K", "unknown value"), QStringLiteral("unknown value"));
    EXPECT_TRUE(ini.keys("S").isEmpty());
    EXPECT_TRUE(ini.sections().isEmpty());
}

// The same value must come out of each encoding, which is recognised from the bytes alone.
TEST_F(IniFileTest, ReadsUtf8Utf16AndGbk)
{
    const QString value = QStringLiteral("财务账套");
    QStringEncoder gbk("GBK");
    QStringEncoder utf16(QStringConverter::Utf16LE);
    struct Case {
        const char* name;
        QByteArray bytes;
    };
    // These ASCII bytes are the same in UTF-8 and GBK. UTF-16 needs two bytes for each of them, so
    // that case encodes its whole text instead.
    const QByteArray body = QByteArray("[S]\r\nK=");
    // Two cases end without a line break, so the last line must be read without one. The GBK bytes
    // must fail the UTF-8 check to reach the GBK decoder.
    const Case cases[] = {
        {"utf-8", body + value.toUtf8() + "\r\n"},
        {"utf-8 with byte-order mark", "\xEF\xBB\xBF" + body + value.toUtf8()},
        {"utf-16 with byte-order mark", "\xFF\xFE" + QByteArray(utf16.encode(QStringLiteral("[S]\nK=") + value))},
        {"gbk", body + QByteArray(gbk.encode(value)) + "\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(IniFile(write(c.bytes, QString::fromLatin1(c.name) + ".ini")).value("S", "K"), value);
    }
}

// The first call creates the file and the section, the second adds a key to it, and the third
// appends another section at the end.
TEST_F(IniFileTest, WritingCreatesTheFileSectionAndKey)
{
    IniFile ini(path("new.ini"));
    ASSERT_TRUE(ini.setValue("WBYWDataLink", "DBName", QStringLiteral("业务库")));
    ASSERT_TRUE(ini.setValue("WBYWDataLink", "DataSource", "server1"));
    ASSERT_TRUE(ini.setValue("Other", "K", "v"));
    // A new file gets UTF-8 without a mark and plain line feeds, the defaults of an empty
    // IniDocument.
    EXPECT_EQ(QString::fromUtf8(read(ini.path())),
              QStringLiteral("[WBYWDataLink]\nDBName=业务库\nDataSource=server1\n[Other]\nK=v\n"));
}

TEST_F(IniFileTest, WritingKeepsTheOtherLinesAndTheLineEnds)
{
    const QString file = write("; installation settings\r\n[A]\r\nX=1\r\nY = 2\r\n\r\n[B]\r\nZ=3\r\n");
    IniFile ini(file);
    ASSERT_TRUE(ini.setValue("a", "y", "20"));  // existing key, other case: keeps its spelling
    ASSERT_TRUE(ini.setValue("A", "W", "new")); // new key: after the last key, before the blank
    EXPECT_EQ(read(file), QByteArray("; installation settings\r\n[A]\r\nX=1\r\nY=20\r\nW=new\r\n\r\n[B]\r\nZ=3\r\n"));
}

TEST_F(IniFileTest, WritingAGbkFileKeepsItGbk)
{
    QStringEncoder gbk("GBK");
    // The old value has to be in GBK: a file of plain ASCII would be taken for UTF-8 and written
    // back as such.
    const QString file = write(QByteArray("[S]\nOld=") + QByteArray(gbk.encode(QStringLiteral("旧值"))) + "\n");
    IniFile ini(file);
    ASSERT_TRUE(ini.setValue("S", "New", QStringLiteral("新值")));
    QStringDecoder decode("GBK");
    // The file is written with the GB18030 encoder, and reading it as GBK works because these
    // characters have the same bytes in both.
    EXPECT_EQ(QString(decode.decode(read(file))), QStringLiteral("[S]\nOld=旧值\nNew=新值\n"));
    EXPECT_EQ(ini.value("S", "Old"), QStringLiteral("旧值"));
}

// Covers removal with names in other case, and the calls that find nothing to remove, which report
// success.
TEST_F(IniFileTest, RemovesKeysAndWholeSections)
{
    IniFile ini(write("[A]\nX=1\nY=2\n[B]\nZ=3\n[a]\nW=4\n"));
    ASSERT_TRUE(ini.removeKey("A", "x"));
    EXPECT_FALSE(ini.contains("A", "X"));
    EXPECT_EQ(ini.value("A", "Y"), QStringLiteral("2"));
    ASSERT_TRUE(ini.removeSection("A"));
    EXPECT_EQ(ini.sections(), QStringList{"B"}); // both sections named A are gone
    EXPECT_EQ(ini.value("B", "Z"), QStringLiteral("3"));
    // Neither a missing section nor a missing file is an error, because the thing to remove is
    // already absent.
    EXPECT_TRUE(ini.removeSection("Nowhere"));
    EXPECT_TRUE(IniFile(path("absent.ini")).removeKey("S", "K"));
}

// Each case would add a line, or make a line read back as something else, if it were written as
// given.
TEST_F(IniFileTest, RefusesTextThatWouldChangeTheFilesStructure)
{
    const QByteArray original = "[S]\nK=v\n";
    IniFile ini(write(original));
    struct Case {
        const char* name;
        const char* section;
        const char* key;
        const char* value;
    };
    const Case cases[] = {
        {"line break in the value", "S", "K", "v\n[Injected]\nX=1"},
        {"carriage return in the value", "S", "K", "v\rX=1"},
        {"equals sign in the key", "S", "K=X", "v"},
        {"key that opens a section", "S", "[K", "v"},
        {"key that is a comment", "S", ";K", "v"},
        {"bracket in the section", "S]X", "K", "v"},
        {"empty key", "S", "", "v"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(ini.setValue(c.section, c.key, c.value));
    }
    // Compared once after all the cases: setValue refuses before it loads or saves, so the bytes
    // must be unchanged.
    EXPECT_EQ(read(ini.path()), original);
}

TEST_F(IniFileTest, UnwritablePlaceReportsFailure)
{
    // Loading fails and gives an empty document; the failure reported comes from save, as
    // QSaveFile can't create a file in a folder that doesn't exist.
    IniFile ini(path("no-such-folder/System.ini"));
    EXPECT_FALSE(ini.setValue("S", "K", "v"));
}

} // namespace
} // namespace qm::settings
