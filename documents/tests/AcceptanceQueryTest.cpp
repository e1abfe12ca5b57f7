/*
 * Checks which bills the query lists for each filter and which columns a correction changes. The
 * set-up takes in three bills, X1 and X2 in one batch and Y1 in another, through the real intake,
 * then releases X2. Dates, partners and states differ enough for a filter to tell the bills apart.
 * The filter test compares bill texts in list order; the correction test reads the changed row
 * straight from the table.
 */
#include "documents/acceptance/AcceptanceQuery.h"
#include "documents/acceptance/AcceptanceStock.h"
#include "documents/tests/AcceptanceFixture.h"

#include "core/StoredAmount.h"

#include <QDateTime>

#include <gtest/gtest.h>

namespace qm::documents {
namespace {

using testing::AcceptanceTest;

// Bills of two partners whose names hold a wildcard sign; one bill of each batch released.
class AcceptanceQueryTest : public AcceptanceTest {
protected:
    void SetUp() override
    {
        AcceptanceTest::SetUp();
        // Read as a LIKE pattern, a typed 10% or 10_ would match both this name and 100公司; taken
        // literally, the first matches only this one and the second neither.
        addPartner(1, QStringLiteral("10%公司"));
        addPartner(2, QStringLiteral("100公司"));
        addPartner(3, QStringLiteral("受让公司"));
        addReceipt(QStringLiteral("R1"), 1, 30);
        addReceipt(QStringLiteral("R2"), 2, 5);
        // X1 alone has a January issue date and a July due date; the other two keep the fixture's
        // 1 March and 1 September.
        AcceptanceBill early = bill(QStringLiteral("X1"), "10");
        early.issued = QDate(2024, 1, 15);
        early.due = QDate(2024, 7, 15);
        b1 = takeIn(1, QStringLiteral("R1"), "30", {early, bill(QStringLiteral("X2"), "20")}, QDate(2024, 2, 10));
        b2 = takeIn(2, QStringLiteral("R2"), "5", {bill(QStringLiteral("Y1"), "5")}, QDate(2024, 3, 20));
        // X2 is the second bill of its batch, hence the suffix 2. It goes to partner 3 on 25
        // March, the only release.
        AcceptanceStock(db()).release({b1 + u'2'}, ReleaseWay::Payment, {3, QStringLiteral("u"), QDate(2024, 3, 25)});
    }
    // Column 5 of the result is PiaoHao; a change in the query's column order has to be followed
    // here.
    QStringList found(const AcceptanceFilter& filter)
    {
        const db::RowSet rs = AcceptanceQuery(db()).find(filter);
        QStringList out;
        for (int r = 0; r < rs.recordCount(); ++r)
            out << db::RowSet::toText(rs.valueAt(r, 5));
        return out;
    }

    QString b1;
    QString b2;
};

// The filter is filled by position: partner, released to, then the issue, due, intake and release
// ranges, and last the states.
struct QueryCase {
    const char* name;
    AcceptanceFilter filter;
    QStringList expected; // 票号 in bill-number order
};

TEST_P(AcceptanceQueryTest, EveryFilterNarrowsTheList)
{
    const DateRange march{QDate(2024, 3, 1), QDate(2024, 3, 31)};
    // Both bounds of a range count: 15 January to 1 March still finds X1 and Y1. Reversed bounds
    // are not swapped, so they find nothing, and all four states together list the same as no
    // state.
    const QueryCase cases[] = {
        {"NoFilter", {}, {"X1", "X2", "Y1"}},
        {"PartnerPrefix", {QStringLiteral("100"), {}, {}, {}, {}, {}, {}}, {"Y1"}},
        {"TypedPercentIsLiteral", {QStringLiteral("10%"), {}, {}, {}, {}, {}, {}}, {"X1", "X2"}},
        {"TypedUnderscoreIsLiteral", {QStringLiteral("10_"), {}, {}, {}, {}, {}, {}}, {}},
        {"ReleasedTo", {{}, QStringLiteral("受让"), {}, {}, {}, {}, {}}, {"X2"}},
        {"IssuedRangeBothEndsIn", {{}, {}, DateRange{QDate(2024, 1, 15), QDate(2024, 3, 1)}, {}, {}, {}, {}}, {"X1", "X2", "Y1"}},
        {"IssuedRangeExcludes", {{}, {}, DateRange{QDate(2024, 1, 16), QDate(2024, 2, 28)}, {}, {}, {}, {}}, {}},
        {"DueRange", {{}, {}, {}, DateRange{QDate(2024, 7, 1), QDate(2024, 7, 31)}, {}, {}, {}}, {"X1"}},
        {"TakenInRange", {{}, {}, {}, {}, march, {}, {}}, {"Y1"}},
        {"ReleasedRange", {{}, {}, {}, {}, {}, march, {}}, {"X2"}},
        {"BackwardRangeListsNothing", {{}, {}, {}, {}, DateRange{march.to, march.from}, {}, {}}, {}},
        {"InStock", {{}, {}, {}, {}, {}, {}, {0}}, {"X1", "Y1"}},
        {"TransferOrPayment", {{}, {}, {}, {}, {}, {}, {1, 3}}, {"X2"}},
        {"AllFourStatesAsNone", {{}, {}, {}, {}, {}, {}, {0, 1, 2, 3}}, {"X1", "X2", "Y1"}},
    };
    for (const QueryCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(found(c.filter), c.expected);
    }
}

// The correction writes the six descriptive fields only; amount, partners and state stay.
TEST_P(AcceptanceQueryTest, CorrectionLeavesAmountPartnersAndState)
{
    // The released bill is used, so its partner and state hold values that a careless update could
    // lose.
    const QString bill = b1 + u'2';
    AcceptanceQuery query(db());
    const std::optional<BillCorrection> read = query.fields(bill);
    // Fatal, because the optional is dereferenced in the next step.
    ASSERT_TRUE(read);
    ASSERT_TRUE(query.correct(*read, {bill, QDate(2024, 2, 2), QDate(2024, 8, 8), QStringLiteral("X2-改"),
                                      QStringLiteral("新出票人"), QStringLiteral("新银行"), QStringLiteral("<解付>改过")}));
    const db::RowSet rs = db().query(
        QStringLiteral(
            "SELECT PiaoHao, ChuPiaoR, FuKuanYH, BeiZhu, JinE, IsCK, ZFDW, DaoQiRQ FROM ChenDuiChild WHERE ChenDuiCBH = ?"),
        {bill});
    ASSERT_EQ(rs.recordCount(), 1);
    EXPECT_EQ(db::RowSet::toText(rs.valueAt(0, 0)), QStringLiteral("X2-改"));
    // A note that looks like a release marker is stored just as typed and does not touch the
    // state.
    EXPECT_EQ(db::RowSet::toText(rs.valueAt(0, 3)), QStringLiteral("<解付>改过"));
    EXPECT_EQ(core::storedAmount(rs.valueAt(0, 4)), core::Money::fromText(QStringLiteral("20")));
    // Here 3 is the state for payment; in the next check it is the ID of the receiving partner.
    EXPECT_EQ(db::RowSet::toText(rs.valueAt(0, 5)), QStringLiteral("3"));
    EXPECT_EQ(db::RowSet::toText(rs.valueAt(0, 6)), QStringLiteral("3"));
    EXPECT_EQ(db::RowSet::toDateTime(rs.valueAt(0, 7)).date(), QDate(2024, 8, 8));
}

QM_INSTANTIATE_ENGINES(AcceptanceQueryTest);

} // namespace
} // namespace qm::documents
