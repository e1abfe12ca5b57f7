/*
 * Takes sign-in locks in both modes and checks which combinations are let in. A refusal shows as a
 * null pointer, and a granted lock lasts as long as the object returned, so the tests free one by
 * resetting its pointer.
 */
#include "platform/db/SignInLock.h"
#include "platform/testing/DbTest.h"

namespace {

using qm::db::SignInLock;

class SignInLockTest : public qm::testing::DbTest {
protected:
    // Without a database name the lock is asked for the account's own database. The central
    // connection string is the same in every call, so only the first argument tells two locks
    // apart.
    std::unique_ptr<SignInLock> take(SignInLock::Mode mode, const QString& database = {})
    {
        return SignInLock::tryTake(site().connectionString(database.isEmpty() ? accountName() : database),
                                   site().connectionString(centralName()), mode, site().settings());
    }
};

TEST_P(SignInLockTest, SharedHoldersLetEachOtherInAndKeepTheYearEndOut)
{
    auto first = take(SignInLock::Mode::Shared);
    auto second = take(SignInLock::Mode::Shared);
    ASSERT_TRUE(first);
    ASSERT_TRUE(second);
    EXPECT_FALSE(take(SignInLock::Mode::Exclusive));
    first.reset();
    // The second shared holder alone still blocks the exclusive request.
    EXPECT_FALSE(take(SignInLock::Mode::Exclusive));
    second.reset();
    EXPECT_TRUE(take(SignInLock::Mode::Exclusive)); // freed when the last holder goes
}

TEST_P(SignInLockTest, TheYearEndKeepsEveryoneOutOfItsSetOnly)
{
    auto yearEnd = take(SignInLock::Mode::Exclusive);
    ASSERT_TRUE(yearEnd);
    EXPECT_EQ(yearEnd->mode(), SignInLock::Mode::Exclusive);
    EXPECT_FALSE(take(SignInLock::Mode::Shared));
    EXPECT_FALSE(take(SignInLock::Mode::Exclusive));
    EXPECT_TRUE(take(SignInLock::Mode::Shared, centralName())); // another set's lock is another lock
    yearEnd.reset();
    EXPECT_TRUE(take(SignInLock::Mode::Shared));
}

QM_INSTANTIATE_ENGINES(SignInLockTest);

} // namespace
