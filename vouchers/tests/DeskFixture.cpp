/*
 * Builds the state a voucher desk test starts from and takes it down again. SetUp registers the
 * SQL procedures, lets the base fixture open the database, then writes the period row and the
 * account rights. The window fixture adds scripted message boxes on top. The helpers write
 * straight to the tables, so a test can set up states without going through the windows.
 */
#include "vouchers/tests/DeskFixture.h"
#include "platform/testing/LockedWrites.h"

#include "accounts/AccountProcedures.h"
#include "platform/testing/WindowCleanup.h"
#include "platform/ui/WindowRegistry.h"
#include "vouchers/audit/VoucherProcedures.h"

#include <QCoreApplication>
#include <QMdiArea>

namespace qm::vouchers::testing {

void DeskTest::SetUp()
{
    // The SQL functions go into a connection as it opens: registered before the fixture's are.
    accounts::registerAccountProcedures();
    registerVoucherProcedures();
    VoucherTest::SetUp();
    setPeriod(QDate(2024, 1, 1), 1, std::nullopt);
    grantAll();
}

void DeskTest::removePeriod()
{
    qm::testing::locked(db()).execute(QStringLiteral("DELETE FROM JZOption"));
}

// The old row goes first, so the table holds one period row at most. A missing date or month is
// stored as a typed null.
void DeskTest::setPeriod(std::optional<QDate> opened, int openingMonth, std::optional<int> lastClosed)
{
    removePeriod();
    qm::testing::locked(db()).execute(QStringLiteral("INSERT INTO JZOption (JianZhang, JianZhangM, JieZhangM) VALUES (?, ?, ?)"),
                                      {opened ? QVariant(*opened) : QVariant(QMetaType(QMetaType::QDate)), openingMonth,
                                       lastClosed ? QVariant(*lastClosed) : QVariant(QMetaType(QMetaType::Int))});
}

// Copies the chart as it stands at the call; accounts added afterwards are not covered by it.
void DeskTest::grantAll()
{
    qm::testing::locked(db()).execute(QStringLiteral("DELETE FROM CateQX WHERE AccountID = '001'"));
    qm::testing::locked(db()).execute(
        QStringLiteral("INSERT INTO CateQX (AccountID, Cate, LX, iswl) SELECT '001', Code, 0, 0 FROM Category"));
}

void DeskTest::addSimpleVoucher(int autoNum, int cerId, const QDate& date, double amount, const QVariantMap& header)
{
    addVoucher(autoNum, cerId, date,
               {{QStringLiteral("1001"), QStringLiteral("收现"), amount, 0},
                {QStringLiteral("5001"), QStringLiteral("收现"), 0, amount}},
               header);
}

void DeskTest::addCheckRow(int cerId, bool posted, bool allPassed, const QString& month)
{
    const int ok = allPassed ? 1 : 0;
    qm::testing::locked(db()).execute(
        QStringLiteral("INSERT INTO CerCheck (CerMonth, CerID, fenlusl, Mingxi, JianDaiph, JianDaizero, JiZhang) "
                       "VALUES (?, ?, ?, ?, ?, ?, ?)"),
        {month, cerId, ok, ok, ok, ok, posted ? 1 : 0});
}

void DeskWindowTest::SetUp()
{
    DeskTest::SetUp();
    dialogs = std::make_unique<qm::testing::ScriptedDialogs>();
}

// The order matters: windows go while the scripted dialogs and the database are still there. The
// deferred deletions are sent by hand because no event loop runs here to deliver them.
void DeskWindowTest::TearDown()
{
    qm::testing::unloadEveryWindow();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    dialogs.reset();
    DeskTest::TearDown();
}

} // namespace qm::vouchers::testing
