/*
 * Checks how the switch and placement columns of a bill template become a DocumentLayout.
 * layoutWith writes the columns to the database, reads the template back through BillTypeReader
 * and lays it out, so reading a Null is tested together with the layout rules. Dimensions are
 * registered beforehand with addDimension. The tests then compare placements, dimension lists and
 * header rows.
 */
#include "documents/common/BillTypeRecord.h"
#include "platform/testing/LockedWrites.h"
#include "documents/control/DocumentLayout.h"
#include "documents/tests/DocumentsFixture.h"

namespace qm::documents {
namespace {

class DocumentLayoutTest : public testing::DocumentsTest {
protected:
    // A sales template whose columns are set by `assignments` ("WLDW = 1, wldw_dir = NULL").
    DocumentLayout layoutWith(const QString& assignments)
    {
        // Clearing the table lets one test call this repeatedly: row 1001 is added anew, so
        // columns set by one case do not reach the next.
        qm::testing::locked(db()).execute(QStringLiteral("DELETE FROM jxcPiaojuLX"));
        addType(QStringLiteral("1001"), QStringLiteral("销售单"));
        if (!assignments.isEmpty())
            qm::testing::locked(db()).execute(QStringLiteral("UPDATE jxcPiaojuLX SET ") + assignments
                                              + QStringLiteral(" WHERE Code = '1001'"));
        const std::optional<BillTypeRecord> type = BillTypeReader(db()).find(QStringLiteral("1001"));
        EXPECT_TRUE(type.has_value());
        // A missing row has already failed the expectation; the default layout only keeps the
        // empty optional from being dereferenced.
        return type ? DocumentLayout::of(*type) : DocumentLayout();
    }
    static QStringList names(const QVector<DimensionRow>& rows)
    {
        QStringList out;
        for (const DimensionRow& r : rows)
            out << r.name + u'/' + r.table;
        return out;
    }
};

TEST_P(DocumentLayoutTest, NullSwitchesAndPlacementsReadAsFalse)
{
    // Registered once for all cases, since layoutWith clears only the template table.
    addDimension(QStringLiteral("dimdept"), QStringLiteral("部门"));
    struct Case {
        const char* name;
        const char* assignments;
        Placement partner;
        int headerDims;
        int lineDims;
    };
    // A Null switch wins over a placement of 1, while a Null placement under a switch of 1 counts
    // as 0, the lines.
    const Case cases[] = {
        {"partner on, placement Null: on the lines", "WLDW = 1, wldw_dir = NULL", Placement::Lines, 0, 0},
        {"partner switch Null: unused", "WLDW = NULL, wldw_dir = 1", Placement::Unused, 0, 0},
        {"dimension switch Null: unused whatever its placement", "dimdept = NULL, dimdept_dir = 1", Placement::Unused, 0, 0},
        {"dimension on, placement Null: on the lines", "dimdept = 1, dimdept_dir = NULL", Placement::Unused, 0, 1},
        {"dimension on the header", "dimdept = 1, dimdept_dir = 1", Placement::Unused, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const DocumentLayout l = layoutWith(QString::fromUtf8(c.assignments));
        EXPECT_EQ(l.partner, c.partner);
        EXPECT_EQ(l.headerDimensions.size(), c.headerDims);
        EXPECT_EQ(l.lineDimensions.size(), c.lineDims);
    }
}

TEST_P(DocumentLayoutTest, DimensionsGoToTheirSideInRegistryOrder)
{
    addDimension(QStringLiteral("dima"), QStringLiteral("甲"));
    addDimension(QStringLiteral("dimb"), QStringLiteral("乙"));
    addDimension(QStringLiteral("dimc"), QStringLiteral("丙"));
    const DocumentLayout l = layoutWith(
        QStringLiteral("dima = 1, dima_dir = 1, dimb = 1, dimb_dir = 0, dimc = 1, dimc_dir = 1, YHkm = 1, yhkm_dir = 1, "
                       "xmhs = 1, xmhs_dir = 1, CKGL = 1, CKGL_dir = 0, Quantity = 1, Unit = '吨'"));
    // dimb, registered between the two, goes to the lines; the others keep their order.
    EXPECT_EQ(names(l.headerDimensions), (QStringList{"甲/dima", "丙/dimc"}));
    EXPECT_EQ(names(l.lineDimensions), (QStringList{"乙/dimb"}));
    // The built-in rows come before the registered dimensions.
    EXPECT_EQ(names(l.headerRows()), (QStringList{"银行科目/Category", "项目核算/XMHS_ID", "甲/dima", "丙/dimc"}));
    EXPECT_EQ(l.warehouse, Placement::Lines);
    EXPECT_TRUE(l.quantity);
    EXPECT_EQ(l.unit, QStringLiteral("吨"));
    // Three registered dimensions are on, yet two slots are enough: the sides are not added up,
    // and the built-in header rows take no slot.
    EXPECT_TRUE(l.fits(2));
    EXPECT_FALSE(l.fits(1)) << "two header dimensions exceed one slot";
    EXPECT_EQ(DocumentLayout::capacityRefusal(QStringLiteral("1001"), 1),
              QStringLiteral("单据模板 [1001] 的辅助核算超过 1 项，不能使用！"));
}

TEST_P(DocumentLayoutTest, NoRegisteredDimensionsLaysOutTheBuiltInOnes)
{
    const DocumentLayout l = layoutWith(QStringLiteral("WLDW = 1, wldw_dir = 1, xmhs = 1, xmhs_dir = 0"));
    EXPECT_TRUE(l.headerDimensions.isEmpty());
    EXPECT_TRUE(l.lineDimensions.isEmpty());
    EXPECT_EQ(l.partner, Placement::Header);
    EXPECT_EQ(l.project, Placement::Lines);
    // The partner is on the header here and still gives no header row.
    EXPECT_TRUE(l.headerRows().isEmpty());
}

} // namespace

QM_INSTANTIATE_ENGINES(DocumentLayoutTest);

} // namespace qm::documents
