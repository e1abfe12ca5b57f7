#pragma once

#include "accounts/partners/PartnerRegister.h"

#include <QString>
#include <QWidget>

#include <array>

class QLineEdit;
class QListWidget;
class QPushButton;
class QTreeWidgetItem;

namespace qm::common {
class KeyedTree;
} // namespace qm::common

namespace qm::accounts {

// Tab 0 of the partner window (往来单位开户): opens partners as sub-accounts of the partner
// control accounts. The partner list beside the tree follows the register tab.
class PartnerOpenTab : public QWidget {
    Q_OBJECT
public:
    explicit PartnerOpenTab(QWidget* parent = nullptr);

    void loadTree();
    void clearPartners();
    void addPartner(const Partner& partner);
    void renamePartner(const QString& oldName, const QString& newName);
    void removePartner(const QString& name);

    void WldwCate_NodeClick(QTreeWidgetItem* node);
    void DwList_Click();
    void CMDkh_Click(int index);
    void tFind_Change();
    void cmdFind_Click();

    common::KeyedTree* WldwCate = nullptr;
    QListWidget* DwList = nullptr;
    QLineEdit* tFind = nullptr;
    QPushButton* cmdFind = nullptr;
    std::array<QPushButton*, 4> CMDkh{};

signals:
    // A partner of the list is gone from the register: the window loads again.
    void partnerGone();

private:
    QTreeWidgetItem* selectedNode() const;
    void setAttachButtons(bool attach, bool detach);
    void attach();
    void detach();

    bool m_findNew = false;
};

} // namespace qm::accounts
