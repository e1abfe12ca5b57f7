#pragma once

// The picker of a receipt for acceptance bills (收据信息): the receipts of one payer that are live
// and have no batch yet. The caller calls refGrid, shows it modally, reads SelOK and then PJHM and
// JinE (DanWei and DanWeiID if needed) before it unloads the picker.

#include "common/pickers/ChoicePicker.h"
#include "core/Money.h"
#include "platform/db/RowSet.h"

class QLineEdit;
class QPushButton;

namespace qm::ui {
class FlexGrid;
} // namespace qm::ui

namespace qm::documents {

class FrmCDShouJvSelect : public common::ChoicePicker {
    Q_OBJECT
public:
    FrmCDShouJvSelect();

    void refGrid(const QString& XXLB, int DW_ID);
    QString PJHM() const;
    QString DanWei() const;
    int DanWeiID() const;
    core::Money JinE() const;

    void txtFind_Change();

    ui::FlexGrid* dgMain;
    QLineEdit* txtFind;
    QPushButton* cmdOK;
    QPushButton* cmdCancel;

protected:
    bool hasChoice() const override { return hasCurrent(); }

private:
    void showRows();
    void syncCurrent();
    bool hasCurrent() const { return m_current >= 0 && m_current < m_rows.recordCount(); }
    QVariant cell(int column) const;

    db::RowSet m_rows;
    int m_current = -1;
};

} // namespace qm::documents
