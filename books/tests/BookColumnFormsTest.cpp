// The number forms of the books' screens, cell by cell where a book gives each kind of row its
// own: the journal's line amounts plain ("2000", "0") beside its balances and totals "0.00"; the
// reconciliation's and the statement entry's amounts the plain text of the stored number; the
// detail ledger's amounts "#,##0.00" and its quantities "0.00" in every row (the totals of a month
// without lines showed them as amounts).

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

// Fills one bank account with an opening, three book lines and two statement items, then opens the
// journal, the reconciliation, the statement entry and the detail ledger on that data and compares
// the text their grids show. The amounts tell the forms apart: whole numbers, a zero side and a
// half. Single cells are named where the rows of a column differ in form, while the detail
// ledger's columns are checked as wholes. The forms come from the window registry and stay open
// until the checks are over.
class BookColumnFormsTest : public testing::CashBookTest {
protected:
    void SetUp() override
    {
        CashBookTest::SetUp();
        const QString bank = QStringLiteral("1002-01");
        // The opening is why the first line's balance reads 3000.00 and not 2000.00: 1000 + 2000.
        opening(bank, 1000);
        line(QDate(2024, 1, 10), 1, bank, 2000, 0);
        line(QDate(2024, 1, 12), 2, bank, 0, 300);
        // Both sides carry an amount, so one line gives a whole number and a fraction. January's
        // totals become 2000 + 11300 = 13300 debit and 300 + 0.5 = 300.5 credit.
        line(QDate(2024, 1, 20), 3, bank, 11300, 0.5);
        ReconciliationStore store(db());
        store.addStatementItem(bank, QDate(2024, 1, 11), QStringLiteral("B1"), Figure::fromDouble(11300), Figure());
        store.addStatementItem(bank, QDate(2024, 1, 13), QStringLiteral("B2"), Figure(), Figure::fromDouble(300.5));
        qm::testing::locked(db()).execute(
            QStringLiteral("INSERT INTO CateQX (AccountID, Cate, LX, iswl) VALUES ('001', '1002', 1, 0)"));
    }
};

TEST_P(BookColumnFormsTest, EachAmountShowsTheFormOfItsRow)
{
    // The journal is never handed this query form; the choices are made here first, before
    // RefCateList and CateCombo set the journal up.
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

    // The grid is held by reference, so no form may be unloaded before the loop over the cells has
    // ended.
    struct Cell {
        const char* name;
        const ui::FlexGrid& grid;
        int row;
        int column;
        const char* text;
    };
    // The journal's lines start at row 2 and those of the other grids at row 1: the credit of 0.5
    // is journal row 4 but book side row 3. Journal rows 5 and 6 are the month's and the year's
    // totals, where 300.5 gains its second decimal and reads 300.50.
    const Cell cells[] = {
        {"journal line debit", *journal.Grid, 2, JournalGrid::Debit, "2000"},
        {"journal line zero credit", *journal.Grid, 2, JournalGrid::Credit, "0"},
        {"journal line fraction", *journal.Grid, 4, JournalGrid::Credit, "0.5"},
        {"journal line balance", *journal.Grid, 2, JournalGrid::Balance, "3000.00"},
        {"journal month debit", *journal.Grid, 5, JournalGrid::Debit, "13300.00"},
        {"journal month credit", *journal.Grid, 5, JournalGrid::Credit, "300.50"},
        {"journal year debit", *journal.Grid, 6, JournalGrid::Debit, "13300.00"},
        {"book side debit", *reconciliation.QYGrid, 1, ReconciliationGrids::BookDebit, "2000"},
        {"book side zero credit", *reconciliation.QYGrid, 1, ReconciliationGrids::BookCredit, "0"},
        {"book side fraction", *reconciliation.QYGrid, 3, ReconciliationGrids::BookCredit, "0.5"},
        {"bank side debit", *reconciliation.YHGrid, 1, ReconciliationGrids::BankDebit, "11300"},
        {"bank side fraction", *reconciliation.YHGrid, 2, ReconciliationGrids::BankCredit, "300.5"},
        {"statement entry debit", *entry.Grid, 1, ReconciliationGrids::BankDebit, "11300"},
        {"statement entry zero credit", *entry.Grid, 1, ReconciliationGrids::BankCredit, "0"},
        {"statement entry fraction", *entry.Grid, 2, ReconciliationGrids::BankCredit, "300.5"},
    };
    for (const Cell& c : cells)
        EXPECT_EQ(c.grid.textMatrix(c.row, c.column), QString::fromUtf8(c.text)) << c.name;

    // Quantity column 5 stands between amount columns 4 and 6, so a form given to the wrong
    // neighbour shows up here.
    const FormedColumn columns[] = {
        {"detail debit", 4, NumberForm::Grouped},           {"detail credit", 6, NumberForm::Grouped},
        {"detail balance", 9, NumberForm::Grouped},         {"detail debit quantity", 5, NumberForm::Fixed},
        {"detail quantity balance", 10, NumberForm::Fixed},
    };
    for (const FormedColumn& column : columns)
        EXPECT_TRUE(qm::testing::showsOneForm<2>(*detail.Grid, column));
    ui::unload(detail);
    ui::unload(entry);
    ui::unload(reconciliation);
    ui::unload(journal);
}

QM_INSTANTIATE_ENGINES(BookColumnFormsTest);

} // namespace
} // namespace qm::books
