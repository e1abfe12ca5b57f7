#include "accounts/dimensions/FrmCashRunOff.h"

#include "accounts/chart/AccountWindows.h"
#include "core/DisableCloseButton.h"
#include "core/GridCells.h"
#include "core/NumberText.h"
#include "core/SignInContext.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/KeyedToolBar.h"
#include "platform/ui/Messages.h"
#include "platform/ui/WindowRegistry.h"

#include <QAction>
#include <QToolBar>
#include <QVBoxLayout>

namespace qm::accounts {

namespace {

struct ColumnSpec {
    const char16_t* head;
    int widthTwips;
    Qt::Alignment alignment;
};

const ColumnSpec kColumns[] = {
    {u"日期", 1200, Qt::AlignCenter},       {u"凭证号", 800, Qt::AlignCenter},
    {u"摘  要", 2000, Qt::AlignLeft},       {u"科目代码", 1000, Qt::AlignLeft},
    {u"科目名称", 1500, Qt::AlignLeft},     {u"借方", 800, Qt::AlignRight},
    {u"贷方", 800, Qt::AlignRight},         {u"现金流量ID", 0, Qt::AlignLeft},
    {u"现金流量", 2800, Qt::AlignLeft},     {u"流向", 0, Qt::AlignLeft},
    {u"AutoNum", 0, Qt::AlignLeft},         {u"RowsCount", 0, Qt::AlignLeft},
};

} // namespace

FrmCashRunOff::FrmCashRunOff()
{
    setObjectName(QStringLiteral("FrmCashRunOff"));
    setWindowTitle(QStringLiteral("编制现金流量"));
    ToolBar = new ui::KeyedToolBar(this, QStringLiteral("ToolBar"),
                                   {{"edit", u"编辑"}, {"save", u"保存"}, {"cancel", u"取消"}, {"close", u"关闭"}},
                                   [this](const QString& key) { ToolBar_ButtonClick(key); });
    Grid = new ui::FlexGrid(this);
    Grid->setObjectName(QStringLiteral("Grid"));
    connect(Grid, &ui::FlexGrid::dblClick, this, ui::guarded(this, [this] { Grid_DblClick(); }));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ToolBar);
    layout->addWidget(Grid);
    resize(800, 480);
    resetGrid();
}

void FrmCashRunOff::Form_Load()
{
    setEditing(false);
}

void FrmCashRunOff::showEvent(QShowEvent* event)
{
    core::DisableCloseButton(this);
    QWidget::showEvent(event);
}

QAction* FrmCashRunOff::button(const QString& key) const
{
    return ToolBar->button(key);
}

void FrmCashRunOff::resetGrid()
{
    Grid->clear();
    Grid->setCols(ColumnCount);
    Grid->setRows(2);
    Grid->setFixedRows(1);
    Grid->setFixedCols(0);
    Grid->setRowHeight(0, 500 / 15);
    for (int c = 0; c < ColumnCount; ++c) {
        Grid->setTextMatrix(0, c, QString::fromUtf16(kColumns[c].head));
        Grid->setColWidth(c, kColumns[c].widthTwips / 15);
        Grid->setColAlignment(c, kColumns[c].alignment | Qt::AlignVCenter);
        Grid->setFixedAlignment(c, Qt::AlignCenter);
    }
}

void FrmCashRunOff::RefData(qint16 month)
{
    resetGrid();
    m_month = month;
    m_lines = CashRunOffStore(*gConn).lines(gWorkDate.year(), month);
    Grid->setRedraw(false);
    Grid->setRows(1 + std::max<int>(1, static_cast<int>(m_lines.size())));
    int row = 1;
    for (const CashRunOffLine& l : std::as_const(m_lines)) {
        using core::NumberForm;
        core::setRowCells(*Grid, row++,
                          {core::dateCell(l.date, l.date.toString(QStringLiteral("yyyy-MM-dd"))), core::idCell(l.cerId), l.summary,
                           l.code, l.pathName, core::numberCell(l.debit, NumberForm::Plain),
                           core::numberCell(l.credit, NumberForm::Plain), core::idCell(l.listed), l.cashName, l.direction,
                           core::idCell(l.autoNum), core::idCell(l.rowsCount)});
    }
    Grid->setRedraw(true);
    Grid->setRow(1);
}

CashRunOffLine* FrmCashRunOff::selectedLine()
{
    const int r = Grid->row();
    if (r < 1 || r > m_lines.size())
        return nullptr;
    return &m_lines[r - 1];
}

void FrmCashRunOff::setEditing(bool on)
{
    m_editing = on;
    button(QStringLiteral("edit"))->setVisible(!on);
    button(QStringLiteral("save"))->setVisible(on);
    button(QStringLiteral("cancel"))->setVisible(on);
    ui::setUnsavedWork(*this, on);
}

void FrmCashRunOff::ToolBar_ButtonClick(const QString& key)
{
    if (key == u"edit") {
        if (selectedLine())
            setEditing(true);
    } else if (key == u"save") {
        setEditing(false);
        save();
    } else if (key == u"cancel") {
        setEditing(false);
        RefData(m_month);
    } else if (key == u"close") {
        ui::unload(*this);
    }
}

void FrmCashRunOff::Grid_DblClick()
{
    CashRunOffLine* line = selectedLine();
    if (!m_editing || !line)
        return;
    const int r = Grid->row();
    const std::optional<common::ItemChoice> choice = chooseItem(QStringLiteral("cashrun"), line->code, QStringLiteral("现金流量"));
    if (!choice)
        return;
    line->picked = choice->number.toInt();
    line->cashName = choice->name;
    line->direction = choice->third;
    core::setGridCell(*Grid, r, CashID, {choice->number, *line->picked});
    Grid->setTextMatrix(r, CashName, choice->name);
    Grid->setTextMatrix(r, Direction, choice->third);
}

// Only the lines changed here are written, each only while it holds what was listed and while its
// month is open; lines left out are reported and the month is listed again as it now stands.
void FrmCashRunOff::save()
{
    const CashRunOffSaveResult result = CashRunOffStore(*gConn).save(m_lines);
    if (result.complete()) {
        ui::message(QStringLiteral("保存成功！"), ui::Icon::Question, ui::Buttons::Ok, ui::Answer::Ok, QStringLiteral("提示"));
        return;
    }
    ui::message(result.failureText(), ui::Icon::Exclamation, ui::Buttons::Ok, ui::Answer::Ok, QStringLiteral("提示"));
    RefData(m_month);
}

} // namespace qm::accounts
