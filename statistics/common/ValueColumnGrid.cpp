/*
 * Draws the cells of a ValueColumns and turns double-clicks, keys and option changes into calls on
 * it. The cells in m_columns are the state that counts: a handler that edits them does so first
 * and then calls showColumns, which rebuilds the options and the grid from them. Whether the item
 * carries values at all is held by the box jlLB, which also shows or hides the frame.
 */
#include "statistics/common/ValueColumnGrid.h"

#include "platform/ui/FlexGrid.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/Twips.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace qm::statistics {

ValueColumnGrid::ValueColumnGrid(ValueColumns::Window window, QWidget* parent) : QWidget(parent), m_columns(window)
{
    const bool indicators = window == ValueColumns::Window::Indicators;
    jlLB = new QCheckBox(QStringLiteral("统计指标/标志"), this);
    jlLB->setObjectName(QStringLiteral("jlLB"));
    // Set before toggled is connected, because jlLB_Click uses ZHiBiaoBG, which is not created
    // yet.
    jlLB->setChecked(indicators);
    jlLB->setVisible(indicators);
    connect(jlLB, &QCheckBox::toggled, this, ui::guarded(this, &ValueColumnGrid::jlLB_Click));

    ZHiBiaoBG = new QGroupBox(this);
    ZHiBiaoBG->setObjectName(QStringLiteral("ZHiBiaoBG"));
    const char16_t* kinds[] = {u"统计指标", u"统计标志"};
    auto* options = new QHBoxLayout;
    for (int i = 0; i < 2; ++i) {
        Option1[i] = new QRadioButton(QString::fromUtf16(kinds[i]), ZHiBiaoBG);
        Option1[i]->setObjectName(QStringLiteral("Option1(%1)").arg(i));
        // On the template editor the user cannot switch the options; they follow what code
        // selects.
        Option1[i]->setEnabled(indicators);
        options->addWidget(Option1[i]);
        // A selection from code runs the same reaction as the user's click.
        connect(Option1[i], &QRadioButton::toggled, this, ui::guarded(this, [this, i](bool on) {
                    if (on)
                        Option1_Click(i);
                }));
    }
    options->addStretch();
    tjzbGrid = new ui::FlexGrid(ZHiBiaoBG);
    tjzbGrid->setObjectName(QStringLiteral("tjzbGrid"));
    tjzbGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tjzbGrid->setMinimumHeight(ui::twips(1800));
    connect(tjzbGrid, &ui::FlexGrid::dblClick, this, ui::guarded(this, &ValueColumnGrid::tjzbGrid_DblClick));
    connect(tjzbGrid, &ui::FlexGrid::keyPress, this, ui::guarded(this, &ValueColumnGrid::tjzbGrid_KeyPress));
    auto* frame = new QVBoxLayout(ZHiBiaoBG);
    frame->addLayout(options);
    frame->addWidget(tjzbGrid, 1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(jlLB);
    layout->addWidget(ZHiBiaoBG, 1);
    {
        // Without the blocker this could run Option1_Click, which lays the cells afresh and
        // replaces the first tooltip.
        const QSignalBlocker quiet(Option1[0]);
        Option1[0]->setChecked(true);
    }
    ZHiBiaoBG->setVisible(indicators);
    showColumns();
}

bool ValueColumnGrid::carriesValues() const
{
    return jlLB->isChecked();
}

void ValueColumnGrid::jlLB_Click()
{
    ZHiBiaoBG->setVisible(jlLB->isChecked());
}

void ValueColumnGrid::Option1_Click(int Index)
{
    m_columns.selectKind(Index == 1 ? ValueColumns::Kind::Flag : ValueColumns::Kind::Indicator);
    showColumns();
}

void ValueColumnGrid::clearKind()
{
    m_columns.clearKind();
    showColumns();
}

void ValueColumnGrid::setColumnHeads(const std::array<QString, ValueColumns::kValueColumns>& upper,
                                     const std::array<QString, ValueColumns::kValueColumns>& heads)
{
    // Only stored here: the grid shows them after the next selection of the indicator kind.
    m_columns.setColumnHeads(upper, heads);
}

void ValueColumnGrid::tjzbGrid_DblClick()
{
    // The row may be the heading row 0 as well; ValueColumns ignores it.
    m_columns.doubleClick(tjzbGrid->row());
    showColumns();
}

void ValueColumnGrid::tjzbGrid_KeyPress(int& KeyAscii)
{
    m_columns.keyPress(tjzbGrid->row(), QChar(static_cast<char16_t>(KeyAscii)));
    showColumns();
}

void ValueColumnGrid::fill(const ValueSettings& stored)
{
    // With the box cleared the cells keep what they held, since ValueColumns then returns at once.
    m_columns.fill(stored, carriesValues());
    showColumns();
}

ValueSettings ValueColumnGrid::save() const
{
    return m_columns.save(carriesValues());
}

void ValueColumnGrid::showColumns()
{
    for (int i = 0; i < 2; ++i) {
        const bool on = m_columns.kind() == (i == 0 ? ValueColumns::Kind::Indicator : ValueColumns::Kind::Flag);
        // Setting an option here must not reach Option1_Click, which would reset the cells to
        // their defaults and call this method again.
        const QSignalBlocker quiet(Option1[i]);
        // A checked button that is auto-exclusive cannot be unchecked by setChecked(false), and
        // with Kind::None both have to go off.
        Option1[i]->setAutoExclusive(false);
        Option1[i]->setChecked(on);
        Option1[i]->setAutoExclusive(true);
    }
    // Kept because the grid is resized below. A row is put back only if it still exists: row 4 of
    // the five-row indicator layout has no place in the two-row flag layout.
    const int row = tjzbGrid->row();
    const int col = tjzbGrid->col();
    tjzbGrid->setRedraw(false);
    // Before the template editor's first layout there are no cells; the grid then keeps one row
    // with nothing fixed. Once there are cells, the heading and the three label columns are fixed.
    tjzbGrid->setRows(std::max(1, m_columns.rows()));
    tjzbGrid->setCols(m_columns.cols());
    tjzbGrid->setFixedRows(m_columns.rows() > 1 ? 1 : 0);
    tjzbGrid->setFixedCols(m_columns.rows() > 1 ? 3 : 0);
    tjzbGrid->setRowHeight(0, ui::twips(300));
    for (int c = 0; c < m_columns.cols(); ++c)
        tjzbGrid->setColAlignment(c, Qt::AlignCenter);
    for (int r = 0; r < m_columns.rows(); ++r) {
        tjzbGrid->setMergeRow(r, true);
        for (int c = 0; c < m_columns.cols(); ++c)
            tjzbGrid->setTextMatrix(r, c, m_columns.cell(r, c));
    }
    // Wide enough for the captions, never narrower than designed.
    for (int c = 0; c < m_columns.cols(); ++c) {
        tjzbGrid->fitColWidth(c);
        tjzbGrid->setColWidth(c, std::max(tjzbGrid->colWidth(c), ui::twips(c == 0 ? 400 : 700)));
    }
    tjzbGrid->setMergeCol(0, true);
    tjzbGrid->setMergeCol(1, true);
    tjzbGrid->setToolTip(m_columns.toolTip());
    if (row > 0 && row < tjzbGrid->rows())
        tjzbGrid->setRow(row);
    if (col >= 0 && col < tjzbGrid->cols())
        tjzbGrid->setCol(col);
    tjzbGrid->setRedraw(true);
}

} // namespace qm::statistics
