#pragma once

#include "assets/setup/ChangeMethodStore.h"
#include "common/masters/MasterDataEditor.h"

#include <QStringList>

#include <memory>

class QGroupBox;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace qm::assets {

// The change methods (固定资产变动方式): the increase, decrease and change methods and the
// projects of GDZCbddm, one kind shown at a time, each entry with the account and the summary of
// the asset vouchers; added, edited and deleted through the property frame. Shown modally.
class FrmGDZCbdfs : public common::MasterDataEditor {
    Q_OBJECT
public:
    FrmGDZCbdfs();
    ~FrmGDZCbdfs() override;

    void Form_Load();
    void List1_Click();
    void UCCommand1_Click();
    const QString& kind() const { return m_kind; }

    QListWidget* List1;
    QGroupBox* FGrid;
    QLineEdit* TxtPro[4];
    QPushButton* UCCommand1;

protected:
    void beforeButton(const QString& key) override;
    void addClicked() override;
    void deleteClicked() override;
    void editClicked() override;
    bool saveClicked(Pending mark) override;
    bool canChange() const override;
    bool canPrint() const override { return false; }
    void browseEntered() override;

private:
    void loadKind(const QString& kind);
    void enterEditing(Pending mark);
    // Shows the buttons of the state: 增加 删除 编辑 while browsing, 保存 取消 while editing; the kinds
    // and 关闭 only while browsing.
    void showButtons();
    int selectedId() const;

    std::unique_ptr<ChangeMethodStore> m_store;
    ChangeMethod m_loaded; // the entry being edited as it was read, what the save compares
    QString m_kind;
    QStringList m_accounts; // parallel to List1
    QStringList m_summaries;
};

} // namespace qm::assets
