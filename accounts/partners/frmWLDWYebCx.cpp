#include "accounts/partners/frmWLDWYebCx.h"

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

} // namespace

frmWLDWYebCx::frmWLDWYebCx() : PartnerBalanceWindow(QStringLiteral("frmWLDWYebCx"), QStringLiteral("往来单位余额表查询"))
{
    build(QStringLiteral("单位名称"),
          {{"sezhi", u"设置"}, {"daying", u"打印"}, {"yulan", u"预览"}, {"daochu", u"导出"}, {"guanbi", u"关闭"}});
    findChild<QLabel*>(QStringLiteral("lblQJ"))->setText(QStringLiteral("查询期间"));
    endDate->setObjectName(QStringLiteral("endDate"));
    tDW->setReadOnly(true); // the partner changes only through the picker
}

void frmWLDWYebCx::layOutGrid()
{
    Grid->clear();
    Grid->setRows(2);
    Grid->setCols(9);
    Grid->setFixedRows(1);
    Grid->setFixedCols(2);
    Grid->setRowHeight(0, ui::twips(700));
    const QStringList headers = {QStringLiteral("科目代码"), QStringLiteral("科目名称"),     QStringLiteral("方向"),
                                 QStringLiteral("期初余额"), QStringLiteral("本期借方发生"), QStringLiteral("本期贷方发生"),
                                 QStringLiteral("方向"),     QStringLiteral("期末余额"),     QStringLiteral("级次")};
    const int widths[] = {1000, 5000, 250, 1800, 1800, 1800, 250, 1500, 0};
    for (int c = 0; c < headers.size(); ++c) {
        Grid->setTextMatrix(0, c, headers.at(c));
        Grid->setFixedAlignment(c, Qt::AlignCenter);
        Grid->setColWidth(c, ui::twips(widths[c]));
    }
    for (int c : {0, 1})
        Grid->setColAlignment(c, Qt::AlignLeft | Qt::AlignVCenter);
    for (int c : {2, 6})
        Grid->setColAlignment(c, Qt::AlignCenter);
    for (int c : {3, 4, 5})
        Grid->setColAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
}

void frmWLDWYebCx::RefCateList(const QString& DWCode, const QString& /*DWName*/, int SMonth, int EMonth, int All)
{
    core::WaitCursor wait;
    m_firstMonth = SMonth;
    m_lastMonth = EMonth;
    layOutGrid();
    const QVector<PartnerAccountBalance> rows = PartnerBalanceTable(*gConn).query(DWCode, SMonth, EMonth, All == 1);
    int row = 1;
    for (const PartnerAccountBalance& b : rows) {
        if (row >= Grid->rows())
            Grid->setRows(row + 1);
        core::setRowCells(*Grid, row,
                          {b.code, b.path, b.direction, core::numberCell(b.totals.opening, amountForm(3)),
                           core::numberCell(b.totals.debit, amountForm(4)), core::numberCell(b.totals.credit, amountForm(5)),
                           b.direction, core::numberCell(b.totals.closing, amountForm(kClosing)),
                           core::GridCell(levelText(b.level), b.level)});
        ++row;
    }
    if (Grid->rows() > 1)
        Grid->setRow(1);
}

void frmWLDWYebCx::refresh()
{
    RefCateList(key(), tDW->text(), startMonth(), endMonth(), 1);
}

void frmWLDWYebCx::ucDW_Click()
{
    if (const std::optional<common::QIChoice> partner = common::frmQI::pick(QStringLiteral("往来单位"))) {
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
        core::ListSheetPrinter::print(BalanceTablePrinter::listSheet(heading, lines), this);
        return;
    }
    core::WaitCursor wait;
    office::Application application;
    BalanceTablePrinter(application).fillPages(heading, lines, [](office::Worksheet& sheet, int page, int pages) {
        sheet.printPreview();
        return page == pages
               || ui::message(QStringLiteral("是否继续查看下一页?"), ui::Icon::Question, ui::Buttons::YesNo) == ui::Answer::Yes;
    });
}

BalanceTablePrinter::Lines frmWLDWYebCx::printedLines() const
{
    const GridRows rows = valueRows(*Grid, {0, 1, 2, 3, 4, 5, 6, kClosing}, keptWords);
    BalanceTablePrinter::Lines lines;
    for (int r = 1; r < rows.size(); ++r) {
        const QStringList& c = rows.at(r);
        lines.append({c.at(0), c.at(1), c.at(2), c.at(3), c.at(4), c.at(5), c.at(6), c.at(kClosing),
                      Grid->cellAs<int>(r, kLevel).value_or(1)});
    }
    return lines;
}

} // namespace qm::accounts
