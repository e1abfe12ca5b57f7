#include "documents/coal/ClsXSJS.h"
#include "platform/testing/LockedWrites.h"
#include "documents/coal/tests/SalesFixture.h"

namespace qm::documents {
namespace {

using core::Money;
using core::Quantity;

class XSJSTest : public testing::SalesTest {};

// The summary of a settlement: one row per loading point and buyer, the first loading point
// first; an audited document of the settlement is not counted, a settled one is.
TEST_P(XSJSTest, SettlementSummary)
{
    ClsXSJS js;
    ASSERT_TRUE(js.GetAtIt_JSHZ(QStringLiteral("JS1"), QStringLiteral("张三")));
    EXPECT_EQ(js.ZuangMD, QStringLiteral("P1"));
    EXPECT_EQ(js.BH, QStringLiteral("C2"));
    EXPECT_EQ(js.WCD, QStringLiteral("WC1"));
    EXPECT_EQ(js.MF->MingCheng, QStringLiteral("东方煤业"));
    EXPECT_EQ(js.YZF, Money::fromText(QStringLiteral("20.05")));
    js.JSMoveNext();
    EXPECT_EQ(js.ZuangMD, QStringLiteral("P2"));
    EXPECT_EQ(js.BH, QStringLiteral("C1"));
    EXPECT_EQ(js.YZF, Money::fromText(QStringLiteral("105.10"))) << "C1 and the settled C4; not the audited C3";
    js.JSMoveNext();
    EXPECT_TRUE(js.Eof());

    // A buyer nobody has: no row; the freight, maker and settlement clear, the rest stays.
    js.LoginUser = QStringLiteral("x");
    EXPECT_FALSE(js.GetAtIt_JSHZPZ(QStringLiteral("P2"), QStringLiteral("无名")));
    EXPECT_EQ(js.YZF, Money());
    EXPECT_TRUE(js.LoginUser.isEmpty() && js.JSBH.isEmpty());
    EXPECT_EQ(js.BH, QStringLiteral("C1"));
    EXPECT_EQ(js.ZuangMD, QStringLiteral("P2"));
    ASSERT_TRUE(js.GetAtIt_JSHZPZ(QStringLiteral("P2"), QStringLiteral("华北电厂")));
    EXPECT_EQ(js.BH, QStringLiteral("C1"));
    EXPECT_EQ(js.YZF, Money::fromText(QStringLiteral("100.10")));
}

// Header queries copy nothing; lines copy through the variety bridge; the settlement's lines
// with names fill the details, a line with an unknown method keeps its row.
TEST_P(XSJSTest, HeadersLinesAndDetails)
{
    ClsXSJS js;
    js.BH = QStringLiteral("held");
    ASSERT_TRUE(js.GetAtIt({}));
    ASSERT_TRUE(js.GetAtIt_JSDW(0));
    js.MoveNext();
    js.MoveLast();
    EXPECT_EQ(js.BH, QStringLiteral("held"));

    ASSERT_TRUE(js.GetAtIt_BH(QStringLiteral("C1")));
    EXPECT_EQ(js.SL, Quantity::fromText(QStringLiteral("10")));
    EXPECT_EQ(js.PZ.MingCheng, QStringLiteral("原煤"));
    EXPECT_EQ(js.PZ.ID, 2);
    EXPECT_EQ(js.FaRL, 5000);
    EXPECT_EQ(js.JC, core::UnitPrice::fromText(QStringLiteral("1.5")));
    js.BHMoveNext();
    EXPECT_EQ(js.PZ.MingCheng, QStringLiteral("精煤"));
    ASSERT_TRUE(js.GetAtIt_BH(QStringLiteral("C3")));
    EXPECT_EQ(js.PZ.ID, 0) << "a kind that is no number";

    ASSERT_TRUE(js.GetAtIt_JSPH(QStringLiteral("JS1")));
    int rows = 1;
    js.MoveFirst();
    QStringList methods;
    for (js.MoveFirst(); !js.Eof(); ++rows) {
        js.MoveNextXS();
        if (!js.Eof())
            methods << js.BH + u'/' + js.XHFS.MingCheng;
    }
    EXPECT_EQ(rows, 5) << "four lines, the unknown method's among them";
    EXPECT_EQ(methods, (QStringList{QStringLiteral("C1/汽运"), QStringLiteral("C2/"), QStringLiteral("C3/铁运")}));
    EXPECT_FALSE(js.GetAtIt_JSPH({})) << "no header with an empty settlement";
}

QM_INSTANTIATE_ENGINES(XSJSTest);

} // namespace
} // namespace qm::documents
