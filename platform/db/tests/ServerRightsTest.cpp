#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Transaction.h"
#include "platform/testing/DbTest.h"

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

QM_INSTANTIATE_ENGINES(ServerRightsTest);

} // namespace
