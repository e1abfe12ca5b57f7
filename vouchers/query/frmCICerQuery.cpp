#include "vouchers/query/frmCICerQuery.h"

#include "core/DisableCloseButton.h"
#include "core/GridCells.h"
#include "core/NumberText.h"
#include "core/SignInContext.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/KeyedToolBar.h"
#include "platform/ui/Twips.h"
#include "platform/ui/WindowRegistry.h"
#include "vouchers/common/VoucherMessages.h"
#include "vouchers/query/FrmCICerWhere.h"

#include <QAction>
#include <QLocale>
#include <QVBoxLayout>

namespace qm::vouchers {

namespace {

struct QueryColumn {
    const char16_t* heading;
    int width;
    Qt::Alignment alignment;
};

const QueryColumn kQueryColumns[] = {
    {u"凭证日期", 1100, Qt::AlignLeft}, {u"凭证号", 500, Qt::AlignHCenter}, {u"摘要", 2300, Qt::AlignLeft},
    {u"借方金额", 1500, Qt::AlignRight}, {u"贷方金额", 1500, Qt::AlignRight}, {u"制单", 1400, Qt::AlignLeft},
    {u"审核", 1400, Qt::AlignLeft},      {u"记账", 1400, Qt::AlignLeft},
};

} // namespace

frmCICerQuery::frmCICerQuery(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmCICerQuery"));
    setWindowTitle(QStringLiteral("凭证查询"));
    setWindowFlags(windowFlags() & ~(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    setStyleSheet(QStringLiteral("QDialog { background-color: #BCCCFF; }"));
    resize(ui::twips(11430), ui::twips(6255));

    TB = new ui::KeyedToolBar(this, QStringLiteral("TB"), {{"Query", u"查询"}, {"Close", u"关闭"}},
                              [this](const QString& key) { TB_ButtonClick(key); });
    TB->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    Grid = new ui::FlexGrid(this);
    Grid->setObjectName(QStringLiteral("Grid"));
    Grid->setFixedCols(0);
    connect(Grid, &ui::FlexGrid::dblClick, this, ui::guarded(this, &frmCICerQuery::Grid_DblClick));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(TB);
    layout->addWidget(Grid, 1);
}

void frmCICerQuery::Form_Load()
{
    core::DisableCloseButton(this);
    ui::form<FrmCICerWhere>();
    query();
}

void frmCICerQuery::TB_ButtonClick(const QString& key)
{
    if (key == u"Query") {
        query();
    } else if (key == u"Close") {
        SelOK = false;
        hide();
    }
}

void frmCICerQuery::resetGrid()
{
    Grid->clear();
    Grid->setRows(2);
    Grid->setCols(8);
    Grid->setFixedRows(1);
    Grid->setFixedCols(0);
    for (int c = 0; c < 8; ++c) {
        Grid->setColAlignment(c, kQueryColumns[c].alignment | Qt::AlignVCenter);
        Grid->setFixedAlignment(c, Qt::AlignCenter);
        Grid->setTextMatrix(0, c, QString::fromUtf16(kQueryColumns[c].heading));
        Grid->setColWidth(c, ui::twips(kQueryColumns[c].width));
        Grid->fitColWidth(c);   // a heading wider than its designed column shows whole
    }
    Grid->setRowHeight(0, ui::twips(500));
    Grid->setRow(0);
    Grid->setCol(0);
}

void frmCICerQuery::query()
{
    FrmCICerWhere& where = ui::form<FrmCICerWhere>();
    ui::showModal(where);
    if (!where.SelOK)
        return;
    resetGrid();
    try {
        m_lines = LineSearchStore(*gConn).find(where.condition());
    } catch (const std::exception& e) {
        m_lines.clear();
        unexpected(e, this);
    }
    Grid->setRedraw(false);
    for (const FoundLine& line : m_lines)
        appendLine(line);
    if (!m_lines.isEmpty()) {
        Grid->removeItem(1);
        Grid->setRow(1);
    }
    // The system's own values (dates, numbers, amounts, users) show whole; the summary, the user's
    // own text, keeps its designed width.
    for (int c = 0; c < Grid->cols(); ++c) {
        if (c != 2)
            Grid->fitColWidth(c);
    }
    Grid->setRedraw(true);
}

void frmCICerQuery::appendLine(const FoundLine& l)
{
    const core::GridCells cells = {core::dateCell(l.cerDate, QLocale().toString(l.cerDate, QLocale::ShortFormat)),
                                   core::idCell(l.cerID),
                                   l.summary,
                                   core::nonZeroCell(l.debit, core::NumberForm::Grouped),
                                   core::nonZeroCell(l.credit, core::NumberForm::Grouped),
                                   l.maker,
                                   l.auditor,
                                   l.poster};
    const int row = Grid->rows();
    Grid->setRows(row + 1);
    core::setRowCells(*Grid, row, cells);
}

void frmCICerQuery::Grid_DblClick()
{
    if (m_lines.isEmpty() || Grid->row() < Grid->fixedRows())
        return;
    // Voucher entry lists the business month only: a line of the same month of another year
    // would open a voucher of that number in the business month instead.
    const FoundLine& line = m_lines.at(Grid->row() - Grid->fixedRows());
    if (line.cerDate.year() == gWorkDate.year() && line.cerDate.month() == gWorkDate.month()) {
        SelOK = true;
        hide();
    }
}

void frmCICerQuery::closeEvent(QCloseEvent* event)
{
    ui::unload<FrmCICerWhere>();
    QDialog::closeEvent(event);
}

void frmCICerQuery::reject()
{
    // The window is left through "关闭" or a chosen line.
}

} // namespace qm::vouchers
