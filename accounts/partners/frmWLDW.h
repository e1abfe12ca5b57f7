#pragma once

#include "common/masters/MasterDataEditor.h"

class QTabWidget;

namespace qm::accounts {

class PartnerImportTab;
class PartnerOpenTab;
class PartnerRegisterTab;

// The partner window: tab 0 opens partners as sub-accounts of the partner control accounts
// (PartnerOpenTab), tab 1 keeps the register (PartnerRegisterTab), tab 2 imports partners from
// the outside source and keeps the partner types of that source (PartnerImportTab). The three
// tabs share the toolbar of the master-data editors, which acts on the current tab.
class frmWLDW : public common::MasterDataEditor {
    Q_OBJECT
public:
    enum Tab { OpenTab = 0, RegisterTab = 1, ImportTab = 2 };

    frmWLDW();
    ~frmWLDW() override;

    void Form_Load();
    void SSTab1_Click(int previousTab);

    QTabWidget* SSTab1 = nullptr;
    PartnerOpenTab* OpenPage = nullptr;
    PartnerRegisterTab* RegisterPage = nullptr;
    PartnerImportTab* ImportPage = nullptr;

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
    void connectTabs();
    int tab() const;
    void setTabsEnabled(bool t0, bool t1, bool t2);

    bool m_typeEditing = false;
};

} // namespace qm::accounts
