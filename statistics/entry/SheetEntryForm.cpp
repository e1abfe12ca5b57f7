/*
 * Connects the statistical sheets to the generic entry list form: the base calls the overrides
 * here, which pass screen work to the hosted control and storage to a SheetStore. A save takes the
 * sheet from the control, the part rules from the form's setting and, for an edit, the key and
 * read stamp from the base. Refusals go back to the base as store values.
 */
#include "statistics/entry/SheetEntryForm.h"

#include "core/DataConnection.h"
#include "core/NumberText.h"
#include "core/SignInContext.h"
#include "platform/ui/WindowRegistry.h"
#include "statistics/entry/FrmBBInputJump.h"

#include <limits>
#include <utility>

template class qm::common::EntryListForm<qm::statistics::SheetListRow, qm::statistics::SheetControlBase>;

namespace qm::statistics {

namespace {

common::EntryFormKind formKind(const SheetEntrySetting& setting)
{
    return {setting.className,
            setting.caption,
            QStringLiteral("报表"),
            QStringLiteral("sldgjichubiaoMaster"),
            QStringLiteral("sldgjichubiaoChild"),
            QStringLiteral("JCTJB"),
            QSize(1180, 760),
            true,
            setting.rowCommands};
}

} // namespace

SheetEntryForm::SheetEntryForm(const SheetEntrySetting& setting)
    : EntryListForm(formKind(setting), setting.makeControl), m_setting(setting)
{
    control().setHost(this);
}

SheetEntryForm::~SheetEntryForm() = default;

void SheetEntryForm::SetBaoBaoID(const QString& key, bool startNew)
{
    const double value = core::leadingNumber(key);
    // The range is tested before the cast because converting a double outside int is undefined.
    // "3000000000" is thus no key and gives row -1, the value for a key not listed, while the test
    // for 0 looks at the unconverted number.
    const bool asKey = value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max();
    openAt(startNew, value == 0, asKey ? rowOfKey(static_cast<int>(value)) : -1);
}

SheetStore SheetEntryForm::store() const
{
    // A store is made for each call over the shared connection, so nothing is kept in it between
    // two commands.
    return SheetStore(core::SharedConnection());
}

common::StoreValue<QString> SheetEntryForm::storeNew()
{
    common::StoreValue<SheetStore::Saved> saved = store().addSave(control().sheet(), m_setting.saveStrategy());
    if (!saved)
        return common::StoreValue<QString>::refused(std::move(saved.result));
    return common::StoreValue<QString>::done(std::move(saved.value.number));
}

common::StoreValue<QString> SheetEntryForm::storeEdit(int key, const db::ReadStamp& read)
{
    SheetModel sheet = control().sheet();
    // The key comes from the caller, so the save goes to that stored sheet whatever key the
    // control's copy carries.
    sheet.header.key = key;
    return store().editSave(sheet, m_setting.saveStrategy(), read);
}

void SheetEntryForm::setDateBox(bool enabled)
{
    control().setDTPBBrq(enabled);
}

void SheetEntryForm::showInControl(int key)
{
    control().SetDisplayBaoBiao(key);
}

// A fixed type without template rows is refused by the control with its message.
bool SheetEntryForm::startNew(const QDate& date)
{
    return control().AddNewbaobiao(date);
}

bool SheetEntryForm::setEditing(bool on)
{
    control().EditBaoBiao(on);
    return true;
}

bool SheetEntryForm::checkEntry()
{
    return control().CheckBaoBiao();
}

std::optional<int> SheetEntryForm::chooseJump()
{
    FrmBBInputJump& dialog = ui::form<FrmBBInputJump>();
    dialog.setWindowTitle(QStringLiteral("报表查询跳转"));
    dialog.mode = FrmBBInputJump::Mode::Entry;
    dialog.Mbbh = control().Mbbh();
    ui::showModal(dialog);
    // The choice is copied out while the dialog is still loaded; without SelFlag it counts as
    // cancelled, whatever the dialog holds.
    const std::optional<common::JumpEntry> chosen = dialog.SelFlag ? dialog.chosen() : std::nullopt;
    ui::unload<FrmBBInputJump>();
    if (!chosen)
        return std::nullopt;
    return chosen->autoNum;
}

} // namespace qm::statistics
