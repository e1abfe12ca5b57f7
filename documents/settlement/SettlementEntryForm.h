#pragma once

#include "common/entry/EntryListForm.h"
#include "documents/control/DocumentControlBase.h"
#include "documents/control/DocumentHost.h"
#include "documents/settlement/SettlementDocumentStore.h"
#include "documents/settlement/SettlementEntrySettings.h"

namespace qm::documents {

// The entry form of one kind of settlement document (receipts, payments, sales or purchase
// bills): the month's documents of the control's template that the user may change, on the
// entry list form. The form is the control's host: each template the control takes rebuilds the
// list. It alone prints: 打印 prints the document shown over a chosen range of pages.
class SettlementEntryForm : public common::EntryListForm<SettlementListRow, DocumentControlBase>, public DocumentHost {
    Q_OBJECT
public:
    ~SettlementEntryForm() override;

    const SettlementEntrySettings& settings() const { return m_settings; }

    // Opens at a document or in add mode: the list's document numbered `BianhaoID`, the last one
    // for an empty or zero id, or a new document when `AutoADD`.
    void SetDanJuID(const QString& BianhaoID, bool AutoADD);
    void RefreshDJ(const QString& Mbbh) override { refreshList(Mbbh); }
    // Saves the control's document: "ADD" as a new one, "Edit" over the one shown.
    bool DanjuSave(const QString& SaveBZ) { return save(SaveBZ); }

protected:
    explicit SettlementEntryForm(const SettlementEntrySettings& settings);

private:
    void leaveAuditMode() override;
    QVector<SettlementListRow> readList(const QString& code) override;
    std::optional<SettlementListRow> readStored(int key) override { return store().row(key); }
    db::ReadStamp readStamp(int key) override { return store().asRead(key); }
    common::StoreValue<QString> storeNew() override;
    common::StoreValue<QString> storeEdit(int key, const db::ReadStamp& read) override;
    common::StoreResult storeRemove(int key, const db::ReadStamp& read) override { return store().remove(key, context(), read); }
    int keyOf(const SettlementListRow& row) const override { return row.autoNum; }
    void setDateBox(bool enabled) override;
    void showInControl(int key) override;
    bool startNew(const QDate& date) override;
    bool setEditing(bool on) override;
    bool checkEntry() override;
    std::optional<int> chooseJump() override;
    void printShown() override;

    SettlementContext context() const;
    SettlementDocumentStore store() const;

    const SettlementEntrySettings& m_settings;
};

} // namespace qm::documents

extern template class qm::common::EntryListForm<qm::documents::SettlementListRow, qm::documents::DocumentControlBase>;

namespace qm::documents {

// The four forms, one default instance each.
class frmshiSKinput : public SettlementEntryForm {
    Q_OBJECT
public:
    frmshiSKinput() : SettlementEntryForm(SettlementEntrySettings::receipt()) {}
};

class frmshiFKinput : public SettlementEntryForm {
    Q_OBJECT
public:
    frmshiFKinput() : SettlementEntryForm(SettlementEntrySettings::payment()) {}
};

class frmyinSKinput : public SettlementEntryForm {
    Q_OBJECT
public:
    frmyinSKinput() : SettlementEntryForm(SettlementEntrySettings::salesBill()) {}
};

class frmyinFKinput : public SettlementEntryForm {
    Q_OBJECT
public:
    frmyinFKinput() : SettlementEntryForm(SettlementEntrySettings::purchaseBill()) {}
};

} // namespace qm::documents
