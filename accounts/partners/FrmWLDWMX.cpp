#include "accounts/partners/FrmWLDWMX.h"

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
    const int n = static_cast<int>(dimensions.size());
    Grid->clear();
    Grid->setRows(2);
    Grid->setCols(n + 10);
    Grid->setFixedRows(1);
    Grid->setFixedCols(n + 2);
    Grid->setRowHeight(0, ui::twips(700));
    QStringList headers = {QStringLiteral("科目代码"), QStringLiteral("往来单位")};
    for (const schema::Dimension& d : dimensions)
        headers << d.name.trimmed();
    headers << QStringLiteral("期初余额") << QStringLiteral("本期借方") << QStringLiteral("本期贷方")
            << QStringLiteral("期末余额") << QStringLiteral("备注") << QStringLiteral("借方发生") << QStringLiteral("贷方发生")
            << QStringLiteral("年初余额");
    for (int c = 0; c < headers.size(); ++c) {
        Grid->setTextMatrix(0, c, headers.at(c));
        Grid->setFixedAlignment(c, Qt::AlignCenter);
        const bool amount = c >= n + 2 && c <= n + 6;
        Grid->setColAlignment(c, amount ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignLeft | Qt::AlignVCenter);
    }
    Grid->setColWidth(0, ui::twips(1000));
    Grid->setColWidth(1, ui::twips(3000));
    for (int c = 2; c < n + 6; ++c)
        Grid->setColWidth(c, ui::twips(1800));
    Grid->setColWidth(n + 6, ui::twips(2000));
    for (int c = n + 7; c < n + 10; ++c)
        Grid->setColWidth(c, 0);
}

void FrmWLDWMX::RefData(const QString& code, const QString& firstMonth, const QString& lastMonth)
{
    core::WaitCursor wait;
    m_list = PartnerBalances(*gConn).query(code.trimmed(), firstMonth.toInt(), lastMonth.toInt());
    Grid->setRedraw(false);
    layOutGrid(m_list.dimensions);
    const int n = dimensionColumns();
    int row = 1;
    for (const PartnerBalanceRow& r : m_list.rows) {
        if (row >= Grid->rows())
            Grid->setRows(row + 1);
        core::GridCells cells = {r.code, r.partner};
        for (const QString& item : r.items)
            cells << item;
        for (const core::Money amount : {r.totals.opening, r.totals.debit, r.totals.credit, r.totals.closing})
            cells << PartnerBalances::amountCell(amount);
        cells << core::GridCell() << core::GridCell() << core::GridCell() << PartnerBalances::amountCell(r.totals.recorded);
        cells.resize(std::min<qsizetype>(cells.size(), n + 10));
        core::setRowCells(*Grid, row, cells);
        ++row;
    }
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
