/*
 * Lets a double click on a chosen bill type set or clear its preferred mark, in the store first
 * and then in the grid. The codes marked since the user was loaded are kept in m_toggled, and
 * paintMarks colours the rows from that set together with the mark cell.
 */
#include "closing/rights/BillTypeMakeTab.h"

#include "closing/rights/RightsTabDesigns.h"
#include "platform/ui/HandlerGuard.h"

namespace qm::closing {

namespace {

const QString kPreferredMark = QStringLiteral("√");

} // namespace

BillTypeMakeTab::BillTypeMakeTab(BillTypeRightsStore& store, QWidget* parent)
    : RightsTab(RightsTabDesigns::billTypesMade(), store, parent), m_types(store)
{
    connect(Chosen, &ui::FlexGrid::dblClick, this, ui::guarded(this, &BillTypeMakeTab::DJGridJ_DblClick));
}

GrantEntry BillTypeMakeTab::shownHeld(const GrantEntry& held) const
{
    return {held.value(0), held.value(1), held.value(2) == QStringLiteral("1") ? kPreferredMark : QString()};
}

void BillTypeMakeTab::userLoaded()
{
    m_toggled.clear();
}

// The colours belong to grid rows, not to codes, so every move of entries calls for a full
// repaint, whatever its direction.
void BillTypeMakeTab::entriesMoved(int)
{
    paintMarks();
}

void BillTypeMakeTab::DJGridJ_DblClick()
{
    const int row = Chosen->row();
    if (Chosen->isEmpty() || row < 1)
        return;
    const QString code = Chosen->textMatrix(row, 0).trimmed();
    const bool mark = Chosen->textMatrix(row, 2).isEmpty();
    write([&] {
        // The store comes first: if it throws, neither the cell nor m_toggled has changed.
        m_types.setPreferred(user(), code, mark);
        Chosen->setTextMatrix(row, 2, mark ? kPreferredMark : QString());
        if (mark)
            m_toggled.insert(code);
        else
            m_toggled.remove(code);
        paintMarks();
    });
}

// Only marks set in this window are drawn on green; a loaded user's marks show as "√" alone.
void BillTypeMakeTab::paintMarks()
{
    if (Chosen->isEmpty())
        return;
    for (int r = 1; r < Chosen->rows(); ++r) {
        // Both conditions count: a code may still be in the set while its row shows no mark, and
        // such a row stays plain.
        const bool green = m_toggled.contains(Chosen->textMatrix(r, 0).trimmed()) && !Chosen->textMatrix(r, 2).isEmpty();
        for (int c = 0; c < Chosen->cols(); ++c)
            Chosen->setCellBackColor(r, c, green ? QColor(192, 255, 192) : QColor());
    }
}

} // namespace qm::closing
