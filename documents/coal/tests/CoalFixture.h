#pragma once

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
