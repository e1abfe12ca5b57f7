/*
 * Checks how a connection string is taken apart, put together again and refused when malformed.
 * The credential is handled as one piece: the text from the uid value up to the server key,
 * password included.
 */
#include "platform/db/ConnectionString.h"
#include "platform/db/DbError.h"

#include <gtest/gtest.h>

using qm::db::ConnectionString;
using qm::db::credentialPart;

TEST(ConnectionString, ParsesTheDocumentedForm)
{
    // The password holds a semicolon and an equals sign, so splitting at each semicolon would cut
    // it to "p"; it must run on to the server key and give "p;w=d".
    const auto cs =
        ConnectionString::parse(QStringLiteral("driver={sql server};database=ZT2024;uid=sa;pwd=p;w=d;server=10.0.0.5:5433"));
    EXPECT_EQ(cs.driver, QStringLiteral("{sql server}"));
    EXPECT_EQ(cs.database, QStringLiteral("ZT2024"));
    EXPECT_EQ(cs.uid, QStringLiteral("sa"));
    EXPECT_EQ(cs.pwd, QStringLiteral("p;w=d"));
    EXPECT_EQ(cs.server, QStringLiteral("10.0.0.5:5433"));
    EXPECT_EQ(cs.credential(), QStringLiteral("sa;pwd=p;w=d"));
}

TEST(ConnectionString, RoundTripsAndSwapsTheDatabase)
{
    const QString text = QStringLiteral("driver={sql server};database=accountSLDG;uid=u;pwd=中文;server=db");
    const auto cs = ConnectionString::parse(text);
    EXPECT_EQ(cs.toString(), text);
    EXPECT_EQ(cs.withDatabase(QStringLiteral("ZT01")).toString(),
              QStringLiteral("driver={sql server};database=ZT01;uid=u;pwd=中文;server=db"));
    // credential() returns user and password in the shape make() takes, so they can be carried to
    // another database without being parted.
    EXPECT_EQ(ConnectionString::make(QStringLiteral("ZT01"), cs.credential(), QStringLiteral("db")).toString(),
              QStringLiteral("driver={sql server};database=ZT01;uid=u;pwd=中文;server=db"));
}

TEST(ConnectionString, CredentialPartIsCutBetweenUidAndServer)
{
    struct Case {
        const char* name;
        QString text;
        std::optional<QString> expected;
    };
    // Both end marks are needed and are matched in lower case; an empty password still leaves
    // "U;pwd=", which differs from having no credential.
    const Case cases[] = {
        {"documented", QStringLiteral("driver={sql server};database=D;uid=U;pwd=P;server=S"), QStringLiteral("U;pwd=P")},
        {"empty password", QStringLiteral("driver={sql server};database=D;uid=U;pwd=;server=S"), QStringLiteral("U;pwd=")},
        {"no server", QStringLiteral("driver={sql server};database=D;uid=U;pwd=P"), std::nullopt},
        {"no uid", QStringLiteral("driver={sql server};database=D;server=S"), std::nullopt},
        {"upper-case keys do not count", QStringLiteral("driver={sql server};database=D;UID=U;pwd=P;SERVER=S"), std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(credentialPart(c.text), c.expected) << c.name;
}

TEST(ConnectionString, MalformedStringsAreRefusedWithoutEchoingThePassword)
{
    // The last text lacks its server key, so nothing marks where the password ends; the error must
    // still not quote it.
    for (const QString& text : {QStringLiteral(""), QStringLiteral("database=D;uid=U;pwd=secret;server=S"),
                                QStringLiteral("driver={sql server};database=D;uid=U;pwd=secret")}) {
        try {
            ConnectionString::parse(text);
            ADD_FAILURE() << text.toStdString();
        } catch (const qm::db::DbError& e) {
            EXPECT_NE(e.number(), 0);
            EXPECT_FALSE(e.description().contains(QStringLiteral("secret")));
        }
    }
}
