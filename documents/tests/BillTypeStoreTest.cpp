/*
 * Covers deleting bill types, listing them in sort key order, the stored column layout of that
 * list and the choice of an entry basis for each type. All tests share one tree: 1001 with twelve
 * sub-types, the first of which has a child of its own. Layout and entry basis are tested as a
 * round trip, where the rows or columns that were read are passed back to save and then read
 * again. For the entry basis the rows read earlier also serve to notice that the table has changed
 * since.
 */
#include "documents/billtypes/BillTypeColumns.h"
#include "platform/testing/LockedWrites.h"
#include "documents/billtypes/BillTypeStore.h"
#include "documents/billtypes/EntryBasisStore.h"
#include "documents/tests/DocumentsFixture.h"
#include "platform/db/RecordWrite.h"

#include <gtest/gtest.h>

namespace qm::documents {
namespace {

using testing::DocumentsTest;

class BillTypeStoreTest : public DocumentsTest {
protected:
    // Stores 14 types. 1001-1 is a group so that it can hold 1001-1-1; the other eleven sub-types
    // are details. Each counter is one past its parent's highest child, 13 and 2. Numbers of two
    // digits are needed to tell number order from text order.
    void SetUp() override
    {
        DocumentsTest::SetUp();
        addType(QStringLiteral("1001"), QStringLiteral("销售"), false);
        for (int i = 1; i <= 12; ++i)
            addType(QStringLiteral("1001-%1").arg(i), QStringLiteral("子%1").arg(i), i != 1);
        addType(QStringLiteral("1001-1-1"), QStringLiteral("门市"));
        qm::testing::locked(db()).execute(
            QStringLiteral("INSERT INTO jxcCodeXH (Code, NextXH) VALUES ('1001', 13), ('1001-1', 2)"));
    }

    // The callback answers the question asked before a delete; `yes` is that answer, whatever the
    // question says.
    StoreResult remove(const QString& code, bool yes = true)
    {
        return BillTypeStore(db()).remove(code, [yes](const QString&) { return yes; });
    }
    // Returns the raw value, so that a counter row that is gone stays different from a number.
    QVariant nextXH(const QString& code)
    {
        return db().scalar(QStringLiteral("SELECT NextXH FROM jxcCodeXH WHERE Code = ?"), {code});
    }
};

TEST_P(BillTypeStoreTest, DeleteKeepsTheCounter)
{
    EXPECT_TRUE(remove(QStringLiteral("1001-12")).ok);
    // The highest number left is 11, so the counter falls from 13 to 12. Deleting 1001-5 from the
    // middle does not change the highest number, and the counter stays.
    EXPECT_EQ(nextXH(QStringLiteral("1001")).toInt(), 12);
    EXPECT_TRUE(remove(QStringLiteral("1001-5")).ok);
    EXPECT_EQ(nextXH(QStringLiteral("1001")).toInt(), 12);
    EXPECT_TRUE(remove(QStringLiteral("1001-1-1")).ok);
    EXPECT_TRUE(nextXH(QStringLiteral("1001-1")).isNull()); // the only child took the row with it
}

TEST_P(BillTypeStoreTest, DeleteRefusals)
{
    addType(QStringLiteral("2001"), QStringLiteral("采购"));
    addType(QStringLiteral("2002"), QStringLiteral("订货"));
    qm::testing::locked(db()).execute(
        QStringLiteral("UPDATE jxcPiaojuLX SET DDlr = 1, DDcode = '2002', DDName = '订货' WHERE Code = '2001'"));
    // Stored with false, unlike the sales documents of the other tests, so a document of that kind
    // also blocks the delete.
    addDocument(false, 1, QStringLiteral("1001-3"), QStringLiteral("CG1"));
    struct Case {
        const char* code;
        const char* message;
        ui::Icon icon;
    };
    const Case cases[] = {
        {"1001-1", "此类别存在下级类别，不能删除！", ui::Icon::Exclamation},
        {"1001-3", "此类别 [1001-3] 已经被使用！不能删除", ui::Icon::Exclamation},
        {"2002", "此类别 [2002] 为其他类别的录入依据！不能删除", ui::Icon::Exclamation},
        {"1009", "此类别已经不存在！ 请刷新!", ui::Icon::Question},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        const StoreResult r = remove(QString::fromLatin1(c.code));
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.message, QString::fromUtf8(c.message));
        EXPECT_EQ(r.icon, c.icon);
    }
    EXPECT_FALSE(remove(QStringLiteral("2001"), false).ok); // No to the question
    // The 14 types of SetUp plus 2001 and 2002: neither the refusals nor the declined question
    // removed a row.
    EXPECT_EQ(number(QStringLiteral("SELECT count(*) FROM jxcPiaojuLX")), 16);
    EXPECT_TRUE(remove(QStringLiteral("2001")).ok); // a type that names its basis goes
}

TEST_P(BillTypeStoreTest, TreeAndListInSortKeyOrder)
{
    BillTypeStore store(db());
    const QVector<BillTypeNodeRow> lower = store.lowerTypes(QStringLiteral("1001"));
    // Twelve children and one grandchild. A child's own sub-types follow it directly, and 1001-10
    // comes after 1001-9 because the sort key pads the numbers.
    ASSERT_EQ(lower.size(), 13);
    EXPECT_EQ(lower[0].code, QStringLiteral("1001-1"));
    EXPECT_EQ(lower[1].code, QStringLiteral("1001-1-1"));
    EXPECT_EQ(lower[2].code, QStringLiteral("1001-2"));
    EXPECT_EQ(lower[10].code, QStringLiteral("1001-10"));
    EXPECT_EQ(store.firstLevelTypes(1).size(), 1);
    EXPECT_TRUE(store.firstLevelTypes(2).isEmpty());

    BillTypeSelection one;
    one.kind = BillTypeSelection::Type;
    one.code = QStringLiteral("1001-1");
    // The selection takes the type and what lies below it. A plain prefix match on 1001-1 would
    // wrongly take 1001-10 to 1001-12 as well.
    const db::RowSet rows = store.list(one, {QStringLiteral("Code"), QStringLiteral("Name"), QStringLiteral("Detail")});
    ASSERT_EQ(rows.recordCount(), 2); // not 1001-10, 1001-11, 1001-12
    EXPECT_EQ(db::RowSet::toText(rows.valueAt(1, 0)).trimmed(), QStringLiteral("1001-1-1"));
}

TEST_P(BillTypeStoreTest, ListLayoutForcesItsColumnsAndNamesOnlyRealColumns)
{
    // Registering the dimension is what makes BM_dir a real column for the list. Bogus gets the
    // same three layout columns, but no column of that name stands behind it, so the load leaves
    // it out.
    addDimension(QStringLiteral("BM"), QStringLiteral("部门"));
    qm::testing::locked(db()).execute(QStringLiteral("ALTER TABLE jxcrowListOption ADD COLUMN Bogus SMALLINT"));
    qm::testing::locked(db()).execute(QStringLiteral("ALTER TABLE jxcrowListOption ADD COLUMN Bogus_Title VARCHAR(40)"));
    qm::testing::locked(db()).execute(QStringLiteral("ALTER TABLE jxcrowListOption ADD COLUMN Bogus_Width INTEGER"));
    qm::testing::locked(db()).execute(QStringLiteral("ALTER TABLE jxcrowListOption ADD COLUMN BM_dir SMALLINT"));
    qm::testing::locked(db()).execute(QStringLiteral("ALTER TABLE jxcrowListOption ADD COLUMN BM_dir_Title VARCHAR(40)"));
    qm::testing::locked(db()).execute(QStringLiteral("ALTER TABLE jxcrowListOption ADD COLUMN BM_dir_Width INTEGER"));
    qm::testing::locked(db()).execute(QStringLiteral("UPDATE jxcrowListOption SET Bogus = 1, Bogus_Title = 'x', BM_dir = 1, "
                                                     "BM_dir_Title = '部门主记录', BM_dir_Width = 900, ZJM = NULL"));
    common::ListLayout layout(db(), BillTypeColumns::listSource());
    const QVector<common::ListColumn> columns = layout.load().value();
    QStringList fields;
    for (const common::ListColumn& c : columns)
        fields << c.field;
    EXPECT_FALSE(fields.contains(QStringLiteral("Bogus")));
    EXPECT_EQ(fields.first(), QStringLiteral("Code"));
    EXPECT_EQ(fields.last(), QStringLiteral("BM_dir"));
    EXPECT_TRUE(columns.last().yesNo);
    EXPECT_FALSE(columns.at(3).shown); // ZJM Null reads as hidden

    // The list asks to hide Code, Name and Detail, yet the load below shows them: these three are
    // forced. BM_dir was shown before and is not in the list, and it disappears from the grid.
    ASSERT_TRUE(layout
                    .save(columns, {{QStringLiteral("Code"), false},
                                    {QStringLiteral("Name"), false},
                                    {QStringLiteral("Detail"), false},
                                    {QStringLiteral("ZJM"), true}})
                    .ok);
    const QVector<common::ListColumn> shown = common::ListLayout::gridColumns(layout.load().value());
    QStringList shownFields;
    for (const common::ListColumn& c : shown)
        shownFields << c.field;
    EXPECT_EQ(shownFields,
              QStringList({QStringLiteral("Code"), QStringLiteral("Name"), QStringLiteral("Detail"), QStringLiteral("ZJM")}));
    EXPECT_EQ(number(QStringLiteral("SELECT Bogus FROM jxcrowListOption")), 1); // never named by the save

    // A name that is no column never reaches the statement.
    const db::RowSet rows =
        BillTypeStore(db()).listOne(QStringLiteral("1001"), {QStringLiteral("Code"), QStringLiteral("Name; DROP TABLE x")});
    ASSERT_EQ(rows.recordCount(), 1);
    // The unknown name keeps its place in the result and reads as null, so the positions of the
    // other columns do not shift.
    EXPECT_TRUE(rows.valueAt(0, 1).isNull());

    // The layout lives in a row of this table. Without it the load returns nothing and the save
    // refuses instead of creating one.
    qm::testing::locked(db()).execute(QStringLiteral("DELETE FROM jxcrowListOption"));
    EXPECT_FALSE(layout.load());
    EXPECT_EQ(layout.save(columns, {}).message, QStringLiteral("样式表无记录！"));
}

TEST_P(BillTypeStoreTest, EntryBasisCandidatesAndRowsWrittenUpToAMismatch)
{
    addType(QStringLiteral("3001"), QStringLiteral("收款"));
    addType(QStringLiteral("2001"), QStringLiteral("采购"));
    addType(QStringLiteral("5001"), QStringLiteral("其他"));
    EntryBasisStore store(db());
    const auto codes = [](const QVector<BasisCandidate>& list) {
        QStringList out;
        for (const BasisCandidate& c : list)
            out << c.code;
        return out;
    };
    // Only detail types are offered, so 1001 and 1001-1 are missing and 1001-1-1 comes first. The
    // class passed in decides which types may serve as a basis: class 4 gets 2001 and 5001 but
    // nothing below 1001.
    EXPECT_EQ(codes(store.candidates(3)).first(), QStringLiteral("1001-1-1"));
    EXPECT_TRUE(codes(store.candidates(3)).contains(QStringLiteral("3001")));
    EXPECT_EQ(codes(store.candidates(4)), QStringList({QStringLiteral("2001"), QStringLiteral("5001")}));
    EXPECT_EQ(codes(store.candidates(5)), codes(store.candidates(2)));
    EXPECT_EQ(store.candidates(1).first().entry(), QStringLiteral("1001-1-1 门市"));

    // Works on a copy of the row, so the rows as read stay unchanged for the comparison in save.
    const auto ticked = [](EntryBasisRow row, const QString& code, const QString& name) {
        row.mark = EntryBasisRow::Ticked;
        row.basisCode = code;
        row.basisName = name;
        return row;
    };
    // Reads the column itself, so the result does not depend on the store being tested.
    const auto basisOf = [this](const QString& code) {
        return text(QStringLiteral("SELECT DDcode FROM jxcPiaojuLX WHERE Code = ?"), {code});
    };
    const QVector<EntryBasisRow> read = store.rows(1);
    ASSERT_EQ(read.size(), 12); // the leaves 1001-2 .. 1001-12 and 1001-1-1
    QVector<EntryBasisRow> rows = read;
    // Rows 0 and 9 get a valid basis and lie on either side of row 5, which the saves below spoil.
    // They show how far a save got.
    rows[0] = ticked(rows[0], QStringLiteral("3001"), QStringLiteral("收款"));
    rows[9] = ticked(rows[9], QStringLiteral("3001"), QStringLiteral("收款"));

    // A basis that is no candidate, or the type itself, refuses the save before any row is written.
    const struct {
        const char* name;
        const char* code;
        const char* basisName;
        QString message;
    } bases[] = {
        {"a basis of the other side", "2001", "采购", EntryBasisStore::kMismatch},
        {"the type itself", nullptr, "子6", EntryBasisStore::kSameType},
    };
    for (const auto& b : bases) {
        SCOPED_TRACE(b.name);
        QVector<EntryBasisRow> refused = rows;
        // A null code stands for the row's own. In sort key order 1001-1-1 is row 0 and 1001-2 row
        // 1, so row 5 is 1001-6, which is why its name is 子6.
        const QString code = b.code ? QString::fromUtf8(b.code) : refused[5].code;
        refused[5] = ticked(refused[5], code, QString::fromUtf8(b.basisName));
        QVector<EntryBasisRow> stored;
        EXPECT_EQ(store.save(1, read, refused, &stored).message, b.message);
        // Row 0 was valid and came before the bad row, but is not written either: the bases are
        // checked ahead of the first write.
        EXPECT_EQ(store.rows(1), read);
        EXPECT_TRUE(stored.isEmpty());
    }

    // A row ticked without a basis stops the save there: the rows above it are written.
    rows[5].mark = EntryBasisRow::Ticked;
    QVector<EntryBasisRow> stored;
    // The message is the same as for a wrong basis, but here part of the work is kept. A caller
    // must go on from `stored`, which holds the table's rows after the partial save.
    EXPECT_EQ(store.save(1, read, rows, &stored).message, EntryBasisStore::kMismatch);
    EXPECT_EQ(basisOf(rows[0].code), QStringLiteral("3001"));
    EXPECT_EQ(basisOf(rows[9].code), QString());
    EXPECT_EQ(stored, store.rows(1));
    // The next save compares what is stored now.
    EXPECT_EQ(store.save(1, read, rows).message, db::StaleRecord::defaultMessage());
    rows[5].mark = EntryBasisRow::Cleared;
    // Starting from `stored` the comparison holds, and with the tick on row 5 cleared the save now
    // reaches row 9.
    ASSERT_TRUE(store.save(1, stored, rows).ok);
    EXPECT_EQ(basisOf(rows[9].code), QStringLiteral("3001"));
    EXPECT_EQ(store.rows(1).at(0).mark, EntryBasisRow::Ticked);
}

QM_INSTANTIATE_ENGINES(BillTypeStoreTest);

} // namespace
} // namespace qm::documents
