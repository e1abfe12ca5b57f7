#include "documents/billtypes/FrmPiaojuLX.h"

#include "common/widgets/KeyedTree.h"
#include "core/CodeHelpers.h"
#include "core/DataConnection.h"
#include "documents/billtypes/BillTypeColumns.h"
#include "documents/billtypes/BillTypeStore.h"
#include "documents/billtypes/FrmMRpiaoju.h"
#include "documents/billtypes/FrmPiaojuLXChild.h"
#include "documents/billtypes/FrmpiaojurowListSet.h"
#include "platform/db/RowSet.h"
#include "platform/ui/Messages.h"
#include "platform/ui/WindowRegistry.h"

#include <QAction>
#include <QCheckBox>
#include <QMdiArea>   // WindowRegistry.h hands out a QPointer<QMdiArea>

namespace qm::documents {

using common::KeyedTree;

namespace {

const common::CodeTreeKind& billTypeKind()
{
    static const common::CodeTreeKind kind = {
        .objectName = QStringLiteral("FrmPiaojuLX"),
        .caption = QStringLiteral("应收(付)票据类型管理"),
        .treeName = QStringLiteral("RowTree"),
        .listName = QStringLiteral("rowList"),
        .rootCaption = QStringLiteral("应收(付)票据类型"),
        .buttons = {{"add", u"增加", u"增加票据类别"},
                    {"del", u"删除", u"删除票据类别"},
                    {"edit", u"编辑", u"编辑票据类别"}, ui::separator,
                    {"ref", u"刷新", u"刷新票据类别"}, ui::separator,
                    {"set", u"设置", u"设置票据类别显示内容"}, ui::separator,
                    {"copy", u"复制", u"复制次级全部票据类别"},
                    {"paste", u"粘贴", u"粘贴已复制的票据类别"}, ui::separator,
                    {"close", u"关闭", u"关闭当前窗口"}},
        .treeWidth = 4065,
        .listWidth = 12555,
        .width = 16665,
        .height = 9015,
        .titleRowHeight = 400,
        .layout = BillTypeColumns::listSource(),
        .nothingToAdd = QStringLiteral("您未选择要增加的上级类别!"),
        .nothingToEdit = QStringLiteral("您未选择要编辑的票据类型!"),
        .nothingToDelete = QStringLiteral("您未选择要删除的类别!"),
        .noChildUnderRoot = QStringLiteral("此 %1 下不能增加下级类别单据!"),
        .noChildUnderLeaf = QStringLiteral("此科目 [%1] 为明细类别，不能增加下级类别！"),
        .notACode = QStringLiteral("此 %1 类别不能%2!"),
    };
    return kind;
}

QVector<common::CodeTreeNode> billTypeNodes(const QVector<BillTypeNodeRow>& types)
{
    QVector<common::CodeTreeNode> out;
    out.reserve(types.size());
    for (const BillTypeNodeRow& t : types)
        out.append({t.code, t.name, t.detail});
    return out;
}

} // namespace

FrmPiaojuLX::FrmPiaojuLX() : CodeTreeWindow(billTypeKind()), RowTree(tree()), rowList(list()) {}

FrmPiaojuLX::~FrmPiaojuLX() = default;

void FrmPiaojuLX::openData()
{
    m_store = std::make_unique<BillTypeStore>(core::SharedConnection());
}

QVector<common::CodeTreeClass> FrmPiaojuLX::classes()
{
    QVector<common::CodeTreeClass> out;
    for (const auto& [id, name] : m_store->classes())
        out.append({id, name});
    return out;
}

QVector<common::CodeTreeNode> FrmPiaojuLX::firstLevel(int classId)
{
    return billTypeNodes(m_store->firstLevelTypes(classId));
}

QVector<common::CodeTreeNode> FrmPiaojuLX::below(const QString& code)
{
    return billTypeNodes(m_store->lowerTypes(code));
}

db::RowSet FrmPiaojuLX::listRows(const common::CodeTreeSelection& selection, const QStringList& fields)
{
    switch (selection.level) {
    case common::CodeTreeSelection::Root: return m_store->list({}, fields);
    case common::CodeTreeSelection::Class: return m_store->list({BillTypeSelection::Class, selection.classId, {}}, fields);
    default: return m_store->list({BillTypeSelection::Type, 0, selection.code}, fields);
    }
}

db::RowSet FrmPiaojuLX::listRow(const QString& code, const QStringList& fields)
{
    return m_store->listOne(code, fields);
}

common::StoreResult FrmPiaojuLX::removeCode(const QString& code, const std::function<bool(const QString&)>& ask)
{
    return m_store->remove(code, ask);
}

bool FrmPiaojuLX::takesChildren(const QString& parentCode, bool fromList)
{
    if (parentCode.isEmpty())
        return true;
    const std::optional<BillTypeNodeRow> parent = m_store->find(parentCode);
    if (!parent) {
        ui::message(fromList ? BillTypeStore::kGone : QStringLiteral("该类别已经不存在！ 请刷新类别表!"), ui::Icon::Question);
        return false;
    }
    if (parent->detail) {
        ui::message(QStringLiteral("此类别 [%1] 为明细类别，不能增加下级类别!").arg(parent->name), ui::Icon::Exclamation);
        return false;
    }
    return true;
}

bool FrmPiaojuLX::stillThere(const QString& code)
{
    if (m_store->find(code))
        return true;
    ui::message(BillTypeStore::kGone, ui::Icon::Question);
    return false;
}

// A type with types below it stays a branch: the editor opens with the leaf and quantity boxes off.
common::CodedEditor& FrmPiaojuLX::openEditor(const QString& code, const QString& mode)
{
    const bool lockDetail = mode == u"Edit" && m_store->hasSubTypes(code);
    ui::unload<FrmPiaojuLXChild>();
    FrmPiaojuLXChild& editor = ui::form<FrmPiaojuLXChild>();
    if (lockDetail) {
        editor.Detail->setChecked(false);
        editor.Detail->setEnabled(false);
        editor.CNumber->setChecked(false);
    }
    return editor;
}

void FrmPiaojuLX::runListLayout()
{
    ui::showModal(ui::form<FrmpiaojurowListSet>());
    ui::unload<FrmpiaojurowListSet>();
}

// The root takes nothing and a class cannot be deleted.
void FrmPiaojuLX::afterTreeClick(const QTreeWidgetItem* node)
{
    const int picture = KeyedTree::picture(node);
    if (picture == RootPicture) {
        EDWhere.clear();
        for (const char* key : {"add", "del", "edit"})
            button(QString::fromLatin1(key))->setEnabled(false);
    } else if (picture == ClassPicture) {
        button(QStringLiteral("del"))->setEnabled(false);
    }
}

// "edit" on a class opens the entry-basis settings of that class.
bool FrmPiaojuLX::editFromTree(const QTreeWidgetItem* node)
{
    TreeSelect = KeyedTree::key(node).mid(1);
    if (KeyedTree::picture(node) != ClassPicture)
        return false;
    if (TreeSelect.size() == 1) {
        ui::showModal(ui::form<FrmMRpiaoju>());
        ui::unload<FrmMRpiaoju>();
    }
    return true;
}

// A type deleted meanwhile: its nearest ancestor; a first-level type hangs from its class, "K"
// and the code's first digit.
QString FrmPiaojuLX::fallbackKey(const QString& goneKey) const
{
    const QString code = goneKey.mid(1);
    const QString parent = core::ParentNodeKey(code);
    return !parent.isEmpty() ? parent : code.size() > 1 ? QStringLiteral("K") + code.left(1) : QString();
}

} // namespace qm::documents
