#pragma once

#include "closing/rights/DimensionRightsStore.h"
#include "closing/rights/RightsTab.h"

class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace qm::closing {

// Tab 6: the dimensions in which a user is restricted, and the items allowed in each. A click on
// a chosen dimension lists its items, ticked as stored; "保存" stores the ticked items into that
// dimension of that user, the one whose items are listed, and nowhere else.
class DimensionRightsTab : public RightsTab {
    Q_OBJECT
public:
    DimensionRightsTab(DimensionRightsStore& store, QWidget* parent = nullptr);

    void FZHSQXJ_Click();
    void HSlist_Click();
    void ComXDHSsave_Click();
    void ComXDHScancel_Click() { FZHSQXJ_Click(); }

    QListWidget* HSlist = nullptr;
    QLineEdit* XDleibie0 = nullptr;      // the pending list, "code,code,"
    QPlainTextEdit* XDleibie1 = nullptr; // the ticked items, one a line
    QPushButton* ComXDHSsave = nullptr;
    QPushButton* ComXDHScancel = nullptr;

protected:
    GrantEntry shownHeld(const GrantEntry& held) const override;
    void userLoaded() override;
    void entriesMoved(int index) override;

private:
    // The items listed belong to this user's dimension.
    struct Listed {
        QString user;
        QString dimension;
    };

    void LoadItemList(int row);
    void clearItems();
    void setSaveButtons(bool enabled);
    int rowOf(const QString& dimension) const;

    DimensionRightsStore& m_dimensions;
    Listed m_listed;
};

} // namespace qm::closing
