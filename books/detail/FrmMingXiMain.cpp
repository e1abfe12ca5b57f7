/*
 * Shows the ledger of the account chosen in the combo and recomputes it when the account or a
 * dimension value changes. The conditions set the months and the account list; choosing an account
 * checks the user's right, refills the dimension rows and loads the ledger. The combo handlers set
 * each other off through their index signals, so the order of the resets and the signal blockers
 * decides how often the database is read. The differences between the current and the
 * previous-year ledger come from the kind and from a few virtual methods.
 */
#include "books/detail/FrmMingXiMain.h"

#include "accounts/chart/frmFind_Cate.h"
#include "books/conditions/FrmMingXiCX.h"
#include "books/detail/DetailLedgerGrid.h"
#include "books/detail/DetailLedgerStore.h"
#include "books/ledger/AuxItemExpansion.h"
#include "books/ledger/LedgerEngine.h"
#include "core/DisableCloseButton.h"
#include "core/GridCells.h"
#include "core/SignInContext.h"
#include "core/WaitCursor.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/Messages.h"
#include "platform/ui/WindowRegistry.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <span>

namespace qm::books {

namespace {

// The previous-year ledger has no export: it takes the first two.
const ui::ToolButton kDetailLedgerButtons[] = {
    {"shuliang", u"数量", nullptr, QStyle::SP_FileDialogListView},
    {"pingzheng", u"凭证", nullptr, QStyle::SP_FileIcon},
    {"daochu", u"导出", nullptr, QStyle::SP_DriveFDIcon},
};

BookResultKind resultKind(const DetailLedgerKind& kind)
{
    // Dropping the export means taking the first two entries, so the export button has to stay
    // last in the table.
    const std::span<const ui::ToolButton> buttons(kDetailLedgerButtons);
    return {kind.name,
            kind.caption,
            {"shezhi", "dayin", "yulan", "chaxun", "guanbi", kind.exportButton ? "daochu" : nullptr},
            kind.exportButton ? buttons : buttons.first(2),
            true,
            {1000, 600},
            u"明细表.xls"};
}

// Positions in the link combos, in the order buildConditionRows adds the texts: 无 is 0, 或者 is 1.
// 并且 at 2 needs no name, since a link that is not 或者 joins with And.
constexpr int kNoLink = 0;
constexpr int kOrLink = 1;

QComboBox* ledgerCombo(QWidget* parent, const QString& name)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    box->setEditable(false);
    return box;
}

} // namespace

FrmMingXiMain::FrmMingXiMain() : FrmMingXiMain(currentYearDetailLedger())
{
}

// The kind is held by reference and has to outlive the window; the two kinds defined for the
// ledgers are function statics. The member is set before build() runs, which needs it for the grid
// header.
FrmMingXiMain::FrmMingXiMain(const DetailLedgerKind& kind) : BookResultWindow(resultKind(kind)), m_kind(kind)
{
    build();
}

void FrmMingXiMain::build()
{
    ToolBar->button(QStringLiteral("shuliang"))->setCheckable(true);
    LblZZ = addTitle(QStringLiteral("LblZZ"), QStringLiteral(" 明 细 分 类 账 "));
    addAccountRow(true);

    auto* rows = new QGridLayout;
    buildConditionRows(rows);
    m_layout->addLayout(rows);

    connect(Grid, &ui::FlexGrid::dblClick, this, ui::guarded(this, &FrmMingXiMain::Grid_DblClick));
    placeGrid();
    BuildDetailHeader();
}

void FrmMingXiMain::buildConditionRows(QGridLayout* rows)
{
    const QString labels[] = {QStringLiteral("核算项目"), QStringLiteral("值"), QStringLiteral("操作符")};
    for (int c = 0; c < 3; ++c) {
        lblfztj[c] = new QLabel(labels[c], this);
        lblfztj[c]->setObjectName(QStringLiteral("lblfztj(%1)").arg(c));
        rows->addWidget(lblfztj[c], 0, c);
    }
    for (int i = 0; i < 3; ++i) {
        // Three combos make one condition row. The hidden cbXMID holds the field names at the same
        // indexes as the names in cbXM, so the two must be filled and cleared together.
        cbXM[i] = ledgerCombo(this, QStringLiteral("cbXM(%1)").arg(i));
        cbXMID[i] = ledgerCombo(this, QStringLiteral("cbXMID(%1)").arg(i));
        cbXMID[i]->hide();
        cbValue[i] = ledgerCombo(this, QStringLiteral("cbValue(%1)").arg(i));
        connect(cbXM[i], &QComboBox::currentIndexChanged, this, ui::guarded(this, [this, i] { cbXM_Click(i); }));
        connect(cbValue[i], &QComboBox::currentIndexChanged, this, ui::guarded(this, [this, i] { cbValue_Click(i); }));
        rows->addWidget(cbXM[i], i + 1, 0);
        rows->addWidget(cbValue[i], i + 1, 1);
    }
    for (int i = 0; i < 2; ++i) {
        cbLinkOper[i] = ledgerCombo(this, QStringLiteral("cbLinkOper(%1)").arg(i));
        // The texts go in before the connect: the first item added becomes current, and that
        // change must not reach cbLinkOper_Click while the window is still being built.
        cbLinkOper[i]->addItems({QStringLiteral("无"), QStringLiteral("或者"), QStringLiteral("并且")});
        connect(cbLinkOper[i], &QComboBox::currentIndexChanged, this, ui::guarded(this, [this, i] { cbLinkOper_Click(i); }));
        rows->addWidget(cbLinkOper[i], i + 1, 2);
    }
    for (QComboBox* box : {cbXM[1], cbValue[1], cbXM[2], cbValue[2], cbLinkOper[1]})
        box->setEnabled(false);
}

void FrmMingXiMain::Form_Load()
{
    core::DisableCloseButton(this);
    IncludeUnposted = false;
    // -1 stands for an account set without an opening month. LoadDetailLedger passes the same
    // value when there is no period.
    OpenMonth = LedgerEngine::openingMonth(m_kind.connection()).value_or(-1);
}

void FrmMingXiMain::RefCateList(int All, const QString& CateCode, int SMonth, int EMonth, int JC, int JC1)
{
    RefCateList(LedgerCondition{All != 0, CateCode.trimmed(), SMonth, EMonth, JC, JC1});
}

void FrmMingXiMain::RefCateList(const LedgerCondition& condition)
{
    // The months and the posting choice are stored before the accounts are listed, because listing
    // selects the first account and so computes a ledger from them.
    IncludeUnposted = condition.includeUnposted;
    StartMonth = condition.firstMonth;
    EndMonth = condition.lastMonth;
    listAccounts({accounts::FinderCondition::MX, condition.code, condition.firstLevel, condition.lastLevel});
}

void FrmMingXiMain::listAccounts(const accounts::FinderCondition& scope)
{
    core::WaitCursor wait;
    // The scope is kept for the account finder, which offers the same accounts. The header is
    // rebuilt before the first account is chosen, so an empty list leaves an empty grid and not
    // the previous rows.
    m_scope = scope;
    setAccounts(DetailLedgerStore(m_kind.connection()).accounts(scope));
    BuildDetailHeader();
    chooseFirstAccount();
}

void FrmMingXiMain::BuildDetailHeader()
{
    DetailLedgerGrid::buildHeader(*Grid, m_kind.fixedColumns);
}

bool FrmMingXiMain::quantities() const
{
    return ToolBar->button(QStringLiteral("shuliang"))->isChecked();
}

void FrmMingXiMain::CateCombo_Click()
{
    const QString code = selectedCode();
    if (code.isEmpty())
        return;
    DetailLedgerStore store(m_kind.connection());
    if (!store.maySee(gUserCode, code)) {
        ui::message(QStringLiteral("您没有查看此科目的权限!"), ui::Icon::Exclamation);
        return;
    }
    const QVector<DimensionEntry> entries =
        store.dimensions(code, QString::fromLatin1(m_kind.projectField), QString::fromLatin1(m_kind.warehouseField));
    for (int i = 0; i < 3; ++i) {
        // Filling would make the first name current and start cbXM_Click for each row. With the
        // signals blocked the three rows are filled quietly and left without a choice.
        const QSignalBlocker quietName(cbXM[i]);
        const QSignalBlocker quietValue(cbValue[i]);
        cbXM[i]->clear();
        cbXMID[i]->clear();
        cbValue[i]->clear();
        for (const DimensionEntry& e : entries) {
            cbXM[i]->addItem(e.name);
            cbXMID[i]->addItem(e.field);
        }
        cbXM[i]->setCurrentIndex(-1);
    }
    cbLinkOper[0]->setEnabled(!entries.isEmpty());
    // The blockers are gone by now, so this change from -1 to 0 runs cbXM_Click and loads the
    // values of the first dimension. No value is chosen yet, and the ledger loaded below is
    // therefore unfiltered.
    if (!entries.isEmpty())
        cbXM[0]->setCurrentIndex(0);
    // The links are reset quietly, then one direct call for link 0 clears and disables rows 1 and
    // 2 together with link 1.
    for (QComboBox* link : cbLinkOper) {
        const QSignalBlocker quiet(link);
        link->setCurrentIndex(kNoLink);
    }
    cbLinkOper_Click(0);
    LoadDetailLedger();
}

void FrmMingXiMain::cbXM_Click(int Index)
{
    const int chosen = cbXM[Index]->currentIndex();
    if (chosen < 0)
        return;
    const QVector<DimensionItem> items =
        DetailLedgerStore(m_kind.connection()).items(cbXMID[Index]->itemText(chosen), selectedCode(), m_kind.projectsOfAccount);
    // Without the blocker the first item added would count as a chosen value and load a ledger.
    // The value is left open, and the ledger is read once the user picks one.
    const QSignalBlocker quiet(cbValue[Index]);
    cbValue[Index]->clear();
    for (const DimensionItem& item : items)
        cbValue[Index]->addItem(item.name, item.id);
    cbValue[Index]->setCurrentIndex(-1);
}

void FrmMingXiMain::cbValue_Click(int Index)
{
    if (cbValue[Index]->currentIndex() >= 0)
        LoadDetailLedger();
}

void FrmMingXiMain::cbLinkOper_Click(int Index)
{
    const bool linked = cbLinkOper[Index]->currentIndex() != kNoLink;
    if (linked) {
        const int row = Index + 1;
        cbXM[row]->setEnabled(true);
        cbValue[row]->setEnabled(true);
        // Going to -1 first makes the step to 0 a real change even if the row already stood at 0,
        // so its values are loaded again. Switching between 或者 and 并且 also passes here and clears
        // the value of the following row.
        cbXM[row]->setCurrentIndex(-1);
        if (cbXM[row]->count() > 0)
            cbXM[row]->setCurrentIndex(0);
        if (Index + 1 < static_cast<int>(cbLinkOper.size()))
            cbLinkOper[Index + 1]->setEnabled(true);
        return;
    }
    // "无" ends the chain: every row after it stops counting.
    for (int row = Index + 1; row < 3; ++row) {
        const QSignalBlocker quietName(cbXM[row]);
        const QSignalBlocker quietValue(cbValue[row]);
        cbXM[row]->setCurrentIndex(-1);
        cbValue[row]->clear();
        cbXM[row]->setEnabled(false);
        cbValue[row]->setEnabled(false);
    }
    for (int link = Index + 1; link < static_cast<int>(cbLinkOper.size()); ++link) {
        const QSignalBlocker quiet(cbLinkOper[link]);
        cbLinkOper[link]->setCurrentIndex(kNoLink);
        cbLinkOper[link]->setEnabled(false);
    }
}

bool FrmMingXiMain::rowIsActive(int row) const
{
    // A row counts when it has both a dimension and a value; rows 1 and 2 must also have been
    // enabled by the link before them.
    return cbXM[row]->currentIndex() >= 0 && cbValue[row]->currentIndex() >= 0 && (row == 0 || cbXM[row]->isEnabled());
}

QVector<DimensionCondition> FrmMingXiMain::activeConditions()
{
    QVector<DimensionCondition> out;
    if (!rowIsActive(0))
        return out;
    AuxItemExpansion expansion(m_kind.connection());
    for (int row = 0; row < 3; ++row) {
        if (!rowIsActive(row))
            continue;
        const QString field = cbXMID[row]->itemText(cbXM[row]->currentIndex());
        // A row's join comes from the link above it: for row 1, cbLinkOper[0] at 1 gives Or and at
        // 2 gives And. Row 0 has no link and takes And.
        const ConditionJoin join =
            row > 0 && cbLinkOper[row - 1]->currentIndex() == kOrLink ? ConditionJoin::Or : ConditionJoin::And;
        out.push_back({field, expansion.ExpandAuxItemIds(field, cbValue[row]->currentData().toInt()), join});
    }
    return out;
}

QVector<ConditionText> FrmMingXiMain::conditionTexts() const
{
    QVector<ConditionText> out;
    // The row tests and joins repeat those of activeConditions; change them together, or the pages
    // will name other conditions than the ledger used.
    if (!rowIsActive(0))
        return out;
    for (int row = 0; row < 3; ++row)
        if (rowIsActive(row))
            out.push_back({cbXM[row]->currentText(), cbValue[row]->currentText(),
                           row > 0 && cbLinkOper[row - 1]->currentIndex() == kOrLink ? ConditionJoin::Or : ConditionJoin::And});
    return out;
}

std::optional<LedgerPeriod> FrmMingXiMain::ledgerPeriod() const
{
    return LedgerPeriod::months(StartMonth, EndMonth);
}

void FrmMingXiMain::LoadDetailLedger()
{
    const std::optional<LedgerPeriod> period = ledgerPeriod();
    // A missing period is handed on as a default one with -1 as the opening month. If no query
    // results, the grid keeps what it shows.
    std::optional<LedgerQuery> q = accountLedgerQuery(selectedCode(), period.value_or(LedgerPeriod{}), period ? OpenMonth : -1);
    if (!q || q->accountCode.isEmpty())
        return;
    core::WaitCursor wait;
    q->options = m_kind.options;
    q->postedOnly = !IncludeUnposted;
    q->conditions = activeConditions();
    const Ledger ledger = LedgerEngine(m_kind.connection()).ledger(*q);
    DetailLedgerGrid::fill(*Grid, ledger, quantities(), m_kind.fixedColumns,
                           m_kind.options.monthTotals == LedgerOptions::MonthTotals::AllLines);
    if (isVisible() && Grid->rows() > 1) {
        Grid->setRow(1);
        Grid->setFocus();
    }
}

void FrmMingXiMain::FindCMD_Click()
{
    if (CateCombo->count() < 3)
        return;
    accounts::frmFind_Cate& finder = ui::form<accounts::frmFind_Cate>();
    finder.GridRef(m_kind.finderMode == accounts::FinderCondition::WN ? QStringLiteral("WN") : QStringLiteral("MX"), m_scope);
    ui::showModal(finder);
    // The finder may be gone after the modal loop, so it is checked as loaded before its members
    // are read. A code that is not in the combo leaves the selection as it was.
    if (ui::isLoaded<accounts::frmFind_Cate>() && finder.DSelect) {
        const QString code = finder.FindGrid->textMatrix(finder.FindGrid->row(), 0).trimmed();
        const int at = CateCombo->findData(code);
        if (at >= 0)
            CateCombo->setCurrentIndex(at);
    }
    ui::unload<accounts::frmFind_Cate>();
}

void FrmMingXiMain::Grid_DblClick()
{
    ToolBar_ButtonClick(QStringLiteral("pingzheng"));
}

void FrmMingXiMain::openVoucherOfRow()
{
    const int row = Grid->row();
    if (row < 1 || row >= Grid->rows())
        return;
    // A line whose voucher cell holds no number, such as one without a voucher, opens nothing.
    if (const std::optional<int> voucher = Grid->cellAs<int>(row, DetailLedgerGrid::Voucher))
        m_kind.openVoucher(core::cellDate(Grid->cellValue(row, DetailLedgerGrid::Date)), *voucher);
}

bool FrmMingXiMain::hasPages() const
{
    // An empty ledger still has two grid rows, the header and a blank one. Two rows therefore
    // count as pages only if the date cell of row 1 has text.
    return !selectedCode().isEmpty() && (Grid->rows() >= 3 || !Grid->textMatrix(1, 0).isEmpty());
}

core::ListSheet FrmMingXiMain::pageSheet(const QVector<QVariantList>& rows) const
{
    const auto [code, name] = chosenAccountHeading();
    const LedgerPageHeading heading{code, name, m_kind.companyName(), m_kind.yearText(),
                                    LedgerPageWriter::filterText(conditionTexts())};
    const QString pageCell = QString::fromLatin1(m_kind.pageCell);
    const LedgerPageSheet sheet = quantities() ? LedgerPageWriter::quantityLedger() : LedgerPageWriter::amountLedger(pageCell);
    return LedgerPageWriter::listSheet(sheet, heading, rows);
}

void FrmMingXiMain::ownKey(const QString& key)
{
    if (key == u"shuliang") {
        // Toggling the quantities runs the whole account choice again: the right is checked anew
        // and the dimension conditions are reset before the grid is filled.
        CateCombo_Click();
    } else if (key == u"pingzheng") {
        openVoucherOfRow();
    }
}

void FrmMingXiMain::query()
{
    if (FrmMingXiCX* dialog = confirmedConditions<FrmMingXiCX>())
        RefCateList(dialog->condition());
}

void FrmMingXiMain::unloadConditions()
{
    // The conditions live as long as the ledger; the next opening starts from their defaults.
    ui::unload<FrmMingXiCX>();
}

} // namespace qm::books
