#pragma once

// The base of the editors of one coded row (the account editor, the bill-type editor, and the
// editors of that shape still to come): the code, name and mnemonic boxes with the class list,
// the save and return buttons, the mnemonic taken when the name is entered, and the save round
// trip. The code-tree window prepares an editor with SetCateCode, shows it modally and reads
// SaveSucc, the code and name boxes, the detail box and the class list.

#include "common/masters/CodedEditorStore.h"
#include "common/widgets/PickerDialog.h"

class QCheckBox;
class QComboBox;
class QFormLayout;
class QLineEdit;
class QPushButton;

namespace qm::common {

class CodedEditor : public PickerDialog {
    Q_OBJECT
public:
    QString sCateCode;
    bool SaveSucc = false;
    // OperFlag "Add" with an empty code: a first-level row; "Add" with a code: a row below it;
    // "Edit" with a code: that row.
    virtual void SetCateCode(const QString& CateCode, const QString& OperFlag) = 0;

    // 0 saves (the editor hides once saved), 1 returns without saving.
    void CateChild_Click(int Index);

    QLineEdit* txtCate[3] = {};
    QComboBox* FLCombo = nullptr;
    QCheckBox* Detail = nullptr;
    QCheckBox* CNumber = nullptr;
    QPushButton* CateChild[2] = {};

protected:
    CodedEditor(const QString& objectName, const QString& caption);

    // The code, name and mnemonic boxes, then the class list captioned `classCaption`, into
    // `form`; `owner` holds them.
    void addCodeBoxes(QFormLayout& form, QWidget* owner, const QString& classCaption);
    // The kind's columns above the save and return buttons, at the design size in twips.
    void layOut(QWidget* left, QWidget* right, int widthTwips, int heightTwips);

    // What a save writes, from what the boxes hold; a refusal carries its message.
    virtual CodedSaveResult save() = 0;
    virtual QString mnemonic(const QString& name) = 0;
    virtual void txtCate_Change(int Index) = 0;

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void nameEntered();
};

} // namespace qm::common
