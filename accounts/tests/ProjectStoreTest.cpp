/*
 * Follows projects in the database through numbering, renaming, attachment to accounts and
 * deletion. The first attachment sets a project's Lock and the last detach clears it, and a locked
 * project cannot be deleted. Voucher lines that name the project block detaching and deletion on
 * their own, even without a Lock. Some rows are changed through a second workstation's connection
 * between two steps, because the store has to judge the rows as they are now and not as the caller
 * last saw them.
 */
#include "accounts/dimensions/ProjectStore.h"
#include "platform/testing/LockedWrites.h"
#include "accounts/tests/AccountsFixture.h"

using namespace qm::accounts;
using qm::accounts::testing::AccountsTest;
using qm::accounts::testing::collect;

namespace {

class ProjectStoreTest : public AccountsTest {
protected:
    void SetUp() override
    {
        AccountsTest::SetUp();
        addAccount("5001", "生产成本", "SCCB", false);
        addAccount("5001-1", "直接材料", "ZJCL");
        addAccount("6602", "管理费用", "GLFY");
        // Marks 5001 and 5001-1 for projects and leaves 6602 out, so the list of project accounts
        // has to hold just these two.
        qm::testing::locked(db()).execute(QStringLiteral("UPDATE Category SET xmhs_ID = 1 WHERE Code IN ('5001', '5001-1')"));
    }
    // Reads the Lock from the table itself, since the tests check the stored state and not what
    // the store reports.
    int lockOf(int id) { return db().scalar(QStringLiteral("SELECT Lock FROM XMHS_ID WHERE ID = ?"), {id}).toInt(); }
};

} // namespace

TEST_P(ProjectStoreTest, NumbersNamesAndTheEditFindsTheProjectByItsId)
{
    ProjectStore store(db());
    EXPECT_EQ(store.nextId(), 1);
    EXPECT_TRUE(store.add(1, QStringLiteral("一号楼"), QStringLiteral("YHL")));
    // Jumps from 1 to 12 to leave a gap; the next number is 12 + 1 = 13.
    EXPECT_TRUE(store.add(12, QStringLiteral("二号楼"), {}));
    EXPECT_EQ(store.nextId(), 13) << "gaps below the largest are not refilled";
    EXPECT_EQ(store.add(12, QStringLiteral("三号楼"), {}).message, QStringLiteral("此编号12 已经存在，请取消重试！"));
    // Number 13 is free, so only the name can be the reason for the refusal.
    EXPECT_EQ(store.add(13, QStringLiteral("一号楼"), {}).message, QStringLiteral("一号楼已存在！"));

    // Another workstation renamed project 12 since the load: the edit still reaches it by its ID.
    qm::testing::locked(*otherWorkstation()).execute(QStringLiteral("UPDATE XMHS_ID SET Name = '别处改名' WHERE ID = 12"));
    EXPECT_TRUE(store.edit(*store.project(12), QStringLiteral("二号楼北区"), QStringLiteral("EHLBQ")));
    EXPECT_EQ(store.edit(*store.project(12), QStringLiteral("一号楼"), {}).message, QStringLiteral("一号楼名称重复！"));
    EXPECT_TRUE(store.edit(*store.project(1), QStringLiteral("一号楼"), QStringLiteral("YH"))) << "its own name is no duplicate";
    // There is no project 40, so the edit answers that it is gone and creates nothing.
    EXPECT_EQ(store.edit({40, QStringLiteral("无"), {}}, QStringLiteral("无"), {}).message, ProjectStore::kGone);
    EXPECT_EQ(collect(store.projects(), &ProjectStore::Project::name), (QStringList{"一号楼", "二号楼北区"}));
    // The mnemonic takes one capital for each character of the name.
    EXPECT_EQ(store.mnemonic(QStringLiteral("二号楼")), QStringLiteral("EHL"));
    EXPECT_EQ(collect(store.projectAccounts(), &ProjectStore::Account::code), (QStringList{"5001", "5001-1"}));
}

TEST_P(ProjectStoreTest, AttachLocksDetachChecksVoucherUseAndTheLastDetachUnlocks)
{
    ProjectStore store(db());
    store.add(1, QStringLiteral("一号楼"), {});
    const ProjectStore::Project shown = store.project(1).value();
    EXPECT_TRUE(store.attach(shown, QStringLiteral("5001"), QStringLiteral("5001 生产成本")));
    EXPECT_TRUE(store.attach(shown, QStringLiteral("5001-1"), QStringLiteral("5001-1 直接材料")));
    // The caption passed as the third argument serves the message, which quotes it together with
    // the project's name. The count of 2 below shows that the refused attachment added nothing.
    EXPECT_EQ(store.attach(shown, QStringLiteral("5001"), QStringLiteral("5001 生产成本")).message,
              QStringLiteral("此科目 [5001 生产成本] 已在项目 [一号楼] 中存在！"));
    EXPECT_EQ(lockOf(1), 1);
    EXPECT_EQ(store.attachments().size(), 2);

    QStringList refusals;
    // The result says whether deletion is possible, and the reasons go into the list passed in.
    // The Lock gives one reason here, however many accounts are attached.
    EXPECT_EQ(store.checkDelete(1, QStringLiteral("一号楼"), refusals), ProjectStore::DeleteCheck::Refused);
    EXPECT_EQ(refusals, (QStringList{"该项目 [一号楼] 已经锁定，不能删除!"}));

    // A voucher books the project on the sub-account: the account stays attached.
    qm::testing::locked(db()).execute(
        QStringLiteral("INSERT INTO CerDetail (AutoNum, RowsCount, ClassCate, xmhs_ID) VALUES (1, 1, '5001-1    ', 1)"));
    // The voucher line holds the code with trailing blanks, '5001-1    ', and still has to count
    // as a use of 5001-1.
    EXPECT_EQ(store.checkDetach(1, QStringLiteral("5001-1"), QStringLiteral("直接材料"), QStringLiteral("一号楼")).message,
              QStringLiteral("此科目 [直接材料] 在项目 [一号楼] 中已经在凭证中使用,不能移除!"));
    EXPECT_FALSE(store.checkDetach(1, QStringLiteral("5001"), QStringLiteral("生产成本"), QStringLiteral("一号楼")))
        << "a line on a sub-account books the account too";
    qm::testing::locked(db()).execute(QStringLiteral("DELETE FROM CerDetail"));

    EXPECT_TRUE(store.detach(1, QStringLiteral("5001"), QStringLiteral("生产成本"), QStringLiteral("一号楼")));
    EXPECT_EQ(lockOf(1), 1) << "one account is still attached";
    EXPECT_TRUE(store.detach(1, QStringLiteral("5001-1"), QStringLiteral("直接材料"), QStringLiteral("一号楼")));
    // Nothing is attached any more, so the Lock falls back to 0, and the deletion check at the end
    // of the test finds the project free.
    EXPECT_EQ(lockOf(1), 0);
    EXPECT_EQ(store.checkDetach(1, QStringLiteral("5001"), QStringLiteral("生产成本"), QStringLiteral("一号楼")).message,
              QStringLiteral("此科目 [生产成本] 已在项目 [一号楼] 中不存在！"));
    EXPECT_EQ(store.checkDelete(1, QStringLiteral("一号楼"), refusals), ProjectStore::DeleteCheck::Free);
}

TEST_P(ProjectStoreTest, DeletionProbesBothVoucherKindsInOrder)
{
    ProjectStore store(db());
    // Never attached, so no Lock is set and the refusals below come from the vouchers alone.
    store.add(1, QStringLiteral("一号楼"), {});
    qm::testing::locked(db()).execute(
        QStringLiteral("INSERT INTO CerDetail (AutoNum, RowsCount, ClassCate, xmhs_ID) VALUES (1, 1, '6602', 1)"));
    qm::testing::locked(db()).execute(
        QStringLiteral("INSERT INTO AutoCerChild (pzlx, CerID, RowID, XMHS_ID) VALUES (1, '1', 1, 1)"));
    QStringList refusals;
    EXPECT_EQ(store.checkDelete(1, QStringLiteral("一号楼"), refusals), ProjectStore::DeleteCheck::Refused);
    // The check does not stop at the first use it finds: both reasons are collected, ordinary
    // vouchers ahead of the automatic ones.
    EXPECT_EQ(refusals, (QStringList{"此项目 [一号楼] 已经在凭证中使用,不能执行删除操作!",
                                     "此项目 [一号楼] 已经在期末自定义凭证中使用,不能执行删除操作!"}));
    // An unknown number is told apart from a refusal, so a caller can see that there is nothing
    // left to delete.
    EXPECT_EQ(store.checkDelete(7, QStringLiteral("无"), refusals), ProjectStore::DeleteCheck::Gone);
    qm::testing::locked(db()).execute(QStringLiteral("DELETE FROM CerDetail"));
    qm::testing::locked(db()).execute(QStringLiteral("DELETE FROM AutoCerChild"));
    EXPECT_EQ(store.checkDelete(1, QStringLiteral("一号楼"), refusals), ProjectStore::DeleteCheck::Free);
    // Booked on another workstation after the check: the delete itself keeps the project.
    qm::testing::locked(*otherWorkstation())
        .execute(QStringLiteral("INSERT INTO CerDetail (AutoNum, RowsCount, ClassCate, xmhs_ID) VALUES (2, 1, '6602', 1)"));
    // Loaded after the other workstation's booking and used for all three removals: refused, done,
    // then gone.
    const ProjectStore::Project shown = *store.project(1);
    EXPECT_EQ(store.remove(shown), QStringList{"此项目 [一号楼] 已经在凭证中使用,不能执行删除操作!"});
    EXPECT_EQ(store.projects().size(), 1);
    qm::testing::locked(db()).execute(QStringLiteral("DELETE FROM CerDetail"));
    // An empty list means that the project was removed; otherwise the list holds the reasons
    // against it.
    EXPECT_TRUE(store.remove(shown).isEmpty());
    EXPECT_TRUE(store.projects().isEmpty());
    EXPECT_EQ(store.remove(shown), QStringList{ProjectStore::kGone});
}

QM_INSTANTIATE_ENGINES(ProjectStoreTest);
