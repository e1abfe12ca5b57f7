// The voucher line search windows offscreen: the condition dialog shown first, the grid of found
// lines, and the choice handed back for a line of the business month only.

#include "vouchers/query/FrmCICerWhere.h"
#include "platform/testing/LockedWrites.h"
#include "platform/testing/UncutTexts.h"
#include "vouchers/query/frmCICerQuery.h"
#include "vouchers/tests/VoucherQueryFixture.h"

#include "platform/ui/FlexGrid.h"
#include "platform/ui/WindowRegistry.h"

#include <QApplication>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <functional>

namespace qm::vouchers {
namespace {

class LineSearchWindowTest : public testing::VoucherQueryTest {
protected:
    // Answers the next condition dialog as the user who sets it so.
    static void conditions(std::function<void(FrmCICerWhere&)> set)
    {
        QTimer::singleShot(0, [set] {
            auto* d = qobject_cast<FrmCICerWhere*>(QApplication::activeModalWidget());
            ASSERT_NE(d, nullptr);
            set(*d);
        });
    }
    static QStringList row(const ui::FlexGrid& grid, int r)
    {
        QStringList cells;
        for (int c = 0; c < grid.cols(); ++c)
            cells << grid.textMatrix(r, c);
        return cells;
    }
};

TEST_P(LineSearchWindowTest, FoundLinesFillTheGridAndTheChosenLineGoesBack)
{
    qm::testing::locked(db()).execute(QStringLiteral("UPDATE CerGather SET ShenHeFlag = 1, ShenHe = ? WHERE CerDate = ?"),
                                      {kLi, QDate(2024, 3, 3)});
    conditions([](FrmCICerWhere& d) {
        d.tZaiYou->setText(QStringLiteral("办公用品"));
        d.cmdOK->click();
    });
    frmCICerQuery& q = ui::form<frmCICerQuery>();
    ASSERT_EQ(q.Grid->rows(), 4);
    EXPECT_EQ(q.Grid->fixedRows(), 1);
    EXPECT_EQ(row(*q.Grid, 0), (QStringList{"凭证日期", "凭证号", "摘要", "借方金额", "贷方金额", "制单", "审核", "记账"}));
    const QStringList first = row(*q.Grid, 1);
    EXPECT_EQ(first.mid(1), (QStringList{"3", "买办公用品", "10.00", "", "001[张三]", "002[李四]", ""}));
    EXPECT_FALSE(first.at(0).isEmpty());
    EXPECT_EQ(row(*q.Grid, 3).mid(3, 2), (QStringList{"", "30.00"}));
    // The date, the number and the amounts are kept as values; a blank amount keeps none.
    EXPECT_EQ(q.Grid->cellValue(1, 0), QVariant(QDate(2024, 3, 3)));
    EXPECT_EQ(q.Grid->cellAs<int>(1, 1), 3);
    EXPECT_EQ(q.Grid->cellAs<core::Money>(1, 3), core::Money::fromUnits(1000));
    EXPECT_FALSE(q.Grid->cellValue(1, 4).isValid());
    EXPECT_EQ(q.Grid->row(), 1);
    EXPECT_EQ(qm::testing::cutTexts(*q.Grid, {0, 1, 3, 4, 5, 6, 7}), QStringList()) << "the system's own texts show whole";

    // Cancelled, a new search keeps the rows and the current row.
    q.Grid->setRow(2);
    conditions([](FrmCICerWhere& d) { d.cmdCancel->click(); });
    q.TB_ButtonClick(QStringLiteral("Query"));
    EXPECT_EQ(q.Grid->rows(), 4);
    EXPECT_EQ(q.Grid->row(), 2);

    q.Grid_DblClick();
    EXPECT_TRUE(q.SelOK);
    EXPECT_EQ(q.Grid->textMatrix(q.Grid->row(), 1), QStringLiteral("3"));

    // Unloading the list unloads its conditions.
    ui::unload(q);
    EXPECT_FALSE(ui::isLoaded<FrmCICerWhere>());
}

TEST_P(LineSearchWindowTest, LinesOfAnotherMonthOrNoneCannotBeChosen)
{
    conditions([](FrmCICerWhere& d) {
        d.dtpYM->setDate(QDate(2024, 2, 1));
        d.cmdOK->click();
    });
    frmCICerQuery& q = ui::form<frmCICerQuery>();
    ASSERT_EQ(q.Grid->rows(), 7);
    q.Grid->setRow(1);
    q.Grid_DblClick();
    EXPECT_FALSE(q.SelOK);

    // Nothing found: the headings and one empty row, and nothing to choose.
    conditions([](FrmCICerWhere& d) {
        d.meCerIDS->setText(QStringLiteral("9"));
        d.cmdOK->click();
    });
    q.TB_ButtonClick(QStringLiteral("Query"));
    EXPECT_EQ(q.Grid->rows(), 2);
    EXPECT_TRUE(q.Grid->textMatrix(1, 0).isEmpty());
    q.Grid->setRow(1);
    q.Grid_DblClick();
    EXPECT_FALSE(q.SelOK);

    q.TB_ButtonClick(QStringLiteral("Close"));
    EXPECT_FALSE(q.SelOK);
    EXPECT_FALSE(q.isVisible());
}

QM_INSTANTIATE_ENGINES(LineSearchWindowTest);

} // namespace
} // namespace qm::vouchers
