#include "tools/qmsite/SiteBuilder.h"

#include "accounts/SmallEnterpriseChart.h"
#include "platform/db/Connection.h"
#include "platform/db/DatabaseAdmin.h"
#include "schema/Schema.h"

namespace qm::tools {

namespace {
const QString kCentral = QString::fromLatin1(SiteBuilder::kCentralDatabase);
}

SiteBuilder::SiteBuilder(const db::SiteSettings& site, const QString& serverConnectionString)
    : m_site(site), m_server(serverConnectionString)
{
}

bool SiteBuilder::centralExists() const
{
    return db::DatabaseAdmin(m_server, m_site).exists(kCentral);
}

void SiteBuilder::createCentral()
{
    const db::DatabaseAdmin admin(m_server, m_site);
    if (!admin.exists(kCentral))
        admin.create(kCentral);
    auto conn = db::Connection::open(admin.connectionStringFor(kCentral), m_site);
    schema::Schema::apply(*conn, schema::DatabaseKind::Central);
}

void SiteBuilder::createAccountSet(const QString& database)
{
    const db::DatabaseAdmin admin(m_server, m_site);
    admin.create(database);
    auto conn = db::Connection::open(admin.connectionStringFor(database), m_site);
    schema::Schema::apply(*conn, schema::DatabaseKind::AccountSet);
}

QStringList SiteBuilder::createDemo()
{
    createCentral();
    const QString set = QString::fromLatin1(kDemoSetDatabase);
    createAccountSet(set);
    // The demo set starts with the first-level accounts of the small-enterprise chart.
    const db::DatabaseAdmin admin(m_server, m_site);
    auto conn = db::Connection::open(admin.connectionStringFor(set), m_site);
    const int accounts = accounts::SmallEnterpriseChart::install(*conn);
    return {QStringLiteral("central database %1").arg(kCentral), QStringLiteral("account set %1").arg(set),
            QStringLiteral("%1 first-level accounts").arg(accounts)};
}

} // namespace qm::tools
