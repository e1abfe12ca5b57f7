#pragma once

#include "core/SignInContext.h"
#include "platform/db/Connection.h"
#include "platform/db/SiteSettings.h"
#include "platform/testing/CurrentSite.h"
#include "platform/testing/DbTest.h"

#include <QStringList>

namespace qm::shell::test {

// Empties every value of the sign-in context, connections included.
void clearSignInContext();

using qm::testing::CurrentSite;

void grant(db::Connection& central, const QString& user, const QString& set, const QStringList& rights);

// A fresh central database and account set on each engine, the account set open as gConn and
// the sign-in context of user "wang" in set "甲公司" with the rights given to signIn().
class SignedInTest : public qm::testing::DbTest {
protected:
    static inline const QString kSet = QStringLiteral("甲公司");
    static inline const QString kUser = QStringLiteral("wang");

    void SetUp() override;
    void TearDown() override;

    // Rights rows in the central database and the rights codes of the context, as Brenvio gives
    // them (sorted, an empty last entry).
    void signIn(const QStringList& rights);
    QString centralConnectionString();

private:
    std::unique_ptr<CurrentSite> m_current;
};

// Runs the events that delete windows unloaded a moment ago.
void deleteUnloaded();

// Forgets the settings that the shell's windows keep, so that no test sees another's.
void clearShellSettings();

} // namespace qm::shell::test
