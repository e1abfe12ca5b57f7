// The line editor's saves on both engines: single lines with their dimension values, and the
// expansion of an account into its leaves with the formulas rewritten for each leaf.

#include "vouchers/autovouchers/AutoLineWriter.h"
#include "vouchers/tests/DeskFixture.h"

#include "accounts/dimensions/ItemTableStore.h"
#include "common/lists/ReferencedRecords.h"

#include "platform/db/DbError.h"
#include "platform/db/RecordWrite.h"
#include "platform/testing/LockedWrites.h"

#include <gtest/gtest.h>

#include <functional>

namespace qm::vouchers {
namespace {

// Exercises saves of voucher lines by writing an entry through one object and reading the stored
// lines back through another, both built afresh over the same connection, so that what is checked
// comes from the database. SetUp lays down a small account tree and definition "1", which the
// tests fill. A save takes the entry, the line as it was read before editing (nullopt for a new
// one) and a flag that is true for expansion into leaf accounts. The later tests add a second
// connection, which changes lines or items before the save, so the order of read, foreign change
// and save matters there.
class AutoLineWriterTest : public testing::DeskTest {
protected:
    void SetUp() override
    {
        DeskTest::SetUp();
        addDimension(QStringLiteral("dimA"), QStringLiteral("甲"));
        addAccount({QStringLiteral("1405"), QStringLiteral("库存商品"), {}, false});
        addAccount({QStringLiteral("1405-01"), QStringLiteral("原料"), {}});
        // The one leaf here with dimensions and a quantity. Its formulas gain dimension arguments
        // on expansion, while those of 1405-01 only lose the marker.
        addAccount({QStringLiteral("1405-02"),
                    QStringLiteral("成品"),
                    {QStringLiteral("XMHS_ID"), QStringLiteral("dimA"), QStringLiteral("Quantity")}});
        // Shares its first four digits with 1405 but is not below it, so a plain prefix search for
        // leaves would wrongly take it in.
        addAccount({QStringLiteral("14051"), QStringLiteral("别的科目"), {}});
        addItem(QStringLiteral("XMHS_ID"), 12, QStringLiteral("一号工程"));
        store().add({QStringLiteral("1"), QStringLiteral("结转"), QStringLiteral("张三")});
    }
    AutoVoucherStore store() { return AutoVoucherStore(db(), AutoVoucherKind::PeriodEnd); }
    AutoLineWriter writer() { return AutoLineWriter(db(), AutoVoucherKind::PeriodEnd, QStringLiteral("1")); }
    static AutoLineEntry entry(const QString& code)
    {
        AutoLineEntry e;
        e.summary = QStringLiteral("结转");
        e.code = code;
        e.money = QStringLiteral("100");
        return e;
    }
};

TEST_P(AutoLineWriterTest, SingleLinesAndTheirDimensions)
{
    AutoLineEntry e = entry(QStringLiteral("1405-02"));
    e.debit = false;
    e.combine = true;
    e.quantityLine = false;
    e.quantity = QStringLiteral("5");
    // The keys differ in case from the account's own dimension names, yet the values must land
    // under XMHS_ID and dimA. A value of 0 is stored although no dimA item with that number was
    // added.
    e.items = {{QStringLiteral("xmhs_id"), 12}, {QStringLiteral("DIMA"), 0}};
    EXPECT_TRUE(writer().save(e, std::nullopt, false).result.ok);
    const QVector<AutoVoucherLine> lines = store().lines(QStringLiteral("1"));
    ASSERT_EQ(lines.size(), 1);
    // combine shows up as a star behind the code: 1405-02 is stored as 1405-02*.
    EXPECT_EQ(lines[0].code, QStringLiteral("1405-02*"));
    EXPECT_EQ(lines[0].side, QStringLiteral("贷"));
    EXPECT_FALSE(lines[0].isQuantity);
    EXPECT_EQ(lines[0].quantity, QString()) << "a disabled quantity box stores nothing";
    EXPECT_EQ(lines[0].items.value(QStringLiteral("XMHS_ID")).toInt(), 12);
    EXPECT_EQ(lines[0].items.value(QStringLiteral("dimA")).toInt(), 0);
    // A dimension the account does not carry is stored as -1. A missing key would read as 0 here,
    // so this also shows that the column was read.
    EXPECT_EQ(lines[0].items.value(QStringLiteral("DBck_ID")).toInt(), -1);

    // The entry's row was never set, so both saves aim at row 0 and the second finds it taken.
    const AutoLineWriter::Result twice = writer().save(e, std::nullopt, false);
    EXPECT_EQ(twice.result.message, QStringLiteral("1 凭证已经存在 0 行!"));
    EXPECT_EQ(twice.result.icon, ui::Icon::None);
    EXPECT_TRUE(twice.closes);
    e.row = 5;
    AutoVoucherLine gone;
    // The definition holds row 0 only. An edit of a row that is not there is refused by its
    // number, not as a changed record.
    gone.row = 5;
    EXPECT_EQ(writer().save(e, gone, false).result.message, QStringLiteral("1 凭证不存在 5 行!"));
    // Row 0 is taken for this entry and for the blank one below, yet the messages speak of the
    // account and the summary: those checks answer before the one for a taken row.
    EXPECT_EQ(writer().save(entry(QStringLiteral("9999")), std::nullopt, false).result.message,
              QStringLiteral("您所选择的科目不存在!"));
    AutoLineEntry blank = entry(QStringLiteral("1405-01"));
    blank.summary.clear();
    EXPECT_EQ(writer().save(blank, std::nullopt, false).result.message, QStringLiteral("摘要不能为空!"));
}

TEST_P(AutoLineWriterTest, ExpansionIntoTheLeavesOfTheAccount)
{
    // The trailing blank must not keep the leaves from being found or the quoted "1405" in the
    // formulas from being replaced.
    AutoLineEntry e = entry(QStringLiteral("1405 "));
    // The first leaf takes this row and the next leaf the following one, so the two lines become 3
    // and 4.
    e.row = 3;
    e.combine = true;
    // Only the whole quoted code may be replaced: 1.1405 and "14051" both contain the digits 1405
    // and must come through unchanged. The star as last argument stands for the leaf's dimensions.
    // It goes together with its comma where there are none, and otherwise becomes a list of names
    // and a list of <*> places.
    e.money = QStringLiteral("QM(\"1405\", \"月\", \"借\", \"金额\",*)*1.1405+QC(\"14051\", 3, \"借\", \"金额\")");
    e.quantity = QStringLiteral("QM(\"1405\", \"月\", \"借\", \"数量\",*)");
    e.price = QStringLiteral("QM(\"1405\", \"月\", \"借\", \"金额\",*)/2");
    ASSERT_TRUE(writer().save(e, std::nullopt, true).result.ok);
    const QVector<AutoVoucherLine> lines = store().lines(QStringLiteral("1"));
    ASSERT_EQ(lines.size(), 2) << "1405-01 and 1405-02, not 14051";
    EXPECT_EQ(lines[0].row, 3);
    EXPECT_EQ(lines[0].code, QStringLiteral("1405-01*"));
    EXPECT_EQ(lines[0].money,
              QStringLiteral("QM(\"1405-01\", \"月\", \"借\", \"金额\")*1.1405+QC(\"14051\", 3, \"借\", \"金额\")"));
    // 1405-01 has no Quantity, so the quantity formula of the entry is dropped for this leaf,
    // while 1405-02 keeps it.
    EXPECT_FALSE(lines[0].isQuantity);
    EXPECT_EQ(lines[0].quantity, QString());
    // An expansion leaves a dimension the account lacks null, whereas the single save above left
    // -1.
    EXPECT_TRUE(lines[0].items.value(QStringLiteral("XMHS_ID")).isNull());
    EXPECT_EQ(lines[1].row, 4);
    // Two dimensions give two names and two <*> places. Quantity, listed with them on the account,
    // is not a dimension and adds none.
    EXPECT_EQ(
        lines[1].money,
        QStringLiteral(
            "QM(\"1405-02\", \"月\", \"借\", \"金额\",\"项目核算,甲\",\"<*>,<*>\")*1.1405+QC(\"14051\", 3, \"借\", \"金额\")"));
    EXPECT_TRUE(lines[1].isQuantity);
    EXPECT_EQ(lines[1].quantity, QStringLiteral("QM(\"1405-02\", \"月\", \"借\", \"数量\",\"项目核算,甲\",\"<*>,<*>\")"));
    EXPECT_EQ(lines[1].price, QStringLiteral("QM(\"1405-02\", \"月\", \"借\", \"金额\",*)/2")) << "the price keeps its marker";

    // The code 14 begins 1405 but has no leaves of its own, so the expansion is refused instead of
    // reaching into 1405.
    EXPECT_EQ(writer().save(entry(QStringLiteral("14")), std::nullopt, true).result.message,
              QStringLiteral("您所选择的父科目不存在明细科目!"));
    EXPECT_EQ(writer().save(entry(QStringLiteral("  ")), std::nullopt, true).result.message, QStringLiteral("科目编码不能为空!"));
}

TEST_P(AutoLineWriterTest, AnExpansionIsWrittenWholeOrNotAtAll)
{
    // Row 1 is occupied and the expansion starts at row 0, so the first leaf would fit and the
    // second collides. The single line left at the end shows that the first leaf did not stay
    // behind.
    AutoLineEntry taken = entry(QStringLiteral("1001"));
    taken.row = 1;
    ASSERT_TRUE(writer().save(taken, std::nullopt, false).result.ok);
    AutoLineEntry e = entry(QStringLiteral("1405"));
    e.row = 0;
    EXPECT_THROW(writer().save(e, std::nullopt, true), db::DbError) << "line 1 is taken";
    EXPECT_EQ(store().lines(QStringLiteral("1")).size(), 1);
}

// The line editor's save of an edited line, with the other workstation's change landing between
// the definition window's read of the lines and the save: refused, and the definition holds what
// the other one made of it.
TEST_P(AutoLineWriterTest, AnEditRefusesALineMovedSinceTheWindowReadIt)
{
    const QString moved = db::StaleRecord::defaultMessage();
    const struct {
        const char* name;
        int line; // the line A edits
        std::function<void(db::Connection&)> meanwhile;
        QString refusal;
        // The lines expected afterwards, each as row:summary:code. An empty refusal means that the
        // save must go through.
        QStringList stands;
    } cases[] = {
        {"nothing changed meanwhile", 1, [](db::Connection&) {}, QString(), {"0:行0:1001", "1:A改:1001", "2:行2:1001"}},
        {"its account changed",
         1,
         [](db::Connection& b) {
             qm::testing::locked(b).execute(QStringLiteral("UPDATE AutoCerChild SET ClassCode = '2202' WHERE RowID = 1"));
         },
         moved,
         {"0:行0:1001", "1:行1:2202", "2:行2:1001"}},
        {"an earlier line deleted, the lines renumbered",
         1,
         [](db::Connection& b) {
             AutoVoucherStore s(b, AutoVoucherKind::PeriodEnd);
             // With row 0 gone, the old row 1 becomes row 0 and 行2 moves to row 1. A save going by
             // the row number alone would overwrite 行2. ASSERT_TRUE leaves only the lambda, which
             // is why the rows are checked again after the save.
             ASSERT_TRUE(s.deleteLine(QStringLiteral("1"), s.lines(QStringLiteral("1")).value(0)));
         },
         moved,
         {"0:行1:1001", "1:行2:1001"}},
        {"the lines exchanged",
         1,
         [](db::Connection& b) {
             AutoVoucherStore s(b, AutoVoucherKind::PeriodEnd);
             const QVector<AutoVoucherLine> lines = s.lines(QStringLiteral("1"));
             // Row 1 still exists but now holds 行2, so the row number by itself again finds the
             // wrong line.
             ASSERT_TRUE(s.swapLines(QStringLiteral("1"), lines.value(1), lines.value(2)));
         },
         moved,
         {"0:行0:1001", "1:行2:1001", "2:行1:1001"}},
        {"the line deleted",
         2,
         [](db::Connection& b) {
             AutoVoucherStore s(b, AutoVoucherKind::PeriodEnd);
             // The last line goes and nothing moves up into row 2, so the refusal names the
             // missing row instead of a changed record.
             ASSERT_TRUE(s.deleteLine(QStringLiteral("1"), s.lines(QStringLiteral("1")).value(2)));
         },
         QStringLiteral("1 凭证不存在 2 行!"),
         {"0:行0:1001", "1:行1:1001"}},
    };
    const auto other = otherWorkstation();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from three fresh lines. The definition itself stays from SetUp.
        qm::testing::locked(db()).execute(QStringLiteral("DELETE FROM AutoCerChild"));
        for (int row = 0; row < 3; ++row) {
            AutoLineEntry e = entry(QStringLiteral("1001"));
            e.row = row;
            e.summary = QStringLiteral("行%1").arg(row);
            ASSERT_TRUE(writer().save(e, std::nullopt, false));
        }
        // Must be read before the other workstation acts, since this is the state the save
        // compares with the stored line.
        const AutoVoucherLine read = store().lines(QStringLiteral("1")).value(c.line);
        c.meanwhile(*other);
        AutoLineEntry edited = entry(QStringLiteral("1001"));
        edited.row = read.row;
        edited.summary = QStringLiteral("A改");
        const AutoLineWriter::Result saved = writer().save(edited, read, false);
        EXPECT_EQ(saved.result.message, c.refusal);
        // closes is set on the refusals here and stays false on a successful save.
        EXPECT_EQ(saved.closes, !c.refusal.isEmpty());
        QStringList lines;
        for (const AutoVoucherLine& l : store().lines(QStringLiteral("1")))
            lines << QStringLiteral("%1:%2:%3").arg(l.row).arg(l.summary, l.code);
        EXPECT_EQ(lines, c.stands);
        // Checked after refusals as well as after the successful save: neither may leave the write
        // lock held.
        EXPECT_FALSE(db().writeLocked());
    }
}

// An item of a data-defined dimension picked for a line, deleted by another workstation before the
// save: refused naming it, no line written; saved first, the item's delete is refused.
TEST_P(AutoLineWriterTest, ALineFixingAnItemDeletedMeanwhileIsRefused)
{
    AutoLineEntry e = entry(QStringLiteral("1405-02"));
    e.items = {{QStringLiteral("DIMA"), 1}};
    // The picked item's name travels with the entry, because the refusal must name an item whose
    // row is already gone.
    e.itemNames = {{QStringLiteral("DIMA"), QStringLiteral("甲一")}};
    const auto other = otherWorkstation();
    addItem(QStringLiteral("dimA"), 1, QStringLiteral("甲一"));
    // A direct DELETE passes by the check for use that ItemTableStore::remove makes further down.
    qm::testing::locked(*other).execute(QStringLiteral("DELETE FROM dimA WHERE ID = 1")); // after the pick
    EXPECT_EQ(writer().save(e, std::nullopt, false).result.message,
              common::ReferencedRecords::refusal(QStringLiteral("甲项目"), QStringLiteral("甲一")));
    EXPECT_TRUE(store().lines(QStringLiteral("1")).isEmpty());

    addItem(QStringLiteral("dimA"), 1, QStringLiteral("甲一"));
    ASSERT_TRUE(writer().save(e, std::nullopt, false));
    // The removal runs on the other connection and so finds the use through the line that was
    // saved and committed here.
    accounts::ItemTableStore items(*other, QStringLiteral("dimA"), true);
    EXPECT_EQ(items.remove(items.item(1).value(), QStringLiteral("甲一")),
              QStringList{QStringLiteral("此项目 已经在期末自定义凭证中使用,不能执行删除操作!")});
}

QM_INSTANTIATE_ENGINES(AutoLineWriterTest);

} // namespace
} // namespace qm::vouchers
