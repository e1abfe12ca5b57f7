#pragma once

// "汇票管理": what became of a registered draft (贴现, 解付, 转让, or back to 未到期), with the
// bank's answer to an inquiry and who handled the change when. The save holds only while the
// draft is still as it was read when the edit began.

#include "documents/common/EditBrowseWindow.h"
#include "platform/db/ReadStamp.h"

class QGroupBox;
class QLabel;

namespace qm::documents {

class DraftFields;

class FrmHPGL : public EditBrowseWindow {
    Q_OBJECT
public:
    FrmHPGL();

    void Form_Load();
    void ucBSR_Click();

    const QString& pendingState() const { return m_pending; }

    QLabel* lblXH;
    DraftFields* fields;
    QGroupBox* fraCL;
    QDateEdit* DTPjbrq;
    QLineEdit* txtJBR;
    QLineEdit* txtStates;
    QLabel* lblHYM;
    QLineEdit* txtHXM;
    core::UCCommand* ucBSR;
    ui::FlexGrid* Grid;

private:
    void stateChanging(bool editing) override;
    void setUpGrid();
    void editCurrent() override;
    void otherKey(const QString& key) override;
    void choose(const QString& state);
    void save() override;
    void query() override;
    void refreshRow(int row);
    void refuseDiscount(const QString& text);

    bool m_rowChosen = false;
    int m_row = 0;
    QString m_shownState;
    db::ReadStamp m_read; // the draft as the edit began on it
    QString m_pending;
    int m_transferee = 0;
};

} // namespace qm::documents
