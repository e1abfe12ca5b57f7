/*
 * Tests the partner register and the partners' sub-accounts directly on the database, without a
 * window. Attaching a partner copies the control account's row, takes a number from a stored
 * counter and sets the partner's Lock. Detaching a sub-account and removing a partner both look
 * for rows that still use them and answer with a refusal text. Most expectations therefore read
 * the tables as well as the returned results. Each use that blocks is tried in its own
 * transaction, so one case cannot cause the refusal of the next.
 */
#include "accounts/partners/PartnerRegister.h"
#include "accounts/partners/PartnerSubAccounts.h"
#include "accounts/tests/AccountsFixture.h"
#include "platform/db/DbError.h"
#include "platform/db/Transaction.h"
#include "platform/testing/LockedWrites.h"

using namespace qm;
using namespace qm::accounts;
using qm::accounts::testing::AccountsTest;
using qm::accounts::testing::collect;

namespace {

// A sub-account as the open tab's tree shows it.
PartnerSubAccount shownSubAccount(PartnerSubAccounts& subs, const QString& code)
{
    for (const PartnerSubAccount& s : subs.subAccounts())
        if (s.code == code)
            return s;
    // A code that is not listed comes back with an empty partner name instead of failing here, so
    // the store that receives it gives the verdict.
    return {code, {}};
}

// The register and the partner sub-accounts on a chart with two partner control accounts.
class PartnerStoresTest : public AccountsTest {
protected:
    void SetUp() override
    {
        AccountsTest::SetUp();
        addAccount("1122", "应收账款", "YSZK", false, true);
        addAccount("2202", "应付账款", "YFZK", false, true);
        addPartner(1, QStringLiteral("华东公司"), QStringLiteral("HDGS"));
        addPartner(2, QStringLiteral("xA贸易"), QStringLiteral("XAMY"));
        // Code 5 leaves 3 and 4 free, which gives the proposal of the next code a gap to pass
        // over: 5 + 1 = 6.
        addPartner(5, QStringLiteral("北方公司"), QStringLiteral("BFGS"));
    }
    QString path(const QString& code) { return text(QStringLiteral("SELECT PathName FROM Category WHERE Code = ?"), {code}); }
    // The partner opened under the control account as the tab's list shows it.
    PartnerSubAccounts::Attached attach(const char* control, int partner)
    {
        // Each call builds a new store object, so the next number has to come from the database
        // and cannot be remembered in the object. An unknown partner code yields an empty name.
        return PartnerSubAccounts(db()).attach(QString::fromLatin1(control), partner,
                                               PartnerRegister(db()).partner(partner).value_or(Partner{}).name);
    }
};

} // namespace

TEST_P(PartnerStoresTest, AddProposesTheNextCodeAndRefusesTakenOrEmptyNames)
{
    PartnerRegister reg(db());
    EXPECT_EQ(reg.proposeCode(), 6) << "gaps are not reused";
    qm::testing::locked(db()).execute(QStringLiteral("DELETE FROM IDWldw"));
    EXPECT_EQ(reg.proposeCode(), 1) << "an empty register starts at 1";

    // Adding trims the name and turns the mnemonic into capitals, so " 南方公司 " and "nfgs" are
    // stored as 南方公司 and NFGS.
    EXPECT_TRUE(reg.add({1, QStringLiteral(" 南方公司 "), QStringLiteral("nfgs")}));
    EXPECT_EQ(text(QStringLiteral("SELECT Name || '|' || Zjm FROM IDWldw WHERE ID = 1")), QStringLiteral("南方公司|NFGS"));

    // The blanks at the end do not make it a new name, yet the message quotes the name as it was
    // typed, blanks included.
    const common::StoreResult taken = reg.add({2, QStringLiteral("南方公司  "), {}});
    EXPECT_FALSE(taken);
    EXPECT_EQ(taken.message, QStringLiteral("此代码 <2> 或 名称 <南方公司  > 已经存在!"));
    EXPECT_FALSE(reg.add({1, QStringLiteral("西方公司"), {}})) << "the code is taken";

    // Three blanks trim down to nothing, so they count as an empty name.
    const common::StoreResult unnamed = reg.add({2, QStringLiteral("   "), {}});
    EXPECT_FALSE(unnamed);
    EXPECT_EQ(unnamed.message, QStringLiteral("单位名称不能为空!"));
    EXPECT_FALSE(reg.add({PartnerRegister::kMaxCode + 1, QStringLiteral("西方公司"), {}}));
    // Only the first add left a row; the four refused ones (name taken, code taken, no name, code
    // above the maximum) wrote nothing.
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM IDWldw")), 1);
}

TEST_P(PartnerStoresTest, EditRenamesThePathsOfEverySubAccountTogether)
{
    PartnerSubAccounts subs(db());
    ASSERT_TRUE(attach("1122", 1).result);
    ASSERT_TRUE(attach("2202", 1).result);
    PartnerRegister reg(db());

    // The first argument is the partner as it was loaded, the second the new values. Keeping the
    // name while changing the mnemonic must not count as a clash with the partner's own row.
    EXPECT_TRUE(reg.edit(*reg.partner(1), {1, QStringLiteral("华东公司"), QStringLiteral("hd")}));
    EXPECT_EQ(path(QStringLiteral("1122-1")), QStringLiteral("应收账款\\华东公司"));
    EXPECT_EQ(text(QStringLiteral("SELECT Zjm FROM IDWldw WHERE ID = 1")), QStringLiteral("hd")) << "kept as typed on edit";

    // A path is the control account's name, a backslash and the partner's name. Partner 1 is open
    // under 1122 and 2202, so a single rename has to rewrite both paths, or the two accounts would
    // show different names.
    EXPECT_TRUE(reg.edit(*reg.partner(1), {1, QStringLiteral("华东集团有限公司"), QStringLiteral("HDJT")}));
    EXPECT_EQ(path(QStringLiteral("1122-1")), QStringLiteral("应收账款\\华东集团有限公司"));
    EXPECT_EQ(path(QStringLiteral("2202-1")), QStringLiteral("应付账款\\华东集团有限公司"));

    // The name belongs to partner 5. Reading partner 1 again shows that the refused edit left the
    // earlier name in place.
    const common::StoreResult clash = reg.edit(*reg.partner(1), {1, QStringLiteral("北方公司"), {}});
    EXPECT_EQ(clash.message, QStringLiteral("此代码 <1> 或 名称 <北方公司> 已经存在!"));
    EXPECT_EQ(reg.partner(1)->name, QStringLiteral("华东集团有限公司"));
    // No partner has code 9, so the edit reports that the partner is gone and quotes the name it
    // was handed.
    EXPECT_EQ(reg.edit({9, QStringLiteral("无名"), {}}, {9, QStringLiteral("无名"), {}}).message,
              QStringLiteral("此 无名 单位已经不存在，请退出以便刷新数据!"));
    EXPECT_FALSE(reg.edit({5, QString(), {}}, {5, QString(), {}})) << "an empty name is refused on edit too";
}

TEST_P(PartnerStoresTest, DeleteProbesSubAccountsDraftsReceiptsAndDocuments)
{
    PartnerRegister reg(db());
    struct Case {
        const char* name;
        const char* use; // a row that refers to partner 5
        const char16_t* refusal;
    };
    // Each row reaches partner 5 through a different column. A sub-account has the code as its
    // Name, '5', together with wldw = 1, while drafts, receipts and documents have columns of
    // their own. Both draft cases share one refusal, and so do both document cases.
    const Case cases[] = {
        {"sub-account",
         "INSERT INTO Category (Code, CodeXH, Name, PathName, Layering, Detail, wldw) "
         "VALUES ('1122-9', '11220009', '5', '应收账款\\北方公司', 2, 1, 1)",
         u"此单位已开户,不允许删除!"},
        {"draft endorser", "INSERT INTO HuiPiao (HuiPiaoHM, BeiShuR) VALUES ('H1', 5)", u"此单位已在汇票中登记使用,不允许删除!"},
        {"draft transfer", "INSERT INTO HuiPiao (HuiPiaoHM, ZuanZhangDW) VALUES ('H2', 5)",
         u"此单位已在汇票中登记使用,不允许删除!"},
        {"open receipt", "INSERT INTO Receipt (PJHM, ZFDW, ZF) VALUES ('R1', 5, 0)", u"此单位已在收据中登记使用,不允许删除!"},
        {"sales document", "INSERT INTO jxcXiaoShouMaster (AutoNum, WLDW) VALUES (1, 5)",
         u"此单位已在单据中登记使用,不允许删除!"},
        {"purchase row", "INSERT INTO jxcCaiGouChild (AutoNum, RowCounts, wldw) VALUES (1, 1, 5)",
         u"此单位已在单据中登记使用,不允许删除!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Never committed, so the inserted row is rolled back at the end of each pass. If the
        // sub-account row stayed, the later cases could be refused for it and not for their own
        // use.
        qm::db::Transaction undo(db());
        qm::testing::locked(db()).execute(QString::fromUtf8(c.use));
        EXPECT_EQ(reg.checkRemovable(5).message, QString::fromUtf16(c.refusal));
        // The removal refuses by itself too, so it does not depend on the caller having asked
        // checkRemovable first.
        EXPECT_FALSE(reg.remove(*reg.partner(5)));
    }
    // ZF = 1 marks the receipt as void, whereas R1 above has ZF = 0 and blocks. The row is written
    // outside a transaction, so it is still there when the removal below succeeds.
    qm::testing::locked(db()).execute(QStringLiteral("INSERT INTO Receipt (PJHM, SDDW, ZF) VALUES ('R9', 5, 1)"));
    EXPECT_TRUE(reg.checkRemovable(5)) << "a void receipt keeps nobody";
    // Kept as a copy, because after the first removal reg.partner(5) has no value left to
    // dereference for the second.
    const Partner shown = *reg.partner(5);
    EXPECT_TRUE(reg.remove(shown));
    EXPECT_EQ(reg.remove(shown).message, QStringLiteral("此单位已经不存在，请退出以便刷新数据！"));
}

TEST_P(PartnerStoresTest, FindIgnoresLetterCaseAndStepsThroughTheMatches)
{
    // The search looks for the text anywhere in an entry, from the given index onwards and
    // including it. From 0 it stops at "xA", from 1 at "A1", and from 2 it passes over "b" and
    // stops at 3. Index 4 is past the end and gives -1, with no return to the top. An empty text
    // matches the start index itself.
    const QStringList list = {QStringLiteral("xA"), QStringLiteral("A1"), QStringLiteral("b"), QStringLiteral("南a")};
    EXPECT_EQ(PartnerRegister::findEntry(list, QStringLiteral("A"), 0), 0);
    EXPECT_EQ(PartnerRegister::findEntry(list, QStringLiteral("A"), 1), 1);
    EXPECT_EQ(PartnerRegister::findEntry(list, QStringLiteral("a"), 2), 3) << "lower-case letters match";
    EXPECT_EQ(PartnerRegister::findEntry(list, QStringLiteral("A"), 4), -1);
    EXPECT_EQ(PartnerRegister::findEntry(list, QString(), 2), 2);
}

TEST_P(PartnerStoresTest, AttachNumbersCopiesEveryColumnAndNeverReusesNumbers)
{
    addDimension(QStringLiteral("FZ_Region"), QStringLiteral("地区"));
    // These values are set on the control account so that the copy has something to show; the
    // blanks round the unit have to be gone in the sub-account's row.
    qm::testing::locked(db()).execute(
        QStringLiteral("UPDATE Category SET FZ_Region = 1, Quantity = 1, Unit = ' 吨 ', SurDir = '贷', yhrjz = 1 "
                       "WHERE Code = '2202'"));
    PartnerSubAccounts subs(db());

    const auto first = attach("2202", 1);
    ASSERT_TRUE(first.result) << first.result.message.toStdString();
    EXPECT_EQ(first.code, QStringLiteral("2202-1"));
    const qm::db::RowSet row = db().query(QStringLiteral("SELECT * FROM Category WHERE Code = '2202-1'"));
    // The sort key is the control account's code followed by the number in four digits: 2202 and
    // 0001.
    EXPECT_EQ(row.text(QStringLiteral("CodeXH")), QStringLiteral("22020001"));
    EXPECT_EQ(row.text(QStringLiteral("Name")), QStringLiteral("1"));
    EXPECT_EQ(row.text(QStringLiteral("PathName")), QStringLiteral("应付账款\\华东公司"));
    EXPECT_EQ(row.integer(QStringLiteral("Layering")), 2);
    EXPECT_EQ(row.integer(QStringLiteral("Detail")), 1);
    EXPECT_EQ(row.text(QStringLiteral("ZJM")), QStringLiteral("HDGS"));
    EXPECT_EQ(row.text(QStringLiteral("SurDir")), QStringLiteral("贷"));
    EXPECT_EQ(row.text(QStringLiteral("Unit")), QStringLiteral("吨"));
    EXPECT_EQ(row.integer(QStringLiteral("yhrjz")), 1);
    EXPECT_EQ(row.integer(QStringLiteral("FZ_Region")), 1) << "the dimension flags come along";
    // NextXH holds the number to give out next, so it stands at 2 once 1 is used.
    EXPECT_EQ(count(QStringLiteral("SELECT NextXH FROM CateCodeXH WHERE Code = '2202'")), 2);
    EXPECT_EQ(count(QStringLiteral("SELECT Lock FROM IDWldw WHERE ID = 1")), 1);

    EXPECT_EQ(attach("2202", 1).result.message, QStringLiteral("此单位在此科目中已经存在!"));
    // The refused duplicate before this used up no number, so partner 2 gets 2 and not 3.
    EXPECT_EQ(attach("2202", 2).code, QStringLiteral("2202-2"));
    EXPECT_TRUE(subs.detach(shownSubAccount(subs, QStringLiteral("2202-2"))));
    EXPECT_EQ(attach("2202", 5).code, QStringLiteral("2202-3")) << "detached numbers stay given out";
    EXPECT_EQ(count(QStringLiteral("SELECT Lock FROM IDWldw WHERE ID = 2")), 1) << "a detach leaves the Lock";
}

TEST_P(PartnerStoresTest, NumbersTenAndAThousandKeepTheSortKeyWidth)
{
    PartnerSubAccounts subs(db());
    // Setting the counter directly reaches the two-digit and four-digit numbers without attaching
    // that many partners.
    qm::testing::locked(db()).execute(QStringLiteral("INSERT INTO CateCodeXH (Code, NextXH) VALUES ('1122', 10)"));
    EXPECT_EQ(attach("1122", 1).code, QStringLiteral("1122-10"));
    qm::testing::locked(db()).execute(QStringLiteral("UPDATE CateCodeXH SET NextXH = 1000 WHERE Code = '1122'"));
    EXPECT_EQ(attach("1122", 2).code, QStringLiteral("1122-1000"));
    // Number 10 is padded to 0010 and 1000 needs no padding, so both keys are eight characters
    // long and sort correctly as text.
    EXPECT_EQ(text(QStringLiteral("SELECT CodeXH FROM Category WHERE Code = '1122-10'")), QStringLiteral("11220010"));
    EXPECT_EQ(text(QStringLiteral("SELECT CodeXH FROM Category WHERE Code = '1122-1000'")), QStringLiteral("11221000"));
    EXPECT_EQ(count(QStringLiteral("SELECT NextXH FROM CateCodeXH WHERE Code = '1122'")), 1001);
}

TEST_P(PartnerStoresTest, AFailedAttachLeavesNothingBehind)
{
    // A path that another account holds already makes the insert fail after the counter moved.
    addAccount("1122-5", "华东公司", "");
    // With the counter at 7 the failing attach works on 1122-7, a code that nothing else here
    // uses, so a leftover row would be easy to tell.
    qm::testing::locked(db()).execute(QStringLiteral("INSERT INTO CateCodeXH (Code, NextXH) VALUES ('1122', 7)"));
    PartnerSubAccounts subs(db());
    // The clash comes out as an exception and not as a refusal in the result. The counter (7 and
    // not 8), the Lock and the new row are then checked together, because the three writes must
    // stand or fall as one.
    EXPECT_THROW(attach("1122", 1), qm::db::DbError);
    EXPECT_EQ(count(QStringLiteral("SELECT NextXH FROM CateCodeXH WHERE Code = '1122'")), 7);
    EXPECT_EQ(count(QStringLiteral("SELECT Lock FROM IDWldw WHERE ID = 1")), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM Category WHERE Code = '1122-7'")), 0);
    // A control account that does not exist is an ordinary refusal and throws nothing.
    EXPECT_EQ(attach("9999", 1).result.message, PartnerSubAccounts::kAccountGone);
}

TEST_P(PartnerStoresTest, DetachProbesEveryTableThatUsesTheCode)
{
    PartnerSubAccounts subs(db());
    ASSERT_EQ(attach("1122", 1).code, QStringLiteral("1122-1"));
    // Read once and used for every attempt: detach takes the sub-account as the tree showed it and
    // looks at the tables again itself.
    const PartnerSubAccount shown = shownSubAccount(subs, QStringLiteral("1122-1"));
    // The voucher case stores the code with trailing blanks, '1122-1   ', and has to be found all
    // the same.
    struct Case {
        const char* name;
        const char* use;
        const char16_t* refusal;
    };
    // clang-format off
    const Case cases[] = {
        {"opening balance", "INSERT INTO CateQCSurplus (Code, Surplus) VALUES ('1122-1', 5)",
         u"此科目已经在期初余额中使用！ 不能删除此科目!"},
        {"template", "INSERT INTO CerTempChild (TempID, RowID, ClassCode) VALUES ('T', 1, '1122-1')",
         u"此科目已经在模板凭证中使用！ 不能删除此科目!"},
        {"automatic voucher", "INSERT INTO AutoCerChild (pzlx, CerID, RowID, ClassCode) VALUES (1, 'A', 1, '1122-1')",
         u"此科目已经在期末自定义凭证中使用！ 不能删除此科目!"},
        {"voucher line", "INSERT INTO CerDetail (AutoNum, RowsCount, ClassCate) VALUES (1, 1, '1122-1   ')",
         u"此科目 1122-1 已生成凭证，不能删除！"},
        {"open receipt", "INSERT INTO Receipt (PJHM, ZFKM, ZF) VALUES ('R1', '1122-1', 0)", u"此科目 1122-1 已在收据中使用，不能删除！"},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Rolled back at the end of each pass, so the sub-account is met by one use at a time and
        // each refusal text can be tied to its own table.
        qm::db::Transaction undo(db());
        qm::testing::locked(db()).execute(QString::fromUtf8(c.use));
        EXPECT_EQ(subs.detach(shown).message, QString::fromUtf16(c.refusal));
    }
    qm::testing::locked(db()).execute(QStringLiteral("INSERT INTO Receipt (PJHM, SDKM, ZF) VALUES ('R2', '1122-1', 1)"));
    EXPECT_TRUE(subs.detach(shown));
    // The code no longer exists after the first detach, so a second one from the same stale record
    // reports that the account is gone.
    EXPECT_EQ(subs.detach(shown).message, PartnerSubAccounts::kAccountGone);
}

TEST_P(PartnerStoresTest, TheTreeListsControlAccountsAndSubAccountsByName)
{
    PartnerSubAccounts subs(db());
    attach("1122", 1);
    attach("1122", 2);
    const QVector<ControlAccount> controls = subs.controlAccounts();
    // By code 1122 would stand first. The order is by name, which puts 应付账款 (2202) ahead of 应收账款
    // (1122).
    EXPECT_EQ(collect(controls, &ControlAccount::code), (QStringList{"2202", "1122"}));
    const QVector<PartnerSubAccount> list = subs.subAccounts();
    ASSERT_EQ(list.size(), 2);
    // Partner 2 was attached second and has the higher code, yet xA贸易 sorts ahead of 华东公司.
    EXPECT_EQ(list.at(0).partnerName, QStringLiteral("xA贸易"));
    EXPECT_EQ(list.at(0).code, QStringLiteral("1122-2"));
}

QM_INSTANTIATE_ENGINES(PartnerStoresTest);
