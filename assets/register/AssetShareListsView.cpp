/*
 * Builds a fixed panel of two disabled frames and fills it from a card. The two lists look at the
 * share models held as members, so show only replaces the rows and leaves the widgets as they are.
 * The use states are read from gSYZT once, in the constructor, so that list has to be filled
 * before the panel is made.
 */
#include "assets/register/AssetShareListsView.h"

#include "assets/register/AssetCard.h"
#include "core/SignInContext.h"
#include "platform/ui/NamedWidget.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableView>
#include <QVBoxLayout>

namespace qm::assets {

namespace {

// The view does not take ownership of the model; the caller keeps it.
QTableView* readOnlyList(QAbstractItemModel& model, const QString& name, QWidget* parent)
{
    auto* view = ui::named(new QTableView(parent), name);
    view->setModel(&model);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->verticalHeader()->hide();
    view->horizontalHeader()->setStretchLastSection(true);
    return view;
}

} // namespace

AssetShareListsView::AssetShareListsView(QWidget* parent) : QWidget(parent)
{
    Frame2[0] = ui::named(new QGroupBox(QStringLiteral("使用部门"), this), QStringLiteral("Frame2_0"));
    Frame2[1] = ui::named(new QGroupBox(QStringLiteral("折旧费用科目"), this), QStringLiteral("Frame2_1"));
    SYCombo = ui::named(new QComboBox(Frame2[0]), QStringLiteral("SYCombo"));
    // Added in list order, so the index of an entry is its use state code, which show relies on.
    for (const QString& name : gSYZT)
        SYCombo->addItem(name);
    BMList = readOnlyList(m_departments, QStringLiteral("BMList"), Frame2[0]);
    KMList = readOnlyList(m_accounts, QStringLiteral("KMList"), Frame2[1]);
    auto* departments = new QVBoxLayout(Frame2[0]);
    auto* state = new QHBoxLayout;
    state->addWidget(new QLabel(QStringLiteral("使用情况："), Frame2[0]));
    state->addWidget(SYCombo);
    departments->addLayout(state);
    departments->addWidget(BMList);
    (new QVBoxLayout(Frame2[1]))->addWidget(KMList);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(Frame2[0], 2);
    layout->addWidget(Frame2[1], 3);
    // Disabling a frame disables what is inside it, so the use state cannot be changed here
    // either.
    Frame2[0]->setEnabled(false);
    Frame2[1]->setEnabled(false);
}

// This name hides QWidget::show(), so a call without arguments does not compile on this class;
// setVisible(true) still works.
void AssetShareListsView::show(const AssetCard& card)
{
    // With three entries the codes 0 to 2 select one; others give -1, which leaves the box blank
    // instead of keeping the state of the card before.
    SYCombo->setCurrentIndex(card.useState >= 0 && card.useState < SYCombo->count() ? card.useState : -1);
    m_departments.setRows(card.departments);
    m_accounts.setRows(card.accounts);
}

} // namespace qm::assets
