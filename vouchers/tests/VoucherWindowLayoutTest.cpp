// The voucher windows shown as the user first sees them: no control lies over another and none is
// cut by the edge of what holds it; the posting list's columns take their shares of the grid.

#include "vouchers/query/FrmCICerWhere.h"
#include "vouchers/common/FrmCerInputJump.h"
#include "vouchers/common/FrmCerInputPrint.h"
#include "vouchers/audit/FrmCerShengHe.h"
#include "vouchers/audit/FrmCerShengHeQuery.h"
#include "vouchers/sheet/FrmCerYHZ.h"
#include "vouchers/print/FrmPrintPZ.h"
#include "vouchers/query/FrmPzCXMain.h"
#include "common/pickers/FrmSummary.h"
#include "vouchers/posting/Frmjizhang.h"
#include "vouchers/query/Frmpzcx.h"
#include "vouchers/entry/frmCerInput.h"
#include "vouchers/tests/DeskFixture.h"

#include "platform/testing/WidgetLayout.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Twips.h"
#include "platform/ui/WindowRegistry.h"

#include <QApplication>

#include <gtest/gtest.h>

namespace qm::vouchers {
namespace {

class VoucherWindowLayoutTest : public testing::DeskWindowTest {
protected:
    void SetUp() override
    {
        DeskWindowTest::SetUp();
        for (int n = 1; n <= 3; ++n)
            addSimpleVoucher(n, n, QDate(2024, 3, n), 100 * n, {{QStringLiteral("ShenHeFlag"), n == 1 ? 1 : 0}});
        addCheckRow(1);
        AuditCondition march;
        march.year = 2024;
        march.month = 3;
        ui::form<FrmCerShengHeQuery>().TJ = march;
    }
};

template <class Window>
QStringList faultsOf()
{
    Window& w = ui::form<Window>();
    w.show();
    QCoreApplication::processEvents();
    QStringList faults = qm::testing::overlappingControls(w);
    for (const QString& cut : qm::testing::cutControls(w))
        faults << QStringLiteral("cut: ") + cut;
    ui::unload(w);
    return faults;
}

TEST_P(VoucherWindowLayoutTest, NoControlLiesOverAnotherOrIsCut)
{
    const struct {
        const char* name;
        QStringList (*faults)();
    } windows[] = {
        {"凭证录入", &faultsOf<frmCerInput>},        {"凭证审核", &faultsOf<FrmCerShengHe>},
        {"审核条件", &faultsOf<FrmCerShengHeQuery>}, {"记帐", &faultsOf<Frmjizhang>},
        {"凭证查询", &faultsOf<FrmPzCXMain>},        {"凭证查询条件", &faultsOf<Frmpzcx>},
        {"凭证打印", &faultsOf<FrmPrintPZ>},         {"打印范围", &faultsOf<FrmCerInputPrint>},
        {"凭证跳转", &faultsOf<FrmCerInputJump>},    {"银行辅助账", &faultsOf<FrmCerYHZ>},
        {"常用摘要", &faultsOf<common::FrmSummary>}, {"分录查询条件", &faultsOf<FrmCICerWhere>},
    };
    for (const auto& w : windows) {
        const QStringList faults = w.faults();
        EXPECT_TRUE(faults.isEmpty()) << w.name << ": " << faults.join(QStringLiteral(", ")).toStdString();
    }
}

TEST_P(VoucherWindowLayoutTest, PostingColumnsTakeTheirSharesOfTheGrid)
{
    Frmjizhang& w = ui::form<Frmjizhang>();
    w.show();
    QCoreApplication::processEvents();
    const int usable = ui::pixelsToTwips(w.JZGrid->width()) - 300;
    // 凭证月份 0.15, 凭证号 0.05, 记账标志 hidden, 是否已记账 0.2, then four checks of 0.15 each.
    const double shares[] = {0.15, 0.05, 0, 0.2, 0.15, 0.15, 0.15, 0.15};
    // 凭证号's share is narrower than its heading, which showed "…": the column widens to it.
    for (int c = 0; c < 8; ++c) {
        if (c == 1)
            EXPECT_GE(w.JZGrid->colWidth(c), ui::twips(usable * shares[c]));
        else
            EXPECT_NEAR(w.JZGrid->colWidth(c), ui::twips(usable * shares[c]), 1) << c;
    }
    EXPECT_GT(w.JZGrid->colWidth(1), w.JZGrid->fontMetrics().horizontalAdvance(QStringLiteral("凭证号")));
    EXPECT_GT(w.JZGrid->colWidth(0), 60);
}

// Where controls lie does not depend on the engine; the windows' reads have their own suites.
QM_INSTANTIATE_WIDGET_SUITE(VoucherWindowLayoutTest);

} // namespace
} // namespace qm::vouchers
