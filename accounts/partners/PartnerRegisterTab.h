#pragma once

#include "accounts/partners/PartnerRegister.h"

#include <QString>
#include <QWidget>

#include <array>

class QGroupBox;
class QLineEdit;

namespace qm::ui {
class FlexGrid;
} // namespace qm::ui

namespace qm::accounts {

// Tab 1 of the partner window (往来单位管理): the register of partners and the property frame
// FPro that the window's toolbar fills when it adds or edits a partner.
class PartnerRegisterTab : public QWidget {
    Q_OBJECT
public:
    explicit PartnerRegisterTab(QWidget* parent = nullptr);

    void load();
    void appendPartner(const Partner& partner);
    void clearBoxes();
    bool partnerRowCurrent() const;
    // The boxes show the current row again.
    void selectionRefresh();

    // The toolbar on this tab: a new partner's code, whether a partner may be edited (saying why
    // not), the save (whether the window returns to browse), the deletion and the printout.
    void proposeCode();
    bool startEdit();
    bool save(bool adding);
    void remove();
    void print() const;

    void WldwList_Click();
    void Text1_KeyPress(int index, int key);

    ui::FlexGrid* WldwList = nullptr;
    QGroupBox* FPro = nullptr;
    std::array<QLineEdit*, 3> Text1{};
    Partner m_loaded;  // the partner being edited as it was read, what the save compares
    int m_shownId = 0; // the partner the boxes show, or the code proposed for a new one

signals:
    // The register changed: the partner list of the sub-account tab follows it.
    void cleared();
    void partnerAdded(const Partner& partner);
    void partnerRenamed(const QString& oldName, const QString& newName);
    void partnerRemoved(const QString& name);
    // The boxes show another selection: the toolbar follows.
    void selectionShown();
};

} // namespace qm::accounts
