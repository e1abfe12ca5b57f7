/*
 * Fills a grid from a row set and lets the user settle on one of its rows. GridRef lays one column
 * per field and puts the rows in; the click and row-change handlers then enable 选入 according to
 * onEntry. The toolbar, Enter and a double click all end in ToolBar_ButtonClick, which records the
 * outcome in SelFlag and hides the dialog. The choice itself is not copied: chosenCode and
 * chosenName read the grid's current row, so they must be called before the grid is refilled.
 */
#include "assets/register/frmDMSelect.h"

#include "common/lists/RecordTable.h"
#include "common/lists/StoredRows.h"
#include "platform/db/RowSet.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/KeyedToolBar.h"

#include <QAction>
#include <QVBoxLayout>

namespace qm::assets {

namespace {

constexpr int kNumberWidth = 800; // twips
constexpr int kTextWidth = 2500;

// A column of numbers (an ID) is narrow; one with any text is wide.
bool numbersOnly(const db::RowSet& rows, int column)
{
    // Stays false for a column with no rows or only nulls, which is then laid out wide like text.
    bool any = false;
    for (int r = 0; r < rows.recordCount(); ++r) {
        const QVariant v = rows.valueAt(r, column);
        if (v.isNull())
            continue;
        const int type = v.metaType().id();
        if (type != QMetaType::Int && type != QMetaType::LongLong && type != QMetaType::Double && type != QMetaType::UInt
            && type != QMetaType::ULongLong)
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
    // Cleared at each load, so a choice from an earlier showing cannot be taken for a new one.
    SelFlag = false;
    enableChoose(false);
}

void frmDMSelect::enableChoose(bool on)
{
    ToolBar->button(QStringLiteral("xz"))->setEnabled(on);
}

namespace {

using CodeTable = common::RecordTable<common::StoredRow>;

// A column for each field the code list reads, headed by the field's name; a column holding only
// numbers is narrow. A cell shows its value trimmed and keeps it as read.
CodeTable codeTable(const db::RowSet& rows)
{
    QVector<CodeTable::Column> columns;
    for (int c = 0; c < rows.fieldCount(); ++c) {
        // The cell function captures c by value because it runs after this loop has ended, when
        // GridRef appends the rows.
        columns << CodeTable::laid(
            rows.fieldNames().at(c), numbersOnly(rows, c) ? kNumberWidth : kTextWidth,
            [c](const common::StoredRow& row) {
                const QVariant value = row.value(c);
                return core::GridCell(db::RowSet::toText(value).trimmed(), value);
            },
            Qt::AlignLeft);
    }
    return CodeTable(columns);
}

} // namespace

void frmDMSelect::GridRef(const db::RowSet& rows)
{
    const CodeTable table = codeTable(rows);
    table.lay(*Grid, {400, Qt::AlignCenter});
    Grid->setRow(0);
    table.append(*Grid, common::storedRows(rows), false);
    common::keepBlankRow(*Grid);
    if (rows.recordCount() > 0)
        Grid->setRow(1);
    else
        enableChoose(false);
}

bool frmDMSelect::onEntry() const
{
    const int row = Grid->row();
    // Row 0 is the header. An empty list still has a row 1, kept blank by GridRef, so an empty
    // code there means there is nothing to choose.
    return row > 0 && !(row == 1 && Grid->textMatrix(1, 0).isEmpty());
}

void frmDMSelect::Grid_Click()
{
    enableChoose(onEntry());
}

void frmDMSelect::Grid_RowColChange()
{
    // GridRef moves the current row while filling. Row changes that arrive before the dialog is
    // visible are ignored, so 选入 stays disabled until the user acts.
    if (isVisible())
        enableChoose(onEntry());
}

void frmDMSelect::ToolBar_ButtonClick(const QString& key)
{
    if (key == QLatin1String("xz")) {
        // Enter and a double click come here without passing the button, so its disabled state
        // does not stop them and the row is tested again.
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
    // Meaningful only after SelFlag is true: with the header as current row this would return a
    // field name.
    return Grid->textMatrix(Grid->row(), 0);
}

QString frmDMSelect::chosenName() const
{
    // A list with a single field has no name column, and the name is then empty.
    return Grid->cols() > 1 ? Grid->textMatrix(Grid->row(), 1) : QString();
}

} // namespace qm::assets
