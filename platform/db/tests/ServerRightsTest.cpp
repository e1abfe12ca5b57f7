#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Transaction.h"
#include "platform/testing/DbTest.h"

#include <optional>

using namespace qm::db;
using qm::testing::DbTest;

namespace {

class ServerRightsTest : public DbTest {};

// The system signs in as the site's own role: whatever a text run through its connection asks,
// the server itself refuses what only a superuser may do, even inside the write lock.
TEST_P(ServerRightsTest, TheServerRefusesWhatOnlyASuperuserMayDo)
{
    if (engine() != Engine::Postgresql)
        GTEST_SKIP() << "SQLite has no server and no roles";
    EXPECT_FALSE(account().scalar(QStringLiteral("SELECT rolsuper FROM pg_roles WHERE rolname = current_user")).toBool());

    struct Case {
        const char* name;
        const char* sql;
        const char* refusal;
    };
    const Case cases[] = {
        {"a shell command of the server's", "COPY (SELECT 1) TO PROGRAM 'true'", "pg_execute_server_program"},
        {"a table filled by a shell command", "COPY DWXX (Name) FROM PROGRAM 'echo x'", "pg_execute_server_program"},
        {"a server file read into a large object", "SELECT lo_import('/etc/hostname')",
         "permission denied for function lo_import"},
        {"an extension that is not trusted", "CREATE EXTENSION dblink", "permission denied to create extension"},
    };
    for (const Case& c : cases) {
        Transaction tx(account(), Transaction::WriteLock);
        try {
            account().execute(QString::fromLatin1(c.sql));
            ADD_FAILURE() << c.name << " ran";
        } catch (const DbError& e) {
            EXPECT_TRUE(e.description().contains(QString::fromLatin1(c.refusal)))
                << c.name << ": " << e.description().toStdString();
        }
    }
}

// Large objects are written to the server's catalogue, which a read-only transaction leaves open:
// each function that makes, changes or drops one is refused, outside the write lock and under it,
// and the catalogue has no other one the role may call.
TEST_P(ServerRightsTest, NoLargeObjectIsWrittenOutsideTheLockOrUnderIt)
{
    if (engine() != Engine::Postgresql)
        GTEST_SKIP() << "SQLite has no large objects";
    struct Case {
        const char* name;
        const char* sql;
        const char* function;
    };
    const Case cases[] = {
        {"one made with the oid asked", "SELECT lo_create(0)", "lo_create"},
        {"one made in the old way", "SELECT lo_creat(-1)", "lo_creat"},
        {"one made from bytes", "SELECT lo_from_bytea(0, '\\x41')", "lo_from_bytea"},
        {"bytes put into one", "SELECT lo_put(1, 0, '\\x41')", "lo_put"},
        {"one dropped", "SELECT lo_unlink(1)", "lo_unlink"},
        {"bytes written through a descriptor", "SELECT lowrite(0, '\\x41')", "lowrite"},
        {"one cut short", "SELECT lo_truncate(0, 0)", "lo_truncate"},
        {"one cut short past 2 GB", "SELECT lo_truncate64(0, 0)", "lo_truncate64"},
    };
    const auto objects = [&] { return account().scalar(QStringLiteral("SELECT count(*) FROM pg_largeobject_metadata")).toInt(); };
    const int before = objects();
    for (const Case& c : cases) {
        for (const bool locked : {false, true}) {
            std::optional<Transaction> tx;
            if (locked)
                tx.emplace(account(), Transaction::WriteLock);
            try {
                account().scalar(QString::fromLatin1(c.sql));
                ADD_FAILURE() << c.name << " ran, locked: " << locked;
            } catch (const DbError& e) {
                EXPECT_TRUE(
                    e.description().contains(QStringLiteral("permission denied for function ") + QString::fromLatin1(c.function)))
                    << c.name << ": " << e.description().toStdString();
            }
        }
    }
    EXPECT_EQ(objects(), before);

    // What the role may still call of them opens, reads and moves about in one, and writes nothing.
    EXPECT_EQ(account()
                  .scalar(QStringLiteral("SELECT string_agg(DISTINCT proname, ' ' ORDER BY proname) FROM pg_proc "
                                         "WHERE (proname LIKE 'lo\\_%' OR proname IN ('loread', 'lowrite')) AND pronamespace = "
                                         "'pg_catalog'::regnamespace AND has_function_privilege(oid, 'EXECUTE')"))
                  .toString(),
              u"lo_close lo_get lo_lseek lo_lseek64 lo_open lo_tell lo_tell64 loread");
}

QM_INSTANTIATE_ENGINES(ServerRightsTest);

} // namespace
