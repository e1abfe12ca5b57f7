/*
 * Shows the journal of the chosen account. After the conditions are confirmed, query() renews the
 * period text and the account list, and CateCombo_Click computes the ledger of the selected
 * account and fills the grid with it. The window keeps no copy of the conditions: condition() asks
 * the dialog each time.
 */
#include "books/cash/FrmXJRJZMain.h"

#include "books/cash/CashBookStore.h"
#include "books/cash/FrmXJRJZCX.h"
#include "books/cash/JournalGrid.h"
#include "books/ledger/LedgerEngine.h"
#include "books/pages/LedgerPageWriter.h"
#include "core/DisableCloseButton.h"
#include "core/GridCells.h"
#include "core/SignInContext.h"
#include "core/WaitCursor.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Messages.h"
#include "platform/ui/NamedWidget.h"
#include "platform/ui/WindowRegistry.h"
#include "vouchers/VoucherDesk.h"

#include <QHBoxLayout>
#include <QLabel>

#include <tuple>

namespace qm::books {

namespace {

const ui::ToolButton kJournalButtons[] = {
    {"pingzheng", u"凭证", nullptr, QStyle::SP_FileIcon},
};

const QString kJournalTitle = QStringLiteral("现 金 日 记 账");

const BookResultKind kJournal{"FrmXJRJZMain",  u"现金日记账", {"shezhi", "dayin", "yulan", "chaxun", "guanbi"},
                              kJournalButtons, true,          {900, 560}};

} // namespace

FrmXJRJZMain::FrmXJRJZMain() : BookResultWindow(kJournal)
{
    build();
}

void FrmXJRJZMain::build()
{
    LblRJZ = addTitle(QStringLiteral("LblRJZ"), kJournalTitle);
    sjqj = ui::named(new QLabel(this), QStringLiteral("sjqj"));
    addAccountRow(false)->addWidget(sjqj);
    placeGrid();
    JournalGrid::buildHeader(*Grid);
}

void FrmXJRJZMain::Form_Load()
{
    core::DisableCloseButton(this);
    setPeriodText();
}

JournalCondition FrmXJRJZMain::condition() const
{
    return ui::form<FrmXJRJZCX>().condition();
}

void FrmXJRJZMain::setPeriodText()
{
    sjqj->setText(condition().periodText(gWorkDate));
}

void FrmXJRJZMain::RefCateList()
{
    LblRJZ->setText(kJournalTitle);
    setAccounts(CashBookStore(*gConn).journalAccounts());
    chooseFirstAccount();
}

void FrmXJRJZMain::CateCombo_Click()
{
    // Without a chosen account nothing is read and the grid stays as it is.
    if (selectedCode().isEmpty())
        return;
    core::WaitCursor wait;
    JournalGrid::buildHeader(*Grid);
    // One reading of the dialog serves the period, the unposted switch and the opening date, so
    // the three belong together.
    const JournalCondition c = condition();
    // A journal reads its lines without opened books: the opening month is then January.
    LedgerQuery q = *accountLedgerQuery(
        selectedCode(), c.byDates ? LedgerPeriod::dates(c.from, c.to) : LedgerPeriod::months(c.firstMonth, c.lastMonth),
        LedgerEngine::openingMonth(*gConn).value_or(1));
    // These settings replace what accountLedgerQuery put into the query, so they must follow it.
    // The dialog asks whether to include unposted vouchers, the query whether to leave them out,
    // hence the negation.
    q.scope = AccountScopeKind::OwnCode;
    q.postedOnly = !c.includeUnposted;
    q.options = LedgerOptions::journal();
    const Ledger journal = LedgerEngine(*gConn).ledger(q);
    JournalGrid::fill(*Grid, journal, c.start(gWorkDate));
    // Row 1 exists even for an empty journal, because fill() keeps at least one row below the
    // header.
    Grid->setRow(1);
}

void FrmXJRJZMain::openVoucherOfRow()
{
    const int row = Grid->row();
    // Row 0 is the header, and the current row may lie outside the grid.
    if (row < 1 || row >= Grid->rows())
        return;
    // Opening and total rows carry no voucher number, so nothing opens for them. The date is taken
    // from the cell's value, not from its displayed text, and goes to the voucher window together
    // with the number.
    if (const std::optional<int> voucher = Grid->cellAs<int>(row, JournalGrid::Voucher))
        vouchers::showVoucher(core::cellDate(Grid->cellValue(row, JournalGrid::Date)), *voucher);
}

core::ListSheet FrmXJRJZMain::pageSheet(const QVector<QVariantList>& rows) const
{
    LedgerPageHeading heading;
    std::tie(heading.code, heading.name) = chosenAccountHeading();
    heading.yearText = gYearText;
    // Title and period come from the labels on the screen, so the pages carry the same heading as
    // the window above the grid.
    heading.title = LblRJZ->text();
    heading.period = sjqj->text();
    return LedgerPageWriter::listSheet(LedgerPageWriter::journal(), heading, rows);
}

void FrmXJRJZMain::query()
{
    // If the conditions are not confirmed, the period text, the accounts and the grid stay as they
    // were.
    if (confirmedConditions<FrmXJRJZCX>()) {
        setPeriodText();
        RefCateList();
    }
}

void FrmXJRJZMain::ownKey(const QString& key)
{
    if (key == u"pingzheng")
        openVoucherOfRow();
}

void FrmXJRJZMain::unloadConditions()
{
    // The conditions live as long as the journal; the next opening starts from their defaults.
    ui::unload<FrmXJRJZCX>();
}

} // namespace qm::books
