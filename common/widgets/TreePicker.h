#pragma once

#include "common/widgets/TreePickerSearch.h"
#include "common/widgets/PickerDialog.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTreeWidgetItem;

namespace qm::common {

class KeyedTree;

// The tree pickers (accounts, bill types, goods): a keyed tree in which the user picks one node,
// the search frame (code or mnemonic typed on the tree, F3 for the next match) and the two
// buttons. Each picker gives the tree and its click rule, which decides whether the selected
// node may be chosen.
//
// What a caller reads after the modal show: chosen() (the choose button Command1(0) is still
// enabled); then the selected node of CateTree, whose key chosenKey() gives and whose text
// NodeIndex() gives. Cancel and Esc leave nothing chosen.
class TreePicker : public PickerDialog {
    Q_OBJECT
public:
    ~TreePicker() override;

    // Index 0: the part of the tag before "@" ("0" without "@"); 1: the part after it; else "".
    QString TagRead(int Index, const QString& SourceStr) const;
    // The text of the selected node; empty with none.
    QString NodeIndex() const;
    // Opens the tree down to the node of this value and selects it; an empty value changes nothing.
    void NodeIndex(const QString& vNewValue);

    bool chosen() const;
    // The key of the chosen node ("K" and what the picker's keys hold); empty when nothing was chosen.
    QString chosenKey() const;

    void CateTree_NodeClick(QTreeWidgetItem* Node);
    void CateTree_DblClick();
    // Digits (and letters in mnemonic mode) search as typed, F3 finds the next, Enter opens and
    // chooses; a key it uses up comes back as 0.
    void CateTree_KeyDown(int& KeyCode, int Shift);
    void Command1_Click(int Index);
    void Option1_Click(int Index);

    KeyedTree* CateTree;
    QGroupBox* Frame2;
    QLineEdit* Text1;
    QRadioButton* Option1[2];
    QPushButton* Command1[2];
    QLabel* Label1;

protected:
    TreePicker(const QString& objectName, const QString& caption);

    // The click rule: what a click on `node` opens and whether it may be chosen. The base has made
    // it the current node and emptied the search; a node whose search goes by code sets its key
    // with setCodePrefix.
    virtual void openNode(QTreeWidgetItem* node) = 0;
    // The node keys a preselection of `value` clicks in turn.
    virtual QStringList preselectionKeys(const QString& value) const;

    // After the tree is built: the root current and selected, mnemonic search, nothing chosen.
    void startAt(QTreeWidgetItem* root);
    void setCodePrefix(const QString& key) { m_codePrefix = key; }

    bool listKeyDown(int virtualKey) override;
    // Ctrl+A in the tree selects the typed search text, as in a text box: the next key replaces it.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void listEscape() override;
    void listDoubleClick() override;
    void reject() override;

private:
    void build();
    void clickNode(QTreeWidgetItem* node);
    void typedSearch();
    // Backspace: the typed text loses its last character, or all of it while it is selected.
    void eraseTyped();
    void enter();
    void findNext();
    TreePickerSearch::Mode mode() const;

    QTreeWidgetItem* m_current = nullptr; // whose children the typed search scans
    QString m_codePrefix;                 // the current node's key for the code search; empty above
};

} // namespace qm::common
