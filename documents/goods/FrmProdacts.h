#pragma once

#include "common/pickers/ListPicker.h"
#include "documents/goods/GoodsQuery.h"

namespace qm::documents {

// The goods picker of the document lines (商品信息): the live groups of the catalogue as a tree,
// the live single goods of the chosen group that meet the caller's condition as a grid.
//
// A caller loads it, sets cxTJ, shows it modally and, when Selected is true, reads the grid's
// current row by column number: 0 code, 1 name, 2 bar code, 3 mnemonic, 4 size (规格),
// 5 model, 6 unit, 7 remark, 8 purchase price, 9 sales price, 10 packing quantity, 11 stock flag
// ("True" or "False"); then it unloads it. "关闭" unloads it with Selected false.
class FrmProdacts : public common::ListPicker {
    Q_OBJECT
public:
    static constexpr int kColumns = 12;

    FrmProdacts();

    // The goods the caller allows: a bill class and, after a typed search, the typed text.
    GoodsCondition cxTJ;

    void Form_Load();
    void GridTree_NodeClick(QTreeWidgetItem* Node);

    common::KeyedTree* GridTree;

protected:
    void treeNodeClick(QTreeWidgetItem* node) override { GridTree_NodeClick(node); }
    void Form_Activate() override;
    void listEnter() override;

private:
    void LoadGoodsTree();
};

} // namespace qm::documents
