#pragma once

// The base of the editors of one coded row (the account editor, the bill-type editor, and the
// editors of that shape still to come): the code, name and mnemonic boxes with the class list,
// the save and return buttons, the mnemonic taken when the name is entered, and the save round
// trip. The code-tree window prepares an editor with SetCateCode, shows it modally and reads
// SaveSucc, the code and name boxes, the detail box and the class list.

#include "common/masters/CodeTreeStore.h"
#include "common/masters/CodedEditorStore.h"
#include "common/widgets/PickerDialog.h"

#include <QVector>

class QCheckBox;
class QComboBox;
class QFormLayout;
class QGroupBox;
class QRadioButton;
class QLineEdit;
class QPushButton;
class QScrollBar;

namespace qm::common {

class CodedEditor : public PickerDialog {
    Q_OBJECT
public:
    // The accounting frame's size and where its first row stands, in twips.
    struct FrameSize {
        int width = 0;
        int height = 0;
        int rowTop = 0;
    };

    QString sCateCode;
    bool SaveSucc = false;
    // OperFlag "Add" with an empty code: a first-level row; "Add" with a code: a row below it;
    // "Edit" with a code: that row.
    virtual void SetCateCode(const QString& CateCode, const QString& OperFlag) = 0;

    // 0 saves (the editor hides once saved), 1 returns without saving.
    void CateChild_Click(int Index);

    // The unit box is open while quantities are kept.
    void CNumber_Click();
    // A row of the accounting frame ticked or unticked, its ">>" pressed, the frame scrolled.
    virtual void Cpro_Click(int Index);
    virtual void KZCMD_Click(int Index);
    virtual void FZVS_Change();

    // The code, name and mnemonic boxes; an editor with more text boxes goes on from index 3.
    QLineEdit* txtCate[8] = {};
    QComboBox* FLCombo = nullptr;
    QCheckBox* Detail = nullptr;
    QCheckBox* CNumber = nullptr;
    QPushButton* CateChild[2] = {};
    // The quantity frame: CNumber and the unit box.
    QGroupBox* FNumber = nullptr;
    QLineEdit* TxtUnit = nullptr;
    // The accounting frame: a switch and a ">>" button a row, scrolled by FZVS.
    QGroupBox* Fpro = nullptr;
    QVector<QCheckBox*> Cpro;
    QVector<QPushButton*> KZCMD;
    QScrollBar* FZVS = nullptr;
    // Rows whose item goes on the header or on the lines (addHeaderOrLinesRow).
    QVector<QGroupBox*> GroupBox;
    QVector<QRadioButton*> Opt_fah;
    QVector<QRadioButton*> Opt_chi;

protected:
    CodedEditor(const QString& objectName, const QString& caption);

    // The code, name and mnemonic boxes, then the class list captioned `classCaption`, into
    // `form`; `owner` holds them.
    void addCodeBoxes(QFormLayout& form, QWidget* owner, const QString& classCaption);
    // The kind's columns above the save and return buttons, at the design size in twips.
    void layOut(QWidget* left, QWidget* right, int widthTwips, int heightTwips);
    // The quantity frame FNumber in `owner`: CNumber captioned `check`, the unit box `unit`.
    QGroupBox* addQuantityBox(QWidget* owner, const QString& check, const QString& unit);
    // The accounting frame Fpro in `owner` with its scroll bar from the first row down at the
    // right edge.
    QGroupBox* addAccountingFrame(QWidget* owner, const QString& title, const FrameSize& size);
    // A row's switch Cpro(i) captioned `caption`, its tag the dimension's table or field, and its
    // ">>" button KZCMD(i), both in `parent`; the row is appended to Cpro and KZCMD.
    int addAccountingRow(QWidget* parent, const QString& caption, const QString& tag);
    // A framed row of the accounting frame, `rowWidth` by `rowHeight` twips: the row's switch
    // and ">>" (as addAccountingRow) with 主记录 and 子记录, which exclude each other only.
    void addHeaderOrLinesRow(int rowWidth, int rowHeight, const QString& caption, const QString& tag);
    // Once the framed rows are added: FZVS scrolls them in `frame`, `rowHeight` twips a row, when
    // they do not all fit; a row above the slider's position is moved out of sight.
    void scrollHeaderOrLinesRows(const FrameSize& frame, int rowHeight);
    QString rowTag(int index) const;
    // When the editor loads: the boxes held to the widths of `table`'s columns and the class list.
    void openBoxes(const CodeTreeTable& table);
    // SetCateCode's start: the code and mode kept, the boxes and the class list emptied; for an
    // edit, the row of `table` as it stands (m_read), what the save compares.
    void beginSetCateCode(const QString& CateCode, const QString& OperFlag, const QString& table);
    // The code box open to typing or not, and the longest code it takes (0: any length).
    void openCodeBox(bool editable, int maxLength);

    EditMode m_mode = EditMode::Add;
    db::ReadStamp m_read;

    // What a save writes, from what the boxes hold; a refusal carries its message.
    virtual CodedSaveResult save() = 0;
    // By default the database's mnemonic of the name.
    virtual QString mnemonic(const QString& name);
    virtual void txtCate_Change(int Index) = 0;

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void nameEntered();
    void placeHeaderOrLinesRows();

    FrameSize m_rowsFrame;
    int m_rowHeight = 0; // 0 until the framed rows scroll
};

} // namespace qm::common
