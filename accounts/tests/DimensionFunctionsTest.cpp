/*
 * Checks the SQL functions and queries that the accounts keep in the database. The first test
 * passes the position found by GetFZIndex into GetIndexValue, so a field list such as
 * "XMHS_ID,BMHS_ID" and its parallel ID list "3,12" are read together. The other two insert rows
 * first and then query them, through the condition that DimensionFunctions builds and through
 * Qitemmax and QcashItemMax.
 */
#include "accounts/dimensions/DimensionFunctions.h"
#include "platform/testing/LockedWrites.h"
#include "accounts/tests/AccountsFixture.h"

using qm::accounts::testing::AccountsTest;

namespace {

class DimensionFunctionsTest : public AccountsTest {};

// index counts from 1, and 0 stands for a field that is not in fzType; a null item means that no
// value can be picked.
struct PickCase {
    const char* name;
    const char* field;
    const char* fzType;
    const char* idNumber;
    int index;
    QVariant item;
};

} // namespace

TEST_P(DimensionFunctionsTest, PickOneDimensionsItemOutOfACombination)
{
    // In "BMHS_ID,BM" the field BM is number 2, so "5,6" gives 6; a plain substring search would
    // stop at BMHS_ID and give 5.
    const PickCase cases[] = {
        {"second field", "BMHS_ID", "XMHS_ID,BMHS_ID", "3,12", 2, 12},
        {"first field", "XMHS_ID", "XMHS_ID,BMHS_ID", "3,12", 1, 3},
        {"whole fields only", "BM", "BMHS_ID,BM", "5,6", 2, 6},
        {"letter case and blanks", "bmhs_id", "XMHS_ID, BMHS_ID ", "3, 12", 2, 12},
        {"absent field", "FZ_Region", "XMHS_ID,BMHS_ID", "3,12", 0, QVariant()},
        {"list shorter than the fields", "BMHS_ID", "XMHS_ID,BMHS_ID", "3", 2, QVariant()},
        {"default row", "BMHS_ID", "Default", "0", 0, QVariant()},
    };
    for (const PickCase& c : cases) {
        const QVariantList params{QString::fromUtf8(c.field), QString::fromUtf8(c.fzType)};
        EXPECT_EQ(db().scalar(QStringLiteral("SELECT GetFZIndex(?, ?)"), params).toInt(), c.index) << c.name;
        const QVariant item = db().scalar(QStringLiteral("SELECT GetIndexValue(?, GetFZIndex(?, ?))"),
                                          {QString::fromUtf8(c.idNumber), params.at(0), params.at(1)});
        // Nullness is compared on its own because toInt() turns a null into 0, which would hide
        // the difference between no item and item 0.
        EXPECT_EQ(item.isNull(), c.item.isNull()) << c.name;
        if (!c.item.isNull()) {
            EXPECT_EQ(item.toInt(), c.item.toInt()) << c.name;
        }
    }
}

TEST_P(DimensionFunctionsTest, OpeningBalanceRowsOfADimensionByWholeFields)
{
    qm::testing::locked(db()).execute(
        QStringLiteral("INSERT INTO CateQCSurplus (Code, JzMonth, fztype, IDNumber) VALUES "
                       "('1001', 1, 'BMHS_ID', '4'), ('1001', 1, 'XMHS_ID,BM', '1,2'), ('1001', 1, 'Default', '0')"));
    const QString sql = QStringLiteral("SELECT IDNumber FROM CateQCSurplus WHERE ")
                        + qm::accounts::DimensionFunctions::hasFieldCondition(QStringLiteral("fztype"));
    // The one match is 'XMHS_ID,BM'.
    EXPECT_EQ(db().query(sql, {QStringLiteral("BM")}).recordCount(), 1) << "BM is not a part of BMHS_ID";
    EXPECT_EQ(db().query(sql, {QStringLiteral("BMHS_ID")}).recordCount(), 1);
}

TEST_P(DimensionFunctionsTest, LargestProjectAndCashItemKeys)
{
    // With no rows there is no largest key, and the scalar comes back null instead of 0.
    EXPECT_TRUE(db().scalar(QStringLiteral("SELECT * FROM Qitemmax")).isNull());
    EXPECT_TRUE(db().scalar(QStringLiteral("SELECT * FROM QcashItemMax")).isNull());
    qm::testing::locked(db()).execute(QStringLiteral("INSERT INTO XMHS_ID (ID, Name) VALUES (3, 'A'), (12, 'B')"));
    qm::testing::locked(db()).execute(
        QStringLiteral("INSERT INTO cashItemName (cashItemID, cashItemName) VALUES (7, '经营活动')"));
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT * FROM Qitemmax")).toInt(), 12);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT * FROM QcashItemMax")).toInt(), 7);
}

// A TEST_P body runs only through an instantiation, so this line must stay for the tests above to
// run.
QM_INSTANTIATE_ENGINES(DimensionFunctionsTest);
