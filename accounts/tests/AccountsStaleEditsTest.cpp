// The race table of accounts: each write of a record its windows loaded, with another workstation's
// change landing between the window's read and its write (platform/testing/StaleEditsTest.h).

#include "accounts/chart/AccountEditorStore.h"
#include "accounts/chart/ChartStore.h"
#include "accounts/chart/AccountListLayout.h"
#include "accounts/dimensions/CashFlowStore.h"
#include "accounts/dimensions/CashRunOffStore.h"
#include "accounts/dimensions/ItemTableStore.h"
#include "accounts/dimensions/ProjectStore.h"
#include "accounts/opening/OpeningBalanceProcedures.h"
#include "accounts/opening/OpeningBalanceStore.h"
#include "accounts/opening/OpeningRollUp.h"
#include "accounts/opening/SurplusCombinationStore.h"
#include "accounts/opening/SurplusDetailStore.h"
#include "accounts/partners/PartnerImport.h"
#include "accounts/partners/PartnerRegister.h"
#include "accounts/partners/PartnerSubAccounts.h"
#include "common/lists/ReferencedRecords.h"
#include "common/masters/SubCodeCounter.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Transaction.h"
#include "platform/testing/StaleEditsTest.h"

#include <gtest/gtest.h>

namespace qm::accounts {
namespace {

using qm::testing::askedWhile;
using qm::testing::kMoved;
using qm::testing::Meanwhile;

// Stores that can refuse for several reasons answer with a list. An empty list joins to an empty
// text, which is how the table below writes a save or delete that went through.
QString joined(const QStringList& refusals)
{
    return refusals.join(u'\n');
}

// A root item, as PreItem is NULL. The remark is empty on purpose: rows that read Name and BeiZhu
// joined together would show at once if a refused remark had been written.
const char* const kRegion = "INSERT INTO DBck_ID (ID, PreItem, Name, BeiZhu, Lock) VALUES (1, NULL, '华东', '', 0)";

// Partner 1 is unlocked and unused, so a delete passes its first check and any later refusal comes
// from what happened meanwhile. kPartnerSubAccount refers to it by its ID stored as a name.
const char* const kPartner = "INSERT INTO IDWldw (ID, Name, Zjm, Lock) VALUES (1, '华东公司', 'HDGS', 0)";
// Project 1, used by the edit, delete, attach, detach and lock rows. Its name and mnemonic differ
// from those of kProjectReplaced, so a query on either tells the two records with ID 1 apart.
const char* const kProject = "INSERT INTO XMHS_ID (ID, Name, ZJM) VALUES (1, '一号楼', 'YHL')";

// The item that kCashName belongs to; rows on cash-flow names insert both, this one first.
const char* const kCashItem = "INSERT INTO cashItemName (cashItemID, cashItemName, Lock) VALUES (1, '经营活动', 0)";
// Name 1 under item 1, with direction 0. One row has the other workstation turn the direction to 1
// while the name is being edited, and that 1 has to survive.
const char* const kCashName = "INSERT INTO cashrunoffName (cashRunoffID, cashItemID, cashRunoffName, direction, Lock) "
                              "VALUES (1, 1, '销售收款', 0, 0)";

// A top-level detail account without a partner or project flag. It can be edited, deleted or given
// an opening balance with nothing else set up, so most rows on a single account start from it.
const char* const kAccount = "INSERT INTO Category (Code, CodeXH, Name, PathName, Layering, ZJM, Type, Detail, wldw, SurDir) "
                             "VALUES ('1001', '1001', '库存现金', '库存现金', 1, 'KCXJ', 1, 1, 0, '借')";

// The two lists are matched by position: XMHS_ID goes with 3 and FZ_Region with 12. The same rule
// decides the dimension item deletes further down: 'XMHS_ID,DBck_ID' with '3,1' names warehouse 1
// and blocks its delete, while 'DBck_ID,XMHS_ID' with '2,1' names warehouse 2 and project 1, so
// warehouse 1 may go.
const char* const kCombination = "INSERT INTO CateQCSurplus (Code, JZMonth, fztype, IDNumber, Surplus) "
                                 "VALUES ('1403', 1, 'XMHS_ID,FZ_Region', '3,12', 100)";

// UserLB is the name a type is found and deleted by. The other three fields are what a stale edit
// could overwrite, and the rows check the table name and the code field.
const char* const kPartnerType = "INSERT INTO InCostmer (UserLB, TablName, FildName_ZJM, FildName_MingCheng) "
                                 "VALUES ('客户', 'KeHu', 'KHDM', 'KHMC')";
// An UPDATE, because the site already holds the one layout row. It starts with the mnemonic column
// shown and the path hidden, so PathName + 10 * ZJM begins at 10 and reads 1 once the path was
// shown elsewhere and the mnemonic hidden here.
const char* const kLayout = "UPDATE CateListOption SET ZJM = 1, PathName = 0";

// Account 1001 once more, now with cashrun_ID = 1; the rows on cash-flow lines start from this one
// in place of kAccount.
const char* const kCashAccount = "INSERT INTO Category (Code, CodeXH, Name, PathName, Layering, ZJM, Type, Detail, wldw, SurDir, "
                                 "cashrun_ID) VALUES ('1001', '1001', '库存现金', '库存现金', 1, 'KCXJ', 1, 1, 0, '借', 1)";
// The date has to fall in March 2024, the month cashLinesNamed lists. Voucher number and date also
// appear in the expected refusal, so changing them here means changing the texts below.
const char* const kCashVoucher = "INSERT INTO CerGather (AutoNum, CerID, CerDate, ShenHeFlag, JiZhangFlag) "
                                 "VALUES (1, 1, '2024-03-05', 1, 1)";
// CashRun_ID is left out and so is NULL. The rows later count on that: a line found WHERE
// CashRun_ID IS NULL is one the refused save left alone.
const char* const kCashLine = "INSERT INTO CerDetail (AutoNum, RowsCount, ClassCate, Summary, Debit_fs, Credit_fs) "
                              "VALUES (1, 1, '1001', '收货款', 100, 0)";
// A second name the other workstation can give the line, so that CashRun_ID = 2 stands against the
// 1 the window is about to save.
const char* const kOtherCashName = "INSERT INTO cashrunoffName (cashRunoffID, cashItemID, cashRunoffName, direction, Lock) "
                                   "VALUES (2, 1, '其他收款', 0, 0)";

// Name holds partner 1's ID, not the partner's name. Setting Name to '2' is therefore how a row
// makes the sub-account belong to another partner under the same code.
const char* const kPartnerSubAccount = "INSERT INTO Category (Code, CodeXH, Name, PathName, Layering, ZJM, Type, Detail, "
                                       "wldw, SurDir) VALUES ('1122-1', '11220001', '1', '应收账款\\华东公司', 2, 'HDGS', 1, "
                                       "1, 1, '借')";

// Detail 0 with wldw 1: an account that partners are attached under. A successful attach would add
// a Category row with Detail = 1, which is what the attach rows count.
const char* const kControlAccount = "INSERT INTO Category (Code, CodeXH, Name, PathName, Layering, ZJM, Type, Detail, wldw, "
                                    "SurDir) VALUES ('1122', '1122', '应收账款', '应收账款', 1, 'YSZK', 1, 0, 1, '借')";

// The link between project 1 and account 5001, not an account itself. Rows that need the account
// insert kProjectBalanceAccount beside it.
const char* const kProjectAccount = "INSERT INTO ItemCate (ItemID, CateCode, Lock) VALUES (1, '5001', 0)";

// The month's cash-flow lines as the window lists them, each given the name 1 once the other
// workstation's change landed, and saved: the refusal's text.
QString cashLinesNamed(db::Connection& a, const Meanwhile& meanwhile)
{
    // One store reads and later saves the lines, as the window does, so anything it remembers from
    // the read is in play at the save.
    accounts::CashRunOffStore store(a);
    // March 2024 takes in both vouchers, of the 5th and the 9th, so the row with two vouchers gets
    // two lines here and the others one.
    QVector<accounts::CashRunOffLine> lines = store.lines(2024, 3);
    // Without lines the save would have nothing to do. This text matches no expected result, so a
    // set-up that lists nothing fails its row.
    if (lines.isEmpty())
        return QStringLiteral("nothing listed");
    // From here on the lines in memory are out of date; the save has to find that out by comparing
    // them with the database.
    meanwhile();
    // Every listed line gets name 1, even one whose voucher was changed, so the save must sort out
    // line by line which may be written. In the two-voucher row the line 收货款 is written and the
    // rewritten one is not.
    for (accounts::CashRunOffLine& line : lines)
        line.picked = 1;
    const accounts::CashRunOffSaveResult saved = store.save(lines);
    // The save is not all or nothing: an incomplete result means that some lines were left, and
    // its text names them.
    return saved.complete() ? QString() : saved.failureText();
}

// The expected refusal is the common moved message, a heading and then one text per line left:
// date, voucher number, account and summary. The summary is the one the window showed. In the
// two-voucher row it is 付工资, although the stored line reads 付奖金 by then.
QString cashLinesLeft(const char* lines)
{
    return kMoved + QStringLiteral("\n以下分录没有保存：\n") + QString::fromUtf8(lines);
}

// Dated in the same month as the first voucher, so a single save covers both.
const char* const kCashVoucher2 = "INSERT INTO CerGather (AutoNum, CerID, CerDate, ShenHeFlag, JiZhangFlag) "
                                  "VALUES (2, 2, '2024-03-09', 0, 0)";
// The other workstation deletes this line and inserts one with the same key, account and credit of
// 50, and only the summary changed from 付工资 to 付奖金. The row thus proves that a changed summary is
// enough for a line to be left out.
const char* const kCashLine2 = "INSERT INTO CerDetail (AutoNum, RowsCount, ClassCate, Summary, Debit_fs, Credit_fs) "
                               "VALUES (2, 1, '1001', '付工资', 0, 50)";
// Voucher 1 deleted, and a new voucher saved under its key and number with another line.
const char* const kCashVoucherReplaced =
    "DELETE FROM CerDetail WHERE AutoNum = 1; DELETE FROM CerGather WHERE AutoNum = 1; "
    "INSERT INTO CerGather (AutoNum, CerID, CerDate, ShenHeFlag, JiZhangFlag) VALUES (1, 1, '2024-03-05', 0, 0); "
    "INSERT INTO CerDetail (AutoNum, RowsCount, ClassCate, Summary, Debit_fs, Credit_fs) "
    "VALUES (1, 1, '1001', '付办公费', 0, 300)";

// The deletes after their question, each given the record as its window shows it.
QString partnerDelete(db::Connection& a, const Meanwhile& meanwhile)
{
    accounts::PartnerRegister reg(a);
    // The record as the window shows it, read before the question. remove() gets this copy and not
    // just the ID, as an ID alone cannot tell partner 1 from a new partner that took the number.
    const accounts::Partner shown = reg.partner(1).value();
    // The first check has to pass for the row to mean anything. It runs before the other
    // workstation's change, so a draft, receipt, document or sub-account added later can be found
    // by remove() alone.
    if (!reg.checkRemovable(shown.id))
        return QStringLiteral("refused before the question");
    meanwhile();
    // Three answers are told apart: the moved message for a partner renamed or replaced, a message
    // of its own for one already deleted, and a text naming the use for one that got used
    // meanwhile.
    return reg.remove(shown).message;
}

QString projectDelete(db::Connection& a, const Meanwhile& meanwhile)
{
    accounts::ProjectStore store(a);
    // Kept whole for the delete. A project renamed to 二号楼 and a new project under ID 1 both have
    // to be recognised as not the one shown.
    const accounts::ProjectStore::Project shown = store.project(1).value();
    QStringList refusals;
    // Anything but Free ends the row. The texts the check puts into refusals are not used further,
    // since the result to judge is what remove() answers after the change.
    if (store.checkDelete(shown.id, shown.name, refusals) != accounts::ProjectStore::DeleteCheck::Free)
        return QStringLiteral("refused before the question");
    meanwhile();
    // remove() checks for uses again, so an automatic-voucher line inserted while the question was
    // open still stops the delete with its own text.
    return joined(store.remove(shown));
}

QString cashItemDelete(db::Connection& a, const Meanwhile& meanwhile)
{
    accounts::CashFlowStore store(a);
    // The item as shown, compared with the stored one at the delete; a rename to 经营活动现金 or a new
    // item under ID 1 both answer with the moved message.
    const accounts::CashFlowStore::Item shown = store.item(1).value();
    // Passes in each row that uses this function, as the set-up gives the item no names below it.
    if (!store.checkDeleteItem(shown.id, shown.name))
        return QStringLiteral("refused before the question");
    meanwhile();
    return store.removeItem(shown, shown.name).message;
}

QString cashNameDelete(db::Connection& a, const Meanwhile& meanwhile)
{
    accounts::CashFlowStore store(a);
    // A name is looked up by item and name ID together; both are 1 in the set-up.
    const accounts::CashFlowStore::Name shown = store.name(1, 1).value();
    // Asks whether the name is in use before the question. The rows that insert a voucher line or
    // a receipt afterwards rely on removeName() asking again.
    if (!store.checkDeleteName(shown.itemId, shown.id, shown.name))
        return QStringLiteral("refused before the question");
    meanwhile();
    // Gone, moved and used lead to three different texts: kGone for a deleted name, the moved
    // message for a renamed or replaced one, and the refusal that it is in use.
    return store.removeName(shown, shown.name).message;
}

// The opening balance of one combination as its window shows it: as read, or typed back to zero
// (so that no row is stored for it).
QString combinationDelete(db::Connection& a, const Meanwhile& meanwhile, bool typedToZero)
{
    // Account 1403 and month 1, the code and month kCombination stores its row under; another pair
    // would list nothing.
    accounts::SurplusCombinationStore store(a, QStringLiteral("1403"), 1);
    const accounts::CombinationRow read = store.rows().value(0);
    // What the window holds for the row is its key and the amounts read. The delete compares both,
    // so a key that still exists with 250 or 70 instead of 100 is refused.
    accounts::ShownCombination shown{read.key, read.values};
    // Done before the other workstation's change: the typing belongs to this window's own earlier
    // work, and the question comes after it.
    if (typedToZero) {
        accounts::BalanceCell zero;
        zero.code = QStringLiteral("1403");
        zero.fztype = read.key.fztype;
        zero.idNumber = read.key.idNumber;
        // The shown row takes over the outcome of the store's write, so the window now knows that
        // no row is stored. A row of 80 that appears under the same key afterwards is then
        // somebody else's, and deleting it is refused.
        shown.typed(zero, accounts::OpeningBalanceStore(a).storeCell(zero));
    }
    meanwhile();
    // The shown combination goes in with its amounts, not just its key. Matching the key alone
    // would delete the other workstation's 250, 80 or 70 unseen.
    return store.remove(shown).message;
}

QString projectAttach(db::Connection& a, const Meanwhile& meanwhile)
{
    accounts::ProjectStore store(a);
    // The project as the tree holds it. A new name makes the attach refuse, while a new mnemonic
    // does not: that row ends with the link stored, the project locked and YHLD kept.
    const accounts::ProjectStore::Project shown = store.project(1).value();
    meanwhile(); // after the tree was filled
    // The answer also depends on the account. If 5001 was deleted meanwhile the text names the
    // account, and if the project was deleted it is kGone.
    return store.attach(shown, QStringLiteral("5001"), QStringLiteral("5001 生产成本")).message;
}

QString partnerAttach(db::Connection& a, const Meanwhile& meanwhile)
{
    // The tab passes on just the partner's name, so a partner renamed, replaced or deleted cannot
    // be told apart at the attach, and each of them gets kPartnerGone.
    const QString shown = accounts::PartnerRegister(a).partner(1).value().name;
    meanwhile(); // after the tab's list was filled
    // The attach result wraps the usual result, hence the extra step to its message. A deleted
    // control account answers kAccountGone, before any 1122- sub-account is written.
    return accounts::PartnerSubAccounts(a).attach(QStringLiteral("1122"), 1, shown).result.message;
}

// 清零 of the combination window on 1403 原材料, month 1, after its question.
QString combinationsCleared(db::Connection& a, const Meanwhile& meanwhile)
{
    accounts::SurplusCombinationStore store(a, QStringLiteral("1403"), 1);
    // Fills the store as the window's grid does; the rows themselves are not needed here. The
    // clear is meant to take what is stored when it runs, not what was listed.
    store.rows();
    meanwhile(); // "您真的要清零吗？" is open
    // The account's name goes along so that a new account under code 1403 is noticed: 周转材料 is not
    // 原材料, and its balance of 60 stays. With the account unchanged, the rows of month 1 go, one
    // typed meanwhile included. The check 10 * count(*) + min(JZMonth) = 12 then means one row
    // left, of month 2.
    return store.clear(QStringLiteral("原材料")).message;
}

// 清零 of the project balance window on 5001 生产成本, month 1, after its question.
QString projectBalancesCleared(db::Connection& a, const Meanwhile& meanwhile)
{
    accounts::SurplusDetailStore store(a, accounts::SurplusDetailStore::Kind::Project, QStringLiteral("5001"));
    // Reads project 1's balance of month 1 as the grid does. The row may be deleted and stored
    // again with 70 before the clear, and it still has to go.
    store.stored(QStringLiteral("1"), 1);
    meanwhile(); // "您真的要清零吗？" is open
    // Month 1 alone is cleared, so the row with 5 in month 2 remains and the check gives 10 * 1 +
    // 2 = 12. If 5001 has become 制造费用, the name does not match and the new account keeps its 70.
    return store.clear(1, QStringLiteral("生产成本")).message;
}

// Built on first use: some messages are statics of the areas' libraries.
const char* const kOwnOpening = "INSERT INTO CateQCSurplus (Code, JZMonth, fztype, IDNumber, DebitSum, CreditSum, Surplus, "
                                "QuantityDebit, QuantityCredit, QuantitySurplus) VALUES ('1001', 2, 'Default', '0', 0, 0, "
                                "100, 0, 0, 0)";
// An existing balance of 100 for project 1. Typing 80 replaces it in the same row, so a DebitSum
// of 30 written by the other workstation has to stay: 1000 * 30 + 80 = 30080.
const char* const kProjectOpening = "INSERT INTO CateQCSurplus (Code, JZMonth, fztype, IDNumber, Surplus) "
                                    "VALUES ('5001', 1, 'XMHS_ID', '1', 100)";
// Kept by project alone, though kCombination also stores a region. The names shown for the
// combination 3,12 are therefore just that of project 3.
const char* const kCombinationAccount = "INSERT INTO Category (Code, CodeXH, Name, PathName, Layering, ZJM, Type, Detail, "
                                        "wldw, SurDir, XMHS_ID) VALUES ('1403', '1403', '原材料', '原材料', 1, 'YCL', 1, 1, 0, "
                                        "'借', 1)";
// Account 5001 with its project flag set. The per-project balance rows need it together with
// kProject and kProjectAccount, as the grid lists the projects opened on the account.
const char* const kProjectBalanceAccount = "INSERT INTO Category (Code, CodeXH, Name, PathName, Layering, ZJM, Type, Detail, "
                                           "wldw, SurDir, XMHS_ID) VALUES ('5001', '5001', '生产成本', '生产成本', 1, 'SCCB', "
                                           "1, 1, 0, '借', 1)";
// Kept by warehouse through CKGL. Its dimension list thus holds one entry, and the ID picked for
// it is a single number, not a pair.
const char* const kStoreAccount = "INSERT INTO Category (Code, CodeXH, Name, PathName, Layering, ZJM, Type, Detail, wldw, "
                                  "SurDir, CKGL) VALUES ('1403', '1403', '原材料', '原材料', 1, 'YCL', 1, 1, 0, '借', 1)";
// Project 3 is the first number of the combination 3,12; its name 三号楼 is what the grid row shows
// and what the save compares.
const char* const kCombinationProject = "INSERT INTO XMHS_ID (ID, Name, ZJM, Lock) VALUES (3, '三号楼', 'SHL', 0)";
// The project combinationChosen moves a row to.
const char* const kChosenProject = "INSERT INTO XMHS_ID (ID, Name, ZJM, Lock) VALUES (4, '四号楼', 'SIHL', 0)";
// An ordinary summary account: unlike kControlAccount its wldw is 0, so the sub-account below it
// carries a name of its own and no partner ID.
const char* const kParentAccount = "INSERT INTO Category (Code, CodeXH, Name, PathName, Layering, ZJM, Type, Detail, wldw, "
                                   "SurDir) VALUES ('1122', '1122', '应收账款', '应收账款', 1, 'YSZK', 1, 0, 0, '借')";
// The one child the roll-up adds up. Both it and its parent have the direction 借, so its balance
// passes to the parent with the same sign.
const char* const kChildAccount = "INSERT INTO Category (Code, CodeXH, Name, PathName, Layering, ZJM, Type, Detail, wldw, "
                                  "SurDir) VALUES ('1122-1', '11220001', '华东公司', '应收账款\\华东公司', 2, 'HDGS', 1, 1, 0, "
                                  "'借')";
// No opening row is set up for the parent 1122, so the figure the checks read there can come from
// the roll-up alone.
const char* const kChildOpening = "INSERT INTO CateQCSurplus (Code, JZMonth, fztype, IDNumber, Surplus) "
                                  "VALUES ('1122-1', 1, 'Default', '0', 100)";

// The chart list's 设置 dialog as loaded, its mnemonic column unticked once the change landed.
QString mnemonicColumnHidden(db::Connection& a, const Meanwhile& meanwhile)
{
    accounts::AccountListLayout layout(a);
    // The layout as the dialog loaded it, kept beside the ticks so that save() can tell which of
    // them the user changed.
    const QVector<common::ListColumn> read = layout.load().value();
    meanwhile();
    QMap<QString, bool> ticks;
    for (const common::ListColumn& c : read)
        ticks.insert(c.field, c.shown && c.field != u"ZJM");
    // Both the loaded layout and the ticks go in, so PathName, which did not change in the dialog,
    // is not written back as hidden. The stored 1 for the path and 0 for the mnemonic give 1 + 10
    // * 0 = 1.
    return layout.save(read, ticks).message;
}

// The opening window's build month, 3 chosen once the change landed.
QString buildMonthChosen(db::Connection& a, const Meanwhile& meanwhile)
{
    accounts::OpeningBalanceStore store(a);
    // Reads the options as the window does on opening. The closing month seen here must not find
    // its way back into the row at the write.
    store.bookOpening();
    meanwhile();
    // Writes the build month beside whatever closing month is stored by then. With 2 set elsewhere
    // the check gives 10 * 2 + 3 = 23, also when the options row was deleted and put back with
    // build month 5.
    store.setBuildMonth(3);
    // setBuildMonth() gives no refusal to pass on, so both rows expect an empty text and are
    // judged by the stored row.
    return {};
}

// Account 1001 as the opening window lists it, its direction set to 贷 once the change landed.
QString creditDirectionChosen(db::Connection& a, const Meanwhile& meanwhile)
{
    accounts::OpeningBalanceStore store(a);
    // Lists the accounts as the window does, with 1001 still 库存现金 and 借; the result itself is not
    // used.
    store.accounts({});
    meanwhile();
    // Code, shown name and the new direction go in. An unchanged name lets the write through even
    // if the direction is already 贷, and the mnemonic XJ typed elsewhere stays. A new account 备用金
    // under the code is refused and keeps 借.
    return store.changeDirection(QStringLiteral("1001"), QStringLiteral("库存现金"), QStringLiteral("贷")).message;
}

// Account 1001's own opening row of build month 2 as the grid shows it, one cell typed into it
// once the other workstation's change landed; `rowNonZero` as the grid row reads after the typing.
accounts::BalanceCell typedCell(accounts::BalanceColumn column, int amount, bool rowNonZero)
{
    accounts::BalanceCell cell;
    cell.code = QStringLiteral("1001");
    // The build month of kOwnOpening. The helpers for partner and project balances set it to 1
    // afterwards, as their rows are kept in month 1.
    cell.month = 2;
    cell.column = column;
    // Money counts hundredths, so an amount of 50 becomes 5000 units and is read back from the
    // database as 50.
    cell.amount = core::Money::fromUnits(amount * 100);
    // False says that the row, as this window sees it, has become all zero. That is this window's
    // view alone, and the stored row may hold more by then.
    cell.rowNonZero = rowNonZero;
    return cell;
}

// Turns the three outcomes of a cell's write into the table's texts: refused as moved, written, or
// accepted without keeping a row. The last has a text of its own so that a row expecting a stored
// balance does not pass by mistake.
QString storedText(const std::optional<accounts::OpeningBalanceStore::Stored>& stored)
{
    if (!stored)
        return kMoved;
    // Even the cell typed back to zero has to answer Written: the row it meets has a debit of 40
    // from the other workstation, so it is updated and not removed.
    return *stored == accounts::OpeningBalanceStore::Stored::Written ? QString() : QStringLiteral("not kept");
}

QString openingCellTyped(db::Connection& a, const Meanwhile& meanwhile, accounts::BalanceColumn column, int amount,
                         bool rowNonZero)
{
    accounts::OpeningBalanceStore store(a);
    // The balance of 1001 in month 2 as the grid shows it before the typing. The write must touch
    // the typed column alone and not put the other columns back to what was read here.
    store.ownBalance(QStringLiteral("1001"), 2, false);
    meanwhile();
    // The account's shown name is passed along because code 1001 may have been given to 备用金
    // meanwhile; the cell is then refused and no opening row appears.
    return storedText(store.storeShownCell(QStringLiteral("库存现金"), typedCell(column, amount, rowNonZero)));
}

// The refusal of a save naming a record another workstation deleted since it was picked.
QString gone(const char16_t* kind, const char* shown)
{
    // The kind comes as a UTF-16 literal and the shown text as UTF-8, hence the two conversions.
    // The wording itself is taken from the function that makes the refusals.
    return common::ReferencedRecords::refusal(QString::fromUtf16(kind), QString::fromUtf8(shown));
}

// Account 1403 kept by warehouse: warehouse 1 华东 picked into a grid row not yet stored.
QString warehouseChosen(db::Connection& a, const Meanwhile& meanwhile)
{
    accounts::SurplusCombinationStore store(a, QStringLiteral("1403"), 1);
    // Dimension types from the account, IDs still empty and no stored amounts: a fresh grid row,
    // for which there is nothing to compare.
    const accounts::ShownCombination shown{{store.account().fzTypeList(), QString()}, std::nullopt};
    meanwhile(); // after the picker closed
    accounts::BalanceValues values;
    QString refusal;
    // Region 1 is chosen as ID 1 with its shown name 华东, which the refusal repeats. Account and
    // warehouse are both looked up again at the write. Whichever was deleted is named, and no
    // opening row is stored.
    const accounts::SurplusCombinationStore::Choice chosen =
        store.choose(shown, {shown.key.fztype, QStringLiteral("1")}, {QStringLiteral("华东")}, values, refusal);
    // The refusal text is set by the store through the out parameter; here it is the result that
    // the row compares.
    return chosen == accounts::SurplusCombinationStore::Choice::Stored ? QString() : refusal;
}

// A balance typed for partner 1's sub-account 1122-1 in control account 1122's per-partner window.
QString partnerCellTyped(db::Connection& a, const Meanwhile& meanwhile)
{
    accounts::SurplusDetailStore store(a, accounts::SurplusDetailStore::Kind::Partner, QStringLiteral("1122"));
    // The first and only item is sub-account 1122-1; key and name are held as the grid showed them
    // before the detach.
    const accounts::DetailItem shown = store.gridItems().value(0);
    meanwhile();
    accounts::BalanceCell cell = typedCell(accounts::BalanceColumn::Surplus, 80, true);
    // typedCell fills in month 2, but this window works on month 1.
    cell.month = 1;
    // The row is given by the shown key and name, and the control account by its name. With 1122-1
    // deleted the store answers no value, which reads as moved, and no balance is left for the
    // code.
    return storedText(store.storeCell(QStringLiteral("应收账款"), shown.key, shown.name, cell));
}

// A balance typed for project 1 一号楼 in account 5001's per-project window.
QString projectCellTyped(db::Connection& a, const Meanwhile& meanwhile)
{
    accounts::SurplusDetailStore store(a, accounts::SurplusDetailStore::Kind::Project, QStringLiteral("5001"));
    // Project 1 with the name 一号楼. The name is what exposes a new project that took ID 1 and was
    // opened on 5001 in its turn.
    const accounts::DetailItem shown = store.gridItems().value(0);
    meanwhile();
    // A Surplus of 80 against the stored 100. A DebitSum of 30 written meanwhile stays beside it,
    // read back as 1000 * 30 + 80 = 30080.
    accounts::BalanceCell cell = typedCell(accounts::BalanceColumn::Surplus, 80, true);
    cell.month = 1;
    // Account and project are both checked by the name shown. 制造费用 in place of 生产成本, or 二号楼 in
    // place of 一号楼, refuses the cell and leaves CateQCSurplus empty.
    return storedText(store.storeCell(QStringLiteral("生产成本"), shown.key, shown.name, cell));
}

// A balance typed for combination 3,12 of account 1403, kept by project, as its grid row shows it:
// 三号楼 (the region is no dimension of the account).
QString combinationCellTyped(db::Connection& a, const Meanwhile& meanwhile)
{
    accounts::SurplusCombinationStore store(a, QStringLiteral("1403"), 1);
    // The account is read before the other workstation's change and handed to storeCell() later,
    // so the store can see that 1403 has become 周转材料.
    const accounts::CombinationAccount account = store.account();
    const accounts::CombinationRow shown = store.rows().value(0);
    meanwhile();
    // Built by hand, since typedCell is tied to account 1001 and month 2 and sets no combination.
    accounts::BalanceCell cell;
    cell.code = QStringLiteral("1403");
    cell.month = 1;
    // 8000 units are 80. Where the other workstation typed a debit of 30 into the combination, the
    // row then reads 30080.
    cell.amount = core::Money::fromUnits(8000);
    cell.rowNonZero = true;
    // The key is copied from the listed row, both numbers included, although the account shows the
    // project alone; leaving out the 12 would address another row.
    cell.fztype = shown.key.fztype;
    cell.idNumber = shown.key.idNumber;
    // The shown name 三号楼 goes with ID 3. If a new project 五号楼 took that ID the cell is refused,
    // and the stored 100 stays.
    return storedText(store.storeCell(account, QStringLiteral("原材料"), {QStringLiteral("三号楼")}, cell));
}

// The combination 3,12 of account 1403 changed to 4,12 in its grid row: the amounts the window
// is handed for the row, or the duplicate's refusal.
QString combinationChosen(db::Connection& a, const Meanwhile& meanwhile, int handed)
{
    accounts::SurplusCombinationStore store(a, QStringLiteral("1403"), 1);
    const accounts::CombinationRow shown = store.rows().value(0);
    meanwhile();
    accounts::BalanceValues values;
    // The dimension types stay and just the first ID changes, from project 3 to project 4; the
    // region 12 is kept.
    const accounts::CombinationKey to{shown.key.fztype, QStringLiteral("4,12")};
    QString refusal;
    // The names are left empty here. The row that succeeds has kChosenProject stored, so project 4
    // exists and none of the names would be needed in a refusal.
    const accounts::SurplusCombinationStore::Choice chosen = store.choose({shown.key, shown.values}, to, {}, values, refusal);
    // The outcomes are tested from refusal to success, because the out values mean something after
    // a successful choice alone.
    if (chosen == accounts::SurplusCombinationStore::Choice::Gone)
        return refusal;
    // The row read with 100 now holds 250 or 70. Moving it would carry an amount this window never
    // showed, so it stays under 3,12.
    if (chosen == accounts::SurplusCombinationStore::Choice::Moved)
        return kMoved;
    // The other workstation stored 4,12 first with 9. That row keeps its amount, and the
    // combination is not written over it.
    if (chosen == accounts::SurplusCombinationStore::Choice::Duplicate)
        return QStringLiteral("duplicate");
    // On success the window is handed the row's amounts. In the succeeding row these are 100, that
    // is 10000 units; another amount comes back as text and so shows up in the failure.
    return values.surplus == core::Money::fromUnits(handed * 100) ? QString() : values.surplus.plainText();
}

QString rolledUp(db::Connection& a, const Meanwhile& meanwhile)
{
    // Called on each use of this helper and thus several times in one run, so registering again
    // must do no harm.
    accounts::registerOpeningBalanceProcedures();
    // Shows the child's 100 in the window before the change. The roll-up must not use this figure.
    accounts::OpeningBalanceStore(a).ownBalance(QStringLiteral("1122-1"), 1, false);
    meanwhile();
    // Runs for month 1 and totals what is stored at that moment: the parent gets 150 after the
    // correction, and 70 after the child was deleted and opened again. Both are accepted, as the
    // roll-up names no record the user picked.
    accounts::OpeningRollUp(a).run(1);
    return {};
}

// Account 5001 under project 1 一号楼 as the project tree shows it, detached after the question.
QString projectAccountDetached(db::Connection& a, const Meanwhile& meanwhile)
{
    accounts::ProjectStore store(a);
    // No voucher has booked 5001 on the project yet, so this passes; it has to run before the
    // change for the row to reach the detach.
    if (!store.checkDetach(1, QStringLiteral("5001"), QStringLiteral("生产成本"), QStringLiteral("一号楼")))
        return QStringLiteral("refused before the question");
    meanwhile();
    // Works with the names shown, not the mnemonic. A mnemonic changed to YHLA does not stop the
    // detach, and the check then reads YHLA0, the mnemonic and zero links. A new project 二号楼 under
    // ID 1 answers kGone and keeps its own link.
    return store.detach(1, QStringLiteral("5001"), QStringLiteral("生产成本"), QStringLiteral("一号楼")).message;
}

QString projectLockRefreshed(db::Connection& a, const Meanwhile& meanwhile)
{
    accounts::ItemTableStore store(a, QStringLiteral("XMHS_ID"), true);
    // Reads the project with its lock as it is before the change; the refresh may not rely on it.
    store.item(1);
    meanwhile();
    // Works the lock out anew from the voucher lines stored now. A line booked meanwhile sets it
    // to 1. For a new project under ID 1 that came in locked but has no lines, it goes back to 0,
    // read as 二号楼0.
    store.refreshProjectLock(1);
    return {};
}

QString emptyTypeAdded(db::Connection& a, const Meanwhile& meanwhile)
{
    accounts::PartnerTypes types(a);
    // The list shows no type with an empty name at this point; the other workstation makes one
    // right after it.
    types.all();
    meanwhile();
    // addEmpty() reports a second empty name by throwing, unlike the stores that answer with a
    // message, so the exception is turned into text here.
    try {
        types.addEmpty();
    } catch (const db::DbError& e) {
        // The duplicate has a fixed text that both rows expect. Any other database error gives its
        // own description, so it fails the row and is not mistaken for the duplicate.
        return accounts::isDuplicateRow(e) ? QStringLiteral("错误: 存在相同记录！") : e.description();
    }
    return {};
}

QString partnerImported(db::Connection& a, const Meanwhile& meanwhile, const QString& name)
{
    // The import is set up before the change, so whatever it looked up about existing partners is
    // out of date by the time the row is imported.
    accounts::PartnerImportRun run(a, name);
    meanwhile();
    using Outcome = accounts::PartnerImportRun::Outcome;
    // The fields are the mnemonic and then the name. A name the other workstation gave to a
    // partner meanwhile ends the import with a text quoting it, and the count stays at 1.
    const Outcome outcome = run.importRow({QStringLiteral("HN"), name});
    // With 华南公司 the name is free but ID 1 has been taken by 西部公司, so the new partner must get
    // another ID. The check that ID 1 still reads 西部公司 proves that nothing was overwritten.
    return outcome == Outcome::Imported ? QString() : run.message();
}

// The sub-code the chart's editor proposed under 1001, taken at its save: the number expected.
QString subCodeTaken(db::Connection& a, const Meanwhile& meanwhile, int expected)
{
    // The counter table comes first and the table the codes are used in second.
    common::SubCodeCounter counter(a, {QStringLiteral("CateCodeXH"), QStringLiteral("Category")});
    // Proposing is done when the editor opens and reserves nothing: here it would be 2, and
    // another workstation may use that number before the save.
    counter.propose(QStringLiteral("1001"), QStringLiteral("1001"));
    meanwhile();
    // Taking the number is done under the write lock, so that no two workstations read the same
    // counter value between the look and the update.
    db::Transaction tx(a, db::Transaction::WriteLock);
    const std::optional<int> taken = counter.take(QStringLiteral("1001"), QStringLiteral("1001"));
    tx.commit();
    // Once 2 was used elsewhere and the counter moved on, 3 is taken and 4 left as the next; from
    // a counter put back at 5 it is 5, then 6. A result without a number would read as 0 here.
    return taken == expected ? QString() : QString::number(taken.value_or(0));
}

// A delete and an insert under the same ID, so a save that matches by ID alone would find its row
// and write to the wrong item. The other replacements below follow the same plan.
const char* const kCashItemReplaced = "DELETE FROM cashItemName WHERE cashItemID = 1; INSERT INTO cashItemName (cashItemID, "
                                      "cashItemName, Lock) VALUES (1, '投资活动', 0)";
// Empties the whole table, which holds account 1001 alone in the rows that use it, and puts
// another account under the same code.
const char* const kAccountReplaced = "DELETE FROM Category; INSERT INTO Category (Code, CodeXH, Name, PathName, Layering, ZJM, "
                                     "Type, Detail, wldw, SurDir) VALUES ('1001', '1001', '备用金', '备用金', 1, 'BYJ', 1, 1, 0, "
                                     "'借')";

// Region 1 华东 given a remark in its edit.
QString regionRemarked(db::Connection& a, const Meanwhile& meanwhile)
{
    accounts::ItemTableStore store(a, QStringLiteral("DBck_ID"), true);
    // The item as the edit dialog loaded it, passed on as what the save compares with.
    const accounts::ItemTableStore::Item read = store.item(1).value();
    meanwhile();
    // The name goes in as it was read and just the remark is new. Written without a comparison, it
    // would put 华东 back over the other workstation's 华南.
    return store.edit(read, read.name, QStringLiteral("甲的说明")).message;
}

// Cash-flow item 1 renamed in its edit dialog.
QString cashItemRenamed(db::Connection& a, const Meanwhile& meanwhile)
{
    accounts::CashFlowStore store(a);
    // Read before the change: the rename is refused when the stored name is no longer this one,
    // whether it was renamed or belongs to a new item.
    const accounts::CashFlowStore::Item read = store.item(1).value();
    meanwhile();
    return store.editItem(read, QStringLiteral("经营")).message;
}

// Partner 1's sub-account 1122-1 as the tab's tree shows it, detached after its question.
QString subAccountDetached(db::Connection& a, const Meanwhile& meanwhile)
{
    accounts::PartnerSubAccounts subs(a);
    // Partner 1's sub-account is the sole entry, as the set-up adds one such row.
    const accounts::PartnerSubAccount shown = subs.subAccounts().value(0);
    // Asks about uses ahead of the question. A receipt or an opening balance added later has to be
    // found by detach() itself.
    if (!subs.checkDetachable(shown.code))
        return QStringLiteral("refused before the question");
    meanwhile();
    // Takes the sub-account as shown, partner included. If 1122-1 now belongs to partner 2, by an
    // update or as a new record, the code still matches but the detach is refused.
    return subs.detach(shown).message;
}

// The import's type 客户 as its edit read it, a new code field typed.
QString partnerTypeSaved(db::Connection& a, const Meanwhile& meanwhile)
{
    accounts::PartnerTypes types(a);
    // Found by its name 客户, the key a type deleted and added again shares with the old one; the
    // other fields have to give the difference away.
    const accounts::PartnerType read = types.find(QStringLiteral("客户")).value();
    meanwhile();
    // A copy of what was read, with one field typed. Passing both lets the store compare the first
    // with the database and write the second.
    accounts::PartnerType typed = read;
    typed.codeField = QStringLiteral("KHZJM");
    // Refused if the table is now KeHu2, or if the type was added anew with KeHu3 and DM; the
    // check on the latter reads both fields joined, KeHu3DM.
    return types.save(read, typed).message;
}

// Account 1001 in the chart's editor, a new mnemonic typed.
QString accountMnemonicTyped(db::Connection& a, const Meanwhile& meanwhile)
{
    accounts::AccountEditorStore store(a);
    accounts::AccountDraft d;
    d.mode = common::EditMode::Edit;
    d.cateCode = QStringLiteral("1001");
    // The editor starts from the stored settings, so each field but the mnemonic goes back as it
    // was read.
    d.settings = store.find(d.cateCode).value().settings;
    // The account's row as read, kept in the draft for the save's comparison. It has to be taken
    // before meanwhile(): taken later, it would hold the other workstation's change and the save
    // would accept it.
    d.read = common::CodedEditorStore::asRead(a, QStringLiteral("Category"), d.cateCode);
    d.settings.zjm = QStringLiteral("XJ");
    meanwhile();
    // The name read was 库存现金. A stored 现金 or 备用金 makes the save refuse, and the mnemonic XJ is not
    // written.
    return store.save(d).result.message;
}

// Account 1001 deleted from the chart after its question.
QString accountDeleted(db::Connection& a, const Meanwhile& meanwhile)
{
    // remove() puts the question itself, so the other workstation's change is made from inside the
    // call, where the question is answered, and not between two calls as in the other deletes. The
    // uses that turn up during it, such as a template line, a receipt or an opening balance, each
    // have their own refusal.
    return accounts::ChartStore(a).remove(QStringLiteral("1001"), askedWhile(meanwhile)).message;
}

// Another workstation's receipt from partner 1 passed on to account 1001.
const char* const kReceiptOnThem = "INSERT INTO Receipt (PJHM, SDRQ, SDDW, SDKM, JinE, ZFDW, ZFKM, KuanXiangLB, ZF) "
                                   "VALUES ('0000101', '2024-03-20', 1, '1221', 100, 0, '1001', 1, 0)";

// More of the other workstation's deletes that let a different record take the key.
const char* const kRegionReplaced = "DELETE FROM DBck_ID WHERE ID = 1; INSERT INTO DBck_ID (ID, PreItem, Name, BeiZhu, Lock) "
                                    "VALUES (1, NULL, '华北', '', 0)";
// The new name differs in direction as well as in text, and belongs to the same item 1, so item
// and name ID both still match.
const char* const kCashNameReplaced = "DELETE FROM cashrunoffName WHERE cashRunoffID = 1; INSERT INTO cashrunoffName "
                                      "(cashRunoffID, cashItemID, cashRunoffName, direction, Lock) VALUES (1, 1, '购买商品', 1, "
                                      "0)";
// A new partner under ID 1 with both name and mnemonic changed; the edit row reads the two joined,
// 西北公司XBGS, to see that neither was touched.
const char* const kPartnerReplaced =
    "DELETE FROM IDWldw WHERE ID = 1; INSERT INTO IDWldw (ID, Name, Zjm, Lock) VALUES (1, '西北公司', 'XBGS', 0)";
// The new project differs in name and mnemonic, so a mnemonic written by a stale edit would show
// in 二号楼EHL.
const char* const kProjectReplaced =
    "DELETE FROM XMHS_ID WHERE ID = 1; INSERT INTO XMHS_ID (ID, Name, ZJM) VALUES (1, '二号楼', 'EHL')";
// The type's name stays 客户, and the table and field names are all different, so nothing but a
// comparison of the contents tells it from the one shown.
const char* const kPartnerTypeReplaced = "DELETE FROM InCostmer WHERE UserLB = '客户'; INSERT INTO InCostmer (UserLB, "
                                         "TablName, FildName_ZJM, FildName_MingCheng) VALUES ('客户', 'KeHu3', 'DM', 'MC')";

// Region 1 华东 deleted after its question, the child and use checks passed before it.
QString regionDeleted(db::Connection& a, const Meanwhile& meanwhile)
{
    accounts::ItemTableStore store(a, QStringLiteral("DBck_ID"), true);
    const accounts::ItemTableStore::Item read = store.item(1).value();
    // An empty list means that neither a child nor a use was found. The other workstation's row
    // comes after this, so passing here settles nothing about the delete.
    if (!store.refuseDelete(1, read.name).isEmpty())
        return QStringLiteral("refused before the question");
    meanwhile(); // the question is open
    // Checks again at the delete: a child 上海, an automatic-voucher line or an opening combination
    // naming 华东 keeps the item, each with a text of its own.
    return joined(store.remove(read, read.name));
}

// Cash-flow name 1 销售收款 renamed in its edit dialog.
QString cashNameRenamed(db::Connection& a, const Meanwhile& meanwhile)
{
    accounts::CashFlowStore store(a);
    const accounts::CashFlowStore::Name read = store.name(1, 1).value();
    meanwhile();
    // The direction goes back as it was read, 0. If the other workstation has set 1, writing this
    // would undo it, so the edit is refused as a whole.
    return store.editName(read, QStringLiteral("销售"), read.outflow).message;
}

// Partner 1 and project 1 given a new mnemonic in their edits.
QString partnerMnemonicTyped(db::Connection& a, const Meanwhile& meanwhile)
{
    accounts::PartnerRegister reg(a);
    const accounts::Partner read = reg.partner(1).value();
    meanwhile();
    // ID and name are those read and the mnemonic is new. The edit writes the whole partner, so it
    // has to refuse when the stored name has become 华东集团.
    return reg.edit(read, {read.id, read.name, QStringLiteral("HD")}).message;
}

QString projectMnemonicTyped(db::Connection& a, const Meanwhile& meanwhile)
{
    accounts::ProjectStore store(a);
    const accounts::ProjectStore::Project read = store.project(1).value();
    meanwhile();
    // Name unchanged, mnemonic new. A project renamed to 二号楼, or a new one under ID 1, refuses the
    // edit and keeps its own values.
    return store.edit(read, read.name, QStringLiteral("YH")).message;
}

// The import's type 客户 deleted as its grid row shows it.
QString partnerTypeDeleted(db::Connection& a, const Meanwhile& meanwhile)
{
    accounts::PartnerTypes types(a);
    // The type as its grid row shows it. There is no use check here, so the comparison with the
    // stored fields alone decides on the delete.
    const accounts::PartnerType shown = types.find(QStringLiteral("客户")).value();
    meanwhile();
    return types.remove(shown).message;
}

// The table of races. A row gives its name, the set-up statements, this window's write with a gap
// for the other workstation, that workstation's SQL, a query on what is stored afterwards, the
// value the query must give and the text the write must answer with, empty when it is accepted. A
// refused write thus proves two things: its text is right, and the other workstation's change
// still stands. To add a row, make sure that the tables it writes are emptied or restored before
// each, in the lists below.
std::vector<qm::testing::StaleRows> staleRows()
{
    // changedAndKeyTaken builds two rows that share set-up, write and expected text: one where the
    // record was changed, one where it was deleted and its key given to a new one. Queries often
    // pack two facts in one value, such as 1000 * DebitSum + Surplus or two trimmed columns
    // joined, so that a single comparison covers both. Texts are trimmed, since an engine may pad
    // fixed-width columns with blanks.
    return {
        qm::testing::changedAndKeyTaken(
            {kRegion}, regionRemarked, kMoved,
            {"dimension item: a remark over a new name", "UPDATE DBck_ID SET Name = '华南' WHERE ID = 1",
             "SELECT Name FROM DBck_ID WHERE ID = 1", QStringLiteral("华南")},
            {"dimension item: a remark over one whose ID a new item took meanwhile", kRegionReplaced,
             "SELECT rtrim(Name) || rtrim(BeiZhu) FROM DBck_ID WHERE ID = 1", QStringLiteral("华北")}),
        {"dimension item: a delete while a child is added",
         {kRegion},
         regionDeleted,
         "INSERT INTO DBck_ID (ID, PreItem, Name, BeiZhu, Lock) VALUES (2, 1, '上海', '', 0)",
         "SELECT count(*) FROM DBck_ID WHERE ID = 1",
         1,
         QStringLiteral("存在子结点,不能删除,请先删除其子结点后,再删除本结点!")},
        {"dimension item: a delete while a voucher line names it",
         {kRegion},
         [](db::Connection& a, const Meanwhile& meanwhile) {
             // Goes straight from reading the item to deleting it, without asking refuseDelete()
             // first, so the voucher line can be found by remove() alone.
             accounts::ItemTableStore store(a, QStringLiteral("DBck_ID"), true);
             const accounts::ItemTableStore::Item read = store.item(1).value();
             meanwhile();
             // The line's DBck_ID of 1 names this item; the refusal quotes the item as 华东 and the
             // count shows it still there.
             return joined(store.remove(read, read.name));
         },
         "INSERT INTO CerDetail (AutoNum, RowsCount, DBck_ID) VALUES (1, 1, 1)",
         "SELECT count(*) FROM DBck_ID WHERE ID = 1",
         1,
         QStringLiteral("此项 [华东] 已经在凭证中使用,不能执行删除操作!")},
        qm::testing::changedAndKeyTaken({kRegion}, regionDeleted, kMoved,
                                        {"dimension item: a delete of one renamed while asked",
                                         "UPDATE DBck_ID SET Name = '华南' WHERE ID = 1", "SELECT Name FROM DBck_ID WHERE ID = 1",
                                         QStringLiteral("华南")},
                                        {"dimension item: a delete of one whose ID a new item took while asked", kRegionReplaced,
                                         "SELECT Name FROM DBck_ID WHERE ID = 1", QStringLiteral("华北")}),
        {"dimension item: an add below a parent deleted meanwhile",
         {kRegion},
         [](db::Connection& a, const Meanwhile& meanwhile) {
             accounts::ItemTableStore store(a, QStringLiteral("DBck_ID"), true);
             // The parent exists at this point, so the check passes; its delete comes between the
             // check and the add.
             if (!store.checkChild(1, QStringLiteral("华东")))
                 return QStringLiteral("refused before the add");
             meanwhile();
             // The new item has ID 2 and names item 1 as its parent. Without looking for the
             // parent again it would be stored below nothing, so the count has to stay 0.
             return store.add(2, 1, QStringLiteral("上海"), {}).message;
         },
         "DELETE FROM DBck_ID WHERE ID = 1",
         "SELECT count(*) FROM DBck_ID",
         0,
         QStringLiteral("此项已经不存在，请退出以便刷新数据！")},
        qm::testing::changedAndKeyTaken(
            {kPartner}, partnerMnemonicTyped, kMoved,
            {"partner: a new mnemonic over a new name", "UPDATE IDWldw SET Name = '华东集团' WHERE ID = 1",
             "SELECT Name FROM IDWldw WHERE ID = 1", QStringLiteral("华东集团")},
            {"partner: a new mnemonic over a partner that took the code meanwhile", kPartnerReplaced,
             "SELECT rtrim(Name) || rtrim(Zjm) FROM IDWldw WHERE ID = 1", QStringLiteral("西北公司XBGS")}),
        {"partner: a delete of one renamed while asked",
         {kPartner},
         partnerDelete,
         "UPDATE IDWldw SET Name = '华东集团' WHERE ID = 1",
         "SELECT Name FROM IDWldw WHERE ID = 1",
         QStringLiteral("华东集团"),
         kMoved},
        qm::testing::changedAndKeyTaken(
            {kProject}, projectMnemonicTyped, kMoved,
            {"project: a new mnemonic over a new name", "UPDATE XMHS_ID SET Name = '二号楼' WHERE ID = 1",
             "SELECT Name FROM XMHS_ID WHERE ID = 1", QStringLiteral("二号楼")},
            {"project: a new mnemonic over a project that took the ID meanwhile", kProjectReplaced,
             "SELECT rtrim(Name) || rtrim(ZJM) FROM XMHS_ID WHERE ID = 1", QStringLiteral("二号楼EHL")}),
        {"project: a delete of one renamed while asked",
         {kProject},
         projectDelete,
         "UPDATE XMHS_ID SET Name = '二号楼' WHERE ID = 1",
         "SELECT Name FROM XMHS_ID WHERE ID = 1",
         QStringLiteral("二号楼"),
         kMoved},
        qm::testing::changedAndKeyTaken({kAccount}, accountMnemonicTyped, kMoved,
                                        {"account: a new mnemonic over a new name",
                                         "UPDATE Category SET Name = '现金', PathName = '现金' WHERE Code = '1001'",
                                         "SELECT Name FROM Category WHERE Code = '1001'", QStringLiteral("现金")},
                                        {"account: a new mnemonic over an account that took the code meanwhile", kAccountReplaced,
                                         "SELECT rtrim(Name) || rtrim(ZJM) FROM Category WHERE Code = '1001'",
                                         QStringLiteral("备用金BYJ")}),
        qm::testing::changedAndKeyTaken({kAccount}, accountDeleted, kMoved,
                                        {"account: a delete of one renamed while asked",
                                         "UPDATE Category SET Name = '现金', PathName = '现金' WHERE Code = '1001'",
                                         "SELECT Name FROM Category WHERE Code = '1001'", QStringLiteral("现金")},
                                        {"account: a delete of one whose code a new account took while asked", kAccountReplaced,
                                         "SELECT Name FROM Category WHERE Code = '1001'", QStringLiteral("备用金")}),
        qm::testing::changedAndKeyTaken({kCashItem}, cashItemRenamed, kMoved,
                                        {"cash-flow item: a rename over a rename",
                                         "UPDATE cashItemName SET cashItemName = '经营活动现金' WHERE cashItemID = 1",
                                         "SELECT cashItemName FROM cashItemName", QStringLiteral("经营活动现金")},
                                        {"cash-flow item: a rename of one whose ID a new item took meanwhile", kCashItemReplaced,
                                         "SELECT cashItemName FROM cashItemName", QStringLiteral("投资活动")}),
        qm::testing::changedAndKeyTaken({kCashItem, kCashName}, cashNameRenamed, kMoved,
                                        {"cash-flow name: a rename over a new direction",
                                         "UPDATE cashrunoffName SET direction = 1 WHERE cashRunoffID = 1",
                                         "SELECT direction FROM cashrunoffName", 1},
                                        {"cash-flow name: a rename of one whose ID a new name took meanwhile", kCashNameReplaced,
                                         "SELECT cashRunoffName FROM cashrunoffName", QStringLiteral("购买商品")}),
        {"cash-flow name: a delete of one renamed while asked",
         {kCashItem, kCashName},
         cashNameDelete,
         "UPDATE cashrunoffName SET cashRunoffName = '销售商品收款' WHERE cashRunoffID = 1",
         "SELECT cashRunoffName FROM cashrunoffName",
         QStringLiteral("销售商品收款"),
         kMoved},
        qm::testing::changedAndKeyTaken(
            {kPartnerType}, partnerTypeSaved, kMoved,
            {"partner type: a new code field over a new table", "UPDATE InCostmer SET TablName = 'KeHu2' WHERE UserLB = '客户'",
             "SELECT TablName FROM InCostmer", QStringLiteral("KeHu2")},
            {"partner type: a new code field over a type deleted and added again under its name meanwhile", kPartnerTypeReplaced,
             "SELECT rtrim(TablName) || rtrim(FildName_ZJM) FROM InCostmer", QStringLiteral("KeHu3DM")}),
        {"list layout: a column hidden in the dialog beside one shown meanwhile",
         {kLayout},
         [](db::Connection& a, const Meanwhile& meanwhile) { return mnemonicColumnHidden(a, meanwhile); },
         "UPDATE CateListOption SET PathName = 1",
         "SELECT PathName + 10 * ZJM FROM CateListOption",
         1,
         QString()},
        {"cash-flow lines: a name over a name given meanwhile",
         {kCashAccount, kCashVoucher, kCashLine, kCashItem, kCashName, kOtherCashName},
         cashLinesNamed,
         "UPDATE CerDetail SET CashRun_ID = 2",
         "SELECT CashRun_ID FROM CerDetail",
         2,
         cashLinesLeft("2024-03-05 凭证1 1001 收货款")},
        qm::testing::changedAndKeyTaken(
            {kCashAccount, kCashVoucher, kCashLine, kCashItem, kCashName}, cashLinesNamed,
            cashLinesLeft("2024-03-05 凭证1 1001 收货款"),
            {"cash-flow lines: a name on a line whose amount was corrected meanwhile", "UPDATE CerDetail SET Debit_fs = 300",
             "SELECT Debit_fs FROM CerDetail WHERE CashRun_ID IS NULL", 300},
            {"cash-flow lines: a name on a line whose voucher was deleted and its key taken by a new voucher",
             kCashVoucherReplaced, "SELECT Summary FROM CerDetail WHERE CashRun_ID IS NULL", QStringLiteral("付办公费")}),
        {"cash-flow lines: a save writes the lines nobody changed and names one whose voucher was edited",
         {kCashAccount, kCashVoucher, kCashLine, kCashVoucher2, kCashLine2, kCashItem, kCashName},
         cashLinesNamed,
         "DELETE FROM CerDetail WHERE AutoNum = 2; INSERT INTO CerDetail (AutoNum, RowsCount, ClassCate, Summary, "
         "Debit_fs, Credit_fs) VALUES (2, 1, '1001', '付奖金', 0, 50)",
         "SELECT Summary FROM CerDetail WHERE CashRun_ID = 1",
         QStringLiteral("收货款"),
         cashLinesLeft("2024-03-09 凭证2 1001 付工资")},
        {"cash-flow name: a delete of a name a voucher line took while asked",
         {kCashItem, kCashName},
         [](db::Connection& a, const Meanwhile& meanwhile) { return cashNameDelete(a, meanwhile); },
         "INSERT INTO CerDetail (AutoNum, RowsCount, ClassCate, CashRun_ID) VALUES (1, 1, '1001', 1)",
         "SELECT count(*) FROM cashrunoffName",
         1,
         QStringLiteral("此现金流量项目已经使用,不能执行删除操作!")},
        {"partner: a delete of one whose code a new partner took while asked",
         {kPartner},
         partnerDelete,
         kPartnerReplaced,
         "SELECT Name FROM IDWldw WHERE ID = 1",
         QStringLiteral("西北公司"),
         kMoved},
        {"partner: a delete of one deleted while asked",
         {kPartner},
         partnerDelete,
         "DELETE FROM IDWldw WHERE ID = 1",
         "SELECT count(*) FROM IDWldw",
         0,
         QStringLiteral("此单位已经不存在，请退出以便刷新数据！")},
        {"project: a delete of one whose ID a new project took while asked",
         {kProject},
         projectDelete,
         kProjectReplaced,
         "SELECT Name FROM XMHS_ID WHERE ID = 1",
         QStringLiteral("二号楼"),
         kMoved},
        {"project: a delete of one deleted while asked",
         {kProject},
         projectDelete,
         "DELETE FROM XMHS_ID WHERE ID = 1",
         "SELECT count(*) FROM XMHS_ID",
         0,
         accounts::ProjectStore::kGone},
        qm::testing::changedAndKeyTaken({kCashItem}, cashItemDelete, kMoved,
                                        {"cash-flow item: a delete of one renamed while asked",
                                         "UPDATE cashItemName SET cashItemName = '经营活动现金' WHERE cashItemID = 1",
                                         "SELECT cashItemName FROM cashItemName", QStringLiteral("经营活动现金")},
                                        {"cash-flow item: a delete of one whose ID a new item took while asked",
                                         kCashItemReplaced, "SELECT cashItemName FROM cashItemName", QStringLiteral("投资活动")}),
        {"cash-flow name: a delete of one whose ID a new name took while asked",
         {kCashItem, kCashName},
         cashNameDelete,
         kCashNameReplaced,
         "SELECT cashRunoffName FROM cashrunoffName",
         QStringLiteral("购买商品"),
         kMoved},
        {"cash-flow name: a delete of one deleted while asked",
         {kCashItem, kCashName},
         cashNameDelete,
         "DELETE FROM cashrunoffName WHERE cashRunoffID = 1",
         "SELECT count(*) FROM cashrunoffName",
         0,
         accounts::CashFlowStore::kGone},
        {"opening combination: a delete of one another workstation typed an amount into while asked",
         {kCombination},
         [](db::Connection& a, const Meanwhile& meanwhile) { return combinationDelete(a, meanwhile, false); },
         "UPDATE CateQCSurplus SET Surplus = 250",
         "SELECT count(*) FROM CateQCSurplus WHERE Surplus = 250",
         1,
         kMoved},
        {"opening combination: a delete of one typed back to zero, typed into elsewhere while asked",
         {kCombination},
         [](db::Connection& a, const Meanwhile& meanwhile) { return combinationDelete(a, meanwhile, true); },
         "INSERT INTO CateQCSurplus (Code, JZMonth, fztype, IDNumber, Surplus) "
         "VALUES ('1403', 1, 'XMHS_ID,FZ_Region', '3,12', 80)",
         "SELECT count(*) FROM CateQCSurplus WHERE Surplus = 80",
         1,
         kMoved},
        {"opening combination: a delete of one deleted and stored again with another amount while asked",
         {kCombination},
         [](db::Connection& a, const Meanwhile& meanwhile) { return combinationDelete(a, meanwhile, false); },
         "DELETE FROM CateQCSurplus; INSERT INTO CateQCSurplus (Code, JZMonth, fztype, IDNumber, Surplus) "
         "VALUES ('1403', 1, 'XMHS_ID,FZ_Region', '3,12', 70)",
         "SELECT count(*) FROM CateQCSurplus WHERE Surplus = 70",
         1,
         kMoved},
        qm::testing::changedAndKeyTaken({kPartnerType}, partnerTypeDeleted, kMoved,
                                        {"partner type: a delete of one given another table while asked",
                                         "UPDATE InCostmer SET TablName = 'KeHu2'", "SELECT TablName FROM InCostmer",
                                         QStringLiteral("KeHu2")},
                                        {"partner type: a delete of one deleted and added again under its name while asked",
                                         kPartnerTypeReplaced, "SELECT TablName FROM InCostmer", QStringLiteral("KeHu3")}),
        qm::testing::changedAndKeyTaken(
            {kPartner, kPartnerSubAccount}, subAccountDetached, kMoved,
            {"partner sub-account: a detach of one whose code another partner took while asked",
             "UPDATE Category SET Name = '2' WHERE Code = '1122-1'", "SELECT Name FROM Category WHERE Code = '1122-1'",
             QStringLiteral("2")},
            {"partner sub-account: a detach of one whose code a new sub-account took while asked",
             "DELETE FROM Category WHERE Code = '1122-1'; INSERT INTO Category (Code, CodeXH, Name, PathName, Layering, ZJM, "
             "Type, Detail, wldw, SurDir) VALUES ('1122-1', '11220001', '2', '应收账款\\西北公司', 2, 'XBGS', 1, 1, 1, '借')",
             "SELECT Name FROM Category WHERE Code = '1122-1'", QStringLiteral("2")}),
        {"project account: a detach of an account a voucher booked on the project while asked",
         {kProject, kProjectAccount},
         [](db::Connection& a, const Meanwhile& meanwhile) {
             accounts::ProjectStore store(a);
             // The check finds no voucher line and lets the question come up; the line booking
             // 5001 on project 1 is inserted after it.
             if (!store.checkDetach(1, QStringLiteral("5001"), QStringLiteral("生产成本"), QStringLiteral("一号楼")))
                 return QStringLiteral("refused before the question");
             meanwhile();
             // Looks for voucher lines once more. The link in ItemCate is kept, as the line would
             // otherwise belong to a project its account is no longer opened on.
             return store.detach(1, QStringLiteral("5001"), QStringLiteral("生产成本"), QStringLiteral("一号楼")).message;
         },
         "INSERT INTO CerDetail (AutoNum, RowsCount, ClassCate, xmhs_ID) VALUES (1, 1, '5001', 1)",
         "SELECT count(*) FROM ItemCate",
         1,
         QStringLiteral("此科目 [生产成本] 在项目 [一号楼] 中已经在凭证中使用,不能移除!")},
        // Writes that need not compare what the window showed, each with the other workstation's
        // change in place and, separately, its record deleted and its key taken by a new one.
        {"opening balance cell: a debit typed beside a credit another workstation typed meanwhile",
         {kAccount, kOwnOpening},
         [](db::Connection& a, const Meanwhile& meanwhile) {
             // A debit of 50 typed beside the credit of 30 stored meanwhile: 1000 * 50 + 30 =
             // 50030 shows that both columns were kept.
             return openingCellTyped(a, meanwhile, accounts::BalanceColumn::Debit, 50, true);
         },
         "UPDATE CateQCSurplus SET CreditSum = 30",
         "SELECT CAST(1000 * DebitSum + CreditSum AS INTEGER) FROM CateQCSurplus",
         50030,
         QString()},
        {"opening balance cell: a balance typed back to zero in a row deleted and typed again meanwhile",
         {kAccount, kOwnOpening},
         [](db::Connection& a, const Meanwhile& meanwhile) {
             // The surplus is typed back to 0, and in this window the row looks empty. The stored
             // row has a debit of 40 by now and must not be deleted: 1000 * 40 + 0 = 40000.
             return openingCellTyped(a, meanwhile, accounts::BalanceColumn::Surplus, 0, false);
         },
         "DELETE FROM CateQCSurplus; INSERT INTO CateQCSurplus (Code, JZMonth, fztype, IDNumber, DebitSum, CreditSum, Surplus, "
         "QuantityDebit, QuantityCredit, QuantitySurplus) VALUES ('1001', 2, 'Default', '0', 40, 0, 100, 0, 0, 0)",
         "SELECT CAST(1000 * DebitSum + Surplus AS INTEGER) FROM CateQCSurplus",
         40000,
         QString()},
        {"opening balance cell: a balance typed for an account whose code a new account took meanwhile",
         {kAccount, kOwnOpening},
         [](db::Connection& a, const Meanwhile& meanwhile) {
             // Code 1001 now belongs to 备用金, so the debit typed for 库存现金 is refused and no opening
             // row is created.
             return openingCellTyped(a, meanwhile, accounts::BalanceColumn::Debit, 50, true);
         },
         "DELETE FROM CateQCSurplus; DELETE FROM Category; INSERT INTO Category (Code, CodeXH, Name, PathName, Layering, ZJM, "
         "Type, Detail, wldw, SurDir) VALUES ('1001', '1001', '备用金', '备用金', 1, 'BYJ', 1, 1, 0, '借')",
         "SELECT count(*) FROM CateQCSurplus",
         0,
         kMoved},
        {"project balance cell: a balance typed beside the one another workstation typed for the project meanwhile",
         {kProjectBalanceAccount, kProject, kProjectAccount, kProjectOpening},
         [](db::Connection& a, const Meanwhile& meanwhile) { return projectCellTyped(a, meanwhile); },
         "UPDATE CateQCSurplus SET DebitSum = 30",
         "SELECT CAST(1000 * DebitSum + Surplus AS INTEGER) FROM CateQCSurplus",
         30080,
         QString()},
        {"project balance cell: a balance typed for a project whose ID a new project took meanwhile",
         {kProjectBalanceAccount, kProject, kProjectAccount, kProjectOpening},
         [](db::Connection& a, const Meanwhile& meanwhile) { return projectCellTyped(a, meanwhile); },
         "DELETE FROM CateQCSurplus; DELETE FROM ItemCate; DELETE FROM XMHS_ID; INSERT INTO XMHS_ID (ID, Name, ZJM, Lock) "
         "VALUES (1, '二号楼', 'EHL', 1); INSERT INTO ItemCate (ItemID, CateCode, Lock) VALUES (1, '5001', 0)",
         "SELECT count(*) FROM CateQCSurplus",
         0,
         kMoved},
        {"project balance cell: a balance typed for an account whose code another account took meanwhile",
         {kProjectBalanceAccount, kProject, kProjectAccount},
         [](db::Connection& a, const Meanwhile& meanwhile) { return projectCellTyped(a, meanwhile); },
         "DELETE FROM Category; INSERT INTO Category (Code, CodeXH, Name, PathName, Layering, ZJM, Type, Detail, wldw, SurDir, "
         "XMHS_ID) VALUES ('5001', '5001', '制造费用', '制造费用', 1, 'ZZFY', 1, 1, 0, '借', 1)",
         "SELECT count(*) FROM CateQCSurplus",
         0,
         kMoved},
        qm::testing::changedAndKeyTaken(
            {"DELETE FROM JZOption", "INSERT INTO JZOption (JianZhangM) VALUES (1)"},
            [](db::Connection& a, const Meanwhile& meanwhile) { return buildMonthChosen(a, meanwhile); }, QString(),
            {"opening build month: a month chosen beside the closing month another workstation set meanwhile",
             "UPDATE JZOption SET JieZhangM = 2", "SELECT 10 * JieZhangM + JianZhangM FROM JZOption", 23},
            {"opening build month: a month chosen over the options row another workstation put back meanwhile",
             "DELETE FROM JZOption; INSERT INTO JZOption (JianZhangM, JieZhangM) VALUES (5, 2)",
             "SELECT 10 * JieZhangM + JianZhangM FROM JZOption", 23}),
        {"opening direction: a direction chosen for an account whose direction another workstation chose meanwhile",
         {kAccount},
         [](db::Connection& a, const Meanwhile& meanwhile) { return creditDirectionChosen(a, meanwhile); },
         "UPDATE Category SET SurDir = '贷', ZJM = 'XJ'",
         "SELECT rtrim(ZJM) || rtrim(SurDir) FROM Category",
         QStringLiteral("XJ贷"),
         QString()},
        {"opening direction: a direction chosen for an account whose code a new account took meanwhile",
         {kAccount},
         [](db::Connection& a, const Meanwhile& meanwhile) { return creditDirectionChosen(a, meanwhile); },
         "DELETE FROM Category; INSERT INTO Category (Code, CodeXH, Name, PathName, Layering, ZJM, Type, Detail, wldw, SurDir) "
         "VALUES ('1001', '1001', '备用金', '备用金', 1, 'BYJ', 1, 1, 0, '借')",
         "SELECT rtrim(Name) || rtrim(SurDir) FROM Category",
         QStringLiteral("备用金借"),
         kMoved},
        {"opening balances: every row cleared after its question, one typed meanwhile included",
         {kOwnOpening},
         [](db::Connection& a, const Meanwhile& meanwhile) {
             accounts::OpeningBalanceStore store(a);
             // The window asks its question when there is something to clear; the answer is not
             // used, as the set-up stores a row.
             store.hasAnyBalance();
             meanwhile();
             // Clears whatever is stored when it runs, including the row for 1002 typed after the
             // question. This write compares nothing, so the count of 0 with an empty text is the
             // expected end.
             store.clearAll();
             return QString();
         },
         "UPDATE CateQCSurplus SET CreditSum = 30; INSERT INTO CateQCSurplus (Code, JZMonth, fztype, IDNumber, Surplus) "
         "VALUES ('1002', 2, 'Default', '0', 9)",
         "SELECT count(*) FROM CateQCSurplus",
         0,
         QString()},
        {"combination: a combination changed after another workstation typed into it meanwhile",
         {kCombination},
         [](db::Connection& a, const Meanwhile& meanwhile) { return combinationChosen(a, meanwhile, 250); },
         "UPDATE CateQCSurplus SET Surplus = 250",
         "SELECT CAST(Surplus AS INTEGER) FROM CateQCSurplus WHERE IDNumber = '3,12'",
         250,
         kMoved},
        {"combination: a combination changed after another workstation stored its row again meanwhile",
         {kCombination},
         [](db::Connection& a, const Meanwhile& meanwhile) { return combinationChosen(a, meanwhile, 70); },
         "DELETE FROM CateQCSurplus; INSERT INTO CateQCSurplus (Code, JZMonth, fztype, IDNumber, Surplus) "
         "VALUES ('1403', 1, 'XMHS_ID,FZ_Region', '3,12', 70)",
         "SELECT CAST(Surplus AS INTEGER) FROM CateQCSurplus WHERE IDNumber = '3,12'",
         70,
         kMoved},
        {"combination: a combination changed beside a row another workstation typed meanwhile",
         {kCombinationAccount, kChosenProject, kCombination},
         [](db::Connection& a, const Meanwhile& meanwhile) { return combinationChosen(a, meanwhile, 100); },
         "INSERT INTO CateQCSurplus (Code, JZMonth, fztype, IDNumber, Surplus) "
         "VALUES ('1403', 1, 'XMHS_ID,FZ_Region', '5,12', 9)",
         "SELECT CAST(Surplus AS INTEGER) FROM CateQCSurplus WHERE IDNumber = '4,12'",
         100,
         QString()},
        {"combination: a combination changed to one another workstation stored meanwhile",
         {kCombination},
         [](db::Connection& a, const Meanwhile& meanwhile) { return combinationChosen(a, meanwhile, 100); },
         "INSERT INTO CateQCSurplus (Code, JZMonth, fztype, IDNumber, Surplus) "
         "VALUES ('1403', 1, 'XMHS_ID,FZ_Region', '4,12', 9)",
         "SELECT CAST(Surplus AS INTEGER) FROM CateQCSurplus WHERE IDNumber = '4,12'",
         9,
         QStringLiteral("duplicate")},
        {"combination cell: a balance typed beside the one another workstation typed into the combination meanwhile",
         {kCombinationAccount, kCombinationProject, kCombination},
         [](db::Connection& a, const Meanwhile& meanwhile) { return combinationCellTyped(a, meanwhile); },
         "UPDATE CateQCSurplus SET DebitSum = 30",
         "SELECT CAST(1000 * DebitSum + Surplus AS INTEGER) FROM CateQCSurplus",
         30080,
         QString()},
        {"combination cell: a balance typed for a combination whose project's ID a new project took meanwhile",
         {kCombinationAccount, kCombinationProject, kCombination},
         [](db::Connection& a, const Meanwhile& meanwhile) { return combinationCellTyped(a, meanwhile); },
         "DELETE FROM XMHS_ID; INSERT INTO XMHS_ID (ID, Name, ZJM, Lock) VALUES (3, '五号楼', 'WHL', 0)",
         "SELECT CAST(Surplus AS INTEGER) FROM CateQCSurplus",
         100,
         kMoved},
        {"combination cell: a balance typed for an account whose code another account took meanwhile",
         {kCombinationAccount, kCombinationProject, kCombination},
         [](db::Connection& a, const Meanwhile& meanwhile) { return combinationCellTyped(a, meanwhile); },
         "DELETE FROM Category; INSERT INTO Category (Code, CodeXH, Name, PathName, Layering, ZJM, Type, Detail, wldw, SurDir, "
         "XMHS_ID) VALUES ('1403', '1403', '周转材料', '周转材料', 1, 'ZZCL', 1, 1, 0, '借', 1)",
         "SELECT CAST(Surplus AS INTEGER) FROM CateQCSurplus",
         100,
         kMoved},
        {"combination: the account's month cleared after its question, a row typed meanwhile included",
         {kCombinationAccount, kCombination,
          "INSERT INTO CateQCSurplus (Code, JZMonth, fztype, IDNumber, Surplus) "
          "VALUES ('1403', 2, 'XMHS_ID,FZ_Region', '3,12', 5)"},
         combinationsCleared,
         "UPDATE CateQCSurplus SET Surplus = 250 WHERE JZMonth = 1; INSERT INTO CateQCSurplus (Code, JZMonth, fztype, "
         "IDNumber, Surplus) VALUES ('1403', 1, 'XMHS_ID,FZ_Region', '4,12', 9)",
         "SELECT 10 * count(*) + min(JZMonth) FROM CateQCSurplus",
         12,
         QString()},
        {"combination: the account's month cleared after its question, another account having taken its code meanwhile",
         {kCombinationAccount, kCombination},
         combinationsCleared,
         "DELETE FROM CateQCSurplus; DELETE FROM Category; INSERT INTO Category (Code, CodeXH, Name, PathName, Layering, ZJM, "
         "Type, Detail, wldw, SurDir) VALUES ('1403', '1403', '周转材料', '周转材料', 1, 'ZZCL', 1, 1, 0, '借'); "
         "INSERT INTO CateQCSurplus (Code, JZMonth, fztype, IDNumber, Surplus) VALUES ('1403', 1, 'Default', '0', 60)",
         "SELECT CAST(Surplus AS INTEGER) FROM CateQCSurplus",
         60,
         kMoved},
        {"project balances: the account's month cleared after its question, a row stored again meanwhile included",
         {kProjectBalanceAccount,
          "INSERT INTO CateQCSurplus (Code, JZMonth, fztype, IDNumber, Surplus) VALUES ('5001', 1, 'XMHS_ID', '1', 100)",
          "INSERT INTO CateQCSurplus (Code, JZMonth, fztype, IDNumber, Surplus) VALUES ('5001', 2, 'XMHS_ID', '1', 5)"},
         projectBalancesCleared,
         "DELETE FROM CateQCSurplus WHERE JZMonth = 1; INSERT INTO CateQCSurplus (Code, JZMonth, fztype, IDNumber, "
         "Surplus) VALUES ('5001', 1, 'XMHS_ID', '1', 70)",
         "SELECT 10 * count(*) + min(JZMonth) FROM CateQCSurplus",
         12,
         QString()},
        {"project balances: the account's month cleared after its question, another account having taken its code meanwhile",
         {kProjectBalanceAccount, kProjectOpening},
         projectBalancesCleared,
         "DELETE FROM CateQCSurplus; DELETE FROM Category; INSERT INTO Category (Code, CodeXH, Name, PathName, Layering, ZJM, "
         "Type, Detail, wldw, SurDir, XMHS_ID) VALUES ('5001', '5001', '制造费用', '制造费用', 1, 'ZZFY', 1, 1, 0, '借', 1); "
         "INSERT INTO CateQCSurplus (Code, JZMonth, fztype, IDNumber, Surplus) VALUES ('5001', 1, 'XMHS_ID', '1', 70)",
         "SELECT CAST(Surplus AS INTEGER) FROM CateQCSurplus",
         70,
         kMoved},
        qm::testing::changedAndKeyTaken(
            {kParentAccount, kChildAccount, kChildOpening},
            [](db::Connection& a, const Meanwhile& meanwhile) { return rolledUp(a, meanwhile); }, QString(),
            {"opening roll-up: a parent totals the child's balance another workstation corrected meanwhile",
             "UPDATE CateQCSurplus SET Surplus = 150 WHERE Code = '1122-1'",
             "SELECT CAST(Surplus AS INTEGER) FROM CateQCSurplus WHERE Code = '1122'", 150},
            {"opening roll-up: a parent totals the child another workstation deleted and opened again meanwhile",
             "DELETE FROM CateQCSurplus; DELETE FROM Category WHERE Code = '1122-1'; INSERT INTO Category (Code, CodeXH, Name, "
             "PathName, Layering, ZJM, Type, Detail, wldw, SurDir) VALUES ('1122-1', '11220001', '西部公司', "
             "'应收账款\\西部公司', 2, 'XBGS', 1, 1, 0, '借'); INSERT INTO CateQCSurplus (Code, JZMonth, fztype, IDNumber, "
             "Surplus) VALUES ('1122-1', 1, 'Default', '0', 70)",
             "SELECT CAST(Surplus AS INTEGER) FROM CateQCSurplus WHERE Code = '1122'", 70}),
        {"project account: a detach from a project whose mnemonic another workstation changed while asked",
         {kProject, kProjectAccount},
         [](db::Connection& a, const Meanwhile& meanwhile) { return projectAccountDetached(a, meanwhile); },
         "UPDATE XMHS_ID SET ZJM = 'YHLA'",
         "SELECT rtrim(ZJM) || CAST((SELECT count(*) FROM ItemCate) AS VARCHAR(4)) FROM XMHS_ID",
         QStringLiteral("YHLA0"),
         QString()},
        {"project account: a detach from a project whose ID a new project took while asked",
         {kProject, kProjectAccount},
         [](db::Connection& a, const Meanwhile& meanwhile) { return projectAccountDetached(a, meanwhile); },
         "DELETE FROM ItemCate; DELETE FROM XMHS_ID; INSERT INTO XMHS_ID (ID, Name, ZJM, Lock) VALUES (1, '二号楼', 'EHL', 1); "
         "INSERT INTO ItemCate (ItemID, CateCode, Lock) VALUES (1, '5001', 0)",
         "SELECT count(*) FROM ItemCate",
         1,
         accounts::ProjectStore::kGone},
        {"project lock: the lock follows a voucher line booked on the project meanwhile",
         {kProject},
         [](db::Connection& a, const Meanwhile& meanwhile) { return projectLockRefreshed(a, meanwhile); },
         "INSERT INTO CerDetail (AutoNum, RowsCount, ClassCate, xmhs_ID) VALUES (1, 1, '5001', 1)",
         "SELECT Lock FROM XMHS_ID",
         1,
         QString()},
        {"project lock: the lock of a project whose ID a new project took meanwhile follows its own lines",
         {kProject, "UPDATE XMHS_ID SET Lock = 1",
          "INSERT INTO CerDetail (AutoNum, RowsCount, ClassCate, xmhs_ID) VALUES (1, 1, '5001', 1)"},
         [](db::Connection& a, const Meanwhile& meanwhile) { return projectLockRefreshed(a, meanwhile); },
         "DELETE FROM CerDetail; DELETE FROM XMHS_ID; INSERT INTO XMHS_ID (ID, Name, ZJM, Lock) VALUES (1, '二号楼', 'EHL', 1)",
         "SELECT rtrim(Name) || CAST(Lock AS VARCHAR(4)) FROM XMHS_ID",
         QStringLiteral("二号楼0"),
         QString()},
        qm::testing::changedAndKeyTaken(
            {kPartnerType}, [](db::Connection& a, const Meanwhile& meanwhile) { return emptyTypeAdded(a, meanwhile); },
            QStringLiteral("错误: 存在相同记录！"),
            {"partner type: an empty type added after another workstation emptied a type's name meanwhile",
             "UPDATE InCostmer SET UserLB = ''", "SELECT TablName FROM InCostmer", QStringLiteral("KeHu")},
            {"partner type: an empty type added after another workstation added one meanwhile",
             "DELETE FROM InCostmer; INSERT INTO InCostmer (UserLB, TablName, FildName_ZJM, FildName_MingCheng) VALUES ('', 'X', "
             "'', '')",
             "SELECT TablName FROM InCostmer", QStringLiteral("X")}),
        {"partner import: a partner whose name another workstation gave a partner meanwhile",
         {kPartner},
         [](db::Connection& a, const Meanwhile& meanwhile) { return partnerImported(a, meanwhile, QStringLiteral("西部公司")); },
         "UPDATE IDWldw SET Name = '西部公司'",
         "SELECT count(*) FROM IDWldw",
         1,
         QStringLiteral("发现名称 <西部公司> 已经存在! 终止导入")},
        {"partner import: a partner imported after another workstation's new partner took the deleted one's code",
         {kPartner},
         [](db::Connection& a, const Meanwhile& meanwhile) { return partnerImported(a, meanwhile, QStringLiteral("华南公司")); },
         "DELETE FROM IDWldw; INSERT INTO IDWldw (ID, Name, Zjm, Lock) VALUES (1, '西部公司', 'XBGS', 0)",
         "SELECT rtrim(Name) FROM IDWldw WHERE ID = 1",
         QStringLiteral("西部公司"),
         QString()},
        {"sub-code counter: a number taken after another workstation took the one proposed",
         {kAccount, "DELETE FROM CateCodeXH", "INSERT INTO CateCodeXH (Code, NextXH) VALUES ('1001', 2)"},
         [](db::Connection& a, const Meanwhile& meanwhile) { return subCodeTaken(a, meanwhile, 3); },
         "UPDATE CateCodeXH SET NextXH = 3; INSERT INTO Category (Code, CodeXH, Name, PathName, Layering, ZJM, Type, Detail, "
         "wldw, SurDir) VALUES ('1001-2', '10010002', '零用', '库存现金\\零用', 2, 'LY', 1, 1, 0, '借')",
         "SELECT NextXH FROM CateCodeXH",
         4,
         QString()},
        {"sub-code counter: a number taken from a counter another workstation put back meanwhile",
         {kAccount, "DELETE FROM CateCodeXH", "INSERT INTO CateCodeXH (Code, NextXH) VALUES ('1001', 2)"},
         [](db::Connection& a, const Meanwhile& meanwhile) { return subCodeTaken(a, meanwhile, 5); },
         "DELETE FROM CateCodeXH; INSERT INTO CateCodeXH (Code, NextXH) VALUES ('1001', 5)",
         "SELECT NextXH FROM CateCodeXH",
         6,
         QString()},
        {"list layout: a column hidden in the dialog over a layout another workstation put back meanwhile",
         {kLayout},
         [](db::Connection& a, const Meanwhile& meanwhile) { return mnemonicColumnHidden(a, meanwhile); },
         "DELETE FROM CateListOption; INSERT INTO CateListOption (Code, Name, ZJM, PathName) VALUES (1, 1, 1, 1)",
         "SELECT PathName + 10 * ZJM FROM CateListOption",
         1,
         QString()},
        qm::testing::changedAndKeyTaken(
            {kProject}, projectAttach, kMoved,
            {"project: an attach to one renamed since the tree was filled", "UPDATE XMHS_ID SET Name = '一号楼东' WHERE ID = 1",
             "SELECT count(*) FROM ItemCate", 0},
            {"project: an attach to one whose ID a new project took since the tree was filled",
             "DELETE FROM XMHS_ID WHERE ID = 1; INSERT INTO XMHS_ID (ID, Name, ZJM) VALUES (1, '二号楼', 'EHL')",
             "SELECT count(*) FROM ItemCate", 0}),
        {"project: an attach to one given a new mnemonic since the tree was filled attaches it, the mnemonic standing",
         {kProject, kProjectBalanceAccount},
         projectAttach,
         "UPDATE XMHS_ID SET ZJM = 'YHLD' WHERE ID = 1",
         "SELECT count(*) FROM ItemCate i JOIN XMHS_ID p ON p.ID = i.ItemID WHERE p.ZJM = 'YHLD' AND p.Lock = 1",
         1,
         QString()},
        {"project: an attach to one deleted since the tree was filled",
         {kProject},
         projectAttach,
         "DELETE FROM XMHS_ID WHERE ID = 1",
         "SELECT count(*) FROM ItemCate",
         0,
         accounts::ProjectStore::kGone},
        {"partner sub-account: an attach of one whose code a new partner took since the tab was filled",
         {kPartner, kControlAccount},
         partnerAttach,
         "DELETE FROM IDWldw WHERE ID = 1; INSERT INTO IDWldw (ID, Name, Zjm, Lock) VALUES (1, '西部公司', 'XBGS', 0)",
         "SELECT count(*) FROM Category WHERE Detail = 1",
         0,
         accounts::PartnerSubAccounts::kPartnerGone},
        {"partner sub-account: an attach of one deleted since the tab was filled",
         {kPartner, kControlAccount},
         partnerAttach,
         "DELETE FROM IDWldw WHERE ID = 1",
         "SELECT count(*) FROM Category WHERE Detail = 1",
         0,
         accounts::PartnerSubAccounts::kPartnerGone},
        // A save that names a record another workstation deleted since the window offered it.
        {"project attach: an account deleted since the list was filled",
         {kProject, kProjectBalanceAccount},
         projectAttach,
         "DELETE FROM Category WHERE Code = '5001'",
         "SELECT count(*) FROM ItemCate WHERE CateCode = '5001'",
         0,
         gone(u"科目", "5001")},
        {"partner sub-account: an attach under a control account deleted since the tab was filled",
         {kPartner, kControlAccount},
         partnerAttach,
         "DELETE FROM Category WHERE Code = '1122'",
         "SELECT count(*) FROM Category WHERE Code LIKE '1122-%'",
         0,
         accounts::PartnerSubAccounts::kAccountGone},
        {"opening combination: a warehouse chosen for an account deleted since the window opened",
         {kStoreAccount, kRegion},
         warehouseChosen,
         "DELETE FROM Category WHERE Code = '1403'",
         "SELECT count(*) FROM CateQCSurplus WHERE Code = '1403'",
         0,
         gone(u"科目", "1403")},
        // The warehouse's delete looks at vouchers and definitions, not at opening rows: the
        // choice keeps from writing a key that names nothing.
        {"opening combination: a warehouse deleted since it was picked",
         {kStoreAccount, kRegion},
         warehouseChosen,
         "DELETE FROM DBck_ID WHERE ID = 1",
         "SELECT count(*) FROM CateQCSurplus",
         0,
         gone(u"仓库", "华东")},
        {"opening balance cell: a balance typed for an account deleted since the list was filled",
         {kAccount},
         [](db::Connection& a, const Meanwhile& meanwhile) {
             // No opening row was stored for 1001, so accepting the 80 would insert one for an
             // account that is gone. The cell is refused as moved and the count stays 0.
             return openingCellTyped(a, meanwhile, accounts::BalanceColumn::Surplus, 80, true);
         },
         "DELETE FROM Category WHERE Code = '1001'",
         "SELECT count(*) FROM CateQCSurplus WHERE Code = '1001'",
         0,
         kMoved},
        {"partner balance cell: a balance typed for a sub-account detached since the grid was filled",
         {kPartner, kControlAccount, kPartnerSubAccount},
         partnerCellTyped,
         "DELETE FROM Category WHERE Code = '1122-1'",
         "SELECT count(*) FROM CateQCSurplus WHERE Code = '1122-1'",
         0,
         kMoved},
        // A delete while another workstation's save gives the record a use: the delete looks
        // for it under the write lock, where the save wrote it.
        {"account: a delete while a template line takes it",
         {kAccount},
         accountDeleted,
         "INSERT INTO CerTempChild (TempID, RowID, Summary, ClassCode, Dir) VALUES ('01', 0, '提现', '1001', '借')",
         "SELECT count(*) FROM Category WHERE Code = '1001'",
         1,
         QStringLiteral("此科目已经在模板凭证中使用！ 不能删除此科目!")},
        {"account: a delete while an automatic-voucher line takes it",
         {kAccount},
         accountDeleted,
         "INSERT INTO AutoCerChild (pzlx, CerID, RowID, Summary, ClassCode, Dir) VALUES (1, '01', 0, '结转', '1001', '借')",
         "SELECT count(*) FROM Category WHERE Code = '1001'",
         1,
         QStringLiteral("此科目已经在期未自定义凭证中使用！ 不能删除此科目!")},
        {"account: a delete while a project is opened on it",
         {kAccount},
         accountDeleted,
         "INSERT INTO ItemCate (ItemID, CateCode, Lock) VALUES (1, '1001', 0)",
         "SELECT count(*) FROM Category WHERE Code = '1001'",
         1,
         QStringLiteral("此科目 1001 已有项目开户，不能删除！")},
        {"account: a delete while an opening balance is typed for it",
         {kAccount},
         accountDeleted,
         "INSERT INTO CateQCSurplus (Code, JZMonth, fztype, IDNumber, Surplus) VALUES ('1001', 1, 'Default', '0', 80)",
         "SELECT count(*) FROM Category WHERE Code = '1001'",
         1,
         QStringLiteral("此科目已经在期初余客表中使用！ 不能删除此科目!")},
        {"account: a delete while a receipt takes it",
         {kAccount},
         accountDeleted,
         kReceiptOnThem,
         "SELECT count(*) FROM Category WHERE Code = '1001'",
         1,
         QStringLiteral("此科目 1001 已在收据中使用，不能删除！")},
        {"cash-flow name: a delete while a receipt names it",
         {kCashItem, kCashName},
         cashNameDelete,
         "INSERT INTO Receipt (PJHM, SDRQ, SDDW, SDKM, JinE, ZFDW, ZFKM, KuanXiangLB, ZF, XJLL) "
         "VALUES ('0000101', '2024-03-20', 1, '1122', 100, 0, '1001', 1, 0, 1)",
         "SELECT count(*) FROM cashrunoffName WHERE cashRunoffID = 1",
         1,
         QStringLiteral("此现金流量项目已经使用,不能执行删除操作!")},
        {"partner: a delete while a draft names it",
         {kPartner},
         partnerDelete,
         "INSERT INTO HuiPiao (HuiPiaoHM, BeiShuR, JinE, cState) VALUES ('HP-9', 1, 100, '未到期')",
         "SELECT count(*) FROM IDWldw WHERE ID = 1",
         1,
         QStringLiteral("此单位已在汇票中登记使用,不允许删除!")},
        {"partner: a delete while a receipt names it",
         {kPartner},
         partnerDelete,
         kReceiptOnThem,
         "SELECT count(*) FROM IDWldw WHERE ID = 1",
         1,
         QStringLiteral("此单位已在收据中登记使用,不允许删除!")},
        {"partner: a delete while a settlement document names it",
         {kPartner},
         partnerDelete,
         "INSERT INTO jxcXiaoShouMaster (AutoNum, code, BianHao, ShengHe, WLDW) VALUES (1, '1001', 'XS1', 0, 1)",
         "SELECT count(*) FROM IDWldw WHERE ID = 1",
         1,
         QStringLiteral("此单位已在单据中登记使用,不允许删除!")},
        {"partner: a delete while a sub-account is opened for it",
         {kPartner, kControlAccount},
         partnerDelete,
         kPartnerSubAccount,
         "SELECT count(*) FROM IDWldw WHERE ID = 1",
         1,
         QStringLiteral("此单位已开户,不允许删除!")},
        {"partner sub-account: a detach while a receipt takes it",
         {kPartner, kControlAccount, kPartnerSubAccount},
         subAccountDetached,
         "INSERT INTO Receipt (PJHM, SDRQ, SDDW, SDKM, JinE, ZFDW, ZFKM, KuanXiangLB, ZF) "
         "VALUES ('0000101', '2024-03-20', 1, '1122-1', 100, 0, '1001', 1, 0)",
         "SELECT count(*) FROM Category WHERE Code = '1122-1'",
         1,
         QStringLiteral("此科目 1122-1 已在收据中使用，不能删除！")},
        {"partner sub-account: a detach while an opening balance is typed for it",
         {kPartner, kControlAccount, kPartnerSubAccount},
         subAccountDetached,
         "INSERT INTO CateQCSurplus (Code, JZMonth, fztype, IDNumber, Surplus) VALUES ('1122-1', 1, 'Default', '0', 80)",
         "SELECT count(*) FROM Category WHERE Code = '1122-1'",
         1,
         QStringLiteral("此科目已经在期初余额中使用！ 不能删除此科目!")},
        {"dimension item: a delete while an automatic-voucher line fixes it",
         {kRegion},
         regionDeleted,
         "INSERT INTO AutoCerChild (pzlx, CerID, RowID, Summary, ClassCode, Dir, DBck_ID) "
         "VALUES (1, '01', 0, '结转', '1403', '借', 1)",
         "SELECT count(*) FROM DBck_ID WHERE ID = 1",
         1,
         QStringLiteral("此项目 已经在期末自定义凭证中使用,不能执行删除操作!")},
        {"dimension item: a delete while an opening combination names it",
         {kRegion},
         regionDeleted,
         "INSERT INTO CateQCSurplus (Code, JZMonth, fztype, IDNumber, Surplus) VALUES ('1403', 1, 'XMHS_ID,DBck_ID', '3,1', 100)",
         "SELECT count(*) FROM DBck_ID WHERE ID = 1",
         1,
         QStringLiteral("此项 [华东] 已经在期初余额中使用,不能执行删除操作!")},
        {"dimension item: a delete while an opening combination names another item at its place goes",
         {kRegion},
         regionDeleted,
         "INSERT INTO CateQCSurplus (Code, JZMonth, fztype, IDNumber, Surplus) VALUES ('1403', 1, 'DBck_ID,XMHS_ID', '2,1', 100)",
         "SELECT count(*) FROM DBck_ID WHERE ID = 1",
         0,
         QString()},
        {"project: a delete while an automatic-voucher line fixes it",
         {kProject},
         projectDelete,
         "INSERT INTO AutoCerChild (pzlx, CerID, RowID, Summary, ClassCode, Dir, XMHS_ID) "
         "VALUES (1, '01', 0, '结转', '5001', '借', 1)",
         "SELECT count(*) FROM XMHS_ID WHERE ID = 1",
         1,
         QStringLiteral("此项目 [一号楼] 已经在期末自定义凭证中使用,不能执行删除操作!")},
        {"partner sub-account: an attach of one renamed since the tab was filled",
         {kPartner, kControlAccount},
         partnerAttach,
         "UPDATE IDWldw SET Name = '华东集团' WHERE ID = 1",
         "SELECT count(*) FROM Category WHERE Detail = 1",
         0,
         accounts::PartnerSubAccounts::kPartnerGone},
    };
}

// What the rows write, emptied before each.
const char* const kEmptied[] = {"DBck_ID",      "CerDetail",    "IDWldw",    "XMHS_ID",  "cashrunoffName",   "cashItemName",
                                "Category",     "InCostmer",    "CerGather", "ItemCate", "CateQCSurplus",    "CateCodeXH",
                                "CerTempChild", "AutoCerChild", "Receipt",   "HuiPiao",  "jxcXiaoShouMaster"};

// The rows the site makes that the rows change: the layout of the account lists, the month the
// books open in.
const char* const kRestored[] = {"CateListOption", "JZOption"};

// Adds nothing to the shared fixture but a suite name of its own for these rows.
class AccountsStaleEditsTest : public qm::testing::StaleEditsTest {};

TEST_P(AccountsStaleEditsTest, EveryEditRefusesARecordMovedSinceItsRead)
{
    // The two lists keep the rows independent: tables in kEmptied start each row without records,
    // while those in kRestored hold a row the site made, which has to be put back and not just
    // removed. A table that a new row writes must be in one of them, or its leftovers reach the
    // rows after it.
    run(staleRows(), kEmptied, kRestored);
}

// Runs the whole table once on each engine, so every SQL statement in it has to be valid on all of
// them.
QM_INSTANTIATE_ENGINES(AccountsStaleEditsTest);

} // namespace
} // namespace qm::accounts
