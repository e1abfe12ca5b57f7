// A client's query reads the secret columns as null, and nothing it does to them outlives it:
// another workstation's password written between two queries stands, on both engines.

#include "brenvio/ReadOnlyQuery.h"

#include "brenvio/tests/CentralRows.h"
#include "core/PasswordHash.h"
#include "platform/db/Connection.h"
#include "platform/testing/DbTest.h"
#include "platform/testing/LockedWrites.h"

#include <gtest/gtest.h>

namespace qm::brenvio {
namespace {

class ReadOnlyQueryTest : public qm::testing::DbTest {};

TEST_P(ReadOnlyQueryTest, TheSecretsItNullsAreNeverKeptAndAnotherWorkstationsPasswordStands)
{
    test::addUser(central(), QStringLiteral("wang"), QStringLiteral("王"), QStringLiteral("old"));
    const QString stored = QStringLiteral("SELECT Password FROM ACCOUNT WHERE AccountID = 'wang'");
    const auto other = site().connect(centralName());
    EXPECT_TRUE(ReadOnlyQuery::run(central(), stored).valueAt(0, 0).isNull());
    qm::testing::locked(*other).execute(QStringLiteral("UPDATE ACCOUNT SET Password = ? WHERE AccountID = 'wang'"),
                                        {core::PasswordHash::make(QStringLiteral("theirs"))});
    EXPECT_TRUE(ReadOnlyQuery::run(central(), stored).valueAt(0, 0).isNull());
    EXPECT_FALSE(central().writeLocked());
    for (db::Connection* reader : {&central(), other.get()})
        EXPECT_TRUE(core::PasswordHash::verify(reader->scalar(stored).toString(), QStringLiteral("theirs")));
}

QM_INSTANTIATE_ENGINES(ReadOnlyQueryTest);

} // namespace
} // namespace qm::brenvio
