/*
 * Fills a tree of groups and a list of entries from one ItemPickerQuery and narrows the list to
 * the clicked node. Form_Load creates the query, so it must run before GridInitialze, which loads
 * a key's content; node clicks then ask the same query for the items below a node.
 */
#include "common/pickers/FrmSupport.h"

#include "common/widgets/KeyedTree.h"
#include "core/DataConnection.h"
#include "platform/ui/FlexGrid.h"

#include <QLineEdit>

namespace qm::common {

namespace {
const QString kTopKey = QStringLiteral("K0");
} // namespace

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

void FrmSupport::GridInitialze(const QString& Index, const QString& CateCode, const QString& IndexName, ProjectList projects)
{
    Tabl = Index;
    TablNAme = IndexName;
    ICateCode = CateCode;
    SUPhsTree->removeAll();
    QTreeWidgetItem* top = SUPhsTree->add(kTopKey, IndexName, 1);
    const ItemPickerContent content = m_query->load(Index, CateCode, IndexName, projects);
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
        showList(m_query->itemsBelow(common::KeyedTree::key(Node)));
}

bool FrmSupport::listKeyDown(int virtualKey)
{
    int key = virtualKey;
    Grid_KeyDown(key, 0);
    return key == 0;
}

void FrmSupport::Grid_KeyDown(int& KeyCode, int)
{
    // The type-ahead sees the key before it is zeroed below; its index counts from 0, so match 0
    // selects grid row 1 under the heading.
    const int match = m_typeAhead.press(KeyCode, entries());
    Text2->setText(m_typeAhead.buffer());
    if (match >= 0) {
        Grid->setRow(match + 1);
        Grid->setCol(0);
        Grid->setColSel(1);
        Grid->setTopRow(match + 1);
    }
    // Letters and digits are the type-ahead's; every other key keeps its own effect.
    const bool letter = KeyCode >= 'A' && KeyCode <= 'Z';
    // 96 to 105 are the virtual keys of the numeric keypad's digits, so 98 counts as 2. Zeroing
    // the key makes listKeyDown return true.
    const bool digit = (KeyCode >= '0' && KeyCode <= '9') || (KeyCode >= 96 && KeyCode <= 105);
    if (letter || digit)
        KeyCode = 0;
}

} // namespace qm::common
