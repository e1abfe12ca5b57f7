/*
 * Runs the downloader against a test server and a temporary folder, and checks both what toFile()
 * reports and what it leaves on disk. A call either returns with the new content at the target or
 * throws a NetError whose kind tells the cause, and a failed call leaves the folder as it was.
 * Every server, folder and network manager is made afresh for a test, or for a row of the failure
 * table, so no file or recorded request carries over.
 */
#include "platform/net/Cancellation.h"
#include "platform/net/Downloader.h"
#include "platform/net/NetError.h"
#include "platform/net/testing/FileTree.h"
#include "platform/net/testing/UpdateServer.h"

#include <QDir>
#include <QNetworkAccessManager>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using qm::net::Downloader;
using qm::net::NetError;
using qm::net::testing::readFile;
using qm::net::testing::UpdateServer;
using qm::net::testing::writeFile;

TEST(Downloader, EveryDownloadFetchesTheFileAnewAndReplacesTheOldOne)
{
    UpdateServer server;
    QTemporaryDir folder;
    const QString target = folder.filePath(QStringLiteral("setup.rar"));
    ASSERT_TRUE(writeFile(target, "an earlier package"));
    QNetworkAccessManager network;

    server.package = "first";
    Downloader(network).toFile(server.packageUrl(), target);
    EXPECT_EQ(readFile(target), "first");
    server.package = "second";
    Downloader(network).toFile(server.packageUrl(), target);
    EXPECT_EQ(readFile(target), "second");

    // Two recorded requests show that the second call went to the server again instead of being
    // answered from a cache.
    ASSERT_EQ(server.packageRequests().size(), 2);
    for (const auto& request : server.packageRequests())
        EXPECT_EQ(request.headers.value("cache-control"), "no-cache");
    // Hidden is part of the filter so that a leftover temporary file with a dot name would show up
    // too.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("setup.rar")});
}

TEST(Downloader, AFailedDownloadLeavesTheEarlierFileAsItWas)
{
    const struct {
        const char* name;
        int status;
        // "cut short" promises 1 << 20 = 1048576 bytes while the package holds 4096, so the body
        // ends early although the status is 200.
        qint64 declaredLength;
        const char* address; // empty: the server's package
        NetError::Kind kind;
    } rows[] = {
        {"not found", 404, -1, "", NetError::Kind::Network},
        {"cut short", 200, 1 << 20, "", NetError::Kind::Network},
        {"local file", 200, -1, "file:///etc/hostname", NetError::Kind::Protocol},
        {"nobody listens", 200, -1, "http://127.0.0.1:1/setup.rar", NetError::Kind::Network},
    };
    for (const auto& row : rows) {
        UpdateServer server;
        server.package = QByteArray(4096, 'p');
        server.packageStatus = row.status;
        server.packageDeclaredLength = row.declaredLength;
        QTemporaryDir folder;
        const QString target = folder.filePath(QStringLiteral("setup.rar"));
        ASSERT_TRUE(writeFile(target, "an earlier package"));
        QNetworkAccessManager network;
        // The server's address exists only once this row's server does, so the table can't hold
        // it.
        const QUrl address = *row.address ? QUrl(QString::fromLatin1(row.address)) : server.packageUrl();

        try {
            Downloader(network).toFile(address, target);
            ADD_FAILURE() << row.name << ": no failure";
        } catch (const NetError& e) {
            EXPECT_EQ(e.kind(), row.kind) << row.name;
        }
        EXPECT_EQ(readFile(target), "an earlier package") << row.name;
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("setup.rar")})
            << row.name;
    }
}

TEST(Downloader, ACancelledDownloadWritesNothing)
{
    UpdateServer server;
    server.package = "new";
    QTemporaryDir folder;
    QNetworkAccessManager network;
    qm::net::Cancellation cancel;
    // Cancelling before the call starts keeps the outcome independent of timing.
    cancel.cancel();
    try {
        Downloader(network).toFile(server.packageUrl(), folder.filePath(QStringLiteral("setup.rar")), &cancel);
        ADD_FAILURE() << "no failure";
    } catch (const NetError& e) {
        EXPECT_EQ(e.kind(), NetError::Kind::Cancelled);
    }
    EXPECT_TRUE(QDir(folder.path()).isEmpty(QDir::Files | QDir::Hidden));
}
