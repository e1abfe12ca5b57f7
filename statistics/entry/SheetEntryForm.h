#pragma once

#include "common/entry/EntryListForm.h"
#include "statistics/entry/SheetEntrySetting.h"
#include "statistics/entry/SheetStore.h"
#include "statistics/sheet/SheetControlBase.h"
#include "statistics/sheet/SheetHost.h"

namespace qm::statistics {

// The entry form of the statistical sheets of one layout: the sheets of the control's table type
// from January to the business month, on the entry list form. The form is its control's host:
// each type the control binds rebuilds the list. 打印 does nothing here.
class SheetEntryForm : public common::EntryListForm<SheetListRow, SheetControlBase>, public SheetHost {
    Q_OBJECT
public:
    ~SheetEntryForm() override;

    const SheetEntrySetting& setting() const { return m_setting; }

    // With `startNew` the command 增加; otherwise the listed sheet whose key is `key`, the last one
    // for a key of value 0 or a key not listed.
    void SetBaoBaoID(const QString& key, bool startNew);
    void RefreshBB(const QString& Mbbh) override { refreshList(Mbbh); }
    // Saves the control's sheet: "ADD" as a new one, "Edit" over the one shown.
    bool BaoBiaoSave(const QString& SaveBZ) { return save(SaveBZ); }

protected:
    explicit SheetEntryForm(const SheetEntrySetting& setting);

private:
    QVector<SheetListRow> readList(const QString& code) override { return store().entryList(code, gWorkDate); }
    std::optional<SheetListRow> readStored(int key) override { return store().header(key); }
    db::ReadStamp readStamp(int key) override { return store().asRead(key); }
    common::StoreValue<QString> storeNew() override;
    common::StoreValue<QString> storeEdit(int key, const db::ReadStamp& read) override;
    common::StoreResult storeRemove(int key, const db::ReadStamp& read) override { return store().remove(key, read); }
    int keyOf(const SheetListRow& row) const override { return row.key; }
    void setDateBox(bool enabled) override;
    void showInControl(int key) override;
    bool startNew(const QDate& date) override;
    bool setEditing(bool on) override;
    bool checkEntry() override;
    std::optional<int> chooseJump() override;

    SheetStore store() const;

    const SheetEntrySetting& m_setting;
};

} // namespace qm::statistics

extern template class qm::common::EntryListForm<qm::statistics::SheetListRow, qm::statistics::SheetControlBase>;

namespace qm::statistics {

// The three forms, one default instance each.
class frmsldgHHBinput : public SheetEntryForm {
    Q_OBJECT
public:
    frmsldgHHBinput() : SheetEntryForm(SheetEntrySetting::mixed()) {}
};

class frmsldgZYBinput : public SheetEntryForm {
    Q_OBJECT
public:
    frmsldgZYBinput() : SheetEntryForm(SheetEntrySetting::free()) {}
};

class frmsldgGDBinput : public SheetEntryForm {
    Q_OBJECT
public:
    frmsldgGDBinput() : SheetEntryForm(SheetEntrySetting::fixed()) {}
};

} // namespace qm::statistics
