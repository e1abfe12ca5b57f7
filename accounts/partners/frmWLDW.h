#pragma once

#include "accounts/common/MasterDataEditor.h"
#include "accounts/partners/PartnerImport.h"

#include <QString>

#include <array>
#include <memory>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTreeWidgetItem;

namespace qm::ui {
class FlexGrid;
}

namespace qm::accounts {

class KeyedTree;
class CustomerDataComponent;

// The partner window: tab 0 opens partners as sub-accounts of the partner control accounts, tab
// 1 keeps the register, tab 2 imports partners from the outside source and keeps the partner
// types of that source. The three tabs share the toolbar of the master-data editors.
class frmWLDW : public MasterDataEditor {
    Q_OBJECT
public:
    enum Tab { OpenTab = 0, RegisterTab = 1, ImportTab = 2 };

    frmWLDW();
    ~frmWLDW() override;

    void Form_Load();
    void SSTab1_Click(int previousTab);

    // Register (tab 1).
    void WldwList_Click();
    void Text1_KeyPress(int index, int key);
    void tFind_Change();
    void cmdFind_Click();

    // Sub-accounts (tab 0).
    void WldwCate_NodeClick(QTreeWidgetItem* node);
    void DwList_Click();
    void CMDkh_Click(int index);

    // Outside source and import (tab 2).
    void ComboWbdr_Click();
    void CMDwbdr_Click(int index);
    void Txtwbdr_Change();
    void WBdwLBGrid_Click();
    void Command1_Click();

    QTabWidget* SSTab1 = nullptr;
    ui::FlexGrid* WldwList = nullptr;
    QGroupBox* FPro = nullptr;
    std::array<QLineEdit*, 3> Text1{};
    KeyedTree* WldwCate = nullptr;
    QListWidget* DwList = nullptr;
    QLineEdit* tFind = nullptr;
    QPushButton* cmdFind = nullptr;
    std::array<QPushButton*, 4> CMDkh{};
    QComboBox* ComboWbdr = nullptr;
    std::array<QPushButton*, 5> CMDwbdr{};
    ui::FlexGrid* WBGrid = nullptr;
    QLineEdit* Txtwbdr = nullptr;
    QCheckBox* Chkwbdr = nullptr;
    QPlainTextEdit* TxtWbdrXX = nullptr;
    QGroupBox* Frame1 = nullptr;
    ui::FlexGrid* WBdwLBGrid = nullptr;
    QGroupBox* Frame2 = nullptr;
    std::array<QLineEdit*, 4> Text2{};
    QPushButton* Command1 = nullptr;

protected:
    void addClicked() override;
    void deleteClicked() override;
    void editClicked() override;
    bool saveClicked(Pending mark) override;
    void cancelClicked() override;
    void printClicked() override;
    bool canAdd() const override;
    bool canChange() const override;
    void browseEntered() override;

private:
    QWidget* buildRegisterTab();
    QWidget* buildOpenTab();
    QWidget* buildImportTab();

    int tab() const;
    bool partnerRowCurrent() const;
    void selectionRefresh();
    void loadRegister();
    void appendPartner(const Partner& partner);

    void loadTree();
    QTreeWidgetItem* selectedNode() const;
    void setAttachButtons(bool attach, bool detach);
    void attach();
    void detach();

    void resetWBGrid();
    void renewComponent(bool quiet);
    void fillTypeList(const QStringList& types);
    void showTypes();
    QStringList gridTypes() const;
    void connectSource();
    void findOutside(int from, bool fromButton);
    void importRows(bool run);
    void addType();
    void deleteType();
    void editType();
    void saveType();
    void cancelType();
    void setTypeBoxes(int row);
    void setTabsEnabled(bool t0, bool t1, bool t2);

    bool m_findNew = false;
    bool m_typeEditing = false;
    QString m_oldType;
    std::unique_ptr<CustomerDataComponent> m_component;
};

} // namespace qm::accounts
