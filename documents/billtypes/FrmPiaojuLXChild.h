#pragma once

#include "common/masters/CodedEditor.h"
#include "documents/billtypes/BillTypeEditorStore.h"

#include <QVector>

#include <memory>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace qm::documents {

// The bill-type editor (应收(付)票据类型编辑): adds a first-level type or a sub-type, or changes a
// type's name, mnemonic, numbering, quantity, dimensions and ticket inspection. The manager
// prepares it with SetCateCode, shows it and reads SaveSucc, the code and name boxes, the detail
// box and the class list.
class FrmPiaojuLXChild : public common::CodedEditor {
    Q_OBJECT
public:
    static constexpr int kSignBoxes = 6;

    FrmPiaojuLXChild();
    ~FrmPiaojuLXChild() override;

    // OperFlag "Add" with an empty code: a first-level type; "Add" with a code: a sub-type of it;
    // "Edit" with a code: that type.
    void SetCateCode(const QString& CateCode, const QString& OperFlag) override;

    void Form_Load();
    void Detail_Click();
    void Cpro_Click(int Index) override;
    void KZCMD_Click(int Index) override;
    void BHfd_Click(int Index);
    void Combo1_Click();
    void txtCate_Change(int Index) override;
    void showPreview();

    QGroupBox* BMstrin;
    QLineEdit* BHfd[kSignBoxes];
    QLabel* BHys;
    QComboBox* Combo1;
    QCheckBox* YPjs;

protected:
    common::CodedSaveResult save() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void Form_Activate() override;

private:
    QWidget* buildLeftColumn();
    QWidget* buildNumbering(QWidget* parent);
    QWidget* buildRightColumn();
    void addDimensionRow(const BillTypeDimension& slot);
    void showRecord(const BillTypeRecord& r);
    BillTypeDraft draft() const;

    std::unique_ptr<BillTypeEditorStore> m_store;
    int m_comboBox = -1; // the sign box the pick list stands on
};

} // namespace qm::documents
