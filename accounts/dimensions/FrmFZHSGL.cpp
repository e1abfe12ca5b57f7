/*
 * Edits one item table as a tree with boxes for number, name and remark, and serves different
 * tables with the same code. LoadGrid reads FL, Table and TableName to make the store and fill the
 * tree, so it comes before any button. An add starts in addClicked and an edit in refuseEdit; both
 * end in saveClicked, which writes to the store and then adjusts the single node concerned. A
 * delete asks the store both before and after the user's confirmation.
 */
#include "accounts/dimensions/FrmFZHSGL.h"

#include "common/widgets/TreePictures.h"
#include "common/widgets/KeyedTree.h"
#include "accounts/dimensions/ItemTableStore.h"
#include "core/ColumnLimit.h"
#include "core/SignInContext.h"
#include "platform/ui/KeyedToolBar.h"
#include "platform/ui/Messages.h"
#include "platform/ui/WindowRegistry.h"

#include <QFormLayout>
#include <QLineEdit>

namespace qm::accounts {

namespace {

// Compared with FL in LoadGrid, so the caller has to set exactly this text to open a grouping
// table.
const QString kGrouping = QStringLiteral("统计分组");

} // namespace

FrmFZHSGL::FrmFZHSGL()
{
    setObjectName(QStringLiteral("FrmFZHSGL"));
    buildToolBar();
    QFormLayout* form = buildTreeAndFrame({common::TreePictures::root(), common::TreePictures::group()});
    form->addRow(QStringLiteral("说明："), TxtPro[2]);
    finishLayout();
}

FrmFZHSGL::~FrmFZHSGL() = default;

void FrmFZHSGL::LoadGrid()
{
    setWindowTitle(FL + QLatin1Char('-') + TableName);
    // A new store replaces the old one on each load, bound to the present Table. Its last argument
    // is false for 统计分组 and true for any other FL.
    m_store = std::make_unique<ItemTableStore>(*gConn, Table, FL != kGrouping);
    // The limits are set here and not in the constructor, because the column lengths depend on
    // Table, which is unknown until now.
    core::limitToColumns(*gConn, Table, {{TxtPro[1], "Name"}, {TxtPro[2], "BeiZhu"}});
    beginLoad(gYearText + TableName, RootPicture);
    for (const ItemTableStore::Item& item : m_store->tree())
        addNode(item.id, item.name, ItemPicture, keyOf(item.parent));
    endLoad();
}

// The boxes show the item of the node; they stay as they are for the root or a vanished row.
void FrmFZHSGL::showItem(QTreeWidgetItem* node)
{
    const int id = idOf(node);
    // Number 0 stands for the root. The store is missing until LoadGrid has run, so a selection
    // before that is passed over.
    if (id == 0 || !m_store)
        return;
    const std::optional<QString> remark = m_store->remark(id);
    if (!remark)
        return;
    // The remark is read from the database for the node shown, because the tree holds no more than
    // number and name.
    TxtPro[0]->setText(QString::number(id));
    TxtPro[1]->setText(node->text(0));
    TxtPro[2]->setText(*remark);
}

// Opened on the projects, every button first sets the selected project's lock from voucher use.
void FrmFZHSGL::beforeButton(const QString&)
{
    // The root has number 0 and no lock to refresh, and before LoadGrid there is no store to ask.
    if (m_store && m_store->isProjects() && selectedId() > 0)
        m_store->refreshProjectLock(selectedId());
}

// The selected node becomes the parent of the new item. Both checks run before the boxes are
// touched, so a refusal leaves the item on show as it was.
void FrmFZHSGL::addClicked()
{
    QTreeWidgetItem* parent = selectedNode();
    if (const common::StoreResult free = m_store->checkChild(idOf(parent), parent->text(0)); !free) {
        ui::message(free.message, free.icon);
        return;
    }
    const int id = m_store->nextId();
    if (const common::StoreResult fits = ItemTableStore::checkNumber(id); !fits) {
        ui::message(fits.message, fits.icon);
        return;
    }
    // saveClicked reads the number back from this box, so what is shown is what gets stored.
    TxtPro[0]->setText(QString::number(id));
    TxtPro[1]->clear();
    TxtPro[2]->clear();
    enterEdit(Pending::Add);
    TxtPro[1]->setFocus();
}

// Settles whether an edit may begin and, if so, prepares it. A successful result means that
// m_loaded holds the row just read, which saveClicked depends on.
common::StoreResult FrmFZHSGL::refuseEdit(int id, const QString& text)
{
    if (common::StoreResult refusal = m_store->checkEdit(id, text); !refusal)
        return refusal;
    // The row can be gone although the check passed, so an empty read is refused as well, with the
    // number in the message.
    const std::optional<ItemTableStore::Item> read = m_store->item(id);
    if (!read)
        return common::StoreResult::refused(QStringLiteral("此编号") + QString::number(id)
                                            + QStringLiteral(" 已经不存在，请退出重试！"));
    // The boxes show the item as it stands now, which is what the save compares.
    m_loaded = *read;
    TxtPro[1]->setText(read->name);
    TxtPro[2]->setText(read->remark);
    return common::StoreResult::done();
}

bool FrmFZHSGL::saveClicked(Pending mark)
{
    const QString name = TxtPro[1]->text();
    // Trimming serves this test alone: a name of blanks is refused, but any other name is passed
    // on as typed.
    if (name.trimmed().isEmpty()) {
        warn(QStringLiteral("名称不能为空！"));
        return false;
    }
    const int id = TxtPro[0]->text().toInt();
    QTreeWidgetItem* node = selectedNode();
    if (mark == Pending::Add) {
        // The selection is still the node the add began on, so its number is the parent; under the
        // root that is 0.
        const common::StoreResult added = m_store->add(id, idOf(node), name, TxtPro[2]->text());
        if (added)
            addNode(id, name, ItemPicture, common::KeyedTree::key(node));
        else
            ui::message(added.message, added.icon);
        // An add leaves edit mode whether it was stored or refused; a refusal has been shown by
        // then.
        return true;
    }
    // A refused edit keeps the frame open with what was typed.
    const common::StoreResult edited = m_store->edit(m_loaded, name, TxtPro[2]->text());
    if (!edited) {
        ui::message(edited.message, edited.icon);
        return false;
    }
    node->setText(0, name);
    return true;
}

void FrmFZHSGL::deleteClicked()
{
    QTreeWidgetItem* node = selectedNode();
    const int id = idOf(node);
    if (id == 0)
        return;
    const QString text = node->text(0);
    // The store returns its reasons as a list, and the user sees them one after another. An empty
    // list means the delete may go on.
    const QStringList refusals = m_store->refuseDelete(id, text);
    for (const QString& refusal : refusals)
        warn(refusal);
    if (!refusals.isEmpty())
        return;
    // Read before the question so that remove can compare this state with the row as it stands
    // afterwards. If the row is already gone, the question is not asked.
    const std::optional<ItemTableStore::Item> read = m_store->item(id);
    if (!read || !confirm(QStringLiteral("您真的要删除 [") + text + QStringLiteral("] 吗？")))
        return;
    // Asked again under the lock: the item may have moved while the question was open.
    const QStringList stale = m_store->remove(*read, text);
    for (const QString& refusal : stale)
        warn(refusal);
    // The node goes just when remove reported nothing; otherwise the tree keeps it.
    if (stale.isEmpty())
        removeSelected();
}

void FrmFZHSGL::printClicked()
{
    printTree(gYearText + TableName + QStringLiteral(" 明细表"));
}

} // namespace qm::accounts
