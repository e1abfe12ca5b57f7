#pragma once

// A stored card's use state, departments and expense accounts shown read-only as lists, as the
// disposal window and the detail view show them.

#include "assets/register/AccountShares.h"
#include "assets/register/DepartmentShares.h"

#include <QWidget>

class QComboBox;
class QGroupBox;
class QTableView;

namespace qm::assets {

struct AssetCard;

class AssetShareListsView : public QWidget {
    Q_OBJECT
public:
    explicit AssetShareListsView(QWidget* parent);

    void show(const AssetCard& card);

    QComboBox* SYCombo;
    QGroupBox* Frame2[2];
    QTableView* BMList;
    QTableView* KMList;

    const DepartmentShares& departments() const { return m_departments; }
    const AccountShares& accounts() const { return m_accounts; }

private:
    DepartmentShares m_departments;
    AccountShares m_accounts;
};

} // namespace qm::assets
