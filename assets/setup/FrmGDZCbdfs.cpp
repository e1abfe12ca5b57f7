/*
 * Lists the entries of one kind and shows the selected one in four text boxes, where it can be
 * added, edited or deleted. The store's entries become list rows that carry their ID as item data,
 * while account and summary sit in two string lists with the same row numbers. Those three lists
 * must change together, so list signals are blocked while they are out of step. Form_Load has to
 * run first, since it creates the store that the handlers use. An edit keeps the entry as it was
 * read and hands it to the store with the new values, so that the store can compare.
 */
#include "assets/setup/FrmGDZCbdfs.h"

#include "assets/common/AccountPick.h"
#include "assets/setup/ChangeMethodStore.h"
#include "common/masters/ItemTreeTable.h"
#include "core/ColumnLimit.h"
#include "core/SignInContext.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/KeyedToolBar.h"

#include <QAction>
#include <QActionGroup>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace qm::assets {

FrmGDZCbdfs::FrmGDZCbdfs()
{
    setObjectName(QStringLiteral("FrmGDZCbdfs"));
    setWindowTitle(QStringLiteral("固定资产变动方式"));
    ToolKeys keys;
    keys.del = QStringLiteral("del");
    keys.print.clear();
    buildToolBar({{"add", u"增加"},
                  {"del", u"删除"},
                  {"edit", u"编辑"},
                  {"save", u"保存"},
                  {"cancel", u"取消"},
                  ui::separator,
                  {"zengjia", u"增加", u"增加方式代码"},
                  {"jianshao", u"减少", u"减少方式代码"},
                  {"biandong", u"变动", u"变动方式代码"},
                  {"xiangmu", u"项目", u"项目方式代码"},
                  ui::separator,
                  {"close", u"关闭"}},
                 keys);
    auto* group = new QActionGroup(this);
    // The text of a kind doubles as the key of its toolbar button, so the keys built above must
    // cover what kinds() returns. QActionGroup is exclusive by default, which keeps one kind
    // checked at a time.
    for (const QString& kind : ChangeMethodStore::kinds()) {
        QAction* action = button(kind);
        action->setCheckable(true);
        group->addAction(action);
    }

    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    // A mouse click makes the row current before it selects it: the method shows once it is
    // selected, as it does for the keyboard.
    connect(List1, &QListWidget::currentRowChanged, this, ui::guarded(this, [this](int) { List1_Click(); }));
    connect(List1, &QListWidget::itemSelectionChanged, this, ui::guarded(this, [this] { List1_Click(); }));

    // FGrid and the boxes get their values in this call, so it must come before the lines that use
    // them as parent or add them to the form.
    QFormLayout* form = propertyFrame(FGrid, TxtPro, 4);
    const char16_t* labels[] = {u"编号：", u"名称：", u"对应科目：", u"凭证摘要："};
    // The user can't type an account here. The code comes from the entry shown or from the picker
    // behind the button.
    TxtPro[2]->setEnabled(false);
    UCCommand1 = new QPushButton(QStringLiteral("…"), FGrid);
    UCCommand1->setObjectName(QStringLiteral("UCCommand1"));
    connect(UCCommand1, &QPushButton::clicked, this, ui::guarded(this, [this] { UCCommand1_Click(); }));
    form->addRow(QString::fromUtf16(labels[0]), TxtPro[0]);
    form->addRow(QString::fromUtf16(labels[1]), TxtPro[1]);
    auto* account = new QHBoxLayout;
    account->addWidget(TxtPro[2], 1);
    account->addWidget(UCCommand1);
    form->addRow(QString::fromUtf16(labels[2]), account);
    form->addRow(QString::fromUtf16(labels[3]), TxtPro[3]);

    layOutBeside(List1, FGrid);
    setFixedSize(600, 360);

    setBrowseControls({List1});
    setEditFrame(FGrid, TxtPro[0]);
}

FrmGDZCbdfs::~FrmGDZCbdfs() = default;

void FrmGDZCbdfs::Form_Load()
{
    // The store needs an open connection in gConn, and loadKind below already reads through it.
    m_store = std::make_unique<ChangeMethodStore>(*gConn);
    core::limitToColumns(*gConn, QStringLiteral("GDZCbddm"), {{TxtPro[1], "Name"}, {TxtPro[3], "CerZY"}});
    loadKind(ChangeMethodStore::kinds().front());
}

void FrmGDZCbdfs::loadKind(const QString& kind)
{
    // Besides choosing what is listed, m_kind is the kind under which saveClicked stores a new
    // entry.
    m_kind = kind;
    button(kind)->setChecked(true);
    for (QLineEdit* box : TxtPro)
        box->clear();
    // Without the blocker, filling the list could call List1_Click while the account and summary
    // lists are still empty or too short. It lasts to the end of the method.
    const QSignalBlocker quiet(List1);
    List1->clear();
    m_accounts.clear();
    m_summaries.clear();
    for (const ChangeMethod& m : m_store->list(kind)) {
        auto* item = new QListWidgetItem(m.name, List1);
        item->setData(Qt::UserRole, m.id);
        // One append per list row keeps the indexes equal: the third entry is row 2 of List1,
        // m_accounts[2] and m_summaries[2].
        m_accounts << m.account;
        m_summaries << m.summary;
    }
    List1->setCurrentRow(-1);
    enterBrowse();
}

int FrmGDZCbdfs::selectedId() const
{
    // Being current is not enough, because a row can be current without being selected. The result
    // 0 stands for no entry, and canChange relies on that.
    const QListWidgetItem* item = List1->currentItem();
    return item && item->isSelected() ? item->data(Qt::UserRole).toInt() : 0;
}

bool FrmGDZCbdfs::canChange() const
{
    return selectedId() > 0;
}

void FrmGDZCbdfs::List1_Click()
{
    const int row = List1->currentRow();
    if (selectedId() == 0 || row < 0) {
        for (QLineEdit* box : TxtPro)
            box->clear();
    } else {
        TxtPro[0]->setText(QString::number(selectedId()));
        TxtPro[1]->setText(List1->item(row)->text());
        // QStringList::value gives an empty string for an index outside the list, so a missing
        // entry shows as an empty box.
        TxtPro[2]->setText(m_accounts.value(row));
        TxtPro[3]->setText(m_summaries.value(row));
    }
    applyState();
}

// The kinds act as buttons of their own; the frame's base knows only the editing keys.
void FrmGDZCbdfs::beforeButton(const QString& key)
{
    // Pressing the kind that is already shown loads it again too, which rereads the entries and
    // drops the selection.
    if (ChangeMethodStore::kinds().contains(key))
        loadKind(key);
}

void FrmGDZCbdfs::enterEditing(Pending mark)
{
    // The editing state has to be entered before showButtons, which reads it through editing().
    // The focus goes to the name, as the number is already filled in.
    enterEdit(mark);
    showButtons();
    TxtPro[1]->setFocus();
}

void FrmGDZCbdfs::showButtons()
{
    const bool edit = editing();
    for (const char* key : {"add", "del", "edit"})
        button(QLatin1String(key))->setVisible(!edit);
    for (const char* key : {"save", "cancel"})
        button(QLatin1String(key))->setVisible(edit);
    // The kinds stay visible but disabled during an edit, because loadKind would clear the boxes
    // and change m_kind before the save reads them.
    for (const QString& kind : ChangeMethodStore::kinds())
        button(kind)->setEnabled(!edit);
}

void FrmGDZCbdfs::browseEntered()
{
    showButtons();
    // Fills the boxes from the list again, so that text typed but not saved gives way to the
    // selected entry, or to empty boxes if none is selected.
    List1_Click();
}

void FrmGDZCbdfs::addClicked()
{
    // The number is only displayed at this point. saveClicked reads it back from this box and
    // passes it to the store with the new entry.
    TxtPro[0]->setText(QString::number(m_store->nextId()));
    for (int i = 1; i < 4; ++i)
        TxtPro[i]->clear();
    enterEditing(Pending::Add);
}

void FrmGDZCbdfs::editClicked()
{
    const int id = selectedId();
    if (id == 0)
        return;
    // A StoreResult tests as true when the work may go on, so !refusal is the refused case. The
    // other store calls here follow the same pattern.
    if (const common::StoreResult refusal = m_store->refuseEdit(id, List1->currentItem()->text()); !refusal) {
        warn(refusal.message);
        return;
    }
    // The entry is read again instead of taken from the list, which may be older than the table.
    // It can also vanish between the check above and this read, hence the second test.
    const std::optional<ChangeMethod> read = m_store->read(id);
    if (!read) {
        warn(common::ItemTreeTable::kGone);
        return;
    }
    // The boxes show the entry as it stands now, which is what the save compares.
    m_loaded = *read;
    TxtPro[1]->setText(read->name);
    TxtPro[2]->setText(read->account);
    TxtPro[3]->setText(read->summary);
    enterEditing(Pending::Edit);
}

void FrmGDZCbdfs::deleteClicked()
{
    const int id = selectedId();
    if (id == 0)
        return;
    const QString text = List1->currentItem()->text();
    // The entry as the user is asked about it: one changed meanwhile is not deleted unseen.
    const std::optional<ChangeMethod> asked = m_store->read(id);
    if (!confirm(QStringLiteral("您真的要删除 [") + text + QStringLiteral("] 吗？")))
        return;
    if (const common::StoreResult refusal = m_store->remove(id, asked, text); !refusal) {
        warn(refusal.message);
        return;
    }
    // The row number is taken before the item goes, because it is still needed for the two string
    // lists afterwards.
    const int row = List1->currentRow();
    {
        // Signals stay blocked until the current row is reset, or List1_Click could run while the
        // string lists still hold the deleted entry. takeItem hands the item over to the caller,
        // so it is deleted here.
        const QSignalBlocker quiet(List1);
        delete List1->takeItem(row);
        List1->setCurrentRow(-1);
    }
    // Deleting row 1 of three moves row 2 up to row 1 in the list, and these two calls make the
    // same shift in the accounts and summaries. Only then are the boxes refreshed.
    m_accounts.removeAt(row);
    m_summaries.removeAt(row);
    List1_Click();
}

// Returns false where the typed text is to stay for another try: on an empty name or a refused
// edit. A refused add returns true after its warning, without touching the list.
bool FrmGDZCbdfs::saveClicked(Pending mark)
{
    const QString name = TxtPro[1]->text().trimmed();
    if (name.isEmpty()) {
        warn(QStringLiteral("名称不能为空！"));
        return false;
    }
    const int id = TxtPro[0]->text().toInt();
    const QString account = TxtPro[2]->text().trimmed();
    const QString summary = TxtPro[3]->text().trimmed();
    if (mark == Pending::Add) {
        if (const common::StoreResult refusal = m_store->add(id, m_kind, name, account, summary); !refusal) {
            warn(refusal.message);
            return true;
        }
        // Creating the item with List1 as parent appends it at once, before its ID, account and
        // summary are in place, so the signals wait.
        const QSignalBlocker quiet(List1);
        auto* item = new QListWidgetItem(name, List1);
        item->setData(Qt::UserRole, id);
        item->setSelected(false);
        m_accounts << account;
        m_summaries << summary;
        return true;
    }
    // The ID of an edit travels inside m_loaded, set by editClicked. The ID read from the box
    // serves the add.
    if (const common::StoreResult refusal = m_store->edit(m_loaded, name, account, summary); !refusal) {
        // The boxes keep what was typed.
        warn(refusal.message);
        return false;
    }
    const int row = List1->currentRow();
    List1->item(row)->setText(name);
    // Indexing needs a valid row. It holds because an edit starts with a selected entry, and the
    // current row must stay the same until the save.
    m_accounts[row] = account;
    m_summaries[row] = summary;
    return true;
}

void FrmGDZCbdfs::UCCommand1_Click()
{
    // When the picker returns no code, the box keeps the account it had.
    if (const std::optional<QString> code = pickAccount())
        TxtPro[2]->setText(*code);
}

} // namespace qm::assets
