#include "platform/net/ArchiveUnpacker.h"
#include "platform/net/NetError.h"
#include "platform/net/testing/FileTree.h"
#include "platform/net/testing/PackageBuilder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <clocale>
#include <map>

using qm::net::ArchiveUnpacker;
using qm::net::NetError;
using qm::net::testing::buildPackage;
using qm::net::testing::fileTree;
using qm::net::testing::PackageEntry;
using qm::net::testing::PackageFormat;
using Kind = PackageEntry::Kind;

namespace {

void write(const QString& path, const QByteArray& data)
{
    ASSERT_TRUE(qm::net::testing::writeFile(path, data)) << path.toStdString();
}

// A program folder (with a blank in its name) inside a scratch root, so that a write beside it
// would show.
class Installation {
public:
    Installation()
    {
        QDir(m_root.path()).mkpath(QStringLiteral("Program Files/quillmark"));
        write(program(QStringLiteral("quillmark")), "old program");
        write(program(QStringLiteral("TIPOFDAY.TXT")), "old tips");
    }
    QString folder() const { return m_root.filePath(QStringLiteral("Program Files/quillmark")); }
    QString program(const QString& name) const { return folder() + QLatin1Char('/') + name; }
    QString root() const { return m_root.path(); }
    QString package(const QByteArray& bytes)
    {
        QString path = program(QStringLiteral("setup.rar"));
        write(path, bytes);
        return path;
    }

private:
    QTemporaryDir m_root;
};

} // namespace

TEST(ArchiveUnpacker, EveryFileLandsInTheFolderWithoutItsStoredFolders)
{
    const QList<PackageEntry> entries = {
        {QStringLiteral("bin/"), {}, Kind::Folder, 0755},
        {QStringLiteral("bin/quillmark"), "new program", Kind::File, 0755},
        {QStringLiteral("data/报表/Report.xls"), "report", Kind::File, 0644},
        {QStringLiteral("data/凭证.xls"), "voucher", Kind::File, 0644},
        {QStringLiteral("TIPOFDAY.TXT"), "new tips", Kind::File, 0644},
        {QStringLiteral("empty.txt"), "", Kind::File, 0644},
    };
    for (const auto& [name, format] : {std::pair{"zip", PackageFormat::Zip}, std::pair{"7z", PackageFormat::SevenZip},
                                       std::pair{"tar.gz", PackageFormat::TarGz}}) {
        Installation site;
        const QString archive = site.package(buildPackage(entries, format));
        ASSERT_TRUE(ArchiveUnpacker::canRead(archive)) << name;

        const QStringList written = ArchiveUnpacker::unpackFlat(archive, site.folder());

        EXPECT_EQ(written, QStringList({QStringLiteral("quillmark"), QStringLiteral("Report.xls"), QStringLiteral("凭证.xls"),
                                        QStringLiteral("TIPOFDAY.TXT"), QStringLiteral("empty.txt")}))
            << name;
        const std::map<QString, QByteArray> expected = {
            {QStringLiteral("Program Files/quillmark/quillmark"), "new program"},
            {QStringLiteral("Program Files/quillmark/Report.xls"), "report"},
            {QStringLiteral("Program Files/quillmark/凭证.xls"), "voucher"},
            {QStringLiteral("Program Files/quillmark/TIPOFDAY.TXT"), "new tips"},
            {QStringLiteral("Program Files/quillmark/empty.txt"), ""},
            {QStringLiteral("Program Files/quillmark/setup.rar"), buildPackage(entries, format)},
        };
        EXPECT_EQ(fileTree(site.root()), expected) << name;
        EXPECT_TRUE(QFileInfo(site.program(QStringLiteral("quillmark"))).isExecutable()) << name;
        EXPECT_FALSE(QFileInfo(site.program(QStringLiteral("Report.xls"))).isExecutable()) << name;
    }
}

TEST(ArchiveUnpacker, ChineseFileNamesSurviveALocaleWithoutUtf8)
{
    for (const auto& [name, format] : {std::pair{"zip", PackageFormat::Zip}, std::pair{"7z", PackageFormat::SevenZip},
                                       std::pair{"tar.gz", PackageFormat::TarGz}}) {
        Installation site;
        const QString archive = site.package(buildPackage({{QStringLiteral("模板/凭证.xls"), "voucher"}}, format));
        const std::string previous = std::setlocale(LC_CTYPE, nullptr);
        std::setlocale(LC_CTYPE, "C");
        QStringList written;
        try {
            written = ArchiveUnpacker::unpackFlat(archive, site.folder());
        } catch (const NetError& e) {
            ADD_FAILURE() << name << ": " << e.what();
        }
        std::setlocale(LC_CTYPE, previous.c_str());
        EXPECT_EQ(written, QStringList{QStringLiteral("凭证.xls")}) << name;
        EXPECT_EQ(fileTree(site.folder())[QStringLiteral("凭证.xls")], "voucher") << name;
    }
}

TEST(ArchiveUnpacker, AReplacedProgramStaysExecutableAndTheLaterOfTwoNamesakesWins)
{
    Installation site;
    QFile::setPermissions(site.program(QStringLiteral("quillmark")),
                          QFile::permissions(site.program(QStringLiteral("quillmark"))) | QFile::ExeOwner);
    const QString archive = site.package(buildPackage({
        {QStringLiteral("win/quillmark"), "from windows", Kind::File, 0644},
        {QStringLiteral("a/TIPOFDAY.TXT"), "first", Kind::File, 0644},
        {QStringLiteral("b/TIPOFDAY.TXT"), "second", Kind::File, 0644},
    }));

    EXPECT_EQ(ArchiveUnpacker::unpackFlat(archive, site.folder()),
              QStringList({QStringLiteral("quillmark"), QStringLiteral("TIPOFDAY.TXT")}));
    EXPECT_TRUE(QFileInfo(site.program(QStringLiteral("quillmark"))).isExecutable());
    EXPECT_EQ(fileTree(site.folder())[QStringLiteral("TIPOFDAY.TXT")], "second");
}

TEST(ArchiveUnpacker, HostileEntriesCantWriteOutsideTheFolder)
{
    Installation site;
    const QString archive = site.package(buildPackage(
        {
            {QStringLiteral("../../escaped.txt"), "up", Kind::File, 0644},
            {QStringLiteral("/tmp/absolute.txt"), "abs", Kind::File, 0644},
            {QStringLiteral("sub/../../dotted.txt"), "dots", Kind::File, 0644},
            {QStringLiteral("..\\..\\windows.txt"), "win", Kind::File, 0644},
            {QStringLiteral(".."), "", Kind::Folder, 0755},
            {QStringLiteral("passwd"), "/etc/passwd", Kind::Symlink, 0777},
            {QStringLiteral("world.txt"), "w", Kind::File, 04777},
        },
        PackageFormat::TarGz));

    ArchiveUnpacker::unpackFlat(archive, site.folder());

    std::map<QString, QByteArray> files = fileTree(site.root());
    files.erase(QStringLiteral("Program Files/quillmark/setup.rar"));
    const std::map<QString, QByteArray> expected = {
        {QStringLiteral("Program Files/quillmark/quillmark"), "old program"},
        {QStringLiteral("Program Files/quillmark/TIPOFDAY.TXT"), "old tips"},
        {QStringLiteral("Program Files/quillmark/escaped.txt"), "up"},
        {QStringLiteral("Program Files/quillmark/absolute.txt"), "abs"},
        {QStringLiteral("Program Files/quillmark/dotted.txt"), "dots"},
        {QStringLiteral("Program Files/quillmark/windows.txt"), "win"},
        {QStringLiteral("Program Files/quillmark/world.txt"), "w"},
    };
    EXPECT_EQ(files, expected);
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("/tmp/absolute.txt"))
                 && QFile(QStringLiteral("/tmp/absolute.txt")).size() == 3);
    // No set-id bit and, under the usual umask, no write access for others.
    const QFile::Permissions world = QFile::permissions(site.program(QStringLiteral("world.txt")));
    EXPECT_FALSE(world & QFile::WriteOther);
}

TEST(ArchiveUnpacker, AnArchiveThatDoesNotReadFullyReplacesNothing)
{
    const QList<PackageEntry> entries = {
        {QStringLiteral("TIPOFDAY.TXT"), "new tips", Kind::File, 0644},
        {QStringLiteral("quillmark"), QByteArray(200000, 'x') + "end", Kind::File, 0755},
    };
    const QByteArray good = buildPackage(entries);
    QByteArray flipped = buildPackage(entries, PackageFormat::StoredZip);
    ASSERT_GT(flipped.indexOf("end"), 0);
    flipped[flipped.indexOf("end")] = 'E'; // the checksum of the last file no longer fits

    const struct {
        const char* name;
        QByteArray bytes;
    } rows[] = {
        {"cut short", good.left(good.size() / 2)},
        {"checksum wrong", flipped},
        {"no archive", "MZ this is no archive at all"},
        {"empty file", ""},
    };
    for (const auto& row : rows) {
        Installation site;
        const QString archive = site.package(row.bytes);
        const auto before = fileTree(site.root());
        try {
            ArchiveUnpacker::unpackFlat(archive, site.folder());
            ADD_FAILURE() << row.name << ": no failure";
        } catch (const NetError& e) {
            EXPECT_EQ(e.kind(), NetError::Kind::Archive) << row.name;
        }
        EXPECT_EQ(fileTree(site.root()), before) << row.name;
    }
}

TEST(ArchiveUnpacker, ReadableFormatsAreTheArchivesOnly)
{
    QTemporaryDir dir;
    const struct {
        const char* name;
        QByteArray bytes;
        bool readable;
    } rows[] = {
        {"zip", buildPackage({{QStringLiteral("a"), "1"}}, PackageFormat::Zip), true},
        {"7z", buildPackage({{QStringLiteral("a"), "1"}}, PackageFormat::SevenZip), true},
        {"tar.gz", buildPackage({{QStringLiteral("a"), "1"}}, PackageFormat::TarGz), true},
        {"empty zip", buildPackage({}, PackageFormat::Zip), true},
        {"text", "plain text, no archive", false},
        {"file list that names local files", "#mtree\nshadow type=file contents=/etc/shadow\n", false},
        {"empty", "", false},
    };
    for (const auto& row : rows) {
        const QString path = dir.filePath(QString::fromLatin1(row.name));
        write(path, row.bytes);
        EXPECT_EQ(ArchiveUnpacker::canRead(path), row.readable) << row.name;
    }
    EXPECT_FALSE(ArchiveUnpacker::canRead(dir.filePath(QStringLiteral("missing"))));
}

TEST(ArchiveUnpacker, NothingIsReplacedWhenStoppedOrWhenAFolderStandsInTheWay)
{
    Installation site;
    QDir(site.folder()).mkdir(QStringLiteral("data"));
    const QString archive = site.package(buildPackage({
        {QStringLiteral("TIPOFDAY.TXT"), "new tips", Kind::File, 0644},
        {QStringLiteral("x/data"), "a file where a folder is", Kind::File, 0644},
    }));
    const auto before = fileTree(site.root());
    EXPECT_THROW(ArchiveUnpacker::unpackFlat(archive, site.folder()), NetError);
    EXPECT_EQ(fileTree(site.root()), before);

    const QString stopped = site.package(buildPackage({{QStringLiteral("TIPOFDAY.TXT"), "new tips"}}));
    try {
        ArchiveUnpacker::unpackFlat(stopped, site.folder(), [] { return false; });
        ADD_FAILURE() << "not stopped";
    } catch (const NetError& e) {
        EXPECT_EQ(e.kind(), NetError::Kind::Cancelled);
    }
    EXPECT_EQ(fileTree(site.folder())[QStringLiteral("TIPOFDAY.TXT")], "old tips");
}
