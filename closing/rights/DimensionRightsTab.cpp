/*
 * Builds a grid tab with a side panel where the items allowed to a user in one dimension are
 * ticked and saved. Picking a user, clicking a dimension or removing one leads to LoadItemList,
 * which fills the list and records in m_listed whose items they are. Ticking runs HSlist_Click,
 * which rebuilds the pending text in XDleibie0, and saving hands that text to the store. The save
 * goes by m_listed rather than the grid's current row, so m_listed must be set and cleared
 * together with the list.
 */
#include "closing/rights/DimensionRightsTab.h"

#include "closing/rights/RightsTabDesigns.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/Messages.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSet>
#include <QSignalBlocker>

namespace qm::closing {

DimensionRightsTab::DimensionRightsTab(DimensionRightsStore& store, QWidget* parent)
    : RightsTab(RightsTabDesigns::dimensions(), store, parent), m_dimensions(store)
{
    HSlist = new QListWidget(this);
    HSlist->setObjectName(QStringLiteral("HSlist"));
    XDleibie0 = new QLineEdit(this);
    XDleibie0->setObjectName(QStringLiteral("XDleibie(0)"));
    XDleibie0->hide();
    XDleibie1 = new QPlainTextEdit(this);
    XDleibie1->setObjectName(QStringLiteral("XDleibie(1)"));
    XDleibie1->setReadOnly(true);
    ComXDHSsave = new QPushButton(QStringLiteral("保存"), this);
    ComXDHSsave->setObjectName(QStringLiteral("ComXDHSsave"));
    ComXDHScancel = new QPushButton(QStringLiteral("取消"), this);
    ComXDHScancel->setObjectName(QStringLiteral("ComXDHScancel"));
    setSaveButtons(false);
    extraArea()->addWidget(new QLabel(QStringLiteral("限定辅助核算选项"), this), 0, 0, 1, 2);
    extraArea()->addWidget(HSlist, 1, 0, 1, 2);
    extraArea()->addWidget(XDleibie1, 2, 0, 1, 2);
    extraArea()->addWidget(ComXDHSsave, 3, 0);
    extraArea()->addWidget(ComXDHScancel, 3, 1);
    connect(Chosen, &ui::FlexGrid::click, this, ui::guarded(this, &DimensionRightsTab::FZHSQXJ_Click));
    // itemChanged fires for other data changes as well as ticks, so code that fills the list must
    // block its signals.
    connect(HSlist, &QListWidget::itemChanged, this, ui::guarded(this, &DimensionRightsTab::HSlist_Click));
    connect(ComXDHSsave, &QPushButton::clicked, this, ui::guarded(this, &DimensionRightsTab::ComXDHSsave_Click));
    connect(ComXDHScancel, &QPushButton::clicked, this, ui::guarded(this, &DimensionRightsTab::ComXDHScancel_Click));
}

GrantEntry DimensionRightsTab::shownHeld(const GrantEntry& held) const
{
    // Flag 1 becomes 是 and other text 否. shownList() turns 是 back into the flag when a save
    // compares the row, so both must use the same words.
    return {held.value(0), held.value(1), held.value(2) == QStringLiteral("1") ? QStringLiteral("是") : QStringLiteral("否"),
            held.value(3)};
}

void DimensionRightsTab::setSaveButtons(bool enabled)
{
    ComXDHSsave->setEnabled(enabled);
    ComXDHScancel->setEnabled(enabled);
}

void DimensionRightsTab::clearItems()
{
    {
        const QSignalBlocker quiet(HSlist);
        HSlist->clear();
    }
    XDleibie0->clear();
    XDleibie1->clear();
    setSaveButtons(false);
    m_listed = {};
}

// A pick and a removal show the items of the new current dimension, or none: a list loaded for
// another user or dimension never stays in view to be saved.
void DimensionRightsTab::userLoaded()
{
    if (Chosen->isEmpty())
        return clearItems();
    // Row 0 holds the headings. Making row 1 current keeps the grid in step with the items listed.
    Chosen->setRow(1);
    LoadItemList(1);
}

void DimensionRightsTab::entriesMoved(int index)
{
    // Index 2 is the "<" button. Additions return here, which leaves the listed items as they are.
    if (index != 2)
        return;
    if (Chosen->isEmpty())
        return clearItems();
    LoadItemList(Chosen->row());
}

void DimensionRightsTab::FZHSQXJ_Click()
{
    if (Chosen->isEmpty())
        return void(ui::message(QStringLiteral("无核算类型"), ui::Icon::Exclamation));
    // The cancel button comes here too: reloading the stored ticks drops the unsaved ones.
    LoadItemList(std::max(1, Chosen->row()));
}

void DimensionRightsTab::LoadItemList(int row)
{
    const QString dimension = Chosen->textMatrix(row, 0).trimmed();
    const QVector<int> stored = Chosen->cellAs<QVector<int>>(row, 3).value_or(QVector<int>{});
    // Ticks are matched by item ID, not by code text, so the width of the stored codes does not
    // matter.
    const QSet<int> ticked(stored.begin(), stored.end());
    clearItems();
    QVector<ItemEntry> items;
    try {
        items = m_dimensions.items(dimension);
    } catch (const std::exception& failure) {
        ui::showFailure(failure, this);
        // The panel was cleared above, so a failed read leaves no items and a blank m_listed,
        // which does not match a picked user.
        return;
    }
    {
        // Without this, HSlist_Click would run again and again over a half-filled list.
        const QSignalBlocker quiet(HSlist);
        for (const ItemEntry& e : items) {
            auto* item = new QListWidgetItem(e.text, HSlist);
            item->setData(Qt::UserRole, e.code);
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(ticked.contains(e.id) ? Qt::Checked : Qt::Unchecked);
        }
    }
    m_listed = {user(), dimension};
    // Stands in for the blocked signals and builds the pending list from the stored ticks.
    HSlist_Click();
}

void DimensionRightsTab::HSlist_Click()
{
    XDleibie0->clear();
    XDleibie1->clear();
    setSaveButtons(false);
    QString list;
    QString shown;
    for (int i = 0; i < HSlist->count(); ++i) {
        const QListWidgetItem* item = HSlist->item(i);
        if (item->checkState() != Qt::Checked)
            continue;
        // Ticked items 005012 and 005013 give "005012,005013,". The closing comma matters, as
        // ItemCodes::itemsOf drops what follows the last one.
        list += item->data(Qt::UserRole).toString() + QLatin1Char(',');
        shown += item->text().trimmed() + QStringLiteral("\r\n");
        setSaveButtons(true);
    }
    XDleibie0->setText(list);
    XDleibie1->setPlainText(shown);
}

int DimensionRightsTab::rowOf(const QString& dimension) const
{
    if (!Chosen->isEmpty())
        for (int r = 1; r < Chosen->rows(); ++r)
            if (Chosen->textMatrix(r, 0).trimmed() == dimension)
                return r;
    return -1;
}

void DimensionRightsTab::ComXDHSsave_Click()
{
    // Looked up again by code, since additions and sorting may have moved the row since its items
    // were listed. A different user gives -1.
    const int row = m_listed.user == user() ? rowOf(m_listed.dimension) : -1;
    if (Chosen->isEmpty() || row < 1)
        return void(ui::message(QStringLiteral("没有当前指定类型记录"), ui::Icon::Exclamation));
    const QString list = XDleibie0->text();
    common::StoreResult result;
    const bool saved = write([&] {
        // shownList(row) is read before the cells change, so the store receives the flag and list
        // the tab showed. A refusal has already reloaded the grid, so row may no longer fit.
        if (refused(result = m_dimensions.saveItems(m_listed.user, shownList(row), list)))
            return;
        // Both cells follow the stored state, because the next save passes them as what was shown.
        Chosen->setTextMatrix(row, 2, list.isEmpty() ? QStringLiteral("否") : QStringLiteral("是"));
        Chosen->setEntryCell(row, 3, list);
    });
    // write() returns true after a refusal as well, since nothing was thrown, so result is tested
    // too.
    if (saved && result && !list.isEmpty())
        ui::message(QStringLiteral("当前限定保存成功！"), ui::Icon::Exclamation);
}

} // namespace qm::closing
