/*
 * Maintains a tree of asset categories, with name, salvage rate and depreciation method edited in
 * a frame beside it. Each node carries its method and rate as one text in its tag, which showItem
 * splits into the boxes again. For an edit, refuseEdit reads the category afresh and keeps it in
 * m_loaded, and saveClicked gives that to the store along with the new values. After a write the
 * single node is added, changed or removed, without loading the whole tree again. Form_Load has to
 * come first, since it creates the store and fills the list of methods.
 */
#include "assets/setup/FrmGDZClb.h"

#include "assets/setup/CategoryStore.h"
#include "common/masters/ItemTreeTable.h"
#include "common/widgets/KeyedTree.h"
#include "common/widgets/TreePictures.h"
#include "core/ColumnLimit.h"
#include "core/NumberText.h"
#include "core/SignInContext.h"
#include "platform/ui/KeyedToolBar.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

namespace qm::assets {

FrmGDZClb::FrmGDZClb()
{
    setObjectName(QStringLiteral("FrmGDZClb"));
    setWindowTitle(QStringLiteral("固定资产类别"));
    buildToolBar();
    // The Picture values count positions in this list from 1: CategoryPicture is the first and
    // RootPicture the third, so the order here and the enum belong together.
    QFormLayout* form =
        buildTreeAndFrame({common::TreePictures::group(), common::TreePictures::group(), common::TreePictures::root()});
    auto* rate = new QHBoxLayout;
    rate->addWidget(TxtPro[2]);
    // The percent sign is a label of its own, so the box holds the bare number.
    rate->addWidget(new QLabel(QStringLiteral("%"), FGrid));
    form->addRow(QStringLiteral("预计净残值率："), rate);
    ZJCombo = new QComboBox(FGrid);
    ZJCombo->setObjectName(QStringLiteral("ZJCombo"));
    form->addRow(QStringLiteral("折旧方法："), ZJCombo);
    finishLayout();
}

FrmGDZClb::~FrmGDZClb() = default;

void FrmGDZClb::Form_Load()
{
    m_store = std::make_unique<CategoryStore>(*gConn);
    core::limitToColumns(*gConn, QStringLiteral("GDZClbb"), {{TxtPro[1], "NAME"}});
    TxtPro[2]->setMaxLength(16);
    LoadGrid();
    // Clearing first keeps the methods from being listed twice if the form is loaded again. Index
    // -1 leaves no method chosen.
    ZJCombo->clear();
    ZJCombo->addItems(gZJFF);
    ZJCombo->setCurrentIndex(-1);
}

void FrmGDZClb::LoadGrid()
{
    beginLoad(gYearText + QStringLiteral("固定资产类别"), RootPicture);
    for (const AssetCategory& c : m_store->tree())
        addCategory(c.id, c.name, CategoryStore::defaultsText(c.method, c.rate), keyOf(c.parent));
    endLoad();
}

void FrmGDZClb::showItem(QTreeWidgetItem* node)
{
    // ID 0 is the root, which is no category, so the boxes keep what they showed.
    if (idOf(node) == 0)
        return;
    TxtPro[0]->setText(QString::number(idOf(node)));
    TxtPro[1]->setText(node->text(0));
    const QString defaults = common::KeyedTree::tag(node);
    // The text is split at its first dash: "abc-5" gives the method "abc" and the rate "5", while
    // "abc" alone gives a method and an empty rate box. A method name containing a dash would be
    // cut at that dash.
    const qsizetype dash = defaults.indexOf(u'-');
    TxtPro[2]->setText(dash < 0 ? QString() : defaults.mid(dash + 1));
    // findText returns -1 for a method that is not in the list, and the combo box then shows no
    // choice.
    ZJCombo->setCurrentIndex(ZJCombo->findText(dash < 0 ? defaults : defaults.left(dash), Qt::MatchExactly));
}

void FrmGDZClb::addCategory(int id, const QString& text, const QString& defaults, const QString& parentKey)
{
    // The tag is set only if addNode returned a node. It is the sole source of rate and method for
    // showItem, so every new node needs it.
    if (QTreeWidgetItem* node = addNode(id, text, CategoryPicture, parentKey))
        common::KeyedTree::setTag(node, defaults);
}

void FrmGDZClb::addClicked()
{
    QTreeWidgetItem* parent = selectedNode();
    // The selected node becomes the parent of the new category, so it is the one checked here. It
    // is used without a null test, which means that a node must be selected.
    if (const common::StoreResult refusal = m_store->refuseChild(idOf(parent), parent->text(0)); !refusal) {
        warn(refusal.message);
        return;
    }
    TxtPro[0]->setText(QString::number(m_store->nextId()));
    enterEdit(Pending::Add);
    // Only the name is cleared. The rate and method still showing become the starting values of
    // the new category.
    TxtPro[1]->clear();
    TxtPro[1]->setFocus();
}

// Does more than check: when the edit may start, it also sets m_loaded and refills the boxes.
// saveClicked depends on both.
common::StoreResult FrmGDZClb::refuseEdit(int id, const QString& text)
{
    if (common::StoreResult refusal = m_store->refuseEdit(id, text); !refusal)
        return refusal;
    const std::optional<AssetCategory> read = m_store->read(id);
    if (!read)
        return common::StoreResult::refused(common::ItemTreeTable::kGone);
    // The boxes show the category as it stands now, which is what the save compares.
    m_loaded = *read;
    TxtPro[1]->setText(read->name);
    // A category without a rate gets an empty box, which keeps it apart from a rate of 0.
    TxtPro[2]->setText(read->rate ? core::plainNumberText(*read->rate) : QString());
    ZJCombo->setCurrentIndex(ZJCombo->findText(read->method, Qt::MatchExactly));
    return common::StoreResult::done();
}

bool FrmGDZClb::saveClicked(Pending mark)
{
    // With no method chosen, an empty text goes to refuseBoxes, which judges the three inputs
    // before anything is written.
    const QString method = ZJCombo->currentIndex() < 0 ? QString() : ZJCombo->currentText();
    if (const common::StoreResult refusal = CategoryStore::refuseBoxes(TxtPro[1]->text(), TxtPro[2]->text(), method); !refusal) {
        warn(refusal.message);
        return false;
    }
    const int id = TxtPro[0]->text().toInt();
    const QString name = TxtPro[1]->text().trimmed();
    // For an add this node is the parent, for an edit it is the category itself. The calls below
    // differ accordingly.
    QTreeWidgetItem* node = selectedNode();
    const common::StoreResult refusal = mark == Pending::Add ? m_store->add(id, idOf(node), name, TxtPro[2]->text(), method)
                                                             : m_store->edit(m_loaded, name, TxtPro[2]->text(), method);
    if (!refusal) {
        warn(refusal.message);
        // An edit refused because the category moved keeps what was typed.
        return mark == Pending::Add;
    }
    // The defaults are read back so that the node shows what the table now holds, not what was
    // typed. If the category is already gone again, the tag becomes empty.
    const std::optional<AssetCategory> saved = m_store->read(id);
    const QString defaults = saved ? CategoryStore::defaultsText(saved->method, saved->rate) : QString();
    if (mark == Pending::Add) {
        addCategory(id, name, defaults, common::KeyedTree::key(node));
        // Opens the parent so that the new category is visible at once.
        node->setExpanded(true);
    } else {
        node->setText(0, name);
        common::KeyedTree::setTag(node, defaults);
    }
    return true;
}

void FrmGDZClb::deleteClicked()
{
    QTreeWidgetItem* node = selectedNode();
    const int id = idOf(node);
    // The root can't be deleted.
    if (id == 0)
        return;
    const QString text = node->text(0);
    // The category as the user is asked about it: one changed meanwhile is not deleted unseen.
    const std::optional<AssetCategory> asked = m_store->read(id);
    if (!confirm(QStringLiteral("您真的要删除 [") + text + QStringLiteral("] 吗？")))
        return;
    if (const common::StoreResult refusal = m_store->remove(id, asked, text); !refusal) {
        warn(refusal.message);
        return;
    }
    // The node goes only after the store has deleted the row, so a refusal leaves the tree as it
    // was.
    removeSelected();
}

void FrmGDZClb::printClicked()
{
    printTree(gYearText + QStringLiteral(" 固定资产类别 明细表"));
}

} // namespace qm::assets
