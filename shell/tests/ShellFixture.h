#pragma once

#include "core/SignInContext.h"
#include "platform/db/Connection.h"
#include "platform/db/SiteSettings.h"
#include "platform/testing/CurrentSite.h"
#include "platform/testing/DbTest.h"
#include "platform/testing/TestSite.h"
#include "shell/MDIMain.h"

#include <gtest/gtest.h>

#include <QStringList>

class QObject;
class QWidget;

#include <memory>

namespace qm::shell::test {

// Empties every value of the sign-in context, and lets go of what the program holds: the
// connections, the hold on the account set and Brenvio's link.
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

// The demo site on the engine of the test, signed in as its demo user as the program does it, with
// the main window loaded and shown. With `secondSet`, a second set the user may switch to or read
// as a previous year.
class DemoMainWindowTest : public ::testing::TestWithParam<db::Engine> {
protected:
    void setUpDemo(bool secondSet);
    void TearDown() override;

    std::unique_ptr<qm::testing::TestSite> m_site;
    std::unique_ptr<CurrentSite> m_current;
    std::unique_ptr<MDIMain> m_main;
};

// Runs the events that delete windows unloaded a moment ago.
void deleteUnloaded();

// Forgets the settings that the shell's windows keep, so that no test sees another's.
void clearShellSettings();

// Whether the window has that object name or class name.
bool isNamed(const QWidget& w, const QString& name);
// The window of that name that is up: shown as a window of its own or inside an MDI frame.
QWidget* shownWindow(const QString& name);
// A command's caption as the steps name it: without its key, "&" and blanks.
QString plainCaption(QString text);
// The command of that caption the window shows enabled now, on a toolbar or a button.
QObject* enabledCommand(QWidget& window, const QString& caption);
// Presses it; false when there is none.
bool pressCommand(QWidget& window, const QString& caption);

} // namespace qm::shell::test
