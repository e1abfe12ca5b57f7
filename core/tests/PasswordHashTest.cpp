#include "core/PasswordHash.h"

#include <gtest/gtest.h>

using qm::core::PasswordHash;

namespace {

TEST(PasswordHash, VerifiesOnlyTheSamePassword)
{
    const QString hash = PasswordHash::make(QStringLiteral("Secret 1"));
    EXPECT_FALSE(hash.contains(QStringLiteral("Secret")));
    EXPECT_NE(PasswordHash::make(QStringLiteral("Secret 1")), hash); // salted

    struct Row {
        const char* name;
        QString typed;
        bool accepted;
    };
    const Row rows[] = {
        {"same", QStringLiteral("Secret 1"), true},
        {"trailing blanks do not count", QStringLiteral("Secret 1  "), true},
        {"letter case counts", QStringLiteral("secret 1"), false},
        {"a leading blank counts", QStringLiteral(" Secret 1"), false},
        {"other", QStringLiteral("Secret 2"), false},
        {"empty", QString(), false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(PasswordHash::verify(hash, r.typed), r.accepted);
    }
}

TEST(PasswordHash, NothingButAHashVerifies)
{
    EXPECT_FALSE(PasswordHash::verify(QString(), QString()));
    EXPECT_FALSE(PasswordHash::verify(QStringLiteral("plain"), QStringLiteral("plain")));
    EXPECT_TRUE(PasswordHash::verify(PasswordHash::make(QString()), QString()));
    EXPECT_TRUE(PasswordHash::verify(PasswordHash::make(QStringLiteral("口令")), QStringLiteral("口令")));
}

} // namespace
