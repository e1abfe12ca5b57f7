#pragma once

#include "closing/rights/BillTypeRightsStore.h"
#include "closing/rights/RightsTab.h"

#include <QSet>

namespace qm::closing {

// Tab 3: the bill types a user may make documents of. A double click on a chosen type marks it as
// the user's preferred type of its class ("√", on a light green ground) or takes the mark away.
class BillTypeMakeTab : public RightsTab {
    Q_OBJECT
public:
    BillTypeMakeTab(BillTypeRightsStore& store, QWidget* parent = nullptr);

    void DJGridJ_DblClick();

protected:
    GrantEntry shownHeld(const GrantEntry& held) const override;
    void userLoaded() override;
    void entriesMoved(int index) override;

private:
    void paintMarks();

    BillTypeRightsStore& m_types;
    QSet<QString> m_toggled; // codes whose mark was set in this window: drawn on green
};

} // namespace qm::closing
