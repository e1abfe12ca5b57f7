#pragma once

#include "accounts/partners/PartnerImport.h"
#include "accounts/partners/PartnerRegister.h"

#include <QString>
#include <QWidget>

#include <array>
#include <memory>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace qm::ui {
class FlexGrid;
} // namespace qm::ui

namespace qm::accounts {

class CustomerDataComponent;

// Tab 2 of the partner window (外部往来单位导入): imports partners from the outside source, and
// keeps the source's partner types in the frame Frame1, whose rows the window's toolbar edits
// while the frame is shown.
class PartnerImportTab : public QWidget {
    Q_OBJECT
public:
    explicit PartnerImportTab(QWidget* parent = nullptr);
    ~PartnerImportTab() override;

    void load();
    bool typesShown() const;
    bool typeRowCurrent() const;

    // The toolbar on the types frame: adding answers whether a row was added, editing whether it
    // began.
    bool addType();
    void deleteType();
    bool editType();
    void saveType();
    void cancelType();

    void ComboWbdr_Click();
    void CMDwbdr_Click(int index);
    void Txtwbdr_Change();
    void WBdwLBGrid_Click();
    void Command1_Click();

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

signals:
    void partnerImported(const Partner& partner);
    // The types frame changed: the toolbar follows it.
    void stateChanged();
    // 返回: the frame is gone and every tab may be chosen again.
    void typesClosed();

private:
    void resetWBGrid();
    void renewComponent(bool quiet);
    void fillTypeList(const QStringList& types);
    void showTypes();
    QStringList gridTypes() const;
    void connectSource();
    void findOutside(int from, bool fromButton);
    void importRows(bool run);
    void setTypeBoxes(int row);
    void setTypeBoxes(const PartnerType& type);

    // The type being edited, as it was stored when the edit began.
    PartnerType m_readType;
    std::unique_ptr<CustomerDataComponent> m_component;
};

} // namespace qm::accounts
