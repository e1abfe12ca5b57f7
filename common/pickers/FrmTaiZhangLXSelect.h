#pragma once

#include "common/widgets/TreePicker.h"

namespace qm::common {

// The picker of statistical table types and indicators (报表类别选择, 指标选择) of the formula
// wizard. frmType "1" lists the table types that lead to a detail type; "2" the indicator rows of
// the template of type strCode; "3" the indicators that lead to a detail indicator. The tree is
// read afresh each time the picker shows. After the modal show, chosen() tells whether a node was
// picked: the selected node's text, and its tag (the layout kind in tree "1", the indicator code
// in trees "2" and "3"); in tree "1" chosenKey() is "K" and the type's code.
class FrmTaiZhangLXSelect : public TreePicker {
    Q_OBJECT
public:
    FrmTaiZhangLXSelect();

    QString frmType;
    QString strCode;

    void Form_Load();
    void LoadPickerTree();
    QString chosenTag() const;

protected:
    void Form_Activate() override;
    void openNode(QTreeWidgetItem* node) override;
    void listDoubleClick() override;

private:
    enum Picture { TrueMark = 1, FalseMark, GroupPicture, LeafPicture, BooksPicture, RootPicture };
};

} // namespace qm::common
