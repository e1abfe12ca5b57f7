#pragma once

#include "common/widgets/TreePicker.h"

namespace qm::common {

// The goods picker (品种选择): the whole goods catalogue as one tree, in which the user picks a
// good or a group of goods; stopped goods are listed too. After the modal show, chosen() tells
// whether a node was picked; the selected node of CateTree is then that good: its key is "K" and
// the good's ID (chosenId()), its text the good's code, one blank and its name (NodeIndex()); its
// tag is the code, "@" and the mnemonic (TagRead 0 and 1). A group can be chosen when it has
// goods below it, a single good when it lies below the top level. NodeIndex(id) before the show
// opens the tree at that good.
class FrmPingZhongSelect : public TreePicker {
    Q_OBJECT
public:
    FrmPingZhongSelect();

    void Form_Load();
    // The ID of the chosen good; 0 when nothing was chosen.
    int chosenId() const { return chosenKey().mid(1).toInt(); }

protected:
    void openNode(QTreeWidgetItem* node) override;
    QStringList preselectionKeys(const QString& value) const override;

private:
    enum Picture { GroupPicture = 3, GoodPicture, TopPicture, RootPicture };
};

} // namespace qm::common
