#include "platform/testing/DbTest.h"

#include "schema/Schema.h"

namespace qm::testing {

void DbTest::SetUp()
{
    m_site = std::make_unique<TestSite>(engine());
    m_centralName = m_site->createDatabase(QStringLiteral("central"));
    m_accountName = m_site->createDatabase(QStringLiteral("set"));
    m_central = m_site->connect(m_centralName);
    m_account = m_site->connect(m_accountName);
    schema::Schema::apply(*m_central, schema::DatabaseKind::Central);
    schema::Schema::apply(*m_account, schema::DatabaseKind::AccountSet);
}

void DbTest::closeConnections()
{
    m_account.reset();
    m_central.reset();
}

void DbTest::TearDown()
{
    closeConnections();
    m_site.reset();
}

std::string engineParamName(const ::testing::TestParamInfo<db::Engine>& info)
{
    return db::engineName(info.param).toStdString();
}

} // namespace qm::testing
