/*
 * Sets up the shared code tree window for the chart of accounts and adds printing to it. chartKind
 * supplies the texts, the buttons and the callbacks; the parent check and the delete among them go
 * to a ChartStore made for that one call. Printing starts in otherKey, takes its range from the
 * selected tree node, reads the rows and passes them to ChartPrinter. The rows are read afresh for
 * each printout and not kept in the window.
 */
#include "accounts/chart/FrmCategory.h"

#include "accounts/chart/CategoryColumns.h"
#include "accounts/chart/ChartPrintSource.h"
#include "accounts/chart/ChartPrinter.h"
#include "accounts/chart/ChartStore.h"
#include "accounts/chart/FrmCateListSet.h"
#include "accounts/chart/FrmCategoryChild.h"
#include "common/widgets/KeyedTree.h"
#include "core/DataConnection.h"
#include "core/SignInContext.h"
#include "platform/db/RowSet.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Messages.h"
#include "platform/ui/WindowRegistry.h"

#include <QMdiArea> // WindowRegistry.h hands out a QPointer<QMdiArea>

namespace qm::accounts {

namespace {

const common::CodeTreeKind& chartKind()
{
    // Built on first use and not at program start, because it copies ChartStore::kGone, a QString
    // set up in another source file, and the order of such set-up across files isn't fixed.
    static const common::CodeTreeKind kind = {
        .objectName = QStringLiteral("FrmCategory"),
        .caption = QStringLiteral("会计科目管理"),
        .treeName = QStringLiteral("CateTree"),
        .listName = QStringLiteral("CateList"),
        .rootCaption = QStringLiteral("会计科目"),
        .buttons = {{"add", u"增加", u"增加科目"},
                    {"del", u"删除", u"删除科目"},
                    {"edit", u"编辑", u"编辑科目"},
                    ui::separator,
                    {"ref", u"刷新", u"刷新科目"},
                    ui::separator,
                    {"set", u"设置", u"设置科目显示内容"},
                    ui::separator,
                    {"copy", u"复制", u"复制次级全部科目"},
                    {"paste", u"粘贴", u"粘贴已复制的科目"},
                    ui::separator,
                    {"print", u"打印", u"打印当前所选择范围内的科目"},
                    ui::separator,
                    {"close", u"关闭", u"关闭当前窗口"}},
        .treeWidth = 3000,
        .listWidth = 8000,
        .width = 11500,
        .height = 7000,
        .titleRowHeight = 800,
        .layout = CategoryColumns::listSource(),
        .nothingToAdd = QStringLiteral("您未选择要增加到哪的科目!"),
        .nothingToEdit = QStringLiteral("您未选择要编辑的科目!"),
        .nothingToDelete = QStringLiteral("您未选择要删除的科目!"),
        .noChildUnderRoot = QStringLiteral("此 %1 下不能增加下级科目!"),
        .noChildUnderLeaf = QStringLiteral("此科目 [%1] 为明细科目，不能增加下级科目！"),
        .notACode = QStringLiteral("此 %1 科目不能%2!"),
        .table = ChartStore::table(),
        .gone = ChartStore::kGone,
        .editor = common::freshEditor<FrmCategoryChild>,
        .listLayout = common::runModalWindow<FrmCateListSet>,
        // A first-level account under a class needs no parent; any other parent is checked.
        .checkParent =
            [](const QString& parentCode, bool fromList) {
                // An empty code from the list isn't waved through: checkParent looks it up and
                // answers kGone when there is no such row.
                if (!fromList && parentCode.isEmpty())
                    return common::StoreResult::done();
                return ChartStore(core::SharedConnection()).checkParent(parentCode);
            },
        .remove = [](const QString& code,
                     const ChartStore::Confirm& ask) { return ChartStore(core::SharedConnection()).remove(code, ask); },
    };
    return kind;
}

} // namespace

// CateTree and CateList are second names for the widgets that the base class hands out, so they
// can be set only after its constructor has run.
FrmCategory::FrmCategory() : CodeTreeWindow(chartKind()), CateTree(tree()), CateList(list())
{
}

FrmCategory::~FrmCategory() = default;

void FrmCategory::otherKey(const QString& key)
{
    if (key == u"print")
        print();
}

void FrmCategory::print()
{
    const QTreeWidgetItem* node = CateTree->selectedNode();
    if (!node) {
        ui::message(QStringLiteral("请选择要打印科目范围!"), ui::Icon::Exclamation);
        return;
    }
    // The first character of the key is cut off below, which leaves the class ID or the account
    // code.
    const QString key = common::KeyedTree::key(node);
    switch (common::KeyedTree::picture(node)) {
    case RootPicture: PrintCategoryList(QStringLiteral("All"), QString()); break;
    case ClassPicture: PrintCategoryList(QStringLiteral("Class"), key.mid(1)); break;
    // Whatever is neither root nor class is an account, detail or summary, so its branch is
    // printed.
    default: PrintCategoryList(QStringLiteral("Cate"), key.mid(1)); break;
    }
}

// Where no printer is installed the pages go into one PDF file of the user's choice.
void FrmCategory::PrintCategoryList(const QString& mode, const QString& argument)
{
    // A mode other than Class or Cate means the whole chart, and the argument is then ignored.
    const ChartPrintSource::Scope scope = mode == u"Class"  ? ChartPrintSource::Class
                                          : mode == u"Cate" ? ChartPrintSource::Cate
                                                            : ChartPrintSource::All;
    const QVector<ChartPrintRow> rows = ChartPrintSource(core::SharedConnection()).rows(scope, argument);
    if (rows.isEmpty()) {
        ui::message(ChartPrintSource::kNoAccounts, ui::Icon::Exclamation);
        return;
    }
    ChartPrinter::print(rows, gYearText, this);
}

} // namespace qm::accounts
