// The data-rights window with its users from the real Brenvio on the private bus.

#include "brenvio/testing/Workstation.h"
#include "closing/ClosingWindows.h"
#include "closing/rights/FrmCateQX.h"
#include "closing/rights/RightsTab.h"
#include "core/BrenvioLink.h"
#include "core/SignInContext.h"
#include "platform/db/Connection.h"
#include "platform/testing/DbTest.h"
#include "platform/testing/ScriptedDialogs.h"
#include "platform/testing/WindowCleanup.h"
#include "platform/ui/WindowRegistry.h"
#include "tools/qmsite/SiteBuilder.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QPushButton>

#include <gtest/gtest.h>

#include <memory>

namespace qm::closing {
namespace {

class RightsLinkTest : public ::testing::TestWithParam<db::Engine> {};

TEST_P(RightsLinkTest, UsersComeThroughTheDataLink)
{
    brenvio::test::Workstation ws(GetParam());
    const QString set = ws.createSet(QStringLiteral("rights"));
    tools::SiteBuilder b = ws.builder();
    b.addUser(QStringLiteral("wang"), QStringLiteral("王会计"), QStringLiteral("pw1"));
    b.addUser(QStringLiteral("Admin"), QStringLiteral("管理员"), QStringLiteral("pw2"));
    b.addUser(QStringLiteral("zhao"), QStringLiteral("赵主管"), QStringLiteral("pw3"));
    auto link = std::make_unique<core::BrenvioLink>();
    // The global only borrows the link; the local pointer owns it and must outlive every window
    // that uses it.
    gLink = link.get();
    gConn = ws.site.connect(set);
    qm::testing::ScriptedDialogs dialogs;
    {
        showDataRights();
        FrmCateQX& w = ui::form<FrmCateQX>();
        RightsTab& editors = w.tab(FrmCateQX::VoucherEditors);
        QStringList entries;
        for (int i = 0; i < editors.Combo->count(); ++i)
            entries << editors.Combo->itemText(i);
        // Admin was added as a user but must not be offered. Each entry is the code, a tab, two
        // spaces and the name.
        EXPECT_EQ(entries, (QStringList{QStringLiteral("wang\t  王会计"), QStringLiteral("zhao\t  赵主管")}));
        editors.Combo->setCurrentIndex(1);
        // Setting the index from code does not send activated, which Qt keeps for a choice by the
        // user, so the test sends it to make the tab load zhao.
        emit editors.Combo->activated(1);
        editors.Candidates->setRow(1);
        editors.Buttons[0]->click();
        // The stored name has to be wang's, which shows that the name from the link went into the
        // grant.
        EXPECT_EQ(
            gConn->scalar(QStringLiteral("SELECT EditName FROM EditPZ WHERE AccountID = 'zhao' AND EditID = 'wang'")).toString(),
            QStringLiteral("王会计"));
        EXPECT_TRUE(dialogs.texts().isEmpty()) << dialogs.texts().join(QLatin1Char('|')).toStdString();
    }
    // The order matters: windows go first, and their deferred deletes are run by hand as no event
    // loop is running. Only then are the connection and the link taken away, so no window is
    // destroyed after what it may still use.
    qm::testing::unloadEveryWindow();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    gConn.reset();
    gLink = nullptr;
}

INSTANTIATE_TEST_SUITE_P(Engines, RightsLinkTest, ::testing::ValuesIn(::qm::testing::testEngines()),
                         ::qm::testing::engineParamName);

} // namespace
} // namespace qm::closing
