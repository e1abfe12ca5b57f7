/*
 * Builds the daily funds report with one procedure call per account. query() confirms the
 * conditions, renews the title and calls RefList, which rebuilds the grid from dailyRow for the
 * cash accounts and then the bank accounts. The order of the eleven columns is shared by the
 * header, dailyRow, the two column constants and the printed pages, so a change to it concerns
 * them all.
 */
#include "books/cash/FrmZJRBMain.h"

#include "books/cash/CashBookStore.h"
#include "books/cash/DailyFundsReader.h"
#include "books/cash/DailyReportPages.h"
#include "books/cash/FrmZJRBCx.h"
#include "books/pages/BookGrid.h"
#include "core/DateText.h"
#include "core/DisableCloseButton.h"
#include "core/GridCells.h"
#include "core/SignInContext.h"
#include "core/WaitCursor.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/KeyedToolBar.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Twips.h"
#include "platform/ui/WindowRegistry.h"

#include <QAction>
#include <QLabel>
#include <QVBoxLayout>

namespace qm::books {

namespace {

const ui::ToolButton kDailyReportButtons[] = {
    {"zuori", u"昨日", nullptr, QStyle::SP_ArrowBack},
    {"ribao", u"日报", nullptr, QStyle::SP_FileIcon},
};

// Grid columns counted from 0: the first of the two 方向 columns and 昨日余额. They must follow the
// order of the heads in BuildDailyReportHeader.
constexpr int kPreviousDirection = 3;
constexpr int kPreviousBalance = 4;

// An output as the report shows it: Null blank, empty 0, else "#,##0.00"; the amount kept. A
// procedure hands its amounts out as numbers; only an output of another type is read as text.
core::GridCell dailyFigure(const QVariant& value)
{
    if (value.isNull())
        return {};
    // The direct conversion comes first; the reading below is for values it gives no number for.
    if (const std::optional<core::Money> kept = core::cellNumber<2>(value))
        return core::numberCell(*kept, core::NumberForm::Grouped);
    // A double is converted from its value, not by way of text. Other types are trimmed and read
    // as text, so " 1234.5 " ends up as 1,234.50.
    const Figure figure =
        value.typeId() == QMetaType::Double ? Figure::fromDouble(value.toDouble()) : Figure::fromText(value.toString().trimmed());
    return core::numberCell(figure.to<2>(), core::NumberForm::Grouped);
}

core::GridCells dailyRow(const CashAccount& account, const DailyReportCondition& c)
{
    // The procedure gives one direction per account, which fills both 方向 columns, the previous
    // day's and the current one's.
    const DailyFunds funds = DailyFundsReader(*gConn).of(account.code, c.day, c.includeUnposted);
    return {account.code,
            account.name,
            QStringLiteral("RMB"),
            funds.direction,
            dailyFigure(funds.previous),
            dailyFigure(funds.debit),
            dailyFigure(funds.credit),
            funds.direction,
            dailyFigure(funds.closing),
            dailyFigure(funds.debitLines),
            dailyFigure(funds.creditLines)};
}

const BookResultKind kDailyReport{"FrmZJRBMain",       u"资金日报", {"shezhi", "dayin", "yulan", "chaxun", "guanbi"},
                                  kDailyReportButtons, true,        {1000, 520}};

} // namespace

FrmZJRBMain::FrmZJRBMain() : BookResultWindow(kDailyReport)
{
    build();
}

void FrmZJRBMain::build()
{
    // ownKey reads the button's checked state to decide whether the columns are shown.
    ToolBar->button(QStringLiteral("zuori"))->setCheckable(true);
    LblBB = addTitle(QStringLiteral("LblBB"), {});
    QFont title = LblBB->font();
    title.setPointSize(15);
    title.setUnderline(true);
    LblBB->setFont(title);
    LblBB->setStyleSheet(QStringLiteral("color: rgb(0, 128, 0);"));
    placeGrid();
    // The header also resets the 昨日 button and the column widths, so it comes after the grid has
    // been placed.
    BuildDailyReportHeader();
}

void FrmZJRBMain::Form_Load()
{
    core::DisableCloseButton(this);
    setTitle();
}

void FrmZJRBMain::setTitle()
{
    LblBB->setText(QStringLiteral("资 金 日 报 表(%1)").arg(core::dateText(ui::form<FrmZJRBCx>().condition().day)));
}

void FrmZJRBMain::BuildDailyReportHeader()
{
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    // The widths of the fourth and fifth columns, 300 and 2200, are repeated in showPreviousDay
    // and must be changed in both places.
    const BookColumn heads[kColumns] = {
        {u"科目编码", 800, left},   {u"科目名称", 2000, left},  {u"计量单位", 500, Qt::AlignCenter}, {u"方向", 300, right},
        {u"昨日余额", 2200, right}, {u"今日共借", 1200, right}, {u"今日共贷", 1200, right},          {u"方向", 300, right},
        {u"今日余额", 2200, right}, {u"借方笔数", 1000, right}, {u"贷方笔数", 1000, right}};
    BookGrid::build(*Grid, heads, 3);
    // Every rebuild starts with the previous day hidden. Button and columns are reset together,
    // otherwise a pressed button could stand over hidden columns.
    ToolBar->button(QStringLiteral("zuori"))->setChecked(false);
    showPreviousDay(false);
}

void FrmZJRBMain::showPreviousDay(bool shown)
{
    // Width 0 hides a column while its cells keep their contents, so 昨日 needs no new query.
    Grid->setColWidth(kPreviousDirection, shown ? ui::twips(300) : 0);
    Grid->setColWidth(kPreviousBalance, shown ? ui::twips(2200) : 0);
    // The columns are back at their nominal widths here, which long amounts may exceed.
    fitWidths();
}

void FrmZJRBMain::fitWidths()
{
    // The names are the chart's, as long as it made them.
    BookGrid::fit(*Grid, {1});
}

void FrmZJRBMain::RefList()
{
    core::WaitCursor wait;
    BuildDailyReportHeader();
    const DailyReportCondition c = ui::form<FrmZJRBCx>().condition();
    CashBookStore store(*gConn);
    // Counts the rows filled so far, across both groups. The first account takes the blank row
    // that the header leaves, so a row is added only from the second on: three accounts add two
    // rows and fill rows 1 to 3.
    int filled = 0;
    auto append = [&](const QVector<CashAccount>& accounts) {
        for (const CashAccount& account : accounts) {
            // The procedure runs before the grid grows, so a failing call leaves no blank row
            // below the accounts already shown.
            const core::GridCells cells = dailyRow(account, c);
            if (filled > 0)
                Grid->setRows(Grid->rows() + 1);
            ++filled;
            core::setRowCells(*Grid, filled, cells);
        }
    };
    append(store.cashJournalAccounts());
    append(store.bankJournalAccounts());
    // Fitting needs the texts in place, so it is done once more after the last row.
    fitWidths();
    if (filled > 0)
        Grid->setRow(1);
}

bool FrmZJRBMain::hasPages() const
{
    // A report without accounts still has the header and one blank row. With two rows the account
    // code in row 1 therefore decides whether there is anything to print.
    return Grid->rows() > 2 || !Grid->textMatrix(1, 0).isEmpty();
}

core::ListSheet FrmZJRBMain::pageSheet(const QVector<QVariantList>& rows) const
{
    // The day is read from the dialog when the pages are made, not remembered from the last
    // RefList.
    return DailyReportPages::listSheet(ui::form<FrmZJRBCx>().condition().day, rows);
}

void FrmZJRBMain::query()
{
    // Without confirmation the title and the rows stay as they were.
    if (confirmedConditions<FrmZJRBCx>()) {
        setTitle();
        RefList();
    }
}

void FrmZJRBMain::ownKey(const QString& key)
{
    // 日报 does nothing in this window.
    if (key == u"zuori")
        showPreviousDay(ToolBar->button(key)->isChecked());
}

void FrmZJRBMain::unloadConditions()
{
    // The conditions live as long as the report; the next opening starts from their defaults.
    ui::unload<FrmZJRBCx>();
}

} // namespace qm::books
