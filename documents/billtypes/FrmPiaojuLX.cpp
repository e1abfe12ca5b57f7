/*
 * Drives the bill-type tree and list by handing the shared CodeTreeWindow one table of captions,
 * buttons, messages and callbacks, and overrides four of its hooks where bill types differ. Adding
 * and editing go through openEditor, while the parent check and the deletion go through callbacks
 * to BillTypeStore. "edit" on a class node instead leaves the class in TreeSelect, which
 * FrmMRpiaoju reads when it is activated. Node keys are "K" followed by the code, so the hooks
 * drop the first character to get the code.
 */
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
#include <QMdiArea> // WindowRegistry.h hands out a QPointer<QMdiArea>

namespace qm::documents {

using common::KeyedTree;

namespace {

const common::CodeTreeKind& billTypeKind()
{
    // Built once, on the first call. The designated initialisers must stay in the order in which
    // CodeTreeKind declares its members, or this does not compile.
    static const common::CodeTreeKind kind = {
        .objectName = QStringLiteral("FrmPiaojuLX"),
        .caption = QStringLiteral("应收(付)票据类型管理"),
        .treeName = QStringLiteral("RowTree"),
        .listName = QStringLiteral("rowList"),
        .rootCaption = QStringLiteral("应收(付)票据类型"),
        .buttons = {{"add", u"增加", u"增加票据类别"},
                    {"del", u"删除", u"删除票据类别"},
                    {"edit", u"编辑", u"编辑票据类别"},
                    ui::separator,
                    {"ref", u"刷新", u"刷新票据类别"},
                    ui::separator,
                    {"set", u"设置", u"设置票据类别显示内容"},
                    ui::separator,
                    {"copy", u"复制", u"复制次级全部票据类别"},
                    {"paste", u"粘贴", u"粘贴已复制的票据类别"},
                    ui::separator,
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
        .table = BillTypeStore::table(),
        .gone = BillTypeStore::kGone,
        .editor = common::freshEditor<FrmPiaojuLXChild>,
        .listLayout = common::runModalWindow<FrmpiaojurowListSet>,
        .checkParent = [](const QString& parentCode,
                          bool fromList) { return BillTypeStore(core::SharedConnection()).checkParent(parentCode, fromList); },
        .remove = [](const QString& code,
                     const BillTypeStore::Confirm& ask) { return BillTypeStore(core::SharedConnection()).remove(code, ask); },
    };
    return kind;
}

} // namespace

FrmPiaojuLX::FrmPiaojuLX() : CodeTreeWindow(billTypeKind()), RowTree(tree()), rowList(list())
{
}

FrmPiaojuLX::~FrmPiaojuLX() = default;

// A type with types below it stays a branch: the editor opens with the leaf and quantity boxes off.
common::CodedEditor& FrmPiaojuLX::openEditor(const QString& code, const QString& mode)
{
    const bool lockDetail = mode == u"Edit" && codes().hasChildren(code);
    // The cast holds because billTypeKind() names FrmPiaojuLXChild as the editor; a different
    // editor there needs a change here too.
    auto& editor = static_cast<FrmPiaojuLXChild&>(CodeTreeWindow::openEditor(code, mode));
    if (lockDetail) {
        // Clearing a ticked Detail runs Detail_Click, which empties the signs and disables Fpro.
        // The disabled box then makes the editor's draft() send detailEnabled as false.
        editor.Detail->setChecked(false);
        editor.Detail->setEnabled(false);
        editor.CNumber->setChecked(false);
    }
    return editor;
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
    // "K3" leaves "3". This must be set before showModal, because the settings window picks its
    // class from it on activation.
    TreeSelect = KeyedTree::key(node).mid(1);
    if (KeyedTree::picture(node) != ClassPicture)
        return false;
    // A class node whose key is not one character long opens nothing, yet still counts as handled.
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
    // With no parent key, "K12" falls back to its class "K1", while "K1" itself has a
    // one-character code and gives an empty key.
    const QString code = goneKey.mid(1);
    const QString parent = core::ParentNodeKey(code);
    return !parent.isEmpty() ? parent : code.size() > 1 ? QStringLiteral("K") + code.left(1) : QString();
}

} // namespace qm::documents
