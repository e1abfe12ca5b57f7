/*
 * Tests the store behind the account editor on each database engine: numbering of sub-accounts,
 * refusals, renames that reach lower levels, and settings locked by use. A test seeds rows through
 * the fixture or by SQL, builds a draft with subAccount or editOf, saves it and reads the row back
 * with find. editOf copies the stored row at the moment of the call. Whether rows are seeded
 * before or after it therefore decides if the draft stands for a current window or a stale one.
 */
#include "accounts/chart/AccountEditorStore.h"
#include "platform/testing/LockedWrites.h"
#include "accounts/tests/AccountsFixture.h"

#include "platform/db/DbError.h"

using namespace qm::accounts;
using qm::accounts::testing::AccountsTest;

namespace {

// Each test starts from three first-level accounts, none of them a detail account, so sub-accounts
// can be added below them.
class AccountEditorStoreTest : public AccountsTest {
protected:
    void SetUp() override
    {
        // The base set-up comes first, because the accounts are added to the database it prepares.
        AccountsTest::SetUp();
        addAccount({QStringLiteral("1001"), QStringLiteral("库存现金"), false});
        addAccount({QStringLiteral("1002"), QStringLiteral("银行存款"), false});
        addAccount({QStringLiteral("2202"), QStringLiteral("应付账款"), false});
    }

    // In Add mode cateCode names the parent, and the draft's own code stays unset because the
    // store assigns it. The class follows the parent's first digit, so a parent 1002-1 gives type
    // 1.
    AccountDraft subAccount(const QString& parent, const QString& name) const
    {
        AccountDraft d;
        d.mode = EditMode::Add;
        d.cateCode = parent;
        d.settings.name = name;
        d.settings.type = parent.left(1).toInt();
        d.settings.detail = true;
        return d;
    }

    // In Edit mode cateCode names the account itself. The account has to exist already, since
    // value() throws on an empty find. The read part records the row as it stood when the draft
    // was made.
    AccountDraft editOf(const QString& code)
    {
        AccountEditorStore store(db());
        AccountDraft d;
        d.mode = EditMode::Edit;
        d.cateCode = code;
        d.settings = store.find(code).value().settings;
        d.read = qm::common::CodedEditorStore::asRead(db(), QStringLiteral("Category"), code);
        return d;
    }

    // The counter holds the number the next sub-account will get, not the last one given.
    int nextXH(const QString& code) { return count(QStringLiteral("SELECT NextXH FROM CateCodeXH WHERE Code = ?"), {code}); }
};

} // namespace

TEST_P(AccountEditorStoreTest, NumbersFromTheCounterRow)
{
    // Account 1001 has no sub-accounts, so counting them would propose 1001-1. The counter row has
    // to win and give 1001-3.
    qm::testing::locked(db()).execute(QStringLiteral("INSERT INTO CateCodeXH (Code, NextXH) VALUES ('1001', 3)"));
    AccountEditorStore store(db());
    EXPECT_EQ(store.prepare(QStringLiteral("1001"), EditMode::Add).proposedCode, QStringLiteral("1001-3"));

    const SaveResult r = store.save(subAccount(QStringLiteral("1001"), QStringLiteral("零用金")));
    ASSERT_TRUE(r.result.ok) << r.result.message.toStdString();
    EXPECT_EQ(r.value, QStringLiteral("1001-3"));
    const AccountRow row = store.find(r.value).value();
    // The parent's key 1001 is followed by the number 3 padded to four digits.
    EXPECT_EQ(row.codeXH, QStringLiteral("10010003"));
    EXPECT_EQ(row.pathName, QStringLiteral("库存现金\\零用金"));
    EXPECT_EQ(row.layering, 2);
    // Saving takes 3 and moves the counter on, whereas prepare above has only proposed it.
    EXPECT_EQ(nextXH(QStringLiteral("1001")), 4);
}

// Account 1002 has two direct sub-accounts, so the next number is 3; counting the whole branch of
// five would give 6. Below 1002-1 there are again two direct ones and a deeper one that must not
// count, so 3 is right there as well and 4 would be wrong.
TEST_P(AccountEditorStoreTest, NumbersFromTheCountOfDirectSubAccountsWithoutACounterRow)
{
    addAccount({QStringLiteral("1002-1"), QStringLiteral("工商银行"), false});
    addAccount({QStringLiteral("1002-2"), QStringLiteral("建设银行")});
    addAccount({QStringLiteral("1002-1-1"), QStringLiteral("基本户")});
    addAccount({QStringLiteral("1002-1-2"), QStringLiteral("一般户"), false});
    addAccount({QStringLiteral("1002-1-2-1"), QStringLiteral("美元")}); // not a direct sub-account

    AccountEditorStore store(db());
    SaveResult first = store.save(subAccount(QStringLiteral("1002"), QStringLiteral("农业银行")));
    ASSERT_TRUE(first.result.ok) << first.result.message.toStdString();
    EXPECT_EQ(first.value, QStringLiteral("1002-3"));
    // The first save leaves a counter row behind, so later numbers no longer depend on the count.
    EXPECT_EQ(nextXH(QStringLiteral("1002")), 4);

    EXPECT_EQ(store.prepare(QStringLiteral("1002-1"), EditMode::Add).proposedCode, QStringLiteral("1002-1-3"));
    SaveResult second = store.save(subAccount(QStringLiteral("1002-1"), QStringLiteral("专用户")));
    ASSERT_TRUE(second.result.ok);
    EXPECT_EQ(second.value, QStringLiteral("1002-1-3"));
    // Each level adds four digits to the key: 1002, then 0001, then 0003.
    EXPECT_EQ(store.find(second.value)->codeXH, QStringLiteral("100200010003"));
    EXPECT_EQ(store.find(second.value)->layering, 3);
    EXPECT_EQ(nextXH(QStringLiteral("1002-1")), 4);
}

// A proposed code is no reservation. The save numbers afresh, finds 1001-3 taken, gives 1001-4 and
// leaves the counter at 5, past both numbers.
TEST_P(AccountEditorStoreTest, ANumberTakenMeanwhileIsPassedOver)
{
    qm::testing::locked(db()).execute(QStringLiteral("INSERT INTO CateCodeXH (Code, NextXH) VALUES ('1001', 3)"));
    AccountEditorStore store(db());
    const QString proposed = store.prepare(QStringLiteral("1001"), EditMode::Add).proposedCode;
    addAccount({QStringLiteral("1001-3"), QStringLiteral("别人加的")}); // another workstation

    const SaveResult r = store.save(subAccount(QStringLiteral("1001"), QStringLiteral("零用金")));
    ASSERT_TRUE(r.result.ok) << r.result.message.toStdString();
    EXPECT_EQ(proposed, QStringLiteral("1001-3"));
    EXPECT_EQ(r.value, QStringLiteral("1001-4"));
    EXPECT_EQ(nextXH(QStringLiteral("1001")), 5);
}

TEST_P(AccountEditorStoreTest, NumberingAndSavingAreOneTransaction)
{
    // A save that fails while writing the row leaves the counter as it was.
    qm::testing::locked(db()).execute(QStringLiteral("INSERT INTO CateCodeXH (Code, NextXH) VALUES ('1001', 3)"));
    // The index supplies the failure. Account 1002 holds the mnemonic DUP, so writing a second row
    // with it breaks uniqueness in the database, a case that surfaces as a DbError and not as a
    // refusal message.
    qm::testing::locked(db()).execute(QStringLiteral("CREATE UNIQUE INDEX Category_ZJM_test ON Category (ZJM)"));
    qm::testing::locked(db()).execute(QStringLiteral("UPDATE Category SET ZJM = 'DUP' WHERE Code = '1002'"));
    AccountDraft d = subAccount(QStringLiteral("1001"), QStringLiteral("零用金"));
    d.settings.zjm = QStringLiteral("DUP");
    AccountEditorStore store(db());
    EXPECT_THROW(store.save(d), qm::db::DbError);
    // The number 3 is free again and no sub-account row remains. A depth of 0 shows that the
    // exception has not left a transaction open, which would swallow the work that follows on this
    // connection.
    EXPECT_EQ(nextXH(QStringLiteral("1001")), 3);
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM Category WHERE Code LIKE '1001-%'")), 0);
    EXPECT_EQ(db().transactionDepth(), 0);
}

TEST_P(AccountEditorStoreTest, SaveChecksInOrderWithTheirMessages)
{
    addAccount({QStringLiteral("1001-1"), QStringLiteral("零用金")});
    addAccount({QStringLiteral("1122"), QStringLiteral("应收账款"), false, 0, true}); // partner control account

    // With cateCode left empty the draft stands for a first-level account, and its code is the one
    // typed.
    const auto firstLevel = [](const QString& code, const QString& name) {
        AccountDraft d;
        d.settings.code = code;
        d.settings.name = name;
        d.settings.type = 1;
        return d;
    };
    struct Row {
        const char* name;
        AccountDraft draft;
        QString message;
    };
    // The drafts use 1003, a free code, and a free name, so the defect under test is what causes
    // the refusal.
    AccountDraft noClass = firstLevel(QStringLiteral("1003"), QStringLiteral("备用金"));
    noClass.settings.type.reset();
    AccountDraft noUnit = firstLevel(QStringLiteral("1003"), QStringLiteral("备用金"));
    noUnit.settings.quantity = true;
    // This draft has two defects, a blank name and no class. The message it gets shows which check
    // runs first.
    AccountDraft noNameAndNoClass = firstLevel(QStringLiteral("1003"), QStringLiteral("  "));
    noNameAndNoClass.settings.type.reset();
    // The first rows fail on the draft alone; the later ones need the seeded accounts. Account
    // 1009 does not exist, 1001-1 is a detail account, and 1122 keeps partners, so none of the
    // three can take a sub-account here.
    const Row rows[] = {
        {"empty code", firstLevel(QStringLiteral(" "), QStringLiteral("备用金")), QStringLiteral("科目代码不能为空!")},
        {"empty name before missing class", noNameAndNoClass, QStringLiteral("科目名称不能为空字符!")},
        {"numeric name", firstLevel(QStringLiteral("1003"), QStringLiteral(" 12 ")), QStringLiteral("科目名称不能为数字!")},
        {"backslash in name", firstLevel(QStringLiteral("1003"), QStringLiteral("备用\\金")),
         QStringLiteral("科目名称中不能含有字符“\\”!")},
        {"no class", noClass, QStringLiteral("科目类型，未选择!")},
        {"quantity without unit", noUnit, QStringLiteral("计量单位不能为空字符!")},
        {"first-level code of three digits", firstLevel(QStringLiteral("100"), QStringLiteral("备用金")),
         QStringLiteral("一级科目代码必须是4位数字!")},
        {"path taken", firstLevel(QStringLiteral("1003"), QStringLiteral("库存现金")),
         QStringLiteral("科目名称  [ 库存现金 ]  已经存在!")},
        {"code taken", firstLevel(QStringLiteral("1001"), QStringLiteral("备用金")), QStringLiteral("科目代码 [1001] 已存在!")},
        {"sibling path taken", subAccount(QStringLiteral("1001"), QStringLiteral("零用金")),
         QStringLiteral("科目名称  [ 零用金 ]  已经存在!")},
        {"parent gone", subAccount(QStringLiteral("1009"), QStringLiteral("备用金")), QStringLiteral("父级科目代码已不存在!")},
        {"parent is a leaf", subAccount(QStringLiteral("1001-1"), QStringLiteral("甲")),
         QStringLiteral("其 [1001-1] 为明细科目，不能增加子科目！")},
        {"parent keeps partners", subAccount(QStringLiteral("1122"), QStringLiteral("甲")),
         QStringLiteral("此科目 [应收账款] 为往来单位科目，不能在此增加下级科目!,请到往来单位管理中使用此科目")},
    };
    AccountEditorStore store(db());
    // Counted after seeding, so the comparison at the end covers just what the refused saves might
    // have written.
    const int before = count(QStringLiteral("SELECT count(*) FROM Category"));
    // The rows share one database. That works because a refused save changes nothing that a later
    // row could meet.
    for (const Row& r : rows) {
        const SaveResult result = store.save(r.draft);
        EXPECT_FALSE(result.result.ok) << r.name;
        EXPECT_EQ(result.result.message, r.message) << r.name;
        EXPECT_EQ(result.result.icon, qm::ui::Icon::Exclamation) << r.name;
    }
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM Category")), before);
    // Refused sub-account drafts must not leave a counter row either, or a number would be used up
    // for an account that was never made.
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM CateCodeXH")), 0);
}

// A first-level account has no parent key or path to extend, so its sort key is the code, its path
// is the bare name and its level is 1.
TEST_P(AccountEditorStoreTest, FirstLevelAccountTakesItsCodeAsSortKey)
{
    AccountDraft d;
    d.settings.code = QStringLiteral("1012");
    d.settings.name = QStringLiteral("其他货币资金");
    d.settings.type = 1;
    d.settings.detail = true;
    d.settings.surDir = kDebit;
    d.settings.journal = Journal::Bank;
    d.settings.occurrence = Occurrence::DebitOnly;
    AccountEditorStore store(db());
    ASSERT_TRUE(store.save(d).result.ok);
    const AccountRow row = store.find(QStringLiteral("1012")).value();
    EXPECT_EQ(row.codeXH, QStringLiteral("1012"));
    EXPECT_EQ(row.pathName, QStringLiteral("其他货币资金"));
    EXPECT_EQ(row.layering, 1);
    EXPECT_EQ(row.settings.journal, Journal::Bank);
    EXPECT_EQ(row.settings.occurrence, Occurrence::DebitOnly);
    // The bank journal sets one of these four columns and the debit-only rule another. A sum of 2
    // shows that the two opposite flags stay at 0.
    EXPECT_EQ(count(QStringLiteral("SELECT jffs + dffs + XjRjz + yhrjz FROM Category WHERE Code = '1012'")), 2);
}

// Paths are stored in full on each account, so renaming one has to rewrite the paths of the whole
// branch below it. Codes, sort keys and levels do not depend on names and must stay as they are.
TEST_P(AccountEditorStoreTest, RenameCarriesDownToTheSubAccountsPaths)
{
    addAccount({QStringLiteral("1002-1"), QStringLiteral("工商银行"), false});
    addAccount({QStringLiteral("1002-1-1"), QStringLiteral("基本户")});
    addPartner(7, QStringLiteral("华东公司"));
    // This account lies outside the renamed branch. Its name is the partner's ID, and its stored
    // path keeps that ID instead of the partner's name.
    addAccount({QStringLiteral("2202-1"), QStringLiteral("7"), true, 0, true});

    AccountDraft d = editOf(QStringLiteral("1002"));
    d.settings.name = QStringLiteral("银行存款项");
    AccountEditorStore store(db());
    const SaveResult r = store.save(d);
    ASSERT_TRUE(r.result.ok) << r.result.message.toStdString();
    EXPECT_EQ(store.find(QStringLiteral("1002"))->pathName, QStringLiteral("银行存款项"));
    EXPECT_EQ(store.find(QStringLiteral("1002-1"))->pathName, QStringLiteral("银行存款项\\工商银行"));
    EXPECT_EQ(store.find(QStringLiteral("1002-1-1"))->pathName, QStringLiteral("银行存款项\\工商银行\\基本户"));
    EXPECT_EQ(store.find(QStringLiteral("1002-1-1"))->layering, 3);
    EXPECT_EQ(store.find(QStringLiteral("1002"))->codeXH, QStringLiteral("1002"));

    // A second-level rename: only its own branch moves.
    AccountDraft second = editOf(QStringLiteral("1002-1"));
    // The draft is made after the first save and so starts from the path already changed. Only the
    // middle part is replaced: the part above it keeps the new name of 1002, and the part below
    // keeps its own.
    second.settings.name = QStringLiteral("工行");
    ASSERT_TRUE(store.save(second).result.ok);
    EXPECT_EQ(store.find(QStringLiteral("1002-1-1"))->pathName, QStringLiteral("银行存款项\\工行\\基本户"));
    EXPECT_EQ(store.find(QStringLiteral("2202-1"))->pathName, QStringLiteral("应付账款\\7"));
}

TEST_P(AccountEditorStoreTest, EditRefusals)
{
    addAccount({QStringLiteral("1002-1"), QStringLiteral("工商银行")});
    addAccount({QStringLiteral("1001-1"), QStringLiteral("零用金")});
    qm::testing::locked(db()).execute(QStringLiteral("INSERT INTO ItemCate (ItemID, CateCode) VALUES (1, '1001-1')"));
    AccountEditorStore store(db());

    AccountDraft parentAsLeaf = editOf(QStringLiteral("1002"));
    // Account 1002 already has 1002-1 below it, and a detail account cannot have sub-accounts.
    parentAsLeaf.settings.detail = true;
    EXPECT_EQ(store.save(parentAsLeaf).result.message, QStringLiteral("此科目存在下级科目，不能设置为明细科目！"));

    // The project locks the account's settings, so the stored project flag (off) stands.
    AccountDraft projectOpened = editOf(QStringLiteral("1001-1"));
    // The draft is saved unchanged and still refused: the ItemCate row for 1001-1 is reason
    // enough.
    EXPECT_EQ(store.save(projectOpened).result.message, QStringLiteral("此科目已有项目开户！"));

    AccountDraft renamedToSibling = editOf(QStringLiteral("1001"));
    // The path of a first-level account is its name, so taking the name of 1002 collides with that
    // account's path.
    renamedToSibling.settings.name = QStringLiteral("银行存款");
    EXPECT_EQ(store.save(renamedToSibling).result.message, QStringLiteral("科目名称  [ 银行存款 ]  已经存在!"));

    // The draft is made while the account still exists, then the account is deleted, as when
    // someone else removes it while the editor is open. Clearing ItemCate as well leaves the
    // missing account as the one ground for refusal.
    AccountDraft gone = editOf(QStringLiteral("1001-1"));
    qm::testing::locked(db()).execute(QStringLiteral("DELETE FROM ItemCate"));
    qm::testing::locked(db()).execute(QStringLiteral("DELETE FROM Category WHERE Code = '1001-1'"));
    const SaveResult r = store.save(gone);
    EXPECT_EQ(r.result.message, QStringLiteral("此科目已经不存在！ 请刷新会计科目!"));
    // This answer carries a different icon from the refusals in the table of save checks, so it is
    // tested apart.
    EXPECT_EQ(r.result.icon, qm::ui::Icon::Question);
}

TEST_P(AccountEditorStoreTest, UsageLocksKeepTheStoredSettings)
{
    addAccount({QStringLiteral("1002-1"), QStringLiteral("工商银行")});
    // One voucher line on the account is enough to lock five groups of settings. The direction is
    // not among them, since it depends on an opening balance.
    qm::testing::locked(db()).execute(
        QStringLiteral("INSERT INTO CerDetail (AutoNum, RowsCount, ClassCate) VALUES (1, 1, '1002-1')"));
    AccountEditorStore store(db());
    const EditorPreparation prep = store.prepare(QStringLiteral("1002-1"), EditMode::Edit);
    EXPECT_EQ(prep.caption, QStringLiteral("编辑 1002-1 [工商银行] 科目"));
    EXPECT_TRUE(prep.locks.quantity && prep.locks.journal && prep.locks.draft && prep.locks.accounting && prep.locks.detail);
    EXPECT_FALSE(prep.locks.direction);

    // The window would have disabled them; a stale window must not change them either.
    AccountDraft d = editOf(QStringLiteral("1002-1"));
    // The draft mixes permitted changes, the name and the direction, with locked ones: quantity,
    // journal and detail. The save succeeds, writes the first kind and silently keeps the stored
    // values for the second.
    d.settings.name = QStringLiteral("工行");
    d.settings.quantity = true;
    d.settings.unit = QStringLiteral("元");
    d.settings.journal = Journal::Bank;
    d.settings.detail = false;
    d.settings.surDir = kCredit;
    ASSERT_TRUE(store.save(d).result.ok);
    const AccountRow row = store.find(QStringLiteral("1002-1")).value();
    EXPECT_EQ(row.name(), QStringLiteral("工行"));
    EXPECT_FALSE(row.settings.quantity);
    EXPECT_EQ(row.settings.journal, Journal::None);
    EXPECT_TRUE(row.settings.detail);
    EXPECT_EQ(row.settings.surDir, kCredit); // no opening balance: the direction may change

    qm::testing::locked(db()).execute(
        QStringLiteral("INSERT INTO CateQCSurplus (Code, JZMonth, Surplus) VALUES ('1002-1', 1, 100)"));
    // The opening balance just inserted now locks the direction, which could still be changed a
    // moment ago.
    EXPECT_TRUE(store.prepare(QStringLiteral("1002-1"), EditMode::Edit).locks.direction);
    // A parent: voucher lines and opening balances of the accounts below it lock it as well.
    const EditorLocks parent = store.usageLocks(store.find(QStringLiteral("1002")).value());
    // Account 1002 has no voucher line or balance of its own, so these locks come from 1002-1. Its
    // partner lock stays off, as no partner sub-account hangs below it.
    EXPECT_TRUE(parent.detail && parent.quantity && parent.direction);
    EXPECT_FALSE(parent.partner);
}

TEST_P(AccountEditorStoreTest, APartnerControlAccountWithPartnersKeepsItsFlags)
{
    addAccount({QStringLiteral("1122"), QStringLiteral("应收账款"), false, 0, true});
    AccountEditorStore store(db());
    // The partner flag alone locks nothing; the lock needs a partner sub-account below.
    EXPECT_FALSE(store.usageLocks(store.find(QStringLiteral("1122")).value()).partner);
    // An editor opened before the account gained its first partner sub-account.
    AccountDraft stale = editOf(QStringLiteral("1122"));
    // The flag is switched off in the draft while that is still allowed, and the sub-account
    // follows afterwards, so the save meets a lock the draft knew nothing of.
    stale.settings.wldw = false;
    addAccount({QStringLiteral("1122-1"), QStringLiteral("7"), true, 0, true});
    const EditorLocks locks = store.usageLocks(store.find(QStringLiteral("1122")).value());
    EXPECT_TRUE(locks.partner);
    EXPECT_TRUE(locks.detail);

    // The save is accepted, as with the other usage locks, and the stored flag outlives the
    // draft's value.
    const SaveResult saved = store.save(stale);
    ASSERT_TRUE(saved.result.ok) << saved.result.message.toStdString();
    EXPECT_TRUE(store.find(QStringLiteral("1122"))->settings.wldw) << "the partner flag stays while partners hang below";
}

// The draft setting can be held by one account at a time. It is offered while nobody holds it, and
// later only to the holder, which has to be able to give it up again.
TEST_P(AccountEditorStoreTest, OnlyOneAccountKeepsDrafts)
{
    AccountEditorStore store(db());
    EXPECT_TRUE(store.prepare(QString(), EditMode::Add).draftAvailable);
    AccountDraft holder = editOf(QStringLiteral("1001"));
    holder.settings.hpgl = true;
    ASSERT_TRUE(store.save(holder).result.ok);

    // With 1001 as holder, a new account and 1002 are both denied the setting, while 1001 itself
    // still sees it as available.
    EXPECT_FALSE(store.prepare(QString(), EditMode::Add).draftAvailable);
    EXPECT_FALSE(store.prepare(QStringLiteral("1002"), EditMode::Edit).draftAvailable);
    EXPECT_TRUE(store.prepare(QStringLiteral("1001"), EditMode::Edit).draftAvailable);

    AccountDraft second = editOf(QStringLiteral("1002"));
    second.settings.hpgl = true;
    // A second holder is refused outright. Usage locks differ: there the save goes through and the
    // locked value is dropped.
    EXPECT_FALSE(store.save(second).result.ok);
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM Category WHERE HPGL = 1")), 1);
}

TEST_P(AccountEditorStoreTest, DimensionFlagsAreReadAndWritten)
{
    addDimension(QStringLiteral("FZ_Region"), QStringLiteral("地区"));
    AccountEditorStore store(db());
    ASSERT_EQ(store.dimensions().size(), 1);
    AccountDraft d = subAccount(QStringLiteral("1002"), QStringLiteral("工商银行"));
    // Dimension flags are keyed by the field name of the registered dimension, here FZ_Region.
    d.settings.dimensions.insert(QStringLiteral("FZ_Region"), true);
    d.settings.cashrun = true;
    const SaveResult r = store.save(d);
    ASSERT_TRUE(r.result.ok) << r.result.message.toStdString();
    const AccountRow row = store.find(r.value).value();
    EXPECT_TRUE(row.settings.dimensions.value(QStringLiteral("FZ_Region")));
    EXPECT_TRUE(row.settings.cashrun);

    // Parts left disabled are not written.
    AccountDraft off = editOf(r.value);
    off.settings.dimensions.insert(QStringLiteral("FZ_Region"), false);
    // With this part marked as disabled the store ignores the draft's false for the dimension. The
    // save still succeeds and the stored true remains.
    off.parts.accounting = false;
    ASSERT_TRUE(store.save(off).result.ok);
    EXPECT_TRUE(store.find(r.value)->settings.dimensions.value(QStringLiteral("FZ_Region")));
}

TEST_P(AccountEditorStoreTest, PreparationCaptions)
{
    AccountEditorStore store(db());
    const EditorPreparation first = store.prepare(QString(), EditMode::Add);
    // An account that cannot be found gets the same caption, as the last case below shows, so the
    // caption does not tell the two apart; there the missing row does.
    EXPECT_EQ(first.caption, QStringLiteral("科目编辑"));
    EXPECT_TRUE(first.codeEditable);
    // Four characters match the rule that first-level codes have four digits.
    EXPECT_EQ(first.codeMaxLength, 4);

    const EditorPreparation sub = store.prepare(QStringLiteral("1001"), EditMode::Add);
    EXPECT_EQ(sub.caption, QStringLiteral("增加 1001 [库存现金] 子科目"));
    EXPECT_FALSE(sub.codeEditable);
    // With neither a counter row nor sub-accounts, numbering starts at 1.
    EXPECT_EQ(sub.proposedCode, QStringLiteral("1001-1"));
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM CateCodeXH")), 0); // nothing reserved

    // Account 1009 does not exist. Preparing it does not throw but returns a general caption and
    // no row, which a caller has to test for.
    const EditorPreparation gone = store.prepare(QStringLiteral("1009"), EditMode::Edit);
    EXPECT_EQ(gone.caption, QStringLiteral("科目编辑"));
    EXPECT_FALSE(gone.row);
    EXPECT_EQ(store.classes().size(), 5);
    // Position 4 is also the class position that classRuleForCode gives for codes starting with 5,
    // so the order of this list matters.
    EXPECT_EQ(store.classes().at(4).name, QStringLiteral("损益类"));
}

// The parameterised tests above run through this instantiation, which supplies the engines.
QM_INSTANTIATE_ENGINES(AccountEditorStoreTest);
