#include "accounts/opening/FrmSurplusFZHS.h"

#include "accounts/chart/AccountWindows.h"
#include "accounts/opening/BalanceGrid.h"
#include "accounts/opening/ClearQuestion.h"
#include "accounts/opening/OpeningBalanceOutput.h"
#include "accounts/opening/OpeningBalanceProcedures.h"
#include "core/DataConnection.h"
#include "platform/db/RecordWrite.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/KeyedToolBar.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Twips.h"

#include <QAction>
#include <QLabel>
#include <QVBoxLayout>

namespace qm::accounts {

namespace {

const QString kDuplicate = QStringLiteral("存在, 相同辅助核算的数据!");
const QString kIncomplete = QStringLiteral("辅助核算信息不全,请先选择辅助核算!");
const QString kDeleteQuestion = QStringLiteral("您真的要删除这一行余额吗？");

} // namespace

FrmSurplusFZHS::FrmSurplusFZHS()
{
    setObjectName(QStringLiteral("FrmSurplusFZHS"));
    setWindowTitle(QStringLiteral("辅助核算余额表"));
    buildFrame({{"Edit", u"编辑"},
                ui::separator,
                {"AddNew", u"增加", u"增加行"},
                {"Delete", u"删除"},
                ui::separator,
                {"Clear", u"清零"},
                ui::separator,
                {"Sort", u"排序"},
                ui::separator,
                {"Print", u"打印"},
                ui::separator,
                {"Close", u"关闭"}});
    connect(DetailGrid, &ui::FlexGrid::dblClick, this, ui::guarded(this, [this] { DetailGrid_DblClick(); }));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 0, 4, 4);
    layout->addWidget(ToolBar);
    layout->addLayout(accountRow());
    layout->addWidget(DetailGrid, 1);
    resize(ui::twips(11000), ui::twips(6000));
}

FrmSurplusFZHS::~FrmSurplusFZHS()
{
    stopStoring();
}

SurplusCombinationStore FrmSurplusFZHS::store() const
{
    return SurplusCombinationStore(core::SharedConnection(), LblCateCode->text(), JzMonth);
}

void FrmSurplusFZHS::setOtherButtons(bool editing, bool readOnly)
{
    button(QStringLiteral("AddNew"))->setEnabled(editing);
    button(QStringLiteral("Delete"))->setEnabled(editing);
    button(QStringLiteral("Sort"))->setEnabled(!editing && !readOnly);
}

void FrmSurplusFZHS::LoadGrid()
{
    m_account = store().account();
    FillDetailGrid();
}

void FrmSurplusFZHS::InitDetailGrid()
{
    const int c = dimensionCount();
    const int cols = JzMonth == 1 ? 2 * c + 3 : 2 * c + 6;
    m_quantityRows.clear();
    m_shown.clear();
    DetailGrid->setFixedRows(0);
    DetailGrid->setFixedCols(0);
    DetailGrid->setRows(1);
    DetailGrid->setCols(cols);
    DetailGrid->clear();
    DetailGrid->setRowHeight(0, ui::twips(500));
    const char16_t* amounts[] = {u"年初余额", u"借方累计", u"贷方累计", u"期末余额"};
    auto head = [this](int col, const QString& text, int width, Qt::Alignment align) {
        DetailGrid->setTextMatrix(0, col, text);
        DetailGrid->setColWidth(col, ui::twips(width));
        DetailGrid->setColAlignment(col, align | Qt::AlignVCenter);
    };
    head(0, QStringLiteral("方向"), 600, Qt::AlignHCenter);
    head(1, QStringLiteral("币种/计量"), 800, Qt::AlignHCenter);
    for (int i = 0; i < c; ++i) {
        head(2 * i + 2, m_account.dimensions[i].field, 0, Qt::AlignLeft);
        head(2 * i + 3, m_account.dimensions[i].name, 2000, Qt::AlignLeft);
    }
    for (int col = yearOpeningColumn(); col < cols; ++col)
        head(col, QString::fromUtf16(amounts[col - yearOpeningColumn()]), 1500, Qt::AlignRight);
}

void FrmSurplusFZHS::FillDetailGrid()
{
    DetailGrid->setRedraw(false);
    InitDetailGrid();
    for (const CombinationRow& row : store().rows())
        addCombination(&row);
    DetailGrid->setRedraw(true);
    if (DetailGrid->rows() > 1)
        DetailGrid->setFixedRows(1);
}

// Items are placed by the fields the stored row itself lists, whole fields only.
void FrmSurplusFZHS::addCombination(const CombinationRow* stored)
{
    const int row = DetailGrid->rows();
    DetailGrid->setRows(row + 1);
    m_quantityRows.push_back(false);
    m_shown.push_back(stored ? std::optional(ShownCombination{stored->key, stored->values}) : std::nullopt);
    DetailGrid->setTextMatrix(row, 0, m_account.surDir);
    DetailGrid->setTextMatrix(row, 1, kMoneyUnit);
    if (stored) {
        SurplusCombinationStore s = store();
        for (int i = 0; i < dimensionCount(); ++i) {
            const std::optional<int> id = SurplusCombinationStore::itemOf(*stored, m_account.dimensions[i].field);
            const std::optional<QString> name = id ? s.itemName(m_account.dimensions[i].field, *id) : std::nullopt;
            if (!name)
                continue;
            DetailGrid->setTextMatrix(row, 2 * i + 2, QString::number(*id));
            DetailGrid->setTextMatrix(row, 2 * i + 3, *name);
        }
    }
    if (stored)
        BalanceGrid(*DetailGrid, {0, yearOpeningColumn()}).fill(row, JzMonth, false, stored->values);
    if (!m_account.quantity)
        return;
    DetailGrid->setRows(row + 2);
    m_quantityRows.push_back(true);
    m_shown.push_back(std::nullopt);
    DetailGrid->setTextMatrix(row + 1, 0, m_account.surDir);
    DetailGrid->setTextMatrix(row + 1, 1, m_account.unit);
    if (stored)
        BalanceGrid(*DetailGrid, {0, yearOpeningColumn()}).fill(row + 1, JzMonth, true, stored->values);
}

QStringList FrmSurplusFZHS::names(int moneyRow) const
{
    QStringList out;
    for (int i = 0; i < dimensionCount(); ++i)
        out << DetailGrid->textMatrix(moneyRow, 2 * i + 3);
    return out;
}

int FrmSurplusFZHS::moneyRowOf(int row) const
{
    return row >= 1 && row <= m_quantityRows.size() && m_quantityRows.at(row - 1) ? row - 1 : row;
}

QStringList FrmSurplusFZHS::ids(int moneyRow) const
{
    QStringList out;
    for (int i = 0; i < dimensionCount(); ++i)
        out << DetailGrid->textMatrix(moneyRow, 2 * i + 2);
    return out;
}

bool FrmSurplusFZHS::complete(int moneyRow) const
{
    const QStringList list = ids(moneyRow);
    return std::none_of(list.cbegin(), list.cend(), [](const QString& id) { return id.isEmpty(); });
}

CombinationKey FrmSurplusFZHS::keyOf(int moneyRow) const
{
    const std::optional<ShownCombination>& stored = m_shown.at(moneyRow - 1);
    return stored ? stored->key : CombinationKey{fzTypeList(), SurplusCombinationStore::idList(ids(moneyRow))};
}

// A row written under another field list (before the account's dimensions changed) is typed on
// as it is, though the window's dimensions are not all chosen on it.
bool FrmSurplusFZHS::storedUnderOtherFields(int moneyRow) const
{
    const std::optional<ShownCombination>& stored = m_shown.at(moneyRow - 1);
    return stored && stored->key.fztype.trimmed() != fzTypeList();
}

bool FrmSurplusFZHS::sameAsOtherRow(int moneyRow, int dimension, const QString& id) const
{
    QStringList wanted = ids(moneyRow);
    wanted[dimension] = id;
    for (int r = 1; r < DetailGrid->rows(); ++r)
        if (r != moneyRow && !m_quantityRows.at(r - 1) && ids(r) == wanted)
            return true;
    return false;
}

void FrmSurplusFZHS::DetailGrid_DblClick()
{
    const int row = DetailGrid->row();
    const int col = DetailGrid->col();
    if (!inEditMode() || row < 1 || row > m_quantityRows.size() || m_quantityRows.at(row - 1) || col < 2
        || col > 2 * dimensionCount() + 1)
        return;
    const int idColumn = col % 2 == 1 ? col - 1 : col;
    const int dimension = (idColumn - 2) / 2;
    const std::optional<common::ItemChoice> choice =
        chooseItem(DetailGrid->textMatrix(0, idColumn), LblCateCode->text(), DetailGrid->textMatrix(0, idColumn + 1));
    if (!choice || choice->number == DetailGrid->textMatrix(row, idColumn))
        return;
    // The same combination in another row, or stored under a row the grid does not show. The
    // row's amounts move with it, also from a row stored under another field list.
    QStringList newIds = ids(row);
    newIds[dimension] = choice->number;
    QStringList newNames = names(row);
    newNames[dimension] = choice->name;
    const CombinationKey to{fzTypeList(), SurplusCombinationStore::idList(newIds)};
    BalanceValues values;
    QString refusal;
    const SurplusCombinationStore::Choice chosen =
        sameAsOtherRow(row, dimension, choice->number)
            ? SurplusCombinationStore::Choice::Duplicate
            : store().choose(m_shown.at(row - 1).value_or(ShownCombination{keyOf(row), std::nullopt}), to, newNames, values,
                             refusal);
    if (chosen == SurplusCombinationStore::Choice::Moved || chosen == SurplusCombinationStore::Choice::Gone) {
        ui::message(chosen == SurplusCombinationStore::Choice::Gone ? refusal : db::StaleRecord::defaultMessage(),
                    ui::Icon::Exclamation);
        return;
    }
    if (chosen == SurplusCombinationStore::Choice::Duplicate) {
        ui::message(kDuplicate, ui::Icon::Information, ui::Buttons::Ok, ui::Answer::Ok, QStringLiteral("错误"));
        return;
    }
    m_shown[row - 1] = ShownCombination{to, values};
    DetailGrid->setTextMatrix(row, idColumn, choice->number);
    DetailGrid->setTextMatrix(row, idColumn + 1, choice->name);
    showStored(row, values);
}

void FrmSurplusFZHS::showStored(int moneyRow, const BalanceValues& values)
{
    BalanceGrid grid(*DetailGrid, {0, yearOpeningColumn()});
    for (int col = yearOpeningColumn(); col < DetailGrid->cols(); ++col)
        DetailGrid->setTextMatrix(moneyRow, col, QString());
    grid.fill(moneyRow, JzMonth, false, values);
    if (!m_account.quantity || moneyRow + 1 >= DetailGrid->rows())
        return;
    for (int col = yearOpeningColumn(); col < DetailGrid->cols(); ++col)
        DetailGrid->setTextMatrix(moneyRow + 1, col, QString());
    grid.fill(moneyRow + 1, JzMonth, true, values);
    DetailGrid->setRow(moneyRow + 1);
}

void FrmSurplusFZHS::DetailGrid_KeyPress(int& keyAscii)
{
    const int row = DetailGrid->row();
    BalanceGrid grid(*DetailGrid, {0, yearOpeningColumn()});
    if (!inEditMode() || row < 1 || row > m_quantityRows.size() || !grid.typedColumn(JzMonth))
        return;
    if (!complete(moneyRowOf(row)) && !storedUnderOtherFields(moneyRowOf(row))) {
        ui::message(kIncomplete, ui::Icon::Information);
        keyAscii = 0;
        return;
    }
    grid.typeKey(keyAscii, JzMonth, InputFalg);
}

void FrmSurplusFZHS::DetailGrid_LeaveCell()
{
    const int row = DetailGrid->row();
    if (!InputFalg || row < 1 || row > m_quantityRows.size())
        return;
    BalanceGrid grid(*DetailGrid, {0, yearOpeningColumn()});
    const bool quantity = m_quantityRows.at(row - 1);
    const int moneyRow = moneyRowOf(row);
    const CombinationKey key = keyOf(moneyRow);
    const auto showStoredCell = [&] {
        grid.fill(
            row, JzMonth, quantity,
            OpeningBalanceStore(core::SharedConnection()).storedRow(LblCateCode->text(), JzMonth, key.fztype, key.idNumber));
    };
    std::optional<BalanceCell> cell = grid.takeCell(JzMonth, quantity);
    if (!cell) {
        showStoredCell();
        return;
    }
    cell->code = LblCateCode->text();
    cell->fztype = key.fztype;
    cell->idNumber = key.idNumber;
    const std::optional<OpeningBalanceStore::Stored> stored =
        store().storeCell(m_account, LblCateName->text(), names(moneyRow), *cell);
    if (!stored) {
        showStoredCell();
        ui::message(db::StaleRecord::defaultMessage(), ui::Icon::Exclamation);
        return;
    }
    ShownCombination shown = m_shown.at(moneyRow - 1).value_or(ShownCombination{key, std::nullopt});
    shown.typed(*cell, *stored);
    m_shown[moneyRow - 1] = shown;
    if (JzMonth != 1)
        grid.deriveYearOpening(row, quantity);
}

void FrmSurplusFZHS::otherButton(const QString& key)
{
    if (key == u"AddNew")
        addNew();
    else if (key == u"Delete")
        deleteCombination();
}

void FrmSurplusFZHS::PrintSubBalances()
{
    OpeningBalanceOutput::printDetails(OpeningBalancePrintSource::kCombinationSheet,
                                       OpeningBalancePrintSource::combinationRows(*DetailGrid, JzMonth, dimensionCount()),
                                       JzMonth, this);
}

void FrmSurplusFZHS::addNew()
{
    addCombination(nullptr);
    if (DetailGrid->rows() > 1)
        DetailGrid->setFixedRows(1);
}

// The current combination's row, whatever field list it was stored under, and its grid rows;
// refused, the rows kept, when another workstation changed its amounts since the grid showed them.
void FrmSurplusFZHS::deleteCombination()
{
    const int row = moneyRowOf(DetailGrid->row());
    if (row < 1 || row > m_quantityRows.size())
        return;
    if (ui::message(kDeleteQuestion, ui::Icon::Question, ui::Buttons::YesNo, ui::Answer::No) != ui::Answer::Yes)
        return;
    if (const std::optional<ShownCombination>& shown = m_shown.at(row - 1)) {
        if (const common::StoreResult removed = store().remove(*shown); !removed) {
            ui::message(removed.message, removed.icon);
            return;
        }
    }
    InputFalg = false;
    const int count = row < m_quantityRows.size() && m_quantityRows.at(row) ? 2 : 1;
    for (int i = 0; i < count; ++i) {
        DetailGrid->removeItem(row);
        m_quantityRows.remove(row - 1);
        m_shown.remove(row - 1);
    }
    if (DetailGrid->rows() == 1)
        DetailGrid->setFixedRows(0);
}

// The grid is filled again, so that no row of the cleared combinations is left to type on; a
// clear refused because another account took the code leaves the grid as it was.
void FrmSurplusFZHS::clearBalances()
{
    DetailGrid_LeaveCell();
    InputFalg = false;
    const ClearOutcome outcome =
        clearAfterQuestion(QStringLiteral("您真的要清零吗？"), [this] { return store().clear(LblCateName->text()); });
    if (outcome == ClearOutcome::Cleared || outcome == ClearOutcome::Failed)
        FillDetailGrid();
}

} // namespace qm::accounts
