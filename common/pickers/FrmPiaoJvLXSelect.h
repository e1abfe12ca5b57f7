#pragma once

#include "common/widgets/TreePicker.h"

namespace qm::common {

// The bill-type picker (票据类型选择): the classes and bill types as a tree, in which the user
// picks one leaf type. After the modal show, chosen() tells whether a type was picked; the
// selected node of CateTree is then that type: its key is "K" and the type's code (chosenCode()),
// its text the type's name (NodeIndex()); its tag is the level, "@" and the mnemonic (TagRead).
// NodeIndex(code) before the show opens the tree at that type.
class FrmPiaoJvLXSelect : public TreePicker {
    Q_OBJECT
public:
    FrmPiaoJvLXSelect();

    void Form_Load();
    // The code of the chosen type; empty when nothing was chosen.
    QString chosenCode() const { return chosenKey().mid(1); }

protected:
    void openNode(QTreeWidgetItem* node) override;

private:
    enum Picture { TrueMark = 1, FalseMark, GroupPicture, LeafPicture, ClassPicture, RootPicture };
};

} // namespace qm::common
