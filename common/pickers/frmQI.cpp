/*
 * Shows a LookupList in a grid and keeps the two in step. Loading a kind fills m_list, and
 * showRows then draws it under a heading row, so list row n is grid row n + 1. From there control
 * runs both ways: moving in the grid sets the list's current row through syncCurrent, and typing
 * in the find box moves the list's current row and then the grid. ID, MingCheng and ZJM read that
 * current row, so they must be called before the picker is unloaded.
 */
#include "common/pickers/frmQI.h"

#include "core/DataConnection.h"
#include "core/OutsideOperations.h"
#include "platform/db/Connection.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/WindowRegistry.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qm::common {

frmQI::frmQI()
{
    setObjectName(QStringLiteral("frmQI"));
    txtFind = new QLineEdit(this);
    txtFind->setObjectName(QStringLiteral("txtFind"));
    connect(txtFind, &QLineEdit::textChanged, this, ui::guarded(this, &frmQI::txtFind_Change));

    dgMain = new ui::FlexGrid(this);
    dgMain->setObjectName(QStringLiteral("dgMain"));
    dgMain->setSelectionUnit(ui::FlexGrid::SelectionUnit::ByRow);
    dgMain->setFixedCols(0);
    watchList(*dgMain);
    watchFindBox(*txtFind, *dgMain);
    // Both signals are needed: a click on the row already marked changes no row, yet it must make
    // that row current again after a search that found nothing.
    connect(dgMain, &ui::FlexGrid::click, this, ui::guarded(this, &frmQI::syncCurrent));
    connect(dgMain, &ui::FlexGrid::rowColChange, this, ui::guarded(this, &frmQI::syncCurrent));

    cmdOK = new QPushButton(QStringLiteral("选择(&S)"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdCancel = new QPushButton(QStringLiteral("取消(&C)"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    for (QPushButton* b : {cmdOK, cmdCancel})
        b->setAutoDefault(false);
    connect(cmdOK, &QPushButton::clicked, this, ui::guarded(this, &frmQI::cmdOK_Click));
    connect(cmdCancel, &QPushButton::clicked, this, ui::guarded(this, &frmQI::cmdCancel_Click));

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(txtFind);
    layout->addWidget(dgMain, 1);
    layout->addLayout(buttons);
    setDesignSize(6600, 5400);
    // Draws the empty list, so the grid has its three columns before a kind is loaded.
    showRows();
}

frmQI::~frmQI() = default;

void frmQI::Form_Load()
{
    // Starts from "nothing chosen", so a window closed without a choice counts as cancelled in
    // pick().
    SelOK = false;
}

std::optional<QIChoice> frmQI::pick(const QString& XXLB, int DW_ID)
{
    frmQI& picker = ui::form<frmQI>();
    picker.refGrid(XXLB, DW_ID);
    ui::showModal(picker);
    std::optional<QIChoice> chosen;
    // The values are copied out here because unloading the form ends the list they come from.
    if (picker.SelOK)
        chosen = QIChoice{picker.ID(), picker.MingCheng(), picker.ZJM()};
    ui::unload<frmQI>();
    return chosen;
}

void frmQI::refGrid(const QString& XXLB, int DW_ID)
{
    setWindowTitle(LookupList::caption(XXLB));
    m_kind = XXLB;
    m_list.load(core::SharedConnection(), XXLB, DW_ID);
    // Dropped only after the load, so an outside connection outlives the rows that were read
    // through it.
    m_outside.reset();
    showRows();
}

void frmQI::RefGridFZ(const QString& XXLB)
{
    RefGridFZ(XXLB, core::openOutsideOperations());
}

void frmQI::RefGridFZ(const QString& XXLB, std::unique_ptr<db::Connection> outside)
{
    m_kind = XXLB;
    // The rows are loaded before the new connection replaces the old one. If the load throws,
    // m_outside still holds the former connection.
    m_list.loadOutside(*outside, XXLB);
    m_outside = std::move(outside);
    showRows();
}

void frmQI::showRows()
{
    const db::RowSet& rows = m_list.rows();
    dgMain->setRedraw(false);
    // The heading is unfixed while the grid is resized and is fixed again below only when there
    // are entries, since an empty list leaves it as the sole row.
    dgMain->setFixedRows(0);
    dgMain->setRows(1 + rows.recordCount());
    dgMain->setCols(3);
    dgMain->clear();
    const QStringList titles = LookupList::headings(m_kind);
    for (int c = 0; c < titles.size(); ++c)
        dgMain->setTextMatrix(0, c, titles[c]);
    for (int r = 0; r < rows.recordCount(); ++r)
        for (int c = 0; c < 3 && c < rows.fieldCount(); ++c)
            dgMain->setTextMatrix(r + 1, c, db::RowSet::toText(rows.valueAt(r, c)));
    // An account kind has no ID: its empty first column is hidden. The names and codes show whole
    // ("北方钢…" was cut).
    for (int c = 0; c < titles.size(); ++c) {
        if (titles[c].isEmpty())
            dgMain->setColWidth(c, 0);
        else
            dgMain->fitColWidth(c);
    }
    if (rows.recordCount() > 0) {
        dgMain->setFixedRows(1);
        // With no current row, -1 + 1 selects grid row 0, the heading.
        dgMain->setRow(m_list.current() + 1);
    }
    dgMain->setRedraw(true);
}

void frmQI::syncCurrent()
{
    // Grid row 0 is the heading and stands for no entry, so landing on it leaves the current row
    // alone.
    if (dgMain->row() >= 1)
        m_list.setCurrent(dgMain->row() - 1);
}

void frmQI::txtFind_Change()
{
    m_list.find(txtFind->text());
    // A match at list row 4 moves the grid to row 5 and scrolls it to the top. Without a match, or
    // when the grid already stands there, it is not moved.
    if (m_list.hasCurrent() && dgMain->row() != m_list.current() + 1) {
        dgMain->setRow(m_list.current() + 1);
        dgMain->setTopRow(m_list.current() + 1);
    }
}

} // namespace qm::common
