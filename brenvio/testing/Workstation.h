#pragma once

#include "platform/db/Engine.h"
#include "platform/testing/TestSite.h"
#include "tools/qmsite/SiteBuilder.h"

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

namespace qm::brenvio::test {

constexpr int kWaitMs = 30'000;

// A program of the build, next to the one under test.
QString program(const QString& name);
bool brenvioOnBus();

// What a workstation has before Quillmark starts: a site made by the site tool (its central
// database; account sets as the test adds them), the site's settings file, its credential
// service running, Brenvio's server setting, and this test's own Brenvio name on the bus.
class Workstation {
public:
    explicit Workstation(db::Engine engine);
    ~Workstation();
    Workstation(const Workstation&) = delete;
    Workstation& operator=(const Workstation&) = delete;

    tools::SiteBuilder builder() const;
    // A new account-set database with its schema; its name.
    QString createSet(const QString& base);
    // Makes this workstation's site and Brenvio the ones the process uses, for tests that keep
    // workstations of several engines at once.
    void activate() const;

    qm::testing::TestSite site;
    QTemporaryDir dir;
    QString central;
    QString siteFile;
    QString server;
    QString service; // this workstation's Brenvio name on the bus
    QProcess credential;

private:
    void startCredentialService();
};

} // namespace qm::brenvio::test
