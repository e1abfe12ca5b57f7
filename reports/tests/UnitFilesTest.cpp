#include "reports/consolidate/UnitFiles.h"

#include "reports/common/SharedFile.h"
#include "reports/common/WorkbookSave.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <latch>
#include <thread>

namespace qm::reports {
namespace {

class UnitFilesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        QDir().mkpath(folder.filePath(QStringLiteral("sent")));
        // Large enough that two copies overlap while they are written.
        for (int i = 0; i < 1 << 16; ++i)
            content += QByteArray::number(i) + '\n';
        ASSERT_TRUE(write(source, content));
    }

    static bool write(const QString& path, const QByteArray& bytes)
    {
        QFile f(path);
        return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
    }
    static QByteArray read(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Everything in the receiving folder, hidden files included.
    QStringList received() const { return QDir(folder.path()).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name); }

    // Two workstations doing `work` at the same moment, over and over; the refusals they met.
    static QStringList atOnce(const std::function<common::StoreResult()>& work)
    {
        QStringList failures;
        for (int round = 0; round < 40; ++round) {
            std::latch start(2);
            QString failed[2];
            const auto workstation = [&](int i) {
                start.arrive_and_wait();
                if (const common::StoreResult done = work(); !done)
                    failed[i] = done.message.isEmpty() ? QStringLiteral("refused") : done.message;
            };
            std::thread first(workstation, 0);
            std::thread second(workstation, 1);
            first.join();
            second.join();
            for (const QString& f : failed)
                if (!f.isEmpty())
                    failures << f;
        }
        return failures;
    }

    QTemporaryDir folder;
    const QString source = folder.filePath(QStringLiteral("sent/BJ2024年3月.xls"));
    const QString target = folder.filePath(QStringLiteral("一分厂2024年3月.xls"));
    QByteArray content;
};

// Each workstation writes its copy under a name of its own: two copies over one file at once
// both complete, and nothing of theirs is left beside the file.
TEST_F(UnitFilesTest, CopiesOverOneFileAtOnceNeverMeet)
{
    ASSERT_TRUE(write(target, "old"));
    EXPECT_EQ(atOnce([this] { return WorkbookSave(target).copyFrom(source); }), QStringList());
    EXPECT_EQ(read(target), content);
    EXPECT_EQ(received(), QStringList{QStringLiteral("一分厂2024年3月.xls")});
}

// Two workstations receiving the same unit file take turns on the target: both are told it was
// received, and the file is whole.
TEST_F(UnitFilesTest, TwoWorkstationsReceiveTheSameFileAtOnce)
{
    EXPECT_EQ(atOnce([this] { return receiveUnitFile(source, target); }), QStringList());
    EXPECT_EQ(read(target), content);
    EXPECT_EQ(received(), QStringList{QStringLiteral("一分厂2024年3月.xls")});
}

// A target another workstation is writing: the system's own busy message, the old file kept.
TEST_F(UnitFilesTest, ABusyTargetIsRefusedWithTheBusyMessage)
{
    ASSERT_TRUE(write(target, "old"));
    const SharedFile shared(target);
    const common::StoreValue<SharedFile::Lock> held = shared.lock();
    ASSERT_TRUE(held);
    common::StoreResult refused;
    std::thread other([&] { refused = receiveUnitFile(source, target, std::chrono::milliseconds(50)); });
    other.join();
    EXPECT_FALSE(refused.ok);
    EXPECT_EQ(refused.icon, ui::Icon::Exclamation);
    EXPECT_EQ(refused.message,
              QStringLiteral("文件<") + QDir::toNativeSeparators(target) + QStringLiteral(">正在被其他用户写入，请稍后重试。"));
    EXPECT_EQ(read(target), QByteArray("old"));
}

// A file that can't be read leaves the target and no copy beside it.
TEST_F(UnitFilesTest, AFailedCopyLeavesTheOldFile)
{
    ASSERT_TRUE(write(target, "old"));
    const common::StoreResult refused = receiveUnitFile(folder.filePath(QStringLiteral("sent/没有.xls")), target);
    EXPECT_FALSE(refused.ok) << "a missing source was received";
    EXPECT_TRUE(refused.message.startsWith(QStringLiteral("无法写入文件 ") + QDir::toNativeSeparators(target)))
        << refused.message.toStdString();
    EXPECT_EQ(read(target), QByteArray("old"));
    EXPECT_EQ(received(), QStringList{QStringLiteral("一分厂2024年3月.xls")});
}

} // namespace
} // namespace qm::reports
