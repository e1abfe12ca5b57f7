/*
 * Shows a list's columns as checkable entries and saves the ticks when the window closes. The
 * constructor only builds the window; Form_Load must be called once afterwards to fill it and to
 * keep the layout as read. Form_Unload gathers the ticks by field and passes them with that layout
 * to ListLayout::save.
 */
#include "common/lists/ListLayoutDialog.h"

#include "common/widgets/PickerDialog.h"
#include "core/DataConnection.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Twips.h"

#include <QCloseEvent>
#include <QListWidget>
#include <QVBoxLayout>

namespace qm::common {

ListLayoutDialog::ListLayoutDialog(ListLayoutSource source, const QString& objectName) : m_source(std::move(source))
{
    setObjectName(objectName);
    setWindowTitle(QStringLiteral("设置"));
    setWindowFlags(Qt::Dialog | Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    applyPickerLook(*this);
    CateFieldList = new QListWidget(this);
    CateFieldList->setObjectName(QStringLiteral("CateFieldList"));
    CateFieldList->setFont(ui::documentedFont(QStringLiteral("新宋体"), 10.5));
    // The entries flow in two columns.
    CateFieldList->setFlow(QListView::TopToBottom);
    CateFieldList->setWrapping(true);
    CateFieldList->setResizeMode(QListView::Adjust);
    // Each entry gets a little under half the window's width so that two columns fit: at 15 twips
    // a pixel, 4380 twips are 292 pixels and an entry is 292 / 2 - 4 = 142 wide.
    CateFieldList->setGridSize(QSize(ui::twips(4380) / 2 - 4, CateFieldList->fontMetrics().height() + 8));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(CateFieldList);
    setFixedSize(ui::twips(4380), ui::twips(3255));
}

void ListLayoutDialog::Form_Load()
{
    const std::optional<QVector<ListColumn>> layout = ListLayout(core::SharedConnection(), m_source).load();
    if (!layout) {
        ui::message(ListLayout::kNoLayout, ui::Icon::Exclamation);
        return;
    }
    m_read = *layout;
    for (const ListColumn& c : *layout) {
        auto* entry = new QListWidgetItem(c.title, CateFieldList);
        entry->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
        entry->setCheckState(c.shown ? Qt::Checked : Qt::Unchecked);
        // Grows in step with the entries: entry i belongs to m_fields[i], so the list must not be
        // sorted or reordered.
        m_fields << c.field;
    }
}

void ListLayoutDialog::Form_Unload()
{
    // One close can arrive here twice, since QDialog::closeEvent calls reject() on a visible
    // dialog and both overrides save.
    if (m_saved)
        return;
    // Set before the save, so a refused save is reported once and not tried again.
    m_saved = true;
    QMap<QString, bool> shown;
    for (int i = 0; i < CateFieldList->count(); ++i)
        shown.insert(m_fields.value(i), CateFieldList->item(i)->checkState() == Qt::Checked);
    const StoreResult r = ListLayout(core::SharedConnection(), m_source).save(m_read, shown);
    if (!r)
        ui::message(r.message, r.icon);
}

// Every close writes the ticks back: the dialog has no other way to save.
void ListLayoutDialog::closeEvent(QCloseEvent* event)
{
    // Form_Unload returns no result, so the dialog closes even when the save was refused.
    Form_Unload();
    QDialog::closeEvent(event);
}

void ListLayoutDialog::reject()
{
    Form_Unload();
    QDialog::reject();
}

} // namespace qm::common
