/*
 * Gives each test a site with two databases and an open connection to each, and takes it all down
 * afterwards. SetUp stores the database names that otherWorkstation later reads.
 */
#include "platform/testing/DbTest.h"

#include "platform/testing/ReusedDatabases.h"
#include "platform/testing/SchemaTemplates.h"

namespace qm::testing {

void DbTest::SetUp()
{
    m_site = std::make_unique<TestSite>(engine());
    if (engine() == db::Engine::Postgresql) {
        m_centralName = ReusedDatabases::acquire(schema::DatabaseKind::Central);
        m_accountName = ReusedDatabases::acquire(schema::DatabaseKind::AccountSet);
    } else {
        // A copy of a SQLite file costs little; each test has its own.
        m_centralName = SchemaTemplates::copyInto(*m_site, schema::DatabaseKind::Central, QStringLiteral("central"));
        m_accountName = SchemaTemplates::copyInto(*m_site, schema::DatabaseKind::AccountSet, QStringLiteral("set"));
    }
    m_central = m_site->connect(m_centralName);
    m_account = m_site->connect(m_accountName);
}

void DbTest::closeConnections()
{
    // Resetting an empty pointer does nothing, so a test may call this itself before TearDown
    // does.
    m_account.reset();
    m_central.reset();
}

void DbTest::TearDown()
{
    // The connections came from the site, so they end before it does.
    closeConnections();
    m_site.reset();
}

std::string engineParamName(const ::testing::TestParamInfo<db::Engine>& info)
{
    return db::engineName(info.param).toStdString();
}

std::unique_ptr<db::Connection> DbTest::otherWorkstation()
{
    // The caller owns this connection; closeConnections leaves it open.
    return db::Connection::open(site().connectionString(accountName()), site().settings());
}

} // namespace qm::testing
