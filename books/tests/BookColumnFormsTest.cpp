// One form per number column on the books' screens: the journal's amounts all "0.00" (its lines
// showed "2000" and "0" beside the totals' "300.00"), the reconciliation's and the statement
// entry's "#,##0.00" (they showed the raw "11300"), the detail ledger's amounts "#,##0.00" and its
// quantities "0.00" (the totals of a month without lines showed them as amounts).

#include "books/cash/FrmXJRJZCX.h"
#include "books/cash/FrmXJRJZMain.h"
#include "books/cash/FrmYHDZD.h"
#include "books/cash/JournalGrid.h"
#include "books/cash/ReconciliationGrids.h"
#include "books/cash/ReconciliationStore.h"
#include "books/cash/frmYHDZDInput.h"
#include "books/detail/FrmMingXiMain.h"
#include "books/tests/CashFixture.h"
#include "core/tests/ColumnForms.h"
#include "platform/testing/LockedWrites.h"

#include "platform/ui/FlexGrid.h"
#include "platform/ui/WindowRegistry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace qm::books {
namespace {

using core::NumberForm;
using qm::testing::FormedColumn;

class BookColumnFormsTest : public testing::CashBookTest {
protected:
    void SetUp() override
    {
        CashBookTest::SetUp();
        const QString bank = QStringLiteral("1002-01");
        opening(bank, 1000);
        line(QDate(2024, 1, 10), 1, bank, 2000, 0);
        line(QDate(2024, 1, 12), 2, bank, 0, 300);
        line(QDate(2024, 1, 20), 3, bank, 11300, 0.5);
        ReconciliationStore store(db());
        store.addStatementItem(bank, QDate(2024, 1, 11), QStringLiteral("B1"), Figure::fromDouble(11300), Figure());
        store.addStatementItem(bank, QDate(2024, 1, 13), QStringLiteral("B2"), Figure(), Figure::fromDouble(300.5));
        qm::testing::locked(db()).execute(QStringLiteral("INSERT INTO CateQX (AccountID, Cate, LX, iswl) VALUES ('001', '1002', 1, 0)"));
    }
};

TEST_P(BookColumnFormsTest, EveryAmountColumnShowsItsNumbersInOneForm)
{
    FrmXJRJZCX& d = ui::form<FrmXJRJZCX>();
    d.OptXJ[0]->setChecked(true);
    d.startDate->setCurrentIndex(0);
    d.EndDate->setCurrentIndex(0);
    d.CHKHaveNotCer->setChecked(true);
    FrmXJRJZMain& journal = ui::form<FrmXJRJZMain>();
    journal.RefCateList();
    journal.CateCombo->setCurrentIndex(journal.CateCombo->findData(QStringLiteral("1002-01")));
    FrmYHDZD& reconciliation = ui::form<FrmYHDZD>();
    reconciliation.RefData(QStringLiteral("1002-01"));
    frmYHDZDInput& entry = ui::form<frmYHDZDInput>();
    entry.CateCode(QStringLiteral("1002-01"));
    FrmMingXiMain& detail = ui::form<FrmMingXiMain>();
    detail.RefCateList(LedgerCondition{false, QStringLiteral("1002"), 1, 3, 1, 10});
    EXPECT_TRUE(dialogs->texts().isEmpty()) << dialogs->texts().join(u' ').toStdString();

    struct Case {
        const ui::FlexGrid& grid;
        FormedColumn column;
    };
    const Case cases[] = {
        {*journal.Grid, {"journal debit", JournalGrid::Debit, NumberForm::Fixed}},
        {*journal.Grid, {"journal credit", JournalGrid::Credit, NumberForm::Fixed}},
        {*journal.Grid, {"journal balance", JournalGrid::Balance, NumberForm::Fixed}},
        {*reconciliation.QYGrid, {"book side debit", ReconciliationGrids::BookDebit, NumberForm::Grouped}},
        {*reconciliation.QYGrid, {"book side credit", ReconciliationGrids::BookCredit, NumberForm::Grouped}},
        {*reconciliation.YHGrid, {"bank side debit", ReconciliationGrids::BankDebit, NumberForm::Grouped}},
        {*reconciliation.YHGrid, {"bank side credit", ReconciliationGrids::BankCredit, NumberForm::Grouped}},
        {*entry.Grid, {"statement entry debit", ReconciliationGrids::BankDebit, NumberForm::Grouped}},
        {*entry.Grid, {"statement entry credit", ReconciliationGrids::BankCredit, NumberForm::Grouped}},
        {*detail.Grid, {"detail debit", 4, NumberForm::Grouped}},
        {*detail.Grid, {"detail credit", 6, NumberForm::Grouped}},
        {*detail.Grid, {"detail balance", 9, NumberForm::Grouped}},
        {*detail.Grid, {"detail debit quantity", 5, NumberForm::Fixed}},
        {*detail.Grid, {"detail quantity balance", 10, NumberForm::Fixed}},
    };
    for (const Case& c : cases)
        EXPECT_TRUE(qm::testing::showsOneForm<2>(c.grid, c.column));
    EXPECT_EQ(reconciliation.YHGrid->textMatrix(1, ReconciliationGrids::BankDebit), QStringLiteral("11,300.00"));
    EXPECT_EQ(journal.Grid->textMatrix(3, JournalGrid::Credit), QStringLiteral("300.00"));
    ui::unload(detail);
    ui::unload(entry);
    ui::unload(reconciliation);
    ui::unload(journal);
}

QM_INSTANTIATE_ENGINES(BookColumnFormsTest);

} // namespace
} // namespace qm::books
