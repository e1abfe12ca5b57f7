/*
 * Shows the balances of one partner's sub-accounts for a range of months and turns the same grid
 * into a printout, a preview or a workbook. RefCateList loads the rows for both refresh and the
 * partner picker, and remembers the months for the print heading. Output reads the values kept in
 * the cells instead of querying again. The column table, the number forms and printedLines
 * therefore have to agree on column positions.
 */
#include "accounts/partners/frmWLDWYebCx.h"

#include "common/lists/RecordTable.h"
#include "common/lists/StoredRows.h"
#include "common/pickers/frmQI.h"
#include "accounts/partners/PartnerBalanceTable.h"
#include "accounts/partners/PartnerPrintouts.h"
#include "core/GridCells.h"
#include "core/NumberText.h"
#include "core/SignInContext.h"
#include "core/WaitCursor.h"
#include "platform/office/Application.h"
#include "platform/office/Worksheet.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/KeyedToolBar.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Twips.h"
#include "platform/ui/WindowRegistry.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace qm::accounts {

namespace {

// Zero-based positions in the column list of balanceTable. Moving a column there means changing
// these and the numbers passed to amountColumn.
constexpr int kClosing = 7;
constexpr int kLevel = 8;

// The movements and the opening balance read plain, the closing balance grouped.
core::NumberForm amountForm(int col)
{
    return col == kClosing ? core::NumberForm::Grouped : core::NumberForm::Plain;
}

QString levelText(int level)
{
    return QStringLiteral(" ") + QString::number(level);
}

// A kept value in the words the grid shows it in.
QString keptWords(int col, const QVariant& kept)
{
    return col == kLevel ? levelText(kept.toInt()) : core::keptText<2>(kept, amountForm(col));
}

using BalanceTable = common::RecordTable<PartnerAccountBalance>;

// The pointer to member lets one function build the four amount columns. The lambda outlives this
// call, so position and pointer are captured by value.
BalanceTable::Column amountColumn(QString heading, int widthTwips, int col, core::Money PeriodTotals::*figure,
                                  Qt::Alignment alignment)
{
    return BalanceTable::laid(
        std::move(heading), widthTwips,
        [col, figure](const PartnerAccountBalance& b) { return core::numberCell(b.totals.*figure, amountForm(col)); }, alignment);
}

// The sub-accounts' balances, code and path held while the rest scroll; the level is hidden.
const BalanceTable& balanceTable()
{
    const auto direction = [](const PartnerAccountBalance& b) { return core::GridCell(b.direction); };
    // Built once, on the first call. Each number given to amountColumn has to equal the column's
    // place in this list, since amountForm picks the format by it: code 0, path 1, direction 2,
    // opening 3, debit 4, credit 5, direction again 6, closing 7, level 8. The level cell keeps
    // the number beside its text, so printedLines can read it back as an int.
    static const BalanceTable table({
        BalanceTable::laid(
            QStringLiteral("科目代码"), 1000, [](const PartnerAccountBalance& b) { return core::GridCell(b.code); },
            Qt::AlignLeft),
        BalanceTable::laid(
            QStringLiteral("科目名称"), 5000, [](const PartnerAccountBalance& b) { return core::GridCell(b.path); },
            Qt::AlignLeft),
        BalanceTable::laid(QStringLiteral("方向"), 250, direction, Qt::AlignCenter),
        amountColumn(QStringLiteral("期初余额"), 1800, 3, &PeriodTotals::opening, Qt::AlignRight),
        amountColumn(QStringLiteral("本期借方发生"), 1800, 4, &PeriodTotals::debit, Qt::AlignRight),
        amountColumn(QStringLiteral("本期贷方发生"), 1800, 5, &PeriodTotals::credit, Qt::AlignRight),
        BalanceTable::laid(QStringLiteral("方向"), 250, direction, Qt::AlignCenter),
        amountColumn(QStringLiteral("期末余额"), 1500, kClosing, &PeriodTotals::closing, {}),
        BalanceTable::laid(QStringLiteral("级次"), 0,
                           [](const PartnerAccountBalance& b) { return core::GridCell(levelText(b.level), b.level); }),
    });
    return table;
}

} // namespace

frmWLDWYebCx::frmWLDWYebCx() : PartnerBalanceWindow(QStringLiteral("frmWLDWYebCx"), QStringLiteral("往来单位余额表查询"))
{
    build(QStringLiteral("单位名称"),
          {{"sezhi", u"设置"}, {"daying", u"打印"}, {"yulan", u"预览"}, {"daochu", u"导出"}, {"guanbi", u"关闭"}});
    // The label is reached by its object name, so it has to exist by now; build therefore comes
    // first.
    findChild<QLabel*>(QStringLiteral("lblQJ"))->setText(QStringLiteral("查询期间"));
    endDate->setObjectName(QStringLiteral("endDate"));
    tDW->setReadOnly(true); // the partner changes only through the picker
}

void frmWLDWYebCx::layOutGrid()
{
    balanceTable().lay(*Grid, {700, Qt::AlignCenter, 2});
    // Row 1 has to exist even without balances: RefCateList selects it, and printPages reads its
    // first cell to tell an empty list.
    common::keepBlankRow(*Grid);
}

void frmWLDWYebCx::RefCateList(const QString& DWCode, const QString& /*DWName*/, int SMonth, int EMonth, int All)
{
    core::WaitCursor wait;
    // The heading of a printout has to name the months of the rows in the grid, even if the month
    // boxes have changed since.
    m_firstMonth = SMonth;
    m_lastMonth = EMonth;
    layOutGrid();
    // Only 1 asks the query for true; other values of All pass false.
    balanceTable().place(*Grid, 1, PartnerBalanceTable(*gConn).query(DWCode, SMonth, EMonth, All == 1));
    common::keepBlankRow(*Grid);
    Grid->setRow(1);
}

void frmWLDWYebCx::refresh()
{
    RefCateList(key(), tDW->text(), startMonth(), endMonth(), 1);
}

void frmWLDWYebCx::ucDW_Click()
{
    if (const std::optional<common::QIChoice> partner = common::frmQI::pick(QStringLiteral("往来单位"))) {
        // The key is set before the load, which reads it back through key(). A cancelled pick
        // leaves the partner and the rows as they were.
        setKey(QString::number(partner->id));
        tDW->setText(partner->name);
        RefCateList(key(), tDW->text(), startMonth(), endMonth(), 1);
    }
}

void frmWLDWYebCx::toolClick(const QString& key)
{
    if (key == u"sezhi") {
        ui::choosePrinter({});
    } else if (key == u"daying") {
        printPages(false);
    } else if (key == u"yulan") {
        printPages(true);
    } else if (key == u"daochu") {
        // The export takes each grid column, the zero-width level included, and names the workbook
        // after the partner.
        QVector<int> all;
        for (int c = 0; c < Grid->cols(); ++c)
            all << c;
        ui::message(ExportGridToWorkbook(valueRows(*Grid, all, keptWords), tDW->text() + QStringLiteral("(余额表).xls"))
                        ? QStringLiteral("导出成功!")
                        : QStringLiteral("导出失败!"));
    } else if (key == u"guanbi") {
        ui::unload(*this);
    }
}

void frmWLDWYebCx::printPages(bool preview)
{
    if (Grid->textMatrix(1, 0).isEmpty()) {
        ui::message(QStringLiteral("无打印内容!"), ui::Icon::Exclamation);
        return;
    }
    // A cancelled printer dialog prints nothing.
    if (!preview && !ui::choosePrinter({}, this))
        return;
    const BalanceTablePrinter::Lines lines = printedLines();
    const QString heading = BalanceTablePrinter::periodHeading(gYearText, m_firstMonth, m_lastMonth);
    if (!preview) {
        // Printing goes through the list sheet and needs no office application; only the preview
        // below starts one.
        core::ListSheetPrinter::print(BalanceTablePrinter::listSheet(heading, lines), this);
        return;
    }
    core::WaitCursor wait;
    office::Application application;
    // The callback decides after each page whether to go on. With three pages the question comes
    // after pages 1 and 2, while the last page ends without asking.
    BalanceTablePrinter(application).fillPages(heading, lines, [](office::Worksheet& sheet, int page, int pages) {
        sheet.printPreview();
        return page == pages
               || ui::message(QStringLiteral("是否继续查看下一页?"), ui::Icon::Question, ui::Buttons::YesNo) == ui::Answer::Yes;
    });
}

BalanceTablePrinter::Lines frmWLDWYebCx::printedLines() const
{
    // The chosen columns run from 0 without a gap, so a position in a result row equals the grid
    // column and kClosing fits both. The level is left out here and read from its cell below, with
    // 1 for a cell that has none.
    const GridRows rows = valueRows(*Grid, {0, 1, 2, 3, 4, 5, 6, kClosing}, keptWords);
    BalanceTablePrinter::Lines lines;
    // Row 0 holds the headings.
    for (int r = 1; r < rows.size(); ++r) {
        const QStringList& c = rows.at(r);
        lines.append({c.at(0), c.at(1), c.at(2), c.at(3), c.at(4), c.at(5), c.at(6), c.at(kClosing),
                      Grid->cellAs<int>(r, kLevel).value_or(1)});
    }
    return lines;
}

} // namespace qm::accounts
