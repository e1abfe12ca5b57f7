// Every edit and delete of a record a window loaded, with another workstation's change landing
// between the window's read and its write: the write is refused with its message and the other
// change stands. One table over the areas, on each engine.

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
#include "assets/depreciation/DepreciationRun.h"
#include "assets/register/AssetCardStore.h"
#include "assets/register/AssetDisposalStore.h"
#include "assets/register/AssetListStore.h"
#include "assets/setup/CategoryStore.h"
#include "assets/setup/ChangeMethodStore.h"
#include "assets/setup/WorkloadStore.h"
#include "books/cash/ReconciliationStore.h"
#include "books/summary/AccountSummary.h"
#include "common/entry/AuditListStore.h"
#include "common/masters/SubCodeCounter.h"
#include "common/pickers/SummaryList.h"
#include "core/ClsMOLD.h"
#include "closing/rights/BillTypeRightsStore.h"
#include "closing/rights/DimensionRightsStore.h"
#include "documents/acceptance/AcceptanceQuery.h"
#include "documents/billtypes/BillTypeEditorStore.h"
#include "documents/billtypes/BillTypeStore.h"
#include "documents/billtypes/EntryBasisStore.h"
#include "documents/drafts/DraftNoticeStore.h"
#include "documents/drafts/DraftRegisterStore.h"
#include "documents/goods/GoodsCatalogueStore.h"
#include "documents/acceptance/AcceptanceBatchWriter.h"
#include "documents/acceptance/AcceptanceStock.h"
#include "documents/receipts/ReceiptBookStore.h"
#include "documents/receipts/ReceiptConfirmation.h"
#include "documents/receipts/ReceiptListStore.h"
#include "documents/receipts/ReceiptStore.h"
#include "documents/receipts/RefundStore.h"
#include "documents/settlement/SettlementAuditTable.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/ReadStamp.h"
#include "platform/db/RecordWrite.h"
#include "platform/db/Transaction.h"
#include "platform/testing/DbTest.h"
#include "platform/testing/LockedWrites.h"
#include "reports/books/MoldStore.h"
#include "reports/common/ReportDefStore.h"
#include "reports/units/DeptStore.h"
#include "shell/CompanyStore.h"
#include "statistics/audit/SheetAuditStore.h"
#include "statistics/indicators/IndicatorStore.h"
#include "statistics/templates/TemplateRowStore.h"
#include "statistics/types/TableTypeStore.h"
#include "vouchers/audit/AuditStore.h"
#include "vouchers/autovouchers/AutoVoucherStore.h"
#include "vouchers/common/VoucherAsRead.h"
#include "vouchers/posting/PostingStore.h"
#include "vouchers/templates/ClsPZMB.h"
#include "vouchers/templates/TemplateStore.h"

#include <gtest/gtest.h>

#include <exception>
#include <functional>
#include <span>
#include <vector>

using namespace qm;

namespace {

using Meanwhile = std::function<void()>;

// One row of the table. run() executes setup, calls edit with a callback that executes other on a
// second connection, compares the answered text with refusal, and then compares the value answered
// by stands with expected. An empty refusal means the write is meant to go through; stands then
// shows how the two changes combined. The strings are plain pointers, so they must point at text
// that outlives the table, as literals do.
struct StaleCase {
    const char* name;
    // The rows the case starts from, written as the test's own.
    std::vector<const char*> setup;
    // On A's connection: reads as the window does, runs `meanwhile` where the other workstation's
    // change lands (after the read, or while a delete's question is open), then writes; answers
    // the refusal's text, empty when it wrote.
    std::function<QString(db::Connection& a, const Meanwhile& meanwhile)> edit;
    // May hold several statements. run() splits the text at each semicolon followed by a blank, so
    // that pair must not occur inside a quoted value.
    const char* other;  // B's change
    // Has to answer a single value, as only a scalar is read. Cases that check two things pack
    // them into one, for instance 1000 * DebitSum + Surplus, or a name joined to a remark.
    const char* stands; // a query answering B's value afterwards
    // Both sides are turned to text before they are compared, so a case can write 1500 whatever
    // numeric type the engine answers.
    QVariant expected;
    // Compared as a whole, not searched for a part. Where a store answers an enum or an optional,
    // the case's helper turns it into a word such as gone, duplicate or unticked, and that word
    // stands here.
    QString refusal;
};

// An empty list gives an empty string, which the table reads as a write that went through.
QString joined(const QStringList& refusals)
{
    return refusals.join(u'\n');
}

// The refusal shared by stores of many areas. Helpers also answer it for stores that report a
// moved record by an enum or an empty optional, so that their rows can name the same text.
const QString kMoved = db::StaleRecord::defaultMessage();

// The callback runs between the load and the save, and the save receives both the edited card and
// the card as loaded, so the store can tell what A changed from what moved underneath. The card is
// asked for as 1 and found as 00000001. The edit is a plain function pointer, so only a lambda
// without captures fits.
QString assetCardSave(db::Connection& a, const Meanwhile& meanwhile, void (*edit)(assets::AssetCard&))
{
    assets::AssetCardStore store(a);
    const assets::LoadedAssetCard loaded = store.load(QStringLiteral("1")).value();
    meanwhile();
    // The edit works on a copy; changing the loaded card itself would destroy the state the save
    // compares with.
    assets::AssetCard card = loaded.card;
    edit(card);
    return store.save(card, loaded, QStringLiteral("甲")).message;
}

// The remark is empty on purpose. The case of a replaced card reads name and remark joined and
// expects 铣床 alone, so a remark of A's that got through would show at once.
const char* const kCard = "INSERT INTO GDZCDJB (BianHao, LeiBieID, Name, YuanZhi, JingZhi, CunFangDD, BeiZhu, GDZCSUB) "
                          "VALUES ('00000001', 1, '车床', 12000, 12000, '一号库', '', 0)";
// One good in use, delflag 0, at a price of 2. The case where B changes the price to 3 also sets
// delflag to 1, and the query reads the flag to see that the stop survived A's remark.
const char* const kGood = "INSERT INTO jxcPingZhong (ID, Code, Name, cg_price, beizhu, Detail, kc, delflag) "
                          "VALUES (1, 'A', '螺丝', 2, '', 1, 1, 0)";
// No ID is given, so the engine hands one out and indicatorId looks it up by the code A. A
// replacement under the same code gets another ID, and such cases therefore expect a refusal
// saying the indicator is gone, not kMoved.
const char* const kIndicator = "INSERT INTO sldgZHiBiao (Code, NAME, Unit, BeiZhu, Detail, delflag) "
                               "VALUES ('A', '产量', '吨', '', 1, 0)";
// A receipt of 1200 from partner 1 that is not confirmed, not void and has no bills: IsPrint, ZF
// and IsChenDui are 0. The cases for confirmation, voiding and taking in bills depend on those
// zeros, and billsTakeIn hands over a bill of the same 1200.
const char* const kReceipt = "INSERT INTO Receipt (PJHM, SDRQ, SDDW, SDKM, IsChenDui, JinE, ZFDW, XJLL, ZFKM, XiFu, BeiZhu, "
                             "IsPrint, Flag, MKJS, KuanXiangLB, ZF) VALUES ('0000101', '2024-03-20', 1, '1122', 0, 1200, "
                             "0, 0, '1001', '货款', '', 0, 0, 0, 1, 0)";
// A top-level item, as PreItem is NULL. The ID is written out so that B can add a child with
// PreItem 1, or delete the item and give its ID to another.
const char* const kRegion = "INSERT INTO DBck_ID (ID, PreItem, Name, BeiZhu, Lock) VALUES (1, NULL, '华东', '', 0)";
// The salvage rate is 5, and categoryRenamed passes 5 again, so A changes nothing but the name.
// B's change to 3 must then be found by the comparison with what was read.
const char* const kCategory =
    "INSERT INTO GDZClbb (ID, NAME, PreItem, lock, LookZJFF, JCZL) VALUES (1, '设备', NULL, 0, '平均年限法', 5)";
// The account is 1002. One kind of case moves it to 1001; the other replaces the method by one
// that differs only in its name, so both columns have to take part in the comparison.
const char* const kChangeMethod = "INSERT INTO GDZCbddm (ID, Name, dyCate, CerZY, Lock, LeiBie) "
                                  "VALUES (1, '购入', '1002', '购入资产', 0, 'zengjia')";
// Partner 1, named by the receipts and refunds through SDDW and by the sub-account through its
// Name column. Cases in those areas list this row first in their setup.
const char* const kPartner = "INSERT INTO IDWldw (ID, Name, Zjm, Lock) VALUES (1, '华东公司', 'HDGS', 0)";
// Lock is left out here. The attach case expects it to be 1 once an account has been attached, and
// the lock case expects 1 once a voucher line has been booked on the project.
const char* const kProject = "INSERT INTO XMHS_ID (ID, Name, ZJM) VALUES (1, '一号楼', 'YHL')";
// A bill type with all six number signs filled, so that an editor's draft has something to carry
// over in each. The document audit cases need the same row, because their documents have code
// 1001.
const char* const kBillType = "INSERT INTO jxcPiaojuLX (Code, CodeXH, Name, PathName, Layering, Detail, Type, ZJM, BHSign1, "
                              "BHSign2, BHSign3, BHSign4, BHSign5, BHSign6) VALUES ('1001', '1001', '销售单', '销售单', 1, 1, 1, "
                              "'XSD', 'xs', 'YYYYMM', '-', 'DD', '-', '0001')";
// A unit is found by its place and name together, not by its code 01. That is why a unit deleted
// and made again under the same place and name is found by a later rename.
const char* const kUnit = "INSERT INTO DeptDef (Code, PathName, DeptName, ReportHead) VALUES ('01', '报表单位', '天津', 'TJ')";
// Another workstation deletes the unit and adds one of the same place and name.
const char* const kRemadeUnit = "DELETE FROM DeptDef; INSERT INTO DeptDef (Code, PathName, DeptName, ReportHead) "
                                "VALUES ('05', '报表单位', '天津', 'TJN')";
// The notice is known by its number HP-1. Its amount of 100 is what A raises to 120 and B to 150,
// or to 300 in a notice recorded again, so each outcome can be told from the amount.
const char* const kNotice = "INSERT INTO HPErrAsk (HPHM, HPJE, LoginUser, LoginDate) VALUES ('HP-1', 100, '乙', '2024-03-20')";
// The parent of kCashName, whose cashItemID is 1. Setups that use both put this row first.
const char* const kCashItem = "INSERT INTO cashItemName (cashItemID, cashItemName, Lock) VALUES (1, '经营活动', 0)";
// The direction is 0, and A's rename passes on the direction it read. B turns it to 1, which A's
// write would set back to 0 if it were not refused.
const char* const kCashName = "INSERT INTO cashrunoffName (cashRunoffID, cashItemID, cashRunoffName, direction, Lock) "
                              "VALUES (1, 1, '销售收款', 0, 0)";
// Serves two areas: the template rows belong to type 1001, and so do the statistical sheets of the
// audit cases. It has Detail 1 and jichuBS 1, unlike kTableType, which has 0 in both.
const char* const kTemplateType = "INSERT INTO sldgJiChuBiaoLX (Code, CodeXH, Name, Detail, jichuBS) "
                                  "VALUES ('1001', '1001', '产量表', 1, 1)";
// Belongs to type 1001 of kTemplateType, which has to be in the setup as well, since the editor
// takes a stamp of the type besides one of the row.
const char* const kTemplateRow = "INSERT INTO sldgjichubiaoMB (ID, code, ZBname, Rowcounts) VALUES (1, '1001', '产量', 1)";

// The serial XH is written out as 1, so that B can delete the draft and let another one take the
// same serial. kListedDraft leaves the serial to the engine for the opposite case.
const char* const kDraft = "INSERT INTO HuiPiao (XH, HuiPiaoHM, ChengDuiDW, ShouDaoRQ, ChuPiaoRQ, BeiShuR, DaoQiRQ, ChuPiaoYH, "
                           "JinE, cState, LoginUser, LoginDate) VALUES (1, 'HP-1', '工行承兑', '2024-03-10', '2024-03-05', 1, "
                           "'2024-06-08', '工商银行', 100, '未到期', '乙', '2024-03-10')";
// User 003 may audit documents of type 1001 made by 001; the list ends with a comma, as do the
// lists the cases write. LX is 1 in the rows of the audit tab and 0 in those of the make tab. The
// document audit cases need this row, or nothing would be listed for 003.
const char* const kAuditRight = "INSERT INTO PJlxQX (AccountID, PJlx, PJlxName, iswl, LX, RYIDlist) "
                                "VALUES ('003', '1001', '销售单', 1, 1, '001,')";
// The right on the items of DBck_ID, limited to 001000. B either empties the list and sets iswl to
// 0, or replaces the row by one that lists 003000.
const char* const kItemRight = "INSERT INTO FzhsQX (AccountID, hslx, hsName, iswl, LX, hsxmlist) "
                               "VALUES ('003', 'DBck_ID', '仓库管理', 1, 1, '001000,')";
// A detail account of the first level with direction 借. The account editor, the opening window,
// the direction cases and the sub-code counter all start from it, so a changed column here touches
// each of those groups.
const char* const kAccount = "INSERT INTO Category (Code, CodeXH, Name, PathName, Layering, ZJM, Type, Detail, wldw, SurDir) "
                             "VALUES ('1001', '1001', '库存现金', '库存现金', 1, 'KCXJ', 1, 1, 0, '借')";
// Detail and jichuBS are both 0 here. The editor's draft copies them from the record that was
// read, so A's save differs from the stored row in the mnemonic alone.
const char* const kTableType = "INSERT INTO sldgJiChuBiaoLX (Code, CodeXH, Name, PathName, Layering, ZJM, Detail, jichuBS) "
                               "VALUES ('2001', '2001', '月报', '月报', 1, 'YB', 0, 0)";

// The batch number B1 is a mere column value here; no batch row goes with it, as these cases
// correct the bill through its own number B11.
const char* const kBill =
    "INSERT INTO ChenDuiChild (ChenDuiCBH, ChenDuiBH, ChuPiaoRQ, DaoQiRQ, PiaoHao, ChuPiaoR, FuKuanYH, "
    "JinE, BeiZhu, IsCK) VALUES ('B11', 'B1', '2024-01-05', '2024-07-05', 'X1', '甲厂', '工商银行', 100, '', 0)";

// The table holds a single company row and the store reads it without a key. A company stored
// again can therefore be told from the one that was read only by its contents.
const char* const kCompany = "INSERT INTO DWXX (Name, ShortName, Address, FRDB, YZBM, LXDH, CZ, EMail, SH, BZ1, BZ2, "
                             "ZZShuiLv) VALUES ('甲公司', '甲', '', '', '', '', '', '', '', '', '', 0.13)";
// The key is written out as 1 so that another summary can take it. A edits the mnemonic TQXJ while
// B edits the text, two different columns, and the edit is still refused.
const char* const kSummary = "INSERT INTO IDSummary (IDSum, ZJM, Summary) VALUES (1, 'TQXJ', '提取现金')";

// fztype names the dimension tables and IDNumber gives one ID for each in the same order, so 3 is
// the project and 12 the region. The balance of 100 is the amount choose() hands over when nothing
// has moved.
const char* const kCombination = "INSERT INTO CateQCSurplus (Code, JZMonth, fztype, IDNumber, Surplus) "
                                 "VALUES ('1403', 1, 'XMHS_ID,FZ_Region', '3,12', 100)";

// The type is known by its name 客户. Deleting it and adding it again under that name makes a
// different row with the same key, which the cases tell apart by the table KeHu3.
const char* const kPartnerType = "INSERT INTO InCostmer (UserLB, TablName, FildName_ZJM, FildName_MingCheng) "
                                 "VALUES ('客户', 'KeHu', 'KHDM', 'KHMC')";
// An update and not an insert, because CateListOption is not among the tables emptied before each
// case. Setting both columns here gives each case the same start: the mnemonic shown, the path
// name hidden.
const char* const kLayout = "UPDATE CateListOption SET ZJM = 1, PathName = 0";
// Class 1, which B turns to 2 or stores again as 2. The name stays the same in both cases, so the
// name alone cannot show that the row moved.
const char* const kMold = "INSERT INTO jxcCerMoldName (MoldName, CerClass) VALUES ('旧模板', 1)";
// Numbered 5 so that the cursor can be placed on it by that number. The replacement in the other
// case takes 5 again with other contents.
const char* const kMoldLine = "INSERT INTO jxcCerMold (AutoNum, XH, Show, CateCode, Credit, Debit, Quantity, DanJia, WLDW) "
                              "VALUES (5, 1, '提现', '1001', '100', '', '', '', 0)";
// AutoNum is not written, so the engine numbers the item. An item deleted and entered again has a
// new number, and this is why such cases expect gone where a changed amount gives kMoved.
const char* const kStatementItem = "INSERT INTO DBBankAccount (CateCode, RQ, YHPiaoHao, Debit, Credit, YHDP) "
                                   "VALUES ('1002', '2024-03-08', 'B1', 120.5, 0, 0)";
// The same account as kAccount with cashrun_ID set to 1. The cases that list cash-flow lines start
// from this one.
const char* const kCashAccount = "INSERT INTO Category (Code, CodeXH, Name, PathName, Layering, ZJM, Type, Detail, wldw, SurDir, "
                                 "cashrun_ID) VALUES ('1001', '1001', '库存现金', '库存现金', 1, 'KCXJ', 1, 1, 0, '借', 1)";
// An audited and posted voucher of March 2024, the month that cashLinesNamed lists.
const char* const kCashVoucher = "INSERT INTO CerGather (AutoNum, CerID, CerDate, ShenHeFlag, JiZhangFlag) "
                                 "VALUES (1, 1, '2024-03-05', 1, 1)";
// No CashRun_ID is given, so the line starts without a cash-flow name. Queries that ask for
// CashRun_ID IS NULL rely on this to show that A's name did not get in.
const char* const kCashLine = "INSERT INTO CerDetail (AutoNum, RowsCount, ClassCate, Summary, Debit_fs, Credit_fs) "
                              "VALUES (1, 1, '1001', '收货款', 100, 0)";
// A second name under the same item, needed because B gives the line the name 2 while A gives it
// 1.
const char* const kOtherCashName = "INSERT INTO cashrunoffName (cashRunoffID, cashItemID, cashRunoffName, direction, Lock) "
                                   "VALUES (2, 1, '其他收款', 0, 0)";
// Disposed of by method 41. A redoes it with 42 and B with 43, so the stored number tells whose
// write stands.
const char* const kDisposal = "INSERT INTO GDZCjianshao (BianHao, JianShaoRQ, JianShaoFF, CaoZuoYuan) "
                              "VALUES ('00000001', '2024-06-30', 41, '乙')";

// The Name column holds the partner's ID as text, here 1, and the path name holds the partner's
// own name. Changing Name to 2 therefore hands the sub-account to another partner without touching
// its code. The doubled backslash is one backslash in the database.
const char* const kPartnerSubAccount = "INSERT INTO Category (Code, CodeXH, Name, PathName, Layering, ZJM, Type, Detail, "
                                       "wldw, SurDir) VALUES ('1122-1', '11220001', '1', '应收账款\\华东公司', 2, 'HDGS', 1, "
                                       "1, 1, '借')";
// The unused texts are single blanks. DateFormat in particular is a blank, so the run settings
// case can see that A's format was stored beside the book that B gave.
const char* const kReportDef = "INSERT INTO ReportDef (ClassName, ReportName, MoldBook, MoldDescribe, ReportSave, DateFormat, "
                               "ReportQuShu) VALUES ('月报', '资产表', '月报.xlt', ' ', ' ', ' ', 1)";
// Number 2 of March 2024, with no number 1 in the table. When B deletes it, the next registration
// is expected to be TK24030001, which shows that the number is taken from what stands and not from
// what was there.
const char* const kRefund = "INSERT INTO Receipt (PJHM, SDRQ, SDDW, SDKM, JinE, ZFDW, ZFKM, BeiZhu, KuanXiangLB, IsPrint, "
                            "ZF, Flag, IsChenDui, MKJS, CerHM) VALUES ('TK24030002', '2024-03-20', 1, '1122', 300, 0, "
                            "'1001', '退货款', 2, 0, 0, 0, 0, 0, '')";
// The account partners are attached under. Its own Detail is 0, so counting the rows with Detail 1
// counts just the sub-accounts an attach has made.
const char* const kControlAccount = "INSERT INTO Category (Code, CodeXH, Name, PathName, Layering, ZJM, Type, Detail, wldw, "
                                    "SurDir) VALUES ('1122', '1122', '应收账款', '应收账款', 1, 'YSZK', 1, 0, 1, '借')";
// Covers 0000101 to 0000125, which is 25 receipts, and its next number equals its first, so no
// receipt has been written from it yet.
const char* const kBook = "INSERT INTO ShouJvGL (ID, NianDu, KaiShiHM, JieZhiHM, NextHM, LoginUser, LoginDate) "
                          "VALUES (1, 2024, '0000101', '0000125', '0000101', '甲', '2024-03-01')";
// The batch that kStockBill belongs to. The take-in case has no such row in its setup; there B
// inserts the number CD24030001 itself, and A's batch has to become CD24030002.
const char* const kBatch = "INSERT INTO ChenDuiMain (ChenDuiBH, YongHu, LoginUser, LoginDate) "
                           "VALUES ('CD24030001', 1, '甲', '2024-03-20')";
// The bill's number is its batch number with a 1 added at the end. IsCK 0 means it is still in
// stock, and the release turns it to 1.
const char* const kStockBill = "INSERT INTO ChenDuiChild (ChenDuiBH, ChenDuiCBH, PiaoHao, JinE, BeiZhu, IsCK) "
                               "VALUES ('CD24030001', 'CD240300011', 'P1', 1200, '', 0)";
// Attaches account 5001 to project 1. A detach removes this row, so a count of 0 or 1 in ItemCate
// tells whether it went through.
const char* const kProjectAccount = "INSERT INTO ItemCate (ItemID, CateCode, Lock) VALUES (1, '5001', 0)";
// The header only. Cases about lines or about deleting the whole template add kTemplateLines to
// it.
const char* const kVoucherTemplate = "INSERT INTO CerTempFather (TempID, TempAsk) VALUES ('T1', '销售')";
// pzLX is 0, the kind the helpers open as AutoVoucherKind::Routine. The user list is a column of
// its own, which B changes while A edits the description.
const char* const kAutoVoucher = "INSERT INTO AutoCerFather (pzLX, CerID, CerAsk, LoginUser) VALUES (0, '1', '计提', '张三')";
// Lines are numbered from 0 and differ only in their summaries. A line that another one has
// replaced under its number can thus be recognised by nothing but its summary, which makes the
// comparison as hard as it can be.
const char* const kTemplateLines = "INSERT INTO CerTempChild (TempID, RowID, Summary, ClassCode, Dir, Money) VALUES "
                                   "('T1', 0, '行1', '1001', '借', ''), ('T1', 1, '行2', '1001', '借', ''), "
                                   "('T1', 2, '行3', '1001', '借', '')";
const char* const kAutoLines = "INSERT INTO AutoCerChild (pzlx, CerID, RowID, Summary, ClassCode, Dir, Money) VALUES "
                               "(0, '1', 0, '行1', '1001', '借', '1'), (0, '1', 1, '行2', '1001', '借', '1'), "
                               "(0, '1', 2, '行3', '1001', '借', '1')";
// Another workstation's exchange of two lines: each takes the other's number, and with it its
// place (the lines differ only by their summaries).
const char* const kTemplateLinesExchanged = "UPDATE CerTempChild SET Summary = CASE RowID WHEN 1 THEN '行3' ELSE '行2' END "
                                            "WHERE RowID IN (1, 2)";
const char* const kTemplateFirstLinesExchanged = "UPDATE CerTempChild SET Summary = CASE RowID WHEN 0 THEN '行2' ELSE '行1' END "
                                                 "WHERE RowID IN (0, 1)";
const char* const kAutoLinesExchanged = "UPDATE AutoCerChild SET Summary = CASE RowID WHEN 1 THEN '行3' ELSE '行2' END "
                                        "WHERE RowID IN (1, 2)";
// Used for the move down of an automatic voucher's line, with the same outcome as for a template:
// number 1 holds 行1 afterwards and the write is refused.
const char* const kAutoFirstLinesExchanged = "UPDATE AutoCerChild SET Summary = CASE RowID WHEN 0 THEN '行2' ELSE '行1' END "
                                             "WHERE RowID IN (0, 1)";
// Not yet audited, made by 001[张三] and to be audited by 009[甲]. Its key and its voucher number are
// both 4, and the replacement case gives the key 4 to a voucher numbered 5.
const char* const kAuditVoucher = "INSERT INTO CerGather (AutoNum, CerID, CerDate, Enclosure, ZhiDan, ShenHeFlag, JiZhangFlag) "
                                  "VALUES (4, 4, '2024-03-05', 0, '001[张三]', 0, 0)";
// Already audited by 009[甲]. B puts 008[乙] in that place, so the flag stays 1 and only the
// auditor's name shows that the audit is a different one.
const char* const kAuditedVoucher = "INSERT INTO CerGather (AutoNum, CerID, CerDate, Enclosure, ZhiDan, ShenHeFlag, ShenHe, "
                                    "JiZhangFlag) VALUES (4, 4, '2024-03-05', 0, '001[张三]', 1, '009[甲]', 0)";
// The two lines balance at 100 each. B's edit of the first to 999 changes a line and leaves the
// header as it was, so the stamp of the voucher has to cover the lines too.
const char* const kAuditLines = "INSERT INTO CerDetail (AutoNum, RowsCount, ClassCate, Summary, Debit_fs, Credit_fs) VALUES "
                                "(4, 1, '1001', '收货款', 100, 0), (4, 2, '5001', '收货款', 0, 100)";

// A data class's write, which throws its refusal: the refusal's text, empty when it wrote.
QString refusalOf(const std::function<void()>& write)
{
    // Only the refusal for a moved record becomes a text. Any other exception passes through to
    // the test, which reports it as a failure under the name of the row.
    try {
        write();
        return {};
    } catch (const db::StaleRecord& moved) {
        return moved.message();
    }
}

// The summary list's row as the window shows it.
common::SummaryRow shownSummary(db::Connection& a)
{
    // The cases store a single summary, so the first row is the one under test.
    return common::SummaryList(a).rows().value(0);
}

// A confirmation that lets the other workstation's change land while the question is open.
std::function<bool(const QString&)> askedWhile(const Meanwhile& meanwhile)
{
    // The callback is copied into the returned function, which therefore does not depend on the
    // caller's reference. Answering true stands for a Yes. A store that is given this function has
    // to do its reading before it asks, since B's change lands inside the question.
    return [meanwhile](const QString&) {
        meanwhile();
        return true;
    };
}

// A user's held right as the rights tab shows it: its code, flag and list.
closing::ShownList shownRight(const closing::RightsStore& store, const QString& user)
{
    // Entries 0, 2 and 3 of the held right are its code, its flag and its list. For kAuditRight
    // that makes 1001, true and the list with 001 in it, which is what a save compares with the
    // stored row.
    const closing::GrantEntry held = store.held(user).value(0);
    return {held.value(0), held.value(2) == QStringLiteral("1"), held.value(3)};
}

// A template's or a definition's line as the window read it.
vouchers::TemplateLine shownTemplateLine(db::Connection& a, int rowID)
{
    // Looked up by its number; a missing line makes value() throw, and the row then fails under
    // its own name.
    return vouchers::TemplateStore(a).findLine(QStringLiteral("T1"), rowID).value();
}

vouchers::AutoVoucherLine shownAutoLine(db::Connection& a, int row)
{
    return vouchers::AutoVoucherStore(a, AutoVoucherKind::Routine).lines(QStringLiteral("1")).value(row);
}

// The delete of template T1, or of automatic voucher 1, with its lines as the window showed them
// when it asked.
QString templateDeleteAsShown(db::Connection& a, const Meanwhile& meanwhile)
{
    // Header and lines are both read before the change lands and both go to the delete. The cases
    // fix the result: a line added, edited or renumbered meanwhile refuses the delete, while a
    // line already deleted does not, and the header goes with the two lines that are left.
    vouchers::TemplateStore store(a);
    const vouchers::TemplateHeader shown = store.findTemplate(QStringLiteral("T1")).value();
    const QVector<vouchers::TemplateLine> lines = store.lines(QStringLiteral("T1"));
    meanwhile();
    return store.deleteTemplate(shown, lines).message;
}

// Works for automatic voucher 1 as templateDeleteAsShown does for template T1. A changed user list
// in the header refuses the delete as well, even though the lines are unchanged.
QString autoDefinitionDeleteAsShown(db::Connection& a, const Meanwhile& meanwhile)
{
    vouchers::AutoVoucherStore store(a, AutoVoucherKind::Routine);
    const vouchers::AutoVoucherHeader shown = store.definition(QStringLiteral("1")).value();
    const QVector<vouchers::AutoVoucherLine> lines = store.lines(QStringLiteral("1"));
    meanwhile();
    return store.remove(shown, lines).message;
}

// Voucher 4 as the audit window read it, marked (or not) once the other workstation's change
// landed: the refusal's text.
QString auditOfVoucher4(db::Connection& a, const Meanwhile& meanwhile,
                        std::optional<vouchers::AuditRefusal> (*write)(vouchers::AuditStore&, db::ReadStamp&))
{
    // The stamp is taken before the change lands and handed on by reference. Which write is made
    // is left to the caller, who passes a function without captures; its empty optional becomes
    // the empty text of a write that went through.
    db::ReadStamp shown = vouchers::VoucherAsRead::of(a, 4);
    meanwhile();
    vouchers::AuditStore store(a);
    const std::optional<vouchers::AuditRefusal> refusal = write(store, shown);
    return refusal ? vouchers::auditRefusalText(*refusal) : QString();
}

// The month's cash-flow lines as the window lists them, each given the name 1 once the other
// workstation's change landed, and saved: the refusal's text.
QString cashLinesNamed(db::Connection& a, const Meanwhile& meanwhile)
{
    // The month asked for is March 2024, in which the vouchers of these setups are dated.
    accounts::CashRunOffStore store(a);
    QVector<accounts::CashRunOffLine> lines = store.lines(2024, 3);
    // Without this guard an empty list would be saved with nothing to refuse, and the case would
    // look as if the write had gone through.
    if (lines.isEmpty())
        return QStringLiteral("nothing listed");
    meanwhile();
    // Each line gets the same name, so a later count of CashRun_ID 1 shows just which lines were
    // written.
    for (accounts::CashRunOffLine& line : lines)
        line.picked = 1;
    // The save may be partial: lines nobody touched are written and the others are named in
    // failureText. In the case with two vouchers, 收货款 gets its name and only 付工资 is reported as
    // left.
    const accounts::CashRunOffSaveResult saved = store.save(lines);
    return saved.complete() ? QString() : saved.failureText();
}

// Builds the expected text for lines left unsaved: the refusal, a heading, then the lines. A line
// is named by date, voucher number, account and summary as A had read them, so 付工资 is named even
// though the line now says 付奖金.
QString cashLinesLeft(const char* lines)
{
    return kMoved + QStringLiteral("\n以下分录没有保存：\n") + QString::fromUtf8(lines);
}

// Neither audited nor posted, unlike voucher 1, yet its line is listed and can be named as well.
const char* const kCashVoucher2 = "INSERT INTO CerGather (AutoNum, CerID, CerDate, ShenHeFlag, JiZhangFlag) "
                                  "VALUES (2, 2, '2024-03-09', 0, 0)";
// A credit of 50, where the line of voucher 1 is a debit of 100. B deletes it and stores 付奖金 in
// its place under the same key and row number with the same amount.
const char* const kCashLine2 = "INSERT INTO CerDetail (AutoNum, RowsCount, ClassCate, Summary, Debit_fs, Credit_fs) "
                               "VALUES (2, 1, '1001', '付工资', 0, 50)";
// Voucher 1 deleted, and a new voucher saved under its key and number with another line.
const char* const kCashVoucherReplaced =
    "DELETE FROM CerDetail WHERE AutoNum = 1; DELETE FROM CerGather WHERE AutoNum = 1; "
    "INSERT INTO CerGather (AutoNum, CerID, CerDate, ShenHeFlag, JiZhangFlag) VALUES (1, 1, '2024-03-05', 0, 0); "
    "INSERT INTO CerDetail (AutoNum, RowsCount, ClassCate, Summary, Debit_fs, Credit_fs) "
    "VALUES (1, 1, '1001', '付办公费', 0, 300)";

// Sales documents of type 1001 by maker 001, which user 003 audits, and statistical sheets of type
// 1001: each with one line.
const char* const kAuditDocument = "INSERT INTO jxcXiaoShouMaster (AutoNum, code, BianHao, danjuDate, LoginUser, ShengHe) "
                                   "VALUES (1, '1001', 'A1', '2024-03-20', '001[甲]', 0)";
// 50 pieces at 2 make 100. B corrects the line to 450 pieces and 900 while the header keeps its
// values, so an audit that compared headers only would miss the change.
const char* const kAuditDocumentLine = "INSERT INTO jxcXiaoShouChild (AutoNum, RowCounts, pingzhong, ShuLiang, DanJia, jine) "
                                       "VALUES (1, 1, '螺丝', 50, 2, 100)";
// Stands beside document A1 for the batch case, where B corrects this one and A1 alone is to be
// audited.
const char* const kAuditDocument2 = "INSERT INTO jxcXiaoShouMaster (AutoNum, code, BianHao, danjuDate, LoginUser, ShengHe) "
                                    "VALUES (2, '1001', 'A2', '2024-03-21', '001[甲]', 0)";
// 20 pieces at 1 make 20, until B sets the amount to 900 in the batch case.
const char* const kAuditDocumentLine2 = "INSERT INTO jxcXiaoShouChild (AutoNum, RowCounts, pingzhong, ShuLiang, DanJia, jine) "
                                        "VALUES (2, 1, '螺母', 20, 1, 20)";
// The key 1 is used again for a document with another number, A9, and an amount of 900. An audit
// that went by the key alone would approve a document the auditor has not seen.
const char* const kDocumentReplaced =
    "DELETE FROM jxcXiaoShouChild WHERE AutoNum = 1; DELETE FROM jxcXiaoShouMaster WHERE AutoNum = 1; "
    "INSERT INTO jxcXiaoShouMaster (AutoNum, code, BianHao, danjuDate, LoginUser, ShengHe) "
    "VALUES (1, '1001', 'A9', '2024-03-20', '001[甲]', 0); "
    "INSERT INTO jxcXiaoShouChild (AutoNum, RowCounts, pingzhong, ShuLiang, DanJia, jine) VALUES (1, 1, '螺丝', 450, 2, 900)";
// A sheet of type 1001 made by 001[甲] and not audited. Its type comes from kTemplateType, which
// stands before it in the setups.
const char* const kSheet = "INSERT INTO sldgjichubiaoMaster (AutoNum, code, BianHao, BaobiaoDate, LoginUser, ShengHe) "
                           "VALUES (1, '1001', 'TJ1', '2024-03-31', '001[甲]', 0)";
// The quantity of 100 becomes 900 in B's correction, while the sheet's header stays as it is.
const char* const kSheetRow = "INSERT INTO sldgjichubiaoChild (AutoNum, ZBID, BQshuliang) VALUES (1, 1, 100)";
// The new sheet has the key, type, date and maker of the old one and differs in its number TJ9 and
// in its quantity. The audit is expected to leave it at ShengHe 0.
const char* const kSheetReplaced =
    "DELETE FROM sldgjichubiaoChild WHERE AutoNum = 1; DELETE FROM sldgjichubiaoMaster WHERE AutoNum = 1; "
    "INSERT INTO sldgjichubiaoMaster (AutoNum, code, BianHao, BaobiaoDate, LoginUser, ShengHe) "
    "VALUES (1, '1001', 'TJ9', '2024-03-31', '001[甲]', 0); "
    "INSERT INTO sldgjichubiaoChild (AutoNum, ZBID, BQshuliang) VALUES (1, 1, 900)";
// Two sheets already audited by 003[丙], as the batch cancel needs. Their keys are 1 and 2,
// matching the rows in kSheetRows.
const char* const kSheetsAudited = "INSERT INTO sldgjichubiaoMaster (AutoNum, code, BianHao, BaobiaoDate, LoginUser, ShengHe, "
                                   "ShengHeRen) VALUES (1, '1001', 'TJ1', '2024-03-31', '001[甲]', 1, '003[丙]'), "
                                   "(2, '1001', 'TJ2', '2024-03-31', '001[甲]', 1, '003[丙]')";
// One row for each sheet. B changes that of sheet 1, so the batch cancel clears TJ2 only and
// reports 1 written and 1 left.
const char* const kSheetRows = "INSERT INTO sldgjichubiaoChild (AutoNum, ZBID, BQshuliang) VALUES (1, 1, 100), (2, 1, 200)";

// Taken from the table the audit itself uses, so the expected text follows a change of wording
// there.
const QString kDocumentChanged = documents::SettlementAuditTable::ofSide(core::DocumentSide::Sales).changedText;
const QString kSheetChanged = statistics::SheetAuditStore::table().changedText;

// The audit list of user 003 as the audit window reads it (sales documents, or the sheets of type
// 1001), and its first row audited once the other workstation's change landed: the refusal's text.
QVector<common::AuditRow> documentsListed(common::AuditListStore& store)
{
    // Only documents on the sales side that user 003 may audit are asked for. With kAuditRight
    // these are the documents of type 1001 made by 001.
    return store.read(common::AuditListCondition{core::DocumentSide::Sales, QStringLiteral("003")});
}

// The listed row goes to the audit as a whole, so it carries what the window showed and not just a
// key. If nothing were listed there would be no row to audit, and the text returned instead
// matches no expected refusal.
QString documentAudit(db::Connection& a, const Meanwhile& meanwhile)
{
    common::AuditListStore store(a, documents::SettlementAuditTable::ofSide(core::DocumentSide::Sales));
    const QVector<common::AuditRow> listed = documentsListed(store);
    if (listed.isEmpty())
        return QStringLiteral("nothing listed");
    meanwhile();
    return store.audit(listed.first(), QStringLiteral("003[丙]"), QDate(2024, 3, 22)).result.message;
}

// The setups give user 003 no row in the rights table, so the list has to answer the sheets of
// type 1001 without one. After that it runs as documentAudit does, with the sheet's own refusal
// text.
QString sheetAudit(db::Connection& a, const Meanwhile& meanwhile)
{
    statistics::SheetAuditStore store(a);
    const QVector<common::AuditRow> listed = store.list(QStringLiteral("1001"), QStringLiteral("003"));
    if (listed.isEmpty())
        return QStringLiteral("nothing listed");
    meanwhile();
    return store.audit(listed.first(), QStringLiteral("003[丙]"), QDate(2024, 4, 2)).result.message;
}

// What a pass reports: the documents it wrote and those it left.
QString passReport(const common::AuditPass& pass)
{
    // A pass over several records answers counts and not one refusal, so the batch cases compare
    // this line. One untouched and one corrected record give 1 written, 1 left.
    return QStringLiteral("%1 written, %2 left").arg(pass.written).arg(pass.skipped);
}

// Reports the four checks as passed, so that a refusal in the audit cases can come only from the
// voucher having moved.
vouchers::AuditResults passedChecks()
{
    vouchers::AuditResults r;
    r.fenlusl = r.mingxi = r.jdph = r.jdzero = true;
    return r;
}

// The ID depends on the engine's numbering and cannot be written into the case. It is looked up
// before B's change lands, so afterwards it still means the indicator A had seen.
int indicatorId(db::Connection& a)
{
    return a.scalar(QStringLiteral("SELECT ID FROM sldgZHiBiao WHERE Code = 'A'")).toInt();
}

// The deletes after their question, each given the record as its window shows it.
QString partnerDelete(db::Connection& a, const Meanwhile& meanwhile)
{
    // The check before the question and the delete after it are separate calls. Since the change
    // lands between them, the delete cannot rely on the check and is given the partner as shown.
    accounts::PartnerRegister reg(a);
    const accounts::Partner shown = reg.partner(1).value();
    // A refusal at this point would mean the case never reached the question, so it gets a text of
    // its own that no row expects.
    if (!reg.checkRemovable(shown.id))
        return QStringLiteral("refused before the question");
    meanwhile();
    return reg.remove(shown).message;
}

// The early check answers Free when nothing uses the project. Its list of refusals is not looked
// at here; only the result of the later remove is joined and returned.
QString projectDelete(db::Connection& a, const Meanwhile& meanwhile)
{
    accounts::ProjectStore store(a);
    const accounts::ProjectStore::Project shown = store.project(1).value();
    QStringList refusals;
    if (store.checkDelete(shown.id, shown.name, refusals) != accounts::ProjectStore::DeleteCheck::Free)
        return QStringLiteral("refused before the question");
    meanwhile();
    return joined(store.remove(shown));
}

// Both the item as read and its name are passed on. After B has replaced item 1 by 投资活动 the
// refusal is kMoved, not that the item is gone, since a row with the ID still exists.
QString cashItemDelete(db::Connection& a, const Meanwhile& meanwhile)
{
    accounts::CashFlowStore store(a);
    const accounts::CashFlowStore::Item shown = store.item(1).value();
    if (!store.checkDeleteItem(shown.id, shown.name))
        return QStringLiteral("refused before the question");
    meanwhile();
    return store.removeItem(shown, shown.name).message;
}

// The name is looked up by its item and its own ID, both 1. Four changes are tried against it: a
// rename, a replacement, a deletion and a voucher line that starts using it, and the last has its
// own refusal text.
QString cashNameDelete(db::Connection& a, const Meanwhile& meanwhile)
{
    accounts::CashFlowStore store(a);
    const accounts::CashFlowStore::Name shown = store.name(1, 1).value();
    if (!store.checkDeleteName(shown.itemId, shown.id, shown.name))
        return QStringLiteral("refused before the question");
    meanwhile();
    return store.removeName(shown, shown.name).message;
}

// The opening balance of one combination as its window shows it: as read, or typed back to zero
// (so that no row is stored for it).
QString combinationDelete(db::Connection& a, const Meanwhile& meanwhile, bool typedToZero)
{
    // The store is opened for account 1403 and month 1, so rows() answers the single combination
    // that kCombination stores.
    accounts::SurplusCombinationStore store(a, QStringLiteral("1403"), 1);
    const accounts::CombinationRow read = store.rows().value(0);
    accounts::ShownCombination shown{read.key, read.values};
    // Zero is typed and stored before the question, as the window does, and typed() records the
    // outcome in what is shown. From then on the window shows a combination with no stored row, so
    // a row of 80 that appears meanwhile is somebody else's and must refuse the delete.
    if (typedToZero) {
        accounts::BalanceCell zero;
        zero.code = QStringLiteral("1403");
        zero.fztype = read.key.fztype;
        zero.idNumber = read.key.idNumber;
        // The cell sets account, dimensions and IDs only; its amount is left at its default.
        shown.typed(zero, accounts::OpeningBalanceStore(a).storeCell(zero));
    }
    meanwhile();
    return store.remove(shown).message;
}

// Uses the list's own row and not the card form's record. A card moved to 二号库 is refused as moved,
// while a card that no longer exists is refused with the list's own text.
QString assetCardDelete(db::Connection& a, const Meanwhile& meanwhile)
{
    assets::AssetListStore store(a);
    const assets::AssetListRow shown = store.load({}).value(0);
    meanwhile();
    return store.remove(shown).message;
}

// A draft registered as the grids list it, its serial given by the engine.
const char* const kListedDraft = "INSERT INTO HuiPiao (HuiPiaoHM, ChengDuiDW, ShouDaoRQ, ChuPiaoRQ, BeiShuR, DaoQiRQ, ChuPiaoYH, "
                                 "JinE, cState, LoginUser, LoginDate) VALUES ('HP-1', '工行承兑', '2024-03-10', '2024-03-05', 1, "
                                 "'2024-06-08', '工商银行', 100, '未到期', '乙', '2024-03-10')";
// The old draft's serial is not used again on purpose: the engine numbers HP-3 itself. A mark
// aimed at the serial that was listed then finds nothing and leaves HP-3 at 未到期.
const char* const kDraftReplaced = "DELETE FROM HuiPiao WHERE HuiPiaoHM = 'HP-1'; "
                                   "INSERT INTO HuiPiao (HuiPiaoHM, JinE, cState) VALUES ('HP-3', 300, '未到期')";

// 汇票登记's Add: the grid read as the window opens, the new draft saved after the other change.
QString draftRegistration(db::Connection& a, const Meanwhile& meanwhile)
{
    // The rows are read because the window reads them, and their contents are dropped. The
    // conditions are empty, so the listed draft is read whatever its values are.
    documents::DraftRegisterStore store(a);
    store.registerRows({std::nullopt, documents::TextMatch::Prefix, documents::TextMatch::Prefix, {}});
    meanwhile();
    documents::DraftEntry entry;
    entry.number = QStringLiteral("HP-2");
    entry.acceptor = QStringLiteral("建行承兑");
    entry.received = QDate(2024, 3, 20);
    entry.issued = QDate(2024, 3, 18);
    entry.endorser = 1;
    entry.due = QDate(2024, 9, 18);
    entry.issuingBank = QStringLiteral("建设银行");
    entry.amount = core::Money::fromText(QStringLiteral("200"));
    // The insert has nothing to compare with, so the helper answers an empty text. The cases count
    // distinct serials instead: two drafts numbered HP-2 must have two serials.
    store.insert(entry, QStringLiteral("甲"), QDate(2024, 3, 21));
    return {};
}

// 汇票统计's 解付在途 of the draft listed as HP-1: what became of it.
QString draftInTransit(db::Connection& a, const Meanwhile& meanwhile)
{
    // The serial is fetched by number before the change, as the list would hold it. From here on
    // the draft is known by the serial only.
    const int listed = a.scalar(QStringLiteral("SELECT XH FROM HuiPiao WHERE HuiPiaoHM = 'HP-1'")).toInt();
    meanwhile();
    const documents::TransitOutcome marked = documents::DraftRegisterStore(a).markInTransit(listed);
    // Two outcomes become texts of their own: a missing draft and one whose state has changed, the
    // latter with its present state, as in 已经 解付. Anything else counts as marked.
    if (marked.outcome == documents::WriteOutcome::Missing)
        return QStringLiteral("已不存在");
    return marked.outcome == documents::WriteOutcome::StateChanged ? QStringLiteral("已经 ") + marked.state : QString();
}

// Same group, name and kind as kReportDef, but with another book and description. Run settings are
// expected to be written to this new report, whereas a save or delete of the definition is
// refused.
const char* const kReportReplaced =
    "DELETE FROM ReportDef; INSERT INTO ReportDef (ClassName, ReportName, MoldBook, MoldDescribe, "
    "ReportSave, DateFormat, ReportQuShu) VALUES ('月报', '资产表', '年报.xlt', '年度', ' ', ' ', 1)";
// ReportDefChild is not emptied between cases, so the setups that use it begin with this
// statement.
const char* const kNoParameterRows = "DELETE FROM ReportDefChild";
// One row for the report, naming the unit file 天津.xls. With the file A adds there are two rows to
// save, and the case expects exactly these two afterwards.
const char* const kParameterRow = "INSERT INTO ReportDefChild (ClassName, ReportName, val0, val1, val2, val3) "
                                  "VALUES ('月报', '资产表', 'Sheet1', '天津.xls', 'TJ', ' ')";

// The generate page left with "您需要保存当前设置吗?" answered Yes.
QString reportRunSettings(db::Connection& a, const Meanwhile& meanwhile)
{
    // Only the three settings of the page are saved: name, date format and date. B's new book
    // 季报.xlt is another column and is expected to stand beside A's format.
    reports::ReportDefStore store(a);
    // Read for the sake of the sequence; the answer is not used, as the settings are written
    // without being compared.
    store.runSettings(QStringLiteral("月报"), QStringLiteral("资产表"), 1);
    meanwhile();
    return store
        .saveRunSettings(QStringLiteral("月报"), QStringLiteral("资产表"), 1,
                         {QStringLiteral("资产表2024"), QStringLiteral("yyyy年MM月"), QDate(2024, 3, 31)})
        .message;
}

// The consolidation page left with saving: the rows it loaded and one unit file chosen since.
QString reportParameters(db::Connection& a, const Meanwhile& meanwhile)
{
    // The rows are replaced as a whole, so what B wrote to them in the meantime is expected to be
    // gone. If B renames 天津.xls to 天津市.xls, the table holds 天津.xls and 北京.xls at the end.
    reports::ReportDefStore store(a);
    QVector<reports::ParameterRow> rows = store.parameterRows(QStringLiteral("月报"), QStringLiteral("资产表"));
    rows.push_back({QStringLiteral("Sheet1"), QStringLiteral("北京.xls"), QStringLiteral("BJ"), {}});
    meanwhile();
    // Answers no refusal, so the helper returns an empty text and the case rests on the number of
    // rows.
    store.replaceParameterRows(QStringLiteral("月报"), QStringLiteral("资产表"), rows);
    return {};
}

// The definition page's Save of an edit begun on 资产表 as the page read it.
QString reportDefinitionSave(db::Connection& a, const Meanwhile& meanwhile)
{
    // Edits the book and the description. A date format saved meanwhile belongs to the run
    // settings and does not refuse the save, but another book under the same name does.
    reports::ReportDefStore store(a);
    const reports::ReportDefRow edited = store.find(QStringLiteral("月报"), QStringLiteral("资产表"), 1).value();
    meanwhile();
    return store
        .saveDefinition(
            edited, {QStringLiteral("月报"), QStringLiteral("资产表"), QStringLiteral("新月报.xlt"), QStringLiteral("每月"), 1})
        .message;
}

// The template register is not among the emptied tables either, so its cases clear it themselves.
const char* const kNoMolds = "DELETE FROM mold";

// 模板管理's removal of Sheet1 from 月报.xlt, after its question.
QString templateRemoval(db::Connection& a, const Meanwhile& meanwhile)
{
    // The list is read and dropped; the removal goes by book, path and template name. One removed
    // and added again is therefore removed, while one that is gone is reported as missing.
    reports::MoldStore store(a);
    store.all();
    meanwhile(); // the question is open
    return store.removeTemplate(QStringLiteral("月报.xlt"), QStringLiteral("/报表"), QStringLiteral("Sheet1")).message;
}
const char* const kMoldTemplate = "INSERT INTO mold (模板册名, 模板册路径, 模板名) VALUES ('月报.XLT', '/报表', 'SHEET1')";

// The data-rights window's tabs for user 003: the audit tab's grant and revoke of bill type 1001,
// the make tab's preferred mark.
const char* const kMakeRight = "INSERT INTO PJlxQX (AccountID, PJlx, PJlxName, iswl, LX) VALUES ('003', '1001', '销售单', 0, 0)";

// The rights are read and dropped, as the tab would have done when it was filled. If B has granted
// the same right meanwhile with the makers 004, the grant has to leave that row and its list
// alone.
QString auditRightGrant(db::Connection& a, const Meanwhile& meanwhile)
{
    closing::BillTypeRightsStore store(a, closing::BillTypeRightsStore::Audit);
    store.held(QStringLiteral("003"));
    meanwhile();
    store.grant(QStringLiteral("003"), {{QStringLiteral("1001"), QStringLiteral("销售单")}});
    return {};
}

// Only the code of the shown right is passed on. The right therefore goes even if its makers
// changed, or if it was revoked and granted again, and both cases expect 0 rows.
QString auditRightRevoke(db::Connection& a, const Meanwhile& meanwhile)
{
    closing::BillTypeRightsStore store(a, closing::BillTypeRightsStore::Audit);
    const closing::ShownList shown = shownRight(store, QStringLiteral("003"));
    meanwhile();
    store.revoke(QStringLiteral("003"), {shown.code});
    return {};
}

// Works on the make tab, whose rows have LX 0. The mark is stored as iswl 1 and must leave the
// name that B changed as it is.
QString preferredMark(db::Connection& a, const Meanwhile& meanwhile)
{
    closing::BillTypeRightsStore store(a, closing::BillTypeRightsStore::Make);
    store.held(QStringLiteral("003"));
    meanwhile();
    store.setPreferred(QStringLiteral("003"), QStringLiteral("1001"), true);
    return {};
}

// The writes of the receipts and the tabs that open accounts, each given the record as its window
// shows it.
QString refundDelete(db::Connection& a, const Meanwhile& meanwhile)
{
    // Takes the refund as the list shows it. Its partner's name is not part of what is compared: a
    // partner renamed while the question is open does not stop the delete, but a new amount does.
    documents::RefundStore store(a);
    const documents::ShownRefund shown = store.listed(QStringLiteral("TK24030002")).value();
    // The state is read afresh from the number before the question. A refund vouchered later is
    // refused by the remove itself with a text of its own.
    if (!documents::RefundStore::deletable(store.stateOf(shown.number)))
        return QStringLiteral("refused before the question");
    meanwhile(); // the question is open
    return store.remove(shown).message;
}

// The project goes to the attach as the tree showed it. Its name has to be unchanged, or kMoved is
// answered, but a new mnemonic does not matter, and the attach then also sets the project's Lock
// to 1.
QString projectAttach(db::Connection& a, const Meanwhile& meanwhile)
{
    accounts::ProjectStore store(a);
    const accounts::ProjectStore::Project shown = store.project(1).value();
    meanwhile(); // after the tree was filled
    return store.attach(shown, QStringLiteral("5001"), QStringLiteral("5001 生产成本")).message;
}

// All that is kept of the partner is its name, next to its code 1. Whether the partner was
// renamed, deleted or replaced, the code and the name no longer fit together, and the three cases
// expect the one text kPartnerGone.
QString partnerAttach(db::Connection& a, const Meanwhile& meanwhile)
{
    const QString shown = accounts::PartnerRegister(a).partner(1).value().name;
    meanwhile(); // after the tab's list was filled
    return accounts::PartnerSubAccounts(a).attach(QStringLiteral("1122"), 1, shown).result.message;
}

// The row is taken as it stood when the notice was printed. If the amount is 1500 by the time of
// the confirmation, the paper and the record differ, so the write is refused and IsPrint stays 0.
QString receiptConfirm(db::Connection& a, const Meanwhile& meanwhile)
{
    documents::ReceiptConfirmation store(a, documents::ConfirmKind::Receipt);
    const documents::ConfirmRow listed = store.listedRow(QStringLiteral("0000101")).value();
    meanwhile(); // the notice is printed, the question open
    return store.setConfirmed(listed, true).message;
}

// The stamp covers the query the receipt list uses for this number and not a record of the
// receipt. A confirmation by B changes IsPrint, and that alone is enough to refuse the void.
QString receiptVoid(db::Connection& a, const Meanwhile& meanwhile)
{
    const db::StampQuery shownQuery = documents::ReceiptListStore::byNumberQuery(QStringLiteral("0000101"));
    const db::ReadStamp shown = db::ReadStamp::of(a, {shownQuery});
    meanwhile(); // the question is open
    return documents::ReceiptStore(a).voidReceipt(QStringLiteral("0000101"), shown).message;
}

// 反记账 of voucher 2 after its question, the run being that voucher alone.
QString unpostTwo(db::Connection& a, const Meanwhile& meanwhile)
{
    // The store is opened for March 2024, and the rows it lists are not kept, so the unposting
    // goes by the voucher number 2 alone. A posted voucher that has taken the number is the one
    // that is unposted.
    vouchers::PostingStore store(a, QDate(2024, 3, 15));
    store.rows(false);
    meanwhile(); // the question is open
    // Done and NoAuditRow both count as unposted, since a voucher need not have a row in CerCheck.
    // The other two outcomes get texts, which would show up as an unexpected refusal.
    switch (store.unpost(2)) {
    case vouchers::PostingStore::Unposted::Done:
    case vouchers::PostingStore::Unposted::NoAuditRow: return QString();
    case vouchers::PostingStore::Unposted::NotFound: return QStringLiteral("凭证找不到!");
    case vouchers::PostingStore::Unposted::InLedger: return QStringLiteral("in the ledger");
    }
    // Reached only for a value outside the four cases above.
    return QString();
}

// Nothing is read before the change: the page holds just the unit's place and name, and the rename
// looks for those. If no unit has the name any more, nothing is written and no refusal is given
// either.
QString unitRename(db::Connection& a, const Meanwhile& meanwhile)
{
    meanwhile(); // the unit 天津 is selected, its new name being typed
    return reports::DeptStore(a).renameUnit({reports::kUnitRoot, QStringLiteral("天津")}, QStringLiteral("天津市")).message;
}

// Goes by the group's name like unitRename, but a name that is no longer found is answered with
// kReportMissing. If another group has taken the name meanwhile, that group becomes 年报.
QString groupRename(db::Connection& a, const Meanwhile& meanwhile)
{
    meanwhile(); // the group 月报 is shown, its new name being typed
    return reports::ReportDefStore(a).renameGroup(QStringLiteral("月报"), QStringLiteral("年报")).message;
}

// The record is the receipt as the list showed it when it was printed. Whether its amount changed
// or the number passed to another receipt, the printed paper no longer fits, and the receipt stays
// unacknowledged.
QString receiptAcknowledge(db::Connection& a, const Meanwhile& meanwhile)
{
    documents::ReceiptStore store(a);
    const documents::ReceiptRecord listed = store.read(QStringLiteral("0000101")).value();
    meanwhile(); // "是否打印成功?" is open
    return store.acknowledge(listed).message;
}

// Key and range as kBook stores them, written out here and not read. The range is what tells this
// book from another one that has taken key 1, as in kBookReplaced.
documents::ShownBook shownBook()
{
    return {1, {QStringLiteral("0000101"), QStringLiteral("0000125")}};
}

// The next number is not part of what is shown, so a book used while the question is open is not
// refused with kMoved. The case expects an empty text and the book still there with next number
// 0000102.
QString bookDelete(db::Connection& a, const Meanwhile& meanwhile)
{
    meanwhile(); // "是否删除0000101-0000125号？" is open
    return documents::ReceiptBookStore(a).remove(shownBook()).message;
}

// Returning a book is allowed after it has been used: the mark is set and its next number 0000103
// stays. Another book under key 1 is refused and stays unmarked.
QString bookReturn(db::Connection& a, const Meanwhile& meanwhile)
{
    meanwhile(); // "确认回收收据?" is open
    return documents::ReceiptBookStore(a).markReturned(shownBook(), QStringLiteral("甲"), QDate(2024, 3, 21)).message;
}

// The same from the list of used-up books, which lists only those not yet returned.
QString listedBookReturn(db::Connection& a, const Meanwhile& meanwhile)
{
    // The extra flag tells the store that the book was listed as not yet returned. With it a
    // return made by 乙 in the meantime refuses this one, so the first cashier's name is kept.
    documents::ShownBook listed = shownBook();
    listed.listedUnreturned = true;
    meanwhile(); // "确认回收收据?" is open
    return documents::ReceiptBookStore(a).markReturned(listed, QStringLiteral("甲"), QDate(2024, 3, 21)).message;
}

// 清零 of the combination window on 1403 原材料, month 1, after its question.
QString combinationsCleared(db::Connection& a, const Meanwhile& meanwhile)
{
    // The rows are read and dropped, since clearing removes what is there at the time and not what
    // was shown. Rows typed meanwhile for month 1 go too, and the row of month 2 stays: one row
    // with month 2 gives 10 * 1 + 2 = 12.
    accounts::SurplusCombinationStore store(a, QStringLiteral("1403"), 1);
    store.rows();
    meanwhile(); // "您真的要清零吗？" is open
    // The account's name goes along with its code, so that a clear meant for 原材料 does not empty
    // the balances of 周转材料 once that account has taken code 1403.
    return store.clear(QStringLiteral("原材料")).message;
}

// 清零 of the project balance window on 5001 生产成本, month 1, after its question.
QString projectBalancesCleared(db::Connection& a, const Meanwhile& meanwhile)
{
    // Opened for the project balances of account 5001. A balance stored again as 70 while the
    // question is open is cleared with the rest of month 1; the month 2 row is the only one left.
    accounts::SurplusDetailStore store(a, accounts::SurplusDetailStore::Kind::Project, QStringLiteral("5001"));
    store.stored(QStringLiteral("1"), 1);
    meanwhile(); // "您真的要清零吗？" is open
    // The name is what refuses the clear after 制造费用 has taken code 5001. The new account's 70 then
    // stays.
    return store.clear(1, QStringLiteral("生产成本")).message;
}

// A receipt of 1,200 from partner 1, from the number book 1 offered when the entry began.
QString receiptRegister(db::Connection& a, const Meanwhile& meanwhile)
{
    // The number was offered from book 1 when the entry began. By the time of the save the book
    // may have moved on to 0000102 or hold another range, and in both cases the text says that
    // 0000101 is taken.
    documents::ReceiptRecord r;
    r.number = QStringLiteral("0000101");
    r.date = QDate(2024, 3, 21);
    r.payer = 1;
    r.payerAccount = QStringLiteral("1122");
    r.amount = core::Money::fromText(QStringLiteral("1200"));
    r.transferAccount = QStringLiteral("1001");
    meanwhile(); // the paper is printing
    // The amount, payer and accounts match kReceipt, but the setups do not store that receipt, so
    // a refusal can only come from the state of the book.
    return documents::ReceiptStore(a).registerReceipt(r, 1, 7, {}, {QStringLiteral("甲"), QDate(2024, 3, 21)}).result.message;
}

QString bookIssue(db::Connection& a, const Meanwhile& meanwhile)
{
    // The plan is made before the change lands: 201 and 225 become the seven-digit numbers 0000201
    // and 0000225. Whether they overlap a book is decided at the issue, which refuses if B has
    // issued the same range.
    const auto planned = documents::ReceiptBookStore::plan(QStringLiteral("201"), QStringLiteral("225"), 7);
    meanwhile();
    // In the other case B's book covers 0000126 to 0000150 and only takes the next key. The issue
    // then goes through and both books stand.
    return documents::ReceiptBookStore(a).issue(planned.value, QStringLiteral("甲"), QDate(2024, 3, 21)).message;
}

// The record has no number; the store gives it one when it registers. If B has just used
// TK24030001, this refund becomes TK24030002 with its amount of 50.
QString refundRegister(db::Connection& a, const Meanwhile& meanwhile)
{
    const documents::RefundRecord refund{
        QDate(2024, 3, 21),       1, QStringLiteral("1122"), core::Money::fromText(QStringLiteral("50")), QStringLiteral("1001"),
        QStringLiteral("退货款"), 0};
    meanwhile(); // the paper is printing
    return documents::RefundStore(a).registerRefund(refund, {QStringLiteral("甲"), QDate(2024, 3, 21)}).result.message;
}

// Bills of 1,200 taken in for receipt 0000101 as the receipt picker showed it.
QString billsTakeIn(db::Connection& a, const Meanwhile& meanwhile)
{
    // One bill of 1200, equal to the receipt's amount as the picker showed it. The sum is passed
    // separately as well, so the store can compare it with the receipt as it stands now.
    documents::AcceptanceBill bill;
    bill.piaoHao = QStringLiteral("P9");
    bill.amount = core::Money::fromText(QStringLiteral("1200"));
    meanwhile();
    // A receipt corrected to 1500 is refused because the sum differs. One that was given bills,
    // deleted or moved to another payer is refused as taken. In each of these cases no batch of
    // A's may be left behind.
    return documents::AcceptanceBatchWriter(a)
        .takeIn({1, QStringLiteral("甲"), QDate(2024, 3, 21)}, QStringLiteral("0000101"), bill.amount, {bill})
        .result.message;
}

// The release goes by the bill's number alone. A bill whose own number and note were corrected is
// released with the correction standing, but one that is released already or deleted gives the
// text for a released bill.
QString billRelease(db::Connection& a, const Meanwhile& meanwhile)
{
    meanwhile(); // the bill is ticked in the stock list
    return documents::AcceptanceStock(a)
        .release({QStringLiteral("CD240300011")}, documents::ReleaseWay::Transfer, {1, QStringLiteral("甲"), QDate(2024, 3, 21)})
        .message;
}

// Built on first use: some messages are statics of the areas' libraries.
const char* const kOwnOpening = "INSERT INTO CateQCSurplus (Code, JZMonth, fztype, IDNumber, DebitSum, CreditSum, Surplus, "
                                "QuantityDebit, QuantityCredit, QuantitySurplus) VALUES ('1001', 2, 'Default', '0', 0, 0, "
                                "100, 0, 0, 0)";
// The balance of project 1 in account 5001 for month 1: fztype names the one dimension table and
// IDNumber the project.
const char* const kProjectOpening = "INSERT INTO CateQCSurplus (Code, JZMonth, fztype, IDNumber, Surplus) "
                                    "VALUES ('5001', 1, 'XMHS_ID', '1', 100)";
// XMHS_ID is 1, so the account is kept by project. No region column is set, which is why
// combinationCellTyped names the project alone although the combination reads 3,12.
const char* const kCombinationAccount = "INSERT INTO Category (Code, CodeXH, Name, PathName, Layering, ZJM, Type, Detail, "
                                        "wldw, SurDir, XMHS_ID) VALUES ('1403', '1403', '原材料', '原材料', 1, 'YCL', 1, 1, 0, "
                                        "'借', 1)";
// Kept by project like 1403, but used for the window that has one row per project. It carries the
// code 5001 to which kProjectAccount attaches the project.
const char* const kProjectBalanceAccount = "INSERT INTO Category (Code, CodeXH, Name, PathName, Layering, ZJM, Type, Detail, "
                                           "wldw, SurDir, XMHS_ID) VALUES ('5001', '5001', '生产成本', '生产成本', 1, 'SCCB', "
                                           "1, 1, 0, '借', 1)";
// Its ID is the 3 in the combination 3,12. B replaces it by 五号楼 under the same ID, and a balance
// typed for 三号楼 must not land there.
const char* const kCombinationProject = "INSERT INTO XMHS_ID (ID, Name, ZJM, Lock) VALUES (3, '三号楼', 'SHL', 0)";
// The parent in the roll-up cases, with wldw 0, unlike kControlAccount. It has no balance row of
// its own, so the one read afterwards was written by the roll-up.
const char* const kParentAccount = "INSERT INTO Category (Code, CodeXH, Name, PathName, Layering, ZJM, Type, Detail, wldw, "
                                   "SurDir) VALUES ('1122', '1122', '应收账款', '应收账款', 1, 'YSZK', 1, 0, 0, '借')";
// The one detail account below 1122, so the parent's total equals this account's balance.
const char* const kChildAccount = "INSERT INTO Category (Code, CodeXH, Name, PathName, Layering, ZJM, Type, Detail, wldw, "
                                  "SurDir) VALUES ('1122-1', '11220001', '华东公司', '应收账款\\华东公司', 2, 'HDGS', 1, 1, 0, "
                                  "'借')";
// 100 at first. B makes it 150, or deletes it and opens the account again at 70, and the parent
// must show the new figure in both cases.
const char* const kChildOpening = "INSERT INTO CateQCSurplus (Code, JZMonth, fztype, IDNumber, Surplus) "
                                  "VALUES ('1122-1', 1, 'Default', '0', 100)";
// Neither audited nor posted; its line is nevertheless listed in the bank reconciliation cases.
const char* const kBankVoucher = "INSERT INTO CerGather (AutoNum, CerID, CerDate, ShenHeFlag, JiZhangFlag) "
                                 "VALUES (1, 1, '2024-03-05', 0, 0)";
// A debit of 100 on the bank account, not ticked. The amount is part of how the line is
// recognised, so changing it to 120 makes the tick answer gone.
const char* const kBankLine = "INSERT INTO CerDetail (AutoNum, RowsCount, ClassCate, Summary, Debit_fs, Credit_fs, YHDP) "
                              "VALUES (1, 1, '1002', '收货款', 100, 0, 0)";
// Both are audited and unposted, so the run of 1 to 2 can be posted as it stands. They have no
// lines; the cases look at the flags in the header only.
const char* const kPostingVouchers = "INSERT INTO CerGather (AutoNum, CerID, CerDate, ShenHeFlag, JiZhangFlag) "
                                     "VALUES (1, 1, '2024-03-05', 1, 0), (2, 2, '2024-03-06', 1, 0)";

// A cost of 12000 over 60 months without salvage gives 200 a month. B's cost of 6000 gives 100 and
// a net value of 5900, and the replacement card of 3000 gives 50 and 2950. The stored net value
// thus tells which cost was used.
const char* const kDueCard = "INSERT INTO GDZCDJB (BianHao, LeiBieID, Name, ZheJiuFF, ZheJiuFS, YuanZhi, LeiJiZJ, JingZhi, "
                             "YuJiJCZ, ZheJiuRQ, RZYiTiZJQJS, YuJiSYQJS, GDZCSUB) VALUES ('00000001', 1, '车床', 1, 1, 12000, "
                             "0, 12000, 0, '2024-02-10', 0, 60, 0)";
// Audited and posted but not yet carried, as JiZZFlag 0 says. This is the state the summary run
// takes up.
const char* const kSummaryVouchers = "INSERT INTO CerGather (AutoNum, CerID, CerDate, ShenHeFlag, JiZhangFlag, JiZZFlag) "
                                     "VALUES (1, 1, '2024-03-05', 1, 1, 0), (2, 2, '2024-03-06', 1, 1, 0)";
// The debits are 100 and 50. With voucher 2 corrected to 70 the ledger must add up to 170, and
// with a replacement of 30 to 130; a sum of 150 would mean that the totals shown before were
// carried.
const char* const kSummaryLines = "INSERT INTO CerDetail (AutoNum, RowsCount, ClassCate, Summary, Debit_fs, Credit_fs) VALUES "
                                  "(1, 1, '1001', '收', 100, 0), (1, 2, '5001', '收', 0, 100), (2, 1, '1001', '收', 50, 0), "
                                  "(2, 2, '5001', '收', 0, 50)";

// March's depreciation previewed, then stored once the other workstation's change landed.
QString depreciationStored(db::Connection& a, const Meanwhile& meanwhile)
{
    // The first run previews, its last argument being false. The second one stores, and it has to
    // compute again from the cards as they are then, because the expected net values are those of
    // B's costs.
    assets::DepreciationRun run(a, QStringLiteral("甲"));
    run.run(QDate(2024, 3, 15), false);
    meanwhile();
    const common::StoreValue<assets::DepreciationResult> stored = run.run(QDate(2024, 3, 15), true);
    // A run that depreciates no card gets a text of its own, or a setup without a due card would
    // look like a write that went through.
    return stored.value.anyDepreciated() ? stored.result.message : QStringLiteral("none depreciated");
}

// March's posted vouchers 1 and 2 as the account summary lists them, carried into the ledger.
QString summaryCarried(db::Connection& a, const Meanwhile& meanwhile)
{
    // The procedure is registered before the summary is used, since the posting relies on it.
    books::AccountSummary::registerProcedure();
    books::AccountSummary summary(a);
    // The run covers vouchers 1 to 2 of the month of this date. The totals are asked for and
    // dropped; the same run is then posted and is expected to use the amounts as they stand at
    // that moment.
    const books::SummaryRun run{QDate(2024, 3, 15), 1, 2};
    summary.totals(run);
    meanwhile();
    return summary.post(run, QStringLiteral("001[张三]")).kind == books::PostingOutcome::Kind::Posted
               ? QString()
               : QStringLiteral("not posted");
}

// The chart list's 设置 dialog as loaded, its mnemonic column unticked once the change landed.
QString mnemonicColumnHidden(db::Connection& a, const Meanwhile& meanwhile)
{
    // The columns as loaded go to the save together with the ticks, so it can see that only the
    // mnemonic was changed. B's path name therefore stays shown: PathName 1 plus 10 times ZJM 0
    // gives the expected 1.
    accounts::AccountListLayout layout(a);
    const QVector<common::ListColumn> read = layout.load().value();
    meanwhile();
    QMap<QString, bool> ticks;
    // Each column keeps the tick it was loaded with, except ZJM, which is always unticked here.
    for (const common::ListColumn& c : read)
        ticks.insert(c.field, c.shown && c.field != u"ZJM");
    return layout.save(read, ticks).message;
}

// The opening window's build month, 3 chosen once the change landed.
QString buildMonthChosen(db::Connection& a, const Meanwhile& meanwhile)
{
    // The month is written into the options row without a comparison. B's closing month 2 in the
    // same row has to survive, so 10 * 2 + 3 makes the expected 23, even if B had put back the
    // whole row with build month 5.
    accounts::OpeningBalanceStore store(a);
    store.bookOpening();
    meanwhile();
    store.setBuildMonth(3);
    return {};
}

// Account 1001 as the opening window lists it, its direction set to 贷 once the change landed.
QString creditDirectionChosen(db::Connection& a, const Meanwhile& meanwhile)
{
    // Account 1001 starts with 借. If B has already chosen 贷, A's choice of the same goes through
    // and B's new mnemonic XJ stays.
    accounts::OpeningBalanceStore store(a);
    store.accounts({});
    meanwhile();
    // The name is passed with the code, so that the direction of 备用金 is left alone once it has
    // taken code 1001.
    return store.changeDirection(QStringLiteral("1001"), QStringLiteral("库存现金"), QStringLiteral("贷")).message;
}

// Account 1001's own opening row of build month 2 as the grid shows it, one cell typed into it
// once the other workstation's change landed; `rowNonZero` as the grid row reads after the typing.
accounts::BalanceCell typedCell(accounts::BalanceColumn column, int amount, bool rowNonZero)
{
    // The amounts are given in whole units and stored in hundredths, so 50 becomes 5000. Month and
    // account are those of kOwnOpening; projectCellTyped sets the month to 1 for its own row.
    accounts::BalanceCell cell;
    cell.code = QStringLiteral("1001");
    cell.month = 2;
    cell.column = column;
    cell.amount = core::Money::fromUnits(amount * 100);
    cell.rowNonZero = rowNonZero;
    return cell;
}

// Turns three outcomes into the table's texts: an empty optional is the refusal for a moved
// account or item, Written is an empty text, and any other result says that the amount was not
// kept.
QString storedText(const std::optional<accounts::OpeningBalanceStore::Stored>& stored)
{
    if (!stored)
        return kMoved;
    return *stored == accounts::OpeningBalanceStore::Stored::Written ? QString() : QStringLiteral("not kept");
}

// A cell is written by itself, beside whatever the row holds by then. A debit of 50 next to B's
// credit of 30 gives 1000 * 50 + 30 = 50030. With a zero typed into the balance of a row B had
// stored again with debit 40, the row has to stay: 1000 * 40 + 0 = 40000.
QString openingCellTyped(db::Connection& a, const Meanwhile& meanwhile, accounts::BalanceColumn column, int amount,
                         bool rowNonZero)
{
    accounts::OpeningBalanceStore store(a);
    store.ownBalance(QStringLiteral("1001"), 2, false);
    meanwhile();
    return storedText(store.storeShownCell(QStringLiteral("库存现金"), typedCell(column, amount, rowNonZero)));
}

// A balance typed for project 1 一号楼 in account 5001's per-project window.
QString projectCellTyped(db::Connection& a, const Meanwhile& meanwhile)
{
    // The project's key and name are both taken from the grid, and the account's name is passed
    // too. Either one having changed hands refuses the cell, and no balance row may be left for
    // the new owner.
    accounts::SurplusDetailStore store(a, accounts::SurplusDetailStore::Kind::Project, QStringLiteral("5001"));
    const accounts::DetailItem shown = store.gridItems().value(0);
    meanwhile();
    // 80 is typed into the balance while B sets the debit to 30, so both are expected in the one
    // row: 1000 * 30 + 80 = 30080.
    accounts::BalanceCell cell = typedCell(accounts::BalanceColumn::Surplus, 80, true);
    cell.month = 1;
    return storedText(store.storeCell(QStringLiteral("生产成本"), shown.key, shown.name, cell));
}

// A balance typed for combination 3,12 of account 1403, kept by project, as its grid row shows it:
// 三号楼 (the region is no dimension of the account).
QString combinationCellTyped(db::Connection& a, const Meanwhile& meanwhile)
{
    // The account with its dimensions is read before the change, as the window keeps it. The save
    // needs it to know which of the combination's IDs are to be checked by name.
    accounts::SurplusCombinationStore store(a, QStringLiteral("1403"), 1);
    const accounts::CombinationAccount account = store.account();
    const accounts::CombinationRow shown = store.rows().value(0);
    meanwhile();
    accounts::BalanceCell cell;
    cell.code = QStringLiteral("1403");
    cell.month = 1;
    // 8000 hundredths, that is 80. When a new project has taken ID 3, the stored balance stays at
    // 100.
    cell.amount = core::Money::fromUnits(8000);
    cell.rowNonZero = true;
    cell.fztype = shown.key.fztype;
    cell.idNumber = shown.key.idNumber;
    // One name is passed for the two IDs 3 and 12, because the account is kept by project only.
    // Comparing 三号楼 with the present name of project 3 is what finds the replacement.
    return storedText(store.storeCell(account, QStringLiteral("原材料"), {QStringLiteral("三号楼")}, cell));
}

// The combination 3,12 of account 1403 changed to 4,12 in its grid row: the amounts the window
// is handed for the row, or the duplicate's refusal.
QString combinationChosen(db::Connection& a, const Meanwhile& meanwhile, int handed)
{
    // The chosen key keeps the dimension tables and changes 3 to 4, leaving region 12. The old key
    // goes along with the values shown, so a row typed into meanwhile is refused and keeps its own
    // amount under 3,12.
    accounts::SurplusCombinationStore store(a, QStringLiteral("1403"), 1);
    const accounts::CombinationRow shown = store.rows().value(0);
    meanwhile();
    accounts::BalanceValues values;
    const accounts::CombinationKey to{shown.key.fztype, QStringLiteral("4,12")};
    const accounts::SurplusCombinationStore::Choice chosen = store.choose({shown.key, shown.values}, to, values);
    if (chosen == accounts::SurplusCombinationStore::Choice::Moved)
        return kMoved;
    // Reported apart from a moved row: here the row itself is unchanged, but 4,12 is already
    // stored with 9, which must stay.
    if (chosen == accounts::SurplusCombinationStore::Choice::Duplicate)
        return QStringLiteral("duplicate");
    // If the choice went through, the amounts handed back must be the expected ones; a different
    // balance is returned as a text and fails the row. For the cases refused as moved the expected
    // amount is not looked at.
    return values.surplus == core::Money::fromUnits(handed * 100) ? QString() : values.surplus.plainText();
}

QString rolledUp(db::Connection& a, const Meanwhile& meanwhile)
{
    // The procedures have to be registered before the roll-up runs. The child's balance is read
    // and dropped, and the run for month 1 is expected to add up what is stored by then.
    accounts::registerOpeningBalanceProcedures();
    accounts::OpeningBalanceStore(a).ownBalance(QStringLiteral("1122-1"), 1, false);
    meanwhile();
    accounts::OpeningRollUp(a).run(1);
    return {};
}

// Account 5001 under project 1 一号楼 as the project tree shows it, detached after the question.
QString projectAccountDetached(db::Connection& a, const Meanwhile& meanwhile)
{
    // The early check passes as no voucher uses the account on the project. A new mnemonic does
    // not stop the detach: YHLA followed by a count of 0 is expected. After another project has
    // taken ID 1 the passed name no longer fits, and its attachment stays.
    accounts::ProjectStore store(a);
    if (!store.checkDetach(1, QStringLiteral("5001"), QStringLiteral("生产成本"), QStringLiteral("一号楼")))
        return QStringLiteral("refused before the question");
    meanwhile();
    return store.detach(1, QStringLiteral("5001"), QStringLiteral("生产成本"), QStringLiteral("一号楼")).message;
}

QString projectLockRefreshed(db::Connection& a, const Meanwhile& meanwhile)
{
    // The lock is worked out from the voucher lines at the time of the call and not from the item
    // that was read. A line booked meanwhile sets it to 1, and a new project under ID 1 without
    // lines gets 0 even though it was stored with 1.
    accounts::ItemTableStore store(a, QStringLiteral("XMHS_ID"), true);
    store.item(1);
    meanwhile();
    store.refreshProjectLock(1);
    return {};
}

QString emptyTypeAdded(db::Connection& a, const Meanwhile& meanwhile)
{
    // The list is read and dropped, so the window cannot know that a type with an empty name has
    // come into being. The stored key has to stop the second one.
    accounts::PartnerTypes types(a);
    types.all();
    meanwhile();
    try {
        // This write reports by throwing. A duplicate key becomes the message the user sees, and
        // any other database error is answered with its own description, which would not match the
        // expected text.
        types.addEmpty();
    } catch (const db::DbError& e) {
        return accounts::isDuplicateRow(e) ? QStringLiteral("错误: 存在相同记录！") : e.description();
    }
    return {};
}

QString partnerImported(db::Connection& a, const Meanwhile& meanwhile, const QString& name)
{
    // The run is prepared before the change lands and the row is imported after it, so both the
    // check for an equal name and the choice of a code must look at the table as it is then.
    accounts::PartnerImportRun run(a, name);
    meanwhile();
    using Outcome = accounts::PartnerImportRun::Outcome;
    const Outcome outcome = run.importRow({QStringLiteral("HN"), name});
    // A refused row leaves its reason in the run's message. In the case that goes through, 西部公司
    // has taken code 1 and must keep it, so 华南公司 has to get another.
    return outcome == Outcome::Imported ? QString() : run.message();
}

// The sub-code the chart's editor proposed under 1001, taken at its save: the number expected.
QString subCodeTaken(db::Connection& a, const Meanwhile& meanwhile, int expected)
{
    // The proposal is not kept, because it is only shown. What counts is the number taken at the
    // save: the counter moves from 2 to 3 while A is typing, so A takes 3 and the counter is left
    // at 4.
    common::SubCodeCounter counter(a, {QStringLiteral("CateCodeXH"), QStringLiteral("Category")});
    counter.propose(QStringLiteral("1001"), QStringLiteral("1001"));
    meanwhile();
    // The number is taken under the write lock and committed at once, so no other workstation can
    // take the same number between the read and the increase.
    db::Transaction tx(a, db::Transaction::WriteLock);
    const std::optional<int> taken = counter.take(QStringLiteral("1001"), QStringLiteral("1001"));
    tx.commit();
    // A number other than the expected one is returned as text, with 0 for none, so a failing row
    // shows what was taken.
    return taken == expected ? QString() : QString::number(taken.value_or(0));
}

// The statement item or book line the window lists first, double-clicked: how its tick stands.
QString tickText(const std::optional<bool>& stored)
{
    // The absent value has to be tested first, since only then may the tick be read.
    return !stored ? QStringLiteral("gone") : (*stored ? QStringLiteral("ticked") : QStringLiteral("unticked"));
}

// The item is named by its number alone, so a changed amount would not matter here. The toggle
// turns what is stored and not what was shown: B has ticked the item, and A's double click
// therefore unticks it.
QString statementItemToggled(db::Connection& a, const Meanwhile& meanwhile)
{
    books::ReconciliationStore store(a);
    const books::StatementItem shown = store.statementItems(QStringLiteral("1002"), false).value(0);
    meanwhile();
    return tickText(store.toggleStatementItem(QStringLiteral("1002"), shown.autoNum));
}

// The whole line is handed over, unlike the statement item. A changed amount or another voucher
// under the same key then answers gone, and the tick of the line that is there now stays 0.
QString bookItemToggled(db::Connection& a, const Meanwhile& meanwhile)
{
    books::ReconciliationStore store(a);
    const books::BookItem shown = store.bookItems(QStringLiteral("1002"), false).value(0);
    meanwhile();
    return tickText(store.toggleBookItem(QStringLiteral("1002"), shown));
}

// Vouchers 1 and 2 of March as the posting window lists them, posted once the change landed.
QString runPosted(db::Connection& a, const Meanwhile& meanwhile)
{
    // The listed rows are not kept, so the posting has to look at the vouchers again. With the
    // audit of voucher 2 cancelled the whole run is refused, and the sum of the posted flags is 0:
    // voucher 1 is not posted alone.
    vouchers::PostingStore store(a, QDate(2024, 3, 15));
    store.rows(false);
    meanwhile();
    return store.post(1, 2, QStringLiteral("001[张三]")).message;
}

// Another workstation's delete of the record a case's window showed, a different record taking
// its key (or its number, name or code) in the same breath.
const char* const kCardReplaced = "DELETE FROM GDZCDJB WHERE BianHao = '00000001'; INSERT INTO GDZCDJB (BianHao, LeiBieID, Name, "
                                  "YuanZhi, JingZhi, CunFangDD, BeiZhu, GDZCSUB) VALUES ('00000001', 1, '铣床', 8000, 8000, "
                                  "'一号库', '', 0)";
// Only the name differs from kCashItem, 投资活动 in place of 经营活动, so the comparison has to look at
// the name and not just find the ID.
const char* const kCashItemReplaced = "DELETE FROM cashItemName WHERE cashItemID = 1; INSERT INTO cashItemName (cashItemID, "
                                      "cashItemName, Lock) VALUES (1, '投资活动', 0)";
// The code 1001 passes to an account that differs in name, path and mnemonic. The edit case reads
// 备用金BYJ joined, which would end in XJ if A's mnemonic had been written.
const char* const kAccountReplaced = "DELETE FROM Category; INSERT INTO Category (Code, CodeXH, Name, PathName, Layering, ZJM, "
                                     "Type, Detail, wldw, SurDir) VALUES ('1001', '1001', '备用金', '备用金', 1, 'BYJ', 1, 1, 0, "
                                     "'借')";
// The number 0000101 passes to a receipt of 900 dated two days later. Its note is empty, so 预收款
// alone in the joined query proves that A's note was not added.
const char* const kReceiptReplaced =
    "DELETE FROM Receipt WHERE PJHM = '0000101'; INSERT INTO Receipt (PJHM, SDRQ, SDDW, SDKM, "
    "IsChenDui, JinE, ZFDW, XJLL, ZFKM, XiFu, BeiZhu, IsPrint, Flag, MKJS, KuanXiangLB, ZF) "
    "VALUES ('0000101', '2024-03-22', 1, '1122', 0, 900, 0, 0, '1001', '预收款', '', 0, 0, 0, 1, "
    "0)";
// Key 1 passes to the book 0000201 to 0000225. A book as shown is described by its key and its
// range, so the different range is what gives the replacement away.
const char* const kBookReplaced = "DELETE FROM ShouJvGL WHERE ID = 1; INSERT INTO ShouJvGL (ID, NianDu, KaiShiHM, JieZhiHM, "
                                  "NextHM, LoginUser, LoginDate) VALUES (1, 2024, '0000201', '0000225', '0000201', '乙', "
                                  "'2024-03-02')";
// The serial 1 is written out and so passes to HP-3 with an amount of 300 and the state 未到期. The
// queries join number and state, or number and amount, which gives HP-3未到期 and HP-3300 when A's
// write was refused.
const char* const kDraftSerialTaken =
    "DELETE FROM HuiPiao; INSERT INTO HuiPiao (XH, HuiPiaoHM, ChengDuiDW, ShouDaoRQ, ChuPiaoRQ, "
    "BeiShuR, DaoQiRQ, ChuPiaoYH, JinE, cState, LoginUser, LoginDate) VALUES (1, 'HP-3', "
    "'建行承兑', '2024-03-11', '2024-03-06', 1, '2024-06-09', '建设银行', 300, '未到期', '丙', "
    "'2024-03-11')";
// T1 passes to a template described as 采购. Both a new number and a delete meant for 销售 have to be
// refused.
const char* const kTemplateReplaced =
    "DELETE FROM CerTempFather; INSERT INTO CerTempFather (TempID, TempAsk) VALUES ('T1', '采购')";
// Number 1 passes to another definition of the same kind and user, so the description 结转 is all
// that differs from the one read.
const char* const kAutoVoucherReplaced = "DELETE FROM AutoCerFather; INSERT INTO AutoCerFather (pzLX, CerID, CerAsk, LoginUser) "
                                         "VALUES (0, '1', '结转', '张三')";

// What became of a statement item's correction or delete.
QString itemWriteText(books::ReconciliationStore::ItemWrite written)
{
    using ItemWrite = books::ReconciliationStore::ItemWrite;
    // Gone and Reconciled have words of their own, so a row can tell an item that no longer exists
    // from one that was changed. Moved leaves the switch and is answered with the shared refusal.
    switch (written) {
    case ItemWrite::Done: return {};
    case ItemWrite::Gone: return QStringLiteral("gone");
    case ItemWrite::Reconciled: return QStringLiteral("reconciled");
    case ItemWrite::Moved: break;
    }
    return kMoved;
}

// Card 00000001 loaded, its remark typed and saved.
QString assetCardRemark(db::Connection& a, const Meanwhile& meanwhile)
{
    // The remark is a field that B touches in none of these cases, and still the save is refused:
    // what is compared is the card as a whole and not just the edited field.
    return assetCardSave(a, meanwhile, [](assets::AssetCard& c) { c.remark = QStringLiteral("甲的备注"); });
}

// Card 00000001's disposal, redone after its question.
QString disposalRedone(db::Connection& a, const Meanwhile& meanwhile)
{
    // The disposal is read when the question is put and goes along as what was agreed to replace.
    // A second redo by B, or one deleted and recorded again on 2024-05-31, is refused with the
    // card's own message.
    assets::AssetDisposalStore store(a);
    const std::optional<assets::AssetDisposal> asked = store.find(QStringLiteral("00000001"));
    meanwhile();
    return store.save(QStringLiteral("00000001"), QDate(2024, 7, 1), 42, QStringLiteral("甲"), asked).message;
}

// Category 1 renamed in its edit.
QString categoryRenamed(db::Connection& a, const Meanwhile& meanwhile)
{
    assets::CategoryStore store(a);
    // The method is handed back as read and the rate as the same 5, so the new name is the one
    // change A makes.
    const assets::AssetCategory read = store.read(1).value();
    meanwhile();
    return store.edit(read, QStringLiteral("机器设备"), QStringLiteral("5"), read.method).message;
}

// Change method 1 deleted after its question.
QString changeMethodDeleted(db::Connection& a, const Meanwhile& meanwhile)
{
    assets::ChangeMethodStore store(a);
    // The optional is kept as it is, so what the question was about goes to the delete even if
    // there had been nothing to ask about.
    const std::optional<assets::ChangeMethod> asked = store.read(1);
    meanwhile(); // the question is open
    return store.remove(1, asked, QStringLiteral("购入")).message;
}

// Region 1 华东 given a remark in its edit.
QString regionRemarked(db::Connection& a, const Meanwhile& meanwhile)
{
    // Opened on DBck_ID, one of the item tables this store serves; the projects' lock uses the
    // same class on XMHS_ID. The name is handed back unchanged beside the new remark.
    accounts::ItemTableStore store(a, QStringLiteral("DBck_ID"), true);
    const accounts::ItemTableStore::Item read = store.item(1).value();
    meanwhile();
    return store.edit(read, read.name, QStringLiteral("甲的说明")).message;
}

// Cash-flow item 1 renamed in its edit dialog.
QString cashItemRenamed(db::Connection& a, const Meanwhile& meanwhile)
{
    // A renames the item to 经营 and B to 经营活动现金. Both edit the same column, so the later write
    // would wipe out the earlier one if the item as read were not passed along.
    accounts::CashFlowStore store(a);
    const accounts::CashFlowStore::Item read = store.item(1).value();
    meanwhile();
    return store.editItem(read, QStringLiteral("经营")).message;
}

// Partner 1's sub-account 1122-1 as the tab's tree shows it, detached after its question.
QString subAccountDetached(db::Connection& a, const Meanwhile& meanwhile)
{
    accounts::PartnerSubAccounts subs(a);
    // The first sub-account listed is the partner's 1122-1. It is the shown row, and not its code,
    // that the detach receives.
    const accounts::PartnerSubAccount shown = subs.subAccounts().value(0);
    // Asked before the question, to be sure that the refusal in the result comes from the change
    // and not from an account that could not be detached in the first place.
    if (!subs.checkDetachable(shown.code))
        return QStringLiteral("refused before the question");
    meanwhile();
    return subs.detach(shown).message;
}

// The import's type 客户 as its edit read it, a new code field typed.
QString partnerTypeSaved(db::Connection& a, const Meanwhile& meanwhile)
{
    // The type as read and the type as typed are both passed. Since the typed one starts as a
    // copy, only its code field differs, and B's new table KeHu2 has to refuse it.
    accounts::PartnerTypes types(a);
    const accounts::PartnerType read = types.find(QStringLiteral("客户")).value();
    meanwhile();
    accounts::PartnerType typed = read;
    typed.codeField = QStringLiteral("KHZJM");
    return types.save(read, typed).message;
}

// Account 1001 in the chart's editor, a new mnemonic typed.
QString accountMnemonicTyped(db::Connection& a, const Meanwhile& meanwhile)
{
    // The draft is built as the editor would: the settings as found, and a stamp of the stored row
    // in read. The save has the stamp as its only link to what was shown, so it must be taken
    // before the change lands.
    accounts::AccountEditorStore store(a);
    accounts::AccountDraft d;
    d.mode = common::EditMode::Edit;
    d.cateCode = QStringLiteral("1001");
    d.settings = store.find(d.cateCode).value().settings;
    d.read = common::CodedEditorStore::asRead(a, QStringLiteral("Category"), d.cateCode);
    // Changed after the stamp was taken, so the stamp still describes the row with KCXJ.
    d.settings.zjm = QStringLiteral("XJ");
    meanwhile();
    return store.save(d).result.message;
}

// Account 1001 deleted from the chart after its question.
QString accountDeleted(db::Connection& a, const Meanwhile& meanwhile)
{
    // Nothing is read here. The store reads the account, then asks, and the change lands inside
    // the question, so what it read has to be checked again before the delete.
    return accounts::ChartStore(a).remove(QStringLiteral("1001"), askedWhile(meanwhile)).message;
}

// Class 1's entry basis saved as the grid was filled.
QString entryBasisSaved(db::Connection& a, const Meanwhile& meanwhile)
{
    // The rows are passed twice, as read and as filled in, and are the same, because A saves
    // without a change. That alone is enough to test that B's basis 2001 is not overwritten with
    // the empty one.
    documents::EntryBasisStore store(a);
    const QVector<documents::EntryBasisRow> read = store.rows(1);
    meanwhile();
    return store.save(1, read, read).message;
}

// Good 1 螺丝 given a remark in its edit.
QString goodRemarked(db::Connection& a, const Meanwhile& meanwhile)
{
    // The item is copied before the remark is typed, so the price and delflag that A sends are the
    // old ones. Writing them would undo B's price of 3 and the stop.
    documents::GoodsCatalogueStore store(a);
    const documents::GoodsItem read = store.find(1).value();
    meanwhile();
    documents::GoodsItem item = read;
    item.beizhu = QStringLiteral("甲的备注");
    return store.edit(read, item).message;
}

// Indicator A 产量 given a remark in its edit.
QString indicatorRemarked(db::Connection& a, const Meanwhile& meanwhile)
{
    // Found through the ID looked up by code. After a replacement the ID finds nothing, and the
    // refusal says that 产量 no longer exists; after a plain change it is kMoved.
    statistics::IndicatorStore store(a);
    const statistics::IndicatorRow read = store.find(indicatorId(a)).value();
    meanwhile();
    statistics::IndicatorRow item = read;
    item.beiZhu = QStringLiteral("甲的备注");
    return store.edit(read, item).message;
}

// Template row 1 deleted after its question.
QString templateRowDeleted(db::Connection& a, const Meanwhile& meanwhile)
{
    // The change lands within the confirmation, so the store has read the row by then. The lambda
    // refers to the callback directly, which is enough as it is called before the remove returns.
    return statistics::TemplateRowStore(a)
        .remove(1,
                [&](const QString&) {
                    meanwhile();
                    return true;
                })
        .message;
}

// Receipt 0000101 given a note in its edit.
QString receiptNoted(db::Connection& a, const Meanwhile& meanwhile)
{
    // B changes the amount to 1500 while A's copy still says 1200. Without the comparison a
    // harmless note would have set the amount back.
    documents::ReceiptStore store(a);
    const documents::ReceiptRecord read = store.read(QStringLiteral("0000101")).value();
    meanwhile();
    documents::ReceiptRecord receipt = read;
    receipt.note = QStringLiteral("甲的备注");
    return store.edit(read, receipt, {QStringLiteral("甲"), QDate(2024, 3, 21)}).message;
}

// Draft 1 given a new amount in its edit.
QString draftAmountCorrected(db::Connection& a, const Meanwhile& meanwhile)
{
    // Reads the row and its stamp together. The entry is then filled from the same row, partly by
    // column and partly with the dates that kDraft stores, so that only the amount changes, from
    // 100 to 120.
    documents::DraftRegisterStore store(a);
    const documents::DraftRead read = store.read(1).value();
    meanwhile();
    documents::DraftEntry entry;
    entry.number = read.row.value(1);
    entry.acceptor = read.row.value(2);
    entry.received = QDate(2024, 3, 10);
    entry.issued = QDate(2024, 3, 5);
    entry.endorser = 1;
    entry.due = QDate(2024, 6, 8);
    entry.issuingBank = read.row.value(7);
    entry.amount = core::Money::fromText(QStringLiteral("120"));
    // The stamp and the serial are passed, not the fields as read. A new acceptor refuses the
    // update, and so does a different draft under serial 1.
    return store.update(1, read.stamp, entry, QStringLiteral("甲"), QDate(2024, 3, 21)).message;
}

// Draft 1 paid in the management window.
QString draftPaid(db::Connection& a, const Meanwhile& meanwhile)
{
    // The payment changes the state and does not touch the fields for the bank's answer. It is
    // still refused when B has filled these, since the window showed them empty.
    documents::DraftRegisterStore store(a);
    const documents::DraftRead read = store.read(1).value();
    meanwhile();
    // The inquiry as the fields were filled: none yet.
    const documents::DraftStateChange paid{documents::draft_state::kPaid, std::nullopt,      {}, 0,
                                           QStringLiteral("甲"),          QDate(2024, 3, 21)};
    // Goes by the stamp like the correction. In the replacement case HP-3 has to keep its state
    // 未到期, so the payment of HP-1 does not fall on it.
    return store.changeState(1, read.stamp, paid, read.row.value(14)).message;
}

// Acceptance bill B11 given a note in its correction.
QString billNoted(db::Connection& a, const Meanwhile& meanwhile)
{
    // The bill is found by B11 in the acceptance query. A's copy differs in the note only, and B's
    // new drawer 乙厂 is a field the same form would have written back.
    documents::AcceptanceQuery query(a);
    const documents::BillCorrection read = query.fields(QStringLiteral("B11")).value();
    meanwhile();
    documents::BillCorrection corrected = read;
    corrected.note = QStringLiteral("甲的备注");
    return query.correct(read, corrected).message;
}

// The goods template 旧模板 renamed through its cursor.
QString moldRenamed(db::Connection& a, const Meanwhile& meanwhile)
{
    // The class works like a cursor: it is placed on the row by name, its field is changed and
    // Modfiy writes. There is no separate record to hand over, so it has to remember by itself
    // what it read.
    core::ClsMOLD mold(a);
    mold.GetAtIt_Name(QStringLiteral("旧模板"));
    meanwhile();
    mold.PingZM = QStringLiteral("新模板");
    // The write throws when the row has moved, and refusalOf turns that into the text. The new
    // name must be set before, as Modfiy takes it from the field.
    return refusalOf([&] { mold.Modfiy(); });
}

// Notice HP-1 given a new amount.
QString noticeAmountChanged(db::Connection& a, const Meanwhile& meanwhile)
{
    // Number and date are handed back as read, and the user becomes 甲. A notice recorded again
    // under HP-1 by 丙 with 300 has to stay as it is, name and amount.
    documents::DraftNoticeStore store(a);
    const documents::DraftNotice read = store.notices().value(0);
    meanwhile();
    return store.change(read, {read.number, core::Money::fromText(QStringLiteral("120")), QStringLiteral("甲"), read.date})
        .message;
}

// Report 资产表 deleted from the report tree after its question.
QString reportDeleted(db::Connection& a, const Meanwhile& meanwhile)
{
    // The tree's row is used whole. A report with another book is refused whether it was changed
    // in place or stored anew under the same name.
    reports::ReportDefStore store(a);
    const reports::ReportDefRow shown = store.allReports().value(0);
    meanwhile();
    return store.deleteReport(shown).message;
}

// User 003's maker list of bill type 1001 saved as the rights tab showed it.
QString makerListSaved(db::Connection& a, const Meanwhile& meanwhile)
{
    // The list that was shown goes along with the new one, so that B's list 004 is not replaced by
    // A's, which was built on the list with 001.
    closing::BillTypeRightsStore store(a, closing::BillTypeRightsStore::Audit);
    const closing::ShownList shown = shownRight(store, QStringLiteral("003"));
    meanwhile();
    return store.saveMakers(QStringLiteral("003"), {shown}, QStringLiteral("001,002,")).message;
}

// The options window's company row, a new address typed.
QString companyAddressTyped(db::Connection& a, const Meanwhile& meanwhile)
{
    // The whole row is read: the text fields as a list and the rate apart from them. All of them
    // are written back, which is why B's rate of 0.17 would be lost without the comparison.
    const shell::CompanyRecord read = shell::CompanyStore::read(a).value();
    meanwhile();
    QStringList fields = read.fields;
    // The third field is the address, as in the column order of kCompany.
    fields[2] = QStringLiteral("天津路1号");
    return shell::CompanyStore::write(a, read, fields, read.vatRate.toDouble()).message;
}

// Template T1 given a new number in its name dialog.
QString templateRenumbered(db::Connection& a, const Meanwhile& meanwhile)
{
    // The description goes back as read and only the number changes to T2. B's case either changes
    // the description or gives T1 to another template, and neither may be moved to T2.
    vouchers::TemplateStore store(a);
    const vouchers::TemplateHeader read = store.findTemplate(QStringLiteral("T1")).value();
    meanwhile();
    return store.renumber(read, QStringLiteral("T2"), read.TempAsk).message;
}

// Automatic voucher 1 given a new description.
QString autoVoucherDescribed(db::Connection& a, const Meanwhile& meanwhile)
{
    // Number and users are handed back as read. If B has given the definition to 李四, writing the
    // old users would take it away again.
    vouchers::AutoVoucherStore store(a, AutoVoucherKind::Routine);
    const vouchers::AutoVoucherHeader read = store.definition(QStringLiteral("1")).value();
    meanwhile();
    return store.change(read, {read.number, QStringLiteral("计提折旧"), read.users}).message;
}

// Summary 1 提取现金 given a new mnemonic.
QString summaryMnemonicTyped(db::Connection& a, const Meanwhile& meanwhile)
{
    // The text is passed on unchanged beside the new mnemonic TQ. B's text 提取备用金 would be set back
    // by it, so the row as read decides.
    const common::SummaryRow read = shownSummary(a);
    meanwhile();
    return common::SummaryList(a).update(read, QStringLiteral("TQ"), read.summary).message;
}

// Bank 1002's statement item B1 given a new bill number.
QString statementItemCorrected(db::Connection& a, const Meanwhile& meanwhile)
{
    // The item is taken whole, with its amounts, and these are handed back with the new bill
    // number B1a. Changed in place it gives kMoved; deleted and entered again it has another
    // number and gives gone.
    books::ReconciliationStore store(a);
    const books::StatementItem read = store.statementItems(QStringLiteral("1002"), true).value(0);
    meanwhile();
    const auto written = store.correctStatementItem(QStringLiteral("1002"), read, QStringLiteral("B1a"), read.debit, read.credit);
    return itemWriteText(written);
}

// The same item deleted after its question.
QString statementItemDeleted(db::Connection& a, const Meanwhile& meanwhile)
{
    // Reads the same item and deletes it by the row as shown. An amount of 130 instead of 120.5
    // refuses the delete, so that B's correction is not lost.
    books::ReconciliationStore store(a);
    const books::StatementItem shown = store.statementItems(QStringLiteral("1002"), true).value(0);
    meanwhile();
    const auto written = store.deleteStatementItem(QStringLiteral("1002"), shown);
    return itemWriteText(written);
}

// Line `rowID` of template T1, or line `row` of automatic voucher 1, as the window read it,
// deleted after its question.
QString templateLineDeleted(db::Connection& a, const Meanwhile& meanwhile, int rowID)
{
    // The line is fetched by number, but its contents go to the delete. After an exchange number 1
    // holds 行3 while A had asked about 行2, and only the contents show this.
    const vouchers::TemplateLine asked = shownTemplateLine(a, rowID);
    meanwhile();
    return vouchers::TemplateStore(a).deleteLine(QStringLiteral("T1"), asked).message;
}

// Differs from the template's version in how the line is fetched, by position in the list, and in
// the text for a line that is gone.
QString autoLineDeleted(db::Connection& a, const Meanwhile& meanwhile, int row)
{
    const vouchers::AutoVoucherLine asked = shownAutoLine(a, row);
    meanwhile();
    return vouchers::AutoVoucherStore(a, AutoVoucherKind::Routine).deleteLine(QStringLiteral("1"), asked).message;
}

// More of the other workstation's deletes that let a different record take the key.
const char* const kRegionReplaced = "DELETE FROM DBck_ID WHERE ID = 1; INSERT INTO DBck_ID (ID, PreItem, Name, BeiZhu, Lock) "
                                    "VALUES (1, NULL, '华北', '', 0)";
// The replacement also changes the direction to 1. The query reads the name 购买商品, which neither
// A's rename nor its delete may touch.
const char* const kCashNameReplaced = "DELETE FROM cashrunoffName WHERE cashRunoffID = 1; INSERT INTO cashrunoffName "
                                      "(cashRunoffID, cashItemID, cashRunoffName, direction, Lock) VALUES (1, 1, '购买商品', 1, "
                                      "0)";
// Name and mnemonic both differ. Read joined as 西北公司XBGS they show that A's mnemonic HD was not
// written to the new partner.
const char* const kPartnerReplaced =
    "DELETE FROM IDWldw WHERE ID = 1; INSERT INTO IDWldw (ID, Name, Zjm, Lock) VALUES (1, '西北公司', 'XBGS', 0)";
// Lock is left out as in kProject, so the name and the mnemonic are the only differences between
// the old project and the new one.
const char* const kProjectReplaced =
    "DELETE FROM XMHS_ID WHERE ID = 1; INSERT INTO XMHS_ID (ID, Name, ZJM) VALUES (1, '二号楼', 'EHL')";
// The key 客户 is the same, and the table and both field names are new. The query joins table and
// code field to KeHu3DM, so a code field written by A would show.
const char* const kPartnerTypeReplaced = "DELETE FROM InCostmer WHERE UserLB = '客户'; INSERT INTO InCostmer (UserLB, "
                                         "TablName, FildName_ZJM, FildName_MingCheng) VALUES ('客户', 'KeHu3', 'DM', 'MC')";
// The code 1001 passes to 零售单, with its own mnemonic and first number sign. The edit must leave
// LSD in place, and the delete must leave the row.
const char* const kBillTypeReplaced = "DELETE FROM jxcPiaojuLX; INSERT INTO jxcPiaojuLX (Code, CodeXH, Name, PathName, Layering, "
                                      "Detail, Type, ZJM, BHSign1, BHSign2, BHSign3, BHSign4, BHSign5, BHSign6) VALUES ('1001', "
                                      "'1001', '零售单', '零售单', 1, 1, 1, 'LSD', 'ls', 'YYYYMM', '-', 'DD', '-', '0001')";
// Detail, jichuBS and the code stay as they were, so 季报 and its mnemonic JB are what gives the new
// type away.
const char* const kTableTypeReplaced = "DELETE FROM sldgJiChuBiaoLX; INSERT INTO sldgJiChuBiaoLX (Code, CodeXH, Name, PathName, "
                                       "Layering, ZJM, Detail, jichuBS) VALUES ('2001', '2001', '季报', '季报', 1, 'JB', 0, 0)";
// All values but the name are the same as in kGood, the code A and the price included. The
// comparison cannot leave out the name without letting A's remark or delete through.
const char* const kGoodReplaced = "DELETE FROM jxcPingZhong WHERE ID = 1; INSERT INTO jxcPingZhong (ID, Code, Name, cg_price, "
                                  "beizhu, Detail, kc, delflag) VALUES (1, 'A', '螺母', 2, '', 1, 1, 0)";
// The code A is reused, but the ID is again left to the engine. This is the difference from the
// goods, where the ID 1 is written out and the refusal is therefore kMoved.
const char* const kIndicatorReplaced = "DELETE FROM sldgZHiBiao WHERE Code = 'A'; INSERT INTO sldgZHiBiao (Code, NAME, Unit, "
                                       "BeiZhu, Detail, delflag) VALUES ('A', '产值', '吨', '', 1, 0)";
// The ID 1 passes to a row named 产值 at place 2. The edit case joins name and remark and expects
// the name alone, with COALESCE turning an unset remark into an empty text.
const char* const kTemplateRowReplaced = "DELETE FROM sldgjichubiaoMB; INSERT INTO sldgjichubiaoMB (ID, code, ZBname, Rowcounts) "
                                         "VALUES (1, '1001', '产值', 2)";
// Number 5 and place 1 are the same, but this is a debit on 1002 instead of a credit on 1001.
// Reading 付款1002 proves that A's summary 取现 stayed out.
const char* const kMoldLineReplaced = "DELETE FROM jxcCerMold; INSERT INTO jxcCerMold (AutoNum, XH, Show, CateCode, Credit, "
                                      "Debit, Quantity, DanJia, WLDW) VALUES (5, 1, '付款', '1002', '', '100', '', '', 0)";
// Same number with another user, date and amount. The cases read user and amount joined, as the
// number cannot tell the two notices apart.
const char* const kNoticeReplaced = "DELETE FROM HPErrAsk; INSERT INTO HPErrAsk (HPHM, HPJE, LoginUser, LoginDate) "
                                    "VALUES ('HP-1', 300, '丙', '2024-03-22')";
// Key 1 with another mnemonic and text. JK缴款 must remain after an edit, and the row must remain
// after a delete.
const char* const kSummaryReplaced =
    "DELETE FROM IDSummary; INSERT INTO IDSummary (IDSum, ZJM, Summary) VALUES (1, 'JK', '缴款')";
// Differs from kCategory in the name only, with the same rate and method, so a check on the
// numbers alone would let A's rename through.
const char* const kCategoryReplaced = "DELETE FROM GDZClbb WHERE ID = 1; INSERT INTO GDZClbb (ID, NAME, PreItem, lock, LookZJFF, "
                                      "JCZL) VALUES (1, '房屋', NULL, 0, '平均年限法', 5)";
// Account, summary and kind repeat those of kChangeMethod. The edit case therefore reads 捐赠购入资产:
// the new name with the summary that A has not replaced.
const char* const kChangeMethodReplaced = "DELETE FROM GDZCbddm WHERE ID = 1; INSERT INTO GDZCbddm (ID, Name, dyCate, CerZY, "
                                          "Lock, LeiBie) VALUES (1, '捐赠', '1002', '购入资产', 0, 'zengjia')";
// The same user, table and flag as before with the list 003000. Only the list tells the right
// granted again from the one A was shown.
const char* const kItemRightReplaced = "DELETE FROM FzhsQX WHERE AccountID = '003'; INSERT INTO FzhsQX (AccountID, hslx, hsName, "
                                       "iswl, LX, hsxmlist) VALUES ('003', 'DBck_ID', '仓库管理', 1, 1, '003000,')";
// The bill number and date are the same as in kStatementItem, but the engine gives the row a new
// number. A delete of the old item thus finds it gone and leaves the 130.
const char* const kStatementItemEnteredAgain = "DELETE FROM DBBankAccount; INSERT INTO DBBankAccount (CateCode, RQ, YHPiaoHao, "
                                               "Debit, Credit, YHDP) VALUES ('1002', '2024-03-08', 'B1', 130, 0, 0)";

// Region 1 华东 deleted after its question, the child and use checks passed before it.
QString regionDeleted(db::Connection& a, const Meanwhile& meanwhile)
{
    // The checks pass before the question, so the refusals come from the remove. It has to repeat
    // them, since B may have added a child in the meantime, and it also compares the item with the
    // one read.
    accounts::ItemTableStore store(a, QStringLiteral("DBck_ID"), true);
    const accounts::ItemTableStore::Item read = store.item(1).value();
    if (!store.refuseDelete(1, read.name).isEmpty())
        return QStringLiteral("refused before the question");
    meanwhile(); // the question is open
    return joined(store.remove(read, read.name));
}

// Cash-flow name 1 销售收款 renamed in its edit dialog.
QString cashNameRenamed(db::Connection& a, const Meanwhile& meanwhile)
{
    // The direction is handed back as read, here not an outflow. If B has turned it to 1, the
    // rename is refused and the 1 stands.
    accounts::CashFlowStore store(a);
    const accounts::CashFlowStore::Name read = store.name(1, 1).value();
    meanwhile();
    return store.editName(read, QStringLiteral("销售"), read.outflow).message;
}

// Partner 1 and project 1 given a new mnemonic in their edits.
QString partnerMnemonicTyped(db::Connection& a, const Meanwhile& meanwhile)
{
    // The new record keeps the code and name as read and brings only the mnemonic HD. B's name
    // 华东集团 would otherwise be set back to 华东公司.
    accounts::PartnerRegister reg(a);
    const accounts::Partner read = reg.partner(1).value();
    meanwhile();
    return reg.edit(read, {read.id, read.name, QStringLiteral("HD")}).message;
}

// Like the partner's edit, with the name passed back unchanged. The refusal depends on the project
// as read, because its ID stays 1 in both cases.
QString projectMnemonicTyped(db::Connection& a, const Meanwhile& meanwhile)
{
    accounts::ProjectStore store(a);
    const accounts::ProjectStore::Project read = store.project(1).value();
    meanwhile();
    return store.edit(read, read.name, QStringLiteral("YH")).message;
}

// The import's type 客户 deleted as its grid row shows it.
QString partnerTypeDeleted(db::Connection& a, const Meanwhile& meanwhile)
{
    // The grid row stands for the record, and there is no question in between. A type of the same
    // name with the table KeHu3 is another row and stays.
    accounts::PartnerTypes types(a);
    const accounts::PartnerType shown = types.find(QStringLiteral("客户")).value();
    meanwhile();
    return types.remove(shown).message;
}

// Bill type 1001 and table type 2001 given a new mnemonic in their editors, or deleted after the
// question.
QString billTypeMnemonicTyped(db::Connection& a, const Meanwhile& meanwhile)
{
    // The record is read for its values and stamped separately through asRead. The draft has to
    // carry each field over, because the save writes them all and a field left out would count as
    // a change of A's.
    documents::BillTypeEditorStore store(a);
    const documents::BillTypeRecord r = store.find(QStringLiteral("1001")).value();
    documents::BillTypeDraft d;
    d.mode = common::EditMode::Edit;
    d.cateCode = QStringLiteral("1001");
    d.read = common::CodedEditorStore::asRead(a, QStringLiteral("jxcPiaojuLX"), d.cateCode);
    d.name = r.name;
    d.zjm = QStringLiteral("XS");
    d.type = r.type;
    d.detail = r.detail;
    d.quantity = r.quantity;
    d.unit = r.unit;
    // The number signs are copied one at a time, all kSigns of them, so that the draft does not
    // blank the signs that make up the document numbers.
    for (int i = 0; i < documents::BillTypeRecord::kSigns; ++i)
        d.signs[i] = r.signs[i];
    meanwhile();
    return store.save(d).result.message;
}

// Works like the account's delete: the store reads, asks, and has to find out after the Yes that
// the type was renamed or replaced. The row is then still there under its new name.
QString billTypeDeleted(db::Connection& a, const Meanwhile& meanwhile)
{
    return documents::BillTypeStore(a).remove(QStringLiteral("1001"), askedWhile(meanwhile)).message;
}

// Built as for a bill type, with a stamp of the stored row and each value copied from the record,
// so that only the mnemonic becomes Y. Groupings are switched off for the draft, as the case is
// not about them.
QString tableTypeMnemonicTyped(db::Connection& a, const Meanwhile& meanwhile)
{
    statistics::TableTypeStore store(a);
    const statistics::TableTypeRecord r = store.find(QStringLiteral("2001")).value();
    statistics::TableTypeDraft d;
    d.mode = common::EditMode::Edit;
    d.cateCode = r.code;
    d.read = common::CodedEditorStore::asRead(a, QStringLiteral("sldgJiChuBiaoLX"), r.code);
    d.code = r.code;
    d.name = r.name;
    d.zjm = QStringLiteral("Y");
    d.yxDate = r.yxDate;
    d.captions = r.captions;
    d.jichuBS = r.jichuBS;
    d.detail = r.detail;
    d.signs = r.signs;
    d.groupingsEnabled = false;
    meanwhile();
    return store.save(d).result.message;
}

// The code 2001 is all that A passes; what the question was about is known to the store alone.
// Both a rename and a replacement while it is open have to leave 季报 in the table.
QString tableTypeDeleted(db::Connection& a, const Meanwhile& meanwhile)
{
    return statistics::TableTypeStore(a).remove(QStringLiteral("2001"), askedWhile(meanwhile)).message;
}

// Good 1 螺丝 and indicator A 产量 deleted after their question.
QString goodDeleted(db::Connection& a, const Meanwhile& meanwhile)
{
    // The name is passed with the ID, so a good that now has another name is refused. The case
    // where 螺母 has taken ID 1 differs in nothing else.
    return documents::GoodsCatalogueStore(a).remove(1, QStringLiteral("螺丝"), askedWhile(meanwhile)).message;
}

// The ID is looked up before the store asks, so after a replacement it finds no row and the answer
// is kGoneForDelete. An indicator that was only renamed is still found and gives kMoved.
QString indicatorDeleted(db::Connection& a, const Meanwhile& meanwhile)
{
    return statistics::IndicatorStore(a).remove(indicatorId(a), QStringLiteral("产量"), askedWhile(meanwhile)).message;
}

// Template row 1 of type 1001 given a remark in its editor.
QString templateRowRemarked(db::Connection& a, const Meanwhile& meanwhile)
{
    // The editor keeps two stamps, one of the row and one of its type, and both are taken before
    // the change. Each of the two cases moves the row, so the text expected is the one for a
    // changed row.
    statistics::TemplateRowStore store(a);
    const statistics::TemplateRow read = store.find(1).value();
    statistics::TemplateRowDraft d;
    d.mode = common::EditMode::Edit;
    d.id = read.id;
    d.typeCode = read.typeCode;
    d.name = read.name;
    d.zbId = QStringLiteral("0");
    d.sortNumber = QStringLiteral("1");
    d.bz = QStringLiteral("甲的备注");
    d.values.clearKind();
    d.typeRead = store.typeAsRead(read.typeCode);
    d.rowRead = store.rowAsRead(read.id);
    meanwhile();
    const statistics::TemplateSaveResult saved = store.save(d);
    // The result converts to true when the row was saved; the message is read only if it was not.
    return saved ? QString() : saved.result.message;
}

// Receipt 0000101 and draft 1 deleted after their question.
QString receiptDeleted(db::Connection& a, const Meanwhile& meanwhile)
{
    // The receipt is handed over as read. A corrected text and a new receipt under the same number
    // both refuse the delete, even though the number is still there.
    documents::ReceiptStore store(a);
    const documents::ReceiptRecord read = store.read(QStringLiteral("0000101")).value();
    meanwhile(); // the question is open
    return store.remove(read).message;
}

// This store answers an enum. Being refused as moved is turned into the shared text, and any other
// outcome, a delete that went through included, gives a text that no case expects.
QString draftDeleted(db::Connection& a, const Meanwhile& meanwhile)
{
    documents::DraftRegisterStore store(a);
    const documents::DraftRead read = store.read(1).value();
    meanwhile(); // the question is open
    return store.remove(1, read.stamp) == documents::DeleteRefusal::Moved ? kMoved : QStringLiteral("not refused as moved");
}

// Line 1 of goods template 5 given a summary through its cursor.
QString moldLineSummaryTyped(db::Connection& a, const Meanwhile& meanwhile)
{
    vouchers::ClsPZMB line(a);
    line.GetAtIt(5);
    meanwhile();
    line.ZY = QStringLiteral("取现");
    return refusalOf([&] { line.Modfiy(); });
}

// Notice HP-1 and summary 1 deleted as their lists show them.
QString noticeDeleted(db::Connection& a, const Meanwhile& meanwhile)
{
    // The notice is deleted as listed. With the amount changed to 150, or a new notice recorded
    // under HP-1, the row has to stay.
    documents::DraftNoticeStore store(a);
    const documents::DraftNotice read = store.notices().value(0);
    meanwhile();
    return store.remove(read).message;
}

// The row as shown goes to the delete, not its key, because key 1 still exists in both cases: once
// with a new text and once as another summary.
QString summaryDeleted(db::Connection& a, const Meanwhile& meanwhile)
{
    const common::SummaryRow read = shownSummary(a);
    meanwhile(); // the question is open
    return common::SummaryList(a).remove(read).message;
}

// Category 1 deleted after its question; change method 1 given a summary in its edit.
QString categoryDeleted(db::Connection& a, const Meanwhile& meanwhile)
{
    // The category is read for the question and handed on with the name 设备. One renamed to 机器设备
    // and one replaced by 房屋 are refused alike.
    assets::CategoryStore store(a);
    const std::optional<assets::AssetCategory> asked = store.read(1);
    meanwhile(); // the question is open
    return store.remove(1, asked, QStringLiteral("设备")).message;
}

// Name and account go back as read and only the summary is new. B's account 1001 would be set back
// to 1002 if the method as read were not compared.
QString changeMethodSummaryTyped(db::Connection& a, const Meanwhile& meanwhile)
{
    assets::ChangeMethodStore store(a);
    const assets::ChangeMethod read = store.read(1).value();
    meanwhile();
    return store.edit(read, read.name, read.account, QStringLiteral("甲的摘要")).message;
}

// User 003's item list of the warehouses saved as the rights tab showed it.
QString itemListSaved(db::Connection& a, const Meanwhile& meanwhile)
{
    // The predicate accepts each name it is asked about, so the right on DBck_ID is listed without
    // asking for anything further.
    closing::DimensionRightsStore store(a, [](const QString&) { return true; });
    const closing::ShownList shown = shownRight(store, QStringLiteral("003"));
    meanwhile();
    // The new list adds 002000 to the one that was shown. If B has emptied the list, writing it
    // would bring back a limit that B has just removed, so the save is refused.
    return store.saveItems(QStringLiteral("003"), shown, QStringLiteral("001000,002000,")).message;
}

// Line 1 of template T1, or of automatic voucher 1, as the window read it, given a new summary.
QString templateLineRewritten(db::Connection& a, const Meanwhile& meanwhile)
{
    const vouchers::TemplateLine read = shownTemplateLine(a, 1);
    meanwhile();
    vouchers::TemplateLine line = read;
    line.Summary = QStringLiteral("甲改");
    return vouchers::TemplateStore(a).rewriteLine(QStringLiteral("T1"), read, line).message;
}

// The same rewrite for an automatic voucher. Only the summary differs between the two lines
// passed, so 行22202 in the table shows that neither A's summary nor its old account was written.
QString autoLineRewritten(db::Connection& a, const Meanwhile& meanwhile)
{
    const vouchers::AutoVoucherLine read = shownAutoLine(a, 1);
    meanwhile();
    vouchers::AutoVoucherLine line = read;
    line.summary = QStringLiteral("甲改");
    return vouchers::AutoVoucherStore(a, AutoVoucherKind::Routine).writeLine(QStringLiteral("1"), read, line).message;
}

// Card 00000001's workload of March as the workload list shows it, 45 typed and confirmed.
const char* const kWorkloadCard =
    "INSERT INTO GDZCDJB (BianHao, Name, ZheJiuFF, ZheJiuFS, YuanZhi, LeiJiZJ, JingZhi, YuJiJCZ, ZheJiuRQ, RZYiTiZJQJS, "
    "YuJiSYQJS, ZheJiuFFXG, GDZCSUB) VALUES ('00000001', '车床', 2, 1, 12000, 0, 12000, 0, '2024-02-10', 0, 60, 1000, 0)";
// The month's value of 30, dated within March. A confirms 45 over it, and the cases tell from 30,
// 45 or no row at all what became of that.
const char* const kWorkload = "INSERT INTO GDZCgzl (BianHao, RiQi, GongZuoLiang, Lock) VALUES ('00000001', '2024-03-02', 30, 0)";

// The comparison is about the card and not about the value. A card renamed or replaced refuses the
// entry, but a value of 60 that B typed for the same card and month is replaced by 45.
QString workloadConfirmed(db::Connection& a, const Meanwhile& meanwhile)
{
    assets::WorkloadStore store(a);
    const assets::WorkloadRow shown = store.list(QDate(2024, 3, 15)).at(0);
    meanwhile();
    return store.confirm(shown, QDate(2024, 3, 15), core::Quantity::fromText(QStringLiteral("45")), QStringLiteral("甲")).message;
}

// Each row stands by itself, as run() empties the tables in between. A new row that touches a
// table outside kTables and kAuditedTables has to clear it in its own setup, as those for mold,
// JZOption and ZhongZhang do.
const std::vector<StaleCase>& staleCases()
{
    static const std::vector<StaleCase> cases = {
        {"asset card: a remark over a new name and cost",
         {kCard},
         assetCardRemark,
         "UPDATE GDZCDJB SET Name = '铣床', YuanZhi = 15000 WHERE BianHao = '00000001'",
         "SELECT Name FROM GDZCDJB WHERE BianHao = '00000001'",
         QStringLiteral("铣床"),
         assets::AssetCardStore::changedMessage(QStringLiteral("00000001"))},
        {"asset card: a remark over a card that took the number meanwhile",
         {kCard},
         assetCardRemark,
         kCardReplaced,
         "SELECT rtrim(Name) || rtrim(BeiZhu) FROM GDZCDJB WHERE BianHao = '00000001'",
         QStringLiteral("铣床"),
         assets::AssetCardStore::changedMessage(QStringLiteral("00000001"))},
        {"asset card: a rename over an asset change's location",
         {kCard},
         [](db::Connection& a, const Meanwhile& meanwhile) {
             // A changes the name and B the place, two fields that do not overlap. The save is
             // refused all the same, so that a location set by an asset change is not written back
             // as 一号库.
             return assetCardSave(a, meanwhile, [](assets::AssetCard& c) { c.name = QStringLiteral("新车床"); });
         },
         "UPDATE GDZCDJB SET CunFangDD = '二号库' WHERE BianHao = '00000001'",
         "SELECT CunFangDD FROM GDZCDJB WHERE BianHao = '00000001'",
         QStringLiteral("二号库"),
         assets::AssetCardStore::changedMessage(QStringLiteral("00000001"))},
        {"goods: a remark over a price and a stop",
         {kGood},
         goodRemarked,
         "UPDATE jxcPingZhong SET cg_price = 3, delflag = 1 WHERE ID = 1",
         "SELECT delflag FROM jxcPingZhong WHERE ID = 1",
         1,
         kMoved},
        {"goods: a remark over a good that took the ID meanwhile",
         {kGood},
         goodRemarked,
         kGoodReplaced,
         "SELECT rtrim(Name) || rtrim(beizhu) FROM jxcPingZhong WHERE ID = 1",
         QStringLiteral("螺母"),
         kMoved},
        {"goods: a delete of a good renamed while asked",
         {kGood},
         goodDeleted,
         "UPDATE jxcPingZhong SET Name = '螺钉' WHERE ID = 1",
         "SELECT Name FROM jxcPingZhong WHERE ID = 1",
         QStringLiteral("螺钉"),
         kMoved},
        {"goods: a delete of a good whose ID a new good took while asked",
         {kGood},
         goodDeleted,
         kGoodReplaced,
         "SELECT Name FROM jxcPingZhong WHERE ID = 1",
         QStringLiteral("螺母"),
         kMoved},
        {"indicator: a remark over a stop and an emptied unit",
         {kIndicator},
         indicatorRemarked,
         "UPDATE sldgZHiBiao SET delflag = 1, Unit = '千克' WHERE Code = 'A'",
         "SELECT Unit FROM sldgZHiBiao WHERE Code = 'A'",
         QStringLiteral("千克"),
         kMoved},
        {"indicator: a remark over one deleted and its code given to a new indicator meanwhile",
         {kIndicator},
         indicatorRemarked,
         kIndicatorReplaced,
         "SELECT rtrim(NAME) || rtrim(BeiZhu) FROM sldgZHiBiao WHERE Code = 'A'",
         QStringLiteral("产值"),
         QStringLiteral("项目产量 已经不存在，请退出重试！")},
        {"indicator: a delete of one renamed while asked",
         {kIndicator},
         indicatorDeleted,
         "UPDATE sldgZHiBiao SET NAME = '产值' WHERE Code = 'A'",
         "SELECT NAME FROM sldgZHiBiao WHERE Code = 'A'",
         QStringLiteral("产值"),
         kMoved},
        {"indicator: a delete of one deleted and its code given to a new indicator while asked",
         {kIndicator},
         indicatorDeleted,
         kIndicatorReplaced,
         "SELECT NAME FROM sldgZHiBiao WHERE Code = 'A'",
         QStringLiteral("产值"),
         common::ItemTreeTable::kGoneForDelete},
        {"receipt: a note over a new amount",
         {kReceipt},
         receiptNoted,
         "UPDATE Receipt SET JinE = 1500 WHERE PJHM = '0000101'",
         "SELECT JinE FROM Receipt WHERE PJHM = '0000101'",
         1500,
         kMoved},
        {"receipt: a note over a receipt that took the number meanwhile",
         {kReceipt},
         receiptNoted,
         kReceiptReplaced,
         "SELECT rtrim(XiFu) || rtrim(BeiZhu) FROM Receipt WHERE PJHM = '0000101'",
         QStringLiteral("预收款"),
         kMoved},
        {"receipt: a delete of one corrected while asked",
         {kReceipt},
         receiptDeleted,
         "UPDATE Receipt SET XiFu = '预收款' WHERE PJHM = '0000101'",
         "SELECT XiFu FROM Receipt WHERE PJHM = '0000101'",
         QStringLiteral("预收款"),
         kMoved},
        {"receipt: a delete of one whose number a new receipt took while asked",
         {kReceipt},
         receiptDeleted,
         kReceiptReplaced,
         "SELECT XiFu FROM Receipt WHERE PJHM = '0000101'",
         QStringLiteral("预收款"),
         kMoved},
        {"draft: a delete of one corrected while asked",
         {kDraft},
         draftDeleted,
         "UPDATE HuiPiao SET JinE = 150 WHERE XH = 1",
         "SELECT JinE FROM HuiPiao WHERE XH = 1",
         150,
         kMoved},
        {"draft: a delete of one whose serial a new draft took while asked",
         {kDraft},
         draftDeleted,
         kDraftSerialTaken,
         "SELECT HuiPiaoHM FROM HuiPiao WHERE XH = 1",
         QStringLiteral("HP-3"),
         kMoved},
        {"draft management: a payment over the bank's answer",
         {kDraft},
         draftPaid,
         "UPDATE HuiPiao SET ShouLiYH = '乙银行', ShouLiRQ = '2024-03-06', HuiDianRQ = '2024-03-06', KF = 1 WHERE XH = 1",
         "SELECT ShouLiYH FROM HuiPiao WHERE XH = 1",
         QStringLiteral("乙银行"),
         kMoved},
        {"draft management: a payment over a draft that took the serial meanwhile",
         {kDraft},
         draftPaid,
         kDraftSerialTaken,
         "SELECT rtrim(HuiPiaoHM) || rtrim(cState) FROM HuiPiao WHERE XH = 1",
         QStringLiteral("HP-3未到期"),
         kMoved},
        {"acceptance bill: a new note over a new drawer",
         {kBill},
         billNoted,
         "UPDATE ChenDuiChild SET ChuPiaoR = '乙厂' WHERE ChenDuiCBH = 'B11'",
         "SELECT ChuPiaoR FROM ChenDuiChild",
         QStringLiteral("乙厂"),
         kMoved},
        {"acceptance bill: a new note over a bill that took the number meanwhile",
         {kBill},
         billNoted,
         "DELETE FROM ChenDuiChild; INSERT INTO ChenDuiChild (ChenDuiCBH, ChenDuiBH, ChuPiaoRQ, DaoQiRQ, PiaoHao, ChuPiaoR, "
         "FuKuanYH, JinE, BeiZhu, IsCK) VALUES ('B11', 'B1', '2024-01-06', '2024-07-06', 'X2', '丙厂', '建设银行', 200, '', 0)",
         "SELECT rtrim(PiaoHao) || rtrim(BeiZhu) FROM ChenDuiChild",
         QStringLiteral("X2"),
         kMoved},
        {"draft: a new amount over a new acceptor",
         {kDraft},
         draftAmountCorrected,
         "UPDATE HuiPiao SET ChengDuiDW = '建行承兑' WHERE XH = 1",
         "SELECT ChengDuiDW FROM HuiPiao WHERE XH = 1",
         QStringLiteral("建行承兑"),
         kMoved},
        {"draft: a new amount over a draft that took the serial meanwhile",
         {kDraft},
         draftAmountCorrected,
         kDraftSerialTaken,
         "SELECT rtrim(HuiPiaoHM) || CAST(CAST(JinE AS INTEGER) AS VARCHAR(20)) FROM HuiPiao WHERE XH = 1",
         QStringLiteral("HP-3300"),
         kMoved},
        {"dimension item: a remark over a new name",
         {kRegion},
         regionRemarked,
         "UPDATE DBck_ID SET Name = '华南' WHERE ID = 1",
         "SELECT Name FROM DBck_ID WHERE ID = 1",
         QStringLiteral("华南"),
         kMoved},
        {"dimension item: a remark over one whose ID a new item took meanwhile",
         {kRegion},
         regionRemarked,
         kRegionReplaced,
         "SELECT rtrim(Name) || rtrim(BeiZhu) FROM DBck_ID WHERE ID = 1",
         QStringLiteral("华北"),
         kMoved},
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
             // Goes straight to the remove, without the checks made before a question. The remove
             // alone has to find the voucher line that names the item, and its text gives the
             // item's name.
             accounts::ItemTableStore store(a, QStringLiteral("DBck_ID"), true);
             const accounts::ItemTableStore::Item read = store.item(1).value();
             meanwhile();
             return joined(store.remove(read, read.name));
         },
         "INSERT INTO CerDetail (AutoNum, RowsCount, DBck_ID) VALUES (1, 1, 1)",
         "SELECT count(*) FROM DBck_ID WHERE ID = 1",
         1,
         QStringLiteral("此项 [华东] 已经在凭证中使用,不能执行删除操作!")},
        {"dimension item: a delete of one renamed while asked",
         {kRegion},
         regionDeleted,
         "UPDATE DBck_ID SET Name = '华南' WHERE ID = 1",
         "SELECT Name FROM DBck_ID WHERE ID = 1",
         QStringLiteral("华南"),
         kMoved},
        {"dimension item: a delete of one whose ID a new item took while asked",
         {kRegion},
         regionDeleted,
         kRegionReplaced,
         "SELECT Name FROM DBck_ID WHERE ID = 1",
         QStringLiteral("华北"),
         kMoved},
        {"dimension item: an add below a parent deleted meanwhile",
         {kRegion},
         [](db::Connection& a, const Meanwhile& meanwhile) {
             // The parent exists when it is checked and is gone when the child is added. The add
             // has to look for it again, as otherwise item 2 would be left under a parent that
             // does not exist; the count of 0 rules that out.
             accounts::ItemTableStore store(a, QStringLiteral("DBck_ID"), true);
             if (!store.checkChild(1, QStringLiteral("华东")))
                 return QStringLiteral("refused before the add");
             meanwhile();
             return store.add(2, 1, QStringLiteral("上海"), {}).message;
         },
         "DELETE FROM DBck_ID WHERE ID = 1",
         "SELECT count(*) FROM DBck_ID",
         0,
         QStringLiteral("此项已经不存在，请退出以便刷新数据！")},
        {"asset category: a rename over a new salvage rate",
         {kCategory},
         categoryRenamed,
         "UPDATE GDZClbb SET JCZL = 3 WHERE ID = 1",
         "SELECT JCZL FROM GDZClbb WHERE ID = 1",
         3,
         kMoved},
        {"asset category: a rename of one whose ID a new category took meanwhile",
         {kCategory},
         categoryRenamed,
         kCategoryReplaced,
         "SELECT NAME FROM GDZClbb WHERE ID = 1",
         QStringLiteral("房屋"),
         kMoved},
        {"asset category: a delete of one renamed while asked",
         {kCategory},
         categoryDeleted,
         "UPDATE GDZClbb SET NAME = '机器设备' WHERE ID = 1",
         "SELECT NAME FROM GDZClbb WHERE ID = 1",
         QStringLiteral("机器设备"),
         kMoved},
        {"asset category: a delete of one whose ID a new category took while asked",
         {kCategory},
         categoryDeleted,
         kCategoryReplaced,
         "SELECT NAME FROM GDZClbb WHERE ID = 1",
         QStringLiteral("房屋"),
         kMoved},
        {"change method: a new summary over a new account",
         {kChangeMethod},
         changeMethodSummaryTyped,
         "UPDATE GDZCbddm SET dyCate = '1001' WHERE ID = 1",
         "SELECT dyCate FROM GDZCbddm WHERE ID = 1",
         QStringLiteral("1001"),
         kMoved},
        {"change method: a new summary over a method that took the ID meanwhile",
         {kChangeMethod},
         changeMethodSummaryTyped,
         kChangeMethodReplaced,
         "SELECT rtrim(Name) || rtrim(CerZY) FROM GDZCbddm WHERE ID = 1",
         QStringLiteral("捐赠购入资产"),
         kMoved},
        {"change method: a delete of one given a new account while asked",
         {kChangeMethod},
         changeMethodDeleted,
         "UPDATE GDZCbddm SET dyCate = '1001' WHERE ID = 1",
         "SELECT count(*) FROM GDZCbddm WHERE dyCate = '1001'",
         1,
         kMoved},
        {"change method: a delete of one whose ID a new method took while asked",
         {kChangeMethod},
         changeMethodDeleted,
         kChangeMethodReplaced,
         "SELECT Name FROM GDZCbddm WHERE ID = 1",
         QStringLiteral("捐赠"),
         kMoved},
        {"partner: a new mnemonic over a new name",
         {kPartner},
         partnerMnemonicTyped,
         "UPDATE IDWldw SET Name = '华东集团' WHERE ID = 1",
         "SELECT Name FROM IDWldw WHERE ID = 1",
         QStringLiteral("华东集团"),
         kMoved},
        {"partner: a new mnemonic over a partner that took the code meanwhile",
         {kPartner},
         partnerMnemonicTyped,
         kPartnerReplaced,
         "SELECT rtrim(Name) || rtrim(Zjm) FROM IDWldw WHERE ID = 1",
         QStringLiteral("西北公司XBGS"),
         kMoved},
        {"partner: a delete of one renamed while asked",
         {kPartner},
         partnerDelete,
         "UPDATE IDWldw SET Name = '华东集团' WHERE ID = 1",
         "SELECT Name FROM IDWldw WHERE ID = 1",
         QStringLiteral("华东集团"),
         kMoved},
        {"project: a new mnemonic over a new name",
         {kProject},
         projectMnemonicTyped,
         "UPDATE XMHS_ID SET Name = '二号楼' WHERE ID = 1",
         "SELECT Name FROM XMHS_ID WHERE ID = 1",
         QStringLiteral("二号楼"),
         kMoved},
        {"project: a new mnemonic over a project that took the ID meanwhile",
         {kProject},
         projectMnemonicTyped,
         kProjectReplaced,
         "SELECT rtrim(Name) || rtrim(ZJM) FROM XMHS_ID WHERE ID = 1",
         QStringLiteral("二号楼EHL"),
         kMoved},
        {"project: a delete of one renamed while asked",
         {kProject},
         projectDelete,
         "UPDATE XMHS_ID SET Name = '二号楼' WHERE ID = 1",
         "SELECT Name FROM XMHS_ID WHERE ID = 1",
         QStringLiteral("二号楼"),
         kMoved},
        {"bill type: a new mnemonic over a new name",
         {kBillType},
         billTypeMnemonicTyped,
         "UPDATE jxcPiaojuLX SET Name = '零售单', PathName = '零售单' WHERE Code = '1001'",
         "SELECT Name FROM jxcPiaojuLX WHERE Code = '1001'",
         QStringLiteral("零售单"),
         kMoved},
        {"bill type: a delete of one renamed while asked",
         {kBillType},
         billTypeDeleted,
         "UPDATE jxcPiaojuLX SET Name = '零售单', PathName = '零售单' WHERE Code = '1001'",
         "SELECT Name FROM jxcPiaojuLX WHERE Code = '1001'",
         QStringLiteral("零售单"),
         kMoved},
        {"bill type: a new mnemonic over a bill type that took the code meanwhile",
         {kBillType},
         billTypeMnemonicTyped,
         kBillTypeReplaced,
         "SELECT rtrim(Name) || rtrim(ZJM) FROM jxcPiaojuLX WHERE Code = '1001'",
         QStringLiteral("零售单LSD"),
         kMoved},
        {"bill type: a delete of one whose code a new bill type took while asked",
         {kBillType},
         billTypeDeleted,
         kBillTypeReplaced,
         "SELECT Name FROM jxcPiaojuLX WHERE Code = '1001'",
         QStringLiteral("零售单"),
         kMoved},
        {"entry basis: a class's settings over a basis set meanwhile",
         {kBillType},
         entryBasisSaved,
         "UPDATE jxcPiaojuLX SET DDlr = 1, DDcode = '2001', DDName = '采购' WHERE Code = '1001'",
         "SELECT DDcode FROM jxcPiaojuLX WHERE Code = '1001'",
         QStringLiteral("2001"),
         kMoved},
        {"entry basis: a class's settings over a bill type that took the code meanwhile",
         {kBillType},
         entryBasisSaved,
         "DELETE FROM jxcPiaojuLX; INSERT INTO jxcPiaojuLX (Code, CodeXH, Name, PathName, Layering, Detail, Type, ZJM, BHSign1, "
         "BHSign2, BHSign3, BHSign4, BHSign5, BHSign6, DDlr, DDcode, DDName) VALUES ('1001', '1001', '零售单', '零售单', 1, 1, "
         "1, "
         "'LSD', 'ls', 'YYYYMM', '-', 'DD', '-', '0001', 1, '2001', '采购')",
         "SELECT DDcode FROM jxcPiaojuLX WHERE Code = '1001'",
         QStringLiteral("2001"),
         kMoved},
        {"account: a new mnemonic over a new name",
         {kAccount},
         accountMnemonicTyped,
         "UPDATE Category SET Name = '现金', PathName = '现金' WHERE Code = '1001'",
         "SELECT Name FROM Category WHERE Code = '1001'",
         QStringLiteral("现金"),
         kMoved},
        {"account: a new mnemonic over an account that took the code meanwhile",
         {kAccount},
         accountMnemonicTyped,
         kAccountReplaced,
         "SELECT rtrim(Name) || rtrim(ZJM) FROM Category WHERE Code = '1001'",
         QStringLiteral("备用金BYJ"),
         kMoved},
        {"account: a delete of one renamed while asked",
         {kAccount},
         accountDeleted,
         "UPDATE Category SET Name = '现金', PathName = '现金' WHERE Code = '1001'",
         "SELECT Name FROM Category WHERE Code = '1001'",
         QStringLiteral("现金"),
         kMoved},
        {"account: a delete of one whose code a new account took while asked",
         {kAccount},
         accountDeleted,
         kAccountReplaced,
         "SELECT Name FROM Category WHERE Code = '1001'",
         QStringLiteral("备用金"),
         kMoved},
        {"table type: a new mnemonic over a new name",
         {kTableType},
         tableTypeMnemonicTyped,
         "UPDATE sldgJiChuBiaoLX SET Name = '季报', PathName = '季报' WHERE Code = '2001'",
         "SELECT Name FROM sldgJiChuBiaoLX WHERE Code = '2001'",
         QStringLiteral("季报"),
         kMoved},
        {"table type: a delete of one renamed while asked",
         {kTableType},
         tableTypeDeleted,
         "UPDATE sldgJiChuBiaoLX SET Name = '季报', PathName = '季报' WHERE Code = '2001'",
         "SELECT Name FROM sldgJiChuBiaoLX WHERE Code = '2001'",
         QStringLiteral("季报"),
         kMoved},
        {"table type: a new mnemonic over a table type that took the code meanwhile",
         {kTableType},
         tableTypeMnemonicTyped,
         kTableTypeReplaced,
         "SELECT rtrim(Name) || rtrim(ZJM) FROM sldgJiChuBiaoLX WHERE Code = '2001'",
         QStringLiteral("季报JB"),
         kMoved},
        {"table type: a delete of one whose code a new table type took while asked",
         {kTableType},
         tableTypeDeleted,
         kTableTypeReplaced,
         "SELECT Name FROM sldgJiChuBiaoLX WHERE Code = '2001'",
         QStringLiteral("季报"),
         kMoved},
        {"audit rights: a maker list over another's list",
         {kAuditRight},
         makerListSaved,
         "UPDATE PJlxQX SET RYIDlist = '004,' WHERE AccountID = '003'",
         "SELECT RYIDlist FROM PJlxQX",
         QStringLiteral("004,"),
         kMoved},
        {"audit rights: a maker list over a right revoked and granted again with another list",
         {kAuditRight},
         makerListSaved,
         "DELETE FROM PJlxQX WHERE AccountID = '003'; INSERT INTO PJlxQX (AccountID, PJlx, PJlxName, iswl, LX, RYIDlist) "
         "VALUES ('003', '1001', '销售单', 1, 1, '005,')",
         "SELECT RYIDlist FROM PJlxQX",
         QStringLiteral("005,"),
         kMoved},
        {"audit rights: a maker list over a revoked right",
         {kAuditRight},
         [](db::Connection& a, const Meanwhile& meanwhile) {
             // Saving a list must not bring a right back. B has revoked it, so the save finds no
             // row, is refused, and the table stays empty.
             closing::BillTypeRightsStore store(a, closing::BillTypeRightsStore::Audit);
             const closing::ShownList shown = shownRight(store, QStringLiteral("003"));
             meanwhile();
             return store.saveMakers(QStringLiteral("003"), {shown}, QStringLiteral("001,002,")).message;
         },
         "DELETE FROM PJlxQX WHERE AccountID = '003'",
         "SELECT count(*) FROM PJlxQX",
         0,
         kMoved},
        {"item rights: an item list over another's emptied list",
         {kItemRight},
         itemListSaved,
         "UPDATE FzhsQX SET iswl = 0, hsxmlist = NULL WHERE AccountID = '003'",
         "SELECT iswl FROM FzhsQX",
         0,
         kMoved},
        {"item rights: an item list over a right revoked and granted again with another list",
         {kItemRight},
         itemListSaved,
         kItemRightReplaced,
         "SELECT hsxmlist FROM FzhsQX",
         QStringLiteral("003000,"),
         kMoved},
        {"report unit: a new code over a new prefix",
         {kUnit},
         [](db::Connection& a, const Meanwhile& meanwhile) {
             // The code changes to 02 and the prefix goes back as read. Were it written, B's new
             // prefix TJS would return to TJ.
             reports::DeptStore store(a);
             const reports::UnitRow read = store.find({reports::kUnitRoot, QStringLiteral("天津")}).value();
             meanwhile();
             return store.saveUnit(read, QStringLiteral("02"), read.prefix).message;
         },
         "UPDATE DeptDef SET ReportHead = 'TJS' WHERE DeptName = '天津'",
         "SELECT ReportHead FROM DeptDef WHERE DeptName = '天津'",
         QStringLiteral("TJS"),
         kMoved},
        {"report unit: a delete of one given a new prefix while asked",
         {kUnit},
         [](db::Connection& a, const Meanwhile& meanwhile) {
             // The unit still has its place and name, so finding it proves nothing. The prefix
             // that differs from the row shown refuses the delete.
             reports::DeptStore store(a);
             const reports::UnitRow read = store.find({reports::kUnitRoot, QStringLiteral("天津")}).value();
             meanwhile(); // the question is open
             return store.deleteUnit(read).message;
         },
         "UPDATE DeptDef SET ReportHead = 'TJS' WHERE DeptName = '天津'",
         "SELECT ReportHead FROM DeptDef WHERE DeptName = '天津'",
         QStringLiteral("TJS"),
         kMoved},
        {"report unit: a new code over one deleted and made again under its name",
         {kUnit},
         [](db::Connection& a, const Meanwhile& meanwhile) {
             // The unit made again has the code 05 and the prefix TJN under the same name. A's 02
             // was meant for the old one, and the code has to stay 05.
             reports::DeptStore store(a);
             const reports::UnitRow read = store.find({reports::kUnitRoot, QStringLiteral("天津")}).value();
             meanwhile();
             return store.saveUnit(read, QStringLiteral("02"), read.prefix).message;
         },
         kRemadeUnit,
         "SELECT Code FROM DeptDef WHERE DeptName = '天津'",
         QStringLiteral("05"),
         kMoved},
        {"report unit: a delete of one deleted and made again under its name while asked",
         {kUnit},
         [](db::Connection& a, const Meanwhile& meanwhile) {
             // Here the delete meets a unit of the same place and name that was made while the
             // question was open. The values shown are the only way to tell it from the old one.
             reports::DeptStore store(a);
             const reports::UnitRow read = store.find({reports::kUnitRoot, QStringLiteral("天津")}).value();
             meanwhile(); // the question is open
             return store.deleteUnit(read).message;
         },
         kRemadeUnit,
         "SELECT ReportHead FROM DeptDef WHERE DeptName = '天津'",
         QStringLiteral("TJN"),
         kMoved},
        {"report unit: a rename of one renamed meanwhile writes nothing",
         {kUnit},
         unitRename,
         "UPDATE DeptDef SET DeptName = '津门' WHERE DeptName = '天津'",
         "SELECT DeptName FROM DeptDef",
         QStringLiteral("津门"),
         QString()},
        {"report unit: a rename of one deleted meanwhile writes nothing",
         {kUnit},
         unitRename,
         "DELETE FROM DeptDef",
         "SELECT count(*) FROM DeptDef",
         0,
         QString()},
        {"report unit: a rename of one given a new prefix meanwhile renames it, the prefix standing",
         {kUnit},
         unitRename,
         "UPDATE DeptDef SET ReportHead = 'TJS' WHERE DeptName = '天津'",
         "SELECT count(*) FROM DeptDef WHERE DeptName = '天津市' AND ReportHead = 'TJS'",
         1,
         QString()},
        {"report unit: a rename of one deleted and made again under its name meanwhile renames that unit",
         {kUnit},
         unitRename,
         kRemadeUnit,
         "SELECT count(*) FROM DeptDef WHERE DeptName = '天津市' AND ReportHead = 'TJN'",
         1,
         QString()},
        {"draft notice: an amount over a new amount",
         {kNotice},
         noticeAmountChanged,
         "UPDATE HPErrAsk SET HPJE = 150 WHERE HPHM = 'HP-1'",
         "SELECT HPJE FROM HPErrAsk",
         150,
         kMoved},
        {"draft notice: an amount over a notice recorded again under its number meanwhile",
         {kNotice},
         noticeAmountChanged,
         kNoticeReplaced,
         "SELECT rtrim(LoginUser) || CAST(CAST(HPJE AS INTEGER) AS VARCHAR(20)) FROM HPErrAsk",
         QStringLiteral("丙300"),
         kMoved},
        {"draft notice: a delete of one changed meanwhile",
         {kNotice},
         noticeDeleted,
         "UPDATE HPErrAsk SET HPJE = 150 WHERE HPHM = 'HP-1'",
         "SELECT count(*) FROM HPErrAsk",
         1,
         kMoved},
        {"draft notice: a delete of one recorded again under its number while asked",
         {kNotice},
         noticeDeleted,
         kNoticeReplaced,
         "SELECT rtrim(LoginUser) || CAST(CAST(HPJE AS INTEGER) AS VARCHAR(20)) FROM HPErrAsk",
         QStringLiteral("丙300"),
         kMoved},
        {"cash-flow item: a rename over a rename",
         {kCashItem},
         cashItemRenamed,
         "UPDATE cashItemName SET cashItemName = '经营活动现金' WHERE cashItemID = 1",
         "SELECT cashItemName FROM cashItemName",
         QStringLiteral("经营活动现金"),
         kMoved},
        {"cash-flow item: a rename of one whose ID a new item took meanwhile",
         {kCashItem},
         cashItemRenamed,
         kCashItemReplaced,
         "SELECT cashItemName FROM cashItemName",
         QStringLiteral("投资活动"),
         kMoved},
        {"cash-flow name: a rename over a new direction",
         {kCashItem, kCashName},
         cashNameRenamed,
         "UPDATE cashrunoffName SET direction = 1 WHERE cashRunoffID = 1",
         "SELECT direction FROM cashrunoffName",
         1,
         kMoved},
        {"cash-flow name: a rename of one whose ID a new name took meanwhile",
         {kCashItem, kCashName},
         cashNameRenamed,
         kCashNameReplaced,
         "SELECT cashRunoffName FROM cashrunoffName",
         QStringLiteral("购买商品"),
         kMoved},
        {"cash-flow name: a delete of one renamed while asked",
         {kCashItem, kCashName},
         cashNameDelete,
         "UPDATE cashrunoffName SET cashRunoffName = '销售商品收款' WHERE cashRunoffID = 1",
         "SELECT cashRunoffName FROM cashrunoffName",
         QStringLiteral("销售商品收款"),
         kMoved},
        {"template row: a delete of a row edited while asked",
         {kTemplateType, kTemplateRow},
         templateRowDeleted,
         "UPDATE sldgjichubiaoMB SET ZBname = '产值' WHERE ID = 1",
         "SELECT ZBname FROM sldgjichubiaoMB WHERE ID = 1",
         QStringLiteral("产值"),
         statistics::TemplateRowStore::kRowChanged},
        {"template row: a delete of a row whose ID a new row took while asked",
         {kTemplateType, kTemplateRow},
         templateRowDeleted,
         kTemplateRowReplaced,
         "SELECT ZBname FROM sldgjichubiaoMB WHERE ID = 1",
         QStringLiteral("产值"),
         statistics::TemplateRowStore::kRowChanged},
        {"template row: a remark over a row edited meanwhile",
         {kTemplateType, kTemplateRow},
         templateRowRemarked,
         "UPDATE sldgjichubiaoMB SET ZBname = '产值' WHERE ID = 1",
         "SELECT rtrim(ZBname) || COALESCE(BZ, '') FROM sldgjichubiaoMB WHERE ID = 1",
         QStringLiteral("产值"),
         statistics::TemplateRowStore::kRowChanged},
        {"template row: a remark over a row whose ID a new row took meanwhile",
         {kTemplateType, kTemplateRow},
         templateRowRemarked,
         kTemplateRowReplaced,
         "SELECT rtrim(ZBname) || COALESCE(BZ, '') FROM sldgjichubiaoMB WHERE ID = 1",
         QStringLiteral("产值"),
         statistics::TemplateRowStore::kRowChanged},
        {"company: a new address over a new VAT rate",
         {kCompany},
         companyAddressTyped,
         "UPDATE DWXX SET ZZShuiLv = 0.17",
         "SELECT ZZShuiLv FROM DWXX",
         0.17,
         kMoved},
        {"company: a new address over the company row stored again meanwhile",
         {kCompany},
         companyAddressTyped,
         "DELETE FROM DWXX; INSERT INTO DWXX (Name, ShortName, Address, FRDB, YZBM, LXDH, CZ, EMail, SH, BZ1, BZ2, ZZShuiLv) "
         "VALUES ('乙公司', '乙', '', '', '', '', '', '', '', '', '', 0.13)",
         "SELECT rtrim(Name) || rtrim(Address) FROM DWXX",
         QStringLiteral("乙公司"),
         kMoved},
        {"summary: a new mnemonic over a new summary",
         {kSummary},
         summaryMnemonicTyped,
         "UPDATE IDSummary SET Summary = '提取备用金' WHERE IDSum = 1",
         "SELECT Summary FROM IDSummary",
         QStringLiteral("提取备用金"),
         kMoved},
        {"summary: a new mnemonic over a summary that took the key meanwhile",
         {kSummary},
         summaryMnemonicTyped,
         kSummaryReplaced,
         "SELECT rtrim(ZJM) || rtrim(Summary) FROM IDSummary",
         QStringLiteral("JK缴款"),
         kMoved},
        {"summary: an edit of one deleted meanwhile",
         {kSummary},
         [](db::Connection& a, const Meanwhile& meanwhile) {
             // With the summary gone there is nothing to compare, and the text is kGone and not
             // kMoved. The edit must not insert the row again either, so the count stays 0.
             const common::SummaryRow read = shownSummary(a);
             meanwhile();
             return common::SummaryList(a).update(read, read.zjm, QStringLiteral("取现")).message;
         },
         "DELETE FROM IDSummary WHERE IDSum = 1",
         "SELECT count(*) FROM IDSummary",
         0,
         common::SummaryList::kGone},
        {"summary: a delete of one renamed while asked",
         {kSummary},
         summaryDeleted,
         "UPDATE IDSummary SET Summary = '提取备用金' WHERE IDSum = 1",
         "SELECT Summary FROM IDSummary",
         QStringLiteral("提取备用金"),
         kMoved},
        {"summary: a delete of a summary that took the key while asked",
         {kSummary},
         summaryDeleted,
         kSummaryReplaced,
         "SELECT Summary FROM IDSummary WHERE IDSum = 1",
         QStringLiteral("缴款"),
         kMoved},
        {"partner type: a new code field over a new table",
         {kPartnerType},
         partnerTypeSaved,
         "UPDATE InCostmer SET TablName = 'KeHu2' WHERE UserLB = '客户'",
         "SELECT TablName FROM InCostmer",
         QStringLiteral("KeHu2"),
         kMoved},
        {"partner type: a new code field over a type deleted and added again under its name meanwhile",
         {kPartnerType},
         partnerTypeSaved,
         kPartnerTypeReplaced,
         "SELECT rtrim(TablName) || rtrim(FildName_ZJM) FROM InCostmer",
         QStringLiteral("KeHu3DM"),
         kMoved},
        {"list layout: a column hidden in the dialog beside one shown meanwhile",
         {kLayout},
         [](db::Connection& a, const Meanwhile& meanwhile) { return mnemonicColumnHidden(a, meanwhile); },
         "UPDATE CateListOption SET PathName = 1",
         "SELECT PathName + 10 * ZJM FROM CateListOption",
         1,
         QString()},
        {"goods template name: a rename over a new class",
         {kMold},
         moldRenamed,
         "UPDATE jxcCerMoldName SET CerClass = 2",
         "SELECT MoldName FROM jxcCerMoldName WHERE CerClass = 2",
         QStringLiteral("旧模板"),
         kMoved},
        {"goods template name: a rename of one deleted and made again under its name meanwhile",
         {kMold},
         moldRenamed,
         "DELETE FROM jxcCerMoldName; INSERT INTO jxcCerMoldName (MoldName, CerClass) VALUES ('旧模板', 2)",
         "SELECT CerClass FROM jxcCerMoldName WHERE MoldName = '旧模板'",
         2,
         kMoved},
        {"goods template line: a summary over a new account",
         {kMoldLine},
         moldLineSummaryTyped,
         "UPDATE jxcCerMold SET CateCode = '1002'",
         "SELECT CateCode FROM jxcCerMold WHERE Show = '提现'",
         QStringLiteral("1002"),
         kMoved},
        {"goods template line: a summary over a line that took the number meanwhile",
         {kMoldLine},
         moldLineSummaryTyped,
         kMoldLineReplaced,
         "SELECT rtrim(Show) || rtrim(CateCode) FROM jxcCerMold WHERE AutoNum = 5",
         QStringLiteral("付款1002"),
         kMoved},
        {"statement item: a new bill number over a new amount",
         {kStatementItem},
         statementItemCorrected,
         "UPDATE DBBankAccount SET Debit = 130",
         "SELECT CAST(Debit AS INTEGER) FROM DBBankAccount WHERE YHPiaoHao = 'B1'",
         130,
         kMoved},
        {"statement item: a delete of one given a new amount while asked",
         {kStatementItem},
         statementItemDeleted,
         "UPDATE DBBankAccount SET Debit = 130",
         "SELECT CAST(Debit AS INTEGER) FROM DBBankAccount WHERE YHPiaoHao = 'B1'",
         130,
         kMoved},
        {"statement item: a correction of one deleted and entered again meanwhile",
         {kStatementItem},
         statementItemCorrected,
         "DELETE FROM DBBankAccount; INSERT INTO DBBankAccount (CateCode, RQ, YHPiaoHao, Debit, Credit, YHDP) "
         "VALUES ('1002', '2024-03-08', 'B1', 130, 0, 0)",
         "SELECT rtrim(YHPiaoHao) || CAST(CAST(Debit AS INTEGER) AS VARCHAR(20)) FROM DBBankAccount",
         QStringLiteral("B1130"),
         QStringLiteral("gone")},
        {"statement item: a delete of one deleted and entered again while asked",
         {kStatementItem},
         statementItemDeleted,
         kStatementItemEnteredAgain,
         "SELECT rtrim(YHPiaoHao) || CAST(CAST(Debit AS INTEGER) AS VARCHAR(20)) FROM DBBankAccount",
         QStringLiteral("B1130"),
         QStringLiteral("gone")},
        {"report definition: a delete of one given another book while asked",
         {kReportDef},
         reportDeleted,
         "UPDATE ReportDef SET MoldBook = '季报.xlt'",
         "SELECT MoldBook FROM ReportDef",
         QStringLiteral("季报.xlt"),
         kMoved},
        {"report definition: a delete of one replaced by another report of its name while asked",
         {kReportDef},
         reportDeleted,
         kReportReplaced,
         "SELECT MoldBook FROM ReportDef",
         QStringLiteral("年报.xlt"),
         kMoved},
        {"cash-flow lines: a name over a name given meanwhile",
         {kCashAccount, kCashVoucher, kCashLine, kCashItem, kCashName, kOtherCashName},
         cashLinesNamed,
         "UPDATE CerDetail SET CashRun_ID = 2",
         "SELECT CashRun_ID FROM CerDetail",
         2,
         cashLinesLeft("2024-03-05 凭证1 1001 收货款")},
        {"cash-flow lines: a name on a line whose amount was corrected meanwhile",
         {kCashAccount, kCashVoucher, kCashLine, kCashItem, kCashName},
         cashLinesNamed,
         "UPDATE CerDetail SET Debit_fs = 300",
         "SELECT Debit_fs FROM CerDetail WHERE CashRun_ID IS NULL",
         300,
         cashLinesLeft("2024-03-05 凭证1 1001 收货款")},
        {"cash-flow lines: a name on a line whose voucher was deleted and its key taken by a new voucher",
         {kCashAccount, kCashVoucher, kCashLine, kCashItem, kCashName},
         cashLinesNamed,
         kCashVoucherReplaced,
         "SELECT Summary FROM CerDetail WHERE CashRun_ID IS NULL",
         QStringLiteral("付办公费"),
         cashLinesLeft("2024-03-05 凭证1 1001 收货款")},
        {"cash-flow lines: a save writes the lines nobody changed and names one whose voucher was edited",
         {kCashAccount, kCashVoucher, kCashLine, kCashVoucher2, kCashLine2, kCashItem, kCashName},
         cashLinesNamed,
         "DELETE FROM CerDetail WHERE AutoNum = 2; INSERT INTO CerDetail (AutoNum, RowsCount, ClassCate, Summary, "
         "Debit_fs, Credit_fs) VALUES (2, 1, '1001', '付奖金', 0, 50)",
         "SELECT Summary FROM CerDetail WHERE CashRun_ID = 1",
         QStringLiteral("收货款"),
         cashLinesLeft("2024-03-09 凭证2 1001 付工资")},
        {"document audit: an audit of a document whose line was corrected since it was read",
         {kBillType, kAuditRight, kAuditDocument, kAuditDocumentLine},
         documentAudit,
         "UPDATE jxcXiaoShouChild SET ShuLiang = 450, jine = 900",
         "SELECT c.jine FROM jxcXiaoShouChild c JOIN jxcXiaoShouMaster m ON m.AutoNum = c.AutoNum WHERE m.ShengHe = 0",
         900,
         kDocumentChanged},
        {"document audit: an audit of a document deleted and its key taken by a new document",
         {kBillType, kAuditRight, kAuditDocument, kAuditDocumentLine},
         documentAudit,
         kDocumentReplaced,
         "SELECT BianHao FROM jxcXiaoShouMaster WHERE ShengHe = 0",
         QStringLiteral("A9"),
         kDocumentChanged},
        {"document audit: a batch audits the documents nobody changed and leaves one corrected meanwhile",
         {kBillType, kAuditRight, kAuditDocument, kAuditDocumentLine, kAuditDocument2, kAuditDocumentLine2},
         [](db::Connection& a, const Meanwhile& meanwhile) {
             // Both documents are listed before the change. The batch goes through them one at a
             // time, so B's correction of A2 leaves only that one out, and A1 is audited under the
             // name 003[丙].
             common::AuditListStore store(a, documents::SettlementAuditTable::ofSide(core::DocumentSide::Sales));
             const QVector<common::AuditRow> listed = documentsListed(store);
             meanwhile();
             return passReport(store.auditAll(listed, QStringLiteral("003[丙]"), QDate(2024, 3, 22)));
         },
         "UPDATE jxcXiaoShouChild SET jine = 900 WHERE AutoNum = 2",
         "SELECT BianHao FROM jxcXiaoShouMaster WHERE ShengHe = 1 AND ShengHeRen = '003[丙]'",
         QStringLiteral("A1"),
         QStringLiteral("1 written, 1 left")},
        {"sheet audit: an audit of a sheet whose row was corrected since it was read",
         {kTemplateType, kSheet, kSheetRow},
         sheetAudit,
         "UPDATE sldgjichubiaoChild SET BQshuliang = 900",
         "SELECT c.BQshuliang FROM sldgjichubiaoChild c JOIN sldgjichubiaoMaster m ON m.AutoNum = c.AutoNum "
         "WHERE m.ShengHe = 0",
         900,
         kSheetChanged},
        {"sheet audit: an audit of a sheet deleted and its key taken by a new sheet",
         {kTemplateType, kSheet, kSheetRow},
         sheetAudit,
         kSheetReplaced,
         "SELECT BianHao FROM sldgjichubiaoMaster WHERE ShengHe = 0",
         QStringLiteral("TJ9"),
         kSheetChanged},
        {"sheet audit: a batch cancel clears the sheets nobody changed and leaves one corrected meanwhile",
         {kTemplateType, kSheetsAudited, kSheetRows},
         [](db::Connection& a, const Meanwhile& meanwhile) {
             // Cancelling needs the same comparison as auditing: sheet 1 has another quantity than
             // the list showed, so its audit stays and only TJ2 goes back to ShengHe 0.
             statistics::SheetAuditStore store(a);
             const QVector<common::AuditRow> listed = store.list(QStringLiteral("1001"), QStringLiteral("003"));
             meanwhile();
             return passReport(store.cancelAll(listed));
         },
         "UPDATE sldgjichubiaoChild SET BQshuliang = 900 WHERE AutoNum = 1",
         "SELECT BianHao FROM sldgjichubiaoMaster WHERE ShengHe = 0",
         QStringLiteral("TJ2"),
         QStringLiteral("1 written, 1 left")},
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
        {"cash-flow item: a delete of one whose ID a new item took while asked",
         {kCashItem},
         cashItemDelete,
         kCashItemReplaced,
         "SELECT cashItemName FROM cashItemName",
         QStringLiteral("投资活动"),
         kMoved},
        {"cash-flow item: a delete of one renamed while asked",
         {kCashItem},
         cashItemDelete,
         "UPDATE cashItemName SET cashItemName = '经营活动现金' WHERE cashItemID = 1",
         "SELECT cashItemName FROM cashItemName",
         QStringLiteral("经营活动现金"),
         kMoved},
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
        {"asset workload: a value typed for a card renamed meanwhile",
         {kWorkloadCard, kWorkload},
         workloadConfirmed,
         "UPDATE GDZCDJB SET Name = '铣床'",
         "SELECT CAST(GongZuoLiang AS INTEGER) FROM GDZCgzl",
         30,
         kMoved},
        {"asset workload: a value typed for a card whose number a new card took meanwhile",
         {kWorkloadCard, kWorkload},
         workloadConfirmed,
         "DELETE FROM GDZCgzl; DELETE FROM GDZCDJB; INSERT INTO GDZCDJB (BianHao, Name, ZheJiuFF, ZheJiuFS, YuanZhi, LeiJiZJ, "
         "JingZhi, YuJiJCZ, ZheJiuRQ, RZYiTiZJQJS, YuJiSYQJS, ZheJiuFFXG, GDZCSUB) VALUES ('00000001', '铣床', 2, 1, 9000, 0, "
         "9000, 0, '2024-02-10', 0, 60, 800, 0)",
         "SELECT count(*) FROM GDZCgzl",
         0,
         kMoved},
        {"asset workload: a value typed over the month's value another workstation typed meanwhile replaces it",
         {kWorkloadCard, kWorkload},
         workloadConfirmed,
         "UPDATE GDZCgzl SET GongZuoLiang = 60, CaoZuoYuan = '乙'",
         "SELECT CAST(GongZuoLiang AS INTEGER) FROM GDZCgzl",
         45,
         QString()},
        {"asset card: a delete of one whose number a new card took while asked",
         {kCard},
         assetCardDelete,
         kCardReplaced,
         "SELECT Name FROM GDZCDJB",
         QStringLiteral("铣床"),
         kMoved},
        {"asset card: a delete of one deleted while asked",
         {kCard},
         assetCardDelete,
         "DELETE FROM GDZCDJB WHERE BianHao = '00000001'",
         "SELECT count(*) FROM GDZCDJB",
         0,
         assets::AssetListStore::goneRefusal(QStringLiteral("00000001"))},
        {"asset card: a delete of one moved to another store while asked",
         {kCard},
         assetCardDelete,
         "UPDATE GDZCDJB SET CunFangDD = '二号库' WHERE BianHao = '00000001'",
         "SELECT CunFangDD FROM GDZCDJB",
         QStringLiteral("二号库"),
         kMoved},
        {"partner type: a delete of one given another table while asked",
         {kPartnerType},
         partnerTypeDeleted,
         "UPDATE InCostmer SET TablName = 'KeHu2'",
         "SELECT TablName FROM InCostmer",
         QStringLiteral("KeHu2"),
         kMoved},
        {"partner type: a delete of one deleted and added again under its name while asked",
         {kPartnerType},
         partnerTypeDeleted,
         kPartnerTypeReplaced,
         "SELECT TablName FROM InCostmer",
         QStringLiteral("KeHu3"),
         kMoved},
        {"partner sub-account: a detach of one whose code another partner took while asked",
         {kPartner, kPartnerSubAccount},
         subAccountDetached,
         "UPDATE Category SET Name = '2' WHERE Code = '1122-1'",
         "SELECT Name FROM Category WHERE Code = '1122-1'",
         QStringLiteral("2"),
         kMoved},
        {"partner sub-account: a detach of one whose code a new sub-account took while asked",
         {kPartner, kPartnerSubAccount},
         subAccountDetached,
         "DELETE FROM Category WHERE Code = '1122-1'; INSERT INTO Category (Code, CodeXH, Name, PathName, Layering, ZJM, Type, "
         "Detail, wldw, SurDir) VALUES ('1122-1', '11220001', '2', '应收账款\\西北公司', 2, 'XBGS', 1, 1, 1, '借')",
         "SELECT Name FROM Category WHERE Code = '1122-1'",
         QStringLiteral("2"),
         kMoved},
        {"asset disposal: a redo over one redone meanwhile",
         {kCard, kDisposal},
         disposalRedone,
         "UPDATE GDZCjianshao SET JianShaoFF = 43",
         "SELECT JianShaoFF FROM GDZCjianshao",
         43,
         assets::AssetCardStore::changedMessage(QStringLiteral("00000001"))},
        {"asset disposal: a redo over one deleted and recorded again on another date meanwhile",
         {kCard, kDisposal},
         disposalRedone,
         "DELETE FROM GDZCjianshao; INSERT INTO GDZCjianshao (BianHao, JianShaoRQ, JianShaoFF, CaoZuoYuan) "
         "VALUES ('00000001', '2024-05-31', 41, '丙')",
         "SELECT CaoZuoYuan FROM GDZCjianshao",
         QStringLiteral("丙"),
         assets::AssetCardStore::changedMessage(QStringLiteral("00000001"))},
        {"voucher template: a new number over a new description",
         {kVoucherTemplate},
         templateRenumbered,
         "UPDATE CerTempFather SET TempAsk = '销售收入'",
         "SELECT TempAsk FROM CerTempFather WHERE TempID = 'T1'",
         QStringLiteral("销售收入"),
         kMoved},
        {"voucher template: a new number over a template that took the number meanwhile",
         {kVoucherTemplate},
         templateRenumbered,
         kTemplateReplaced,
         "SELECT TempAsk FROM CerTempFather WHERE TempID = 'T1'",
         QStringLiteral("采购"),
         kMoved},
        {"automatic voucher: a new description over new users",
         {kAutoVoucher},
         autoVoucherDescribed,
         "UPDATE AutoCerFather SET LoginUser = '李四'",
         "SELECT LoginUser FROM AutoCerFather",
         QStringLiteral("李四"),
         kMoved},
        {"automatic voucher: a new description over a definition that took the number meanwhile",
         {kAutoVoucher},
         autoVoucherDescribed,
         kAutoVoucherReplaced,
         "SELECT CerAsk FROM AutoCerFather",
         QStringLiteral("结转"),
         kMoved},
        {"voucher template line: a summary over a line whose account another workstation changed meanwhile",
         {kVoucherTemplate, kTemplateLines},
         templateLineRewritten,
         "UPDATE CerTempChild SET ClassCode = '2202' WHERE RowID = 1",
         "SELECT rtrim(Summary) || rtrim(ClassCode) FROM CerTempChild WHERE RowID = 1",
         QStringLiteral("行22202"),
         kMoved},
        {"voucher template line: a summary over a line another moved into its number meanwhile",
         {kVoucherTemplate, kTemplateLines},
         templateLineRewritten,
         "DELETE FROM CerTempChild WHERE RowID = 1; UPDATE CerTempChild SET RowID = 1 WHERE RowID = 2",
         "SELECT Summary FROM CerTempChild WHERE RowID = 1",
         QStringLiteral("行3"),
         kMoved},
        {"voucher template line: a delete of a line another moved into its number while asked",
         {kVoucherTemplate, kTemplateLines},
         [](db::Connection& a, const Meanwhile& meanwhile) { return templateLineDeleted(a, meanwhile, 1); },
         kTemplateLinesExchanged,
         "SELECT Summary FROM CerTempChild WHERE RowID = 1",
         QStringLiteral("行3"),
         kMoved},
        {"voucher template line: a delete of a line deleted while asked",
         {kVoucherTemplate, kTemplateLines},
         [](db::Connection& a, const Meanwhile& meanwhile) { return templateLineDeleted(a, meanwhile, 2); },
         "DELETE FROM CerTempChild WHERE RowID = 2",
         "SELECT count(*) FROM CerTempChild",
         2,
         QStringLiteral("T1 模板明细已不存在!")},
        {"voucher template line: a delete of a line edited while asked",
         {kVoucherTemplate, kTemplateLines},
         [](db::Connection& a, const Meanwhile& meanwhile) { return templateLineDeleted(a, meanwhile, 1); },
         "UPDATE CerTempChild SET Money = '100' WHERE RowID = 1",
         "SELECT count(*) FROM CerTempChild WHERE Money = '100'",
         1,
         kMoved},
        {"voucher template line: a move down over lines exchanged meanwhile",
         {kVoucherTemplate, kTemplateLines},
         [](db::Connection& a, const Meanwhile& meanwhile) {
             // Both lines of the move are read, since an exchange writes both. B has put 行1 at
             // number 1, so the upper one no longer fits, and moving it would bring down a line
             // that A had not chosen.
             const vouchers::TemplateLine upper = shownTemplateLine(a, 1);
             const vouchers::TemplateLine lower = shownTemplateLine(a, 2);
             meanwhile();
             return vouchers::TemplateStore(a).exchangeLines(QStringLiteral("T1"), upper, lower).message;
         },
         kTemplateFirstLinesExchanged,
         "SELECT Summary FROM CerTempChild WHERE RowID = 1",
         QStringLiteral("行1"),
         kMoved},
        {"voucher template: a delete of a template whose line was edited while asked",
         {kVoucherTemplate, kTemplateLines},
         templateDeleteAsShown,
         "UPDATE CerTempChild SET Money = '100' WHERE RowID = 0",
         "SELECT Money FROM CerTempChild WHERE RowID = 0",
         QStringLiteral("100"),
         kMoved},
        // A delete after its question, lines shown: one added or renumbered meanwhile refuses it,
        // one deleted meanwhile goes with the definition.
        {"voucher template: a delete of a template a line was added to while asked",
         {kVoucherTemplate, kTemplateLines},
         templateDeleteAsShown,
         "INSERT INTO CerTempChild (TempID, RowID, Summary, ClassCode, Dir, Money) VALUES ('T1', 3, '行4', '1001', '借', '')",
         "SELECT count(*) FROM CerTempChild",
         4,
         kMoved},
        {"voucher template: a delete of a template whose line was renumbered while asked",
         {kVoucherTemplate, kTemplateLines},
         templateDeleteAsShown,
         "UPDATE CerTempChild SET RowID = 5 WHERE RowID = 2",
         "SELECT RowID FROM CerTempChild WHERE Summary = '行3'",
         5,
         kMoved},
        {"voucher template: a delete of a template whose line was deleted while asked",
         {kVoucherTemplate, kTemplateLines},
         templateDeleteAsShown,
         "DELETE FROM CerTempChild WHERE RowID = 1",
         "SELECT (SELECT count(*) FROM CerTempFather) + (SELECT count(*) FROM CerTempChild)",
         0,
         QString()},
        {"voucher template: a delete of a template whose number another template took while asked",
         {kVoucherTemplate, kTemplateLines},
         templateDeleteAsShown,
         kTemplateReplaced,
         "SELECT TempAsk FROM CerTempFather WHERE TempID = 'T1'",
         QStringLiteral("采购"),
         kMoved},
        {"automatic voucher: a delete of a definition a line was added to while asked",
         {kAutoVoucher, kAutoLines},
         autoDefinitionDeleteAsShown,
         "INSERT INTO AutoCerChild (pzlx, CerID, RowID, Summary, ClassCode, Dir, Money) VALUES (0, '1', 3, '行4', '1001', '借', "
         "'1')",
         "SELECT count(*) FROM AutoCerChild",
         4,
         kMoved},
        {"automatic voucher: a delete of a definition whose line was renumbered while asked",
         {kAutoVoucher, kAutoLines},
         autoDefinitionDeleteAsShown,
         "UPDATE AutoCerChild SET RowID = 5 WHERE RowID = 2",
         "SELECT RowID FROM AutoCerChild WHERE Summary = '行3'",
         5,
         kMoved},
        {"automatic voucher: a delete of a definition whose line was deleted while asked",
         {kAutoVoucher, kAutoLines},
         autoDefinitionDeleteAsShown,
         "DELETE FROM AutoCerChild WHERE RowID = 1",
         "SELECT (SELECT count(*) FROM AutoCerFather) + (SELECT count(*) FROM AutoCerChild)",
         0,
         QString()},
        {"automatic voucher line: a summary over a line whose account another workstation changed meanwhile",
         {kAutoVoucher, kAutoLines},
         autoLineRewritten,
         "UPDATE AutoCerChild SET ClassCode = '2202' WHERE RowID = 1",
         "SELECT rtrim(Summary) || rtrim(ClassCode) FROM AutoCerChild WHERE RowID = 1",
         QStringLiteral("行22202"),
         kMoved},
        {"automatic voucher line: a summary over a line another moved into its number meanwhile",
         {kAutoVoucher, kAutoLines},
         autoLineRewritten,
         "DELETE FROM AutoCerChild WHERE RowID = 1; UPDATE AutoCerChild SET RowID = 1 WHERE RowID = 2",
         "SELECT Summary FROM AutoCerChild WHERE RowID = 1",
         QStringLiteral("行3"),
         kMoved},
        {"automatic voucher line: a delete of a line another moved into its number while asked",
         {kAutoVoucher, kAutoLines},
         [](db::Connection& a, const Meanwhile& meanwhile) { return autoLineDeleted(a, meanwhile, 1); },
         kAutoLinesExchanged,
         "SELECT Summary FROM AutoCerChild WHERE RowID = 1",
         QStringLiteral("行3"),
         kMoved},
        {"automatic voucher line: a delete of a line deleted while asked",
         {kAutoVoucher, kAutoLines},
         [](db::Connection& a, const Meanwhile& meanwhile) { return autoLineDeleted(a, meanwhile, 2); },
         "DELETE FROM AutoCerChild WHERE RowID = 2",
         "SELECT count(*) FROM AutoCerChild",
         2,
         QStringLiteral("1 模板明细不存在!")},
        {"automatic voucher line: a delete of a line edited while asked",
         {kAutoVoucher, kAutoLines},
         [](db::Connection& a, const Meanwhile& meanwhile) { return autoLineDeleted(a, meanwhile, 1); },
         "UPDATE AutoCerChild SET Money = '2' WHERE RowID = 1",
         "SELECT count(*) FROM AutoCerChild WHERE Money = '2'",
         1,
         kMoved},
        {"automatic voucher line: a move down over lines exchanged meanwhile",
         {kAutoVoucher, kAutoLines},
         [](db::Connection& a, const Meanwhile& meanwhile) {
             // Positions 1 and 2 of the list are the numbers 1 and 2 here. As with the template, a
             // single line that has moved refuses the whole exchange, and number 1 keeps 行1.
             const vouchers::AutoVoucherLine upper = shownAutoLine(a, 1);
             const vouchers::AutoVoucherLine lower = shownAutoLine(a, 2);
             meanwhile();
             return vouchers::AutoVoucherStore(a, AutoVoucherKind::Routine).swapLines(QStringLiteral("1"), upper, lower).message;
         },
         kAutoFirstLinesExchanged,
         "SELECT Summary FROM AutoCerChild WHERE RowID = 1",
         QStringLiteral("行1"),
         kMoved},
        {"automatic voucher: a delete of a definition whose users changed while asked",
         {kAutoVoucher, kAutoLines},
         autoDefinitionDeleteAsShown,
         "UPDATE AutoCerFather SET LoginUser = '李四'",
         "SELECT LoginUser FROM AutoCerFather",
         QStringLiteral("李四"),
         kMoved},
        {"automatic voucher: a delete of a definition whose number another definition took while asked",
         {kAutoVoucher, kAutoLines},
         autoDefinitionDeleteAsShown,
         kAutoVoucherReplaced,
         "SELECT CerAsk FROM AutoCerFather",
         QStringLiteral("结转"),
         kMoved},
        {"voucher audit: an audit of a voucher whose amounts were edited since it was shown",
         {kAuditVoucher, kAuditLines},
         [](db::Connection& a, const Meanwhile& meanwhile) {
             // Voucher 4 of March 2024 is audited with the checks already passed. The stamp is
             // what stops it: the line now says 999 where the auditor saw 100, and the flag stays
             // 0.
             return auditOfVoucher4(a, meanwhile, [](vouchers::AuditStore& store, db::ReadStamp& shown) {
                 return store.audit(4, shown, {2024, 3}, 4, passedChecks(), QStringLiteral("009[甲]"));
             });
         },
         "UPDATE CerDetail SET Debit_fs = 999 WHERE AutoNum = 4 AND RowsCount = 1",
         "SELECT ShenHeFlag FROM CerGather WHERE AutoNum = 4",
         0,
         kMoved},
        {"voucher audit: an audit of a voucher whose key a new voucher took since it was shown",
         {kAuditVoucher, kAuditLines},
         [](db::Connection& a, const Meanwhile& meanwhile) {
             // The key 4 now belongs to voucher number 5 of another maker, which balances as well.
             // The checks could not tell the difference, but the stamp can.
             return auditOfVoucher4(a, meanwhile, [](vouchers::AuditStore& store, db::ReadStamp& shown) {
                 return store.audit(4, shown, {2024, 3}, 4, passedChecks(), QStringLiteral("009[甲]"));
             });
         },
         "DELETE FROM CerDetail; DELETE FROM CerGather; INSERT INTO CerGather (AutoNum, CerID, CerDate, Enclosure, ZhiDan, "
         "ShenHeFlag, JiZhangFlag) VALUES (4, 5, '2024-03-06', 0, '002[李四]', 0, 0); INSERT INTO CerDetail (AutoNum, RowsCount, "
         "ClassCate, Summary, Debit_fs, Credit_fs) VALUES (4, 1, '1001', '付款', 200, 0), (4, 2, '5001', '付款', 0, 200)",
         "SELECT ShenHeFlag FROM CerGather WHERE AutoNum = 4",
         0,
         kMoved},
        {"voucher audit: the checks recorded for a voucher edited since it was shown",
         {kAuditVoucher, kAuditLines},
         [](db::Connection& a, const Meanwhile& meanwhile) {
             // Recording the checks is a write of its own into CerCheck. Results worked out on the
             // old lines must not be stored for the new ones, so the table has to stay empty.
             return auditOfVoucher4(a, meanwhile, [](vouchers::AuditStore& store, db::ReadStamp& shown) {
                 return store.recordResults(4, shown, {2024, 3}, 4, passedChecks());
             });
         },
         "UPDATE CerDetail SET Summary = '改过' WHERE AutoNum = 4",
         "SELECT count(*) FROM CerCheck",
         0,
         kMoved},
        {"voucher audit: a cancel of an audit another auditor gave since it was shown",
         {kAuditedVoucher, kAuditLines},
         [](db::Connection& a, const Meanwhile& meanwhile) {
             // The audit shown was given by 009[甲] and the one stored is by 008[乙]. Cancelling
             // would take back an audit A had not seen, so the name of the second auditor must
             // stay.
             return auditOfVoucher4(a, meanwhile, [](vouchers::AuditStore& store, db::ReadStamp& shown) {
                 return store.cancelAudit(4, shown, {2024, 3}, 4);
             });
         },
         "UPDATE CerGather SET ShenHe = '008[乙]' WHERE AutoNum = 4",
         "SELECT ShenHe FROM CerGather WHERE AutoNum = 4",
         QStringLiteral("008[乙]"),
         kMoved},
        {"project account: a detach of an account a voucher booked on the project while asked",
         {kProject, kProjectAccount},
         [](db::Connection& a, const Meanwhile& meanwhile) {
             // No line uses the account when it is checked. The line booked while the question is
             // open has to be found by the detach itself, which answers with both names and keeps
             // the attachment.
             accounts::ProjectStore store(a);
             if (!store.checkDetach(1, QStringLiteral("5001"), QStringLiteral("生产成本"), QStringLiteral("一号楼")))
                 return QStringLiteral("refused before the question");
             meanwhile();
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
             // The grid row counts as not zero after the typing, so the row is to be kept, and
             // only its debit is written beside B's credit.
             return openingCellTyped(a, meanwhile, accounts::BalanceColumn::Debit, 50, true);
         },
         "UPDATE CateQCSurplus SET CreditSum = 30",
         "SELECT CAST(1000 * DebitSum + CreditSum AS INTEGER) FROM CateQCSurplus",
         50030,
         QString()},
        {"opening balance cell: a balance typed back to zero in a row deleted and typed again meanwhile",
         {kAccount, kOwnOpening},
         [](db::Connection& a, const Meanwhile& meanwhile) {
             // In A's grid the row is all zeros after this entry, and the flag says so. The stored
             // row has B's debit of 40 by now, so it may not be removed as empty.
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
             // The same entry as in the first of these cases, but the code now belongs to 备用金.
             // Without the check of the name a balance row for 1001 would be made for the wrong
             // account.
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
        {"opening build month: a month chosen beside the closing month another workstation set meanwhile",
         {"DELETE FROM JZOption", "INSERT INTO JZOption (JianZhangM) VALUES (1)"},
         [](db::Connection& a, const Meanwhile& meanwhile) { return buildMonthChosen(a, meanwhile); },
         "UPDATE JZOption SET JieZhangM = 2",
         "SELECT 10 * JieZhangM + JianZhangM FROM JZOption",
         23,
         QString()},
        {"opening build month: a month chosen over the options row another workstation put back meanwhile",
         {"DELETE FROM JZOption", "INSERT INTO JZOption (JianZhangM) VALUES (1)"},
         [](db::Connection& a, const Meanwhile& meanwhile) { return buildMonthChosen(a, meanwhile); },
         "DELETE FROM JZOption; INSERT INTO JZOption (JianZhangM, JieZhangM) VALUES (5, 2)",
         "SELECT 10 * JieZhangM + JianZhangM FROM JZOption",
         23,
         QString()},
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
             // Clearing everything is not tied to what was shown, so both the changed row and the
             // one B added for 1002 are expected to go.
             accounts::OpeningBalanceStore store(a);
             store.hasAnyBalance();
             meanwhile();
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
         {kCombination},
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
        {"opening roll-up: a parent totals the child's balance another workstation corrected meanwhile",
         {kParentAccount, kChildAccount, kChildOpening},
         [](db::Connection& a, const Meanwhile& meanwhile) { return rolledUp(a, meanwhile); },
         "UPDATE CateQCSurplus SET Surplus = 150 WHERE Code = '1122-1'",
         "SELECT CAST(Surplus AS INTEGER) FROM CateQCSurplus WHERE Code = '1122'",
         150,
         QString()},
        {"opening roll-up: a parent totals the child another workstation deleted and opened again meanwhile",
         {kParentAccount, kChildAccount, kChildOpening},
         [](db::Connection& a, const Meanwhile& meanwhile) { return rolledUp(a, meanwhile); },
         "DELETE FROM CateQCSurplus; DELETE FROM Category WHERE Code = '1122-1'; INSERT INTO Category (Code, CodeXH, Name, "
         "PathName, Layering, ZJM, Type, Detail, wldw, SurDir) VALUES ('1122-1', '11220001', '西部公司', '应收账款\\西部公司', "
         "2, "
         "'XBGS', 1, 1, 0, '借'); INSERT INTO CateQCSurplus (Code, JZMonth, fztype, IDNumber, Surplus) VALUES ('1122-1', 1, "
         "'Default', '0', 70)",
         "SELECT CAST(Surplus AS INTEGER) FROM CateQCSurplus WHERE Code = '1122'",
         70,
         QString()},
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
        {"partner type: an empty type added after another workstation emptied a type's name meanwhile",
         {kPartnerType},
         [](db::Connection& a, const Meanwhile& meanwhile) { return emptyTypeAdded(a, meanwhile); },
         "UPDATE InCostmer SET UserLB = ''",
         "SELECT TablName FROM InCostmer",
         QStringLiteral("KeHu"),
         QStringLiteral("错误: 存在相同记录！")},
        {"partner type: an empty type added after another workstation added one meanwhile",
         {kPartnerType},
         [](db::Connection& a, const Meanwhile& meanwhile) { return emptyTypeAdded(a, meanwhile); },
         "DELETE FROM InCostmer; INSERT INTO InCostmer (UserLB, TablName, FildName_ZJM, FildName_MingCheng) "
         "VALUES ('', 'X', '', '')",
         "SELECT TablName FROM InCostmer",
         QStringLiteral("X"),
         QStringLiteral("错误: 存在相同记录！")},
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
        {"statement item tick: a tick toggled on an item another workstation ticked meanwhile",
         {kStatementItem},
         [](db::Connection& a, const Meanwhile& meanwhile) { return statementItemToggled(a, meanwhile); },
         "UPDATE DBBankAccount SET YHDP = 1",
         "SELECT YHDP FROM DBBankAccount",
         0,
         QStringLiteral("unticked")},
        {"statement item tick: a tick toggled on an item deleted meanwhile and entered again",
         {kStatementItem},
         [](db::Connection& a, const Meanwhile& meanwhile) { return statementItemToggled(a, meanwhile); },
         "DELETE FROM DBBankAccount; INSERT INTO DBBankAccount (CateCode, RQ, YHPiaoHao, Debit, Credit, YHDP) "
         "VALUES ('1002', '2024-03-08', 'B2', 300, 0, 0)",
         "SELECT YHDP FROM DBBankAccount",
         0,
         QStringLiteral("gone")},
        {"book item tick: a tick toggled on a line another workstation ticked meanwhile",
         {kBankVoucher, kBankLine},
         [](db::Connection& a, const Meanwhile& meanwhile) { return bookItemToggled(a, meanwhile); },
         "UPDATE CerDetail SET YHDP = 1",
         "SELECT YHDP FROM CerDetail",
         0,
         QStringLiteral("unticked")},
        {"book item tick: a tick toggled on a line whose amount another workstation corrected meanwhile",
         {kBankVoucher, kBankLine},
         [](db::Connection& a, const Meanwhile& meanwhile) { return bookItemToggled(a, meanwhile); },
         "UPDATE CerDetail SET Debit_fs = 120",
         "SELECT YHDP FROM CerDetail",
         0,
         QStringLiteral("gone")},
        {"book item tick: a tick toggled on a line whose voucher's key a new voucher took meanwhile",
         {kBankVoucher, kBankLine},
         [](db::Connection& a, const Meanwhile& meanwhile) { return bookItemToggled(a, meanwhile); },
         "DELETE FROM CerDetail; DELETE FROM CerGather; INSERT INTO CerGather (AutoNum, CerID, CerDate, ShenHeFlag, "
         "JiZhangFlag) VALUES (1, 1, '2024-03-07', 0, 0); INSERT INTO CerDetail (AutoNum, RowsCount, ClassCate, Summary, "
         "Debit_fs, Credit_fs, YHDP) VALUES (1, 1, '1002', '付货款', 0, 300, 0)",
         "SELECT YHDP FROM CerDetail",
         0,
         QStringLiteral("gone")},
        {"statement item: an item entered beside the same one another workstation entered meanwhile",
         {kStatementItem},
         [](db::Connection& a, const Meanwhile& meanwhile) {
             // Two workstations may enter items that look the same, as a bank can list two equal
             // movements. Both have to stay, which the query checks by counting different numbers
             // for B2.
             books::ReconciliationStore store(a);
             store.statementItems(QStringLiteral("1002"), false);
             meanwhile();
             store.addStatementItem(QStringLiteral("1002"), QDate(2024, 3, 9), QStringLiteral("B2"),
                                    books::Figure::fromText(QStringLiteral("80")), books::Figure());
             return QString();
         },
         "INSERT INTO DBBankAccount (CateCode, RQ, YHPiaoHao, Debit, Credit, YHDP) VALUES ('1002', '2024-03-09', 'B2', 80, 0, 0)",
         "SELECT count(DISTINCT AutoNum) FROM DBBankAccount WHERE YHPiaoHao = 'B2'",
         2,
         QString()},
        {"depreciation: a run stored after another workstation corrected a due card's cost",
         {"DELETE FROM GDZCzhejiu", kDueCard},
         [](db::Connection& a, const Meanwhile& meanwhile) { return depreciationStored(a, meanwhile); },
         "UPDATE GDZCDJB SET YuanZhi = 6000, JingZhi = 6000",
         "SELECT CAST(JZ AS INTEGER) FROM GDZCzhejiu",
         5900,
         QString()},
        {"depreciation: a run stored after another workstation's new card took a deleted one's number",
         {"DELETE FROM GDZCzhejiu", kDueCard},
         [](db::Connection& a, const Meanwhile& meanwhile) { return depreciationStored(a, meanwhile); },
         "DELETE FROM GDZCDJB; INSERT INTO GDZCDJB (BianHao, LeiBieID, Name, ZheJiuFF, ZheJiuFS, YuanZhi, LeiJiZJ, JingZhi, "
         "YuJiJCZ, ZheJiuRQ, RZYiTiZJQJS, YuJiSYQJS, GDZCSUB) VALUES ('00000001', 1, '铣床', 1, 1, 3000, 0, 3000, 0, "
         "'2024-02-10', 0, 60, 0)",
         "SELECT CAST(JZ AS INTEGER) FROM GDZCzhejiu",
         2950,
         QString()},
        {"account summary: a run carried after another workstation corrected a posted voucher's amounts",
         {"DELETE FROM ZhongZhang", kSummaryVouchers, kSummaryLines},
         [](db::Connection& a, const Meanwhile& meanwhile) { return summaryCarried(a, meanwhile); },
         "UPDATE CerDetail SET Debit_fs = 70 WHERE AutoNum = 2 AND RowsCount = 1; "
         "UPDATE CerDetail SET Credit_fs = 70 WHERE AutoNum = 2 AND RowsCount = 2",
         "SELECT CAST(sum(Debit) AS INTEGER) FROM ZhongZhang",
         170,
         QString()},
        {"account summary: a run carried after another workstation's posted voucher took a deleted one's number",
         {"DELETE FROM ZhongZhang", kSummaryVouchers, kSummaryLines},
         [](db::Connection& a, const Meanwhile& meanwhile) { return summaryCarried(a, meanwhile); },
         "DELETE FROM CerDetail WHERE AutoNum = 2; DELETE FROM CerGather WHERE AutoNum = 2; INSERT INTO CerGather (AutoNum, "
         "CerID, CerDate, ShenHeFlag, JiZhangFlag, JiZZFlag) VALUES (2, 2, '2024-03-07', 1, 1, 0); INSERT INTO CerDetail "
         "(AutoNum, RowsCount, ClassCate, Summary, Debit_fs, Credit_fs) VALUES (2, 1, '1001', '收', 30, 0), (2, 2, '5001', "
         "'收', 0, 30)",
         "SELECT CAST(sum(Debit) AS INTEGER) FROM ZhongZhang",
         130,
         QString()},
        {"posting: a run posted after another workstation cancelled an audit in it",
         {kPostingVouchers},
         [](db::Connection& a, const Meanwhile& meanwhile) { return runPosted(a, meanwhile); },
         "UPDATE CerGather SET ShenHeFlag = 0 WHERE CerID = 2",
         "SELECT sum(JiZhangFlag) FROM CerGather",
         0,
         QStringLiteral("当前凭证，不符合记账规则！")},
        {"posting: a run posted after another workstation's audited voucher took a deleted one's number",
         {kPostingVouchers},
         [](db::Connection& a, const Meanwhile& meanwhile) { return runPosted(a, meanwhile); },
         "DELETE FROM CerGather WHERE CerID = 2; INSERT INTO CerGather (AutoNum, CerID, CerDate, ShenHeFlag, JiZhangFlag) "
         "VALUES (3, 2, '2024-03-06', 1, 0)",
         "SELECT JiZhangFlag FROM CerGather WHERE AutoNum = 3",
         1,
         QString()},
        {"unposting: a voucher unposted after another workstation's posted voucher took its number unposts that voucher",
         {kPostingVouchers, "UPDATE CerGather SET JiZhangFlag = 1, JiZhang = '001[张三]'"},
         unpostTwo,
         "DELETE FROM CerGather WHERE CerID = 2; INSERT INTO CerGather (AutoNum, CerID, CerDate, ShenHeFlag, JiZhangFlag, "
         "JiZhang) VALUES (3, 2, '2024-03-07', 1, 1, '002[李四]')",
         "SELECT 10 * JiZhangFlag + length(JiZhang) FROM CerGather WHERE AutoNum = 3",
         0,
         QString()},
        {"unposting: a voucher unposted after another workstation checked it again unposts it, the checks standing",
         {kPostingVouchers, "UPDATE CerGather SET JiZhangFlag = 1, JiZhang = '001[张三]'",
          "INSERT INTO CerCheck (CerMonth, CerID, fenlusl, JiZhang) VALUES ('2024.3', 2, 1, 1)"},
         unpostTwo,
         "UPDATE CerCheck SET fenlusl = 0 WHERE CerID = 2",
         "SELECT 100 * JiZhangFlag + 10 * fenlusl + c.JiZhang FROM CerGather g JOIN CerCheck c ON c.CerID = g.CerID "
         "WHERE g.CerID = 2",
         0,
         QString()},
        {"unposting: a voucher unposted after another workstation unposted and posted it again",
         {kPostingVouchers, "UPDATE CerGather SET JiZhangFlag = 1, JiZhang = '001[张三]'"},
         [](db::Connection& a, const Meanwhile& meanwhile) {
             // This one asks for NoAuditRow by name, where unpostTwo accepts Done as well: no
             // check row is stored in this setup. Flag and poster's name are both cleared, so 10 *
             // 0 + 0 gives the expected 0.
             vouchers::PostingStore store(a, QDate(2024, 3, 15));
             store.rows(false);
             meanwhile();
             return store.unpost(2) == vouchers::PostingStore::Unposted::NoAuditRow ? QString() : QStringLiteral("other");
         },
         "UPDATE CerGather SET JiZhang = '002[李四]' WHERE CerID = 2",
         "SELECT 10 * JiZhangFlag + length(JiZhang) FROM CerGather WHERE CerID = 2",
         0,
         QString()},
        // Drafts, reports, the template register and data rights.
        {"draft registration: a new draft beside one registered meanwhile under its number",
         {kListedDraft},
         draftRegistration,
         "INSERT INTO HuiPiao (HuiPiaoHM, JinE, cState) VALUES ('HP-2', 300, '未到期')",
         "SELECT count(DISTINCT XH) FROM HuiPiao WHERE HuiPiaoHM = 'HP-2'",
         2,
         {}},
        {"draft registration: a new draft after the listed one was deleted and another registered",
         {kListedDraft},
         draftRegistration,
         kDraftReplaced,
         "SELECT count(DISTINCT XH) FROM HuiPiao WHERE JinE = 300 OR HuiPiaoHM = 'HP-2'",
         2,
         {}},
        {"draft transit: a draft corrected meanwhile goes in transit with the correction",
         {kListedDraft},
         draftInTransit,
         "UPDATE HuiPiao SET JinE = 150 WHERE HuiPiaoHM = 'HP-1'",
         "SELECT count(*) FROM HuiPiao WHERE JinE = 150 AND cState = '解付在途'",
         1,
         {}},
        {"draft transit: a draft paid meanwhile stays paid",
         {kListedDraft},
         draftInTransit,
         "UPDATE HuiPiao SET cState = '解付', TianXianJE = JinE WHERE HuiPiaoHM = 'HP-1'",
         "SELECT cState FROM HuiPiao",
         QStringLiteral("解付"),
         QStringLiteral("已经 解付")},
        {"draft transit: a draft deleted while listed leaves the one registered after it",
         {kListedDraft},
         draftInTransit,
         kDraftReplaced,
         "SELECT cState FROM HuiPiao",
         QStringLiteral("未到期"),
         QStringLiteral("已不存在")},
        {"report run settings: the page's settings beside a book given meanwhile",
         {kReportDef},
         reportRunSettings,
         "UPDATE ReportDef SET MoldBook = '季报.xlt'",
         "SELECT count(*) FROM ReportDef WHERE MoldBook = '季报.xlt' AND DateFormat = 'yyyy年MM月'",
         1,
         {}},
        {"report run settings: the page's settings go to the report of its name, replaced meanwhile",
         {kReportDef},
         reportRunSettings,
         kReportReplaced,
         "SELECT count(*) FROM ReportDef WHERE MoldBook = '年报.xlt' AND DateFormat = 'yyyy年MM月'",
         1,
         {}},
        {"report parameters: the page's rows replace a row changed meanwhile",
         {kReportDef, kNoParameterRows, kParameterRow},
         reportParameters,
         "UPDATE ReportDefChild SET val1 = '天津市.xls'",
         "SELECT count(*) FROM ReportDefChild WHERE val1 IN ('天津.xls', '北京.xls')",
         2,
         {}},
        {"report parameters: the page's rows replace those of a report that took the name meanwhile",
         {kReportDef, kNoParameterRows, kParameterRow},
         reportParameters,
         "DELETE FROM ReportDefChild; DELETE FROM ReportDef; INSERT INTO ReportDef (ClassName, ReportName, MoldBook, "
         "MoldDescribe, ReportSave, DateFormat, ReportQuShu) VALUES ('月报', '资产表', '年报.xlt', '年度', ' ', ' ', 1); "
         "INSERT INTO ReportDefChild (ClassName, ReportName, val0, val1, val2, val3) "
         "VALUES ('月报', '资产表', 'Sheet1', '年报.xls', 'NB', ' ')",
         "SELECT count(*) FROM ReportDefChild",
         2,
         {}},
        {"report definition: an edit's save beside run settings saved meanwhile",
         {kReportDef},
         reportDefinitionSave,
         "UPDATE ReportDef SET DateFormat = 'yyyy-MM'",
         "SELECT count(*) FROM ReportDef WHERE DateFormat = 'yyyy-MM' AND MoldBook = '新月报.xlt'",
         1,
         {}},
        {"report definition: an edit's save over a report that took the name meanwhile",
         {kReportDef},
         reportDefinitionSave,
         kReportReplaced,
         "SELECT MoldBook FROM ReportDef",
         QStringLiteral("年报.xlt"),
         kMoved},
        {"report definition: an edit's save of one deleted meanwhile",
         {kReportDef},
         reportDefinitionSave,
         "DELETE FROM ReportDef",
         "SELECT count(*) FROM ReportDef",
         0,
         reports::kReportMissing},
        {"template register: a book registered meanwhile under its name",
         {kNoMolds},
         [](db::Connection& a, const Meanwhile& meanwhile) {
             // B's book differs from A's only in letter case and has to count as the same name.
             // A's registration is refused, and SHEET9 stays the only template.
             reports::MoldStore store(a);
             store.all();
             meanwhile();
             return store.registerBook(QStringLiteral("月报.xlt"), QStringLiteral("/报表"), {QStringLiteral("Sheet1")}).message;
         },
         "INSERT INTO mold (模板册名, 模板册路径, 模板名) VALUES ('月报.XLT', '/报表', 'SHEET9')",
         "SELECT 模板名 FROM mold",
         QStringLiteral("SHEET9"),
         QStringLiteral("模板册名重复！")},
        {"template register: a template added to the book meanwhile",
         {kNoMolds, kMoldTemplate},
         [](db::Connection& a, const Meanwhile& meanwhile) {
             // The book is there in both views; only the second template is new. SHEET2 and Sheet2
             // count as one, so A's add is refused and two rows remain.
             reports::MoldStore store(a);
             store.all();
             meanwhile();
             return store.addTemplate(QStringLiteral("月报.xlt"), QStringLiteral("/报表"), QStringLiteral("Sheet2")).message;
         },
         "INSERT INTO mold (模板册名, 模板册路径, 模板名) VALUES ('月报.XLT', '/报表', 'SHEET2')",
         "SELECT count(*) FROM mold",
         2,
         QStringLiteral("报表模板已存在，请检查核实。")},
        {"template register: a removal of a template removed and added again meanwhile",
         {kNoMolds, kMoldTemplate},
         templateRemoval,
         "DELETE FROM mold; INSERT INTO mold (模板册名, 模板册路径, 模板名) VALUES ('月报.XLT', '/报表', 'SHEET1')",
         "SELECT count(*) FROM mold",
         0,
         {}},
        {"template register: a removal of a template removed meanwhile",
         {kNoMolds, kMoldTemplate},
         templateRemoval,
         "DELETE FROM mold",
         "SELECT count(*) FROM mold",
         0,
         reports::kReportMissing},
        {"data rights: a grant of a right granted meanwhile with its makers",
         {},
         auditRightGrant,
         "INSERT INTO PJlxQX (AccountID, PJlx, PJlxName, iswl, LX, RYIDlist) VALUES ('003', '1001', '销售单', 1, 1, '004,')",
         "SELECT RYIDlist FROM PJlxQX",
         QStringLiteral("004,"),
         {}},
        {"data rights: a revoke of a right whose makers changed meanwhile",
         {kAuditRight},
         auditRightRevoke,
         "UPDATE PJlxQX SET RYIDlist = '004,' WHERE AccountID = '003'",
         "SELECT count(*) FROM PJlxQX",
         0,
         {}},
        {"data rights: a revoke of a right revoked and granted again meanwhile",
         {kAuditRight},
         auditRightRevoke,
         "DELETE FROM PJlxQX; INSERT INTO PJlxQX (AccountID, PJlx, PJlxName, iswl, LX, RYIDlist) "
         "VALUES ('003', '1001', '销售单', 1, 1, '005,')",
         "SELECT count(*) FROM PJlxQX",
         0,
         {}},
        {"make rights: the preferred mark beside a name changed meanwhile",
         {kMakeRight},
         preferredMark,
         "UPDATE PJlxQX SET PJlxName = '销售单据'",
         "SELECT count(*) FROM PJlxQX WHERE PJlxName = '销售单据' AND iswl = 1",
         1,
         {}},
        {"make rights: the preferred mark on a right revoked and granted again meanwhile",
         {kMakeRight},
         preferredMark,
         "DELETE FROM PJlxQX; INSERT INTO PJlxQX (AccountID, PJlx, PJlxName, iswl, LX) VALUES ('003', '1001', '销售单据', 0, 0)",
         "SELECT count(*) FROM PJlxQX WHERE PJlxName = '销售单据' AND iswl = 1",
         1,
         {}},
        // The receipts, the refunds and the tabs that open accounts.
        {"refund: a delete of one whose number a new refund took while asked",
         {kPartner, kRefund},
         refundDelete,
         "DELETE FROM Receipt WHERE PJHM = 'TK24030002'; INSERT INTO Receipt (PJHM, SDRQ, SDDW, SDKM, JinE, ZFDW, ZFKM, "
         "BeiZhu, KuanXiangLB, IsPrint, ZF, Flag, IsChenDui, MKJS, CerHM) VALUES ('TK24030002', '2024-03-21', 1, '1122', 80, "
         "0, '1001', '多收款', 2, 0, 0, 0, 0, 0, '')",
         "SELECT JinE FROM Receipt WHERE PJHM = 'TK24030002'",
         80,
         kMoved},
        {"refund: a delete of one corrected while asked",
         {kPartner, kRefund},
         refundDelete,
         "UPDATE Receipt SET JinE = 250 WHERE PJHM = 'TK24030002'",
         "SELECT JinE FROM Receipt WHERE PJHM = 'TK24030002'",
         250,
         kMoved},
        {"refund: a delete of one whose partner was renamed while asked goes",
         {kPartner, kRefund},
         refundDelete,
         "UPDATE IDWldw SET Name = '华东集团' WHERE ID = 1",
         "SELECT count(*) FROM Receipt",
         0,
         QString()},
        {"refund: a delete of one deleted while asked",
         {kPartner, kRefund},
         refundDelete,
         "DELETE FROM Receipt WHERE PJHM = 'TK24030002'",
         "SELECT count(*) FROM Receipt",
         0,
         documents::RefundStore::kGone},
        {"refund: a delete of one vouchered while asked",
         {kPartner, kRefund},
         refundDelete,
         "UPDATE Receipt SET CerHM = '202403-4', IsPrint = 1 WHERE PJHM = 'TK24030002'",
         "SELECT CerHM FROM Receipt WHERE PJHM = 'TK24030002'",
         QStringLiteral("202403-4"),
         QStringLiteral("当前退款已做凭证，不得删除！")},
        {"refund: a delete of one confirmed while asked goes, its confirmation not counting",
         {kPartner, kRefund},
         refundDelete,
         "UPDATE Receipt SET IsPrint = 1 WHERE PJHM = 'TK24030002'",
         "SELECT count(*) FROM Receipt",
         0,
         QString()},
        {"project: an attach to one whose ID a new project took since the tree was filled",
         {kProject},
         projectAttach,
         "DELETE FROM XMHS_ID WHERE ID = 1; INSERT INTO XMHS_ID (ID, Name, ZJM) VALUES (1, '二号楼', 'EHL')",
         "SELECT count(*) FROM ItemCate",
         0,
         kMoved},
        {"project: an attach to one renamed since the tree was filled",
         {kProject},
         projectAttach,
         "UPDATE XMHS_ID SET Name = '一号楼东' WHERE ID = 1",
         "SELECT count(*) FROM ItemCate",
         0,
         kMoved},
        {"project: an attach to one given a new mnemonic since the tree was filled attaches it, the mnemonic standing",
         {kProject},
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
        {"partner sub-account: an attach of one renamed since the tab was filled",
         {kPartner, kControlAccount},
         partnerAttach,
         "UPDATE IDWldw SET Name = '华东集团' WHERE ID = 1",
         "SELECT count(*) FROM Category WHERE Detail = 1",
         0,
         accounts::PartnerSubAccounts::kPartnerGone},
        {"receipt confirmation: a confirm of one corrected since its notice was printed",
         {kPartner, kReceipt},
         receiptConfirm,
         "UPDATE Receipt SET JinE = 1500 WHERE PJHM = '0000101'",
         "SELECT IsPrint FROM Receipt WHERE PJHM = '0000101'",
         0,
         kMoved},
        {"receipt confirmation: a confirm of one replaced under its number since its notice was printed",
         {kPartner, kReceipt},
         receiptConfirm,
         kReceiptReplaced,
         "SELECT IsPrint FROM Receipt WHERE PJHM = '0000101'",
         0,
         kMoved},
        {"receipt confirmation: a confirm of one deleted since its notice was printed",
         {kPartner, kReceipt},
         receiptConfirm,
         "DELETE FROM Receipt WHERE PJHM = '0000101'",
         "SELECT count(*) FROM Receipt",
         0,
         QStringLiteral("没有要确认的记录！")},
        {"receipt void: a void of one corrected while asked",
         {kPartner, kReceipt},
         receiptVoid,
         "UPDATE Receipt SET JinE = 1500 WHERE PJHM = '0000101'",
         "SELECT ZF FROM Receipt WHERE PJHM = '0000101'",
         0,
         kMoved},
        {"receipt void: a void of one replaced under its number while asked",
         {kPartner, kReceipt},
         receiptVoid,
         "DELETE FROM Receipt WHERE PJHM = '0000101'; INSERT INTO Receipt (PJHM, SDRQ, SDDW, SDKM, IsChenDui, JinE, ZFDW, "
         "XJLL, ZFKM, XiFu, BeiZhu, IsPrint, Flag, MKJS, KuanXiangLB, ZF) VALUES ('0000101', '2024-03-22', 1, '1122', 0, "
         "1200, 0, 0, '1001', '预收款', '', 0, 0, 0, 1, 0)",
         "SELECT ZF FROM Receipt WHERE PJHM = '0000101'",
         0,
         kMoved},
        {"receipt void: a void of one confirmed while asked",
         {kPartner, kReceipt},
         receiptVoid,
         "UPDATE Receipt SET IsPrint = 1 WHERE PJHM = '0000101'",
         "SELECT ZF FROM Receipt WHERE PJHM = '0000101'",
         0,
         kMoved},
        {"report group: a rename of one renamed meanwhile, another group made under its name, renames that one",
         {kReportDef,
          "INSERT INTO ReportDef (ClassName, ReportName, MoldBook, MoldDescribe, ReportSave, DateFormat, ReportQuShu) "
          "VALUES ('新组', '利润表', '利润表.xlt', ' ', ' ', ' ', 1)"},
         groupRename,
         "UPDATE ReportDef SET ClassName = CASE ClassName WHEN '月报' THEN '季报' ELSE '月报' END",
         "SELECT count(*) FROM ReportDef WHERE (ReportName = '资产表' AND ClassName = '季报') "
         "OR (ReportName = '利润表' AND ClassName = '年报')",
         2,
         QString()},
        {"report group: a rename of one renamed meanwhile is not found",
         {kReportDef},
         groupRename,
         "UPDATE ReportDef SET ClassName = '季报'",
         "SELECT ClassName FROM ReportDef",
         QStringLiteral("季报"),
         reports::kReportMissing},
        {"receipt acknowledgement: an 打印 of one corrected since the list showed it",
         {kPartner, kReceipt},
         receiptAcknowledge,
         "UPDATE Receipt SET JinE = 1500 WHERE PJHM = '0000101'",
         "SELECT IsPrint FROM Receipt WHERE PJHM = '0000101'",
         0,
         kMoved},
        {"receipt acknowledgement: an 打印 of one deleted since the list showed it",
         {kPartner, kReceipt},
         receiptAcknowledge,
         "DELETE FROM Receipt WHERE PJHM = '0000101'",
         "SELECT count(*) FROM Receipt",
         0,
         documents::ReceiptStore::kGone},
        {"receipt acknowledgement: an 打印 of one replaced under its number since the list showed it",
         {kPartner, kReceipt},
         receiptAcknowledge,
         kReceiptReplaced,
         "SELECT IsPrint FROM Receipt WHERE PJHM = '0000101'",
         0,
         kMoved},
        {"receipt book: a delete of one whose key a new book took while asked",
         {kBook},
         bookDelete,
         kBookReplaced,
         "SELECT count(*) FROM ShouJvGL",
         1,
         kMoved},
        {"receipt book: a delete of one used while asked",
         {kBook},
         bookDelete,
         "UPDATE ShouJvGL SET NextHM = '0000102' WHERE ID = 1",
         "SELECT NextHM FROM ShouJvGL WHERE ID = 1",
         QStringLiteral("0000102"),
         QString()},
        {"receipt book: a return of one whose key a new book took while asked",
         {kBook},
         bookReturn,
         kBookReplaced,
         "SELECT count(*) FROM ShouJvGL WHERE HuiSouflag = 1",
         0,
         kMoved},
        {"receipt book: a return of a used-up book another cashier returned while asked keeps that return",
         {kBook},
         listedBookReturn,
         "UPDATE ShouJvGL SET NextHM = '0000126', HuiSouflag = 1, huisouuser = '乙' WHERE ID = 1",
         "SELECT count(*) FROM ShouJvGL WHERE HuiSouflag = 1 AND huisouuser = '乙'",
         1,
         kMoved},
        {"receipt book: a return of a used-up book still unreturned marks it",
         {kBook},
         listedBookReturn,
         "UPDATE ShouJvGL SET NextHM = '0000126' WHERE ID = 1",
         "SELECT count(*) FROM ShouJvGL WHERE HuiSouflag = 1 AND huisouuser = '甲'",
         1,
         QString()},
        {"receipt book: a return of one used while asked marks it, its next number standing",
         {kBook},
         bookReturn,
         "UPDATE ShouJvGL SET NextHM = '0000103' WHERE ID = 1",
         "SELECT count(*) FROM ShouJvGL WHERE HuiSouflag = 1 AND NextHM = '0000103'",
         1,
         QString()},
        {"receipt book: a save of the number another cashier's save took",
         {kPartner, kBook},
         receiptRegister,
         "UPDATE ShouJvGL SET NextHM = '0000102' WHERE ID = 1",
         "SELECT NextHM FROM ShouJvGL WHERE ID = 1",
         QStringLiteral("0000102"),
         documents::ReceiptStore::takenText(QStringLiteral("0000101"))},
        {"receipt book: a save from a book whose key a new book took",
         {kPartner, kBook},
         receiptRegister,
         "UPDATE ShouJvGL SET KaiShiHM = '0000201', JieZhiHM = '0000225', NextHM = '0000201' WHERE ID = 1",
         "SELECT NextHM FROM ShouJvGL WHERE ID = 1",
         QStringLiteral("0000201"),
         documents::ReceiptStore::takenText(QStringLiteral("0000101"))},
        {"receipt book: an issue of a book another workstation issued meanwhile",
         {},
         bookIssue,
         "INSERT INTO ShouJvGL (NianDu, KaiShiHM, JieZhiHM, NextHM, LoginUser) VALUES (2024, '0000201', '0000225', '0000209', "
         "'乙')",
         "SELECT NextHM FROM ShouJvGL",
         QStringLiteral("0000209"),
         QStringLiteral("票号有重复的")},
        {"receipt book: an issue after another book took the next key meanwhile",
         {},
         bookIssue,
         "INSERT INTO ShouJvGL (NianDu, KaiShiHM, JieZhiHM, NextHM, LoginUser) "
         "VALUES (2024, '0000126', '0000150', '0000126', '乙')",
         "SELECT count(*) FROM ShouJvGL WHERE LoginUser = '乙' OR KaiShiHM = '0000201'",
         2,
         QString()},
        {"refund: a registration after another took the month's next number",
         {kPartner},
         refundRegister,
         "INSERT INTO Receipt (PJHM, SDRQ, SDDW, SDKM, JinE, ZFDW, ZFKM, BeiZhu, KuanXiangLB, IsPrint, ZF, Flag, IsChenDui, "
         "MKJS, CerHM) VALUES ('TK24030001', '2024-03-20', 1, '1122', 70, 0, '1001', '乙的', 2, 0, 0, 0, 0, 0, '')",
         "SELECT count(*) FROM Receipt WHERE (PJHM = 'TK24030001' AND BeiZhu = '乙的') OR (PJHM = 'TK24030002' AND JinE = 50)",
         2,
         QString()},
        {"refund: a registration after the month's refunds were deleted numbers from what stands",
         {kPartner, kRefund},
         refundRegister,
         "DELETE FROM Receipt WHERE PJHM = 'TK24030002'",
         "SELECT count(*) FROM Receipt WHERE PJHM = 'TK24030001' AND JinE = 50",
         1,
         QString()},
        {"acceptance take-in: bills for a receipt corrected meanwhile",
         {kPartner, kReceipt},
         billsTakeIn,
         "UPDATE Receipt SET JinE = 1500 WHERE PJHM = '0000101'",
         "SELECT count(*) FROM ChenDuiChild",
         0,
         documents::AcceptanceBatchWriter::kSumDiffers},
        {"acceptance take-in: bills for a receipt given bills meanwhile",
         {kPartner, kReceipt},
         billsTakeIn,
         "UPDATE Receipt SET IsChenDui = 1, ChenDuiBH = 'CD24030009' WHERE PJHM = '0000101'",
         "SELECT ChenDuiBH FROM Receipt WHERE PJHM = '0000101'",
         QStringLiteral("CD24030009"),
         documents::AcceptanceBatchWriter::kReceiptTaken},
        {"acceptance take-in: bills for a receipt deleted meanwhile",
         {kPartner, kReceipt},
         billsTakeIn,
         "DELETE FROM Receipt WHERE PJHM = '0000101'",
         "SELECT count(*) FROM ChenDuiChild",
         0,
         documents::AcceptanceBatchWriter::kReceiptTaken},
        {"acceptance take-in: bills for a receipt whose payer was changed meanwhile",
         {kPartner, kReceipt},
         billsTakeIn,
         "UPDATE Receipt SET SDDW = 2 WHERE PJHM = '0000101'",
         "SELECT count(*) FROM ChenDuiChild",
         0,
         documents::AcceptanceBatchWriter::kReceiptTaken},
        {"acceptance take-in: a batch after another took the month's next batch number",
         {kPartner, kReceipt},
         billsTakeIn,
         "INSERT INTO ChenDuiMain (ChenDuiBH, YongHu, LoginUser) VALUES ('CD24030001', 1, '乙')",
         "SELECT ChenDuiBH FROM Receipt WHERE PJHM = '0000101'",
         QStringLiteral("CD24030002"),
         QString()},
        {"acceptance stock: a release of a bill released meanwhile",
         {kBatch, kStockBill},
         billRelease,
         "UPDATE ChenDuiChild SET IsCK = 3, ZFUser = '乙' WHERE ChenDuiCBH = 'CD240300011'",
         "SELECT ZFUser FROM ChenDuiChild",
         QStringLiteral("乙"),
         documents::AcceptanceStock::releasedText(QStringLiteral("CD240300011"))},
        {"acceptance stock: a release of a bill deleted meanwhile",
         {kBatch, kStockBill},
         billRelease,
         "DELETE FROM ChenDuiChild WHERE ChenDuiCBH = 'CD240300011'",
         "SELECT count(*) FROM ChenDuiChild",
         0,
         documents::AcceptanceStock::releasedText(QStringLiteral("CD240300011"))},
        {"acceptance stock: a release of a bill corrected meanwhile releases it, the correction standing",
         {kBatch, kStockBill},
         billRelease,
         "UPDATE ChenDuiChild SET PiaoHao = 'P2', BeiZhu = '改' WHERE ChenDuiCBH = 'CD240300011'",
         "SELECT count(*) FROM ChenDuiChild WHERE PiaoHao = 'P2' AND IsCK = 1 AND BeiZhu LIKE '%改'",
         1,
         QString()},
        {"acceptance stock: a delete of a void receipt's bills, one corrected meanwhile, deletes them all",
         {kBatch, kStockBill, kReceipt, "UPDATE Receipt SET ZF = 1, IsChenDui = 1, ChenDuiBH = 'CD24030001'"},
         [](db::Connection& a, const Meanwhile& meanwhile) {
             // The void receipt is looked up before the question, since only then may the bills of
             // its batch be deleted. The delete goes by the batch number, so a bill corrected
             // meanwhile goes too, and the one bill gives the expected count of 1.
             documents::AcceptanceStock stock(a);
             if (!stock.voidReceiptOf(QStringLiteral("CD24030001")))
                 return QStringLiteral("refused before the question");
             meanwhile();
             return stock.deleteBills(QStringLiteral("CD24030001")) == 1 ? QString() : QStringLiteral("nothing deleted");
         },
         "UPDATE ChenDuiChild SET PiaoHao = 'P2' WHERE ChenDuiCBH = 'CD240300011'",
         "SELECT count(*) FROM ChenDuiChild",
         0,
         QString()},
    };
    return cases;
}

// What the cases write, emptied before each.
const char* const kTables[] = {
    "GDZCDJB",        "GDZCgzl",      "GDZCsybm",        "GDZChskm",        "jxcPingZhong",   "sldgZHiBiao",   "Receipt",
    "DBck_ID",        "CerDetail",    "sldgjichubiaoMB", "sldgJiChuBiaoLX", "GDZClbb",        "GDZCbddm",      "IDWldw",
    "XMHS_ID",        "jxcPiaojuLX",  "DeptDef",         "HPErrAsk",        "cashrunoffName", "cashItemName",  "HuiPiao",
    "PJlxQX",         "FzhsQX",       "Category",        "ChenDuiChild",    "DWXX",           "IDSummary",     "InCostmer",
    "jxcCerMoldName", "jxcCerMold",   "DBBankAccount",   "CerGather",       "GDZCjianshao",   "CerTempFather", "CerTempChild",
    "AutoCerFather",  "AutoCerChild", "CerCheck",        "ItemCate",        "ReportDef",      "CateQCSurplus", "CateCodeXH",
    "ShouJvGL",       "ChenDuiMain"};
// The audited documents and sheets, with their lines.
const char* const kAuditedTables[] = {"jxcXiaoShouMaster", "jxcXiaoShouChild", "sldgjichubiaoMaster", "sldgjichubiaoChild"};

// DbTest supplies the first connection through account() and the second one through
// otherWorkstation(). The parameter is the engine, so the whole table runs once on each.
class StaleRecordEditsTest : public qm::testing::DbTest {
protected:
    void run(const StaleCase& c)
    {
        // The two lists are arrays of different length, which spans let one loop walk through.
        // They are emptied at the start and not at the end, so whatever a failed row left behind
        // does not reach the next one.
        for (const std::span<const char* const> tables :
             {std::span<const char* const>(kTables), std::span<const char* const>(kAuditedTables)})
            for (const char* table : tables)
                qm::testing::locked(account()).execute(QStringLiteral("DELETE FROM ") + QString::fromLatin1(table));
        // The statements run in the order written, after the emptying. A setup may therefore
        // insert a row and then update it, or begin with a DELETE for a table the lists do not
        // name.
        for (const char* sql : c.setup)
            qm::testing::locked(account()).execute(QString::fromUtf8(sql));
        // Opened after the setup has been stored and kept until the end of the row, so that B
        // works on a connection of its own throughout.
        const auto other = otherWorkstation();
        // B's change may take several statements, "; " between them.
        const QString refusal = c.edit(account(), [&] {
            // The statements run one after another as B's change. A replacement is thus a DELETE
            // followed by an INSERT, and A's next step comes only after the last of them.
            for (const QString& statement : QString::fromUtf8(c.other).split(QStringLiteral("; ")))
                qm::testing::locked(*other).execute(statement);
        });
        EXPECT_EQ(refusal, c.refusal);
        // Read on A's connection after the write has returned. This is the second half of each
        // case: a store could answer the right refusal and still have written something.
        const QVariant stands = account().scalar(QString::fromUtf8(c.stands));
        EXPECT_EQ(db::RowSet::toText(stands), db::RowSet::toText(c.expected));
    }
};

// A row that throws (a read refused where the case expected a record, a failed statement) fails
// alone under its name, and the rows after it still run.
TEST_P(StaleRecordEditsTest, EveryEditRefusesARecordMovedSinceItsRead)
{
    // All rows run within one test per engine. The trace gives the row's name to each failure, as
    // the comparisons in run() do not know which row they belong to.
    for (const StaleCase& c : staleCases()) {
        SCOPED_TRACE(c.name);
        try {
            run(c);
        } catch (const std::exception& e) {
            ADD_FAILURE() << c.name << ": threw " << e.what();
        }
        // Checked after each row, also after one that threw. A lock left behind would block the
        // other workstation's writes in the rows that follow and make them fail for a reason that
        // is not theirs.
        EXPECT_FALSE(account().writeLocked()) << "the refused write kept its lock";
    }
}

QM_INSTANTIATE_ENGINES(StaleRecordEditsTest);

} // namespace
