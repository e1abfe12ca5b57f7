#include "reports/books/ReportMoldStore.h"
#include "platform/testing/LockedWrites.h"

#include "core/UserStamp.h"
#include "platform/db/Connection.h"
#include "reports/common/ReportDefStore.h"
#include "reports/tests/ReportsFixture.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

namespace qm::reports {
namespace {

using testing::ReportsTest;

const QString kMe = core::userStamp(QStringLiteral("01"), QStringLiteral("张三"));
const QString kOther = core::userStamp(QStringLiteral("02"), QStringLiteral("张三"));

QByteArray bytesOf(int size)
{
    QByteArray b(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        b[i] = static_cast<char>((i * 7 + i / 8192) % 251);
    return b;
}

class ReportMoldStoreTest : public ReportsTest {
protected:
    void SetUp() override
    {
        ReportsTest::SetUp();
        ASSERT_TRUE(folder.isValid());
        book = folder.filePath(QStringLiteral("月报/月报.xlt"));
        store = std::make_unique<ReportMoldStore>(account(), ReportPaths(folder.path()), kMe);
    }

    void writeLocal(const QByteArray& bytes)
    {
        QDir().mkpath(QFileInfo(book).path());
        QFile f(book);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }
    QByteArray readLocal() const
    {
        QFile f(book);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void row(const QVariant& holder, const QByteArray& bytes)
    {
        qm::testing::locked(account()).execute(
            QStringLiteral("INSERT INTO ReportMold (MoldBook, MoldExcelFile, ModiUser) VALUES (?, ?, ?)"),
            {book, bytes.isNull() ? QVariant(QMetaType(QMetaType::QByteArray)) : QVariant(bytes), holder});
    }
    std::optional<QString> holder() { return store->stored(book)->holder; }

    QTemporaryDir folder;
    QString book;
    std::unique_ptr<ReportMoldStore> store;
};

// The stored value is exactly the file's bytes, through whole and partial chunks; the bar shows
// whole chunks only.
TEST_P(ReportMoldStoreTest, RoundTripKeepsEveryByte)
{
    for (const int size : {0, 1, 8191, 8192, 8193, 3 * 8192}) {
        SCOPED_TRACE(size);
        qm::testing::locked(account()).execute(QStringLiteral("DELETE FROM ReportMold"));
        const QByteArray bytes = bytesOf(size);
        writeLocal(bytes);
        int maximum = 0;
        store->setProgress([&](int, int max) { maximum = std::max(maximum, max); });
        ASSERT_TRUE(store->CheckInTemplateBook(true, book, book));
        EXPECT_EQ(maximum, size / 8192);
        const auto s = store->stored(book);
        ASSERT_TRUE(s);
        EXPECT_FALSE(s->holder) << "a new row has no holder";
        EXPECT_EQ(s->bytes, bytes);
        EXPECT_EQ(s->bytesNull, size == 0) << "an empty file stores nothing";

        // A longer local file is cut to the stored bytes.
        writeLocal(bytesOf(size + 9000));
        ASSERT_TRUE(store->FetchTemplateBook(book));
        EXPECT_EQ(readLocal(), size == 0 ? bytesOf(size + 9000) : bytes);
        EXPECT_FALSE(holder()) << "fetch leaves the lock alone";
    }
}

// A local book that is the stored one is not written again: the reports that read it see it
// unchanged since it last changed.
TEST_P(ReportMoldStoreTest, AFetchLeavesTheBookAsStoredUntouched)
{
    const QByteArray bytes = bytesOf(3 * 8192 + 5);
    row(QVariant(), bytes);
    writeLocal(bytes);
    const QDateTime made(QDate(2020, 1, 2), QTime(3, 4, 5));
    {
        QFile file(book);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(made, QFileDevice::FileModificationTime));
    }
    int shown = 0;
    store->setProgress([&](int, int max) { shown = std::max(shown, max); });
    ASSERT_TRUE(store->FetchTemplateBook(book));
    ASSERT_TRUE(store->CheckOutTemplateBook(book, {}));
    EXPECT_EQ(QFileInfo(book).lastModified(), made);
    EXPECT_EQ(shown, 0) << "nothing to copy";
    EXPECT_EQ(readLocal(), bytes);

    // One byte else, and the stored book is copied over it.
    QByteArray other = bytes;
    other[5] = 'x';
    writeLocal(other);
    ASSERT_TRUE(store->FetchTemplateBook(book));
    EXPECT_EQ(readLocal(), bytes);
}

// The lock as a table: what check-out answers and leaves, with the question's answer.
TEST_P(ReportMoldStoreTest, CheckOutByTheLock)
{
    struct Case {
        const char* what;
        QVariant before;
        std::optional<bool> answer; // the forced-release question, when it is asked
        bool goesOn;
        QVariant after;
    };
    const QVariant null;
    const std::vector<Case> cases{
        {"null", null, {}, true, kMe},
        {"blanks", QStringLiteral("   "), {}, true, kMe},
        {"empty", QString(""), {}, true, kMe},
        {"mine", kMe, {}, true, kMe},
        {"another's, No", kOther, false, false, kOther},
        {"another's, Yes", kOther, true, false, QString("")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        qm::testing::locked(account()).execute(QStringLiteral("DELETE FROM ReportMold"));
        row(c.before, bytesOf(100));
        writeLocal(bytesOf(20000));
        std::optional<QString> asked;
        const auto r = store->CheckOutTemplateBook(book, [&](const QString& q) {
            asked = q;
            return c.answer.value_or(false);
        });
        EXPECT_EQ(r.ok, c.goesOn);
        EXPECT_EQ(asked.has_value(), c.answer.has_value());
        if (asked) {
            EXPECT_EQ(*asked, QStringLiteral("报表模板正在被[张三]编辑，强行取消？"));
        }
        EXPECT_EQ(holder().value_or(QString()), c.after.toString());
        EXPECT_EQ(readLocal(), c.goesOn ? bytesOf(100) : bytesOf(20000));
    }
}

// Without a row nothing is locked and the local file stays; a Null copy still takes the lock.
TEST_P(ReportMoldStoreTest, CheckOutWithoutRowOrCopy)
{
    writeLocal(bytesOf(10));
    EXPECT_TRUE(store->CheckOutTemplateBook(book, {}));
    EXPECT_FALSE(store->stored(book));
    row(QVariant(), QByteArray());
    EXPECT_TRUE(store->CheckOutTemplateBook(book, {}));
    EXPECT_EQ(holder(), kMe);
    EXPECT_EQ(readLocal(), bytesOf(10));
    // The placeholder is no book.
    EXPECT_TRUE(store->CheckOutTemplateBook(kNoBook, {}));
    EXPECT_FALSE(store->FetchTemplateBook(kNoBook));
}

// Check-in stores only a book that is free or mine and frees only my lock.
TEST_P(ReportMoldStoreTest, CheckInRespectsAnothersLock)
{
    row(kOther, bytesOf(50));
    writeLocal(bytesOf(60));
    const auto r = store->CheckInTemplateBook(true, book, book);
    EXPECT_FALSE(r);
    EXPECT_EQ(r.message, QStringLiteral("报表模板正在被[张三]编辑，不能保存。"));
    EXPECT_EQ(store->stored(book)->bytes, bytesOf(50));
    EXPECT_EQ(holder(), kOther);

    // Without storing, another's lock stays too.
    EXPECT_TRUE(store->CheckInTemplateBook(false, book, book));
    EXPECT_EQ(holder(), kOther);

    // My lock: stored and freed to one blank.
    qm::testing::locked(account()).execute(QStringLiteral("UPDATE ReportMold SET ModiUser = ?"), {kMe});
    EXPECT_TRUE(store->CheckInTemplateBook(true, book, book));
    EXPECT_EQ(store->stored(book)->bytes, bytesOf(60));
    EXPECT_EQ(holder(), QStringLiteral(" "));
}

// Another user force-releases my lock, takes it and stores his work while I still edit: my
// check-in stores nothing over his, whether he still holds the lock or has checked in.
TEST_P(ReportMoldStoreTest, ACheckInAfterMyLockWasTakenAwayStoresNothing)
{
    for (const bool theyCheckedIn : {true, false}) {
        SCOPED_TRACE(theyCheckedIn ? "they checked in" : "they still edit");
        qm::testing::locked(account()).execute(QStringLiteral("DELETE FROM ReportMold"));
        row(QVariant(), bytesOf(100));
        ASSERT_TRUE(store->CheckOutTemplateBook(book, {}));

        auto other = otherWorkstation();
        ReportMoldStore theirs(*other, ReportPaths(folder.path()), kOther);
        EXPECT_FALSE(theirs.CheckOutTemplateBook(book, [](const QString&) { return true; }));
        ASSERT_TRUE(theirs.CheckOutTemplateBook(book, {}));
        writeLocal(bytesOf(70));
        if (theyCheckedIn) {
            ASSERT_TRUE(theirs.CheckInTemplateBook(true, book, book));
        }

        writeLocal(bytesOf(80));
        bool definitionWritten = false;
        const auto r = store->CheckInTemplateBook(true, book, book, [&] {
            definitionWritten = true;
            return common::StoreResult::done();
        });
        EXPECT_FALSE(r);
        EXPECT_EQ(r.message, theyCheckedIn ? ReportMoldStore::kLockLost : QStringLiteral("报表模板正在被[张三]编辑，不能保存。"));
        EXPECT_FALSE(definitionWritten);
        EXPECT_EQ(store->stored(book)->bytes, theyCheckedIn ? bytesOf(70) : bytesOf(100));
        EXPECT_EQ(holder(), theyCheckedIn ? QStringLiteral(" ") : kOther);
        EXPECT_FALSE(store->holdsLock(book));
    }
}

// Another workstation deletes the stored book while I edit it and stores a book of the same path
// anew: my check-in finds the lock no longer mine and stores nothing, nor the definition.
TEST_P(ReportMoldStoreTest, ACheckInAfterTheBookWasStoredAnewStoresNothing)
{
    row(QVariant(), bytesOf(100));
    ASSERT_TRUE(store->CheckOutTemplateBook(book, {}));
    auto other = otherWorkstation();
    qm::testing::locked(*other).execute(QStringLiteral("DELETE FROM ReportMold"));
    writeLocal(bytesOf(70));
    ASSERT_TRUE(ReportMoldStore(*other, ReportPaths(folder.path()), kOther).CheckInTemplateBook(true, book, book));

    writeLocal(bytesOf(80));
    bool definitionWritten = false;
    const auto r = store->CheckInTemplateBook(true, book, book, [&] {
        definitionWritten = true;
        return common::StoreResult::done();
    });
    EXPECT_EQ(r.message, ReportMoldStore::kLockLost);
    EXPECT_FALSE(definitionWritten);
    EXPECT_EQ(store->stored(book)->bytes, bytesOf(70));
}

// What is written alongside the book goes in its transaction: refused, neither is stored and the
// lock stays mine; written, both are and the lock is freed.
TEST_P(ReportMoldStoreTest, TheDefinitionAndTheBookAreStoredTogether)
{
    row(kMe, bytesOf(50));
    writeLocal(bytesOf(60));
    const auto refused = store->CheckInTemplateBook(true, book, book, [&] {
        qm::testing::locked(account()).execute(QStringLiteral("INSERT INTO ReportMold (MoldBook) VALUES ('别的')"));
        return common::StoreResult::refused(QStringLiteral("报表在数据库中不存在，请检查核实。"));
    });
    EXPECT_EQ(refused.message, QStringLiteral("报表在数据库中不存在，请检查核实。"));
    EXPECT_EQ(store->stored(book)->bytes, bytesOf(50));
    EXPECT_EQ(holder(), kMe);
    EXPECT_FALSE(store->stored(QStringLiteral("别的")));
    EXPECT_TRUE(store->CheckInTemplateBook(true, book, book, [] { return common::StoreResult::done(); }));
    EXPECT_EQ(store->stored(book)->bytes, bytesOf(60));
    EXPECT_EQ(holder(), QStringLiteral(" "));
}

// A missing local file: warned, and the old book's lock stays.
TEST_P(ReportMoldStoreTest, CheckInOfAMissingFileChangesNothing)
{
    row(kMe, bytesOf(5));
    const QString other = folder.filePath(QStringLiteral("无.xlt"));
    const auto r = store->CheckInTemplateBook(true, book, other);
    EXPECT_EQ(r.message, QStringLiteral("模板册名<") + other + QStringLiteral(">不存在，请检查重试。"));
    EXPECT_EQ(holder(), kMe);
    EXPECT_EQ(store->CheckInTemplateBook(true, book, kNoBook).message,
              QStringLiteral("模板册名<请选择模板册名>不存在，请检查重试。"));
}

// A failure in the middle of a store keeps the old copy and the lock.
TEST_P(ReportMoldStoreTest, FailureInTheMiddleKeepsTheOldCopy)
{
    row(kMe, bytesOf(50));
    writeLocal(bytesOf(5 * 8192));
    store->setProgress([](int value, int) {
        if (value == 3)
            throw std::runtime_error("磁盘已满");
    });
    const auto r = store->CheckInTemplateBook(true, book, book);
    EXPECT_FALSE(r);
    EXPECT_TRUE(r.message.endsWith(QStringLiteral("磁盘已满"))) << r.message.toStdString();
    EXPECT_EQ(store->stored(book)->bytes, bytesOf(50));
    EXPECT_EQ(holder(), kMe);

    // A check-out failing while it writes the local copy keeps the lock free and the file whole.
    qm::testing::locked(account()).execute(QStringLiteral("UPDATE ReportMold SET ModiUser = NULL, MoldExcelFile = ?"),
                                           {bytesOf(4 * 8192)});
    EXPECT_FALSE(store->CheckOutTemplateBook(book, {}));
    EXPECT_FALSE(holder());
    EXPECT_EQ(readLocal(), bytesOf(5 * 8192));
}

// Two workstations taking one free lock at once: one wins.
TEST_P(ReportMoldStoreTest, TwoWorkstationsTakingOneLock)
{
    row(QVariant(), bytesOf(100));
    const QString connStr = site().connectionString(accountName());
    const db::SiteSettings settings = site().settings();
    std::atomic<int> won{0};
    std::vector<std::thread> threads;
    threads.reserve(2);
    for (int w = 0; w < 2; ++w)
        threads.emplace_back([&, w] {
            try {
                auto conn = db::Connection::open(connStr, settings);
                const QString user = core::userStamp(QString::number(w + 10), QStringLiteral("用户"));
                ReportMoldStore s(*conn, ReportPaths(folder.path()), user);
                if (s.CheckOutTemplateBook(book, [](const QString&) { return false; }))
                    ++won;
            } catch (const std::exception& e) {
                ADD_FAILURE() << e.what();
            }
        });
    for (std::thread& t : threads)
        t.join();
    EXPECT_EQ(won.load(), 1);
    EXPECT_TRUE(holder()->startsWith(QStringLiteral("1")));
}

QM_INSTANTIATE_ENGINES(ReportMoldStoreTest);

// The path policy as a table: the stored key, and the local file or a refusal.
TEST(ReportPathsTest, ResolvesInsideTheFolderOnly)
{
    QTemporaryDir root;
    const QString base = root.filePath(QStringLiteral("Reports"));
    ASSERT_TRUE(QDir().mkpath(base + QStringLiteral("/月报")));
    QFile(base + QStringLiteral("/月报/Demo.xlt")).open(QIODevice::WriteOnly);
    ASSERT_TRUE(QDir().mkpath(root.filePath(QStringLiteral("outside"))));
    ASSERT_TRUE(QFile::link(root.filePath(QStringLiteral("outside")), base + QStringLiteral("/link")));
    const ReportPaths paths(base);
    struct Case {
        QString stored;
        std::optional<QString> local;
    };
    const std::vector<Case> cases{
        {base + QStringLiteral("/月报/Demo.xlt"), base + QStringLiteral("/月报/Demo.xlt")},
        {base + QStringLiteral("/新/Book.xlt"), base + QStringLiteral("/新/Book.xlt")},
        {base.toUpper() + QStringLiteral("/月报/DEMO.XLT"), base + QStringLiteral("/月报/Demo.xlt")},
        {QString(base).replace(u'/', u'\\') + QStringLiteral("\\月报\\demo.XLT"), base + QStringLiteral("/月报/Demo.xlt")},
        {base + QStringLiteral("/../outside/x.xlt"), std::nullopt},
        {base + QStringLiteral("/link/x.xlt"), std::nullopt},
        {QStringLiteral("/etc/passwd"), std::nullopt},
        {base, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored.toStdString());
        EXPECT_EQ(paths.resolve(c.stored), c.local);
    }
    EXPECT_EQ(paths.refusal(QStringLiteral("/etc/x.xlt")),
              QStringLiteral("模板册路径</etc/x.xlt>不在报表目录<") + base + QStringLiteral(">下，请重新选择。"));

    // A unit's book is read where it lies, its upper-cased path found letter case aside.
    QFile(root.filePath(QStringLiteral("outside/Bj2024年3月.xls"))).open(QIODevice::WriteOnly);
    EXPECT_EQ(ReportPaths::located(root.filePath(QStringLiteral("outside/Bj2024年3月.xls")).toUpper()),
              root.filePath(QStringLiteral("outside/Bj2024年3月.xls")));
    EXPECT_EQ(ReportPaths::located(QString(root.path()).replace(u'/', u'\\') + QStringLiteral("\\OUTSIDE\\gone.XLS")),
              root.filePath(QStringLiteral("outside/gone.XLS")));
}

// A store refuses a path outside the folder before it reads or writes anything.
TEST_P(ReportMoldStoreTest, RefusesABookOutsideTheFolder)
{
    QTemporaryDir elsewhere;
    const QString outside = elsewhere.filePath(QStringLiteral("x.xlt"));
    QFile f(outside);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("abc");
    f.close();
    EXPECT_TRUE(store->CheckInTemplateBook(true, outside, outside).message.startsWith(QStringLiteral("模板册路径<")));
    EXPECT_FALSE(store->stored(outside));
    qm::testing::locked(account()).execute(QStringLiteral("INSERT INTO ReportMold (MoldBook, MoldExcelFile) VALUES (?, ?)"),
                                           {outside, QByteArray("stored")});
    EXPECT_FALSE(store->CheckOutTemplateBook(outside, {}));
    EXPECT_FALSE(store->FetchTemplateBook(outside));
    QFile back(outside);
    ASSERT_TRUE(back.open(QIODevice::ReadOnly));
    EXPECT_EQ(back.readAll(), QByteArray("abc"));
}

} // namespace
} // namespace qm::reports
