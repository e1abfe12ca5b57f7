/*
 * Checks creating, copying, listing and dropping whole databases, each test running for the
 * engines instantiated at the end. The admin object works over the server connection, while
 * separate connections opened by name look into the databases it makes. A database is tracked once
 * it is made and forgotten once it is dropped.
 */
#include "platform/db/Connection.h"
#include "platform/testing/LockedWrites.h"
#include "platform/db/DatabaseAdmin.h"
#include "platform/db/DbError.h"
#include "platform/testing/DbTest.h"

using namespace qm::db;
using qm::testing::DbTest;

namespace {
class DatabaseAdminTest : public DbTest {};
} // namespace

TEST_P(DatabaseAdminTest, CopiesAWholeDatabaseToANewName)
{
    qm::testing::locked(account()).execute(QStringLiteral("CREATE TABLE Kept (Code VARCHAR(10), Name VARCHAR(50))"));
    // The non-ASCII name makes the read from the copy a check of text encoding as well as of the
    // row.
    qm::testing::locked(account()).execute(QStringLiteral("INSERT INTO Kept VALUES (?, ?)"),
                                           {QStringLiteral("1001"), QStringLiteral("现金")});

    const DatabaseAdmin admin(site().serverConnectionString(), site().settings());
    const QString copyName = site().uniqueName(QStringLiteral("copy"));
    if (engine() == Engine::Postgresql)
        closeConnections(); // PostgreSQL copies only a database nobody is connected to
    admin.copy(accountName(), copyName);
    site().track(copyName);

    EXPECT_TRUE(admin.exists(copyName));
    EXPECT_TRUE(admin.list().contains(copyName));
    auto copy = site().connect(copyName);
    EXPECT_EQ(copy->scalar(QStringLiteral("SELECT Name FROM Kept WHERE Code = ?"), {QStringLiteral("1001")}).toString(),
              QStringLiteral("现金"));

    // The copy is independent of its source.
    qm::testing::locked(*copy).execute(QStringLiteral("DELETE FROM Kept"));
    auto source = site().connect(accountName());
    EXPECT_EQ(source->scalar(QStringLiteral("SELECT count(*) FROM Kept")).toInt(), 1);

    EXPECT_THROW(admin.copy(accountName(), copyName), DbError); // target exists
    // Both names are newly generated, so the missing source is the reason for this failure, not
    // the target.
    EXPECT_THROW(admin.copy(site().uniqueName(QStringLiteral("none")), site().uniqueName(QStringLiteral("x"))), DbError);
}

TEST_P(DatabaseAdminTest, CreatesAndDropsDatabases)
{
    const DatabaseAdmin admin(site().serverConnectionString(), site().settings());
    // PostgreSQL folds unquoted names to lower case, so the capital M needs the same quoting in
    // every call.
    const QString name = site().uniqueName(QStringLiteral("Mixed中"));
    EXPECT_FALSE(admin.exists(name));
    admin.create(name);
    site().track(name);
    EXPECT_TRUE(admin.exists(name));
    EXPECT_THROW(admin.create(name), DbError);
    {
        // The block ends conn before the drop: PostgreSQL refuses to drop a database with open
        // sessions.
        auto conn = site().connect(name);
    }
    admin.drop(name);
    site().forget(name);
    EXPECT_FALSE(admin.exists(name));
    EXPECT_THROW(admin.drop(name), DbError);
}

QM_INSTANTIATE_ENGINES(DatabaseAdminTest);
