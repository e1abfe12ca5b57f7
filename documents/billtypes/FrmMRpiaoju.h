#pragma once

#include "common/widgets/PickerDialog.h"
#include "documents/billtypes/EntryBasisStore.h"

#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace qm::ui {
class FlexGrid;
} // namespace qm::ui

namespace qm::documents {

// The entry-basis settings (出(入)库、收(付)录入依据设置): for every leaf type of one class, whether
// its documents are entered against a basis document and of which bill type. The manager opens it
// from "edit" on a class node and leaves the class in its TreeSelect. Its close box closes it as
// 关闭 does, without a question.
class FrmMRpiaoju : public common::PickerDialog {
    Q_OBJECT
public:
    static constexpr int kClasses = 5;
    static const QString kTicked;  // "√"
    static const QString kCleared; // "×"

    FrmMRpiaoju();
    ~FrmMRpiaoju() override;

    void Form_Load();
    void piaojuLX_Click(int Index);
    void DJGrid_RowColChange();
    void DJGrid_EnterCell();
    void DJGrid_LeaveCell();
    void Combox_Change();
    void Command1_Click(int Index);

    QRadioButton* piaojuLX[kClasses];
    QLabel* Label2;
    ui::FlexGrid* DJGrid;
    QCheckBox* Check1;
    QComboBox* Combox;
    QPushButton* Command1[2];

protected:
    void Form_Activate() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void placeOver(QWidget& editor, const QRect& cell);
    void commitMark();
    bool commitBasis();
    bool commitOpenEditor();
    // The row a grid row shows; the edits change it and show it again, and the save takes them.
    EntryBasisRow& rowAt(int gridRow);

    std::unique_ptr<EntryBasisStore> m_store;
    int m_option = -1;
    QVector<EntryBasisRow> m_read; // the class's rows as the grid was filled with them
    QVector<EntryBasisRow> m_rows; // the rows the grid shows, as edited
};

} // namespace qm::documents
