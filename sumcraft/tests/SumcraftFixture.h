#pragma once

#include "platform/testing/DbTest.h"

#include <QString>
#include <QVariantList>

namespace qm::sumcraft::test {

constexpr int kServerWaitMs = 20'000;

// This test's own Sumcraft on the bus: a service name of its own, a short idle time, and the
// site of the engine under test, for the server the link starts. At its end the server must
// have ended.
class ServerEnvironment {
public:
    explicit ServerEnvironment(const db::SiteSettings& site);
    ~ServerEnvironment();
    ServerEnvironment(const ServerEnvironment&) = delete;
    ServerEnvironment& operator=(const ServerEnvironment&) = delete;

    QString service;
};

bool serverOnBus();

// An account set with what the report functions read: the book opening in April, accounts of
// both directions with sub-accounts and partner sub-accounts, opening rows with and without
// dimensions, posted and unposted vouchers of April and May, projects, warehouses and a
// data-defined dimension, goods, bill types and documents of both sides, statistical table types,
// indicators and sheets with both parts.
class SumcraftTest : public qm::testing::DbTest {
protected:
    void SetUp() override;
    void TearDown() override;

    QString conString() { return site().connectionString(accountName()); }
    void exec(const QString& sql, const QVariantList& params = {});

private:
    void seedLedger();
    void seedDocuments();
    void seedSheets();

    std::unique_ptr<ServerEnvironment> m_server;
    db::SiteSettings m_savedSite;
};

} // namespace qm::sumcraft::test
