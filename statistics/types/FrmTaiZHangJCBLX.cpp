#include "statistics/types/FrmTaiZHangJCBLX.h"

#include "common/widgets/KeyedTree.h"
#include "core/CodeHelpers.h"
#include "core/DataConnection.h"
#include "platform/db/RowSet.h"
#include "statistics/types/FrmSldgrowListSet.h"
#include "statistics/types/FrmTaiZHangJCBLXChild.h"
#include "statistics/types/TableTypeColumns.h"
#include "statistics/types/TableTypeStore.h"

#include <QAction>
#include <QCheckBox>
#include <QMdiArea> // WindowRegistry.h hands out a QPointer<QMdiArea>

namespace qm::statistics {

using common::KeyedTree;

namespace {

const common::CodeTreeKind& tableTypeKind()
{
    static const common::CodeTreeKind kind = {
        .objectName = QStringLiteral("FrmTaiZHangJCBLX"),
        .caption = QStringLiteral("基础报表类型管理"),
        .treeName = QStringLiteral("RowTree"),
        .listName = QStringLiteral("rowList"),
        .rootCaption = QStringLiteral("基础表类型"),
        .buttons = {{"add", u"增加", u"增加报表类型"},
                    {"del", u"删除", u"删除报表类型"},
                    {"edit", u"编辑", u"编辑报表类型"},
                    ui::separator,
                    {"ref", u"刷新", u"刷新报表类型"},
                    ui::separator,
                    {"set", u"设置", u"设置报表类型显示内容"},
                    ui::separator,
                    {"copy", u"复制", u"复制"},
                    {"paste", u"粘贴", u"粘贴"},
                    ui::separator,
                    {"print", u"打印", u"打印"},
                    ui::separator,
                    {"close", u"关闭", u"关闭当前窗口"}},
        .treeWidth = 4065,
        .listWidth = 12555,
        .width = 16710,
        .height = 9090,
        .titleRowHeight = 400,
        .layout = TableTypeColumns::listSource(),
        .nothingToAdd = QStringLiteral("您未选择要增加的上级类型!"),
        .nothingToEdit = QStringLiteral("您未选择要编辑的报表类型!"),
        .nothingToDelete = QStringLiteral("您未选择要删除的类型!"),
        .noChildUnderRoot = {},
        .noChildUnderLeaf = QStringLiteral("此类型 [%1] 为明细类型，不能增加下级类型！"),
        .notACode = QStringLiteral("此 %1 类型不能%2!"),
        .table = TableTypeColumns::table(),
        .gone = TableTypeStore::kGone,
        .editor = common::freshEditor<FrmTaiZHangJCBLXChild>,
        .listLayout = common::runModalWindow<FrmSldgrowListSet>,
        .checkParent =
            [](const QString& parentCode, bool fromList) {
                if (parentCode.isEmpty() || !fromList)
                    return common::StoreResult::done();
                const std::optional<TableTypeRecord> parent = TableTypeStore(core::SharedConnection()).find(parentCode);
                if (!parent)
                    return common::StoreResult::refused(TableTypeStore::kGone, ui::Icon::Question);
                if (parent->detail)
                    return common::StoreResult::refused(QStringLiteral("此类型 [") + parent->name
                                                        + QStringLiteral("] 为明细类型，不能增加下级类型!"));
                return common::StoreResult::done();
            },
        .remove = [](const QString& code,
                     const TableTypeStore::Confirm& ask) { return TableTypeStore(core::SharedConnection()).remove(code, ask); },
    };
    return kind;
}

// Tree nodes show the display text: the name and the form number.
QVector<common::CodeTreeNode> treeNodes(const QVector<TableTypeNode>& types)
{
    QVector<common::CodeTreeNode> out;
    out.reserve(types.size());
    for (const TableTypeNode& t : types)
        out.push_back({t.code, t.displayText(), t.detail, 0});
    return out;
}

} // namespace

FrmTaiZHangJCBLX::FrmTaiZHangJCBLX() : CodeTreeWindow(tableTypeKind()), RowTree(tree()), rowList(list())
{
}

FrmTaiZHangJCBLX::~FrmTaiZHangJCBLX() = default;

QVector<common::CodeTreeNode> FrmTaiZHangJCBLX::firstLevel(int)
{
    return treeNodes(TableTypeStore(core::SharedConnection()).firstLevel());
}

QVector<common::CodeTreeNode> FrmTaiZHangJCBLX::below(const QString& code)
{
    return treeNodes(TableTypeStore(core::SharedConnection()).below(code));
}

// A type with types below it stays a group: the editor opens with the detail and quantity boxes
// off.
common::CodedEditor& FrmTaiZHangJCBLX::openEditor(const QString& code, const QString& mode)
{
    const bool lockDetail = mode == u"Edit" && codes().hasChildren(code);
    common::CodedEditor& editor = CodeTreeWindow::openEditor(code, mode);
    if (lockDetail) {
        editor.Detail->setChecked(false);
        editor.Detail->setEnabled(false);
        editor.CNumber->setChecked(false);
    }
    return editor;
}

// The root takes new first-level types but is no type to edit or delete: clicked or listed (as
// the window opens and refreshes on it), it leaves 删除 and 编辑 off.
void FrmTaiZHangJCBLX::afterTreeClick(const QTreeWidgetItem* node)
{
    if (KeyedTree::picture(node) == RootPicture) {
        button(QStringLiteral("del"))->setEnabled(false);
        button(QStringLiteral("edit"))->setEnabled(false);
    }
}

void FrmTaiZHangJCBLX::afterListing(const QTreeWidgetItem* node)
{
    afterTreeClick(node);
}

// The layout kind shows as its name in the column of jichuBS, wherever the layout puts it.
QString FrmTaiZHangJCBLX::listText(const QString& field, const QVariant& value) const
{
    if (field.compare(QStringLiteral("jichuBS"), Qt::CaseInsensitive) == 0) {
        const QString kind = TableTypeRecord::layoutText(static_cast<int>(db::RowSet::toNumber(value)));
        return kind.isEmpty() ? QStringLiteral("-") : kind;
    }
    return CodeTreeWindow::listText(field, value);
}

QString FrmTaiZHangJCBLX::fallbackKey(const QString& goneKey) const
{
    return core::ParentNodeKey(goneKey.mid(1));
}

} // namespace qm::statistics
