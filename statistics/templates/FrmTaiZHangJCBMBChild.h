#pragma once

#include "common/widgets/PickerDialog.h"
#include "statistics/templates/TemplateRowStore.h"

#include <array>
#include <memory>

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;

namespace qm::core {
class UCCommand;
} // namespace qm::core

namespace qm::statistics {

class ValueColumnGrid;
struct IndicatorRow;

// The template row editor (统计台账基础表模板编辑): one row of a fixed or mixed table type, plain or
// tied to an indicator or a flag chosen in the indicator picker. The list window hands it the
// node's text and the last row number before SetCateCode, shows it modally and reads SaveSucc.
class FrmTaiZHangJCBMBChild : public common::PickerDialog {
    Q_OBJECT
public:
    static const QString kCaption; // "统计台账基础表模板编辑"

    FrmTaiZHangJCBMBChild();
    ~FrmTaiZHangJCBMBChild() override;

    QString sCateCode;
    bool SaveSucc = false;

    // What the list window shows: the selected node's text and the current row's row number.
    void setListContext(const QString& nodeText, const QString& rowNumber);
    // "Add" with a type code, or "Edit" with a row's ID; any other mode prepares nothing.
    void SetCateCode(const QString& CateCode, const QString& OperFlag);
    // 0 saves (hiding the editor once written), 1 returns without saving.
    void CateChild_Click(int Index);
    void cbZhiBiao_Click();
    void UCCommand1_Click();
    // The picked items: in "Add" each marked item is saved as a row of its own; in "Edit" the
    // current item replaces the row's indicator, left for the user to save.
    void takeChoice(const std::optional<IndicatorRow>& current, const QVector<IndicatorRow>& marked);

    QLineEdit* txtID;
    std::array<QLineEdit*, 9> txtCate{};
    QCheckBox* cbZhiBiao;
    QGroupBox* Frame1;
    core::UCCommand* UCCommand1;
    ValueColumnGrid* Values;
    QPushButton* CateChild[2] = {};

protected:
    void Form_Activate() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void clearRowFields();
    void prepareAdd(const QString& typeCode);
    void prepareEdit(int id);
    void setHeads(const std::array<QString, 6>& captions);
    void fillFrom(const IndicatorRow& item, bool withSortNumber);
    bool saveOnce();
    TemplateRowDraft draft() const;

    std::unique_ptr<TemplateRowStore> m_store;
    QString m_mode;
    QString m_nodeText;
    QString m_rowNumber;
    // The type as the editor read it when it opened.
    db::ReadStamp m_typeRead;
    db::ReadStamp m_rowRead;
};

} // namespace qm::statistics
