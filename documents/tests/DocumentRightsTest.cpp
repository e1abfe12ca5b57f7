/*
 * Checks which documents a user is offered for entry and for audit, and how the jump and print
 * dialogs use them. The helpers insert documents and grants, DocumentJumpList::read filters them
 * for a JumpRequest, and the jump dialog hands back the chosen entry. User, work date and audit
 * mode are globals that the fixture and the tests set before a list is read or a dialog shown. The
 * print test counts a document's lines to find its last page.
 */
#include "core/DocumentPrintSource.h"
#include "common/entry/DocumentRights.h"
#include "core/SignInContext.h"
#include "documents/dialogs/DocumentJumpList.h"
#include "documents/dialogs/FrmPJInputJump.h"
#include "documents/dialogs/FrmPJInputPrint.h"
#include "documents/tests/DocumentWindowsFixture.h"
#include "platform/testing/LockedWrites.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest/QTest>

#include <gtest/gtest.h>

namespace qm::documents {

using common::DocumentRights;
using common::JumpEntry;

namespace {

// Documents of both sides: the user "U" (用户), makers "M", "N" and "X"; types 1001 and 1002 on the
// sales side, 2001 on the purchase side; the business month March 2024.
class DocumentRightsTest : public testing::DocumentWindowsTest {
protected:
    // The work date decides the month listed in entry mode, and the user code decides whose
    // documents and grants count.
    void SetUp() override
    {
        DocumentWindowsTest::SetUp();
        addType(QStringLiteral("1001"), QStringLiteral("销售"));
        addType(QStringLiteral("1002"), QStringLiteral("零售"));
        addType(QStringLiteral("2001"), QStringLiteral("采购"));
        gUserCode = QStringLiteral("U");
        gUserName = QStringLiteral("用户");
        gWorkDate = QDate(2024, 3, 15);
    }
    void TearDown() override
    {
        // The jump test turns this global on; left so, tests run later in the same process would
        // start in audit mode.
        gDJAuditMode = false;
        DocumentWindowsTest::TearDown();
    }

    // Maker and auditor are written as code and name, such as "M[甲]". Without an auditor the audit
    // flag is 0 and the auditor NULL; without a settlement number JSPH is NULL.
    void document(bool sales, int key, const char* type, const char* number, const QDate& date, const char* maker,
                  const char* auditor = nullptr, const char* settled = nullptr)
    {
        qm::testing::locked(db()).execute(
            QStringLiteral("INSERT INTO %1 (AutoNum, code, BianHao, danjuDate, LoginUser, ShengHe, ShengHeRen, JSPH) "
                           "VALUES (?, ?, ?, ?, ?, ?, ?, ?)")
                .arg(sales ? QStringLiteral("jxcXiaoShouMaster") : QStringLiteral("jxcCaiGouMaster")),
            {key, QString::fromLatin1(type), QString::fromLatin1(number), date, QString::fromUtf8(maker), auditor ? 1 : 0,
             auditor ? QVariant(QString::fromUtf8(auditor)) : QVariant(),
             settled ? QVariant(QString::fromLatin1(settled)) : QVariant()});
    }
    // Lets user U audit documents of one type made by the listed makers; the list holds codes
    // separated by commas.
    void grantAudit(const char* type, const char* makers)
    {
        qm::testing::locked(db()).execute(
            QStringLiteral("INSERT INTO PJlxQX (AccountID, PJlx, LX, RYIDlist) VALUES ('U', ?, 1, ?)"),
            {QString::fromLatin1(type), QString::fromLatin1(makers)});
    }
    // Keeps the order of the list, so the comparisons check the sorting as well as the choice.
    QStringList listed(bool audit, core::DocumentSide side = core::DocumentSide::Sales, const char* type = "1001")
    {
        JumpRequest r{side, audit, QString::fromLatin1(type), gWorkDate, gUserCode};
        QStringList out;
        for (const JumpEntry& e : DocumentJumpList::read(db(), r))
            out << e.number;
        return out;
    }
};

TEST_P(DocumentRightsTest, EntryModeListsTheMonthsEditableDocumentsOfTheTemplate)
{
    const QDate march(2024, 3, 5);
    document(true, 1, "1001", "S01-own", march, "U[用户]");
    document(true, 2, "1001", "S02-lastmonth", QDate(2024, 2, 28), "U[用户]");
    document(true, 3, "1002", "S03-othertype", march, "U[用户]");
    document(true, 4, "1001", "S04-settled", march, "U[用户]", nullptr, "JS1");
    document(true, 5, "1001", "S05-nogrant", march, "X[某人]");
    document(true, 6, "1001", "S06-grant", march, "M[甲]");
    // The grant below names N differently. The document is still listed, so the maker is matched
    // by code and not by name.
    document(true, 7, "1001", "S07-stalename", march, "N[旧名]");
    document(true, 8, "1001", "S08-auditedbyother", march, "U[用户]", "M[甲]");
    // An audit by the user keeps the document in the list, while S08, audited by someone else,
    // drops out although U made it.
    document(true, 9, "1001", "S09-auditedbyself", march, "U[用户]", "U[用户]");
    // The code UX starts with U but is another user, so the whole code before the bracket has to
    // match.
    document(true, 10, "1001", "S10-prefixuser", march, "UX[别人]");
    qm::testing::locked(db()).execute(
        QStringLiteral("INSERT INTO EditDJ (AccountID, EditID, EditName) VALUES ('U', 'M', '甲'), ('U', 'N', '新名')"));
    EXPECT_EQ(listed(false), (QStringList{"S01-own", "S06-grant", "S07-stalename", "S09-auditedbyself"}));
    // Documents were stored on the sales side alone, so the purchase list must be empty for the
    // same user and month.
    EXPECT_TRUE(listed(false, core::DocumentSide::Purchase).isEmpty());
}

TEST_P(DocumentRightsTest, AuditModeTakesMakerAndTypeAsOnePair)
{
    // Dated November 2023 and still expected: the work month does not limit the audit list.
    document(true, 1, "1001", "A1-M-1001", QDate(2023, 11, 2), "M[甲]");
    document(true, 2, "1002", "A2-N-1002", QDate(2024, 3, 2), "N[乙]");
    document(true, 3, "1002", "A3-M-1002", QDate(2024, 3, 2), "M[甲]"); // M for T1, N for T2: not M for T2
    document(true, 4, "1001", "A4-audited-other", QDate(2024, 3, 2), "M[甲]", "N[乙]");
    document(true, 5, "1001", "A5-audited-self", QDate(2024, 3, 2), "M[甲]", "U[用户]");
    // Has a granted maker and type but an empty number, and is left out.
    document(true, 6, "1001", "", QDate(2024, 3, 2), "M[甲]");
    document(false, 7, "2001", "P7-M-2001", QDate(2024, 1, 9), "M[甲]");
    grantAudit("1001", "M");
    grantAudit("1002", "N");
    grantAudit("2001", "M,N");
    // The request names type 1001, yet A2 of type 1002 is listed too, so the audit list is not
    // narrowed to that type. A5 comes before A2 despite its higher key, because the type sorts
    // first.
    EXPECT_EQ(listed(true), (QStringList{"A1-M-1001", "A5-audited-self", "A2-N-1002"}));
    // The type is left empty here, so the 2001 in the entry must come from the document.
    JumpRequest r{core::DocumentSide::Purchase, true, {}, gWorkDate, gUserCode};
    const QVector<JumpEntry> purchase = DocumentJumpList::read(db(), r);
    ASSERT_EQ(purchase.size(), 1);
    EXPECT_EQ(purchase[0].billType, QStringLiteral("2001"));
    // True when the user's own code is in the maker list of that type: "N" does not hold U, "N,U"
    // does. The list of 1001 stays "M", so the change to 1002 must not affect it.
    EXPECT_FALSE(DocumentRights::auditsOwnType(db(), QStringLiteral("U"), QStringLiteral("1002")));
    qm::testing::locked(db()).execute(QStringLiteral("UPDATE PJlxQX SET RYIDlist = 'N,U' WHERE PJlx = '1002'"));
    EXPECT_TRUE(DocumentRights::auditsOwnType(db(), QStringLiteral("U"), QStringLiteral("1002")));
    EXPECT_FALSE(DocumentRights::auditsOwnType(db(), QStringLiteral("U"), QStringLiteral("1001")));
}

TEST_P(DocumentRightsTest, JumpHandsBackTheListedRowAndRefusesOtherKeys)
{
    gDJAuditMode = true;
    grantAudit("1001", "M");
    grantAudit("1002", "M");
    // Two documents with the same number in different types: the number alone cannot tell them
    // apart, so the dialog has to return key and type.
    document(true, 1, "1001", "SAME-1", QDate(2024, 3, 2), "M[甲]");
    document(true, 2, "1002", "SAME-1", QDate(2024, 3, 2), "M[甲]");
    document(true, 3, "1002", "OTHER", QDate(2024, 3, 2), "X[某人]");
    // The same form object is shown several times below, so the checks also cover what a new
    // showing must forget.
    FrmPJInputJump& j = ui::form<FrmPJInputJump>();
    j.Biaoname = core::DocumentSide::Sales;
    j.Mbbh.clear();
    ui::show(j);
    ASSERT_EQ(j.PJ_XZ->count(), 2);
    j.PJ_XZ->setCurrentIndex(1);
    j.PJ_XZ_Click(1);
    // Picking the second row fills in its key and switches Mbbh, cleared before, to that row's
    // type.
    EXPECT_EQ(j.Text1->text(), QStringLiteral("2"));
    EXPECT_EQ(j.Mbbh, QStringLiteral("1002"));
    j.Command1[0]->click();
    ASSERT_TRUE(j.SelFlag);
    EXPECT_EQ(j.result()->autoNum, 2);
    EXPECT_EQ(j.result()->billType, QStringLiteral("1002"));

    ui::show(j); // a typed key of a document not listed: refused, the dialog stays
    // Key 3 exists, but its maker X is not in the grant for 1002. The key is checked against the
    // list, not merely against the table.
    j.Text1->setText(QStringLiteral("3"));
    j.Command1[0]->click();
    EXPECT_EQ(dialogs.texts(), QStringList{"无此权限！"});
    EXPECT_TRUE(j.isVisible());
    EXPECT_FALSE(j.SelFlag);
    // The dialog is still open after the refusal, so another key can be entered without showing it
    // again.
    j.Text1->setText(QStringLiteral("1")); // a typed listed key
    j.Command1[0]->click();
    EXPECT_TRUE(j.SelFlag);
    EXPECT_EQ(j.result()->billType, QStringLiteral("1001"));

    ui::show(j); // neither a pick nor a key: nothing chosen
    // The key 1 typed in the last showing must be gone, or this click would choose that document
    // again.
    j.Command1[0]->click();
    EXPECT_FALSE(j.SelFlag);
    EXPECT_FALSE(j.result());
    ui::show(j);
    // Sent as key events rather than by setText, so the field's handling of typing takes part: the
    // letter is dropped and the digit stays.
    QTest::keyClicks(j.Text1, QStringLiteral("a1"));
    EXPECT_EQ(j.Text1->text(), QStringLiteral("1"));
    // The second button gives up the choice even though the field holds 1, a listed key.
    j.Command1[1]->click();
    EXPECT_FALSE(j.SelFlag);
}

TEST_P(DocumentRightsTest, PrintRangeCountsTheDocumentsLines)
{
    document(true, 1, "1001", "L", QDate(2024, 3, 2), "U[用户]");
    FrmPJInputPrint& p = ui::form<FrmPJInputPrint>();
    p.BT = QStringLiteral("应收票据打印");
    p.Document = {core::DocumentSide::Sales, 1, QStringLiteral("1001")};
    struct Case {
        int lines;
        const char* lastPage;
    };
    // Counts the lines inserted so far over all cases, so a case adds just what is missing: 6,
    // then 1, 5 and 1.
    int written = 0;
    // Six lines fill a page and a started page counts in full: 6 lines end on page 1, 7 and 12 on
    // page 2, 13 on page 3.
    for (const Case c : {Case{6, "1"}, Case{7, "2"}, Case{12, "2"}, Case{13, "3"}}) {
        for (; written < c.lines; ++written)
            qm::testing::locked(db()).execute(
                QStringLiteral("INSERT INTO jxcXiaoShouChild (AutoNum, RowCounts, pingzhong) VALUES (1, ?, 'g')"), {written + 1});
        // The form is shown anew for each case, because the last page is worked out from the lines
        // present at that time.
        ui::show(p);
        EXPECT_EQ(p.tEnd->text(), QString::fromLatin1(c.lastPage)) << c.lines;
        EXPECT_EQ(p.windowTitle(), QStringLiteral("应收票据打印"));
        p.cmdNo->click();
        EXPECT_FALSE(p.SelOK);
    }
    // The same key under another type has no lines: the warning, and the range stays.
    p.Document.billType = QStringLiteral("1002");
    // The last case left 3 here. Setting 1 makes it visible whether showing a document without
    // lines changes the field.
    p.tEnd->setText(QStringLiteral("1"));
    ui::show(p);
    // Exactly one text, so the four showings with lines gave no warning.
    EXPECT_EQ(dialogs.texts(), QStringList{"当前单据/报表无明细"});
    EXPECT_EQ(p.tEnd->text(), QStringLiteral("1"));
    p.OptQB->setChecked(true);
    // The warning does not block printing: the dialog can still be confirmed, here for the full
    // range.
    p.cmdYes->click();
    EXPECT_TRUE(p.SelOK);
    EXPECT_TRUE(p.allPages());
}

QM_INSTANTIATE_ENGINES(DocumentRightsTest);

} // namespace
} // namespace qm::documents
