#include "platform/net/testing/FileTree.h"
#include "platform/net/testing/PackageBuilder.h"
#include "platform/net/testing/UpdateServer.h"
#include "platform/testing/MessageRecorder.h"
#include "platform/ui/Messages.h"
#include "renovix/FrmUpdate.h"
#include "renovix/ModUpdate.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>
#include <memory>

#include <sodium.h>

using qm::net::testing::buildPackage;
using qm::net::testing::fileTree;
using qm::net::testing::PackageEntry;
using qm::net::testing::UpdateServer;
using qm::renovix::FrmUpdate;
using qm::testing::MessageRecorder;

namespace {

const QString kFailed = QStringLiteral("更新失败,当前没有网络或文件出错");
const QString kUpdating = QStringLiteral("正在进行系统更新...   请稍后");

void write(const QString& path, const QByteArray& data)
{
    ASSERT_TRUE(qm::net::testing::writeFile(path, data)) << path.toStdString();
}

class FrmUpdateTest : public ::testing::Test {
protected:
    FrmUpdateTest()
    {
        // The site's settings of the test, not those of a site made in the build folder.
        qputenv("QUILLMARK_SITE", siteFile().toUtf8());
        QDir(root.path()).mkpath(QStringLiteral("Program Files/quillmark"));
        write(file(QStringLiteral("quillmark")), "old program");
        write(file(QStringLiteral("TIPOFDAY.TXT")), "old tips");
        server.package = buildPackage({
            {QStringLiteral("bin/quillmark"), "new program", PackageEntry::Kind::File, 0755},
            {QStringLiteral("TIPOFDAY.TXT"), "new tips"},
            {QStringLiteral("../../outside.txt"), "kept inside"},
        });
    }

    ~FrmUpdateTest() override { qunsetenv("QUILLMARK_SITE"); }

    QString siteFile() const { return siteFolder.filePath(QStringLiteral("site.ini")); }
    QString folder() const { return root.filePath(QStringLiteral("Program Files/quillmark")); }
    QString file(const QString& name) const { return folder() + QLatin1Char('/') + name; }
    QString commandLine() const { return QStringLiteral("Tessaloon cw ") + server.descriptionUrl().toString(); }

    std::unique_ptr<FrmUpdate> loaded()
    {
        auto form = std::make_unique<FrmUpdate>(commandLine(), folder(), qm::renovix::UpdatePace{{}, {}});
        EXPECT_TRUE(form->Form_Load());
        form->show();
        return form;
    }

    template <class T>
    static T* control(const FrmUpdate& form, const char* name)
    {
        T* c = form.findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
    static QString label(const FrmUpdate& form) { return control<QLabel>(form, "Label1")->text(); }
    static QProgressBar* bar(const FrmUpdate& form) { return control<QProgressBar>(form, "ProgressBar1"); }
    static QPushButton* button(const FrmUpdate& form, const char* name) { return control<QPushButton>(form, name); }

    // The bar's values from now on.
    static std::shared_ptr<QList<int>> recordBar(const FrmUpdate& form)
    {
        auto values = std::make_shared<QList<int>>();
        QObject::connect(bar(form), &QProgressBar::valueChanged, bar(form), [values](int v) { values->append(v); });
        return values;
    }

    QTemporaryDir siteFolder;
    UpdateServer server;
    QTemporaryDir root;
    MessageRecorder messages;
};

// An Ed25519 key pair that signs as the maker of an update would.
struct SigningKey {
    SigningKey() { crypto_sign_keypair(publicKey, secretKey); }
    QByteArray publicText() const { return QByteArray(reinterpret_cast<const char*>(publicKey), sizeof publicKey).toBase64(); }
    QByteArray sign(const QByteArray& package) const
    {
        unsigned char signature[crypto_sign_BYTES];
        crypto_sign_detached(signature, nullptr, reinterpret_cast<const unsigned char*>(package.constData()),
                             static_cast<unsigned long long>(package.size()), secretKey);
        return QByteArray(reinterpret_cast<const char*>(signature), sizeof signature);
    }
    unsigned char publicKey[crypto_sign_PUBLICKEYBYTES];
    unsigned char secretKey[crypto_sign_SECRETKEYBYTES];
};

QList<int> animation()
{
    QList<int> steps;
    for (int v = 1; v <= 91; v += 2)
        steps << v;
    return steps;
}

} // namespace

TEST(FrmUpdateCommandLine, WordsAreSplitAtEverySingleBlank)
{
    const struct {
        const char* name;
        const char* line;
        qint16 word;
        const char* expected; // nullptr: no such word
    } rows[] = {
        {"first word", "Tessaloon cw http://h:9016/x?WSDL", 0, "Tessaloon"},
        {"third word", "Tessaloon cw http://h:9016/x?WSDL", 2, "http://h:9016/x?WSDL"},
        {"words after the third are ignored", "Tessaloon cw url more words", 2, "url"},
        {"two blanks make an empty word", "Tessaloon  cw url", 1, ""},
        {"two blanks shift the next word", "Tessaloon  cw url", 2, "cw"},
        {"a leading blank makes an empty first word", " Tessaloon cw", 0, ""},
        {"a tab is no separator", "Tess\taloon cw", 0, "Tess\taloon"},
        {"a missing word", "Tessaloon cw", 2, nullptr},
        {"a negative number", "Tessaloon cw", -1, nullptr},
    };
    for (const auto& row : rows) {
        const QString word = FrmUpdate::GetCommandPara(QString::fromUtf8(row.line), row.word);
        if (row.expected)
            EXPECT_EQ(word, QString::fromUtf8(row.expected)) << row.name;
        else
            EXPECT_TRUE(word.isNull()) << row.name;
    }
    EXPECT_EQ(qm::renovix::commandLineOf({QStringLiteral("Tess aloon"), QStringLiteral("cw")}), QStringLiteral("Tess aloon cw"));
}

TEST_F(FrmUpdateTest, AnEmptyCommandLineEndsAtOnceWithoutAWindow)
{
    EXPECT_EQ(qm::renovix::Main(QString(), folder()), 0);
    EXPECT_TRUE(messages.shown.isEmpty());
    EXPECT_TRUE(QApplication::topLevelWidgets().isEmpty());
    EXPECT_EQ(server.calls(QStringLiteral("GetSoftEdition_XML")), 0);
}

TEST_F(FrmUpdateTest, LoadOffersTheNewestVersion)
{
    FrmUpdate form(commandLine() + QStringLiteral(" ignored words"), folder());
    ASSERT_TRUE(form.Form_Load());

    EXPECT_EQ(form.windowTitle(), QStringLiteral("系统远程更新 -- 最新版本：Tessaloon2.1.0"));
    EXPECT_EQ(label(form), QStringLiteral("最新版本：Tessaloon2.1.0"));
    EXPECT_TRUE(bar(form)->isHidden());
    EXPECT_EQ(bar(form)->maximum(), 100);
    EXPECT_TRUE(button(form, "btnUpdate")->isEnabled());
    EXPECT_EQ(button(form, "btnUpdate")->text(), QStringLiteral("更新"));
    EXPECT_EQ(button(form, "btnClose")->text(), QStringLiteral("关闭"));
    EXPECT_EQ(server.productCodes(), QStringList{QStringLiteral("cw")});
    EXPECT_TRUE(messages.shown.isEmpty());
}

TEST_F(FrmUpdateTest, WithoutTheVersionNoWindowIsOffered)
{
    const QString unreachable = QStringLiteral("Tessaloon cw http://127.0.0.1:1/BusinessWebService.asmx?WSDL");
    const struct {
        const char* name;
        QString line;
    } rows[] = {
        {"service unreachable", unreachable},
        {"fewer than three words", QStringLiteral("Tessaloon cw")},
        {"service answers a fault", commandLine()},
    };
    server.fault = QStringLiteral("no such product");
    for (const auto& row : rows) {
        messages.shown.clear();
        EXPECT_EQ(qm::renovix::Main(row.line, folder()), 1) << row.name;
        ASSERT_EQ(messages.texts(), QStringList{kFailed}) << row.name;
        EXPECT_EQ(messages.shown.first().caption, QStringLiteral("Renovix")) << row.name;
        EXPECT_TRUE(QApplication::topLevelWidgets().isEmpty()) << row.name;
    }
}

TEST_F(FrmUpdateTest, AnUpdateReplacesTheInstalledFiles)
{
    write(file(QStringLiteral("setup.rar")), "a package from an earlier update");
    auto form = loaded();
    const auto values = recordBar(*form);

    button(*form, "btnUpdate")->click();

    EXPECT_TRUE(messages.shown.isEmpty());
    EXPECT_EQ(label(*form), QStringLiteral("更新完成,请重新启动程序"));
    EXPECT_FALSE(button(*form, "btnUpdate")->isEnabled());
    EXPECT_TRUE(button(*form, "btnClose")->isEnabled());
    EXPECT_EQ(*values, animation() + QList<int>{100} + animation() + QList<int>{100});
    const std::map<QString, QByteArray> expected = {
        {QStringLiteral("Program Files/quillmark/quillmark"), "new program"},
        {QStringLiteral("Program Files/quillmark/TIPOFDAY.TXT"), "new tips"},
        {QStringLiteral("Program Files/quillmark/outside.txt"), "kept inside"},
        {QStringLiteral("Program Files/quillmark/setup.rar"), server.package},
    };
    EXPECT_EQ(fileTree(root.path()), expected);
    EXPECT_TRUE(QFileInfo(file(QStringLiteral("quillmark"))).isExecutable());
    EXPECT_EQ(server.productCodes(), QStringList({QStringLiteral("cw"), QStringLiteral("cw")}));
    ASSERT_EQ(server.packageRequests().size(), 1);
    EXPECT_EQ(server.packageRequests().first().headers.value("cache-control"), "no-cache");
}

TEST_F(FrmUpdateTest, AFailedDownloadCanBeRepeated)
{
    server.packageStatus = 404;
    auto form = loaded();
    const auto before = fileTree(root.path());

    button(*form, "btnUpdate")->click();

    ASSERT_EQ(messages.texts(), QStringList{QStringLiteral("下载失败")});
    EXPECT_EQ(messages.shown.first().icon, qm::ui::Icon::Information);
    EXPECT_EQ(messages.shown.first().caption, QStringLiteral("Renovix"));
    EXPECT_EQ(label(*form), kUpdating);
    EXPECT_EQ(bar(*form)->value(), 91);
    EXPECT_TRUE(button(*form, "btnUpdate")->isEnabled());
    EXPECT_EQ(fileTree(root.path()), before);

    server.packageStatus = 200;
    button(*form, "btnUpdate")->click();
    EXPECT_EQ(server.calls(QStringLiteral("GetSoftUrlFile_XML")), 2);
    EXPECT_EQ(label(*form), QStringLiteral("更新完成,请重新启动程序"));
}

TEST_F(FrmUpdateTest, APackageThatIsNoArchiveStaysUnpacked)
{
    server.package = "MZ a program, not an archive";
    auto form = loaded();

    button(*form, "btnUpdate")->click();

    ASSERT_EQ(messages.texts(), QStringList{QStringLiteral("不支持RAR解压缩")});
    EXPECT_EQ(label(*form), QStringLiteral("下载成功，正在解压"));
    EXPECT_EQ(bar(*form)->value(), 100);
    EXPECT_TRUE(button(*form, "btnUpdate")->isEnabled());
    const std::map<QString, QByteArray> expected = {
        {QStringLiteral("Program Files/quillmark/quillmark"), "old program"},
        {QStringLiteral("Program Files/quillmark/TIPOFDAY.TXT"), "old tips"},
        {QStringLiteral("Program Files/quillmark/setup.rar"), server.package},
    };
    EXPECT_EQ(fileTree(root.path()), expected);
}

TEST_F(FrmUpdateTest, ADamagedArchiveOrAFailingServiceChangesNothing)
{
    // Cut inside the last file's header: the archive opens, but not every file can be read.
    const QByteArray damaged = server.package.left(server.package.lastIndexOf("PK\x03\x04") + 20);
    const struct {
        const char* name;
        QByteArray package;
        QString fault;
        bool barShown;
    } rows[] = {
        {"archive cut short", damaged, {}, true},
        {"service fails", server.package, QStringLiteral("down for maintenance"), false},
    };
    for (const auto& row : rows) {
        auto form = loaded();
        server.package = row.package;
        server.fault = row.fault;
        std::map<QString, QByteArray> before = fileTree(root.path());

        button(*form, "btnUpdate")->click();

        EXPECT_TRUE(messages.shown.isEmpty()) << row.name;
        EXPECT_EQ(label(*form), kFailed) << row.name;
        EXPECT_TRUE(button(*form, "btnUpdate")->isEnabled()) << row.name;
        EXPECT_EQ(bar(*form)->isVisible(), row.barShown) << row.name;
        std::map<QString, QByteArray> after = fileTree(root.path());
        after.erase(QStringLiteral("Program Files/quillmark/setup.rar"));
        before.erase(QStringLiteral("Program Files/quillmark/setup.rar"));
        EXPECT_EQ(after, before) << row.name;
    }
}

TEST_F(FrmUpdateTest, ClosingDuringTheUpdateStopsItAndASecondPressStartsNothing)
{
    auto form = loaded();
    QObject::connect(bar(*form), &QProgressBar::valueChanged, form.get(), [&form](int v) {
        if (v == 11)
            button(*form, "btnUpdate")->click();
        if (v == 21)
            button(*form, "btnClose")->click();
    });
    const auto before = fileTree(root.path());

    button(*form, "btnUpdate")->click();

    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(server.calls(QStringLiteral("GetSoftUrlFile_XML")), 1);
    EXPECT_TRUE(server.packageRequests().isEmpty());
    EXPECT_EQ(bar(*form)->value(), 21);
    EXPECT_TRUE(messages.shown.isEmpty());
    EXPECT_EQ(fileTree(root.path()), before);
}

TEST_F(FrmUpdateTest, WithASigningKeyOnlyAPackageSignedByItIsUnpacked)
{
    ASSERT_GE(sodium_init(), 0);
    const SigningKey siteKey;
    const SigningKey otherKey;
    const QByteArray package = server.package;
    const QByteArray signature = siteKey.sign(package);
    QByteArray tampered = package;
    tampered[tampered.size() / 2] = static_cast<char>(tampered.at(tampered.size() / 2) ^ 1);
    const QString noSignature = QStringLiteral("无法取得更新包的签名，未进行更新");
    const QString badSignature = QStringLiteral("更新包的签名验证失败，未进行更新");

    const struct {
        const char* name;
        QByteArray keyText;
        QByteArray package;
        QByteArray signature;
        QString refusal; // empty: the update is made
    } rows[] = {
        {"no signature", siteKey.publicText(), package, {}, noSignature},
        {"signed by another key", siteKey.publicText(), package, otherKey.sign(package), badSignature},
        {"package changed after signing", siteKey.publicText(), tampered, signature, badSignature},
        {"signature cut short", siteKey.publicText(), package, signature.left(63), badSignature},
        {"the key is no key", "bm90IGEga2V5", package, signature, QStringLiteral("站点设置中的更新签名公钥无效，未进行更新")},
        {"signed by the site's key", siteKey.publicText(), package, signature, {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        QSettings(siteFile(), QSettings::IniFormat).setValue(QStringLiteral("update/signingkey"), row.keyText);
        server.package = row.package;
        server.packageSignature = row.signature;
        messages.shown.clear();
        auto form = loaded();
        const auto before = fileTree(root.path());

        button(*form, "btnUpdate")->click();

        if (!row.refusal.isEmpty()) {
            ASSERT_EQ(messages.texts(), QStringList{row.refusal});
            EXPECT_EQ(messages.shown.first().icon, qm::ui::Icon::Critical);
            EXPECT_EQ(label(*form), kFailed);
            EXPECT_TRUE(button(*form, "btnUpdate")->isEnabled());
            // Nothing replaced, and the refused package is gone from the program folder.
            EXPECT_EQ(fileTree(root.path()), before);
            EXPECT_FALSE(QFileInfo::exists(file(QStringLiteral("setup.rar"))));
            continue;
        }
        EXPECT_TRUE(messages.shown.isEmpty());
        EXPECT_EQ(label(*form), QStringLiteral("更新完成,请重新启动程序"));
        EXPECT_EQ(qm::net::testing::readFile(file(QStringLiteral("quillmark"))), "new program");
    }
}
