/*
 * Checks which bill types a user is offered, first as a flat picker list and then through a tree
 * of groups. The tests write type rows and rights rows straight into the tables, then ask the
 * query object for results. Whether a type shows up depends on its row in one table and the user's
 * grant in the other, so both are set up before the query runs. Expected lists are compared whole,
 * so their order counts as well as their content.
 */
#include "accounts/tests/AccountsFixture.h"
#include "common/pickers/BillTypeQuery.h"
#include "platform/testing/LockedWrites.h"

using namespace qm;
using namespace qm::accounts;
using qm::accounts::testing::AccountsTest;
using qm::accounts::testing::collect;

namespace {

class BillTypeQueryTest : public AccountsTest {
protected:
    // PathName is built from the code and the name, so 1001 with 销售 is stored as 1001\销售. Pass
    // detail as true for a leaf that can be picked and as false for a group that only holds
    // others.
    void addType(const QString& code, const QString& codeXH, const QString& name, bool detail, int type, const QString& typeName)
    {
        qm::testing::locked(db()).execute(
            QStringLiteral("INSERT INTO jxcPiaojuLX (Code, CodeXH, Name, PathName, Detail, Type, typeName) "
                           "VALUES (?, ?, ?, ?, ?, ?, ?)"),
            {code, codeXH, name, code + u'\\' + name, detail ? 1 : 0, type, typeName});
    }
    // The default lx of 0 is the grant that lets a type into the picker. A row with 1 must not do
    // so, which the first test relies on.
    void grant(const QString& user, const QString& code, int lx = 0)
    {
        qm::testing::locked(db()).execute(QStringLiteral("INSERT INTO PJlxQX (AccountID, PJlx, LX) VALUES (?, ?, ?)"),
                                          {user, code, lx});
    }
    static QStringList codes(const QVector<common::BillTypeRow>& rows) { return collect(rows, &common::BillTypeRow::code); }
};

} // namespace

TEST_P(BillTypeQueryTest, ThePickerListsTheLeafTypesTheUserMayMake)
{
    addType(QStringLiteral("1001"), QStringLiteral("1001"), QStringLiteral("销售"), false, 1, QStringLiteral("应收"));
    addType(QStringLiteral("1001-1"), QStringLiteral("10010001"), QStringLiteral("零售"), true, 1, QStringLiteral("应收"));
    addType(QStringLiteral("1001-2"), QStringLiteral("10010002"), QStringLiteral("批发"), true, 1, QStringLiteral("应收"));
    addType(QStringLiteral("4001"), QStringLiteral("4001"), QStringLiteral("付款"), true, 4, QStringLiteral("付款"));
    addType(QStringLiteral("5001"), QStringLiteral("5001"), QStringLiteral("费用"), true, 5, QStringLiteral("其他"));
    // Of ZS's rights in class 1, only this one should count. 1001-1 is held with LX 1, so exactly
    // one sales type remains.
    grant(QStringLiteral("ZS"), QStringLiteral("1001-2"));
    grant(QStringLiteral("ZS"), QStringLiteral("1001-1"), 1); // audit only
    grant(QStringLiteral("ZS"), QStringLiteral("4001"));
    grant(QStringLiteral("ZS"), QStringLiteral("5001"));
    // This right belongs to another user. If the query dropped its user filter, 1001-1 would turn
    // up in the list for ZS.
    grant(QStringLiteral("LS"), QStringLiteral("1001-1"));

    common::BillTypeQuery q(db());
    // The grants are stored for ZS and the lookup asks for zs, so the user has to match regardless
    // of case.
    const QVector<common::BillTypeRow> sales = q.permittedTypes(QStringLiteral("zs"), {1});
    EXPECT_EQ(codes(sales), QStringList{"1001-2"});
    EXPECT_EQ(sales.at(0).name, QStringLiteral("批发"));
    EXPECT_EQ(sales.at(0).typeName, QStringLiteral("应收"));
    // Two classes together keep the user and rights filters on both.
    EXPECT_EQ(codes(q.permittedTypes(QStringLiteral("ZS"), {4, 5})), (QStringList{"4001", "5001"}));
    // LS holds a right in class 1 only. A class filter joined so that the second class escaped the
    // other conditions would return 4001 or 5001 here.
    EXPECT_EQ(codes(q.permittedTypes(QStringLiteral("LS"), {4, 5})), QStringList{});

    EXPECT_EQ(common::BillTypeQuery::rowOf(sales, QStringLiteral("1001-2")), 0);
    // A code that is not in the list gives -1, and so does a null string, so callers must test the
    // result before using it as an index.
    EXPECT_EQ(common::BillTypeQuery::rowOf(sales, QStringLiteral("1001-1")), -1);
    EXPECT_EQ(common::BillTypeQuery::rowOf(sales, QString()), -1);
}

TEST_P(BillTypeQueryTest, TheEntryChooserTreeAndItsLists)
{
    common::BillTypeQuery q(db());
    EXPECT_FALSE(q.hasLeafTypes());
    addType(QStringLiteral("1001"), QStringLiteral("1001"), QStringLiteral("销售"), false, 1, QStringLiteral("应收"));
    addType(QStringLiteral("1001-1"), QStringLiteral("10010001"), QStringLiteral("零售"), false, 1, QStringLiteral("应收"));
    addType(QStringLiteral("1001-10"), QStringLiteral("10010010"), QStringLiteral("门店"), true, 1, QStringLiteral("应收"));
    // This group has no leaf whose code starts with 1001-2, and the expected tree below leaves it
    // out.
    addType(QStringLiteral("1001-2"), QStringLiteral("10010002"), QStringLiteral("空组"), false, 1, QStringLiteral("应收"));
    addType(QStringLiteral("5001"), QStringLiteral("5001"), QStringLiteral("费用"), true, 5, QStringLiteral("其他"));
    grant(QStringLiteral("ZS"), QStringLiteral("1001-10"));
    grant(QStringLiteral("ZS"), QStringLiteral("5001"));
    ASSERT_TRUE(q.hasLeafTypes());

    const QVector<common::BillTypeNode> tree = q.entryTree(QStringLiteral("单据选择"));
    QStringList keys;
    for (const common::BillTypeNode& n : tree)
        keys << n.key + u'<' + n.parentKey;
    // Keys are K plus a number or code: K0 is the root, K1 to K5 hang under it, and a first-level
    // group hangs under its Type, so 1001 goes under K1. Leaves such as 5001 get no node. 1001-1
    // stays because the leaf 1001-10 starts with the same text.
    EXPECT_EQ(keys, (QStringList{"K0<", "K1<K0", "K2<K0", "K3<K0", "K4<K0", "K5<K0", "K1001<K1", "K1001-1<K1001"}));
    EXPECT_EQ(tree.at(5).text, QStringLiteral("费用单据"));

    // The prefix test is textual: group 1001-1 lists the leaves of 1001-10 as well.
    EXPECT_EQ(codes(q.permittedTypesUnder(QStringLiteral("ZS"), QStringLiteral("K1001-1"))), QStringList{"1001-10"});
    // The root key sets no limit of its own, so what remains is every leaf ZS has been granted.
    EXPECT_EQ(codes(q.permittedTypesUnder(QStringLiteral("ZS"), QStringLiteral("K0"))), (QStringList{"1001-10", "5001"}));
    const QVector<common::BillTypeRow> others = q.permittedTypesUnder(QStringLiteral("ZS"), QStringLiteral("K5"));
    ASSERT_EQ(others.size(), 1);
    EXPECT_EQ(others.at(0).typeName, QStringLiteral("其他"));
    EXPECT_TRUE(q.permittedTypesUnder(QStringLiteral("LS"), QStringLiteral("K0")).isEmpty());
}

QM_INSTANTIATE_ENGINES(BillTypeQueryTest);
