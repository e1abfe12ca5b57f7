#include "assets/register/frmDMSelect.h"

#include "platform/db/RowSet.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/KeyedToolBar.h"
#include "platform/ui/Twips.h"

#include <QAction>
#include <QVBoxLayout>

namespace qm::assets {

namespace {

constexpr int kNumberWidth = 800;   // twips
constexpr int kTextWidth = 2500;

// A column of numbers (an ID) is narrow; one with any text is wide.
bool numbersOnly(const db::RowSet& rows, int column)
{
    bool any = false;
    for (int r = 0; r < rows.recordCount(); ++r) {
        const QVariant v = rows.valueAt(r, column);
        if (v.isNull())
            continue;
        const int type = v.metaType().id();
        if (type != QMetaType::Int && type != QMetaType::LongLong && type != QMetaType::Double
            && type != QMetaType::UInt && type != QMetaType::ULongLong)
            return false;
        any = true;
    }
    return any;
}

} // namespace

frmDMSelect::frmDMSelect()
{
    setObjectName(QStringLiteral("frmDMSelect"));
    ToolBar = new ui::KeyedToolBar(this, QStringLiteral("ToolBar"), {{"cx", u"查询"}, {"xz", u"选入"}, {"qx", u"取消"}},
                                   [this](const QString& key) { ToolBar_ButtonClick(key); });
    Grid = new ui::FlexGrid(this);
    Grid->setObjectName(QStringLiteral("Grid"));
    Grid->setFixedCols(0);
    connect(Grid, &ui::FlexGrid::click, this, ui::guarded(this, [this] { Grid_Click(); }));
    connect(Grid, &ui::FlexGrid::rowColChange, this, ui::guarded(this, [this] { Grid_RowColChange(); }));
    watchList(*Grid);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(ToolBar);
    layout->addWidget(Grid, 1);
    setDesignSize(5370, 4980);
}

void frmDMSelect::Form_Load()
{
    SelFlag = false;
    enableChoose(false);
}

void frmDMSelect::enableChoose(bool on)
{
    ToolBar->button(QStringLiteral("xz"))->setEnabled(on);
}

void frmDMSelect::GridRef(const db::RowSet& rows)
{
    Grid->clear();
    Grid->setCols(rows.fieldCount());
    Grid->setRows(2);
    Grid->setFixedRows(1);
    Grid->setRow(0);
    Grid->setRowHeight(0, ui::twips(400));
    for (int c = 0; c < rows.fieldCount(); ++c) {
        Grid->setTextMatrix(0, c, rows.fieldNames().at(c));
        Grid->setFixedAlignment(c, Qt::AlignCenter);
        Grid->setColAlignment(c, Qt::AlignLeft | Qt::AlignVCenter);
        Grid->setColWidth(c, ui::twips(numbersOnly(rows, c) ? kNumberWidth : kTextWidth));
    }
    for (int r = 0; r < rows.recordCount(); ++r) {
        const int row = Grid->rows();
        Grid->setRows(row + 1);
        for (int c = 0; c < rows.fieldCount(); ++c) {
            const QVariant value = rows.valueAt(r, c);
            Grid->setCell(row, c, db::RowSet::toText(value).trimmed(), value);
        }
    }
    if (Grid->rows() > 2) {
        Grid->removeItem(1);
        Grid->setRow(1);
    } else {
        enableChoose(false);
    }
}

bool frmDMSelect::onEntry() const
{
    const int row = Grid->row();
    return row > 0 && !(row == 1 && Grid->textMatrix(1, 0).isEmpty());
}

void frmDMSelect::Grid_Click()
{
    enableChoose(onEntry());
}

void frmDMSelect::Grid_RowColChange()
{
    if (isVisible())
        enableChoose(onEntry());
}

void frmDMSelect::ToolBar_ButtonClick(const QString& key)
{
    if (key == QLatin1String("xz")) {
        if (!onEntry())
            return;
        SelFlag = true;
        hide();
    } else if (key == QLatin1String("qx")) {
        SelFlag = false;
        hide();
    }
}

QString frmDMSelect::chosenCode() const
{
    return Grid->textMatrix(Grid->row(), 0);
}

QString frmDMSelect::chosenName() const
{
    return Grid->cols() > 1 ? Grid->textMatrix(Grid->row(), 1) : QString();
}

} // namespace qm::assets
