#pragma once

#include "closing/rights/BillTypeRightsStore.h"
#include "closing/rights/RightsTab.h"

class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace qm::closing {

// Tab 5: the bill types a user may audit, and for each the makers whose documents he audits. A
// click on a chosen type lists the users who may make its documents, ticked as stored; "保存"
// gives the ticked makers to every selected type.
class BillTypeAuditTab : public RightsTab {
    Q_OBJECT
public:
    BillTypeAuditTab(BillTypeRightsStore& store, QWidget* parent = nullptr);

    void DJSHJ_Click();
    void RYList_Click();
    void Comsave_Click();
    void Comcancel_Click() { DJSHJ_Click(); }

    QListWidget* RYList = nullptr;
    QLineEdit* RYliebiao0 = nullptr;      // the maker list being edited, "a,b,"
    QPlainTextEdit* RYliebiao1 = nullptr; // the ticked makers, one a line
    QPushButton* Comsave = nullptr;
    QPushButton* Comcancel = nullptr;

protected:
    GrantEntry shownHeld(const GrantEntry& held) const override;
    void userLoaded() override;
    void entriesMoved(int index) override;

private:
    void LoadMakerList(const QString& makers);
    void clearMakers();
    void setSaveButtons(bool enabled);

    BillTypeRightsStore& m_types;
};

} // namespace qm::closing
