// The rights tables on both engines: what each tab offers, grants and revokes, the maker lists and
// their view, the item lists of the auxiliary dimensions and the user list.

#include "closing/rights/AccountRightsStore.h"
#include "closing/rights/BillTypeRightsStore.h"
#include "closing/rights/DimensionRightsStore.h"
#include "closing/rights/EditRightsStore.h"
#include "closing/tests/RightsFixture.h"
#include "common/entry/DocumentRights.h"
#include "platform/db/DbError.h"
#include "platform/testing/LockedWrites.h"
#include "schema/DimensionRegistry.h"

#include <gtest/gtest.h>

namespace qm::closing {
namespace {

using testing::RightsTest;

// Takes the first value of each entry, its code, and keeps the order, so a comparison with it
// checks the sorting of a list as well as its content.
QStringList grantCodes(const QVector<GrantEntry>& entries)
{
    QStringList out;
    for (const GrantEntry& e : entries)
        out << e.value(0);
    return out;
}

class RightsStoresTest : public RightsTest {};

TEST_P(RightsStoresTest, AccountsFollowTheCandidateRuleAndKeepTheNameGranted)
{
    AccountRightsStore vouchers(db(), AccountRightsStore::Vouchers);
    // Leaves without the partner flag and partner control accounts with sub-accounts, by sort key.
    EXPECT_EQ(
        vouchers.offered(),
        (QVector<GrantEntry>{
            {"1001", "库存现金", "0"}, {"1002-1", "银行存款\\工行", "0"}, {"1122", "应收账款", "1"}, {"6001", "收入", "0"}}));
    // Granted in the order 1122, 1001, while held() below returns 1001 first: the result does not
    // follow the order of the grants.
    vouchers.grant(QStringLiteral("001"), {vouchers.offered().at(2), vouchers.offered().at(0)});
    // The account is renamed after the grant. held() still gives the old name, so the name is
    // stored with the right and not looked up in Category.
    qm::testing::locked(db()).execute(QStringLiteral("UPDATE Category SET PathName = '应收账款（新）' WHERE Code = '1122'"));
    EXPECT_EQ(vouchers.held(QStringLiteral("001")), (QVector<GrantEntry>{{"1001", "库存现金", "0"}, {"1122", "应收账款", "1"}}));
    EXPECT_EQ(grantCodes(vouchers.candidates(QStringLiteral("001"))), (QStringList{"1002-1", "6001"}));
    // The kinds and the users are apart.
    EXPECT_EQ(grantCodes(AccountRightsStore(db(), AccountRightsStore::Books).candidates(QStringLiteral("001"))).size(), 4);
    EXPECT_EQ(vouchers.candidates(QStringLiteral("002")).size(), 4);
    // The third value of the entry is written too: 1122 was offered with "1" and its row has iswl
    // = 1. LX = 0 is the vouchers kind.
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM CateQX WHERE Cate = '1122' AND iswl = 1 AND LX = 0")), 1);
}

// Two windows granting the same right wrote two rows, and one removal left the right in force.
TEST_P(RightsStoresTest, AGrantHeldAlreadyCountsAsDoneAndOneRemovalEndsIt)
{
    AccountRightsStore vouchers(db(), AccountRightsStore::Vouchers);
    const GrantEntry cash{"1001", "库存现金", "0"};
    vouchers.grant(QStringLiteral("001"), {cash});
    // cash is held already, so this call must pass over it without failing and still write 6001
    // beside it.
    vouchers.grant(QStringLiteral("001"), {cash, {"6001", "收入", "0"}});
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM CateQX WHERE Cate = '1001'")), 1);
    vouchers.revoke(QStringLiteral("001"), {QStringLiteral("1001")});
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM CateQX WHERE Cate = '1001'")), 0);
    // The table itself refuses a second row for user 001, account 6001 and LX 0, which the grant
    // above has written. Two windows that both find the right missing therefore cannot both store
    // it.
    EXPECT_THROW(
        qm::testing::locked(db()).execute(QStringLiteral("INSERT INTO CateQX (AccountID, Cate, LX) VALUES ('001', '6001', 0)")),
        db::DbError);
}

TEST_P(RightsStoresTest, AButtonPressWritesAllItsRowsOrNone)
{
    AccountRightsStore vouchers(db(), AccountRightsStore::Vouchers);
    // offered() lists 6001 last, so the refusal meets a grant in which other accounts come before
    // it. The count of 0 shows that one failed row takes the whole press back.
    refuseRows(QStringLiteral("CateQX"), QStringLiteral("Cate"), QStringLiteral("6001"));
    EXPECT_THROW(vouchers.grant(QStringLiteral("001"), vouchers.offered()), std::exception);
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM CateQX")), 0);
}

TEST_P(RightsStoresTest, BillTypesMarksAndMakerLists)
{
    BillTypeRightsStore make(db(), BillTypeRightsStore::Make);
    BillTypeRightsStore audit(db(), BillTypeRightsStore::Audit);
    EXPECT_EQ(grantCodes(make.offered()), (QStringList{"1001-1", "1001-2", "2001-1"}));
    make.grant(QStringLiteral("001"), {{"1001-2", "批发"}});
    make.grant(QStringLiteral("002"), {{"1001-2", "批发"}});
    make.setPreferred(QStringLiteral("001"), QStringLiteral("1001-2"), true);
    EXPECT_EQ(make.held(QStringLiteral("001")), (QVector<GrantEntry>{{"1001-2", "批发", "1"}}));
    make.setPreferred(QStringLiteral("001"), QStringLiteral("1001-2"), false);
    EXPECT_EQ(make.held(QStringLiteral("001")), (QVector<GrantEntry>{{"1001-2", "批发", "0"}}));
    EXPECT_EQ(grantCodes(make.candidates(QStringLiteral("001"))), (QStringList{"1001-1", "2001-1"}));
    EXPECT_EQ(make.makersOf(QStringLiteral("1001-2")), (QStringList{"001", "002"}));

    audit.grant(QStringLiteral("003"), {{"1001-1", "零售"}, {"1001-2", "批发"}});
    EXPECT_EQ(audit.held(QStringLiteral("003")).at(0), (GrantEntry{"1001-1", "零售", "0", ""}));
    const QString user = QStringLiteral("003");
    // One list goes to both rights at once. The entries are passed as they are held at this
    // moment, and the saved list makes the mark "1"; the empty list saved further down turns it
    // back to "0".
    EXPECT_TRUE(audit.saveMakers(user, {shownAsHeld(audit, user, "1001-1"), shownAsHeld(audit, user, "1001-2")},
                                 QStringLiteral("001,002,")));
    EXPECT_EQ(audit.held(QStringLiteral("003")),
              (QVector<GrantEntry>{{"1001-1", "零售", "1", "001,002,"}, {"1001-2", "批发", "1", "001,002,"}}));
    EXPECT_TRUE(audit.saveMakers(user, {shownAsHeld(audit, user, "1001-2")}, QString()));
    EXPECT_EQ(audit.held(QStringLiteral("003")).at(1), (GrantEntry{"1001-2", "批发", "0", ""}));
    // The make rights stay as they were.
    EXPECT_EQ(make.held(QStringLiteral("002")), (QVector<GrantEntry>{{"1001-2", "批发", "0"}}));
}

TEST_P(RightsStoresTest, TheMakerViewGivesOneRowPerMakerOfAnAuditRight)
{
    // Writes rows straight into the table, past the store, so that the view also meets lists that
    // are unset or lack the closing comma.
    const auto put = [this](const char* user, const char* type, int lx, const QVariant& list) {
        qm::testing::locked(db()).execute(
            QStringLiteral("INSERT INTO PJlxQX (AccountID, PJlx, LX, RYIDlist) VALUES (?, ?, ?, ?)"),
            {QString::fromUtf8(user), QString::fromUtf8(type), lx, list});
    };
    put("001", "1001-1", 1, QString());
    put("001", "1001-2", 1, QVariant(QMetaType(QMetaType::QString)));
    put("002", "1001-1", 1, QStringLiteral("1,11,"));
    put("002", "1001-2", 0, QStringLiteral("5,"));
    put("003", "2001-1", 1, QStringLiteral("7,8"));
    const auto rows = [this](const char* user) {
        QStringList out;
        db::RowSet rs = db().query(QStringLiteral("SELECT ID, pjlx FROM Fn_StringSplitToTableXML_PJlxQX "
                                                  "WHERE AccountID = ? ORDER BY pjlx, ID"),
                                   {QString::fromUtf8(user)});
        for (; !rs.eof(); rs.moveNext())
            out << rs.text(QStringLiteral("pjlx")) + QLatin1Char(':') + rs.text(QStringLiteral("ID"));
        return out;
    };
    EXPECT_EQ(rows("001"), QStringList{}) << "an empty or unset list";
    EXPECT_EQ(rows("002"), (QStringList{"1001-1:1", "1001-1:11"})) << "two makers; make rights give none";
    EXPECT_EQ(rows("003"), (QStringList{"2001-1:7", "2001-1:8"})) << "a last code without its comma";
    // For user 002 and maker 11 the view gives 1001-1 alone. The outer query does not filter by
    // user, so it counts the rows of both 001 and 002 for that type: 2.
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM PJlxQX WHERE pjlx IN "
                                   "(SELECT pjlx FROM Fn_StringSplitToTableXML_PJlxQX WHERE AccountID = '002' AND ID = '11')")),
              2);
}

TEST_P(RightsStoresTest, UsersAreTheEnabledOnesButAdminInAnyCase)
{
    // Three spellings of the one excluded code; a comparison that minds case would let at least
    // two of them through.
    addUser(QStringLiteral("ADMIN"), QStringLiteral("管理员"));
    addUser(QStringLiteral("admin"), QStringLiteral("管理员"));
    addUser(QStringLiteral("Admin"), QStringLiteral("管理员"));
    addUser(QStringLiteral("004"), QStringLiteral("停用"), 0);
    // Neither 0 nor 2 counts as enabled, so a query that merely tested for a value other than 0
    // would fail here.
    addUser(QStringLiteral("005"), QStringLiteral("待定"), 2);
    for (const QString& sql : {RightsUsers::kWindowQuery, RightsUsers::kVoucherEditQuery, RightsUsers::kDocumentEditQuery}) {
        QStringList shown;
        for (const RightsUser& u : RightsUsers::read(centralUsers(), sql))
            shown << RightsUsers::entry(u);
        EXPECT_EQ(shown, (QStringList{"001\t  张三", "002\t  李四", "003\t  王五"})) << sql.toStdString();
    }
    // codeOf undoes entry(): the text is the code, a tab, two spaces and the name, and the part
    // before the tab comes back.
    EXPECT_EQ(RightsUsers::codeOf(QStringLiteral("002\t  李四")), QStringLiteral("002"));
}

// A document right named its maker by code and stored name, so a rename revoked it silently. The
// grant this store writes is read by the rule of the document entry (its list, the control and
// the saves): by the maker's code alone, and only from EditDJ.
TEST_P(RightsStoresTest, DocumentEditRightsMatchTheMakerByCode)
{
    EditRightsStore documents(db(), EditRightsStore::Documents, centralUsers());
    EditRightsStore vouchers(db(), EditRightsStore::Vouchers, centralUsers());
    documents.grant(QStringLiteral("001"), {{"002", "李四"}});
    vouchers.grant(QStringLiteral("001"), {{"003", "王五"}});
    EXPECT_EQ(grantCodes(documents.candidates(QStringLiteral("001"))), (QStringList{"001", "003"}));
    EXPECT_EQ(grantCodes(vouchers.candidates(QStringLiteral("001"))), (QStringList{"001", "002"}));
    // Leaves one document in the table, made by the given maker, and tells whether the rule for
    // the user selects it. The alias m given to editable() has to be the one in the FROM clause,
    // since its SQL is appended there.
    const auto mayEdit = [&](const QString& user, const QString& maker) {
        qm::testing::locked(db()).execute(QStringLiteral("DELETE FROM jxcXiaoShouMaster"));
        qm::testing::locked(db()).execute(QStringLiteral("INSERT INTO jxcXiaoShouMaster (AutoNum, code, BianHao, LoginUser) "
                                                         "VALUES (1, '1001', 'XS1', ?)"),
                                          {maker});
        const core::SqlCondition editable = qm::common::DocumentRights::editable(QStringLiteral("m"), user);
        return db().scalar(QStringLiteral("SELECT count(*) FROM jxcXiaoShouMaster m WHERE ") + editable.sql, editable.params)
                   .toInt()
               > 0;
    };
    // Makers are stored as code[name]. The renamed maker must still match by 002, while 0020 must
    // not match merely because it starts with 002.
    const struct {
        const char* name;
        const char* user;
        const char* maker;
        bool editable;
    } cases[] = {
        {"granted maker", "001", "002[李四]", true},
        {"granted maker renamed", "001", "002[李思]", true},
        {"own document", "001", "001[张三]", true},
        {"maker granted for vouchers only", "001", "003[王五]", false},
        {"the grant runs one way", "002", "001[张三]", false},
        {"a code that only begins like the granted one", "001", "0020[赵六]", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(mayEdit(QString::fromLatin1(c.user), QString::fromUtf8(c.maker)), c.editable) << c.name;
}

TEST_P(RightsStoresTest, DimensionsOfferedFollowTheRightsAndTheirItemsAreCoded)
{
    schema::DimensionRegistry(db()).createDimension(QStringLiteral("部门核算"), QStringLiteral("bmhs_ID"));
    schema::DimensionRegistry(db()).createDimension(QStringLiteral("职员核算"), QStringLiteral("zyhs_ID"));
    // The empty last element is left out by the callback's mid(0, size - 1), so it never takes
    // part in the match. The callback holds the list by reference: the prepends below change what
    // the same store offers.
    QStringList rights{QStringLiteral("项目核算"), QStringLiteral("部门核算"), QString()};
    DimensionRightsStore store(db(), [&rights](const QString& t) { return rights.mid(0, rights.size() - 1).contains(t); });
    EXPECT_EQ(store.offered(), (QVector<GrantEntry>{{"XMHS_ID", "项目核算", "0"}, {"bmhs_ID", "部门核算", "0"}}));
    rights.prepend(QStringLiteral("仓库管理"));
    rights.prepend(QStringLiteral("职员核算"));
    // The order follows neither the rights list, which now begins with 职员核算, nor the order in
    // which the dimensions were created, 部门核算 first.
    EXPECT_EQ(grantCodes(store.offered()), (QStringList{"DBck_ID", "XMHS_ID", "zyhs_ID", "bmhs_ID"}));
    store.grant(QStringLiteral("001"), {{"DBck_ID", "仓库管理", "0"}, {"zyhs_ID", "职员核算", "0"}});
    EXPECT_EQ(grantCodes(store.candidates(QStringLiteral("001"))), (QStringList{"XMHS_ID", "bmhs_ID"}));
    EXPECT_EQ(store.held(QStringLiteral("001")).at(0), (GrantEntry{"DBck_ID", "仓库管理", "0", ""}));

    // The third argument is the parent. An item code has three digits for the group and three for
    // the item in it: 7 under 5 gives 005007, and a group itself ends in 000. Item 12 lies under 5
    // but has a child, so it heads its own group as 012000, and 13 becomes 012013.
    addItem(QStringLiteral("bmhs_ID"), 5, std::nullopt, QStringLiteral("生产部"));
    addItem(QStringLiteral("bmhs_ID"), 7, 5, QStringLiteral("一车间"));
    addItem(QStringLiteral("bmhs_ID"), 9, std::nullopt, QStringLiteral("后勤"));
    addItem(QStringLiteral("bmhs_ID"), 12, 5, QStringLiteral("二车间"));
    addItem(QStringLiteral("bmhs_ID"), 13, 12, QStringLiteral("二车间一班"));
    QStringList texts;
    for (const ItemEntry& e : store.items(QStringLiteral("bmhs_ID")))
        texts << e.text;
    EXPECT_EQ(texts,
              (QStringList{"005000\t生产部", "005007\t  一车间", "009000\t后勤", "012000\t二车间", "012013\t  二车间一班"}));
    addItem(QStringLiteral("XMHS_ID"), 3, std::nullopt, QStringLiteral("一号工程"));
    ASSERT_EQ(store.items(QStringLiteral("XMHS_ID")).size(), 1);
    // A project without a parent is also coded with 000 at the end, but its name keeps the two
    // spaces of indentation that 后勤 in bmhs_ID lacks.
    EXPECT_EQ(store.items(QStringLiteral("XMHS_ID")).at(0).text, QStringLiteral("003000\t  一号工程"));

    const QString user = QStringLiteral("001");
    // As with the maker lists, a list with codes sets the third value to "1" and an empty one
    // resets it. zyhs_ID is at(1) because DBck_ID comes before it.
    EXPECT_TRUE(store.saveItems(user, shownAsHeld(store, user, "zyhs_ID"), QStringLiteral("005000,005007,")));
    EXPECT_EQ(store.held(QStringLiteral("001")).at(1), (GrantEntry{"zyhs_ID", "职员核算", "1", "005000,005007,"}));
    EXPECT_TRUE(store.saveItems(user, shownAsHeld(store, user, "zyhs_ID"), QString()));
    EXPECT_EQ(store.held(QStringLiteral("001")).at(1), (GrantEntry{"zyhs_ID", "职员核算", "0", ""}));
}

TEST_P(RightsStoresTest, AStoredDimensionThatNamesNoItemTableIsRefusedBeforeAnyQuery)
{
    // The callback grants everything, so a refusal below comes from the name and not from a
    // missing right.
    DimensionRightsStore store(db(), [](const QString&) { return true; });
    for (const char* name : {"Category", "nosuch_ID", "DBck_ID; DROP TABLE CateQX", ""})
        EXPECT_THROW(store.items(QString::fromUtf8(name)), db::DbError) << name;
    EXPECT_NO_THROW(store.items(QStringLiteral("DBck_ID")));
    EXPECT_TRUE(db().tableExists(QStringLiteral("CateQX")));
}

QM_INSTANTIATE_ENGINES(RightsStoresTest);

} // namespace
} // namespace qm::closing
