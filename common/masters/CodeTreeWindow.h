#pragma once

// The base of the code-tree master windows (the chart of accounts, the bill types, and the lists
// of that shape still to come): the classes and codes of a coded table as a tree, the rows of the
// selected node as a list with the columns of its list layout, and a keyed toolbar that adds,
// deletes, edits, refreshes, lays out the list and closes. A kind describes what differs
// (CodeTreeKind): its table, captions, messages and windows; a kind overrides the hooks below only
// for what its description cannot say (checks, deletes, keys of its own).

#include "common/lists/ListLayout.h"
#include "common/lists/StoreResult.h"
#include "common/masters/CodeTreeStore.h"
#include "platform/ui/KeyedToolBar.h"
#include "platform/ui/WindowRegistry.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QAction;
class QTreeWidgetItem;

namespace qm::db {
class RowSet;
} // namespace qm::db
namespace qm::ui {
class FlexGrid;
} // namespace qm::ui

namespace qm::common {

class CodedEditor;
class KeyedTree;

// A fresh editor of a kind (the one left from the last use unloaded), and a settings window shown
// modally and unloaded: what CodeTreeKind's editor and listLayout usually are.
template <class Editor>
CodedEditor& freshEditor()
{
    ui::unload<Editor>();
    return ui::form<Editor>();
}
template <class Window>
void runModalWindow()
{
    ui::showModal(ui::form<Window>());
    ui::unload<Window>();
}

// What differs between the code-tree windows: names, captions, sizes (twips) and messages. The
// messages take the node's text as %1 and, where they name a deed, the verb ("编辑", "删除") as %2.
struct CodeTreeKind {
    QString objectName;  // "FrmCategory"
    QString caption;     // "会计科目管理"
    QString treeName;    // "CateTree"
    QString listName;    // "CateList"
    QString rootCaption; // after the year's text: "会计科目"
    std::vector<ui::ToolButton> buttons;
    int treeWidth = 3000;
    int listWidth = 8000;
    int width = 11500;
    int height = 7000;
    int titleRowHeight = 800;
    ListLayoutSource layout;
    QString nothingToAdd; // "您未选择要增加到哪的科目!"
    QString nothingToEdit;
    QString nothingToDelete;
    QString noChildUnderRoot; // "此 %1 下不能增加下级科目!"
    QString noChildUnderLeaf; // "此科目 [%1] 为明细科目，不能增加下级科目！"
    QString notACode;         // "此 %1 科目不能%2!"
    // The table the tree and the list read, the answer when a code was removed elsewhere, the
    // editor the window opens and the window that lays out its list.
    CodeTreeTable table;
    QString gone; // "此科目已经不存在！ 请刷新会计科目!"
    std::function<CodedEditor&()> editor;
    std::function<void()> listLayout;
    // The checks of the kind: whether a parent (empty: a first level under a class; `fromList`:
    // picked in the list) takes a new code, and the delete of a code after its checks and the
    // user's answer to `ask`. A refusal carries the message the window shows.
    std::function<StoreResult(const QString& parentCode, bool fromList)> checkParent;
    std::function<StoreResult(const QString& code, const std::function<bool(const QString&)>& ask)> remove;
};

class CodeTreeWindow : public QWidget {
    Q_OBJECT
public:
    ~CodeTreeWindow() override;

    // Where the user last selected: "Tree", "List" or empty for nowhere yet.
    QString EDWhere;

    void Form_Load();
    void TB_ButtonClick(const QString& key);
    void treeNodeClick(QTreeWidgetItem* node);
    void treeClick();
    void listClick();

    QAction* button(const QString& key) const;

    ui::KeyedToolBar* TB;

protected:
    enum Picture { TrueMark = 1, FalseMark, BranchPicture, LeafPicture, ClassPicture, RootPicture };

    // What the editor saved: the code it was saved under, its name, leaf or not, and its class.
    struct EditorResult {
        bool saved = false;
        QString code;
        QString name;
        bool detail = false;
        int classId = 0;
    };

    explicit CodeTreeWindow(const CodeTreeKind& kind);

    KeyedTree* tree() const { return m_tree; }
    ui::FlexGrid* list() const { return m_list; }
    const QStringList& fields() const { return m_fields; }
    void loadListColumns();

    // The reads of the kind's table, open once the window loads.
    CodeTreeStore& codes() const { return *m_codes; }

    // The data of the kind: by default the reads of its table (CodeTreeKind::table).
    // What else the kind opens when the window loads.
    virtual void openData();
    virtual QVector<CodeTreeClass> classes();
    virtual QVector<CodeTreeNode> firstLevel(int classId);
    // Every code below `code`, parents before their children.
    virtual QVector<CodeTreeNode> below(const QString& code);
    virtual db::RowSet listRows(const CodeTreeSelection& selection, const QStringList& fields);
    virtual db::RowSet listRow(const QString& code, const QStringList& fields);
    // By default CodeTreeKind::remove.
    virtual StoreResult removeCode(const QString& code, const std::function<bool(const QString&)>& ask);

    // Whether `parentCode` (empty: a first level under a class) takes a new code; tells the user
    // why not. `fromList`: the parent was picked in the list. By default CodeTreeKind::checkParent.
    virtual bool takesChildren(const QString& parentCode, bool fromList);
    // Whether the code picked for editing is still there; tells the user (CodeTreeKind::gone)
    // when it is not.
    virtual bool stillThere(const QString& code);
    // A fresh editor (CodeTreeKind::editor) for mode "Add" (code: the parent, empty for a first
    // level) or "Edit"; the base prepares it, shows it modally and unloads it.
    virtual CodedEditor& openEditor(const QString& code, const QString& mode);
    virtual void runListLayout();

    // A toolbar key the base does not know.
    virtual void otherKey(const QString& key);
    // After a click on the tree has set where the user selected.
    virtual void afterTreeClick(const QTreeWidgetItem* node);
    // After the list has shown what lies under `node`.
    virtual void afterListing(const QTreeWidgetItem* node);
    // "edit" on a tree node, before the base looks for a code in it; true when the kind has done
    // all there is to do.
    virtual bool editFromTree(const QTreeWidgetItem* node);
    // The text a list cell shows for a value of `field` that is not a flag: by default the value
    // without trailing blanks.
    virtual QString listText(const QString& field, const QVariant& value) const;
    // On refresh, the key to look for when the remembered node is gone; empty to give up.
    virtual QString fallbackKey(const QString& goneKey) const;

private:
    void loadTree();
    void addBelow(const QString& code);
    EditorResult runEditor(const QString& code, const QString& mode);
    void selectionSource(const QString& where);
    bool hasSelection() const;
    CodeTreeSelection selectionOf(const QTreeWidgetItem* node) const;
    void showRow(int gridRow, const db::RowSet& rows, int record, int firstColumn);
    bool showCodeRow(int gridRow, const QString& code, int firstColumn);
    void selectNode(QTreeWidgetItem* node);
    void setCopyPasteEnabled(bool enabled);
    void warn(const QString& text);

    std::optional<QString> parentForNew();
    std::optional<QString> selectedCode(const QString& verb);
    void addCode();
    void showNew(const EditorResult& added, bool fromList);
    void editCode();
    void deleteCode();
    bool removeAfterAsking(const QString& code);
    void refresh();
    void setUpList();

    const CodeTreeKind& m_kind;
    std::unique_ptr<CodeTreeStore> m_codes;
    KeyedTree* m_tree;
    ui::FlexGrid* m_list;
    QVector<ListColumn> m_columns; // the grid's columns
    QStringList m_fields;          // the table's column of each
};

} // namespace qm::common
