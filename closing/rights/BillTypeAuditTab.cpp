/*
 * Edits, for one user, which makers' documents he audits in each chosen bill type. The stored list
 * sits as text in column 3 of the Chosen grid; LoadMakerList turns it into ticks in RYList, and
 * RYList_Click turns the ticks back into text in RYliebiao0, which Comsave_Click stores. Column 3
 * changes only after the store has accepted a save, so cancelling simply loads the ticks from it
 * again.
 */
#include "closing/rights/BillTypeAuditTab.h"

#include "closing/rights/RightsTabDesigns.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/Messages.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>

namespace qm::closing {

BillTypeAuditTab::BillTypeAuditTab(BillTypeRightsStore& store, QWidget* parent)
    : RightsTab(RightsTabDesigns::billTypesAudited(), store, parent), m_types(store)
{
    RYList = new QListWidget(this);
    RYList->setObjectName(QStringLiteral("RYList"));
    RYliebiao0 = new QLineEdit(this);
    RYliebiao0->setObjectName(QStringLiteral("RYliebiao(0)"));
    RYliebiao0->hide();
    RYliebiao1 = new QPlainTextEdit(this);
    RYliebiao1->setObjectName(QStringLiteral("RYliebiao(1)"));
    RYliebiao1->setReadOnly(true);
    Comsave = new QPushButton(QStringLiteral("保存"), this);
    Comsave->setObjectName(QStringLiteral("Comsave"));
    Comcancel = new QPushButton(QStringLiteral("取消"), this);
    Comcancel->setObjectName(QStringLiteral("Comcancel"));
    setSaveButtons(false);
    extraArea()->addWidget(new QLabel(QStringLiteral("被审核制单人选择"), this), 0, 0, 1, 2);
    extraArea()->addWidget(RYList, 1, 0, 1, 2);
    extraArea()->addWidget(RYliebiao1, 2, 0, 1, 2);
    extraArea()->addWidget(Comsave, 3, 0);
    extraArea()->addWidget(Comcancel, 3, 1);
    connect(Chosen, &ui::FlexGrid::click, this, ui::guarded(this, &BillTypeAuditTab::DJSHJ_Click));
    connect(RYList, &QListWidget::itemChanged, this, ui::guarded(this, &BillTypeAuditTab::RYList_Click));
    connect(Comsave, &QPushButton::clicked, this, ui::guarded(this, &BillTypeAuditTab::Comsave_Click));
    connect(Comcancel, &QPushButton::clicked, this, ui::guarded(this, &BillTypeAuditTab::Comcancel_Click));
}

// The flag is translated for display, but the fourth cell stays the raw maker list, because the
// click handlers and LoadMakerList work from column 3.
GrantEntry BillTypeAuditTab::shownHeld(const GrantEntry& held) const
{
    return {held.value(0), held.value(1), held.value(2) == QStringLiteral("1") ? QStringLiteral("是") : QStringLiteral("否"),
            held.value(3)};
}

void BillTypeAuditTab::setSaveButtons(bool enabled)
{
    Comsave->setEnabled(enabled);
    Comcancel->setEnabled(enabled);
}

// The signals are blocked so that emptying the list does not run RYList_Click; the state of the
// save buttons is therefore left as it was.
void BillTypeAuditTab::clearMakers()
{
    const QSignalBlocker quiet(RYList);
    RYList->clear();
    RYliebiao0->clear();
    RYliebiao1->clear();
}

void BillTypeAuditTab::userLoaded()
{
    // This lasts only for a user without types: otherwise LoadMakerList ends in RYList_Click,
    // which sets the buttons again from the ticks.
    setSaveButtons(true);
    if (Chosen->isEmpty())
        return clearMakers();
    // The row must be set before the load, since LoadMakerList takes the bill type from the
    // current row and only the ticks from its argument.
    Chosen->setRow(1);
    RYliebiao0->clear();
    RYliebiao1->clear();
    LoadMakerList(Chosen->textMatrix(1, 3));
}

// A removal leaves another type current: its makers are shown, so that no list loaded for the
// removed type is saved into it.
void BillTypeAuditTab::entriesMoved(int index)
{
    if (index != 2)
        return;
    if (Chosen->isEmpty())
        return clearMakers();
    LoadMakerList(Chosen->textMatrix(Chosen->row(), 3));
}

void BillTypeAuditTab::DJSHJ_Click()
{
    if (Chosen->isEmpty())
        return void(ui::message(QStringLiteral("无票据类型"), ui::Icon::Exclamation));
    RYliebiao0->clear();
    RYliebiao1->clear();
    LoadMakerList(Chosen->textMatrix(std::max(1, Chosen->row()), 3));
}

void BillTypeAuditTab::LoadMakerList(const QString& makers)
{
    const QString type = Chosen->textMatrix(std::max(1, Chosen->row()), 0).trimmed();
    // Each code is followed by a comma; a list written without the last one still names its
    // last maker, as the audit list's own reading of it does.
    const QStringList ticked = makers.split(QLatin1Char(','), Qt::SkipEmptyParts);
    {
        // Filling the list would emit itemChanged for the items as they are set up, and each
        // signal would run RYList_Click on a half-built list. The block ends with this scope, and
        // one explicit call afterwards brings the texts and buttons up to date.
        const QSignalBlocker quiet(RYList);
        RYList->setEnabled(true);
        RYList->clear();
        for (const QString& code : m_types.makersOf(type)) {
            // A maker code without a match in users() gets no item. A stored code that has no item
            // cannot be ticked, so it drops out of the list at the next save.
            for (const RightsUser& u : users()) {
                if (u.code != code)
                    continue;
                auto* item = new QListWidgetItem(code + QLatin1Char('\t') + u.name, RYList);
                item->setData(Qt::UserRole, code);
                item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
                item->setCheckState(ticked.contains(code) ? Qt::Checked : Qt::Unchecked);
            }
        }
    }
    RYList_Click();
}

// Rebuilds both texts from scratch on every change instead of adding or removing one code. With 01
// and 03 ticked out of three makers, RYliebiao0 becomes "01,03,". The buttons go off first and
// come on again at the first ticked item, so they stay off when nothing is ticked.
void BillTypeAuditTab::RYList_Click()
{
    RYliebiao0->clear();
    RYliebiao1->clear();
    setSaveButtons(false);
    QString list;
    QString shown;
    for (int i = 0; i < RYList->count(); ++i) {
        const QListWidgetItem* item = RYList->item(i);
        if (item->checkState() != Qt::Checked)
            continue;
        list += item->data(Qt::UserRole).toString() + QLatin1Char(',');
        shown += item->text().trimmed() + QStringLiteral("\r\n");
        setSaveButtons(true);
    }
    RYliebiao0->setText(list);
    RYliebiao1->setPlainText(shown);
}

void BillTypeAuditTab::Comsave_Click()
{
    if (Chosen->isEmpty() || Chosen->row() < 1)
        return void(ui::message(QStringLiteral("没有当前指定类型记录"), ui::Icon::Exclamation));
    const QList<int> rows = Chosen->selectedRows();
    const QString makers = RYliebiao0->text();
    // What the tab shows of each type is collected before the write, since the store compares it
    // with the stored rows and refuses the save if one has changed.
    QVector<ShownList> types;
    for (const int r : rows)
        types << shownList(r);
    common::StoreResult result;
    const bool saved = write([&] {
        if (refused(result = m_types.saveMakers(user(), types, makers)))
            return;
        // Reached only when the save was not refused. The cells must follow the store, because
        // column 3 is the source of the ticks at the next click and part of what a later save is
        // compared with.
        for (const int r : rows) {
            Chosen->setTextMatrix(r, 2, makers.isEmpty() ? QStringLiteral("否") : QStringLiteral("是"));
            Chosen->setTextMatrix(r, 3, makers);
        }
    });
    if (saved && result && !makers.isEmpty())
        for (qsizetype i = 0; i < rows.size(); ++i)
            ui::message(QStringLiteral("当前权限保存成功！"), ui::Icon::Exclamation);
}

} // namespace qm::closing
