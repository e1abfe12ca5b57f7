/*
 * Checks the grids that AssetRecordLists fills with increases, decreases, changes and
 * depreciation. Tests seed rows through the card store or plain SQL, then fill() loads the records
 * and shows them, and column() reads the cells back as text. One grid and one progress bar serve a
 * whole test, so expectations must come before the next fill replaces the contents.
 */
#include "assets/common/AssetRecordLists.h"
#include "platform/testing/LockedWrites.h"
#include "assets/register/AssetCardStore.h"
#include "assets/tests/AssetsFixture.h"
#include "platform/ui/FlexGrid.h"

#include <QProgressBar>
#include <QTreeWidget>

namespace qm::assets {
namespace {

class AssetRecordListsTest : public testing::AssetsTest {
protected:
    void SetUp() override
    {
        // The tests register cards in categories 1 and 2, so category 2 is added here on top of
        // the base set-up and the card codes.
        AssetsTest::SetUp();
        addCardCodes();
        qm::testing::locked(db()).execute(QStringLiteral("INSERT INTO GDZClbb (ID, NAME) VALUES (2, '运输工具')"));
    }
    // Returns the number the store assigned, which the tests then use as the key for rows they
    // insert by hand. Cost and net value start out equal, and the quantity of 2 makes a summed
    // column easy to tell from a row count.
    QString addCard(int category, const QString& cost)
    {
        AssetCard c = sampleCard();
        c.category = category;
        c.cost = c.net = core::Money::fromText(cost);
        c.quantity = core::Quantity::fromText(QStringLiteral("2"));
        return AssetCardStore(db()).add(c, QStringLiteral("演示")).value;
    }
    TreeChoice all() const { return {TreeChoice::All}; }
    // Loads and shows in one step. The returned reference is the fixture's own grid, so a later
    // call changes what an earlier result refers to.
    ui::FlexGrid& fill(RecordKind kind, const TreeChoice& choice, const AssetCondition& condition = {}, bool totals = true)
    {
        AssetRecordLists::show(grid, kind, AssetRecordStore(db()).load(kind, choice, condition), totals, &bar);
        return grid;
    }
    // Starts at row 1 to skip the heading row. A totals row is included, so its label or sum
    // appears as the last entry.
    QStringList column(int col) const
    {
        QStringList out;
        for (int r = 1; r < grid.rows(); ++r)
            out << grid.textMatrix(r, col);
        return out;
    }
    ui::FlexGrid grid;
    QProgressBar bar;
};

TEST_P(AssetRecordListsTest, TheFourKindsWithOneAndTwoRows)
{
    const QString a = addCard(1, QStringLiteral("100.10"));
    // The zero cost shows how empty amounts are displayed: blank in the card's own row, yet 0.00
    // in a total.
    const QString b = addCard(2, QStringLiteral("0"));
    qm::testing::locked(db()).execute(
        QStringLiteral(
            "INSERT INTO GDZCjianshao (BianHao, JianShaoRQ, JianShaoFF, CaoZuoYuan) VALUES (?, '2024-05-02', 41, 'x')"),
        {a});
    // The later change is stored first, so insertion order would give the wrong sequence. Each row
    // also fills just one of the two tested fields: 21 with -1, then 0 with 1.
    qm::testing::locked(db()).execute(
        QStringLiteral("INSERT INTO GDZCbiandong (BianHao, BianDongRQ, BianDongFF, XiangMu, ShiYongQK, CaoZuoYuan) "
                       "VALUES (?, '2024-05-04', 31, 21, -1, 'x'), (?, '2024-05-03 10:30:00', 31, 0, 1, 'x')"),
        {a, a});
    qm::testing::locked(db()).execute(QStringLiteral("INSERT INTO GDZCzhejiu (BianHao, ZheJiuRQ, ZheJiuJE, LJZJ, JZ) VALUES "
                                                     "(?, '2024-04-30', 0.10, 0.10, 100), (?, '2024-04-30', 0.20, 0, 0)"),
                                      {a, b});

    fill(RecordKind::Increases, all());
    EXPECT_EQ(grid.cols(), 24);
    // The higher number leads, and two rows bring a totals row.
    EXPECT_EQ(column(0), (QStringList{b, a, QStringLiteral("合计")}));
    EXPECT_EQ(column(16), (QStringList{QString(), QStringLiteral("100.10"), QStringLiteral("100.10")}));
    EXPECT_EQ(column(6), (QStringList{QStringLiteral("2"), QStringLiteral("2"), QStringLiteral("4")}));
    EXPECT_EQ(column(17).last(), QStringLiteral("0.00"));

    fill(RecordKind::Decreases, all());
    EXPECT_EQ(grid.cols(), 26);
    // A single row gets no totals row.
    EXPECT_EQ(column(0), QStringList{a});
    EXPECT_EQ(column(4), QStringList{QStringLiteral("出售")});
    EXPECT_EQ(column(3), QStringList{QStringLiteral("2024-05-02")});

    fill(RecordKind::Changes, all());
    EXPECT_EQ(grid.cols(), 17);
    EXPECT_EQ(column(0), (QStringList{a, a})) << "no totals row for changes";
    // A card's changes in the order of their dates, whatever order they were stored in.
    EXPECT_EQ(column(3).first(), QStringLiteral("2024-05-03 10:30:00"));
    // Sorted by date, the row with XiangMu 0 comes first and is blank here, while 21 reads as a
    // workshop name. In the next column it is the reverse: 1 has a text and -1 is blank.
    EXPECT_EQ(column(5), (QStringList{QString(), QStringLiteral("一车间")}));
    EXPECT_EQ(column(6), (QStringList{QStringLiteral("未使用"), QString()}));

    // For depreciation the column count and headings are set before filling, a step the three
    // kinds above do without.
    grid.setCols(21);
    grid.setFormatString(AssetRecordLists::format(RecordKind::Depreciation));
    fill(RecordKind::Depreciation, all());
    EXPECT_EQ(column(0), (QStringList{b, a, QStringLiteral("合计")}));
    EXPECT_EQ(column(4), (QStringList{QStringLiteral("0.20"), QStringLiteral("0.10"), QStringLiteral("0.30")}));
    // Zero is printed as 0.00 in this column but left blank in the next one, so the two must not
    // share one format.
    EXPECT_EQ(column(5), (QStringList{QStringLiteral("0.00"), QStringLiteral("100.10"), QStringLiteral("100.10")}));
    EXPECT_EQ(column(6), (QStringList{QString(), QStringLiteral("0.10"), QStringLiteral("0.10")}));
    fill(RecordKind::Depreciation, all(), {}, false);
    EXPECT_EQ(column(0), (QStringList{b, a})) << "no totals while another voucher state is chosen";

    // Choosing category 1 leaves out b, and with one row remaining the totals row goes too.
    fill(RecordKind::Increases, {TreeChoice::Value, AssetColumn::LeiBieID, 1});
    EXPECT_EQ(column(0), QStringList{a});
}

TEST_P(AssetRecordListsTest, ConditionsReadTheListsOwnVoucherStamps)
{
    const QString a = addCard(1, QStringLiteral("100"));
    const QString b = addCard(1, QStringLiteral("200"));
    // The cards' increase vouchers are posted; only b's disposal has a voucher, in an open month.
    qm::testing::locked(db()).execute(QStringLiteral("UPDATE GDZCDJB SET PingZhengHao = 1, PingZhengRQ = ?"),
                                      {QDate(2024, 1, 10)});
    // Dates bound as the program writes them.
    qm::testing::locked(db()).execute(
        QStringLiteral("INSERT INTO GDZCjianshao (BianHao, JianShaoRQ, JianShaoFF, CaoZuoYuan) VALUES (?, ?, 41, 'x')"),
        {a, QDate(2024, 5, 2)});
    qm::testing::locked(db()).execute(
        QStringLiteral("INSERT INTO GDZCjianshao (BianHao, JianShaoRQ, JianShaoFF, CaoZuoYuan, PingZhengHao, PingZhengRQ) "
                       "VALUES (?, ?, 41, 'x', 4, ?)"),
        {b, QDate(2024, 5, 2), QDate(2024, 5, 20)});
    AssetCondition c;
    // Open months start on 1 March. The cards' own stamps of 10 January lie before that, so a
    // filter reading them would find neither a as unmade nor b as open. The disposal stamps give a
    // none and b 20 May.
    c.firstOpen = QDate(2024, 3, 1);
    c.voucher = AssetCondition::Voucher::Unmade;
    fill(RecordKind::Decreases, all(), c);
    EXPECT_EQ(column(0), QStringList{a});
    c.voucher = AssetCondition::Voucher::MadeOpen;
    fill(RecordKind::Decreases, all(), c);
    EXPECT_EQ(column(0), QStringList{b});
    // Without this the MadeOpen filter would still hide a from the date query.
    c.voucher.reset();
    // Both ends are the same day and the rows still match, so the range includes its bounds.
    c.dates = AssetCondition::Range{QStringLiteral("JianShaoRQ"), QDate(2024, 5, 2), QDate(2024, 5, 2)};
    fill(RecordKind::Decreases, {TreeChoice::Value, AssetColumn::LeiBieID, 1}, c);
    EXPECT_EQ(column(0), (QStringList{b, a, QStringLiteral("合计")}));

    // A default choice and a branch are turned down with different messages, whereas choosing
    // everything converts to true, meaning it is accepted.
    EXPECT_EQ(AssetRecordLists::selectionRefusal({}).message, QStringLiteral("未选择任何分类,请进行选择."));
    EXPECT_EQ(AssetRecordLists::selectionRefusal({TreeChoice::Branch}).message, QStringLiteral("未正确选择分类,请选择子类."));
    EXPECT_EQ(AssetRecordLists::selectionRefusal({TreeChoice::Branch}).icon, ui::Icon::None);
    EXPECT_TRUE(AssetRecordLists::selectionRefusal(all()));
}

TEST_P(AssetRecordListsTest, ProgressShowsAboveAHundredRows)
{
    // The two sizes sit on either side of the threshold: 100 rows leave the bar alone and 101
    // drive it.
    for (int n : {100, 101}) {
        // Each round numbers its cards from 1 again, so the previous round's rows have to go
        // first.
        qm::testing::locked(db()).execute(QStringLiteral("DELETE FROM GDZCDJB"));
        for (int i = 1; i <= n; ++i)
            qm::testing::locked(db()).execute(
                QStringLiteral("INSERT INTO GDZCDJB (BianHao, LeiBieID, Name, YuanZhi, GDZCSUB) VALUES (?, 1, 'x', 1, 0)"),
                {QStringLiteral("%1").arg(i, 8, 10, QChar(u'0'))});
        // Resetting puts a QProgressBar one below its minimum, here -1. A bar the fill never
        // touches therefore still reads -1 with the default maximum of 100.
        bar.reset();
        fill(RecordKind::Increases, all());
        // The two extra rows are the heading and the totals, so 100 cards give 102.
        EXPECT_EQ(grid.rows(), n + 2);
        EXPECT_EQ(bar.value(), n == 100 ? -1 : n) << n;
        EXPECT_EQ(bar.maximum(), n == 100 ? 100 : 101);
        EXPECT_FALSE(bar.isVisible());
    }
}

// The voucher windows list the newest card first as the asset list does: by number, not by text.
TEST_P(AssetRecordListsTest, TheNewestCardLeadsByNumberNotByText)
{
    const QString first = addCard(1, QStringLiteral("100"));
    // The number is changed in all three tables so that the card keeps its related rows. Moving it
    // to 99999999 makes the next add the first nine-digit number.
    for (const char* table : {"GDZCDJB", "GDZCsybm", "GDZChskm"})
        qm::testing::locked(db()).execute(
            QStringLiteral("UPDATE %1 SET BianHao = '99999999' WHERE BianHao = ?").arg(QString::fromLatin1(table)), {first});
    const QString next = addCard(2, QStringLiteral("200"));
    ASSERT_EQ(next, QStringLiteral("100000000"));
    fill(RecordKind::Increases, all());
    // A descending text sort would put 99999999 on top, since "9" is greater than "1".
    EXPECT_EQ(column(0), (QStringList{next, QStringLiteral("99999999"), QStringLiteral("合计")}));
    // Row 3 is the totals row, after the heading and two cards: 200 + 100.
    EXPECT_EQ(grid.textMatrix(3, 16), QStringLiteral("300.00"));
}

QM_INSTANTIATE_ENGINES(AssetRecordListsTest);

} // namespace
} // namespace qm::assets
