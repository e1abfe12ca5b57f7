/*
 * Shows the balances of the sub-accounts below one picked control account for a range of months,
 * and prints or exports what the grid holds. A pick, or a text or month change that passes the
 * range check, ends in RefData, which stores the query result in m_list and lays the grid out
 * again for its dimensions. The printed and exported column numbers are worked out from
 * m_list.dimensions, so list and grid have to be replaced together. Amount cells keep their value
 * beside the shown text, and the output is formatted from that value.
 */
#include "accounts/partners/FrmWLDWMX.h"

#include "common/lists/RecordTable.h"
#include "common/lists/StoredRows.h"
#include "common/pickers/frmQI.h"
#include "accounts/partners/PartnerPrintouts.h"
#include "core/GridCells.h"
#include "core/SignInContext.h"
#include "core/WaitCursor.h"
#include "platform/office/Application.h"
#include "platform/office/Worksheet.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/KeyedToolBar.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Twips.h"
#include "platform/ui/WindowRegistry.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

namespace qm::accounts {

namespace {

using DetailTable = common::RecordTable<PartnerBalanceRow>;

DetailTable::Column textColumn(QString heading, int widthTwips, std::function<QString(const PartnerBalanceRow&)> text)
{
    return DetailTable::laid(
        std::move(heading), widthTwips, [text = std::move(text)](const PartnerBalanceRow& r) { return core::GridCell(text(r)); },
        Qt::AlignLeft);
}

// `figure` points to a member of PeriodTotals, so one function serves all the amount columns. The
// cell comes from amountCell, which keeps the Money value that lines() reads back later.
DetailTable::Column amountColumn(QString heading, core::Money PeriodTotals::*figure)
{
    return DetailTable::laid(
        std::move(heading), 1800, [figure](const PartnerBalanceRow& r) { return PartnerBalances::amountCell(r.totals.*figure); },
        Qt::AlignRight);
}

// A column for each dimension between the partner and the amounts, which are held beside them;
// the last three columns are hidden, the opening balance read kept in the last.
DetailTable detailTable(const QVector<schema::Dimension>& dimensions)
{
    QVector<DetailTable::Column> columns = {
        textColumn(QStringLiteral("科目代码"), 1000, [](const PartnerBalanceRow& r) { return r.code; }),
        textColumn(QStringLiteral("往来单位"), 3000, [](const PartnerBalanceRow& r) { return r.partner; }),
    };
    // The index is captured by value because the accessor runs after the loop variable has gone;
    // column 2 + d shows items[d]. With two dimensions the items stand in columns 2 and 3 and the
    // opening balance in column 4.
    for (int d = 0; d < dimensions.size(); ++d)
        columns << textColumn(dimensions.at(d).name.trimmed(), 1800,
                              [d](const PartnerBalanceRow& r) { return r.items.value(d); });
    const auto none = [](const PartnerBalanceRow&) { return QString(); };
    columns << amountColumn(QStringLiteral("期初余额"), &PeriodTotals::opening)
            << amountColumn(QStringLiteral("本期借方"), &PeriodTotals::debit)
            << amountColumn(QStringLiteral("本期贷方"), &PeriodTotals::credit)
            << amountColumn(QStringLiteral("期末余额"), &PeriodTotals::closing)
            << DetailTable::laid(
                   QStringLiteral("备注"), 2000, [](const PartnerBalanceRow&) { return core::GridCell(); }, Qt::AlignRight)
            << textColumn(QStringLiteral("借方发生"), 0, none) << textColumn(QStringLiteral("贷方发生"), 0, none);
    DetailTable::Column recorded = amountColumn(QStringLiteral("年初余额"), &PeriodTotals::recorded);
    recorded.widthTwips = 0;
    recorded.alignment = Qt::AlignLeft | Qt::AlignVCenter;
    columns << recorded;
    return DetailTable(columns);
}

} // namespace

FrmWLDWMX::FrmWLDWMX() : PartnerBalanceWindow(QStringLiteral("FrmWLDWMX"), QStringLiteral("往来科目单位余额查询"))
{
    build(QStringLiteral("往来单位科目"), {{"daying", u"打印"}, {"daochu", u"导出"}, {"guanbi", u"关闭"}});
    findChild<QLabel*>(QStringLiteral("lblQJ"))->setText(QStringLiteral("查询月份"));
    KMname = new QLabel(QStringLiteral("科目名称："), this);
    KMname->setObjectName(QStringLiteral("KMname"));
    headerLayout()->addWidget(KMname, 1, 0, 1, 6);
    // Typing never changes the account: the refresh takes the picked key.
    connect(tDW, &QLineEdit::textChanged, this, ui::guarded(this, [this] { tDW_Change(); }));
}

void FrmWLDWMX::layOutGrid()
{
    layOutGrid({});
}

void FrmWLDWMX::layOutGrid(const QVector<schema::Dimension>& dimensions)
{
    detailTable(dimensions).lay(*Grid, {700, Qt::AlignCenter, static_cast<int>(dimensions.size()) + 2});
    common::keepBlankRow(*Grid);
}

void FrmWLDWMX::RefData(const QString& code, const QString& firstMonth, const QString& lastMonth)
{
    core::WaitCursor wait;
    // The query runs before redraw is switched off, so an exception from it leaves the old list
    // and grid in step. A month text "03" converts to 3 and an empty one to 0.
    m_list = PartnerBalances(*gConn).query(code.trimmed(), firstMonth.toInt(), lastMonth.toInt());
    Grid->setRedraw(false);
    // Another account can flag other dimensions, so the columns are laid again before the rows are
    // placed. Both steps must use the same dimensions, or values land under the wrong headings.
    layOutGrid(m_list.dimensions);
    detailTable(m_list.dimensions).place(*Grid, 1, m_list.rows);
    common::keepBlankRow(*Grid);
    Grid->setRedraw(true);
}

void FrmWLDWMX::refresh()
{
    RefData(key(), startDate->currentText().mid(5), endDate->currentText().mid(5));
}

void FrmWLDWMX::tDW_Change()
{
    EndDate_Click();
}

void FrmWLDWMX::ucDW_Click()
{
    if (const std::optional<common::QIChoice> account = common::frmQI::pick(QStringLiteral("往来单位科目"))) {
        const QString code = account->zjm.trimmed();
        const QString& path = account->name;
        // The key is set as well as the text because later month changes query by key().
        setKey(code);
        {
            // The pick refreshes once, below, whatever the months say.
            const QSignalBlocker quiet(tDW);
            tDW->setText(code);
        }
        KMname->setText(QStringLiteral("科目名称：") + path);
        RefData(code, startDate->currentText().mid(5), endDate->currentText().mid(5));
    }
}

QVector<int> FrmWLDWMX::printedColumns() const
{
    QVector<int> columns;
    // Column 0, the code, is left out, and so are the three hidden columns at the end. With two
    // dimensions this gives 1 to 8: partner, two items, four amounts and the remark.
    for (int c = 1; c <= dimensionColumns() + 6; ++c)
        columns << c;
    return columns;
}

QVector<int> FrmWLDWMX::exportedColumns() const
{
    return QVector<int>{0} + printedColumns();
}

GridRows FrmWLDWMX::lines(const QVector<int>& columns) const
{
    return valueRows(*Grid, columns, [](int, const QVariant& kept) {
        // A kept value that does not read as a number is written as a zero amount.
        return PartnerBalances::amountText(core::cellNumber<2>(kept).value_or(core::Money()));
    });
}

void FrmWLDWMX::toolClick(const QString& key)
{
    if (key == u"daying") {
        print();
    } else if (key == u"daochu") {
        ui::message(ExportGridToWorkbook(lines(exportedColumns()), QStringLiteral("往来单位明细表.xls"))
                        ? QStringLiteral("导出成功")
                        : QStringLiteral("导出失败"));
    } else if (key == u"guanbi") {
        ui::unload(*this);
    }
}

void FrmWLDWMX::print()
{
    // Two rows are the heading and one more; when that one has no code it is the blank row left by
    // keepBlankRow, so there is nothing to print.
    if (Grid->rows() == 2 && Grid->textMatrix(1, 0).isEmpty()) {
        ui::message(QStringLiteral("无打印数据"));
        return;
    }
    core::WaitCursor wait;
    office::Application application;
    PartnerDetailPrinter(application).fill(gWorkDate, gCompanyName, gZT, lines(printedColumns()), [](office::Worksheet& sheet) {
        sheet.printPreview();
    });
}

} // namespace qm::accounts
