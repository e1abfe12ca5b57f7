/*
 * Shows the control accounts with their partner sub-accounts in a tree next to a list of partners,
 * and opens or closes a partner's sub-account under the chosen account. A click in the tree or the
 * list works out anew which buttons apply: opening needs a control account and a selected partner,
 * closing needs a sub-account. Both go through PartnerSubAccounts first, and the tree changes only
 * if the store agreed. A node's key is "K" followed by the account code, so the code is read back
 * by dropping the first character. loadTree() fills only the tree; the list is kept up to date by
 * calls from outside.
 */
#include "accounts/partners/PartnerOpenTab.h"

#include "common/widgets/TreePictures.h"
#include "common/widgets/KeyedTree.h"
#include "accounts/partners/PartnerRegister.h"
#include "accounts/partners/PartnerSubAccounts.h"
#include "core/CodeHelpers.h"
#include "core/SignInContext.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/Messages.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace qm::accounts {

namespace {

// Numbered from 1 in the order given to setPictures(). The picture also serves as the node's kind,
// which the click handler, attach() and detach() test.
enum Picture { ControlPicture = 1, SubPicture = 2, RootPicture = 3 };

} // namespace

PartnerOpenTab::PartnerOpenTab(QWidget* parent) : QWidget(parent)
{
    auto* treeLabel = new QLabel(QStringLiteral("往来单位科目明细"), this);
    treeLabel->setObjectName(QStringLiteral("Label2"));
    WldwCate = new common::KeyedTree(this);
    WldwCate->setObjectName(QStringLiteral("WldwCate"));
    WldwCate->setPictures(
        {common::TreePictures::summaryAccount(), common::TreePictures::detailAccount(), common::TreePictures::root()});
    connect(WldwCate, &QTreeWidget::itemClicked, this,
            ui::guarded(this, [this](QTreeWidgetItem* node) { WldwCate_NodeClick(node); }));
    // itemClicked doesn't report moves made with the keyboard, so these are led to the same
    // handler to keep the buttons right.
    connect(WldwCate, &common::KeyedTree::keyboardMove, this,
            ui::guarded(this, [this](QTreeWidgetItem* node) { WldwCate_NodeClick(node); }));

    auto* buttons = new QVBoxLayout;
    const char16_t* captions[] = {u"<", u">", u"<<", u">>"};
    const char16_t* tips[] = {u"开户", u"消户", u"全部开户", u"全部取消"};
    for (int i = 0; i < 4; ++i) {
        CMDkh[i] = new QPushButton(QString::fromUtf16(captions[i]), this);
        CMDkh[i]->setObjectName(QStringLiteral("CMDkh_%1").arg(i));
        CMDkh[i]->setToolTip(QString::fromUtf16(tips[i]));
        connect(CMDkh[i], &QPushButton::clicked, this, ui::guarded(this, [this, i] { CMDkh_Click(i); }));
        buttons->addWidget(CMDkh[i]);
    }
    buttons->addStretch();

    auto* listLabel = new QLabel(QStringLiteral("往来单位明细表"), this);
    listLabel->setObjectName(QStringLiteral("Label3"));
    tFind = new QLineEdit(this);
    tFind->setObjectName(QStringLiteral("tFind"));
    connect(tFind, &QLineEdit::textChanged, this, ui::guarded(this, [this] { tFind_Change(); }));
    cmdFind = new QPushButton(QStringLiteral("查找"), this);
    cmdFind->setObjectName(QStringLiteral("cmdFind"));
    cmdFind->setToolTip(QStringLiteral("条件不发生改变时,可继续查找下一个批配项"));
    connect(cmdFind, &QPushButton::clicked, this, ui::guarded(this, [this] { cmdFind_Click(); }));
    DwList = new QListWidget(this);
    DwList->setObjectName(QStringLiteral("DwList"));
    connect(DwList, &QListWidget::itemClicked, this, ui::guarded(this, [this] { DwList_Click(); }));

    auto* layout = new QGridLayout(this);
    layout->addWidget(treeLabel, 0, 0);
    layout->addWidget(WldwCate, 1, 0, 2, 1);
    layout->addLayout(buttons, 1, 1, 2, 1);
    layout->addWidget(listLabel, 0, 2, 1, 2);
    layout->addWidget(tFind, 1, 2);
    layout->addWidget(cmdFind, 1, 3);
    layout->addWidget(DwList, 2, 2, 1, 2);
    layout->setColumnStretch(0, 3);
    layout->setColumnStretch(2, 2);
}

void PartnerOpenTab::loadTree()
{
    WldwCate->removeAll();
    // The root comes first, then the control accounts, then the sub-accounts, because each node is
    // added under a parent that has to exist already.
    WldwCate->add(common::KeyedTree::kRootKey, QStringLiteral("往来单位科目"), RootPicture);
    PartnerSubAccounts subs(*gConn);
    for (const ControlAccount& c : subs.controlAccounts())
        WldwCate->add(QStringLiteral("K") + c.code, c.code + u' ' + c.name, ControlPicture, common::KeyedTree::kRootKey);
    for (const PartnerSubAccount& s : subs.subAccounts()) {
        // The lookup below works only if this key has the same form as the keys the control
        // accounts were added with.
        const QString parent = core::ParentNodeKey(s.code);
        // A partner leaf whose parent is no control account hangs under the root.
        WldwCate->add(QStringLiteral("K") + s.code, s.partnerName, SubPicture,
                      WldwCate->node(parent) ? parent : common::KeyedTree::kRootKey);
    }
    WldwCate->node(common::KeyedTree::kRootKey)->setExpanded(true);
    // No node has been clicked in the rebuilt tree yet, so neither kind of action applies.
    setAttachButtons(false, false);
}

void PartnerOpenTab::clearPartners()
{
    DwList->clear();
    m_findNew = false;
}

void PartnerOpenTab::addPartner(const Partner& partner)
{
    auto* item = new QListWidgetItem(partner.name, DwList);
    // The id travels with the entry, since the visible text is only the name; DwList_Click() and
    // attach() read it back from here.
    item->setData(Qt::UserRole, partner.id);
}

void PartnerOpenTab::renamePartner(const QString& oldName, const QString& newName)
{
    // The entry is found by its exact old name. Only the first match is changed, and a name that
    // isn't listed is ignored.
    const auto entries = DwList->findItems(oldName, Qt::MatchExactly);
    if (!entries.isEmpty())
        entries.first()->setText(newName);
}

void PartnerOpenTab::removePartner(const QString& name)
{
    const auto entries = DwList->findItems(name, Qt::MatchExactly);
    // Deleting a QListWidgetItem also takes it out of its list.
    if (!entries.isEmpty())
        delete entries.first();
}

void PartnerOpenTab::tFind_Change()
{
    m_findNew = true;
}

void PartnerOpenTab::cmdFind_Click()
{
    QStringList entries;
    for (int i = 0; i < DwList->count(); ++i)
        entries << DwList->item(i)->text();
    // With the same text and row 4 current the search goes on at row 5; after a change of text, or
    // with no current row, it begins at 0.
    const int from = m_findNew || DwList->currentRow() < 0 ? 0 : DwList->currentRow() + 1;
    m_findNew = false;
    const int found = PartnerRegister::findEntry(entries, tFind->text(), from);
    // Without a further match the current row stays where it is.
    if (found < 0)
        return;
    DwList->setCurrentRow(found);
    DwList->scrollToItem(DwList->item(found), QAbstractItemView::PositionAtTop);
    // setCurrentRow() doesn't emit itemClicked, so the click handler has to be called by hand.
    DwList_Click();
}

QTreeWidgetItem* PartnerOpenTab::selectedNode() const
{
    return WldwCate->selectedNode();
}

void PartnerOpenTab::setAttachButtons(bool attachOn, bool detachOn)
{
    CMDkh[0]->setEnabled(attachOn);
    CMDkh[2]->setEnabled(attachOn);
    CMDkh[1]->setEnabled(detachOn);
    CMDkh[3]->setEnabled(detachOn);
}

void PartnerOpenTab::WldwCate_NodeClick(QTreeWidgetItem* node)
{
    // A null node gets 0, which is none of the pictures, so all the buttons go off.
    const int picture = node ? common::KeyedTree::picture(node) : 0;
    // An entry can be current without being selected, so both are required before a partner counts
    // as chosen.
    setAttachButtons(picture == ControlPicture && DwList->currentItem() && DwList->currentItem()->isSelected(),
                     picture == SubPicture);
}

void PartnerOpenTab::DwList_Click()
{
    QListWidgetItem* item = DwList->currentItem();
    if (!item)
        return;
    // Read again by id, because the partner may have been deleted since the list was filled.
    const std::optional<Partner> partner = PartnerRegister(*gConn).partner(item->data(Qt::UserRole).toInt());
    if (!partner) {
        ui::message(PartnerSubAccounts::kPartnerGone, ui::Icon::Exclamation);
        emit partnerGone();
        // Nothing may follow the signal here: a listener can reload the list, and item would then
        // point to a deleted entry.
        return;
    }
    DwList->setProperty("Tag", partner->zjm);
    // The chosen partner affects the buttons as well, so the tree's handler runs again for the
    // node already selected.
    if (QTreeWidgetItem* node = selectedNode())
        WldwCate_NodeClick(node);
}

void PartnerOpenTab::CMDkh_Click(int index)
{
    if (index == 0)
        attach();
    else if (index == 1)
        detach();
}

void PartnerOpenTab::attach()
{
    QTreeWidgetItem* node = selectedNode();
    QListWidgetItem* item = DwList->currentItem();
    if (!node || !item || common::KeyedTree::picture(node) != ControlPicture)
        return;
    // Drops the leading "K": the key "K1131" gives the code 1131.
    const QString control = common::KeyedTree::key(node).mid(1);
    const auto attached = PartnerSubAccounts(*gConn).attach(control, item->data(Qt::UserRole).toInt(), item->text());
    if (!attached.result) {
        ui::message(attached.result.message, attached.result.icon);
        // This refusal is recognised by its text alone, so attach() in PartnerSubAccounts has to
        // answer with this very constant.
        if (attached.result.message == PartnerSubAccounts::kPartnerGone)
            emit partnerGone();
        return;
    }
    // The new account is added under the chosen node with the code the store returned, which
    // spares a reload of the tree.
    WldwCate->add(QStringLiteral("K") + attached.code, item->text(), SubPicture, common::KeyedTree::key(node));
    node->setExpanded(true);
}

void PartnerOpenTab::detach()
{
    QTreeWidgetItem* node = selectedNode();
    if (!node || common::KeyedTree::picture(node) != SubPicture)
        return;
    const QString code = common::KeyedTree::key(node).mid(1);
    PartnerSubAccounts subs(*gConn);
    // Checked before the question, so that the user isn't asked to confirm something that would be
    // refused. The detach further down can still refuse and is tested separately.
    if (const common::StoreResult used = subs.checkDetachable(code); !used) {
        ui::message(used.message, used.icon);
        return;
    }
    const QString controlText = node->parent() ? node->parent()->text(0) : QString();
    const ui::Answer answer = ui::message(QStringLiteral("您真的要 从 ") + controlText + QStringLiteral(" 科目中 删除 往来单位 [")
                                              + node->text(0) + QStringLiteral("] 吗?"),
                                          ui::Icon::Question, ui::Buttons::YesNo, ui::Answer::No);
    if (answer == ui::Answer::Yes) {
        if (const common::StoreResult removed = subs.detach({code, node->text(0)}); !removed)
            ui::message(removed.message, removed.icon);
        else
            WldwCate->removeNode(common::KeyedTree::key(node));
    }
    // Switched off whatever the answer was; the next click in the tree sets the buttons again.
    CMDkh[1]->setEnabled(false);
    CMDkh[3]->setEnabled(false);
}

} // namespace qm::accounts
