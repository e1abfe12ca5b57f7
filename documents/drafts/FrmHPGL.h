#pragma once

// "汇票管理": what became of a registered draft (贴现, 解付, 转让, or back to 未到期), with the
// bank's answer to an inquiry and who handled the change when. The save holds only while the
// draft's state is still the one shown when the edit began.

#include "documents/common/EditBrowseFrame.h"

#include <QDialog>

#include <memory>

class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QTabWidget;

namespace qm::core {
class UCCommand;
}
namespace qm::ui {
class FlexGrid;
class KeyedToolBar;
}

namespace qm::documents {

class DraftFields;

class FrmHPGL : public QDialog {
    Q_OBJECT
public:
    FrmHPGL();

    void Form_Load();
    void TB_ButtonClick(const QString& key);
    void ucBSR_Click();

    bool editing() const { return m_state->editing(); }
    const QString& pendingState() const { return m_pending; }

    ui::KeyedToolBar* TB;
    QTabWidget* St;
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

public slots:
    void reject() override;

private:
    void setEditing(bool editing);
    void setUpGrid();
    void edit();
    void choose(const QString& state);
    void save();
    void query();
    void refreshRow(int row);

    std::unique_ptr<EditBrowseFrame> m_state;
    bool m_rowChosen = false;
    int m_row = 0;
    QString m_shownState;
    QString m_pending;
    int m_transferee = 0;
};

} // namespace qm::documents
