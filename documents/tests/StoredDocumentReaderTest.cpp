/*
 * Checks how the reader turns stored sales rows into headers and lines: their order, Null columns,
 * names looked up by id, and the choice of one catalogue row per goods name. SetUp stores one row
 * in each lookup table and document 1; the tests then add lines to it with addLine() and read them
 * back through a fresh reader. The last test reads the same lines with and without the name index
 * and expects equal results.
 */
#include "documents/control/StoredDocumentReader.h"
#include "platform/testing/LockedWrites.h"
#include "documents/tests/DocumentsFixture.h"
#include "platform/db/Transaction.h"

namespace qm::documents {
namespace {

class StoredDocumentReaderTest : public testing::DocumentsTest {
protected:
    void SetUp() override
    {
        DocumentsTest::SetUp();
        addDimension(QStringLiteral("dimdept"), QStringLiteral("部门"));
        qm::testing::locked(db()).execute(QStringLiteral("INSERT INTO IDWldw (ID, Name) VALUES (7, '东方公司')"));
        qm::testing::locked(db()).execute(QStringLiteral("INSERT INTO XMHS_ID (ID, Name) VALUES (3, '一号工程')"));
        qm::testing::locked(db()).execute(QStringLiteral("INSERT INTO DBck_ID (ID, Name) VALUES (2, '北库')"));
        qm::testing::locked(db()).execute(QStringLiteral("INSERT INTO dimdept (ID, Name) VALUES (4, '销售部')"));
        qm::testing::locked(db()).execute(QStringLiteral("INSERT INTO Category (Code, CodeXH, Name, PathName, Detail) "
                                                         "VALUES ('100201', '100201', '工行', '银行存款\\工行', 1)"));
        addDocument(true, 1, QStringLiteral("1001"), QStringLiteral("XS-1"));
    }
    // Adds a line to document 1. `extra` and `values` are pasted into the SQL, so they must list
    // the same number of columns and literals, each starting with a comma. A null `goods` is
    // stored as SQL Null, an empty but non-null one as text.
    void addLine(int rowCounts, const QString& goods, const QString& extra = {}, const QString& values = {})
    {
        qm::testing::locked(db()).execute(QStringLiteral("INSERT INTO jxcXiaoShouChild (AutoNum, RowCounts, pingzhong") + extra
                                              + QStringLiteral(") VALUES (1, ?, ?") + values + u')',
                                          {rowCounts, goods.isNull() ? QVariant() : QVariant(goods)});
    }
    StoredDocumentReader reader() { return StoredDocumentReader(db(), core::DocumentSide::Sales); }
};

TEST_P(StoredDocumentReaderTest, LinesComeInLineOrderWithNullsReadAsEmpty)
{
    // The lines go in as 3, 1, 2, so that insertion order can't pass for line order.
    addLine(3, QStringLiteral("丙"));
    addLine(1, QStringLiteral("甲"), QStringLiteral(", ShuLiang, yingkui, DanJia, jine, BZ"),
            QStringLiteral(", 12.5, 0, 3, 37.5, ' 备注 '"));
    addLine(2, QString());
    const QVector<StoredLine> lines = reader().lines(1);
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0].goods, QStringLiteral("甲"));
    EXPECT_EQ(lines[1].goods, QString()) << "a Null goods reads empty";
    EXPECT_EQ(lines[2].goods, QStringLiteral("丙"));
    EXPECT_EQ(lines[0].quantity.plainText(), QStringLiteral("12.5"));
    EXPECT_EQ(lines[0].amount.plainText(), QStringLiteral("37.5"));
    EXPECT_EQ(lines[0].remark, QStringLiteral(" 备注 ")) << "the remark is kept as stored";
    EXPECT_TRUE(lines[2].amount.isZero());
    // SetUp registers one dimension, so a line has one item even where its column was left out;
    // the id then reads as 0.
    EXPECT_EQ(lines[2].items.size(), 1);
    EXPECT_EQ(lines[2].items[0].id, 0);
    EXPECT_TRUE(reader().lines(2).isEmpty()) << "a document without lines";
}

TEST_P(StoredDocumentReaderTest, MissingItemsKeepTheirIdsAndShowNoName)
{
    qm::testing::locked(db()).execute(QStringLiteral("UPDATE jxcXiaoShouMaster SET WLDW = 7, xmhs = 99, ckid = 98, dimdept = 97, "
                                                     "YHKM_ID = '100201', YHkm_mc = '旧名' WHERE AutoNum = 1"));
    addLine(1, QStringLiteral("甲"), QStringLiteral(", wldw, xmhs, ckId, dimdept, yhkm_ID, yhkm_mc"),
            QStringLiteral(", 96, 3, 2, 4, '100201', '旧名'"));
    const std::optional<StoredHeader> h = reader().header(1);
    ASSERT_TRUE(h.has_value());
    EXPECT_EQ(h->partnerName, QStringLiteral("东方公司"));
    EXPECT_EQ(h->project, 99);
    EXPECT_EQ(h->projectName, QString());
    EXPECT_EQ(h->warehouse, 98);
    EXPECT_EQ(h->warehouseName, QString());
    ASSERT_EQ(h->items.size(), 1);
    EXPECT_EQ(h->items[0].id, 97);
    EXPECT_EQ(h->items[0].name, QString());
    EXPECT_EQ(h->bankName, QStringLiteral("旧名")) << "the header shows the stored bank name";

    const QVector<StoredLine> lines = reader().lines(1);
    ASSERT_EQ(lines.size(), 1);
    EXPECT_EQ(lines[0].partner, 96);
    EXPECT_EQ(lines[0].partnerName, QString());
    EXPECT_EQ(lines[0].projectName, QStringLiteral("一号工程"));
    EXPECT_EQ(lines[0].warehouseName, QStringLiteral("北库"));
    EXPECT_EQ(lines[0].items[0].name, QStringLiteral("销售部"));
    EXPECT_EQ(lines[0].bankName, QStringLiteral("银行存款\\工行")) << "a line shows the chart path";
    EXPECT_FALSE(reader().header(5).has_value());
}

TEST_P(StoredDocumentReaderTest, EachLineMatchesOneCatalogueRow)
{
    addGood(10, QStringLiteral("A"), QStringLiteral("钢材"), 0, false);      // a group
    addGood(11, QStringLiteral("B"), QStringLiteral("钢材"), 0, true, true); // stopped
    addGood(12, QStringLiteral("C"), QStringLiteral("钢材"), 0, true, false, {}, QStringLiteral("GC2"));
    addGood(13, QStringLiteral("D"), QStringLiteral("钢材"), 0, true, false, {}, QStringLiteral("GC3"));
    addGood(20, QStringLiteral("E"), QStringLiteral("Steel"), 0, false, false, {}, QStringLiteral("ST"));
    addLine(1, QStringLiteral("钢材"));
    addLine(2, QStringLiteral("STEEL"));
    addLine(3, QStringLiteral("木材"));
    const QVector<StoredLine> lines = reader().lines(1);
    ASSERT_EQ(lines.size(), 3) << "a name held four times still gives one line";
    EXPECT_EQ(lines[0].mnemonic, QStringLiteral("GC2")) << "the live single goods with the lowest ID";
    EXPECT_EQ(lines[1].catalogueName, QStringLiteral("Steel")) << "no live single goods: the lowest ID, case ignored";
    EXPECT_EQ(lines[2].catalogueName, QString()) << "goods outside the catalogue";
    EXPECT_FALSE(lines[2].stock);
}

// The catalogue match reads the index on the lowered name; without it (the plain path) every line
// must find the same goods.
TEST_P(StoredDocumentReaderTest, TheNameIndexMatchesWhatTheCatalogueScanMatches)
{
    struct Good {
        int id;
        const char* name;
        bool detail;
        bool stopped;
    };
    // clang-format off
    const Good goods[] = {
        {30, "Bolt", true, true},  {31, "BOLT", true, false}, {32, "bolt", true, false}, // case only, one stopped
        {40, "Nut", false, false}, {41, "nut", true, true},                              // a group and a stopped one
        {50, "钢材", true, false},  {51, "Washer ", true, false},                         // a trailing blank is kept
    };
    // clang-format on
    for (const Good& g : goods)
        addGood(g.id, QStringLiteral("K%1").arg(g.id), QString::fromUtf8(g.name), 0, g.detail, g.stopped, {},
                QStringLiteral("M%1").arg(g.id));
    // The names cover the cases in turn. For bolt, 30 is stopped, so 31 wins over 32. NUT finds
    // only a group and a stopped row, so the lower ID, 40, is taken. Washer without the blank
    // misses row 51, which "washer " finds. The last two match nothing.
    const char* const names[] = {"bolt", "BoLt", "NUT", "钢材", "Washer", "washer ", "螺钉", ""};
    int row = 0;
    for (const char* name : names)
        addLine(++row, QString::fromUtf8(name));

    // Each call runs the query again, so the result reflects whether the index exists at that
    // moment.
    const auto matched = [this] {
        QStringList found;
        for (const StoredLine& line : reader().lines(1))
            found << line.goods + u'=' + line.catalogueName + u'/' + line.mnemonic;
        return found;
    };
    const QStringList indexed = matched();
    {
        db::Transaction withoutIndex(db()); // rolled back: the database keeps its index
        qm::testing::locked(db()).execute(QStringLiteral("DROP INDEX jxcPingZhong_LowerName"));
        // The second read has to happen inside this block: once the transaction is rolled back the
        // index exists again, and the comparison would no longer test the scan.
        EXPECT_EQ(indexed, matched());
    }
    // Equal results alone could both be wrong, so the matches are also spelled out. The trailing
    // blank counts in the match but is absent from both names as read: "washer " comes back as
    // washer=Washer.
    EXPECT_EQ(indexed, (QStringList{QStringLiteral("bolt=BOLT/M31"), QStringLiteral("BoLt=BOLT/M31"),
                                    QStringLiteral("NUT=Nut/M40"), QStringLiteral("钢材=钢材/M50"), QStringLiteral("Washer=/"),
                                    QStringLiteral("washer=Washer/M51"), QStringLiteral("螺钉=/"), QStringLiteral("=/")}));
}

} // namespace

// TEST_P only defines the cases; they run once they are instantiated with parameters.
QM_INSTANTIATE_ENGINES(StoredDocumentReaderTest);

} // namespace qm::documents
