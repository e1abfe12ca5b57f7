#pragma once

#include "common/widgets/PickerDialog.h"
#include "documents/dialogs/DocumentJumpList.h"

#include <QVector>

#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace qm::documents {

// The jump to a document by its number (单据查询跳转): the documents the user may open in the host
// form, by number. The host sets the caption, the side (Biaoname) and, in entry mode, the
// template (Mbbh), shows it, and when SelFlag is true reads result() and the number shown in
// PJ_XZ. Only a listed document can be chosen; a typed key of another document is refused.
class FrmPJInputJump : public common::PickerDialog {
    Q_OBJECT
public:
    FrmPJInputJump();

    bool SelFlag = false;
    QString Mbbh;                                          // the template; a pick sets the document's type
    core::DocumentSide Biaoname = core::DocumentSide::Sales;

    void Form_Load();
    void PJ_XZ_Click(int index);
    void Command1_Click(int Index);

    // The chosen document; nothing when none was chosen.
    std::optional<core::DocumentKey> result() const { return m_result; }
    const QVector<JumpEntry>& listed() const { return m_rows; }

    QComboBox* PJ_XZ;
    QLineEdit* Text1;
    QLabel* Label1;
    QLabel* Label2;
    QPushButton* Command1[2];

protected:
    void Form_Activate() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QVector<JumpEntry> m_rows;
    int m_picked = -1;   // the listed row the user picked
    std::optional<core::DocumentKey> m_result;
};

} // namespace qm::documents
