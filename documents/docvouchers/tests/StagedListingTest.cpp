/*
 * Checks how rows waiting in the staging table pz_gdpzk become lines of a proposed voucher. A test
 * stages rows as column maps, lists them through DocumentVoucherStore::listStaged, and compares
 * account, amounts, quantities and dimension items with what the chart of accounts and the item
 * tables should yield. The table of cases is used twice, once with each row listed alone and once
 * with all of them in a single listing. Further tests cover the column layout, which rows a user
 * is offered, missing amounts, the outside settlement source and lines staged by the coal
 * documents. Because rows stay in the table, tests that list repeatedly empty it between rounds.
 */
#include "core/SignInContext.h"
#include "platform/testing/LockedWrites.h"
#include "documents/coal/StagedVoucherLines.h"
#include "documents/docvouchers/tests/DocumentVoucherFixture.h"
#include "platform/db/DbError.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>
#include <utility>
#include <vector>

namespace qm::documents {
namespace {

using testing::DocumentVoucherTest;

// One staged row of the set's own staging table, resolved alone.
struct ResolutionCase {
    const char* name;
    QVariantMap staged;
    // Expected account code; empty when the partner leads to no account.
    const char16_t* code;
    const char16_t* accountName;
    // True when no usable account was found. The line is still listed, so the user can see and
    // correct it.
    bool marked;
    const char* debitQuantity;
    // The pairs set, by field: item name and ID; the others must stay empty.
    std::vector<std::tuple<const char*, const char16_t*, int>> items;
};

// A row that names a partner and a control account instead of the final account. The ID is 9 for
// every partner, so the cases differ by name and control code alone.
QVariantMap partnerRow(const char16_t* partner, const char16_t* control)
{
    return {{QStringLiteral("单位名称id"), 9},
            {QStringLiteral("DW"), QString::fromUtf16(partner)},
            {QStringLiteral("科目代码"), QString::fromUtf16(control)},
            {QStringLiteral("JFJE"), 50.0}};
}

// Writes the pairs into the numbered columns starting at 1 and returns the changed copy. A null
// title or content still uses up its number: {A, null, B} puts A under 1 and B under 3, with empty
// values under 2.
QVariantMap withPairs(QVariantMap row, std::initializer_list<std::pair<const char16_t*, const char16_t*>> pairs)
{
    int n = 1;
    for (const auto& [title, content] : pairs) {
        row[QStringLiteral("核算名称%1").arg(n)] = title ? QVariant(QString::fromUtf16(title)) : QVariant();
        row[QStringLiteral("核算内容%1").arg(n)] = content ? QVariant(QString::fromUtf16(content)) : QVariant();
        ++n;
    }
    return row;
}

// A row with its own account code and no partner. It always carries quantity 5 at price 10 for the
// amount of 50, so whether a quantity shows depends on the account and not on the row.
QVariantMap accountRow(const char16_t* code)
{
    return {{QStringLiteral("科目代码"), QString::fromUtf16(code)},
            {QStringLiteral("JFJE"), 50.0},
            {QStringLiteral("JFsl"), 5.0},
            {QStringLiteral("DJ"), 10.0}};
}

// A partner is looked for among the accounts below its control account, at any depth shown here:
// 1122-1 or 1122-2-1. When that fails the code is empty, the line is marked and the partner's name
// is kept, without its trailing blank. 11% would reach 1122 if it were used as a pattern.
// Dimension pairs are taken in order and a later one wins only if it resolves: items 1 then 3 give
// 3, but item 1 then an unknown name keeps 1. A pair also needs a leaf item and an account that
// carries the dimension.
const ResolutionCase kResolutionCases[] = {
    {"PartnerNotRegistered", partnerRow(u"新公司 ", u"1122"), u"", u"新公司", true, "0", {}},
    {"PartnerSubAccountDirectlyBelow", partnerRow(u"华东公司", u"1122"), u"1122-1", u"华东公司", false, "0", {}},
    {"PartnerSubAccountTwoLevelsBelow", partnerRow(u"北方公司", u"1122"), u"1122-2-1", u"北方公司", false, "0", {}},
    {"PartnerWithoutSubAccount", partnerRow(u"无户公司", u"1122"), u"", u"无户公司", true, "0", {}},
    // A staged code is a code: its wildcards match nothing.
    {"PercentInStagedCodeIsNoPattern", partnerRow(u"华东公司", u"11%"), u"", u"华东公司", true, "0", {}},
    {"UnderscoreInStagedCodeIsNoPattern", partnerRow(u"华东公司", u"112_"), u"", u"华东公司", true, "0", {}},
    {"ParentAccountIsUnresolved", accountRow(u"1122"), u"1122", u"", true, "0", {}},
    {"UnknownAccount", accountRow(u"9999"), u"9999", u"", true, "0", {}},
    {"QuantityAccountShowsQuantities", accountRow(u"1405"), u"1405", u"库存商品", false, "5", {}},
    {"AccountWithoutQuantitiesShowsZero", accountRow(u"1001"), u"1001", u"库存现金", false, "0", {}},
    {"CashFlowInSecondPairTakesSecondContent",
     withPairs(accountRow(u"1001"), {{u"项目核算", u"一号楼"}, {u"现金流量", u"销售商品收到的现金"}}),
     u"1001",
     u"库存现金",
     false,
     "0",
     {{"cashrun_ID", u"销售商品收到的现金", 7}}},
    {"ProjectLeafOnProjectAccount",
     withPairs(accountRow(u"6001"), {{u"项目核算", u"一号楼"}}),
     u"6001",
     u"主营业务收入",
     false,
     "0",
     {{"xmhs_ID", u"一号楼", 1}}},
    {"ProjectWithChildItemsStaysEmpty",
     withPairs(accountRow(u"6001"), {{u"项目核算", u"工程"}}),
     u"6001",
     u"主营业务收入",
     false,
     "0",
     {}},
    {"LaterPairOverwritesWhenResolved",
     withPairs(accountRow(u"6001"), {{u"项目核算", u"一号楼"}, {nullptr, nullptr}, {u"项目核算", u"二号楼"}}),
     u"6001",
     u"主营业务收入",
     false,
     "0",
     {{"xmhs_ID", u"二号楼", 3}}},
    {"UnresolvedLaterPairKeepsEarlier",
     withPairs(accountRow(u"6001"), {{u"项目核算", u"一号楼"}, {nullptr, nullptr}, {u"项目核算", u"没有的"}}),
     u"6001",
     u"主营业务收入",
     false,
     "0",
     {{"xmhs_ID", u"一号楼", 1}}},
    {"TitleWithTrailingBlankMatchesNothing",
     withPairs(accountRow(u"6001"), {{u"项目核算 ", u"一号楼"}}),
     u"6001",
     u"主营业务收入",
     false,
     "0",
     {}},
    {"AccountNotCarryingTheDimension",
     withPairs(accountRow(u"1001"), {{u"项目核算", u"一号楼"}}),
     u"1001",
     u"库存现金",
     false,
     "0",
     {}},
    {"WarehouseThroughItsOwnFlag",
     withPairs(accountRow(u"1405"), {{u"仓库核算", u"原料库"}}),
     u"1405",
     u"库存商品",
     false,
     "5",
     {{"DBck_ID", u"原料库", 1}}},
    {"RegisteredDimension",
     withPairs(accountRow(u"6001"), {{u"部门核算", u"销售部"}}),
     u"6001",
     u"主营业务收入",
     false,
     "0",
     {{"BMHS_ID", u"销售部", 4}}},
    {"UnresolvedLineResolvesNoDimension",
     withPairs(accountRow(u"1122"), {{u"项目核算", u"一号楼"}}),
     u"1122",
     u"",
     true,
     "0",
     {}},
};

class StagedListingTest : public DocumentVoucherTest {};

TEST_P(StagedListingTest, StagedLinesResolveAsTheirCasesSay)
{
    for (const ResolutionCase& c : kResolutionCases) {
        SCOPED_TRACE(c.name);
        // The table must hold this case's row alone, since the checks below expect exactly one
        // line.
        qm::testing::locked(db()).execute(QStringLiteral("DELETE FROM pz_gdpzk"));
        stage(db(), c.staged);
        const ProposedVoucher v = DocumentVoucherStore(db()).listStaged(DocumentSource::Inventory, db(), user());
        ASSERT_EQ(v.lines().size(), 1);
        const ProposedLine& l = v.lines().front();
        EXPECT_EQ(l.code, QString::fromUtf16(c.code));
        EXPECT_EQ(l.name, QString::fromUtf16(c.accountName));
        EXPECT_EQ(l.marked, c.marked);
        EXPECT_EQ(l.debitQuantity.plainText(), QString::fromLatin1(c.debitQuantity));
        // A line's items run parallel to the voucher's pairs, so index k gives the field from one
        // and the value from the other. Going through all pairs also catches an item set under a
        // field the case does not name.
        for (int k = 0; k < v.dimPairCount(); ++k) {
            const QString field = v.pairs().at(k).field;
            const auto wanted = std::find_if(c.items.begin(), c.items.end(), [&field](const auto& item) {
                return field == QString::fromLatin1(std::get<0>(item));
            });
            if (wanted == c.items.end()) {
                EXPECT_TRUE(l.items.at(k).name.isEmpty()) << field.toStdString();
            } else {
                EXPECT_EQ(l.items.at(k).name, QString::fromUtf16(std::get<1>(*wanted)));
                EXPECT_EQ(l.items.at(k).id, std::get<2>(*wanted));
            }
        }
    }
}

// A listing reads the chart and the items once for all its lines: the cases listed together, with
// a line that points where no partner account stands ("1122-" itself is below 1122), resolve as
// each does alone.
TEST_P(StagedListingTest, OneListingOfEveryCaseResolvesEachLineAsAlone)
{
    // With 1122-1 renamed, 华东公司 no longer resolves there. The result for
    // PartnerSubAccountDirectlyBelow therefore departs from its table entry, which is why this
    // test compares the two ways of listing with each other and not with the table.
    qm::testing::locked(db()).execute(QStringLiteral("UPDATE Category SET Name = 'none' WHERE Code = '1122-1'"));
    addAccount(QStringLiteral("1122-"), QStringLiteral("1"), QStringLiteral("应收账款\\华东"), {{QStringLiteral("Detail"), 1}});
    std::vector<QVariantMap> rows;
    for (const ResolutionCase& c : kResolutionCases)
        rows.push_back(c.staged);
    rows.push_back(partnerRow(u"华东公司", u"1122"));
    // Flattens whatever resolution can change, including the name and ID of each dimension item,
    // so that one string comparison covers a whole line.
    auto text = [](const ProposedLine& l) {
        QStringList cells{l.code, l.name, l.marked ? QStringLiteral("marked") : QString(), l.debitQuantity.plainText()};
        for (const PairItem& item : l.items)
            cells << item.name << QString::number(item.id);
        return cells.join(u'|');
    };
    QStringList alone;
    for (const QVariantMap& row : rows) {
        qm::testing::locked(db()).execute(QStringLiteral("DELETE FROM pz_gdpzk"));
        stage(db(), row);
        alone << text(DocumentVoucherStore(db()).listStaged(DocumentSource::Inventory, db(), user()).lines().front());
    }
    qm::testing::locked(db()).execute(QStringLiteral("DELETE FROM pz_gdpzk"));
    // Staged in the same order as the single listings, because the two lists are compared position
    // by position.
    for (const QVariantMap& row : rows)
        stage(db(), row);
    QStringList together;
    const ProposedVoucher listed = DocumentVoucherStore(db()).listStaged(DocumentSource::Inventory, db(), user());
    for (const ProposedLine& l : listed.lines())
        together << text(l);
    EXPECT_EQ(together, alone);
    // Pins the special row itself; otherwise both listings could agree on a wrong account for it.
    EXPECT_TRUE(alone.last().startsWith(QStringLiteral("1122-|华东公司|")));
}

// The layout does not depend on staged rows. Eight fixed columns (0 to 7) come first, then a title
// and an ID column for each pair, then one closing column: 8 + 4 * 2 + 1 = 17. The last pair
// column is thus 8 + 4 * 2 - 1 = 15, and the registered 部门核算 pair takes 14 and 15 after the three
// built-in ones.
TEST_P(StagedListingTest, StagedLayoutHasTheBuiltInPairsThenTheRegisteredOnes)
{
    const ProposedVoucher v = DocumentVoucherStore(db()).listStaged(DocumentSource::Inventory, db(), user());
    EXPECT_TRUE(v.lines().isEmpty());
    EXPECT_EQ(v.dimPairCount(), 4);
    EXPECT_EQ(v.lastDimCol(), 15);
    const QVector<ProposalColumn> cols = v.columns();
    ASSERT_EQ(cols.size(), 17);
    EXPECT_EQ(cols.at(8).title, QStringLiteral("现金流量"));
    EXPECT_EQ(cols.at(9).title, QStringLiteral("cashrun_ID"));
    // The ID columns are part of the grid but have no width, so the user sees just the item name.
    EXPECT_EQ(cols.at(9).width, 0);
    EXPECT_EQ(cols.at(14).title, QStringLiteral("部门核算"));
    EXPECT_EQ(cols.at(15).title, QStringLiteral("BMHS_ID"));
    EXPECT_EQ(cols.at(16).width, 0);
    EXPECT_TRUE(v.debitTotal().isZero());
}

TEST_P(StagedListingTest, ListingTakesTheUsersWaitingRowsAndTotalsUnresolvedOnesToo)
{
    stage(db(), {{QStringLiteral("科目代码"), QStringLiteral("1405")}, {QStringLiteral("JFJE"), 100.1}});
    stage(db(), {{QStringLiteral("科目代码"), QStringLiteral("9999")}, {QStringLiteral("DFJE"), 0.2}});
    stage(db(), {{QStringLiteral("科目代码"), QStringLiteral("1001")}, {QStringLiteral("DFJE"), 99.9}});
    // This row and the next must stay out: one has another 工序状态, the other belongs to another 操作员.
    stage(db(), {{QStringLiteral("科目代码"), QStringLiteral("1001")}, {QStringLiteral("工序状态"), 1}});
    stage(db(), {{QStringLiteral("科目代码"), QStringLiteral("1001")}, {QStringLiteral("操作员"), QStringLiteral("会计乙")}});
    const ProposedVoucher v = DocumentVoucherStore(db()).listStaged(DocumentSource::Inventory, db(), user());
    ASSERT_EQ(v.lines().size(), 3);
    EXPECT_FALSE(v.lines().at(0).marked);
    EXPECT_TRUE(v.lines().at(1).marked);
    EXPECT_FALSE(v.lines().at(2).marked);
    EXPECT_EQ(v.debitTotal().text(), QStringLiteral("100.10"));
    // 0.2 from the unresolved 9999 plus 99.9 gives 100.10. Leaving the marked line out would show
    // 99.90 and hide that the voucher balances.
    EXPECT_EQ(v.creditTotal().text(), QStringLiteral("100.10"));
    EXPECT_EQ(v.cells(0).at(3), QStringLiteral("100.10")) << "a line's amount as the totals show it";
    EXPECT_EQ(v.cells(0).last(), QStringLiteral("1"));
}

// An empty amount is not read as zero: the listing as a whole fails with a DbError. A price counts
// as required only where the account keeps quantities, so the same empty DJ stops 1405 but not
// 1001.
TEST_P(StagedListingTest, AMissingAmountStopsTheListing)
{
    const std::pair<const char*, QVariantMap> rows[] = {
        {"NoDebitAmount", {{QStringLiteral("科目代码"), QStringLiteral("1001")}, {QStringLiteral("JFJE"), QVariant()}}},
        {"NoPriceOnAQuantityAccount", {{QStringLiteral("科目代码"), QStringLiteral("1405")}, {QStringLiteral("DJ"), QVariant()}}},
    };
    for (const auto& [name, row] : rows) {
        SCOPED_TRACE(name);
        qm::testing::locked(db()).execute(QStringLiteral("DELETE FROM pz_gdpzk"));
        stage(db(), row);
        try {
            DocumentVoucherStore(db()).listStaged(DocumentSource::Inventory, db(), user());
            // Reached only if the listing did not throw, which would otherwise let the case pass
            // unnoticed.
            ADD_FAILURE() << "listed";
        } catch (const db::DbError& e) {
            EXPECT_EQ(e.number(), 94);
        }
    }
    // Quantities of an account without them are not read.
    qm::testing::locked(db()).execute(QStringLiteral("DELETE FROM pz_gdpzk"));
    stage(db(), {{QStringLiteral("科目代码"), QStringLiteral("1001")}, {QStringLiteral("DJ"), QVariant()}});
    EXPECT_EQ(DocumentVoucherStore(db()).listStaged(DocumentSource::Inventory, db(), user()).lines().size(), 1);
}

TEST_P(StagedListingTest, SettlementListingReadsTheOutsideSourceAndLeavesClaimedRowsOut)
{
    stage(outside(), {{QStringLiteral("科目代码"), QStringLiteral("1001")}, {QStringLiteral("JFJE"), 10.0}});
    // stage() returns the ID of the new row, which is what the listing takes to leave a row out.
    const int claimed = stage(outside(), {{QStringLiteral("科目代码"), QStringLiteral("1405")}, {QStringLiteral("DFJE"), 10.0}});
    // The store stands on the set's own database while the rows come from the connection passed to
    // listStaged, here the outside one.
    DocumentVoucherStore store(db());
    EXPECT_EQ(store.listStaged(DocumentSource::Settlement, outside(), user()).lines().size(), 2);
    const ProposedVoucher v = store.listStaged(DocumentSource::Settlement, outside(), user(), {claimed});
    ASSERT_EQ(v.lines().size(), 1);
    EXPECT_EQ(v.lines().front().code, QStringLiteral("1001"));
}

// The coal documents' lines staged in the set are the lines this listing offers the user.
TEST_P(StagedListingTest, CoalLinesStagedInTheSetAreListed)
{
    // ClsCGPZAdd is given no connection, so the global one has to be open before it is used.
    gConn = site().connect(accountName());
    {
        ClsCGPZAdd staging;
        ASSERT_FALSE(staging.GetAtIt_CZY(user()));
        staging.LoginUser = user();
        staging.LoginDate = QDate(2024, 3, 31);
        staging.KMDM = QStringLiteral("1001");
        staging.JF = core::Money::fromText(QStringLiteral("10.25"));
        staging.PZLB = QStringLiteral("CoalyCaiGou");
        staging.FPBH = QStringLiteral("24030001,");
        ASSERT_TRUE(staging.AddNew());
        // The second AddNew repeats the line with just the user changed. It has to be absent from
        // the listing below, which expects a single line.
        staging.LoginUser = QStringLiteral("另一用户");
        ASSERT_TRUE(staging.AddNew());
    }
    // The inner block has ended by now, so the staging object is gone before its connection is
    // closed. The listing then reads through db(), a separate connection, and sees what was
    // stored.
    gConn.reset();
    const ProposedVoucher v = DocumentVoucherStore(db()).listStaged(DocumentSource::Inventory, db(), user());
    ASSERT_EQ(v.lines().size(), 1);
    EXPECT_EQ(v.lines().front().code, QStringLiteral("1001"));
    EXPECT_EQ(v.lines().front().debit, core::Money::fromText(QStringLiteral("10.25")));
}

QM_INSTANTIATE_ENGINES(StagedListingTest);

} // namespace
} // namespace qm::documents
