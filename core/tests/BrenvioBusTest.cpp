#include "core/BrenvioBus.h"

#include <QDBusMessage>

#include <gtest/gtest.h>

using namespace qm;
using namespace qm::core;

namespace {

TEST(BrenvioBus, RowSetsTravelWithTheirNulls)
{
    const db::RowSet rows({QStringLiteral("AccountID"), QStringLiteral("Name"), QStringLiteral("qx")},
                          {{QStringLiteral("001"), QStringLiteral("王会计"), 1},
                           {QStringLiteral("002"), QVariant(QMetaType(QMetaType::QString)), QVariant()}});
    db::RowSet back = BrenvioBus::unpackRowSet(BrenvioBus::packRowSet(rows));
    ASSERT_EQ(back.recordCount(), 2);
    EXPECT_EQ(back.fieldNames(), rows.fieldNames());
    EXPECT_EQ(back.text(QStringLiteral("name")), QStringLiteral("王会计"));
    EXPECT_EQ(back.integer(QStringLiteral("qx")), 1);
    back.moveNext();
    EXPECT_TRUE(back.isNull(QStringLiteral("Name")));
    EXPECT_TRUE(back.isNull(QStringLiteral("qx")));

    EXPECT_THROW(BrenvioBus::unpackRowSet(QByteArray("\x01\x02")), db::DbError);
}

TEST(BrenvioBus, DatabaseFailuresKeepNumberAndDescription)
{
    const QDBusMessage call =
        QDBusMessage::createMethodCall(QStringLiteral("a.b"), QStringLiteral("/x"), QStringLiteral("a.b"), QStringLiteral("m"));
    const db::DbError original(-2147217900, QStringLiteral("对象名 'X' 无效: near \"x\""));
    const db::DbError back =
        BrenvioBus::toDbError(call.createErrorReply(BrenvioBus::databaseErrorName(), BrenvioBus::errorMessage(original)));
    EXPECT_EQ(back.number(), original.number());
    EXPECT_EQ(back.description(), original.description());

    const db::DbError other = BrenvioBus::toDbError(
        call.createErrorReply(QStringLiteral("org.freedesktop.DBus.Error.NoReply"), QStringLiteral("gone")));
    EXPECT_EQ(other.number(), db::DbError::kGenericFailure);
    EXPECT_EQ(other.description(), QStringLiteral("gone"));
}

} // namespace
