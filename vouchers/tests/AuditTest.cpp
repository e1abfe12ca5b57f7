// The audit on both engines: the four database checks, the audit store's list conditions and
// writes, and the audit window's single and batch commands with what they record.

#include "vouchers/audit/AuditStore.h"
#include "platform/db/RecordWrite.h"
#include "platform/testing/LockedWrites.h"
#include "vouchers/audit/FrmCerShengHe.h"
#include "vouchers/audit/FrmCerShengHeQuery.h"
#include "vouchers/common/VoucherAsRead.h"
#include "vouchers/sheet/PingZheng.h"
#include "vouchers/tests/DeskFixture.h"

#include "core/SignInContext.h"
#include "platform/db/ProcedureRegistry.h"
#include "platform/ui/WindowRegistry.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QMdiArea>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QToolButton>

#include <gtest/gtest.h>

namespace qm::vouchers {
namespace {

using testing::TestLine;

// Runs the audit from three sides against a test database: the check procedures called directly,
// the AuditStore, and the audit window worked through its buttons. The helpers read the outcome
// back from the tables, so a test compares what was really written as well as what the window
// says. Window tests add their vouchers first and then open the window, because it works from the
// list it read. Several tests change a voucher through a second connection after that point, to
// see the stale copy refused.
class AuditTest : public testing::DeskWindowTest {
protected:
    void SetUp() override
    {
        DeskWindowTest::SetUp();
        addAccount({QStringLiteral("1002-02"), QStringLiteral("农业银行"), {}});
    }

    // Calls one check procedure and returns its verdict. Answer is passed as an output parameter,
    // so it is read from params after the call; any nonzero value counts as passed.
    bool answer(const char* procedure, int year, int month, int cerID)
    {
        db::ProcParams params = {{QStringLiteral("CerYear"), year},
                                 {QStringLiteral("CerMonth"), month},
                                 {QStringLiteral("CerID"), cerID},
                                 {QStringLiteral("Answer"), {}, true}};
        db::ProcedureRegistry::call(db(), QString::fromLatin1(procedure), params);
        return db::paramValue(params, QStringLiteral("Answer")).toInt() != 0;
    }
    // Packs the five flags of a check row into one string, in the order of the SELECT. \"11110\"
    // means four checks passed and no posting mark; \"none\" means there is no row, which differs
    // from a row of zeros. The month key is written without a leading zero, as in 2024.3.
    QString checkRow(int cerID, const QString& month = QStringLiteral("2024.3"))
    {
        const db::RowSet rs = db().query(QStringLiteral("SELECT fenlusl, Mingxi, JianDaiph, JianDaizero, JiZhang FROM "
                                                        "CerCheck WHERE CerMonth = ? AND CerID = ?"),
                                         {month, cerID});
        if (rs.eof())
            return QStringLiteral("none");
        QString flags;
        for (const char* f : {"fenlusl", "Mingxi", "JianDaiph", "JianDaizero", "JiZhang"})
            flags += QString::number(rs.integer(QString::fromLatin1(f)));
        return flags;
    }
    // Takes the voucher number, not AutoNum. Numbers start again in each month, so the date bound
    // keeps a February voucher with the same number out of the answer.
    int audited(int cerID)
    {
        return value(QStringLiteral("SELECT ShenHeFlag FROM CerGather WHERE CerID = ? AND CerDate >= '2024-03-01'"), {cerID})
            .toInt();
    }
    FrmCerShengHe& openAudit(const AuditCondition& condition)
    {
        // The condition goes onto the query form before the audit window is fetched, since the
        // window is given no condition of its own here.
        auto& query = ui::form<FrmCerShengHeQuery>();
        query.TJ = condition;
        return ui::form<FrmCerShengHe>();
    }
    static AuditCondition march()
    {
        AuditCondition c;
        c.year = 2024;
        c.month = 3;
        return c;
    }
    QString info(FrmCerShengHe& w) { return w.TxtSHXX->toPlainText(); }
};

// ---- the database checks -------------------------------------------------------------------------

TEST_P(AuditTest, FourChecksJudgeTheVoucherOfThatMonthAndNumber)
{
    struct Case {
        const char* name;
        QVector<TestLine> lines;
        QString answers; // flsl, mx, jdph, jdzero
    };
    // The digits follow the order flsl, mx, jdph, jdzero. OneLine has debit 10 and credit 0, so
    // the line count, the balance and the zero check fail and only the account check passes: 0100.
    // BothSidesZero balances at 0 = 0, which is why a separate zero check has to catch it: 1110.
    const QVector<Case> cases = {
        {"Sound", {{"1001", "a", 10, 0}, {"5001", "a", 0, 10}}, "1111"},
        {"OneLine", {{"1001", "a", 10, 0}}, "0100"},
        {"ParentAccount", {{"1002", "a", 10, 0}, {"5001", "a", 0, 10}}, "1011"},
        {"AccountNotInChart", {{"9999", "a", 10, 0}, {"5001", "a", 0, 10}}, "1011"},
        {"Unbalanced", {{"1001", "a", 10, 0}, {"5001", "a", 0, 9.99}}, "1101"},
        {"BothSidesZero", {{"1001", "a", 0, 0}, {"5001", "a", 0, 0}}, "1110"},
    };
    int autoNum = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ++autoNum;
        addVoucher(autoNum, autoNum, QDate(2024, 3, 2), c.lines);
        // A sound voucher with the same number in April. If a procedure matched on the number
        // alone, these lines would mix with March's and change the answers.
        addVoucher(100 + autoNum, autoNum, QDate(2024, 4, 2), {{"1001", "a", 10, 0}, {"5001", "a", 0, 10}});
        QString got;
        for (const char* p : {"ShengHeflsl", "ShengHemx", "ShengHejdph", "ShengHejdzero"})
            got += answer(p, 2024, 3, autoNum) ? u'1' : u'0';
        EXPECT_EQ(got, c.answers);
    }
    for (const char* p : {"ShengHeflsl", "ShengHemx", "ShengHejdph", "ShengHejdzero"}) {
        // A voucher without lines has nothing that could be unbalanced, yet each check must answer
        // no for it.
        EXPECT_FALSE(answer(p, 2024, 3, 99)) << p; // no such voucher
        EXPECT_FALSE(answer(p, 2024, 13, 1)) << p; // no such month
    }
}

// ---- the store -----------------------------------------------------------------------------------

TEST_P(AuditTest, ListConditionsAreTypedValues)
{
    // Each voucher is there for one condition: 1 has blanks around its maker, 3 falls on the last
    // day of the month, 4 is posted, 5 has number 0 and 6 belongs to February. Hence the whole of
    // March lists 1, 2, 3 and 7.
    addSimpleVoucher(1, 1, QDate(2024, 3, 1), 10, {{QStringLiteral("ZhiDan"), QStringLiteral(" 001[张三] ")}});
    addSimpleVoucher(2, 2, QDate(2024, 3, 5), 10,
                     {{QStringLiteral("ShenHeFlag"), 1}, {QStringLiteral("ShenHe"), QStringLiteral("002[李四]")}});
    addSimpleVoucher(3, 3, QDate(2024, 3, 31), 10, {{QStringLiteral("ZhiDan"), QStringLiteral("003[王五]")}});
    addSimpleVoucher(4, 4, QDate(2024, 3, 6), 10, {{QStringLiteral("JiZhangFlag"), 1}, {QStringLiteral("ShenHeFlag"), 1}});
    addSimpleVoucher(5, 0, QDate(2024, 3, 6));
    addSimpleVoucher(6, 1, QDate(2024, 2, 29));
    addSimpleVoucher(7, 5, QDate(2024, 3, 7), 10,
                     {{QStringLiteral("ShenHeFlag"), 1}, {QStringLiteral("ShenHe"), QStringLiteral("001[张三]")}});

    struct Case {
        const char* name;
        AuditCondition condition;
        QVector<int> autoNums;
    };
    AuditCondition numbers = march();
    numbers.numbers = std::pair{2, 3};
    // Month 1 lies outside the two dates on purpose, so a list that still looked at the month
    // would come back without these vouchers.
    AuditCondition range;
    range.mode = AuditCondition::Mode::DateRange;
    range.year = 2024;
    range.month = 1;
    range.from = QDate(2024, 2, 29);
    range.to = QDate(2024, 3, 5);
    AuditCondition maker = march();
    maker.maker = QStringLiteral("001[张三]");
    AuditCondition unaudited = march();
    unaudited.state = AuditCondition::State::Unaudited;
    AuditCondition auditedOnes = march();
    auditedOnes.state = AuditCondition::State::Audited;
    AuditCondition byAuditor = march();
    byAuditor.state = AuditCondition::State::ByAuditor;
    byAuditor.auditor = QStringLiteral("002[李四]");
    // The quotes must be compared as part of the maker's name. If they ended the SQL literal,
    // '1'='1' would hold for all rows and the list would not be empty.
    AuditCondition malicious = march();
    malicious.maker = QStringLiteral("x' OR '1'='1");
    // The expected numbers are in list order. The date range includes both its ends and puts
    // voucher 6 of 29 February ahead of voucher 1 of 1 March, so the order does not follow
    // AutoNum.
    const QVector<Case> cases = {
        {"WholeMonth", march(), {1, 2, 3, 7}},
        {"NumberRange", numbers, {2, 3}},
        {"DateRangeIgnoresTheMonthList", range, {6, 1, 2}},
        {"MakerTrimmed", maker, {1, 2, 7}},
        {"Unaudited", unaudited, {1, 3}},
        {"Audited", auditedOnes, {2, 7}},
        {"Auditor", byAuditor, {2}},
        {"StampIsAValueNotSql", malicious, {}},
    };
    AuditStore store(db());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QVector<int> got;
        for (db::RowSet rs = store.list(c.condition); !rs.eof(); rs.moveNext())
            got << rs.integer(QStringLiteral("AutoNum"));
        EXPECT_EQ(got, c.autoNums);
    }
    // Stamps are trimmed and listed once: voucher 1's padded maker merges with the same maker on
    // other vouchers. Voucher 4 is audited but given no auditor here, and no blank entry appears
    // for it.
    EXPECT_EQ(store.makers(), (QStringList{QStringLiteral("001[张三]"), QStringLiteral("003[王五]")}));
    EXPECT_EQ(store.auditors(), (QStringList{QStringLiteral("001[张三]"), QStringLiteral("002[李四]")}));
}

TEST_P(AuditTest, RecordingKeepsThePostingMarkAndAuditWritesBothInOneGo)
{
    addSimpleVoucher(1, 1, QDate(2024, 3, 1));
    addSimpleVoucher(2, 2, QDate(2024, 3, 2), 10, {{QStringLiteral("JiZhangFlag"), 1}, {QStringLiteral("ShenHeFlag"), 1}});
    addCheckRow(2, true);
    AuditStore store(db());
    const VoucherMonth m{2024, 3};
    db::ReadStamp one = VoucherAsRead::of(db(), 1);
    // A copy of the stamp from before the writes. It stands for a second window that read the
    // voucher at the same time and has not seen the audit made below.
    db::ReadStamp elsewhere = one;
    AuditResults r;
    r.fenlusl = true;
    // An empty result means the write went through; a refusal comes back as its reason. The test
    // sets fenlusl alone, yet the fourth digit of the row is 1 as well.
    EXPECT_EQ(store.recordResults(1, one, m, 1, r), std::nullopt);
    EXPECT_EQ(checkRow(1), QStringLiteral("10010"));
    r = store.runProcedures(m, 1);
    EXPECT_TRUE(r.passed());
    EXPECT_EQ(store.audit(1, one, m, 1, r, QStringLiteral("009[审核人]")), std::nullopt);
    EXPECT_EQ(checkRow(1), QStringLiteral("11110"));
    EXPECT_EQ(value(QStringLiteral("SELECT ShenHe FROM CerGather WHERE AutoNum = 1")).toString(), QStringLiteral("009[审核人]"));
    EXPECT_TRUE(one == VoucherAsRead::of(db(), 1)) << "the stamp follows the write";
    // Audited meanwhile by somebody else: the first auditor's stamp stays.
    EXPECT_EQ(store.audit(1, elsewhere, m, 1, r, QStringLiteral("008[别人]")), AuditRefusal::Audited);
    EXPECT_EQ(value(QStringLiteral("SELECT ShenHe FROM CerGather WHERE AutoNum = 1")).toString(), QStringLiteral("009[审核人]"));
    EXPECT_EQ(store.cancelAudit(1, elsewhere, m, 1), AuditRefusal::Moved) << "an audit the window never saw";
    EXPECT_EQ(audited(1), 1);

    // Posted: nothing changes, the posting mark stays.
    db::ReadStamp two = VoucherAsRead::of(db(), 2);
    // The empty results would turn check digits to 0 if they were written, so the unchanged 11111
    // shows that the refusal came before the write.
    EXPECT_EQ(store.recordResults(2, two, m, 2, {}), AuditRefusal::Posted);
    EXPECT_EQ(checkRow(2), QStringLiteral("11111"));
    EXPECT_EQ(store.cancelAudit(2, two, m, 2), AuditRefusal::Posted);
    EXPECT_EQ(audited(2), 1);
    // Deleted: no results are left behind.
    db::ReadStamp none = VoucherAsRead::of(db(), 9);
    EXPECT_EQ(store.audit(9, none, m, 9, r, QStringLiteral("x")), AuditRefusal::Gone);
    EXPECT_EQ(store.recordResults(9, none, m, 9, r), AuditRefusal::Gone);
    EXPECT_EQ(checkRow(9), QStringLiteral("none"));

    // The stamp was brought up to date by the audit, so this cancel is accepted where the old copy
    // was refused. Cancelling removes the check row and sets the auditor back to NULL.
    EXPECT_EQ(store.cancelAudit(1, one, m, 1), std::nullopt);
    EXPECT_EQ(checkRow(1), QStringLiteral("none"));
    EXPECT_TRUE(value(QStringLiteral("SELECT ShenHe FROM CerGather WHERE AutoNum = 1")).isNull());
}

// ---- the window ----------------------------------------------------------------------------------

TEST_P(AuditTest, AuditOfASoundVoucherRecordsItsChecksAndStampsTheAuditor)
{
    // AutoNum 1 carries voucher number 5, so a mix-up of the two keys would show in the checks
    // below.
    addSimpleVoucher(1, 5, QDate(2024, 3, 2));
    FrmCerShengHe& w = openAudit(march());
    // The batch command is off until CHKAuto is clicked.
    EXPECT_FALSE(w.button(QStringLiteral("zd"))->isEnabled());
    w.button(QStringLiteral("sh"))->trigger();
    EXPECT_EQ(checkRow(5), QStringLiteral("11110"));
    EXPECT_EQ(audited(5), 1);
    EXPECT_EQ(value(QStringLiteral("SELECT ShenHe FROM CerGather WHERE AutoNum = 1")).toString(),
              QStringLiteral("001[张三]")); // no rule keeps makers from auditing their own vouchers
    EXPECT_TRUE(info(w).endsWith(QStringLiteral("第 5 号凭证审核通过！\n审核通过!")));
    EXPECT_EQ(w.PingZheng1->findChild<QLineEdit*>(QStringLiteral("txtRY(1)"))->text(), QStringLiteral("001[张三]"));

    w.button(QStringLiteral("sh"))->trigger();
    EXPECT_EQ(dialogs->texts().last(), QStringLiteral("当前凭证已经审核！"));
    // The answer is tied to this question, and it must be queued before the trigger because the
    // command asks while it runs.
    dialogs->answer(ui::Answer::Yes, QStringLiteral("您真的要取消审核吗？"));
    w.button(QStringLiteral("qx"))->trigger();
    EXPECT_EQ(audited(5), 0);
    EXPECT_EQ(checkRow(5), QStringLiteral("none"));
    w.button(QStringLiteral("qx"))->trigger();
    EXPECT_EQ(dialogs->texts().last(), QStringLiteral("当前凭证未审核！"));
}

// What another workstation did since the list was read is reported, and nothing is written for
// a voucher that is gone or posted.
TEST_P(AuditTest, VouchersChangedMeanwhileAreReportedNotCountedAsDone)
{
    addSimpleVoucher(1, 1, QDate(2024, 3, 1));
    addSimpleVoucher(2, 2, QDate(2024, 3, 2), 10, {{QStringLiteral("ShenHeFlag"), 1}});
    addSimpleVoucher(3, 3, QDate(2024, 3, 3), 10, {{QStringLiteral("ShenHeFlag"), 1}});
    // The window reads its list here. The changes below come after it, so the window goes on
    // holding the vouchers as they were.
    FrmCerShengHe& w = openAudit(march());

    // A single audit of a voucher deleted meanwhile: no results left behind, and said so.
    qm::testing::locked(*otherWorkstation()).execute(QStringLiteral("DELETE FROM CerDetail WHERE AutoNum = 1"));
    // The lines were deleted before the head, so no line is left pointing to a missing voucher at
    // any step.
    qm::testing::locked(*otherWorkstation()).execute(QStringLiteral("DELETE FROM CerGather WHERE AutoNum = 1"));
    dialogs->clearShown();
    w.button(QStringLiteral("sh"))->trigger();
    EXPECT_EQ(checkRow(1), QStringLiteral("none"));
    EXPECT_TRUE(dialogs->texts().contains(QStringLiteral("凭证找不到!"))) << dialogs->texts().join(u'|').toStdString();

    // A single cancel of a voucher posted meanwhile.
    qm::testing::locked(*otherWorkstation()).execute(QStringLiteral("UPDATE CerGather SET JiZhangFlag = 1 WHERE AutoNum = 2"));
    w.SetCerID(2);
    dialogs->answer(ui::Answer::Yes, QStringLiteral("您真的要取消审核吗？"));
    w.button(QStringLiteral("qx"))->trigger();
    EXPECT_EQ(dialogs->texts().last(), QStringLiteral("该凭证已记账，不能取消审核！"));
    EXPECT_EQ(audited(2), 1);

    // The batch cancel counts only what it cancelled and names what it could not.
    w.CHKAuto->click();
    // The second option switches the batch command from auditing to cancelling.
    w.Option1[1]->setChecked(true);
    dialogs->answer(ui::Answer::Yes);
    // Of the three listed vouchers, 1 is gone, 2 is posted and 3 can be cancelled, which gives the
    // count of 1 done and 2 not done.
    w.button(QStringLiteral("zd"))->trigger();
    EXPECT_EQ(audited(2), 1);
    EXPECT_EQ(audited(3), 0);
    EXPECT_TRUE(info(w).contains(QStringLiteral("[2 ]该凭证已记账，不能取消审核！"))) << info(w).toStdString();
    EXPECT_TRUE(info(w).contains(QStringLiteral("[1 ]凭证找不到!")));
    EXPECT_TRUE(info(w).endsWith(QStringLiteral("本次共完成 1 个凭证取消已审核状态！")));
    EXPECT_EQ(dialogs->texts().last(), QStringLiteral("取消审核中，有 2 个凭证未能取消审核，请查看信息表!"));
}

// The window's writes compare each voucher as the window last read it: shown on the sheet,
// listed, or as its own write left it.
TEST_P(AuditTest, TheWindowMarksOnlyTheVoucherAsItReadIt)
{
    addSimpleVoucher(1, 1, QDate(2024, 3, 1));
    addSimpleVoucher(2, 2, QDate(2024, 3, 2));
    addSimpleVoucher(3, 3, QDate(2024, 3, 3), 10,
                     {{QStringLiteral("ShenHeFlag"), 1}, {QStringLiteral("ShenHe"), QStringLiteral("002[李四]")}});
    FrmCerShengHe& w = openAudit(march());
    const QString moved = db::StaleRecord::defaultMessage();

    // The maker changes the amounts of the voucher on the sheet at another workstation: the audit
    // leaves it unmarked.
    const auto other = otherWorkstation();
    // Both sides go to 999, so the voucher stays balanced and would still pass the checks. That
    // leaves the comparison with the stamp as the reason for the refusal. The <> 0 filter keeps a
    // one-sided line one-sided.
    qm::testing::locked(*other).execute(
        QStringLiteral("UPDATE CerDetail SET Debit_fs = 999 WHERE AutoNum = 1 AND Debit_fs <> 0"));
    qm::testing::locked(*other).execute(
        QStringLiteral("UPDATE CerDetail SET Credit_fs = 999 WHERE AutoNum = 1 AND Credit_fs <> 0"));
    dialogs->clearShown();
    w.button(QStringLiteral("sh"))->trigger();
    EXPECT_EQ(audited(1), 0);
    EXPECT_EQ(checkRow(1), QStringLiteral("none"));
    EXPECT_EQ(dialogs->texts().last(), moved);
    // Refused, the audit failed: the checks' lines, which judged the voucher as it no longer
    // stands, do not read as passed before the refusal.
    EXPECT_TRUE(info(w).endsWith(moved + QStringLiteral("\n审核未通过!"))) << info(w).toStdString();
    EXPECT_FALSE(info(w).contains(QStringLiteral("第 1 号凭证审核通过！"))) << info(w).toStdString();
    // The sheet shows it again as it now stands: that is the voucher the next audit marks.
    w.button(QStringLiteral("sh"))->trigger();
    EXPECT_EQ(audited(1), 1);

    // A batch audit and then a batch cancel: the cancel compares what the audit wrote, and a
    // voucher audited again elsewhere since the window read it keeps that audit.
    w.CHKAuto->click();
    w.button(QStringLiteral("zd"))->trigger();
    ASSERT_EQ(audited(2), 1);
    // The voucher remains audited and only the auditor's name changes. The comparison must notice
    // that too, or this window would cancel an audit it never read.
    qm::testing::locked(*other).execute(QStringLiteral("UPDATE CerGather SET ShenHe = '008[别人]' WHERE AutoNum = 3"));
    w.Option1[1]->setChecked(true);
    dialogs->answer(ui::Answer::Yes);
    w.button(QStringLiteral("zd"))->trigger();
    EXPECT_EQ((QVector<int>{audited(1), audited(2), audited(3)}), (QVector<int>{0, 0, 1}));
    EXPECT_TRUE(info(w).contains(QStringLiteral("[3 ]") + moved)) << info(w).toStdString();
    EXPECT_EQ(dialogs->texts().last(), QStringLiteral("取消审核中，有 1 个凭证未能取消审核，请查看信息表!"));
}

TEST_P(AuditTest, MarkingErrorsRecordsTheChecksWithoutAuditing)
{
    addSimpleVoucher(1, 1, QDate(2024, 3, 2));
    // 1002 has child accounts, so the account check fails while the line count and the balance
    // pass.
    addVoucher(2, 2, QDate(2024, 3, 3), {{"1002", "坏", 10, 0}, {"5001", "坏", 0, 10}});
    FrmCerShengHe& w = openAudit(march());
    // Records the results of the checks for the voucher shown and leaves its audit flag at 0.
    w.button(QStringLiteral("bc"))->trigger();
    EXPECT_EQ(checkRow(1), QStringLiteral("11110"));
    EXPECT_EQ(audited(1), 0);
    w.MoveCMD_Click(3);
    dialogs->clearShown();
    w.button(QStringLiteral("sh"))->trigger(); // a parent account: ShengHemx refuses
    // A single audit that fails still records its results, with 0 for the account check. A failed
    // voucher in a batch leaves no row.
    EXPECT_EQ(checkRow(2), QStringLiteral("10110"));
    EXPECT_EQ(audited(2), 0);
    // The first of these lines says passed although the audit failed: it reports one step, the
    // next names the failed check, and the last line is the verdict.
    EXPECT_TRUE(info(w).endsWith(QStringLiteral("第 2 号凭证审核通过！\n科目是否明细审核失败!\n审核未通过!")));
    // isVisibleTo asks whether the label would show if its sheet did, so the test does not depend
    // on the window being on screen.
    EXPECT_TRUE(w.PingZheng1->findChild<QLabel*>(QStringLiteral("Lblbc"))->isVisibleTo(w.PingZheng1));
}

TEST_P(AuditTest, BatchAuditGoesOnPastFailuresAndRecordsOnlyThePassed)
{
    addVoucher(1, 1, QDate(2024, 3, 1), {{"1001", "x", 10, 0}, {"5001", "x", 0, 9}});
    addSimpleVoucher(2, 2, QDate(2024, 3, 2), 10, {{QStringLiteral("ShenHeFlag"), 1}});
    addSimpleVoucher(3, 3, QDate(2024, 3, 3));
    addSimpleVoucher(4, 4, QDate(2024, 3, 4), 10, {{QStringLiteral("ShenHeFlag"), 1}});
    addSimpleVoucher(5, 5, QDate(2024, 3, 5));
    FrmCerShengHe& w = openAudit(march());
    w.CHKAuto->click();
    ASSERT_TRUE(w.button(QStringLiteral("zd"))->isEnabled());
    dialogs->clearShown();
    w.button(QStringLiteral("zd"))->trigger();
    // Voucher 1 is out of balance, 10 against 9, and the batch goes on past it. 2 and 4 were
    // audited before, so the closing count is 2, for 3 and 5.
    EXPECT_EQ((QVector<int>{audited(1), audited(2), audited(3), audited(4), audited(5)}), (QVector<int>{0, 1, 1, 1, 1}));
    EXPECT_EQ(checkRow(1), QStringLiteral("none"));
    EXPECT_EQ(checkRow(3), QStringLiteral("11110"));
    EXPECT_EQ(checkRow(2), QStringLiteral("none")); // already audited: skipped
    EXPECT_TRUE(info(w).contains(QStringLiteral(" [1] 凭证审核未通过! ")));
    EXPECT_TRUE(info(w).endsWith(QStringLiteral("本次批量共完成 2 个凭证审核通过！")));
    const QStringList shown = dialogs->texts();
    ASSERT_TRUE(shown.contains(QStringLiteral("任意键继续！")));
    // Texts and messages run in step, so the position found in one gives the caption in the other.
    EXPECT_EQ(dialogs->messages()[shown.indexOf(QStringLiteral("任意键继续！"))].caption, QStringLiteral("错误提示"));
    EXPECT_EQ(shown.last(), QStringLiteral("审核中，有未审核通过的凭证，请查看信息表!"));
    // Positions count from 0, so 4 is the fifth and last voucher.
    EXPECT_EQ(w.list().position(), 4);
    EXPECT_FALSE(w.PingZheng1->findChild<QLineEdit*>(QStringLiteral("txtRY(1)"))->text().isEmpty())
        << "the last voucher is shown with its new audit mark";

    dialogs->clearShown();
    w.button(QStringLiteral("zd"))->trigger(); // 1 fails again; nothing else needs an audit
    EXPECT_TRUE(info(w).endsWith(QStringLiteral("本次批量共完成 0 个凭证审核通过！")));
}

TEST_P(AuditTest, BatchCancelClearsEveryListedVoucher)
{
    addSimpleVoucher(1, 1, QDate(2024, 3, 1), 10, {{QStringLiteral("ShenHeFlag"), 1}});
    addSimpleVoucher(2, 2, QDate(2024, 3, 2));
    addSimpleVoucher(3, 3, QDate(2024, 3, 3));
    addCheckRow(1);
    // Voucher 2 has a check row without being audited, and the batch cancel has to clear that row
    // as well.
    addCheckRow(2);
    FrmCerShengHe& w = openAudit(march());
    w.CHKAuto->click();
    w.Option1[1]->setChecked(true);
    dialogs->answer(ui::Answer::No);
    w.button(QStringLiteral("zd"))->trigger();
    EXPECT_EQ(dialogs->texts().last(), QStringLiteral("所选择范围全部凭证未做任何“取消审核”！"));
    EXPECT_EQ(audited(1), 1);
    dialogs->answer(ui::Answer::Yes);
    w.button(QStringLiteral("zd"))->trigger();
    EXPECT_EQ(dialogs->texts().last(), QStringLiteral("所选择范围全部凭证已完成取消审核状态！"));
    EXPECT_EQ(audited(1), 0);
    EXPECT_EQ(count(QStringLiteral("CerCheck")), 0);
    // The count is 3 although voucher 1 alone was audited: the batch takes the listed vouchers one
    // after another and counts those without an audit too.
    EXPECT_TRUE(info(w).endsWith(QStringLiteral("本次共完成 3 个凭证取消已审核状态！")));
}

TEST_P(AuditTest, DateRangeResultsAreKeyedByTheVouchersOwnMonth)
{
    // Both vouchers have number 4 and differ in month. Were the results keyed by the condition's
    // month 3, the second write would land on the first one's row.
    addSimpleVoucher(1, 4, QDate(2024, 2, 27));
    addSimpleVoucher(2, 4, QDate(2024, 3, 2));
    AuditCondition range;
    range.mode = AuditCondition::Mode::DateRange;
    range.year = 2024;
    range.month = 3;
    range.from = QDate(2024, 2, 1);
    range.to = QDate(2024, 3, 31);
    FrmCerShengHe& w = openAudit(range);
    w.button(QStringLiteral("bc"))->trigger(); // February's voucher 4: the sheet refuses its date
    w.MoveCMD_Click(3);
    w.button(QStringLiteral("bc"))->trigger();
    // The sheet's refusal shows in the fourth digit, which is 0 here although both sides of the
    // voucher are nonzero. March's voucher has 1 in that place.
    EXPECT_EQ(checkRow(4, QStringLiteral("2024.2")), QStringLiteral("11100"));
    EXPECT_EQ(checkRow(4, QStringLiteral("2024.3")), QStringLiteral("11110"));
}

TEST_P(AuditTest, NavigationAndJumpOverTheList)
{
    for (int n = 1; n <= 3; ++n)
        addSimpleVoucher(n, n, QDate(2024, 3, n));
    FrmCerShengHe& w = openAudit(march());
    // Gives one digit per move button, in index order. 1100 is the end of the list, where the
    // first two still work, and 0011 is its start.
    auto enabled = [&w] {
        QString s;
        for (int i = 0; i < 4; ++i)
            s += w.MoveCMD[i]->isEnabled() ? u'1' : u'0';
        return s;
    };
    // Number 9 is not in the list, and the jump settles on the last voucher.
    w.SetCerID(9);
    EXPECT_EQ(w.list().current().cerID, 3);
    EXPECT_EQ(enabled(), QStringLiteral("1100"));
    w.SetCerID(1);
    // After a jump to a listed number all four buttons are on, even at the first voucher. The step
    // back that follows stays on voucher 1 and turns the first two off.
    EXPECT_EQ(enabled(), QStringLiteral("1111"));
    w.MoveCMD_Click(1);
    EXPECT_EQ(w.list().current().cerID, 1);
    EXPECT_EQ(enabled(), QStringLiteral("0011"));
    w.MoveCMD_Click(2);
    w.MoveCMD_Click(2);
    EXPECT_EQ(w.list().current().cerID, 3);
    EXPECT_EQ(enabled(), QStringLiteral("1100"));
}

QM_INSTANTIATE_ENGINES(AuditTest);

} // namespace
} // namespace qm::vouchers
