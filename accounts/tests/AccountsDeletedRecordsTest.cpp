// The saves of this area that name an account, a partner, a project or a warehouse, raced from a
// second connection against that record's delete, on each engine: one of the two always sees the
// other, and a save never leaves a key that names nothing.

#include "accounts/dimensions/ProjectStore.h"
#include "accounts/opening/OpeningBalanceStore.h"
#include "accounts/opening/SurplusCombinationStore.h"
#include "accounts/opening/SurplusDetailStore.h"
#include "accounts/partners/PartnerRegister.h"
#include "accounts/partners/PartnerSubAccounts.h"
#include "accounts/tests/RecordDeletes.h"
#include "common/lists/ReferencedRecords.h"
#include "platform/db/RecordWrite.h"
#include "platform/testing/DeletedRecordRace.h"

#include <gtest/gtest.h>

using namespace qm;
using namespace qm::accounts::testing;
using qm::testing::DeletedRecordCase;

namespace {

using Meanwhile = DeletedRecordCase::Meanwhile;

// Project 1, the target of the attach case; its ID is what ItemCate would store if the attach won.
const char* const kProject = "INSERT INTO XMHS_ID (ID, Name, ZJM) VALUES (1, '一号楼', 'YHL')";
// A detail account with xmhs_ID = 1, so projects may be opened on it. Deleting it is free until an
// ItemCate row names it, which is what the race turns on.
const char* const kProjectAccount = "INSERT INTO Category (Code, CodeXH, Name, PathName, Layering, ZJM, Type, Detail, wldw, "
                                    "SurDir, xmhs_ID) VALUES ('5001', '5001', '生产成本', '生产成本', 1, 'SCCB', 5, 1, 0, "
                                    "'借', 1)";
const char* const kPartner = "INSERT INTO IDWldw (ID, Name, Zjm, Lock) VALUES (1, '华东公司', 'HDGS', 0)";
// Detail 0 and wldw 1 make 1122 a control account: partners are attached below it as 1122-1,
// 1122-2 and so on, and balances are typed on those sub-accounts.
const char* const kControlAccount = "INSERT INTO Category (Code, CodeXH, Name, PathName, Layering, ZJM, Type, Detail, wldw, "
                                    "SurDir) VALUES ('1122', '1122', '应收账款', '应收账款', 1, 'YSZK', 1, 0, 1, '借')";
// CKGL = 1 gives 1403 its warehouse dimension, the one combinationChoice fills in. The plain
// balance cell case uses the same account without a warehouse.
const char* const kStoreAccount = "INSERT INTO Category (Code, CodeXH, Name, PathName, Layering, ZJM, Type, Detail, wldw, "
                                  "SurDir, CKGL) VALUES ('1403', '1403', '原材料', '原材料', 1, 'YCL', 1, 1, 0, '借', 1)";
// Name holds the partner's ID as text, here 1, while the path carries the readable name. The sort
// key is the parent's 1122 followed by the number padded to four digits.
const char* const kPartnerSubAccount = "INSERT INTO Category (Code, CodeXH, Name, PathName, Layering, ZJM, Type, Detail, "
                                       "wldw, SurDir) VALUES ('1122-1', '11220001', '1', '应收账款\\华东公司', 2, 'HDGS', 1, "
                                       "1, 1, '借')";
const char* const kWarehouse = "INSERT INTO DBck_ID (ID, PreItem, Name, BeiZhu, Lock) VALUES (1, NULL, '一号库', '', 0)";

// The tables handed to the race. ItemCate and CateQCSurplus get no set-up row: they are where the
// saves write and where the checks count what was left behind.
const char* const kTables[] = {"Category", "CateCodeXH", "XMHS_ID", "ItemCate", "IDWldw", "CateQCSurplus", "DBck_ID"};

// Builds the expected text with the same function the stores' refusals come from, so a change of
// wording there does not break the cases.
QString gone(const char* kind, const char* shown)
{
    return common::ReferencedRecords::refusal(QString::fromUtf8(kind), QString::fromUtf8(shown));
}

// This and the next two functions fix the record to delete, giving the general deletes the shape a
// case needs: a connection in, the refusal's text out, empty when the delete went through.
QString warehouseDelete(db::Connection& b)
{
    return itemDelete(b, QStringLiteral("DBck_ID"), QStringLiteral("一号库"));
}

QString partnerOneDelete(db::Connection& b)
{
    return partnerDelete(b, 1);
}

QString subAccountOneDetach(db::Connection& b)
{
    return subAccountDetach(b, QStringLiteral("1122-1"), QStringLiteral("华东公司"));
}

accounts::BalanceCell typedBalance(const char* code)
{
    accounts::BalanceCell cell;
    cell.code = QString::fromLatin1(code);
    // Money counts hundredths, so 10000 units are an amount of 100. The amount is not zero and
    // rowNonZero is true, so a store that accepts the cell has a row to write.
    cell.amount = core::Money::fromUnits(10000);
    cell.rowNonZero = true;
    return cell;
}

// The opening cells refuse an account, sub-account or project gone as one changed, the grid row
// then showing what is stored.
QString refusedCell(const std::optional<accounts::OpeningBalanceStore::Stored>& stored)
{
    // No value means the store refused the cell; a stored outcome of either kind counts as the
    // save having gone through.
    return stored ? QString() : db::StaleRecord::defaultMessage();
}

QString openingCellTyped(db::Connection& a, const Meanwhile& meanwhile)
{
    accounts::OpeningBalanceStore store(a);
    // The result is not used: the call makes the store read the account's balance as the window
    // does before anything is typed.
    store.ownBalance(QStringLiteral("1403"), 1, false);
    meanwhile(); // after the list was filled
    return refusedCell(store.storeShownCell(QStringLiteral("原材料"), typedBalance("1403")));
}

QString partnerCellTyped(db::Connection& a, const Meanwhile& meanwhile)
{
    accounts::SurplusDetailStore store(a, accounts::SurplusDetailStore::Kind::Partner, QStringLiteral("1122"));
    // The first grid row is the sub-account 1122-1 of partner 1; its key and name are kept as
    // shown, so the save can tell whether they still hold.
    const accounts::DetailItem shown = store.gridItems().value(0);
    meanwhile(); // after the grid was filled
    return refusedCell(store.storeCell(QStringLiteral("应收账款"), shown.key, shown.name, typedBalance("1122")));
}

QString projectAttach(db::Connection& a, const Meanwhile& meanwhile)
{
    accounts::ProjectStore store(a);
    // Read before the race starts and passed on whole, so the attach works with what the list
    // showed.
    const accounts::ProjectStore::Project shown = store.project(1).value();
    meanwhile(); // after the account list was filled
    return store.attach(shown, QStringLiteral("5001"), QStringLiteral("5001 生产成本")).message;
}

QString partnerAttach(db::Connection& a, const Meanwhile& meanwhile)
{
    // Just the name is kept: the attach compares it with the partner now stored under ID 1.
    const QString shown = accounts::PartnerRegister(a).partner(1).value().name;
    meanwhile(); // after the tab's lists were filled
    return accounts::PartnerSubAccounts(a).attach(QStringLiteral("1122"), 1, shown).result.message;
}

// The warehouse picked into a grid row not yet stored.
QString combinationChoice(db::Connection& a, const Meanwhile& meanwhile)
{
    accounts::SurplusCombinationStore store(a, QStringLiteral("1403"), 1);
    // Empty IDs and no stored values stand for a fresh grid row: nothing was read for it, so the
    // save has no earlier amounts to compare.
    const accounts::ShownCombination shown{{store.account().fzTypeList(), QString()}, std::nullopt};
    meanwhile(); // after the picker closed
    accounts::BalanceValues values;
    QString refusal;
    const accounts::SurplusCombinationStore::Choice chosen =
        store.choose(shown, {shown.key.fztype, QStringLiteral("1")}, {QStringLiteral("一号库")}, values, refusal);
    // Any other outcome is a refusal, whose text the store wrote into the out parameter.
    return chosen == accounts::SurplusCombinationStore::Choice::Stored ? QString() : refusal;
}

const std::vector<DeletedRecordCase>& cases()
{
    // Built inside the function on first call, as the kAccountGone and kPartnerGone messages are
    // statics of other units that may not be initialised yet at file scope. Each case lists its
    // name, set-up rows, the save, the competing delete, a count of what the save wrote, the
    // save's refusal when the delete came first and the delete's refusal when the save came first.
    // The last case leaves that final text empty, because a warehouse's delete succeeds even when
    // an opening row names it.
    static const std::vector<DeletedRecordCase> all = {
        {"project attach: an account deleted since the list was filled",
         {kProject, kProjectAccount},
         projectAttach,
         [](db::Connection& b) { return accountDelete(b, QStringLiteral("5001")); },
         "SELECT count(*) FROM ItemCate WHERE CateCode = '5001'",
         gone("科目", "5001"),
         QStringLiteral("此科目 5001 已有项目开户，不能删除！")},
        {"partner sub-account: an attach under a control account deleted since the tab was filled",
         {kPartner, kControlAccount},
         partnerAttach,
         [](db::Connection& b) { return accountDelete(b, QStringLiteral("1122")); },
         "SELECT count(*) FROM Category WHERE Code LIKE '1122-%'",
         accounts::PartnerSubAccounts::kAccountGone,
         QStringLiteral("此科目存在下级科目，不能删除！")},
        {"partner sub-account: an attach of a partner deleted since the tab was filled",
         {kPartner, kControlAccount},
         partnerAttach,
         partnerOneDelete,
         "SELECT count(*) FROM Category WHERE wldw = 1 AND Detail = 1",
         accounts::PartnerSubAccounts::kPartnerGone,
         QStringLiteral("此单位已开户,不允许删除!")},
        {"opening combination: a warehouse chosen for an account deleted since the window opened",
         {kStoreAccount, kWarehouse},
         combinationChoice,
         [](db::Connection& b) { return accountDelete(b, QStringLiteral("1403")); },
         "SELECT count(*) FROM CateQCSurplus WHERE Code = '1403'",
         gone("科目", "1403"),
         QStringLiteral("此科目已经在期初余客表中使用！ 不能删除此科目!")},
        {"opening balance cell: a balance typed for an account deleted since the list was filled",
         {kStoreAccount},
         openingCellTyped,
         [](db::Connection& b) { return accountDelete(b, QStringLiteral("1403")); },
         "SELECT count(*) FROM CateQCSurplus WHERE Code = '1403'",
         db::StaleRecord::defaultMessage(),
         QStringLiteral("此科目已经在期初余客表中使用！ 不能删除此科目!")},
        {"partner balance cell: a balance typed for a sub-account detached since the grid was filled",
         {kPartner, kControlAccount, kPartnerSubAccount},
         partnerCellTyped,
         subAccountOneDetach,
         "SELECT count(*) FROM CateQCSurplus WHERE Code = '1122-1'",
         db::StaleRecord::defaultMessage(),
         QStringLiteral("此科目已经在期初余额中使用！ 不能删除此科目!")},
        // The warehouse's delete looks at vouchers and definitions, not at opening rows.
        {"opening combination: a warehouse deleted since it was picked",
         {kStoreAccount, kWarehouse},
         combinationChoice,
         warehouseDelete,
         "SELECT count(*) FROM CateQCSurplus WHERE IDNumber = '1'",
         gone("仓库", "一号库"),
         {}},
    };
    return all;
}

class AccountsDeletedRecordsTest : public qm::testing::DbTest {};

TEST_P(AccountsDeletedRecordsTest, ASaveNamingARecordDeletedMeanwhileIsRefused)
{
    // A second connection, since the save and the delete must be able to hold locks against each
    // other; on one connection they would share a transaction.
    const auto other = otherWorkstation();
    qm::testing::DeletedRecordRace(account(), *other, kTables).runAll(cases());
}

QM_INSTANTIATE_ENGINES(AccountsDeletedRecordsTest);

} // namespace
