#pragma once

#include "shell/CompanyStore.h"

#include <QDialog>

#include <memory>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace qm::core {
class UCCommand;
} // namespace qm::core

namespace qm::shell {

class OutsideComponent;

// The options of the current account set: its company data, its outside data source and
// customer component, the draft reminder, the receipt settings and the upgrade path. Applying
// stores them, rebuilds the program-wide values made of them, and proves the outside settings by
// letting the component open the source.
class frmOptions : public QDialog {
    Q_OBJECT
public:
    explicit frmOptions(QWidget* parent = nullptr);
    ~frmOptions() override;

    // Fills the boxes from the set's company row, the program-wide values and the settings: each
    // time the window becomes the active one.
    void Form_Activate();
    void cmdOK_Click();
    void cmdCancel_Click();
    void cmdApply_Click();
    void WBOpt_Click(int Index);
    void Check1_Click();
    void UCCommand1_Click();

    QTabWidget* EditTab;
    QLineEdit* Text2[11];
    QLineEdit* Text1[2];
    QPushButton* Command2;
    QRadioButton* WBOpt[2];
    QLabel* Label6;
    core::UCCommand* UCCommand1;
    QLabel* userLabel;
    QLineEdit* tUserName;
    QLabel* passwordLabel;
    QLineEdit* tPassWord;
    QLabel* tableLabel;
    QLineEdit* tTableName;
    QCheckBox* Check1;
    QLabel* Lbl2;
    QLineEdit* tHPTS;
    QCheckBox* SJQR;
    QLineEdit* txtSJWS;
    QLineEdit* meZZSL;
    QLineEdit* Text3;
    QPushButton* cmdOK;
    QPushButton* cmdCancel;
    QPushButton* cmdApply;

public slots:
    void reject() override;

private:
    void buildWindow();
    QWidget* companyTab();
    QWidget* outsideTab();
    QWidget* relatedTab();
    QWidget* upgradeTab();
    QWidget* accountsTab();
    bool Apply(bool fromApplyButton);
    void showServer(bool server, bool fromSettings);
    void showCredentialBoxes(bool shown);
    void fillCompany();
    bool applyCompany();

    std::unique_ptr<OutsideComponent> m_component;
    std::optional<CompanyRecord> m_company; // the company row the boxes were filled from
};

} // namespace qm::shell
