#pragma once

#include "accounts/dimensions/ProjectStore.h"
#include "common/masters/MasterDataEditor.h"

#include <memory>

class QListWidget;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTreeWidgetItem;

namespace qm::ui {
class FlexGrid;
} // namespace qm::ui

namespace qm::common {
class KeyedTree;
} // namespace qm::common

namespace qm::accounts {

// The project window (项目核算): the projects in the grid of tab 1, kept through the property
// frame, and on tab 0 the tree of projects with the accounts each is opened on, attached from the
// list of accounts under project accounting.
class FrmXMDA : public common::MasterDataEditor {
    Q_OBJECT
public:
    FrmXMDA();
    ~FrmXMDA() override;

    void Form_Load();
    void SSTab1_Click(int tab);
    void XMGrid_Click();
    void XMCate_NodeClick(QTreeWidgetItem* Node);
    void XMList_Click();
    void CMDkh_Click(int Index);
    // Enter in a box of the frame (index 0 to 2).
    void TxtXM_Enter(int Index);

    QTabWidget* SSTab1;
    common::KeyedTree* XMCate;
    QListWidget* XMList;
    QPushButton* CMDkh[4];
    ui::FlexGrid* XMGrid;
    QGroupBox* Frame1;
    QLineEdit* TxtXM[3];

protected:
    void addClicked() override;
    void deleteClicked() override;
    void editClicked() override;
    bool saveClicked(Pending mark) override;
    bool canAdd() const override;
    bool canChange() const override;
    void browseEntered() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum Picture { ProjectPicture = 1, AccountPicture, RootPicture };

    void buildTabs();
    void beginEdit(Pending mark);
    int projectIdAt(int row) const;
    // The project as grid row `row` (and the tree, which the grid's edits keep the same) shows it.
    ProjectStore::Project shownProject(int row) const;
    int projectRow(int id) const;
    int duplicateRow(const QString& name, int exceptId) const;
    void setTabButtons(bool attach, bool detach);

    std::unique_ptr<ProjectStore> m_store;
    ProjectStore::Project m_loaded; // the project being edited as it was read, what the save compares
};

} // namespace qm::accounts
