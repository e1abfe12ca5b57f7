#pragma once

#include "common/pickers/ItemPickerQuery.h"
#include "common/pickers/ItemTypeAhead.h"
#include "common/pickers/ListPicker.h"

#include <memory>

namespace qm::common {

// The generic item picker (辅助核算科目选择): one entry of a code table named by a key, the
// groups of a dimension item table in the tree. The caller reads the choice from "xz": enabled
// means the grid's current row is the chosen entry. Letters and digits typed in the grid find an
// entry by name or by number.
class FrmSupport : public ListPicker {
    Q_OBJECT
public:
    FrmSupport();

    QString Tabl;
    QString TablNAme;
    QString ICateCode;

    void Form_Load();
    // Fills the picker for the key `Index`; a key that names no list of the account set throws
    // the database error to the caller.
    void GridInitialze(const QString& Index, const QString& CateCode, const QString& IndexName,
                       ProjectList projects = ProjectList::OfCode);
    void SUPhsTree_NodeClick(QTreeWidgetItem* Node);
    // Type-ahead: letters find a name, digits a number; any other key empties the buffer.
    void Grid_KeyDown(int& KeyCode, int Shift);

protected:
    void treeNodeClick(QTreeWidgetItem* node) override { SUPhsTree_NodeClick(node); }
    bool listKeyDown(int virtualKey) override;

private:
    std::unique_ptr<ItemPickerQuery> m_query;
    ItemTypeAhead m_typeAhead;
};

} // namespace qm::common
