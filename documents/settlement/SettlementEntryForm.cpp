#include "documents/settlement/SettlementEntryForm.h"

#include "core/DataConnection.h"
#include "core/DocumentPrint.h"
#include "core/SignInContext.h"
#include "documents/common/BillTypeRecord.h"
#include "documents/control/DocumentKind.h"
#include "documents/dialogs/FrmPJInputJump.h"
#include "documents/dialogs/FrmPJInputPrint.h"
#include "documents/settlement/SettlementDocument.h"
#include "platform/ui/WindowRegistry.h"

#include <utility>

template class qm::common::EntryListForm<qm::documents::SettlementListRow, qm::documents::DocumentControlBase>;

namespace qm::documents {

using common::EntryFormKind;
using common::EntryListForm;

namespace {

EntryFormKind formKind(const SettlementEntrySettings& settings)
{
    return {settings.className,
            settings.caption,
            QStringLiteral("单据"),
            BillTypeRecord::masterTable(settings.kind.side),
            BillTypeRecord::lineTable(settings.kind.side),
            QStringLiteral("DanJu"),
            QSize(1000, 680),
            false,
            true};
}

} // namespace

SettlementEntryForm::SettlementEntryForm(const SettlementEntrySettings& settings)
    : EntryListForm(formKind(settings), settings.makeControl), m_settings(settings)
{
    control().setHost(this);
}

SettlementEntryForm::~SettlementEntryForm() = default;

void SettlementEntryForm::leaveAuditMode()
{
    gDJAuditMode = false;
    EntryListForm::leaveAuditMode();
}

void SettlementEntryForm::SetDanJuID(const QString& BianhaoID, bool AutoADD)
{
    qsizetype digits = 0;
    while (digits < BianhaoID.size() && BianhaoID[digits].isDigit())
        ++digits;
    openAt(AutoADD, BianhaoID.left(digits).toLongLong() == 0, rowOfNumber(BianhaoID.trimmed()));
}

SettlementContext SettlementEntryForm::context() const
{
    return {control().Mbbh(), gWorkDate, gUserCode};
}

SettlementDocumentStore SettlementEntryForm::store() const
{
    return SettlementDocumentStore(core::SharedConnection(), m_settings.kind.side);
}

QVector<SettlementListRow> SettlementEntryForm::readList(const QString& code)
{
    return store().list({code, gWorkDate, gUserCode});
}

common::StoreValue<QString> SettlementEntryForm::storeNew()
{
    common::StoreValue<SettlementDocumentStore::Saved> saved = store().add(SettlementDocument::fromControl(control()), context());
    if (!saved)
        return common::StoreValue<QString>::refused(std::move(saved.result));
    return common::StoreValue<QString>::done(std::move(saved.value.number));
}

common::StoreValue<QString> SettlementEntryForm::storeEdit(int key, const db::ReadStamp& read)
{
    return store().edit(key, SettlementDocument::fromControl(control()), context(), read);
}

void SettlementEntryForm::setDateBox(bool enabled)
{
    control().setTPzdrq(enabled);
}

void SettlementEntryForm::showInControl(int key)
{
    control().SetDisplayDanJu(key);
}

bool SettlementEntryForm::startNew(const QDate& date)
{
    control().AddNewDanju(date);
    return true;
}

bool SettlementEntryForm::setEditing(bool on)
{
    return control().EditDanju(on);
}

bool SettlementEntryForm::checkEntry()
{
    return control().Checkdanju();
}

std::optional<int> SettlementEntryForm::chooseJump()
{
    FrmPJInputJump& dialog = ui::form<FrmPJInputJump>();
    dialog.setWindowTitle(m_settings.jumpCaption);
    dialog.Biaoname = m_settings.kind.side;
    dialog.Mbbh = control().Mbbh();
    ui::showModal(dialog);
    const std::optional<core::DocumentKey> chosen = dialog.SelFlag ? dialog.result() : std::nullopt;
    ui::unload<FrmPJInputJump>();
    if (!chosen)
        return std::nullopt;
    return chosen->autoNum;
}

void SettlementEntryForm::printShown()
{
    if (listed().isEmpty() || !shown()) {
        warn(QStringLiteral("当前无可打印的单据！"));
        return;
    }
    const core::DocumentToPrint document{
        {m_settings.kind.side, shown()->autoNum, shown()->billType}, shown()->number, shown()->date, gDocTitle};
    FrmPJInputPrint& range = ui::form<FrmPJInputPrint>();
    range.BT = QStringLiteral("票据打印范围");
    range.Document = document.key;
    ui::showModal(range);
    const bool chosen = range.SelOK;
    const bool allPages = range.allPages();
    const int first = range.firstPage();
    const int last = range.lastPage();
    ui::unload<FrmPJInputPrint>();
    if (chosen)
        core::PrintDocuments(document, allPages, first, last);
}

} // namespace qm::documents
