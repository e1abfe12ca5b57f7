#pragma once

#include "common/lists/StoreResult.h"
#include "core/SignInContext.h"
#include "platform/db/Connection.h"
#include "platform/testing/DbTest.h"

#include <QString>

#include <ostream>

inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace qm::documents::testing {

// What a coal write answered: "written", "nothing" (no row to write), or its refusal's text.
inline QString outcome(const common::StoreValue<bool>& write)
{
    return !write ? write.result.message : write.value ? QStringLiteral("written") : QStringLiteral("nothing");
}

// The refusal of a write whose row moved since the cursor read it, as the windows have always
// shown it.
inline QString moved()
{
    return QStringLiteral("错误: -2147217864 - 找不到要更新的行。一些值可能已在最后一次读取后已更改。");
}

// A fresh account set on each engine, reached by the coal classes as the shared connection.
class CoalTest : public qm::testing::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        gConn = site().connect(accountName());
    }
    void TearDown() override
    {
        gConn.reset();
        DbTest::TearDown();
    }
    db::Connection& db() { return account(); }
    int count(const QString& sql, const QVariantList& params = {}) { return db().scalar(sql, params).toInt(); }
};

} // namespace qm::documents::testing
