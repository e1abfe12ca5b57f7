#include "common/pickers/ItemPickerQuery.h"
#include "platform/testing/LockedWrites.h"
#include "common/pickers/ItemTypeAhead.h"
#include "accounts/tests/AccountsFixture.h"

#include "platform/db/DbError.h"

using namespace qm::accounts;
using qm::accounts::testing::AccountsTest;

namespace {

class ItemPickerQueryTest : public AccountsTest {
protected:
    static QStringList column(const qm::common::PickerList& list, int c)
    {
        QStringList out;
        for (const QStringList& row : list.rows)
            out << row.value(c);
        return out;
    }
    static QStringList titles(const qm::common::PickerList& list)
    {
        QStringList out;
        for (const qm::common::PickerTable::Column& c : list.columns)
            out << c.heading;
        return out;
    }
    static QVector<double> shares(const qm::common::PickerList& list)
    {
        QVector<double> out;
        for (const qm::common::PickerTable::Column& c : list.columns)
            out << c.share;
        return out;
    }
};

} // namespace

TEST_P(ItemPickerQueryTest, StockMovementMethodsByDirection)
{
    qm::testing::locked(db()).execute(
        QStringLiteral("INSERT INTO DBCRK_FS (ID, NAME, PreItem) VALUES (1, '销售出库', 2), (2, '采购入库', 1), "
                       "(3, '调拨出库', 2)"));
    qm::common::ItemPickerQuery q(db());
    const qm::common::ItemPickerContent out =
        q.load(QStringLiteral("DBCRK_FS"), QStringLiteral("出库"), QStringLiteral("DBCRK_FS"));
    EXPECT_EQ(titles(out.list), (QStringList{"编号", "出库方式"}));
    EXPECT_EQ(column(out.list, 1), (QStringList{"调拨出库", "销售出库"}));
    EXPECT_EQ(out.caption, QStringLiteral("出库 [ DBCRK_FS]  选择"));
    const qm::common::ItemPickerContent in = q.load(QStringLiteral("dbcrk_fs"), QStringLiteral("入"), QStringLiteral("x"));
    EXPECT_EQ(titles(in.list).at(1), QStringLiteral("入库方式"));
    EXPECT_EQ(column(in.list, 0), QStringList{"2"});
}

TEST_P(ItemPickerQueryTest, OpenSettlementDocumentsOfTheRelatedTable)
{
    qm::testing::locked(db()).execute(
        QStringLiteral("INSERT INTO jxcXiaoShouMaster (AutoNum, bianhao, Code, jsren) VALUES "
                       "(1, 'XS-2', '1001-1', NULL), (2, 'XS-1', '1001-1', NULL), (3, 'XS-3', '1001-1', '张三'), "
                       "(4, 'XS-4', '1001-2', NULL)"));
    qm::testing::locked(db()).execute(
        QStringLiteral("INSERT INTO jxcCaiGouMaster (AutoNum, bianhao, Code, jsren) VALUES (1, 'CG-1', '1001-1', NULL)"));
    qm::common::ItemPickerQuery q(db());
    const qm::common::ItemPickerContent sales =
        q.load(QStringLiteral("jxcCaiGouMaster"), QStringLiteral("1001-1"), QStringLiteral("销售收款"));
    EXPECT_EQ(titles(sales.list).at(1), QStringLiteral("应收类单据编号"));
    EXPECT_EQ(column(sales.list, 1), (QStringList{"XS-1", "XS-2"}));
    const qm::common::ItemPickerContent purchases =
        q.load(QStringLiteral("jxcXiaoShouMaster"), QStringLiteral("1001-1"), QStringLiteral("采购付款"));
    EXPECT_EQ(titles(purchases.list).at(1), QStringLiteral("应付类单据编号"));
    EXPECT_EQ(column(purchases.list, 1), QStringList{"CG-1"});
}

TEST_P(ItemPickerQueryTest, ProjectsOfAnAccountOrAll)
{
    qm::testing::locked(db()).execute(
        QStringLiteral("INSERT INTO XMHS_ID (ID, Name) VALUES (1, '乙工程'), (2, '甲工程'), (3, '丙工程')"));
    qm::testing::locked(db()).execute(QStringLiteral("INSERT INTO ItemCate (ItemID, CateCode) VALUES (3, '4001'), (1, '4001')"));
    qm::common::ItemPickerQuery q(db());
    EXPECT_EQ(column(q.load(QStringLiteral("xmhs_id"), QString(), QStringLiteral("项目核算")).list, 1).size(), 3);
    EXPECT_EQ(column(q.load(QStringLiteral("XMHS_ID"), QStringLiteral("4001"), QStringLiteral("项目核算")).list, 0),
              (QStringList{"1", "3"}));
    EXPECT_TRUE(q.load(QStringLiteral("XMHS_ID"), QStringLiteral("5001"), QString()).list.rows.isEmpty());
}

TEST_P(ItemPickerQueryTest, CashFlowNamesWithTheirDirection)
{
    qm::testing::locked(db()).execute(
        QStringLiteral("INSERT INTO cashrunoffName (cashRunoffID, cashItemID, cashRunoffName, direction) VALUES "
                       "(1, 2, '支付工资', 1), (2, 1, '销售收到', 0), (3, 1, '购买支付', 1)"));
    const qm::common::PickerList list = qm::common::ItemPickerQuery(db())
                                            .load(QStringLiteral("cashrun"), QStringLiteral("1001"), QStringLiteral("现金流量"))
                                            .list;
    EXPECT_EQ(column(list, 1), (QStringList{"销售收到", "购买支付", "支付工资"}));
    EXPECT_EQ(column(list, 2), (QStringList{"流入", "流出", "流出"}));
    EXPECT_EQ(list.columns.at(2).alignment, Qt::Alignment());
    EXPECT_EQ(shares(list), (QVector<double>{0.1, 0.75, 0.15}));
    EXPECT_EQ(list.margin, 300);
}

TEST_P(ItemPickerQueryTest, BankAccountsPartnersAndStatisticalFlags)
{
    addAccount({QStringLiteral("1001"), QStringLiteral("库存现金")});
    addAccount({QStringLiteral("1002"), QStringLiteral("银行存款"), false});
    addAccount({QStringLiteral("1002-1"), QStringLiteral("工商银行")});
    addAccount({QStringLiteral("1122"), QStringLiteral("应收账款")});
    addPartner(2, QStringLiteral("乙公司"), QStringLiteral("YGS"));
    addPartner(1, QStringLiteral("丙公司"), QStringLiteral("BGS"));
    qm::testing::locked(db()).execute(
        QStringLiteral("INSERT INTO sldgZHiBiao (Code, NAME, TJBM, Tjzb, Detail) VALUES "
                       "('A', '分组', '', 0, 0), ('A0001', '产品', 'T1', 0, 1), ('A0002', '产量', 'T2', 1, 1)"));
    qm::common::ItemPickerQuery q(db());
    const qm::common::PickerList banks = q.load(QStringLiteral("Category"), QString(), QStringLiteral("银行科目")).list;
    EXPECT_EQ(column(banks, 2), (QStringList{"1001", "1002-1"}));
    EXPECT_EQ(column(banks, 1).at(1), QStringLiteral("银行存款\\工商银行"));
    EXPECT_EQ(column(q.load(QStringLiteral("IDWldw"), QString(), QString()).list, 2), (QStringList{"BGS", "YGS"}));
    const qm::common::PickerList flags =
        q.load(QStringLiteral("sldgZHiBiao"), QStringLiteral("报表分组"), QStringLiteral("统计标志")).list;
    EXPECT_EQ(column(flags, 1), QStringList{"产品"});
    EXPECT_EQ(column(flags, 2), QStringList{"T1"});
}

TEST_P(ItemPickerQueryTest, DimensionItemTableAsTreeAndLeafList)
{
    addDimension(QStringLiteral("FZ_Dept"), QStringLiteral("部门"));
    // A has B and C, C has D; E stands alone.
    qm::testing::locked(db()).execute(QStringLiteral("INSERT INTO FZ_Dept (ID, PreItem, Name, BeiZhu) VALUES (1, NULL, 'A', ''), "
                                                     "(2, 1, 'B', ' b '), (3, 1, 'C', ''), (4, 3, 'D', ''), (5, NULL, 'E', '')"));
    qm::common::ItemPickerQuery q(db());
    const qm::common::ItemPickerContent c = q.load(QStringLiteral("fz_dept"), QStringLiteral("1001"), QStringLiteral("部门"));
    EXPECT_EQ(column(c.list, 1), (QStringList{"B", "D", "E"}));
    EXPECT_EQ(column(c.list, 2).at(0), QStringLiteral("b"));
    EXPECT_EQ(c.list.titleHeight, 400);
    ASSERT_EQ(c.tree.size(), 2);
    EXPECT_EQ(c.tree.at(0).key, QStringLiteral("K1"));
    EXPECT_EQ(c.tree.at(0).parentKey, QStringLiteral("K0"));
    EXPECT_EQ(c.tree.at(1).key, QStringLiteral("K3"));
    EXPECT_EQ(c.tree.at(1).parentKey, QStringLiteral("K1"));
    EXPECT_EQ(c.topText, QStringLiteral("部门"));
    EXPECT_EQ(column(q.itemsBelow(QStringLiteral("K1")), 1), (QStringList{"B", "D"}));
    EXPECT_EQ(column(q.itemsBelow(QStringLiteral("K3")), 1), QStringList{"D"});
    EXPECT_EQ(column(q.itemsBelow(QStringLiteral("K0")), 1), (QStringList{"B", "D", "E"}));
}

TEST_P(ItemPickerQueryTest, BuiltInItemTablesAndKeysThatNameNoTable)
{
    qm::testing::locked(db()).execute(QStringLiteral("INSERT INTO DBck_ID (ID, Name) VALUES (1, '一号库')"));
    qm::common::ItemPickerQuery q(db());
    EXPECT_EQ(column(q.load(QStringLiteral("DBCK_ID"), QString(), QStringLiteral("仓库选择")).list, 1), QStringList{"一号库"});
    const qm::common::ItemPickerContent empty = q.load(QStringLiteral("BMHS_ID"), QString(), QString());
    EXPECT_TRUE(empty.list.rows.isEmpty());
    EXPECT_EQ(empty.caption, QStringLiteral(" [ ]  选择"));
    for (const char* key : {"NoSuchTable", "DBck_ID; DROP TABLE Category", "Category_x", ""})
        EXPECT_THROW(q.load(QString::fromLatin1(key), QString(), QString()), qm::db::DbError) << key;
    EXPECT_TRUE(db().tableExists(QStringLiteral("Category")));
}

TEST(ItemTypeAhead, LettersSearchNamesDigitsSearchNumbers)
{
    const QVector<QStringList> rows = {{"3", "ABGS1"}, {"12", "甲公司"}, {"5", "XGSY"}, {"1", "乙"}};
    qm::common::ItemTypeAhead t;
    EXPECT_EQ(t.press('G', rows), 2);
    EXPECT_EQ(t.press('S', rows), 2); // the last row containing GS
    EXPECT_EQ(t.buffer(), QStringLiteral("GS"));
    EXPECT_EQ(t.press('Q', rows), -1); // no match: nothing moves
    EXPECT_EQ(t.press(8, rows), -1);   // Backspace empties the buffer
    EXPECT_TRUE(t.buffer().isEmpty());

    EXPECT_EQ(t.press('1', rows), 3);
    EXPECT_EQ(t.press(98, rows), 1); // numeric pad 2: the row numbered 12
    EXPECT_EQ(t.buffer(), QStringLiteral("12"));
    EXPECT_EQ(t.press('A', rows), -1); // a letter after digits only empties the buffer
    EXPECT_TRUE(t.buffer().isEmpty());

    // A run of digits longer than any entry number starts over instead of growing without end.
    for (int i = 0; i < 40; ++i)
        t.press('9', rows);
    EXPECT_LE(t.buffer().size(), 10);
}

QM_INSTANTIATE_ENGINES(ItemPickerQueryTest);
