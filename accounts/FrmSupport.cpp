/*
 * A picker on top of ListPicker for choosing an item from a tree and a list. GridInitialze loads
 * both through ItemPickerQuery, a click on a tree node replaces the list with the items below it,
 * and typed letters and digits move the grid to a match. Form_Load creates the query object, so it
 * has to run before GridInitialze or a node click.
 */
#include "accounts/FrmSupport.h"

#include "accounts/KeyedTree.h"
#include "core/DataConnection.h"
#include "platform/ui/FlexGrid.h"

#include <QLineEdit>

namespace qm::accounts {

namespace {
const QString kTopKey = QStringLiteral("K0");
}

FrmSupport::FrmSupport()
    : ListPicker({QStringLiteral("辅助核算科目选择"), 10680, 6630, 2655, /*escapeCancels=*/true,
                  /*chooseReportsSelected=*/false})
{
    setObjectName(QStringLiteral("FrmSupport"));
}

void FrmSupport::Form_Load()
{
    m_query = std::make_unique<ItemPickerQuery>(core::SharedConnection());
    Selected = false;
    Form_Activate();
}

void FrmSupport::GridInitialze(const QString& Index, const QString& CateCode, const QString& IndexName)
{
    Tabl = Index;
    TablNAme = IndexName;
    ICateCode = CateCode;
    SUPhsTree->removeAll();
    // The top node goes in before the loaded nodes, which attach themselves to parents by key.
    QTreeWidgetItem* top = SUPhsTree->add(kTopKey, IndexName, 1);
    const ItemPickerContent content = m_query->load(Index, CateCode, IndexName);
    showList(content.list);
    for (const ItemNode& n : content.tree)
        SUPhsTree->add(n.key, n.text, 1, n.parentKey);
    SUPhsTree->select(top);
    top->setExpanded(true);
    setWindowTitle(content.caption);
}

void FrmSupport::SUPhsTree_NodeClick(QTreeWidgetItem* Node)
{
    if (Node)
        showList(m_query->itemsBelow(KeyedTree::key(Node)));
}

bool FrmSupport::listKeyDown(int virtualKey)
{
    const int match = m_typeAhead.press(virtualKey, entries());
    // The typed text is shown even when nothing matches; the grid then keeps its row.
    Text2->setText(m_typeAhead.buffer());
    if (match >= 0) {
        // Row 0 is the heading, so entry 4 sits in row 5.
        Grid->setRow(match + 1);
        Grid->setCol(0);
        Grid->setColSel(1);
        Grid->setTopRow(match + 1);
    }
    // Letters and digits are the type-ahead's; every other key keeps its own effect.
    const bool letter = virtualKey >= 'A' && virtualKey <= 'Z';
    // The second range holds the virtual key codes of the digits on the numeric keypad.
    const bool digit = (virtualKey >= '0' && virtualKey <= '9') || (virtualKey >= 96 && virtualKey <= 105);
    return letter || digit;
}

} // namespace qm::accounts
