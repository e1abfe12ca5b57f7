#pragma once

#include "common/masters/CodedEditor.h"
#include "statistics/types/TableTypeStore.h"

#include <QVector>

#include <functional>
#include <memory>

class QDateEdit;
class QGroupBox;
class QLabel;
class QRadioButton;

namespace qm::common {
class NumberSignBoxes;
} // namespace qm::common

namespace qm::statistics {

class TableCaptionGrid;

// The table type editor (统计台账基础表类型编辑): adds a first-level type or a child, or changes a
// type's texts, layout kind, captions, quantity total, numbering and groupings. The list window
// prepares it with SetCateCode, shows it modally and reads SaveSucc, the code and name boxes and
// the detail box. A type with stored sheets keeps its structure: only its texts can change.
class FrmTaiZHangJCBLXChild : public common::CodedEditor {
    Q_OBJECT
public:
    static const QString kCaption; // "统计台账基础表类型编辑"
    // Frame Fpro and its grouping rows, in twips: seven rows fit.
    static constexpr FrameSize kGroupFrame{.width = 4800, .height = 3800, .rowTop = 240};
    static constexpr int kGroupRowHeight = 495;

    // What the template button opens once the editor is hidden; nothing by default.
    static std::function<void()>& templateWindow();

    FrmTaiZHangJCBLXChild();
    ~FrmTaiZHangJCBLXChild() override;

    void SetCateCode(const QString& CateCode, const QString& OperFlag) override;

    void Form_Load();
    void Detail_Click();
    void jichuBS_Click(int Index);
    void Cpro_Click(int Index) override;
    void KZCMD_Click(int Index) override;
    void Command1_Click();
    void txtCate_Change(int) override {}

    QGroupBox* FGen;
    QGroupBox* BMstrin;
    QGroupBox* FrameBS;
    QRadioButton* jichuBS[3];
    QPushButton* Command1;
    QGroupBox* Frame3;
    QLabel* Label3;
    QLabel* Label4;
    TableCaptionGrid* MSFlexGridGD;
    TableCaptionGrid* MSFlexGridZY;
    QDateEdit* yxdate;
    common::NumberSignBoxes* Signs;

protected:
    common::CodedSaveResult save() override;
    void Form_Activate() override;

private:
    QWidget* buildLeftColumn();
    QWidget* buildRightColumn();
    void addGroupingRow(const TableGrouping& slot);
    void showRecord(const TableTypeRecord& r);
    void lockInUse(const TableTypeRecord& r);
    int chosenLayout() const;
    TableTypeDraft draft() const;

    std::unique_ptr<TableTypeStore> m_store;
};

} // namespace qm::statistics
