#pragma once

#include "platform/testing/TestSite.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace qm::testing {

// A test that runs once per engine under test, with a central database and an account-set
// database (schema applied) on that engine that hold nothing of another test: SQLite copies them
// for each test, PostgreSQL restores the program's reused ones (ReusedDatabases). The shared
// connection of the account set is account(); central() reaches the central database.
class DbTest : public ::testing::TestWithParam<db::Engine> {
protected:
    void SetUp() override;
    void TearDown() override;

    db::Engine engine() const { return GetParam(); }
    TestSite& site() { return *m_site; }
    db::Connection& central() { return *m_central; }
    db::Connection& account() { return *m_account; }
    const QString& centralName() const { return m_centralName; }
    const QString& accountName() const { return m_accountName; }
    // Ends the fixture's own connections; central() and account() are gone afterwards.
    void closeConnections();
    // A connection of its own to the account set, as another workstation has: for rows that
    // change between what a window read and what it writes.
    std::unique_ptr<db::Connection> otherWorkstation();

private:
    std::unique_ptr<TestSite> m_site;
    QString m_centralName;
    QString m_accountName;
    std::unique_ptr<db::Connection> m_central;
    std::unique_ptr<db::Connection> m_account;
};

std::string engineParamName(const ::testing::TestParamInfo<db::Engine>& info);

} // namespace qm::testing

// Runs every TEST_P of `suite` on each engine under test: Engines/Suite.Test/sqlite ...
#define QM_INSTANTIATE_ENGINES(suite)                                                                                            \
    INSTANTIATE_TEST_SUITE_P(Engines, suite, ::testing::ValuesIn(::qm::testing::testEngines()), ::qm::testing::engineParamName)

// Runs every TEST_P of `suite` on SQLite alone: for suites about widgets (keys, focus, layouts)
// whose reads and writes the engine suites already cover on both engines, so that PostgreSQL
// adds only time. The names stay Engines/Suite.Test/sqlite.
#define QM_INSTANTIATE_WIDGET_SUITE(suite)                                                                                       \
    INSTANTIATE_TEST_SUITE_P(Engines, suite, ::testing::Values(::qm::db::Engine::Sqlite), ::qm::testing::engineParamName)
