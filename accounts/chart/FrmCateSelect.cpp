/*
 * Fills a tree with classes and accounts as the user opens nodes, and keeps the choose button in
 * step with the selected node. The constructor fixes the account set, Form_Load opens the matching
 * source and adds the root and the classes, and openNode then reads the levels below. Form_Load
 * has to run before a node is opened, because m_source is empty until then. Node keys carry one
 * leading character before the class ID or code, which is cut off again for queries.
 */
#include "accounts/chart/FrmCateSelect.h"

#include "accounts/chart/AccountPickerSource.h"
#include "common/widgets/TreePictures.h"
#include "common/widgets/KeyedTree.h"
#include "core/DataConnection.h"
#include "core/SignInContext.h"
#include "platform/db/DbError.h"
#include "platform/ui/HandlerGuard.h"

#include <QPushButton>

namespace qm::accounts {

namespace {

// Stops the load with an error when no previous-year set is open, before the tree gets a node.
db::Connection& previousYearConnection()
{
    if (!gConnWN)
        throw db::DbError(db::DbError::kGenericFailure, QStringLiteral("往年账套没有打开。"));
    return *gConnWN;
}

} // namespace

FrmCateSelect::FrmCateSelect() : FrmCateSelect(AccountSet::Current)
{
}

FrmCateSelect::FrmCateSelect(AccountSet set)
    : common::TreePicker(set == AccountSet::Current ? QStringLiteral("FrmCateSelect") : QStringLiteral("FrmCateSelect_WN"),
                         QStringLiteral("科目选择")),
      m_set(set)
{
    // The order follows the Picture enum, whose values tell the node kinds apart later.
    CateTree->setPictures({common::TreePictures::root(), common::TreePictures::accountClass(),
                           common::TreePictures::detailAccount(), common::TreePictures::summaryAccount()});
    connect(CateTree, &QTreeWidget::currentItemChanged, this, ui::guarded(this, &FrmCateSelect::updateChooseButton));
}

// Defined here, where AccountPickerSource is a complete type, as the unique_ptr needs to delete
// it.
FrmCateSelect::~FrmCateSelect() = default;

void FrmCateSelect::Form_Load()
{
    if (m_set == AccountSet::Current)
        m_source = std::make_unique<AccountPickerSource>(core::SharedConnection(), gYearText);
    else
        m_source = std::make_unique<AccountPickerSource>(previousYearConnection(), gYearTextWN);
    QTreeWidgetItem* root = CateTree->add(common::KeyedTree::kRootKey, m_source->rootText(), RootPicture);
    // Class 2 gets the key K2, and addAccounts reads the 2 back from it.
    for (const AccountClass& c : m_source->classes())
        CateTree->add(QStringLiteral("K%1").arg(c.id), c.name, ClassPicture, common::KeyedTree::kRootKey);
    startAt(root);
}

bool FrmCateSelect::isAccount(const QTreeWidgetItem* node) const
{
    const int picture = common::KeyedTree::picture(node);
    return picture == DetailPicture || picture == SummaryPicture;
}

// A click makes the node the one the typed search works in; its accounts are read the first
// time it is opened.
void FrmCateSelect::openNode(QTreeWidgetItem* node)
{
    // A node with children isn't read again; one that turned out empty is queried at each opening.
    const int picture = common::KeyedTree::picture(node);
    if (picture == ClassPicture && node->childCount() == 0) {
        addAccounts(node, true);
    } else if (isAccount(node)) {
        setCodePrefix(common::KeyedTree::key(node));
        if (node->childCount() == 0)
            addAccounts(node, false);
    }
    // Adding children doesn't move the selection, so the button is worked out again: a detail
    // account that has just gained sub-accounts must switch it off.
    updateChooseButton();
}

void FrmCateSelect::addAccounts(QTreeWidgetItem* under, bool classNode)
{
    const QString key = common::KeyedTree::key(under);
    const QVector<AccountNode> accounts =
        classNode ? m_source->firstLevel(key.mid(1).toInt())
                  : m_source->children(key.mid(1), common::TreePickerSearch::TagRead(0, common::KeyedTree::tag(under)).toInt());
    for (const AccountNode& a : accounts) {
        if (QTreeWidgetItem* node = CateTree->add(a.key, a.text, a.detail ? DetailPicture : SummaryPicture, key))
            common::KeyedTree::setTag(node, a.tag());
    }
    if (!accounts.isEmpty())
        under->setExpanded(true);
}

// Enabled exactly on a detail account without sub-accounts, wherever the selection came from.
void FrmCateSelect::updateChooseButton()
{
    const QTreeWidgetItem* node = CateTree->selectedNode();
    Command1[0]->setEnabled(node && common::KeyedTree::picture(node) == DetailPicture && node->childCount() == 0);
}

} // namespace qm::accounts
