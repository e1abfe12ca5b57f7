#include "accounts/AccountProcedures.h"
#include "platform/testing/LockedWrites.h"
#include "accounts/opening/OpeningTrialBalance.h"
#include "books/BookProcedures.h"
#include "books/conditions/frmWNMXZCX.h"
#include "books/cash/DailyFundsProcedure.h"
#include "books/cash/FrmXJRJZMain.h"
#include "books/cash/FrmYHDZD.h"
#include "books/cash/FrmZJRBMain.h"
#include "books/cash/frmYHDZDInput.h"
#include "books/detail/FrmMingXiMain.h"
#include "books/detail/frmWNMXZMain.h"
#include "books/general/FrmZhongZhangMain.h"
#include "books/summary/AccountSummary.h"
#include "books/summary/FrmCatecollect.h"
#include "closing/period/MonthEndChecks.h"
#include "closing/period/PeriodControl.h"
#include "core/PeriodGuard.h"
#include "common/entry/DocumentRights.h"
#include "documents/docvouchers/DocumentVoucherStore.h"
#include "documents/docvouchers/FrmWBPZ.h"
#include "common/pickers/frmQI.h"
#include "common/text/Mnemonic.h"
#include "documents/receipts/FrmTuiKuan.h"
#include "platform/testing/ModalSteps.h"
#include "platform/testing/ProgramFolder.h"
#include "core/UCCommand.h"
#include "core/OutsideSource.h"
#include "core/PasswordHash.h"
#include "core/SignInContext.h"
#include "core/UserStamp.h"
#include "core/clsCon.h"
#include "platform/db/ConnectionString.h"
#include "platform/testing/CurrentSite.h"
#include "platform/testing/DbTest.h"
#include "platform/office/testing/PrintCapture.h"
#include "platform/office/testing/SheetRecorder.h"
#include "platform/testing/ScriptedDialogs.h"
#include "platform/testing/WindowCleanup.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/KeyedToolBar.h"
#include "platform/settings/IniFile.h"
#include "platform/settings/UserSettings.h"
#include "platform/ui/WindowRegistry.h"
#include "shell/PerSetSettings.h"
#include "shell/PeriodChecks.h"
#include "shell/ShellSettings.h"
#include "shell/StartUp.h"
#include "tools/qmsite/SiteBuilder.h"
#include "tools/qmsite/demo/DemoVouchers.h"
#include "vouchers/audit/AuditStore.h"
#include "vouchers/audit/VoucherProcedures.h"
#include "vouchers/common/VoucherAsRead.h"
#include "vouchers/common/VoucherRights.h"
#include "vouchers/common/VoucherWriter.h"
#include "vouchers/posting/PostingStore.h"
#include "vouchers/query/FrmPzCXMain.h"
#include "vouchers/sheet/PingZheng.h"

#include <QApplication>
#include <QAction>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QDir>
#include <QLineEdit>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <algorithm>

using namespace qm;

namespace {

// The day the demo site is made and used: a fixed one in mid-year, so that the tests see closed
// months whatever day they run on.
const QDate kToday(2025, 7, 15);

// The sign-in context of the demo user in the demo set while it lives; message boxes are scripted.
struct SignedIn {
    SignedIn(std::unique_ptr<db::Connection> set, const QString& code, const QString& name, const QDate& workDate)
    {
        gConn = std::move(set);
        gUserCode = code;
        gUserName = name;
        gWorkDate = workDate;
    }
    ~SignedIn()
    {
        // The connections a test opened, the last year's set's among them, go as the program's do.
        shell::ReleaseProgramHolds();
        gUserCode.clear();
        gUserName.clear();
    }
    SignedIn(const SignedIn&) = delete;
    SignedIn& operator=(const SignedIn&) = delete;

    qm::testing::ScriptedDialogs dialogs;
};

class DemoSiteTest : public ::testing::TestWithParam<db::Engine> {
protected:
    // What the program registers at start-up, before any connection opens: each test stands alone.
    void SetUp() override
    {
        accounts::registerAccountProcedures();
        vouchers::registerVoucherProcedures();
        books::registerBookProcedures();
        books::registerCashBookProcedures();
    }

    // A demo site made on this engine; its databases are dropped with the fixture.
    QString makeDemo(qm::testing::TestSite& site, const QDate& today = kToday,
                     const QString& password = QStringLiteral("s3cret-Pw"))
    {
        QString central = site.uniqueName(QStringLiteral("central"));
        tools::SiteBuilder builder(site.settings(), site.serverConnectionString(), central);
        site.track(central);
        site.track(QString::fromLatin1(tools::SiteBuilder::kDemoSetDatabase));
        site.track(QString::fromLatin1(tools::SiteBuilder::kDemoOperationsDatabase));
        lines = builder.createDemo(password, today);
        return central;
    }
    // Makes the demo site on `today` and closes its current month as the user would.
    void checkDemoYear(const QDate& today)
    {
        qm::testing::TestSite site(GetParam());
        makeDemo(site, today);
        const auto month = vouchers::VoucherMonth::of(today);
        auto set = site.connect(QStringLiteral("QM_DEMO"));
        const core::PeriodRow period = core::PeriodGuard(*set).read();
        EXPECT_EQ(period.JianZhangM, 1);
        EXPECT_EQ(period.JieZhangM, today.month() > 1 ? std::optional<int>(today.month() - 1) : std::nullopt);
        EXPECT_EQ(set->scalar(QStringLiteral("SELECT count(*) FROM CerGather WHERE CerDate < ? AND (JiZhangFlag <> 1 OR "
                                             "JiZZFlag <> 1)"),
                              {month.first()})
                      .toInt(),
                  0);
        // Four vouchers a month, and from February, the month after the cards' purchase, the
        // depreciation's and its carrying over.
        const int closed = today.month() - 1;
        EXPECT_EQ(set->scalar(QStringLiteral("SELECT count(*) FROM CerGather WHERE CerDate < ?"), {month.first()}).toInt(),
                  4 * closed + 2 * std::max(closed - 1, 0));
        EXPECT_EQ(
            set->scalar(QStringLiteral("SELECT count(*) FROM CerGather WHERE CerDate >= ? AND ShenHeFlag = 0"), {month.first()})
                .toInt(),
            3);

        const QString stamp = core::userStamp(QString::fromLatin1(tools::SiteBuilder::kDemoUser), QStringLiteral("演示用户"));
        ASSERT_EQ(tools::addDemoRevenueTransfer(*set, stamp, month.last()), 1);
        vouchers::AuditStore audit(*set);
        for (int cerID = 1; cerID <= 4; ++cerID) {
            const vouchers::AuditResults results = audit.runProcedures(month, cerID);
            ASSERT_TRUE(results.passed()) << cerID;
            const int key = set->scalar(QStringLiteral("SELECT AutoNum FROM CerGather WHERE CerDate >= ? AND CerID = ?"),
                                        {month.first(), cerID})
                                .toInt();
            db::ReadStamp read = vouchers::VoucherAsRead::of(*set, key);
            ASSERT_EQ(audit.audit(key, read, month, cerID, results, stamp), std::nullopt);
        }
        ASSERT_TRUE(vouchers::PostingStore(*set, month.last()).post(1, 4, stamp));
        ASSERT_EQ(books::AccountSummary(*set).post({month.last(), 1, 4}, stamp).kind, books::PostingOutcome::Kind::Posted);
        closing::MonthEndChecks checks(*set);
        EXPECT_TRUE(checks.equation(today.month()).isEqu);
        EXPECT_TRUE(checks.unbalancedMovements(today.year(), today.month()).isEmpty());
        EXPECT_TRUE(closing::PeriodControl(*set).closeMonth(today.month()));
    }

    QStringList lines;
};

} // namespace

// The demo site can be signed in to at once: a registered set whose company is named, and a user
// who holds every right of the menu tables in it, with the password given.
TEST_P(DemoSiteTest, ADemoUserHoldsEveryRightInTheDemoSet)
{
    qm::testing::TestSite site(GetParam());
    const QString central = makeDemo(site);
    ASSERT_EQ(lines.size(), 5);
    EXPECT_EQ(lines.last(), QStringLiteral("template books 月报 and 台账 in the report folder"));

    auto c = site.connect(central);
    const db::RowSet user = c->query(QStringLiteral("SELECT AccountID, Password, qx FROM ACCOUNT"));
    ASSERT_EQ(user.recordCount(), 1);
    EXPECT_EQ(user.text(QStringLiteral("AccountID")), QStringLiteral("demo"));
    EXPECT_EQ(user.integer(QStringLiteral("qx")), 1);
    EXPECT_TRUE(core::PasswordHash::verify(user.text(QStringLiteral("Password")), QStringLiteral("s3cret-Pw")));
    EXPECT_EQ(c->scalar(QStringLiteral("SELECT ZTDataBase FROM ZT WHERE ZTName = ?"), {QStringLiteral("演示账套")}).toString(),
              QStringLiteral("QM_DEMO"));
    const int captions = c->scalar(QStringLiteral("SELECT count(*) FROM (SELECT MenuItem FROM DBM_I_List UNION SELECT "
                                                  "MenuItem FROM DBM_I_List_YW UNION SELECT MenuItem FROM DBM_I_List_TZ) a"))
                             .toInt();
    EXPECT_EQ(c->scalar(QStringLiteral("SELECT count(*) FROM popedom WHERE AccountID = 'demo' AND ZT = ?"),
                        {QStringLiteral("演示账套")})
                  .toInt(),
              captions);
    auto set = site.connect(QStringLiteral("QM_DEMO"));
    EXPECT_EQ(set->scalar(QStringLiteral("SELECT Name FROM DWXX")).toString(), QStringLiteral("示范商贸有限公司"));
    // Its receipts come from an issued book whose next number is still free.
    EXPECT_EQ(set->scalar(QStringLiteral("SELECT count(*) FROM ShouJvGL b WHERE NOT EXISTS "
                                         "(SELECT 1 FROM Receipt r WHERE r.PJHM = b.NextHM)"))
                  .toInt(),
              1);
    EXPECT_EQ(set->scalar(QStringLiteral("SELECT count(*) FROM Receipt r WHERE NOT EXISTS (SELECT 1 FROM ShouJvGL b "
                                         "WHERE r.PJHM >= b.KaiShiHM AND r.PJHM < b.NextHM)"))
                  .toInt(),
              0);
    // It makes documents of every bill type and audits its own.
    const db::RowSet types = set->query(QStringLiteral("SELECT Code FROM jxcPiaojuLX WHERE Detail = 1"));
    EXPECT_EQ(types.recordCount(), 5);
    for (int r = 0; r < types.recordCount(); ++r) {
        const QString type = db::RowSet::toText(types.valueAt(r, 0));
        EXPECT_TRUE(common::DocumentRights::auditsOwnType(*set, QStringLiteral("demo"), type)) << type.toStdString();
    }
    // ... in the list form the data-rights window writes and ticks.
    EXPECT_EQ(set->scalar(QStringLiteral("SELECT count(*) FROM PJlxQX WHERE LX = 1 AND RYIDlist = 'demo,'")).toInt(), 5);
    // Its opening balances, in January, pass the trial balance.
    EXPECT_EQ(set->scalar(QStringLiteral("SELECT count(*) FROM CateQCSurplus WHERE JZMonth <> 1")).toInt(), 0);
    for (const accounts::TrialCheck& check : accounts::OpeningTrialBalance(*set).all())
        EXPECT_TRUE(check.passed) << check.text.toStdString();
}

// The demo user can keep books in the demo set today: the books are open in this month, every
// account may be put on a voucher, and the demo's vouchers and one of the user's own on the draft
// account pass every check the audit runs (the sheet's and the four procedures), are audited and
// posted.
TEST_P(DemoSiteTest, TheDemoUserSavesAuditsAndPostsAVoucherToday)
{
    qm::testing::TestSite site(GetParam());
    makeDemo(site);
    const QDate today = kToday;
    const QString user = QString::fromLatin1(tools::SiteBuilder::kDemoUser);
    const QString stamp = core::userStamp(user, QStringLiteral("演示用户"));
    SignedIn signedIn(site.connect(QStringLiteral("QM_DEMO")), user, QStringLiteral("演示用户"), today);
    db::Connection& set = *gConn;
    vouchers::VoucherRights rights(set, user);
    ASSERT_TRUE(rights.mayUse(QStringLiteral("1121")));
    ASSERT_TRUE(rights.mayUse(QStringLiteral("5001")));

    // A draft received for a sale, on the register's demo draft, as the sheet would hand it over.
    vouchers::PingZheng sheet;
    const QVariant draftSerial = set.scalar(QStringLiteral("SELECT XH FROM HuiPiao"));
    ASSERT_FALSE(draftSerial.isNull()) << "the demo's draft register holds a draft";
    vouchers::VoucherDraft draft;
    draft.CerDate = today;
    draft.ZhiDan = stamp;
    vouchers::VoucherLineDraft debit;
    debit.CateCode = QStringLiteral("1121");
    debit.Summary = QStringLiteral("销售收票");
    debit.Debit = core::Money::fromText(QStringLiteral("100"));
    debit.HPGL = true;
    debit.HPHM = set.scalar(QStringLiteral("SELECT HuiPiaoHM FROM HuiPiao")).toString();
    vouchers::VoucherLineDraft credit;
    credit.CateCode = QStringLiteral("5001");
    credit.Summary = debit.Summary;
    credit.Credit = debit.Debit;
    credit.Item = set.scalar(QStringLiteral("SELECT min(ID) FROM XMHS_ID")).toInt();
    draft.lines = {debit, credit};
    const auto month = vouchers::VoucherMonth::of(today);
    const vouchers::WriteResult written = vouchers::VoucherWriter(set).add(draft);
    ASSERT_TRUE(written.written()) << written.result.message.toStdString();
    EXPECT_EQ(written.cerID, 4) << "after the three vouchers the demo comes with";

    vouchers::AuditStore audit(set);
    for (db::RowSet rs =
             set.query(QStringLiteral("SELECT AutoNum, CerID FROM CerGather WHERE CerDate >= ? ORDER BY CerID"), {month.first()});
         !rs.eof(); rs.moveNext()) {
        const int cerID = rs.integer(QStringLiteral("CerID"));
        db::ReadStamp read = vouchers::VoucherAsRead::of(set, rs.integer(QStringLiteral("AutoNum")));
        sheet.SetDisplayCer(rs.integer(QStringLiteral("AutoNum")));
        vouchers::AuditResults results;
        results.sheet = sheet.CheckCer();
        EXPECT_TRUE(results.sheet) << "voucher " << cerID << ": " << signedIn.dialogs.texts().join(u'|').toStdString();
        results = audit.runProcedures(month, cerID, results);
        ASSERT_TRUE(results.passed()) << cerID;
        ASSERT_EQ(audit.audit(rs.integer(QStringLiteral("AutoNum")), read, month, cerID, results, stamp), std::nullopt);
    }

    vouchers::PostingStore posting(set, today);
    EXPECT_TRUE(posting.openingChecks().allowed);
    EXPECT_TRUE(posting.post(1, 4, stamp));
    EXPECT_EQ(set.scalar(QStringLiteral("SELECT count(*) FROM CerGather WHERE JiZhangFlag = 1 AND CerDate >= ?"), {month.first()})
                  .toInt(),
              4);
}

// The demo set is a year in use: its books opened in January, every earlier month depreciated,
// posted, carried and closed, the current month open with the everyday vouchers waiting. Once the user adds the
// month's revenue transfer, audits, posts and carries, the month passes its checks and closes.
TEST_P(DemoSiteTest, TheDemoYearIsClosedUpToTheCurrentMonth)
{
    // In January nothing is closed yet and the month's own vouchers are all there is.
    for (const QDate& today : {QDate(2025, 1, 20), kToday}) {
        SCOPED_TRACE(today.toString(Qt::ISODate).toStdString());
        checkDemoYear(today);
    }
}

// The demo user reads the bank's detail ledger of the month, narrows it by a cash-flow item,
// opens the voucher of a line, previews the pages and exports the grid.
TEST_P(DemoSiteTest, TheDemoUserReadsTheBankLedger)
{
    qm::testing::TestSite site(GetParam());
    makeDemo(site);
    const QString user = QString::fromLatin1(tools::SiteBuilder::kDemoUser);
    SignedIn signedIn(site.connect(QStringLiteral("QM_DEMO")), user, QStringLiteral("演示用户"), kToday);
    const int month = kToday.month();
    books::FrmMingXiMain& ledger = ui::form<books::FrmMingXiMain>();
    ledger.RefCateList(1, QStringLiteral("1002"), month, month, 1, 10);
    ASSERT_TRUE(signedIn.dialogs.texts().isEmpty()) << signedIn.dialogs.texts().join(u'|').toStdString();
    ASSERT_EQ(ledger.CateCombo->currentText(), QStringLiteral("1002 银行存款"));
    EXPECT_EQ(ledger.Grid->rows(), 1 + 1 + 3 + 2) << "the opening, the demo's three bank lines and their totals";

    ASSERT_EQ(ledger.cbXM[0]->currentText(), QStringLiteral("现金流量"));
    const int staff = ledger.cbValue[0]->findText(QStringLiteral("支付给职工以及为职工支付的现金"));
    ASSERT_GE(staff, 0);
    ledger.cbValue[0]->setCurrentIndex(staff);
    // The opening row holds the item's lines of the earlier months (none in January), then the
    // month's voucher line and its totals.
    const int opening = month > 1 ? 1 : 0;
    ASSERT_EQ(ledger.Grid->rows(), 1 + opening + 1 + 2);
    EXPECT_EQ(ledger.Grid->textMatrix(1 + opening, 1), QStringLiteral("2"));

    ledger.Grid->setRow(1 + opening);
    int shown = 0;
    QTimer::singleShot(0, [&shown] {
        auto* browser = qobject_cast<vouchers::FrmPzCXMain*>(QApplication::activeModalWidget());
        ASSERT_NE(browser, nullptr);
        shown = browser->list().current().cerID;
        browser->ToolBar_ButtonClick(QStringLiteral("close"));
    });
    ledger.Grid_DblClick();
    EXPECT_EQ(shown, 2);

    qm::testing::PrintCapture capture;
    ledger.ToolBar_ButtonClick(QStringLiteral("yulan"));
    ASSERT_EQ(capture.previewed().size(), 1);
    EXPECT_TRUE(capture.previewed().first().contains(QStringLiteral("现金流量 = 支付给职工以及为职工支付的现金")))
        << capture.previewed().first().toStdString();

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("明细表.xls"));
    signedIn.dialogs.chooseFile(path);
    ledger.ToolBar_ButtonClick(QStringLiteral("daochu"));
    EXPECT_EQ(signedIn.dialogs.texts(), QStringList{QStringLiteral("导出成功!")});
    EXPECT_TRUE(QFileInfo::exists(path));
    qm::testing::unloadEveryWindow();
}

// The demo user carries the month's posted vouchers into the general ledger through the account
// summary, reads the bank's general ledger, and opens a previous-year ledger (the demo set read as
// a previous year's).
TEST_P(DemoSiteTest, TheDemoUserCarriesTheMonthIntoTheGeneralLedger)
{
    qm::testing::TestSite site(GetParam());
    makeDemo(site);
    const QString user = QString::fromLatin1(tools::SiteBuilder::kDemoUser);
    const QDate today = kToday;
    SignedIn signedIn(site.connect(QStringLiteral("QM_DEMO")), user, QStringLiteral("演示用户"), today);
    qm::testing::locked(*gConn).execute(
        QStringLiteral("UPDATE CerGather SET JiZhangFlag = 1")); // posted, as the posting leaves them
    ASSERT_FALSE(shell::PeriodChecks::accountSummary(*gConn, today).refused());

    books::FrmCatecollect& summary = ui::form<books::FrmCatecollect>();
    summary.ComboRef();
    ASSERT_EQ(summary.cbEID->count(), 3);
    summary.cbEID->setCurrentIndex(2);
    signedIn.dialogs.answer(ui::Answer::No, QStringLiteral("是否要现在打印科目汇总表?"));
    summary.PrintCMD_Click(0);
    summary.PrintCMD_Click(2);
    EXPECT_EQ(signedIn.dialogs.texts(), (QStringList{"是否要现在打印科目汇总表?", "记总账成功!"}));
    EXPECT_EQ(gConn->scalar(QStringLiteral("SELECT count(*) FROM CerGather WHERE JiZZFlag = 0")).toInt(), 0);
    summary.PrintCMD_Click(3);

    books::FrmZhongZhangMain& general = ui::form<books::FrmZhongZhangMain>();
    general.RefCateList({QStringLiteral("1002"), today.month(), today.month()});
    ASSERT_EQ(general.CateCombo->currentText(), QStringLiteral("1002 银行存款"));
    EXPECT_EQ(general.Grid->textMatrix(2, 1), QStringLiteral("1-3"));
    EXPECT_EQ(general.Grid->textMatrix(general.Grid->rows() - 1, 1), QStringLiteral("本年累计"));

    gConnWN = site.connect(QStringLiteral("QM_DEMO"));
    gZTWN = QStringLiteral("演示账套");
    gYearTextWN = QString::number(today.year()) + QStringLiteral("年");
    books::frmWNMXZMain& previous = ui::form<books::frmWNMXZMain>();
    previous.NstartDate = QDate(today.year(), 1, 1).toString(QStringLiteral("yyyy-MM-dd"));
    previous.NEndDate = QDate(today.year(), 12, 31);
    QTimer::singleShot(0, [] {
        auto* conditions = qobject_cast<books::frmWNMXZCX*>(QApplication::activeModalWidget());
        ASSERT_NE(conditions, nullptr);
        conditions->TxtZBCate[0]->setText(QStringLiteral("1002"));
        conditions->ZWCMD[0]->click();
    });
    previous.ToolBar_ButtonClick(QStringLiteral("chaxun"));
    ASSERT_EQ(previous.CateCombo->currentText(), QStringLiteral("1002 银行存款"));
    EXPECT_EQ(previous.Grid->textMatrix(previous.Grid->rows() - 1, 2), QStringLiteral("本年累计"));
    qm::testing::unloadEveryWindow();
    gConnWN.reset();
}

// The demo user keeps the cash books: reads the bank's journal and the day's funds report, enters
// a statement item, ticks it and a voucher line, and previews the reconciliation statement.
TEST_P(DemoSiteTest, TheDemoUserKeepsTheCashBooks)
{
    qm::testing::TestSite site(GetParam());
    makeDemo(site);
    const QString user = QString::fromLatin1(tools::SiteBuilder::kDemoUser);
    SignedIn signedIn(site.connect(QStringLiteral("QM_DEMO")), user, QStringLiteral("演示用户"), kToday);
    const QString bank = QStringLiteral("1002");

    books::FrmXJRJZMain& journal = ui::form<books::FrmXJRJZMain>();
    journal.RefCateList();
    journal.CateCombo->setCurrentIndex(journal.CateCombo->findData(bank));
    EXPECT_EQ(journal.Grid->rows(), 1 + 1 + 3 + 2) << "the opening, the demo's three bank lines and their totals";

    books::FrmZJRBMain& report = ui::form<books::FrmZJRBMain>();
    report.RefList();
    ASSERT_EQ(report.Grid->rows(), 1 + 2);
    EXPECT_EQ(report.Grid->textMatrix(1, 0), QStringLiteral("1001"));
    EXPECT_EQ(report.Grid->textMatrix(2, 0), bank);

    books::frmYHDZDInput& entry = ui::form<books::frmYHDZDInput>();
    entry.CateCode(bank);
    entry.TB_ButtonClick(QStringLiteral("Addnew"));
    entry.tYHPH->setText(QStringLiteral("ZP-001"));
    entry.mDebit->setText(QStringLiteral("1500"));
    entry.TB_ButtonClick(QStringLiteral("Save"));
    EXPECT_EQ(entry.Grid->textMatrix(1, 2), QStringLiteral("ZP-001"));

    books::FrmYHDZD& reconciliation = ui::form<books::FrmYHDZD>();
    reconciliation.RefData(bank);
    reconciliation.TB->button(QStringLiteral("Edit"))->trigger();
    reconciliation.QYGrid->setRow(1);
    reconciliation.QYGrid_DblClick();
    reconciliation.YHGrid->setRow(1);
    reconciliation.YHGrid_DblClick();
    EXPECT_EQ(reconciliation.QYGrid->textMatrix(1, 7), QStringLiteral("√"));
    EXPECT_EQ(reconciliation.YHGrid->textMatrix(1, 5), QStringLiteral("√"));

    qm::testing::PrintCapture capture;
    qm::testing::SheetRecorder sheets;
    entry.QC->setText(QStringLiteral("20000"));
    entry.TB_ButtonMenuClick(QStringLiteral("priYETJB"));
    EXPECT_TRUE(signedIn.dialogs.texts().isEmpty()) << signedIn.dialogs.texts().join(u'|').toStdString();
    ASSERT_EQ(sheets.pages().size(), 1);
    EXPECT_TRUE(sheets.pages().first().contains(QStringLiteral("1002 银行存款"))) << sheets.pages().first().toStdString();
    qm::testing::unloadEveryWindow();
}

// Vouchers from documents can be tried on the demo: its outside operations database stages a
// freight settlement for the demo user whose lines all resolve against the demo set.
TEST_P(DemoSiteTest, TheDemoOutsideSourceStagesASettlementThatResolves)
{
    qm::testing::TestSite site(GetParam());
    makeDemo(site);
    const QString file = tools::SiteBuilder::demoOperationsFile(site.settings());
    ASSERT_TRUE(QFileInfo::exists(file)) << file.toStdString();
    auto outside = core::OutsideSource::open(core::OutsideSource::fileText(file));
    auto set = site.connect(QStringLiteral("QM_DEMO"));
    const documents::ProposedVoucher voucher = documents::DocumentVoucherStore(*set).listStaged(
        documents::DocumentSource::Settlement, *outside, QStringLiteral("演示用户"));
    ASSERT_EQ(voucher.lines().size(), 2);
    for (const documents::ProposedLine& line : voucher.lines())
        EXPECT_FALSE(line.marked) << line.code.toStdString();
    EXPECT_EQ(voucher.lines().at(0).debit, core::Money::fromText(QStringLiteral("800")));
    EXPECT_EQ(voucher.lines().at(1).credit, core::Money::fromText(QStringLiteral("800")));
}

// The document-voucher window on a demo site made after another one in another data folder: the
// outside source that the earlier demo left in the user's settings names its own operations
// database, gone with it. The new demo takes the setting over, and the demo user, signed in,
// finds each kind's staged lines and receipts in the window; an outside source of the user's own
// stays as it is.
TEST_P(DemoSiteTest, TheDocumentVoucherWindowListsTheDemosLinesForTheDemoUser)
{
    qm::testing::TestSite site(GetParam());
    const QString set = QString::fromUtf8(tools::SiteBuilder::kDemoSetName);
    const auto source = [&set] { return shell::appSetting(set, QStringLiteral("DataPath/Server")); };
    shell::saveAppSetting(set, QStringLiteral("DataType"), QStringLiteral("0"));
    shell::saveAppSetting(set, QStringLiteral("DataPath/Server"), QStringLiteral("/gone/QM_DEMO_OPS.db"));
    makeDemo(site);
    ASSERT_TRUE(tools::SiteBuilder::useDemoOperations(site.settings()));
    EXPECT_EQ(source(), tools::SiteBuilder::demoOperationsFile(site.settings()));

    SignedIn signedIn(site.connect(QStringLiteral("QM_DEMO")), QString::fromLatin1(tools::SiteBuilder::kDemoUser),
                      QStringLiteral("演示用户"), kToday);
    gZT = set;
    shell::PerSetSettings::load(gZT);
    documents::FrmWBPZ& w = ui::form<documents::FrmWBPZ>();
    ui::show(w);
    EXPECT_TRUE(w.outsideOpen());
    const struct {
        int option;
        int lines;
        const char16_t* firstSummary;
    } kinds[] = {{0, 2, u"现结运费 WC0001"}, {1, 4, u"货款[0000001]<华东商贸有限公司>"}, {2, 3, u"销售钢材 XS0001"}};
    for (const auto& kind : kinds) {
        w.pzOpt[kind.option]->click();
        EXPECT_EQ(w.Grid->rows() - 1, kind.lines) << kind.option;
        EXPECT_EQ(w.Grid->textMatrix(1, 0), QString::fromUtf16(kind.firstSummary)) << kind.option;
    }
    EXPECT_TRUE(signedIn.dialogs.texts().isEmpty()) << signedIn.dialogs.texts().join(u'|').toStdString();
    qm::testing::unloadEveryWindow();
    gWBConnStr.clear();
    gZT.clear();

    QTemporaryDir own;
    const QString ownFile = own.filePath(QStringLiteral("operations.db"));
    QFile made(ownFile);
    ASSERT_TRUE(made.open(QIODevice::WriteOnly));
    made.close();
    shell::saveAppSetting(set, QStringLiteral("DataPath/Server"), ownFile);
    EXPECT_FALSE(tools::SiteBuilder::useDemoOperations(site.settings()));
    EXPECT_EQ(source(), ownFile);
    shell::saveAppSetting(set, QStringLiteral("DataType"), QStringLiteral("1"));
    shell::saveAppSetting(set, QStringLiteral("DataPath/Server"), QStringLiteral("db.example"));
    EXPECT_FALSE(tools::SiteBuilder::useDemoOperations(site.settings()));
    EXPECT_EQ(source(), QStringLiteral("db.example"));
    settings::deleteSetting(shell::kApplicationTitle, set, {});
}

// 退款登记 on the demo site, signed in as the demo user, on either engine: the outside operations
// database that data/System.ini names is reached without "外部业务数据库连接错误" (a PostgreSQL site
// looked for it as a server database the demo never made), and a partner's refundable amount is
// its confirmed receipts less the cash the business received from it, a bill's face value aside.
// On a PostgreSQL site the file names the server the demo names in it; as shipped it names none,
// which reaches no server (it was taken as the account set's).
TEST_P(DemoSiteTest, TheRefundWindowCountsTheDemosOutsideCash)
{
    qm::testing::TestSite site(GetParam());
    makeDemo(site);
    const qm::testing::CurrentSite current(site.settings());
    QTemporaryDir program;
    ASSERT_TRUE(QDir(program.path()).mkpath(QStringLiteral("data")));
    // The installation's file as shipped, whatever server a demo made beside the suite named in it.
    const QString ini = QDir(program.path()).filePath(QStringLiteral("data/System.ini"));
    ASSERT_TRUE(QFile::copy(core::clsCon::systemIniPath(), ini));
    ASSERT_TRUE(settings::IniFile(ini).removeKey(QStringLiteral("WBYWDataLink"), QStringLiteral("DataSource")));
    const qm::testing::ProgramFolder folder(program.path());
    SignedIn signedIn(site.connect(QStringLiteral("QM_DEMO")), QString::fromLatin1(tools::SiteBuilder::kDemoUser),
                      QStringLiteral("演示用户"), kToday);
    gZTConnStr = site.connectionString(QStringLiteral("QM_DEMO"));
    gUidPwd = qm::testing::TestSite::credential();
    if (site.engine() == db::Engine::Postgresql) {
        ui::show(ui::form<documents::FrmTuiKuan>());
        EXPECT_EQ(signedIn.dialogs.texts(), QStringList{QStringLiteral("外部业务数据库连接错误")});
        qm::testing::unloadEveryWindow();
        signedIn.dialogs.clearShown();
        const QString server = db::ConnectionString::parse(site.serverConnectionString()).server;
        ASSERT_TRUE(tools::SiteBuilder::nameDemoOperationsServer(site.settings(), server, true));
    }
    documents::FrmTuiKuan& w = ui::form<documents::FrmTuiKuan>();
    ui::show(w);
    EXPECT_TRUE(signedIn.dialogs.texts().isEmpty()) << signedIn.dialogs.texts().join(u'|').toStdString();
    const struct {
        const char16_t* partner;
        const char* refundable;
    } partners[] = {{u"华东商贸有限公司", "5,000.00"}, {u"北方钢材公司", ".00"}};
    qm::testing::ModalSteps steps;
    w.TB->button(QStringLiteral("addnew"))->trigger();
    for (const auto& [partner, refundable] : partners) {
        const QString name = QString::fromUtf16(partner);
        steps.whenShown<common::frmQI>([&name](common::frmQI& picker) {
            QTest::keyClicks(picker.txtFind, common::Mnemonic::of(name));
            picker.cmdOK->click();
        });
        emit w.ucmSDDW->Click();
        EXPECT_EQ(w.txtSDDW->text(), name);
        EXPECT_EQ(w.txtKeTuiJE->text(), QString::fromLatin1(refundable)) << name.toStdString();
    }
    EXPECT_EQ(steps.missed(), 0);
    steps.clear();
    qm::testing::unloadEveryWindow();
    // The window's connection to the outside database ends with it, before the site drops it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    gZTConnStr.clear();
    gUidPwd.clear();
}

QM_INSTANTIATE_ENGINES(DemoSiteTest);

// One of two sites on one machine for one user, as the README makes them: the installation's own
// SQLite site (its settings beside the programs, its data in the user's folder), and a PostgreSQL
// site with a settings file, data folder and credential port of its own, named in the environment
// of its start and its programs.
class SiteOnMachine {
public:
    explicit SiteOnMachine(QString siteFile = {}, QString dataFolder = {})
        : m_siteFile(std::move(siteFile)), m_dataFolder(std::move(dataFolder))
    {
        const Entered entered(*this);
        m_settings = db::SiteSettings::load();
        m_scope = db::SiteSettings::userSettingsScope(m_settings);
        // The demo's operations database as the site's start finds it after making the demo.
        const QString file = tools::SiteBuilder::demoOperationsFile(m_settings);
        QDir().mkpath(QFileInfo(file).path());
        QFile made(file);
        EXPECT_TRUE(made.open(QIODevice::WriteOnly)) << file.toStdString();
    }
    const db::SiteSettings& settings() const { return m_settings; }

    // The start of the site: qmsite demo on a site that exists.
    bool start() const
    {
        const Entered entered(*this);
        return tools::SiteBuilder::useDemoOperations(m_settings);
    }
    // The outside data source the site's program reads for the demo set at sign-in.
    QString outsideData() const
    {
        const Entered entered(*this);
        return shell::PerSetSettings::outsideSource(QString::fromUtf8(tools::SiteBuilder::kDemoSetName)).pathOrServer;
    }

private:
    // The process as one of the site's programs: its environment and its settings.
    struct Entered {
        explicit Entered(const SiteOnMachine& site)
        {
            const std::pair<const char*, QString> environment[] = {{"QUILLMARK_SITE", site.m_siteFile},
                                                                   {"QUILLMARK_DATA", site.m_dataFolder}};
            for (const auto& [name, value] : environment) {
                if (value.isEmpty())
                    qunsetenv(name);
                else
                    qputenv(name, value.toUtf8());
            }
            settings::useSiteScope(site.m_scope);
        }
        ~Entered()
        {
            qunsetenv("QUILLMARK_SITE");
            qunsetenv("QUILLMARK_DATA");
            settings::useSiteScope({});
        }
    };

    QString m_siteFile;
    QString m_dataFolder;
    db::SiteSettings m_settings;
    QString m_scope;
};

// Two demo sites for one user on one machine, the demo set named alike on both: each start points
// the set's outside data at its own site's operations database and never at the other's, and each
// site's program reads its own, whichever started last. The PostgreSQL site's start used to take
// over the setting the SQLite site had, so that 外部凭证管理 there read and marked the other
// site's staged lines.
TEST(TwoDemoSitesTest, EachSiteKeepsItsOwnOutsideData)
{
    QTemporaryDir folder;
    const QString pgFile = folder.filePath(QStringLiteral("qm-pg/site.ini"));
    QDir().mkpath(QFileInfo(pgFile).path());
    {
        QSettings ini(pgFile, QSettings::IniFormat);
        ini.setValue(QStringLiteral("database/engine"), QStringLiteral("postgresql"));
        ini.setValue(QStringLiteral("credential/port"), 21003);
    }
    const SiteOnMachine sqlite;
    const SiteOnMachine postgres(pgFile, folder.filePath(QStringLiteral("qm-pg/site")));
    const QString sqliteOwn = tools::SiteBuilder::demoOperationsFile(sqlite.settings());
    const QString postgresOwn = tools::SiteBuilder::demoOperationsFile(postgres.settings());
    ASSERT_NE(sqliteOwn, postgresOwn);

    EXPECT_TRUE(sqlite.start());
    EXPECT_TRUE(postgres.start());
    EXPECT_EQ(sqlite.outsideData(), sqliteOwn);
    EXPECT_EQ(postgres.outsideData(), postgresOwn);
    for (const SiteOnMachine* again : {&sqlite, &postgres, &sqlite}) {
        SCOPED_TRACE(again == &sqlite ? "the SQLite site starts again" : "the PostgreSQL site starts again");
        again->start();
        EXPECT_EQ(sqlite.outsideData(), sqliteOwn);
        EXPECT_EQ(postgres.outsideData(), postgresOwn);
    }
    EXPECT_TRUE(settings::getSetting(shell::kApplicationTitle, QString::fromUtf8(tools::SiteBuilder::kDemoSetName),
                                     QStringLiteral("DataPath/Server"))
                    .endsWith(QStringLiteral("/QM_DEMO_OPS.db")))
        << "the installation's own site keeps its settings where they always were";
    settings::deleteSetting(shell::kApplicationTitle, QString::fromUtf8(tools::SiteBuilder::kDemoSetName));
}
