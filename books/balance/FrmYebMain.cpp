/*
 * Shows the balance table in a grid and prepares its printed pages. A confirmed condition dialog
 * leads to RefCateList, which rebuilds the header, calls the procedure, filters the rows and fills
 * the grid. The header, the row cells and the page sheet share one column layout, counted from the
 * number of dimension columns, so a change to it has to be made in all of them.
 */
#include "books/balance/FrmYebMain.h"

#include "books/balance/BalanceRowFilter.h"
#include "books/balance/BalanceTableRows.h"
#include "common/export/BalanceTablePrinter.h"
#include "books/conditions/FrmYebCX.h"
#include "books/ledger/LedgerQuery.h"
#include "core/DisableCloseButton.h"
#include "core/GridCells.h"
#include "core/SignInContext.h"
#include "core/WaitCursor.h"
#include "platform/db/RowSet.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/KeyedToolBar.h"
#include "platform/ui/Twips.h"
#include "platform/ui/WindowRegistry.h"

#include <QAction>
#include <QLabel>
#include <QVBoxLayout>

namespace qm::books {

namespace {

const ui::ToolButton kBalanceButtons[] = {
    {"suliang", u"数量", nullptr, QStyle::SP_FileDialogListView},
    {"daochu", u"导出", nullptr, QStyle::SP_DriveFDIcon},
};

const BookResultKind kBalance{"FrmYebMain",    u"余额表查询", {"sezhi", "daying", "yulan", "caxun", "guanbi", "daochu"},
                              kBalanceButtons, false,         {1000, 600},
                              u"余额表.xls"};

} // namespace

// The order matters: the header needs the grid in place and reads the quantity button's state.
FrmYebMain::FrmYebMain() : BookResultWindow(kBalance)
{
    ToolBar->button(QStringLiteral("suliang"))->setCheckable(true);
    Label1 = addTitle(QStringLiteral("Label1"), QStringLiteral("余  额  表"));
    lblQJ = new QLabel(this);
    lblQJ->setObjectName(QStringLiteral("lblQJ"));
    m_layout->addWidget(lblQJ);
    placeGrid();
    BuildBalanceHeader({});
}

void FrmYebMain::Form_Load()
{
    core::DisableCloseButton(this);
}

// The months are compared as numbers, so "03" and 3 give a single month and no range.
QString FrmYebMain::periodLabel(const QString& yearText, const QString& firstMonth, int lastMonth)
{
    QString text = yearText + u' ' + firstMonth + QStringLiteral("月 ");
    if (firstMonth.toInt() != lastMonth)
        text += QStringLiteral("- %1月 ").arg(lastMonth);
    return text;
}

bool FrmYebMain::quantities() const
{
    return ToolBar->button(QStringLiteral("suliang"))->isChecked();
}

// Lays out 13 columns plus one per dimension. With two dimensions the items stand in 2 and 3, the
// opening direction in 4, the closing balance in 12 and the level in 14. Code, name and items are
// the fixed columns.
void FrmYebMain::BuildBalanceHeader(const QStringList& names)
{
    const int n = static_cast<int>(names.size());
    Grid->clear();
    Grid->setRows(2);
    Grid->setCols(n + 13);
    Grid->setFixedRows(1);
    Grid->setFixedCols(n + 2);
    Grid->setRowHeight(0, ui::twips(500));
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    auto head = [this](int c, const QString& text, int width, std::optional<Qt::Alignment> alignment) {
        Grid->setTextMatrix(0, c, text);
        Grid->setColWidth(c, ui::twips(width));
        if (alignment)
            Grid->setColAlignment(c, *alignment);
        Grid->setFixedAlignment(c, Qt::AlignCenter);
    };
    head(0, QStringLiteral("科目代码"), 1000, Qt::AlignLeft | Qt::AlignTop);
    head(1, QStringLiteral("科目名称"), 4000, Qt::AlignCenter);
    for (int i = 0; i < n; ++i)
        head(2 + i, names.at(i), 1000, Qt::AlignLeft | Qt::AlignVCenter);
    // Hidden quantities get width 0 but keep their columns, so no column number depends on the
    // button.
    const bool shown = quantities();
    head(n + 2, QStringLiteral("方向"), 250, Qt::AlignCenter);
    head(n + 3, QStringLiteral("期初余额"), 1500, right);
    head(n + 4, QStringLiteral("期初余量"), shown ? 1500 : 0, right);
    head(n + 5, QStringLiteral("本期借方发生"), 1600, right);
    head(n + 6, QStringLiteral("本期借方数量"), shown ? 1600 : 0, right);
    head(n + 7, QStringLiteral("本期贷方发生"), 1600, right);
    head(n + 8, QStringLiteral("本期贷方数量"), shown ? 1600 : 0, right);
    head(n + 9, QStringLiteral("方向"), 250, Qt::AlignCenter);
    head(n + 10, QStringLiteral("期末余额"), 1500, right);
    head(n + 11, QStringLiteral("期末余量"), shown ? 1500 : 0, right);
    // Never visible; it holds the level that pageSheet reads.
    head(n + 12, QStringLiteral("级次"), 0, std::nullopt);
}

// Can be run again with the same condition: the header step clears the grid, so nothing of the
// last result remains.
void FrmYebMain::RefCateList(const BalanceCondition& c)
{
    core::WaitCursor wait;
    m_names = c.dimensionNames;
    lblQJ->setText(periodLabel(gYearText, c.firstMonthText, c.ledger.lastMonth));
    BuildBalanceHeader(m_names);
    const int n = static_cast<int>(m_names.size());
    db::RowSet rs = BalanceTableRows::called(*gConn, c);
    // The filters take the rows before they enter the grid.
    const BalanceRowFilter filter(c, n);
    QVector<core::GridCells> kept;
    for (; !rs.eof(); rs.moveNext()) {
        QStringList row;
        for (int f = 0; f < rs.fieldCount(); ++f)
            row << db::RowSet::toText(rs.valueAt(rs.position(), f)).trimmed();
        // Converted before filtering, because the filter reads the typed values and the same cells
        // then go into the grid.
        core::GridCells cells = BalanceRowFilter::gridRow(row, n);
        if (filter.keeps(cells))
            kept << std::move(cells);
    }
    Grid->setRedraw(false);
    // One body row stays even when no row is kept, so that selecting row 1 below has a row to land
    // on.
    Grid->setRows(1 + std::max<int>(1, static_cast<int>(kept.size())));
    for (int r = 0; r < kept.size(); ++r)
        core::setRowCells(*Grid, r + 1, kept.at(r));
    Grid->setRedraw(true);
    Grid->setRow(1);
}

// The dimension count is taken back from the grid's width, so it fits the header now shown.
// Quantities are not printed.
core::ListSheet FrmYebMain::pageSheet(const QVector<QVariantList>& rows) const
{
    const int n = Grid->cols() - 13;
    common::BalanceTablePrinter::Lines lines;
    for (const QVariantList& row : rows) {
        const auto cell = [&row](int col) { return row.value(col).toString(); };
        // The template's cells carry no number format: amounts go in words, "#,##0.00".
        const auto amount = [&row](int col) { return core::keptText<2>(row.value(col), core::NumberForm::Grouped); };
        QString name = cell(1);
        // The items join the account name in one cell: name A with items B and C gives "A/B/C". An
        // empty name gets no leading slash.
        for (int i = 0; i < n; ++i)
            name += (name.isEmpty() ? QString() : QStringLiteral("/")) + cell(2 + i);
        // The order is the printer's line: code, name, opening direction and balance, debit,
        // credit, closing direction and balance, level.
        lines.append({cell(0), name, cell(n + 2), amount(n + 3), amount(n + 5), amount(n + 7), cell(n + 9), amount(n + 10),
                      row.value(n + 12).toInt()});
    }
    return common::BalanceTablePrinter::listSheet(lblQJ->text(), lines);
}

void FrmYebMain::query()
{
    if (FrmYebCX* dialog = confirmedConditions<FrmYebCX>())
        RefCateList(dialog->condition());
}

void FrmYebMain::ownKey(const QString& key)
{
    // 数量 runs the last conditions again with the quantities shown or hidden.
    if (key == u"suliang") {
        // Only a dialog that is already loaded and was not cancelled gives conditions; otherwise
        // the button changes its state and nothing is queried.
        FrmYebCX* dialog = ui::WindowRegistry::instance().loaded<FrmYebCX>();
        if (dialog && !dialog->SCancel)
            RefCateList(dialog->condition());
    }
}

void FrmYebMain::unloadConditions()
{
    ui::unload<FrmYebCX>();
}

} // namespace qm::books
