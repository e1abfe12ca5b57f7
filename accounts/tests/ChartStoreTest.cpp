/*
 * Exercises ChartStore against a test database holding a small chart of accounts: reading the tree
 * and the lists, checking a parent before a sub-account is added, and deleting an account. SetUp
 * lays down the same accounts before each test; the tests then add uses of an account with direct
 * SQL, call the store, and compare its messages and the stored rows. Delete tests pass a callback
 * in place of the user's answer, so they can also record the question or change the database while
 * it is open.
 */
#include "accounts/chart/ChartStore.h"
#include "accounts/tests/AccountsFixture.h"
#include "platform/testing/LockedWrites.h"

#include "platform/db/DbError.h"

using namespace qm;
using namespace qm::accounts;
using qm::accounts::testing::AccountsTest;
using qm::accounts::testing::collect;

namespace {

class ChartStoreTest : public AccountsTest {
protected:
    // The chart covers the cases the tests tell apart: detail accounts such as 1001, summary
    // accounts such as 1002 with two levels below it, the partner account 1122, and 6001 under
    // class 9. A changed entry here changes the expected lists of several tests.
    void SetUp() override
    {
        AccountsTest::SetUp();
        addAccount({QStringLiteral("1001"), QStringLiteral("库存现金")});
        addAccount({QStringLiteral("1002"), QStringLiteral("银行存款"), false});
        addAccount({QStringLiteral("1002-1"), QStringLiteral("工商银行"), false});
        addAccount({QStringLiteral("1002-1-1"), QStringLiteral("基本户")});
        addAccount({QStringLiteral("1002-2"), QStringLiteral("建设银行")});
        addAccount({QStringLiteral("1122"), QStringLiteral("应收账款"), false, 0, true});
        addPartner(7, QStringLiteral("华东公司"), QStringLiteral("HDGS"));
        // A partner's sub-account carries the partner's number as its name: 7 is the partner 华东公司
        // added just before.
        addAccount({QStringLiteral("1122-1"), QStringLiteral("7"), true, 0, true});
        addAccount({QStringLiteral("2202"), QStringLiteral("应付账款")});
        addAccount({QStringLiteral("6001"), QStringLiteral("无类科目"), true, 9});
    }

    static QStringList codes(const QVector<ChartAccount>& accounts) { return collect(accounts, &ChartAccount::code); }
    // Walks the row set to its end by moving its cursor, so hand it a result that is not read
    // again afterwards.
    static QStringList codes(qm::db::RowSet rs)
    {
        QStringList out;
        for (; !rs.eof(); rs.moveNext())
            out << rs.text(QStringLiteral("Code"));
        return out;
    }
    // The callback keeps the bare pointer asked, so that list must outlive it. Without a list the
    // question is answered but not recorded.
    static ChartStore::Confirm answer(bool yes, QStringList* asked = nullptr)
    {
        return [yes, asked](const QString& question) {
            if (asked)
                *asked << question;
            return yes;
        };
    }
};

} // namespace

TEST_P(ChartStoreTest, TreeLeavesOutPartnerSubAccountsAndUnknownClasses)
{
    ChartStore store(db());
    // Guards the loop at the end of this test, which would pass without checking anything if the
    // store returned no classes.
    ASSERT_EQ(store.classes().size(), 5);
    EXPECT_EQ(codes(store.firstLevelAccounts(1)), (QStringList{"1001", "1002", "1122"}));
    // The whole subtree comes back, not just the next level, and each account stands directly
    // before its own sub-accounts.
    EXPECT_EQ(codes(store.lowerAccounts(QStringLiteral("1002"))), (QStringList{"1002-1", "1002-1-1", "1002-2"}));
    // 1122-1 exists below 1122 but belongs to a partner, so the result is empty although the
    // account is not a detail account.
    EXPECT_TRUE(store.lowerAccounts(QStringLiteral("1122")).isEmpty());
    for (const AccountClass& c : store.classes())
        EXPECT_FALSE(codes(store.firstLevelAccounts(c.id)).contains(QStringLiteral("6001")));
}

TEST_P(ChartStoreTest, ListPerKindOfNode)
{
    ChartStore store(db());
    const QStringList fields = {QStringLiteral("Code"), QStringLiteral("Name"), QStringLiteral("detail")};
    // The root selection is not narrowed by class, so 6001 appears here although the tree has no
    // place for it. The partner sub-account 1122-1 is left out of this list too.
    EXPECT_EQ(codes(store.listAccounts(ChartSelection::root(), fields)),
              (QStringList{"1001", "1002", "1002-1", "1002-1-1", "1002-2", "1122", "2202", "6001"}));
    EXPECT_EQ(codes(store.listAccounts(ChartSelection::ofClass(1), fields)),
              (QStringList{"1001", "1002", "1002-1", "1002-1-1", "1002-2", "1122"}));
    EXPECT_EQ(codes(store.listAccounts(ChartSelection::ofAccount(QStringLiteral("1002")), fields)),
              (QStringList{"1002-1", "1002-1-1", "1002-2"}));
    const qm::db::RowSet one = store.listAccount(QStringLiteral("1002-2"), fields);
    ASSERT_EQ(one.fieldCount(), 3);
    EXPECT_EQ(one.text(QStringLiteral("Name")), QStringLiteral("建设银行"));
    // The field names come from the caller, and a text that is not a column name must end in
    // DbError instead of a row set.
    EXPECT_THROW(store.listAccounts(ChartSelection::root(), {QStringLiteral("Code; DROP TABLE Category")}), qm::db::DbError);
}

TEST_P(ChartStoreTest, ParentCheckBeforeAddingASubAccount)
{
    ChartStore store(db());
    // A parent passes only if it exists, is no detail account and is no partner account. 1122 is a
    // summary account, so its refusal can only come from the partner flag; 1003 was never added.
    EXPECT_TRUE(store.checkParent(QStringLiteral("1002")).ok);
    EXPECT_EQ(store.checkParent(QStringLiteral("1001")).message,
              QStringLiteral("此科目 [库存现金] 为明细科目，不能增加下级科目!"));
    EXPECT_EQ(store.checkParent(QStringLiteral("1122")).message,
              QStringLiteral("此科目 [应收账款] 为往来单位科目，不能在此增加下级科目!,请到往来单位管理中使用此科目"));
    const common::StoreResult gone = store.checkParent(QStringLiteral("1003"));
    EXPECT_EQ(gone.message, QStringLiteral("此科目已经不存在！ 请刷新会计科目!"));
    EXPECT_EQ(gone.icon, qm::ui::Icon::Question);
}

TEST_P(ChartStoreTest, DeleteProbesInOrderWithTheirMessages)
{
    using qm::ui::Icon;
    // One use of account 2202 and the refusal it must lead to; name only labels a failed
    // expectation.
    struct Row {
        const char* name;
        QString setup; // a statement that puts the account to use
        QString message;
        Icon icon;
    };
    // Each row adds one more use; the first probe that finds a use answers.
    const Row rows[] = {
        {"receipt", QStringLiteral("INSERT INTO Receipt (PJHM, ZFKM, ZF) VALUES ('1', '2202', 0)"),
         QStringLiteral("此科目 2202 已在收据中使用，不能删除！"), Icon::Exclamation},
        {"voucher line", QStringLiteral("INSERT INTO CerDetail (AutoNum, RowsCount, ClassCate) VALUES (1, 1, '2202')"),
         QStringLiteral("此科目 2202 已生成凭证，不能删除！"), Icon::Exclamation},
        {"project", QStringLiteral("INSERT INTO ItemCate (ItemID, CateCode) VALUES (1, '2202')"),
         QStringLiteral("此科目 2202 已有项目开户，不能删除！"), Icon::Exclamation},
        {"automatic voucher combining dimensions",
         QStringLiteral("INSERT INTO AutoCerChild (pzlx, CerID, RowID, ClassCode) VALUES (0, '1', 0, '2202*')"),
         QStringLiteral("此科目已经在期未自定义凭证中使用！ 不能删除此科目!"), Icon::Question},
        {"voucher template", QStringLiteral("INSERT INTO CerTempChild (TempID, RowID, ClassCode) VALUES ('1', 1, '2202')"),
         QStringLiteral("此科目已经在模板凭证中使用！ 不能删除此科目!"), Icon::Question},
        {"opening balance", QStringLiteral("INSERT INTO CateQCSurplus (Code, Surplus) VALUES ('2202', 5)"),
         QStringLiteral("此科目已经在期初余客表中使用！ 不能删除此科目!"), Icon::Question},
        {"sub-account",
         QStringLiteral("INSERT INTO Category (Code, CodeXH, Name, PathName, Layering, Type, Detail, wldw) "
                        "VALUES ('2202-1', '22020001', '8', '应付账款\\8', 2, 2, 1, 1)"),
         QStringLiteral("此科目存在下级科目，不能删除！"), Icon::Exclamation},
    };
    ChartStore store(db());
    QStringList asked;
    // The uses pile up, yet each new one must answer with its own message. The store therefore has
    // to probe in the reverse of the table: sub-accounts first, receipts last. With the rows in
    // another order, an earlier use would hide the one just added.
    for (const Row& r : rows) {
        qm::testing::locked(db()).execute(r.setup);
        const common::StoreResult result = store.remove(QStringLiteral("2202"), answer(true, &asked));
        EXPECT_FALSE(result.ok) << r.name;
        EXPECT_EQ(result.message, r.message) << r.name;
        EXPECT_EQ(result.icon, r.icon) << r.name;
    }
    // The callback would have said yes seven times, but a refused delete must not reach the
    // question at all.
    EXPECT_TRUE(asked.isEmpty());
    const common::StoreResult gone = store.remove(QStringLiteral("2209"), answer(true));
    EXPECT_EQ(gone.message, QStringLiteral("此科目已经不存在！ 请刷新会计科目!"));
    EXPECT_EQ(gone.icon, Icon::Question);
}

TEST_P(ChartStoreTest, UsesThatDoNotBlockADelete)
{
    // Void receipts, lines of other accounts and codes that merely begin alike.
    addAccount({QStringLiteral("2203"), QStringLiteral("预收账款")});
    qm::testing::locked(db()).execute(QStringLiteral("INSERT INTO Receipt (PJHM, SDKM, ZF) VALUES ('1', '2203', 1)"));
    qm::testing::locked(db()).execute(
        QStringLiteral("INSERT INTO CerDetail (AutoNum, RowsCount, ClassCate) VALUES (1, 1, '22031')"));
    qm::testing::locked(db()).execute(QStringLiteral("INSERT INTO CateQCSurplus (Code, Surplus) VALUES ('22030', 5)"));
    ChartStore store(db());
    QStringList asked;
    // No probe blocks 2203: its receipt has ZF = 1, and 22031 and 22030 are other codes. The store
    // therefore gets as far as the question, and ok is false here only because the answer is no.
    EXPECT_FALSE(store.remove(QStringLiteral("2203"), answer(false, &asked)).ok);
    EXPECT_EQ(asked, QStringList{QStringLiteral("您真的要删除 2203 科目吗？")});
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM Category WHERE Code = '2203'")), 1);
    EXPECT_TRUE(store.remove(QStringLiteral("2203"), answer(true)).ok);
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM Category WHERE Code = '2203'")), 0);
}

TEST_P(ChartStoreTest, UseArisingWhileTheQuestionIsOpenStopsTheDelete)
{
    ChartStore store(db());
    // The voucher line is written from inside the callback, after the first round of probes found
    // nothing. The delete is stopped only if the store probes again once the answer is in.
    const common::StoreResult r = store.remove(QStringLiteral("2202"), [this](const QString&) {
        qm::testing::locked(db()).execute(
            QStringLiteral("INSERT INTO CerDetail (AutoNum, RowsCount, ClassCate) VALUES (9, 1, '2202')"));
        return true;
    });
    EXPECT_EQ(r.message, QStringLiteral("此科目 2202 已生成凭证，不能删除！"));
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM Category WHERE Code = '2202'")), 1);
}

TEST_P(ChartStoreTest, CounterUpkeepAfterDeletes)
{
    // NextXH is the next number to hand out below an account: with 1002-1 and 1002-2 present it is
    // 3.
    qm::testing::locked(db()).execute(QStringLiteral("INSERT INTO CateCodeXH (Code, NextXH) VALUES ('1002', 3)"));
    ChartStore store(db());
    // Not the last number: the counter stays.
    addAccount({QStringLiteral("1002-1-2"), QStringLiteral("一般户")});
    qm::testing::locked(db()).execute(QStringLiteral("INSERT INTO CateCodeXH (Code, NextXH) VALUES ('1002-1', 3)"));
    // 1002-1-1 has number 1 while the last one given out is 3 - 1 = 2, so stepping the counter
    // back would hand out 1002-1-2 a second time.
    ASSERT_TRUE(store.remove(QStringLiteral("1002-1-1"), answer(true)).ok);
    EXPECT_EQ(count(QStringLiteral("SELECT NextXH FROM CateCodeXH WHERE Code = '1002-1'")), 3);
    // The last number given out is given out again.
    ASSERT_TRUE(store.remove(QStringLiteral("1002-2"), answer(true)).ok);
    // 1002-2 held number 2, which is 3 - 1, so the counter steps back from 3 to 2.
    EXPECT_EQ(count(QStringLiteral("SELECT NextXH FROM CateCodeXH WHERE Code = '1002'")), 2);
    // The parent's last sub-account takes the counter row with it.
    ASSERT_TRUE(store.remove(QStringLiteral("1002-1-2"), answer(true)).ok);
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM CateCodeXH WHERE Code = '1002-1'")), 0);
    // Only the direct parent's counter is touched; the one of 1002, a level higher, keeps its
    // value.
    EXPECT_EQ(count(QStringLiteral("SELECT NextXH FROM CateCodeXH WHERE Code = '1002'")), 2);
}

// TEST_P bodies run only through an instantiation, so the tests above depend on this line.
QM_INSTANTIATE_ENGINES(ChartStoreTest);
