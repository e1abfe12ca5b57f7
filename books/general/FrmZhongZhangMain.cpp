/*
 * Shows the general ledger of the selected account for a span of months. The query button takes a
 * condition from its dialog to RefCateList, which lists the accounts, keeps the months and the
 * code, and picks the first account. CateCombo_Click then combines the selected code with those
 * months and OpenMonth into a query, runs the engine and hands the result to GeneralLedgerGrid.
 * Form_Load has to run before a ledger is read, as it sets OpenMonth from the account set.
 */
#include "books/general/FrmZhongZhangMain.h"

#include "accounts/chart/frmFind_Cate.h"
#include "accounts/common/AccountScope.h"
#include "books/ledger/BookChoiceStore.h"
#include "books/conditions/FrmZhongZhangCX.h"
#include "books/general/GeneralLedgerGrid.h"
#include "books/ledger/LedgerEngine.h"
#include "books/pages/LedgerPageWriter.h"
#include "core/DisableCloseButton.h"
#include "core/SignInContext.h"
#include "core/WaitCursor.h"
#include "platform/db/Connection.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Messages.h"
#include "platform/ui/WindowRegistry.h"

#include <QComboBox>
#include <QLabel>

namespace qm::books {

namespace {

const ui::ToolButton kGeneralLedgerButtons[] = {
    {"ref", u"刷新", nullptr, QStyle::SP_BrowserReload},
    {"detail", u"明细", nullptr, QStyle::SP_FileDialogListView},
};

const BookResultKind kGeneralLedger{"FrmZhongZhangMain",   u"总账查询", {"set", "print", "pre", "query", "close"},
                                    kGeneralLedgerButtons, false,       {900, 560}};

} // namespace

FrmZhongZhangMain::FrmZhongZhangMain() : BookResultWindow(kGeneralLedger)
{
    LblZZ = addTitle(QStringLiteral("LblZZ"), QStringLiteral(" 总 分 类 账 "));
    addAccountRow(true);
    placeGrid();
    BuildLedgerHeader();
}

void FrmZhongZhangMain::Form_Load()
{
    core::DisableCloseButton(this);
    // OpenMonth stays at -1, its initial value, when the engine finds no opening month.
    OpenMonth = LedgerEngine::openingMonth(*gConn).value_or(-1);
}

void FrmZhongZhangMain::RefCateList(const GeneralLedgerCondition& condition)
{
    core::WaitCursor wait;
    setAccounts(BookChoiceStore(*gConn).firstLevelAccounts(condition.code));
    // The months are set before an account is chosen, because CateCombo_Click builds its period
    // from them.
    StartMonth = condition.firstMonth;
    EndMonth = condition.lastMonth;
    BuildLedgerHeader();
    m_pattern = condition.code;
    chooseFirstAccount();
}

void FrmZhongZhangMain::BuildLedgerHeader()
{
    GeneralLedgerGrid::buildHeader(*Grid);
}

void FrmZhongZhangMain::CateCombo_Click()
{
    std::optional<LedgerQuery> q = accountLedgerQuery(selectedCode(), LedgerPeriod::months(StartMonth, EndMonth), OpenMonth);
    if (!q || q->accountCode.isEmpty())
        return;
    core::WaitCursor wait;
    // The header is rebuilt before the engine runs, so an unknown account leaves an empty grid
    // behind the message and not the rows of the account shown before.
    BuildLedgerHeader();
    q->source = LedgerSource::GeneralLedger;
    q->options.totalRows = LedgerOptions::TotalRows::MonthsNotZero;
    const Ledger ledger = LedgerEngine(*gConn).ledger(*q);
    if (!ledger.known) {
        ui::message(QStringLiteral("科目不存在!"), ui::Icon::Exclamation);
        return;
    }
    GeneralLedgerGrid::fill(*Grid, ledger);
    // Row 0 is the header. Row 1 exists even for a ledger without rows, since fill keeps one empty
    // row.
    Grid->setRow(1);
}

void FrmZhongZhangMain::FindCMD_Click()
{
    // With fewer than three entries in the list the finder does not open.
    if (CateCombo->count() < 3)
        return;
    accounts::frmFind_Cate& finder = ui::form<accounts::frmFind_Cate>();
    finder.GridRef(QStringLiteral("ZZ"), {accounts::FinderCondition::ZZ, m_pattern, 0, 0});
    ui::showModal(finder);
    // The finder may have been unloaded while it was modal, so isLoaded is tested before the
    // reference is read again.
    if (ui::isLoaded<accounts::frmFind_Cate>() && finder.DSelect) {
        const QString code = finder.FindGrid->textMatrix(finder.FindGrid->row(), 0).trimmed();
        // The first entry whose text begins with the code is selected; when none does, the
        // selection stays as it was.
        for (int i = 0; i < CateCombo->count(); ++i)
            if (CateCombo->itemText(i).startsWith(code)) {
                CateCombo->setCurrentIndex(i);
                break;
            }
    }
    ui::unload<accounts::frmFind_Cate>();
}

core::ListSheet FrmZhongZhangMain::pageSheet(const QVector<QVariantList>& rows) const
{
    const auto [code, name] = chosenAccountHeading();
    const LedgerPageHeading heading{code, name, std::nullopt, gYearText, {}};
    return LedgerPageWriter::listSheet(LedgerPageWriter::generalLedger(), heading, rows);
}

void FrmZhongZhangMain::query()
{
    if (FrmZhongZhangCX* dialog = confirmedConditions<FrmZhongZhangCX>())
        RefCateList(dialog->condition());
    // The dialog is unloaded after RefCateList has returned, because the condition is read from
    // it, and also when no confirmed dialog came back.
    ui::unload<FrmZhongZhangCX>();
}

void FrmZhongZhangMain::ownKey(const QString& key)
{
    if (key == u"ref")
        CateCombo_Click();
}

} // namespace qm::books
