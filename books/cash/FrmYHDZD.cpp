/*
 * Lists one account's items in two grids and writes ticks back on a double click. RefData comes
 * first, since it sets the account code that the filter box and both toggles use later. A toggle
 * goes to ReconciliationStore, and the value it returns decides what the row shows. The edit mode
 * has no field of its own: it is the checked state of the first toolbar button.
 */
#include "books/cash/FrmYHDZD.h"

#include "books/cash/ReconciliationGrids.h"
#include "books/cash/ReconciliationStore.h"
#include "core/DisableCloseButton.h"
#include "core/SignInContext.h"
#include "core/WaitCursor.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/KeyedToolBar.h"
#include "platform/ui/Messages.h"
#include "platform/ui/WindowRegistry.h"

#include <QAction>
#include <QCheckBox>
#include <QTabWidget>
#include <QVBoxLayout>

namespace qm::books {

namespace {

const ui::ToolButton kReconciliationButtons[] = {
    {"Edit", u"编辑", nullptr, QStyle::SP_FileDialogDetailedView},
    ui::separator,
    {"Close", u"关闭", nullptr, QStyle::SP_DialogCloseButton},
};

const QString kVanishedItem = QStringLiteral("当前记录数据已不存在!,请退出重入");

ui::FlexGrid* reconciliationGrid(QWidget* parent, const QString& name)
{
    auto* grid = new ui::FlexGrid(parent);
    grid->setObjectName(name);
    return grid;
}

} // namespace

FrmYHDZD::FrmYHDZD()
{
    setObjectName(QStringLiteral("FrmYHDZD"));
    setWindowTitle(QStringLiteral("银行对账"));
    build();
}

void FrmYHDZD::build()
{
    auto* outer = new QVBoxLayout(this);
    TB = new ui::KeyedToolBar(this, QStringLiteral("TB"), kReconciliationButtons,
                              [this](const QString& key) { TB_ButtonClick(key); });
    // The pressed state of this button is what editing() looks at.
    TB->button(QStringLiteral("Edit"))->setCheckable(true);
    chkWDZ = new QCheckBox(QStringLiteral("只显示未达账"), this);
    chkWDZ->setObjectName(QStringLiteral("chkWDZ"));
    // Ticked by default. The handler hangs on clicked, which setChecked does not emit, so building
    // the window reads no data while there is no account code yet.
    chkWDZ->setChecked(true);
    connect(chkWDZ, &QCheckBox::clicked, this, ui::guarded(this, &FrmYHDZD::chkWDZ_Click));
    // insertWidget places the box in front of the given action, here 关闭.
    TB->insertWidget(TB->button(QStringLiteral("Close")), chkWDZ);
    outer->addWidget(TB);

    ST = new QTabWidget(this);
    ST->setObjectName(QStringLiteral("ST"));
    QYGrid = reconciliationGrid(this, QStringLiteral("QYGrid"));
    YHGrid = reconciliationGrid(this, QStringLiteral("YHGrid"));
    connect(QYGrid, &ui::FlexGrid::dblClick, this, ui::guarded(this, &FrmYHDZD::QYGrid_DblClick));
    connect(YHGrid, &ui::FlexGrid::dblClick, this, ui::guarded(this, &FrmYHDZD::YHGrid_DblClick));
    ST->addTab(QYGrid, QStringLiteral("企业"));
    ST->addTab(YHGrid, QStringLiteral("银行"));
    outer->addWidget(ST, 1);
    BuildBookGridHeader();
    BuildBankGridHeader();
    resize(760, 480);
}

void FrmYHDZD::Form_Load()
{
    core::DisableCloseButton(this);
}

void FrmYHDZD::BuildBookGridHeader()
{
    ReconciliationGrids::buildBookGrid(*QYGrid);
}

void FrmYHDZD::BuildBankGridHeader()
{
    ReconciliationGrids::buildBankGrid(*YHGrid);
}

void FrmYHDZD::RefData(const QString& code)
{
    core::WaitCursor wait;
    setWindowTitle(QStringLiteral("银行对账  [%1]").arg(code));
    // Kept for later: chkWDZ_Click reads the lists again for this code, and the double clicks pass
    // it to the store.
    m_code = code;
    // Read once, so that both grids are filled under the same filter.
    const bool outstanding = chkWDZ->isChecked();
    ReconciliationStore store(*gConn);
    // Each grid is rebuilt before its items are appended, so a repeated call starts the list anew.
    BuildBookGridHeader();
    for (const BookItem& item : store.bookItems(code, outstanding))
        ReconciliationGrids::append(*QYGrid, ReconciliationGrids::bookCells(item));
    QYGrid->setRow(1);
    BuildBankGridHeader();
    for (const StatementItem& item : store.statementItems(code, outstanding))
        ReconciliationGrids::append(*YHGrid, ReconciliationGrids::bankCells(item));
    YHGrid->setRow(1);
}

void FrmYHDZD::chkWDZ_Click()
{
    RefData(m_code);
}

bool FrmYHDZD::editing() const
{
    // The button is found by its position because its object name changes between "Edit" and
    // "Look". On an empty toolbar value(0) is a null pointer, and the window then counts as not
    // editing.
    const QAction* first = TB->actions().value(0);
    return first && first->isChecked();
}

void FrmYHDZD::TB_ButtonClick(const QString& key)
{
    QAction* first = TB->button(key);
    // The two branches are the two faces of one button: a press as "Edit" turns it into "Look"
    // with the caption 浏览, and a press as "Look" turns it back. The mode itself is not set here,
    // since a checkable action changes its checked state on its own.
    if (key == u"Edit") {
        first->setObjectName(QStringLiteral("Look"));
        first->setText(QStringLiteral("浏览"));
    } else if (key == u"Look") {
        first->setObjectName(QStringLiteral("Edit"));
        first->setText(QStringLiteral("编辑"));
    } else if (key == u"Close") {
        ui::unload(*this);
    }
}

void FrmYHDZD::showTick(ui::FlexGrid& grid, int row, int column, const std::optional<bool>& stored)
{
    // No value means that the store did not find the item any more. The user is told, and the cell
    // keeps its old text.
    if (!stored) {
        ui::message(kVanishedItem, ui::Icon::Information, ui::Buttons::Ok, ui::Answer::Ok, {}, this);
        return;
    }
    // This changes the one cell only. With 只显示未达账 ticked, an item just reconciled therefore stays
    // in the list until the next RefData.
    grid.setTextMatrix(row, column, ReconciliationGrids::tickText(*stored));
}

void FrmYHDZD::QYGrid_DblClick()
{
    const int row = ReconciliationGrids::itemRow(*QYGrid);
    // itemRow gives 0 when there is no item to act on; outside edit mode a double click does
    // nothing either.
    if (!editing() || row == 0)
        return;
    const std::optional<bool> stored =
        ReconciliationStore(*gConn).toggleBookItem(m_code, ReconciliationGrids::bookItem(*QYGrid, row));
    showTick(*QYGrid, row, ReconciliationGrids::BookState, stored);
}

void FrmYHDZD::YHGrid_DblClick()
{
    const int row = ReconciliationGrids::itemRow(*YHGrid);
    if (!editing() || row == 0)
        return;
    // A statement item is identified by the key held in its BankKey column, whereas a voucher line
    // is identified by what bookItem gathers from its row.
    const std::optional<bool> stored = ReconciliationStore(*gConn).toggleStatementItem(
        m_code, ReconciliationGrids::key(*YHGrid, row, ReconciliationGrids::BankKey));
    showTick(*YHGrid, row, ReconciliationGrids::BankState, stored);
}

// QDialog calls this for Esc. As the base version is not called, the key leaves the window open;
// 关闭 goes through TB_ButtonClick instead.
void FrmYHDZD::reject()
{
    // The window closes through 关闭 only.
}

} // namespace qm::books
