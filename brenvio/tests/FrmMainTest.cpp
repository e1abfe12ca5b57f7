/*
 * Drives an FrmMain against a Sqlite test site and checks what it keeps, stores and logs. The
 * fixture puts an open central connection straight into the window, so the closing test needs no
 * connection request first. Actions are found by object name and triggered; for a modal dialog a
 * script is queued beforehand and runs inside the dialog's own event loop. The log test builds a
 * second window, whose key and port match a local credential service.
 */
#include "brenvio/FrmMain.h"
#include "brenvio/frmOptions.h"
#include "brenvio/tests/CentralRows.h"
#include "core/CredentialMessage.h"
#include "platform/settings/UserSettings.h"
#include "platform/testing/MessageRecorder.h"
#include "platform/testing/TestSite.h"
#include "tools/credential/CredentialService.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

using namespace qm;
using namespace qm::brenvio;
using namespace qm::brenvio::test;

namespace {

// A window holding a central connection, as after its load.
class FrmMainTest : public ::testing::Test {
protected:
    FrmMainTest() : site(db::Engine::Sqlite)
    {
        BrenvioConfig config;
        config.site = site.settings();
        config.waitStepMs = 50;
        window = std::make_unique<FrmMain>(config);
        window->FDataSource = site.connect(site.createDatabase(QStringLiteral("central")));
    }

    // Runs `script` on the modal dialog that the next step opens.
    static void onModal(std::function<void(QWidget*)> script)
    {
        // trigger() does not return until the dialog closes, so the script has to be queued before
        // it; the zero timer then fires in the dialog's event loop. A failed ASSERT leaves only
        // this lambda, not the test that queued it.
        QTimer::singleShot(0, [script] {
            QWidget* modal = QApplication::activeModalWidget();
            ASSERT_NE(modal, nullptr);
            script(modal);
        });
    }

    // Declared before window, so that the window and the connection it holds are destroyed first.
    qm::testing::TestSite site;
    std::unique_ptr<FrmMain> window;
};

// Both "关闭" and the title-bar close send the window to the tray; the connection every client
// shares stays open. Only the unload drops it.
TEST_F(FrmMainTest, ClosingKeepsTheCentralConnection)
{
    window->showMinimizedToTray();
    window->show();
    window->findChild<QAction*>(QStringLiteral("gb"))->trigger();
    EXPECT_TRUE(window->FDataSource);

    window->show();
    // A false return means the window refused the close event; the connection must survive this
    // path as well.
    EXPECT_FALSE(window->close());
    EXPECT_TRUE(window->FDataSource);

    window->Form_Unload();
    EXPECT_FALSE(window->FDataSource);
    EXPECT_FALSE(window->isVisible());
}

TEST_F(FrmMainTest, ServerSettingIsStoredAsTypedAndReadBack)
{
    settings::saveSetting(kApplicationTitle, kLinkSection, kServerKey, QStringLiteral("old-server"));
    qm::testing::MessageRecorder messages;
    onModal([](QWidget* dialog) {
        auto* text = dialog->findChild<QLineEdit*>(QStringLiteral("Text1"));
        EXPECT_EQ(text->text(), QStringLiteral("old-server"));
        // Three spaces count as no entry and are refused, while " db-host " is accepted and must
        // come back with both its spaces.
        text->setText(QStringLiteral("   "));
        dialog->findChild<QPushButton*>(QStringLiteral("CMDopt(0)"))->click(); // refused, stays open
        EXPECT_TRUE(dialog->isVisible());
        text->setText(QStringLiteral(" db-host "));
        dialog->findChild<QPushButton*>(QStringLiteral("CMDopt(0)"))->click();
    });
    window->findChild<QAction*>(QStringLiteral("sz"))->trigger();

    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(messages.shown[0].text, QStringLiteral("您末指定要使用的服务器!"));
    EXPECT_EQ(messages.shown[0].icon, ui::Icon::Exclamation);
    EXPECT_EQ(messages.shown[0].caption, QStringLiteral("Orvamesh"));
    EXPECT_EQ(settings::getSetting(kApplicationTitle, kLinkSection, kServerKey), QStringLiteral(" db-host "));
    EXPECT_EQ(window->values.gLinkServer, QStringLiteral(" db-host "));

    // Button 1 must drop the typed text and leave the stored value alone.
    onModal([](QWidget* dialog) {
        dialog->findChild<QLineEdit*>(QStringLiteral("Text1"))->setText(QStringLiteral("other"));
        dialog->findChild<QPushButton*>(QStringLiteral("CMDopt(1)"))->click();
    });
    window->findChild<QAction*>(QStringLiteral("sz"))->trigger();
    EXPECT_EQ(settings::getSetting(kApplicationTitle, kLinkSection, kServerKey), QStringLiteral(" db-host "));
}

// With 200 rows (header included) an arrival makes 201; the next one starts the log again.
TEST_F(FrmMainTest, LogStartsAgainAfterTwoHundredRows)
{
    const QString key = QStringLiteral("k-200");
    tools::CredentialService service(core::CredentialMessage::build(key, QStringLiteral("u"), QStringLiteral("p"), 30));
    // Port 0 lets the system choose a free port, so the service must listen before service.port()
    // goes into the config.
    ASSERT_TRUE(service.listen(QHostAddress::LocalHost, 0));
    settings::saveSetting(kApplicationTitle, kLinkSection, kServerKey, QStringLiteral("127.0.0.1"));
    BrenvioConfig config;
    config.options.scramblerKey = key;
    config.options.credentialPort = service.port();
    config.site = site.settings();
    config.waitStepMs = 50;
    FrmMain w(config);

    auto* grid = w.findChild<QTableWidget*>(QStringLiteral("Grid"));
    // rowCount() leaves the header out: 199 rows and the header make 200, the first arrival gives
    // 200 + 1 = 201, and the second leaves a single row, 1 + 1 = 2.
    grid->setRowCount(FrmMain::kMaxLogRows - 1);
    auto arrive = [&] {
        w.findChild<QAction*>(QStringLiteral("lj"))->trigger();
        return QTest::qWaitFor([&] { return !w.values.gDbUser.isEmpty(); }, 10'000);
    };
    ASSERT_TRUE(arrive());
    EXPECT_EQ(grid->rowCount() + 1, 201);
    ASSERT_TRUE(arrive());
    EXPECT_EQ(grid->rowCount() + 1, 2);
    EXPECT_EQ(grid->item(0, 0)->text(), QStringLiteral("127.0.0.1"));
}

} // namespace
