// Two workstations on a record a voucher line names: A picks it for a line (an account, a project,
// a warehouse, a cash-flow name, a dimension's item, a department, a draft); B deletes it through
// its own window's store, which allows it while no line uses it; then A saves, as a new voucher,
// as an edit of a stored one, or as lines appended to one. A is refused with the record named and
// nothing written, so no line names a record that is gone (its key comes back with the next
// record added). The other way round, A's save first, B's delete is refused. On each engine.

#include "accounts/chart/ChartStore.h"
#include "accounts/dimensions/CashFlowStore.h"
#include "accounts/dimensions/ItemTableStore.h"
#include "accounts/dimensions/ProjectStore.h"
#include "common/lists/ReferencedRecords.h"
#include "documents/drafts/DraftRegisterStore.h"
#include "platform/db/Transaction.h"
#include "platform/testing/LockedWrites.h"
#include "schema/DimensionRegistry.h"
#include "vouchers/common/VoucherAsRead.h"
#include "vouchers/common/VoucherWriter.h"
#include "vouchers/tests/DeskFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace qm::vouchers {
namespace {

struct ReferenceCase {
    const char* name;
    // The record, made afresh for the row.
    std::vector<const char*> setup;
    // The line A writes, naming the record as A's window picked it.
    std::function<void(VoucherLineDraft&)> pick;
    // B's delete through its store on its own connection; answers its refusal, empty when it deleted.
    std::function<QString(db::Connection& b)> remove;
    const char* uses; // the lines that name the record
    QString refusal;  // A's, when the record went first
    QString inUse;    // B's, when A's line came first
};

QString joined(const QStringList& refusals)
{
    return refusals.join(u'\n');
}

QString itemDelete(db::Connection& b, const char* table, int id)
{
    accounts::ItemTableStore store(b, QString::fromLatin1(table), true);
    const std::optional<accounts::ItemTableStore::Item> shown = store.item(id);
    return shown ? joined(store.remove(*shown, shown->name)) : QStringLiteral("gone before the delete");
}

const std::vector<ReferenceCase>& referenceCases()
{
    static const std::vector<ReferenceCase> cases = {
        {"an account",
         {"DELETE FROM Category WHERE Code = '1406'",
          "INSERT INTO Category (Code, CodeXH, Name, PathName, Layering, Type, Detail) "
          "VALUES ('1406', '1406', '发出商品', '发出商品', 1, 1, 1)"},
         [](VoucherLineDraft& l) { l.CateCode = QStringLiteral("1406"); },
         [](db::Connection& b) {
             return accounts::ChartStore(b).remove(QStringLiteral("1406"), [](const QString&) { return true; }).message;
         },
         "SELECT count(*) FROM CerDetail WHERE ClassCate = '1406'",
         QStringLiteral("科目 [1406] 已被其他用户删除，不能保存。"),
         QStringLiteral("此科目 1406 已生成凭证，不能删除！")},
        {"a cash-flow name",
         {"DELETE FROM cashrunoffName WHERE cashRunoffID = 7",
          "INSERT INTO cashrunoffName (cashRunoffID, cashItemID, cashRunoffName, direction, Lock) VALUES (7, 1, '其他收款', 0, "
          "0)"},
         [](VoucherLineDraft& l) {
             l.CashRunOff = 7;
             l.CashRunOffName = QStringLiteral("其他收款");
         },
         [](db::Connection& b) {
             accounts::CashFlowStore store(b);
             return store.removeName(*store.name(1, 7), QStringLiteral("其他收款")).message;
         },
         "SELECT count(*) FROM CerDetail WHERE CashRun_ID = 7",
         QStringLiteral("现金流量项目 [其他收款] 已被其他用户删除，不能保存。"),
         QStringLiteral("此现金流量项目已经使用,不能执行删除操作!")},
        {"a project",
         {"DELETE FROM XMHS_ID WHERE ID = 8", "INSERT INTO XMHS_ID (ID, Name, ZJM) VALUES (8, '二号工程', 'EHGC')"},
         [](VoucherLineDraft& l) {
             l.Item = 8;
             l.ItemName = QStringLiteral("二号工程");
         },
         [](db::Connection& b) {
             accounts::ProjectStore store(b);
             return joined(store.remove(*store.project(8)));
         },
         "SELECT count(*) FROM CerDetail WHERE xmhs_ID = 8",
         QStringLiteral("项目 [二号工程] 已被其他用户删除，不能保存。"),
         QStringLiteral("此项目 [二号工程] 已经在凭证中使用,不能执行删除操作!")},
        // A program's line carries no names: the record is told by its number.
        {"a warehouse named by its number",
         {"DELETE FROM DBck_ID WHERE ID = 9", "INSERT INTO DBck_ID (ID, Name) VALUES (9, '西库')"},
         [](VoucherLineDraft& l) { l.CKID = 9; },
         [](db::Connection& b) { return itemDelete(b, "DBck_ID", 9); },
         "SELECT count(*) FROM CerDetail WHERE DBck_ID = 9",
         QStringLiteral("仓库 [编号 9] 已被其他用户删除，不能保存。"),
         QStringLiteral("此项 [西库] 已经在凭证中使用,不能执行删除操作!")},
        {"a dimension's item",
         {"DELETE FROM dimA WHERE ID = 11", "INSERT INTO dimA (ID, Name) VALUES (11, '甲十一')"},
         [](VoucherLineDraft& l) {
             l.dimensions = {{QStringLiteral("dimA"), 11, QStringLiteral("甲十一")}};
         },
         [](db::Connection& b) { return itemDelete(b, "dimA", 11); },
         "SELECT count(*) FROM CerDetail WHERE dimA = 11",
         QStringLiteral("甲项目 [甲十一] 已被其他用户删除，不能保存。"),
         QStringLiteral("此项 [甲十一] 已经在凭证中使用,不能执行删除操作!")},
        {"a department",
         {"DELETE FROM BMHS_ID WHERE ID = 12", "INSERT INTO BMHS_ID (ID, Name) VALUES (12, '销售部')"},
         [](VoucherLineDraft& l) {
             l.dimensions = {{QStringLiteral("BMHS_ID"), 12, QStringLiteral("销售部")}};
         },
         [](db::Connection& b) { return itemDelete(b, "BMHS_ID", 12); },
         "SELECT count(*) FROM CerDetail WHERE BMHS_ID = 12",
         QStringLiteral("部门 [销售部] 已被其他用户删除，不能保存。"),
         QStringLiteral("此项 [销售部] 已经在凭证中使用,不能执行删除操作!")},
        {"a draft",
         {"DELETE FROM HuiPiao",
          "INSERT INTO HuiPiao (XH, HuiPiaoHM, ChengDuiDW, ShouDaoRQ, DaoQiRQ, JinE, cState, LoginUser, LoginDate) "
          "VALUES (1, 'HP-1', '工行承兑', '2024-03-10', '2024-06-08', 100, '未到期', '乙', '2024-03-10')"},
         [](VoucherLineDraft& l) {
             l.CateCode = QStringLiteral("1121");
             l.HPGL = true;
             l.HPXH = QStringLiteral("1");
             l.HPHM = QStringLiteral("HP-1");
         },
         [](db::Connection& b) {
             documents::DraftRegisterStore store(b);
             return store.remove(1, store.read(1)->stamp) == documents::DeleteRefusal::None
                        ? QString()
                        : QStringLiteral("当前汇票存在凭证关联,不能被删除!");
         },
         "SELECT count(*) FROM CerDetail WHERE HuiPiaoHM = 'HP-1'",
         QStringLiteral("汇票 [HP-1] 已被其他用户删除，不能保存。"),
         QStringLiteral("当前汇票存在凭证关联,不能被删除!")},
    };
    return cases;
}

enum class Save { Add, Edit, Append };

class VoucherReferencesTest : public testing::DeskTest {
protected:
    void SetUp() override
    {
        DeskTest::SetUp();
        addStockChart();
        schema::DimensionRegistry(db()).createDimension(QStringLiteral("部门核算"), QStringLiteral("BMHS_ID"));
        addAccount({QStringLiteral("1121"), QStringLiteral("应收票据"), {QStringLiteral("HPGL")}});
        qm::testing::locked(db()).execute(
            QStringLiteral("INSERT INTO cashItemName (cashItemID, cashItemName, Lock) VALUES (1, '经营活动', 0)"));
    }

    // A's line of 50 on the stock account, naming the row's record, and its balancing line.
    static std::vector<VoucherLineDraft> pickedLines(const ReferenceCase& c)
    {
        VoucherLineDraft picked = testing::draftLine(QStringLiteral("1405"), 50, 0, QStringLiteral("领料"));
        c.pick(picked);
        return {picked, testing::draftLine(QStringLiteral("5001"), 0, 50, QStringLiteral("领料"))};
    }

    static VoucherDraft voucherOf(std::vector<VoucherLineDraft> lines)
    {
        VoucherDraft d;
        d.CerDate = QDate(2024, 3, 15);
        d.ZhiDan = QStringLiteral("001[张三]");
        d.lines = std::move(lines);
        return d;
    }

    void begin(const ReferenceCase& c)
    {
        for (const char* sql : {"DELETE FROM CerDetail", "DELETE FROM CerGather"})
            qm::testing::locked(db()).execute(QString::fromLatin1(sql));
        for (const char* sql : c.setup)
            qm::testing::locked(db()).execute(QString::fromUtf8(sql));
    }

    // A stored voucher of two lines for the edit and the append, as A's window read it.
    int storedVoucher(db::ReadStamp& read)
    {
        const WriteResult stored = VoucherWriter(db()).add(
            voucherOf({testing::draftLine(QStringLiteral("1001"), 100, 0), testing::draftLine(QStringLiteral("5001"), 0, 100)}));
        EXPECT_TRUE(stored.written()) << stored.result.message.toStdString();
        read = VoucherAsRead::of(db(), stored.autoNum);
        return stored.autoNum;
    }

    // B deletes the record after A picked it; A's save is refused and writes nothing.
    void deletedBeforeTheSave(const ReferenceCase& c, Save save)
    {
        begin(c);
        db::ReadStamp read;
        const int autoNum = save == Save::Add ? 0 : storedVoucher(read);
        const std::vector<VoucherLineDraft> lines = pickedLines(c);
        const auto other = otherWorkstation();
        EXPECT_EQ(c.remove(*other), QString()) << "no line used the record yet";

        VoucherWriter writer(db());
        WriteResult result;
        if (save == Save::Add) {
            result = writer.add(voucherOf(lines));
        } else if (save == Save::Edit) {
            std::vector<VoucherLineDraft> edited = {testing::draftLine(QStringLiteral("1001"), 100, 0),
                                                    testing::draftLine(QStringLiteral("5001"), 0, 100)};
            edited.insert(edited.end(), lines.begin(), lines.end());
            result = writer.edit(autoNum, voucherOf(edited), read);
        } else {
            VoucherAppend more;
            for (const VoucherLineDraft& l : lines)
                more.lines.push_back({l, {}});
            result = writer.append(autoNum, more, read);
        }
        EXPECT_FALSE(result.written());
        EXPECT_EQ(result.result.message, c.refusal);
        EXPECT_FALSE(db().writeLocked()) << "the refused write kept its lock";
        EXPECT_EQ(value(QString::fromLatin1(c.uses)).toInt(), 0) << "a line names the record deleted";
        EXPECT_EQ(count(QStringLiteral("CerGather")), save == Save::Add ? 0 : 1);
        EXPECT_EQ(count(QStringLiteral("CerDetail")), save == Save::Add ? 0 : 2) << "the stored voucher stays as it was";
    }
};

TEST_P(VoucherReferencesTest, ANewVoucherNamingARecordDeletedMeanwhileIsRefused)
{
    for (const ReferenceCase& c : referenceCases()) {
        SCOPED_TRACE(c.name);
        deletedBeforeTheSave(c, Save::Add);
    }
}

TEST_P(VoucherReferencesTest, AnEditNamingARecordDeletedMeanwhileIsRefused)
{
    for (const ReferenceCase& c : referenceCases()) {
        SCOPED_TRACE(c.name);
        deletedBeforeTheSave(c, Save::Edit);
    }
}

TEST_P(VoucherReferencesTest, LinesAppendedNamingARecordDeletedMeanwhileAreRefused)
{
    for (const ReferenceCase& c : referenceCases()) {
        SCOPED_TRACE(c.name);
        deletedBeforeTheSave(c, Save::Append);
    }
}

// The save and the delete serialize either way: a voucher saved first keeps the record, whose
// delete then finds the line.
TEST_P(VoucherReferencesTest, ARecordAVoucherTookFirstIsNotDeleted)
{
    for (const ReferenceCase& c : referenceCases()) {
        SCOPED_TRACE(c.name);
        begin(c);
        const WriteResult saved = VoucherWriter(db()).add(voucherOf(pickedLines(c)));
        EXPECT_TRUE(saved.written()) << saved.result.message.toStdString();
        EXPECT_EQ(c.remove(*otherWorkstation()), c.inUse);
        EXPECT_EQ(value(QString::fromLatin1(c.uses)).toInt(), 1);
    }
}

// A line's item 0 is a kind its account carries with none chosen: it names no record, and the
// save goes on to the audit, which asks for it.
TEST_P(VoucherReferencesTest, AnItemNotChosenYetNamesNoRecord)
{
    VoucherLineDraft line = testing::draftLine(QStringLiteral("1405"), 50, 0);
    line.Item = 0;
    line.CKID = 0;
    line.CashRunOff = 0;
    const WriteResult saved = VoucherWriter(db()).add(voucherOf({line, testing::draftLine(QStringLiteral("5001"), 0, 50)}));
    EXPECT_TRUE(saved.written()) << saved.result.message.toStdString();
}

// Every kind is looked up in its own table and told as the user knows it; those gone come in the
// order they were named, a record named twice twice, the tables asked together however many keys
// they are asked for.
TEST_P(VoucherReferencesTest, EachKindIsToldByWhatItsUserKnowsItBy)
{
    addPartner(3, QStringLiteral("华东公司"));
    for (const char* sql :
         {"INSERT INTO cashrunoffName (cashRunoffID, cashItemID, cashRunoffName) VALUES (7, 1, '其他收款')",
          "INSERT INTO BMHS_ID (ID, Name) VALUES (12, '销售部')", "INSERT INTO HuiPiao (XH, HuiPiaoHM) VALUES (1, 'HP-1')"})
        qm::testing::locked(db()).execute(QString::fromUtf8(sql));
    common::ReferencedRecords named(db());
    named.account(QStringLiteral("1405"));
    named.account(QStringLiteral("1409"));
    named.cashFlowName(7, QStringLiteral("其他收款"));
    named.cashFlowName(8);
    named.project(6, QStringLiteral("一号工程"));
    named.project(9, QStringLiteral("九号工程"));
    named.warehouse(4);
    named.warehouse(5, QStringLiteral("南库"));
    named.department(12);
    named.department(13, QStringLiteral("采购部"));
    named.dimensionItem(QStringLiteral("dimA"), 1);
    named.dimensionItem(QStringLiteral("dimB"), 7, QStringLiteral("乙七"));
    named.dimensionItem(QStringLiteral("BMHS_ID"), 14, QStringLiteral("财务部"));
    named.draft(1, QStringLiteral("HP-1"));
    named.draft(2, QStringLiteral("HP-2"));
    named.partner(3, QStringLiteral("华东公司"));
    named.partner(4);
    named.account(QStringLiteral("1409"));
    named.project(-1);
    named.account(QString());
    for (int i = 0; i < 600; ++i)
        named.account(i == 599 ? QStringLiteral("9999") : QStringLiteral("1405"));

    db::Transaction tx(db(), db::Transaction::WriteLock);
    QStringList refusals;
    QVector<int> places;
    for (const common::ReferencedRecord& r : named.gone()) {
        refusals << r.refusal;
        places << r.index;
    }
    EXPECT_EQ(refusals, (QStringList{
                            QStringLiteral("科目 [1409] 已被其他用户删除，不能保存。"),
                            QStringLiteral("现金流量项目 [编号 8] 已被其他用户删除，不能保存。"),
                            QStringLiteral("项目 [九号工程] 已被其他用户删除，不能保存。"),
                            QStringLiteral("仓库 [南库] 已被其他用户删除，不能保存。"),
                            QStringLiteral("部门 [采购部] 已被其他用户删除，不能保存。"),
                            QStringLiteral("乙项目 [乙七] 已被其他用户删除，不能保存。"),
                            QStringLiteral("部门 [财务部] 已被其他用户删除，不能保存。"),
                            QStringLiteral("汇票 [HP-2] 已被其他用户删除，不能保存。"),
                            QStringLiteral("往来单位 [编号 4] 已被其他用户删除，不能保存。"),
                            QStringLiteral("科目 [1409] 已被其他用户删除，不能保存。"),
                            QStringLiteral("科目 [9999] 已被其他用户删除，不能保存。"),
                        }));
    EXPECT_EQ(places, (QVector<int>{1, 3, 5, 7, 9, 11, 12, 14, 16, 17, 617}));
    EXPECT_EQ(named.check().message, refusals.value(0));
}

QM_INSTANTIATE_ENGINES(VoucherReferencesTest);

} // namespace
} // namespace qm::vouchers
