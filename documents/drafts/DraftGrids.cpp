#include "documents/drafts/DraftGrids.h"

#include "platform/ui/ColumnFit.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Twips.h"

namespace qm::documents {

namespace {

struct DraftGridColumn {
    const char16_t* heading;
    int width;
    Qt::Alignment alignment;
};

// clang-format off
const DraftGridColumn kRegisterColumns[] = {
    {u"序号", 500, Qt::AlignLeft},      {u"汇票号码", 1000, Qt::AlignLeft}, {u"承兑单位", 2250, Qt::AlignLeft},
    {u"收到日期", 1000, Qt::AlignLeft}, {u"出票日期", 1000, Qt::AlignLeft}, {u"背书人", 2200, Qt::AlignLeft},
    {u"到期日期", 1000, Qt::AlignLeft}, {u"出票银行", 1500, Qt::AlignLeft}, {u"金额", 1500, Qt::AlignRight},
    {u"受理银行", 1000, Qt::AlignLeft}, {u"受理日期", 1000, Qt::AlignLeft}, {u"回电日期", 1000, Qt::AlignLeft},
    {u"可否", 500, Qt::AlignHCenter},   {u"记账凭证号", 1100, Qt::AlignLeft}, {u"状态", 800, Qt::AlignHCenter},
};
// clang-format on

void headed(ui::FlexGrid& grid, const QStringList& headings)
{
    grid.clear();
    grid.setCols(static_cast<int>(headings.size()));
    grid.setRows(2);
    grid.setFixedRows(1);
    grid.setFixedCols(0);
    for (int c = 0; c < headings.size(); ++c) {
        grid.setTextMatrix(0, c, headings.at(c));
        grid.setFixedAlignment(c, Qt::AlignCenter);
        grid.setColWidth(c, ui::twips(1200));
        grid.setTextMatrix(1, c, QString());
    }
}

} // namespace

void DraftGrids::setUpRegister(ui::FlexGrid& grid, int yesWidth)
{
    QStringList headings;
    for (const DraftGridColumn& c : kRegisterColumns)
        headings << QString::fromUtf16(c.heading);
    headed(grid, headings);
    grid.setRowHeight(0, ui::twips(500));
    for (int c = 0; c < RegisterColumns; ++c) {
        grid.setColWidth(c, ui::twips(c == Yes ? yesWidth : kRegisterColumns[c].width));
        grid.setColAlignment(c, kRegisterColumns[c].alignment | Qt::AlignVCenter);
    }
}

void DraftGrids::fillRegister(ui::FlexGrid& grid, const QVector<RegisterRow>& rows)
{
    for (const RegisterRow& row : rows) {
        const int r = grid.rows();
        grid.setRows(r + 1);
        writeRegisterRow(grid, r, row);
    }
    if (!rows.isEmpty())
        grid.removeItem(1);
    fitDates(grid);
}

void DraftGrids::writeRegisterRow(ui::FlexGrid& grid, int r, const RegisterRow& row)
{
    for (int c = 0; c < RegisterColumns; ++c) {
        const core::GridCell cell = row.cell(c);
        grid.setCell(r, c, cell.text, cell.value);
    }
}

// The dates, the draft number and the banks show whole; the names keep their designed widths.
void DraftGrids::fitDates(ui::FlexGrid& grid)
{
    ui::widenToFit(grid, {Number, Received, Issued, Due, IssuingBank, Amount, Bank, Accepted, Answered});
}

bool DraftGrids::holdsNoDraft(const ui::FlexGrid& grid)
{
    return grid.rows() == 2 && grid.textMatrix(1, Serial).isEmpty();
}

int DraftGrids::currentRow(const ui::FlexGrid& grid)
{
    return grid.row() >= grid.fixedRows() && grid.row() < grid.rows() ? grid.row() : 0;
}

int DraftGrids::pickedRow(const ui::FlexGrid& grid, bool picked, const QString& unpicked, QWidget* parent)
{
    const auto refuse = [parent](const QString& text, ui::Icon icon) {
        ui::message(text, icon, ui::Buttons::Ok, ui::Answer::Ok, QStringLiteral("提示"), parent);
    };
    const int row = picked ? currentRow(grid) : 0;
    if (row == 0) {
        refuse(unpicked, ui::Icon::Exclamation);
        return 0;
    }
    if (holdsNoDraft(grid)) {
        refuse(QStringLiteral("当前无记录!"), ui::Icon::Question);
        return 0;
    }
    return row;
}

const QStringList& DraftGrids::reportHeadings()
{
    static const QStringList headings{
        QStringLiteral("序号"),         QStringLiteral("承兑单位"), QStringLiteral("背书人"),   QStringLiteral("出票行"),
        QStringLiteral("票号"),         QStringLiteral("收到日期"), QStringLiteral("出票日期"), QStringLiteral("到期日期"),
        QStringLiteral("金额"),         QStringLiteral("受理银行"), QStringLiteral("受理日期"), QStringLiteral("回电日期"),
        QStringLiteral("进账凭证号"),   QStringLiteral("汇票状态"), QStringLiteral("承办日期"), QStringLiteral("转让单位"),
        QStringLiteral("解付贴现金额"), QStringLiteral("凭证号"),   QStringLiteral("签字")};
    return headings;
}

void DraftGrids::setUpDetail(ui::FlexGrid& grid)
{
    headed(grid, reportHeadings());
}

void DraftGrids::setUpBalance(ui::FlexGrid& grid)
{
    headed(grid,
           {QStringLiteral("上期余额"), QStringLiteral("本期收到"), QStringLiteral("本期转出"), QStringLiteral("本期贴现金额"),
            QStringLiteral("本期解付金额"), QStringLiteral("累计余额"), QStringLiteral("解付在途"), QStringLiteral("其它"),
            QStringLiteral("一个月"), QStringLiteral("二个月"), QStringLiteral("三个月"), QStringLiteral("四个月以上")});
}

} // namespace qm::documents
