#include "accounts/chart/FrmCateSelect.h"

#include "accounts/chart/AccountPickerSource.h"
#include "accounts/common/AccountPictures.h"
#include "accounts/common/KeyedTree.h"
#include "core/DataConnection.h"
#include "core/SignInContext.h"
#include "platform/db/DbError.h"
#include "platform/ui/HandlerGuard.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace qm::accounts {

namespace {


db::Connection& previousYearConnection()
{
    if (!gConnWN)
        throw db::DbError(db::DbError::kGenericFailure, QStringLiteral("往年账套没有打开。"));
    return *gConnWN;
}

} // namespace

FrmCateSelect::FrmCateSelect() : FrmCateSelect(AccountSet::Current) {}

FrmCateSelect::FrmCateSelect(AccountSet set) : m_set(set)
{
    setObjectName(set == AccountSet::Current ? QStringLiteral("FrmCateSelect") : QStringLiteral("FrmCateSelect_WN"));
    setWindowTitle(QStringLiteral("科目选择"));
    build();
    setDesignSize(7200, 5400);
}

FrmCateSelect::~FrmCateSelect() = default;

void FrmCateSelect::build()
{
    CateTree = new KeyedTree(this);
    CateTree->setObjectName(QStringLiteral("CateTree"));
    CateTree->setPictures({AccountPictures::root(), AccountPictures::accountClass(), AccountPictures::detailAccount(),
                           AccountPictures::summaryAccount()});
    watchList(*CateTree);
    connect(CateTree, &QTreeWidget::itemClicked, this,
            ui::guarded(this, [this](QTreeWidgetItem* node) { CateTree_NodeClick(node); }));
    connect(CateTree, &QTreeWidget::currentItemChanged, this, ui::guarded(this, &FrmCateSelect::updateChooseButton));

    Frame2 = new QGroupBox(QStringLiteral("筛选类型"), this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    Text1 = new QLineEdit(Frame2);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setReadOnly(true);
    Text1->setFocusPolicy(Qt::NoFocus);
    auto* frameLayout = new QVBoxLayout(Frame2);
    frameLayout->addWidget(Text1);
    const char16_t* captions[] = {u"代码", u"助记码"};
    for (int i = 0; i < 2; ++i) {
        Option1[i] = new QRadioButton(QString::fromUtf16(captions[i]), Frame2);
        Option1[i]->setObjectName(QStringLiteral("Option1(%1)").arg(i));
        connect(Option1[i], &QRadioButton::clicked, this, ui::guarded(this, [this, i] { Option1_Click(i); }));
        frameLayout->addWidget(Option1[i]);
    }

    const char16_t* buttons[] = {u"选择(&S)", u"取消(&C)"};
    for (int i = 0; i < 2; ++i) {
        Command1[i] = new QPushButton(QString::fromUtf16(buttons[i]), this);
        Command1[i]->setObjectName(QStringLiteral("Command1(%1)").arg(i));
        connect(Command1[i], &QPushButton::clicked, this, ui::guarded(this, [this, i] { Command1_Click(i); }));
    }
    Command1[0]->setDefault(true);
    Command1[1]->setAutoDefault(false);
    Label1 = new QLabel(QStringLiteral("  使用 F3 键 进行查找下一个匹配项目。"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(true);

    auto* side = new QVBoxLayout;
    side->addWidget(Frame2);
    side->addStretch();
    side->addWidget(Command1[0]);
    side->addWidget(Command1[1]);
    side->addWidget(Label1);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(CateTree, 1);
    layout->addLayout(side);
}

void FrmCateSelect::Form_Load()
{
    if (m_set == AccountSet::Current)
        m_source = std::make_unique<AccountPickerSource>(core::SharedConnection(), gYearText);
    else
        m_source = std::make_unique<AccountPickerSource>(previousYearConnection(), gYearTextWN);
    QTreeWidgetItem* root = CateTree->add(KeyedTree::kRootKey, m_source->rootText(), RootPicture);
    for (const AccountClass& c : m_source->classes())
        CateTree->add(QStringLiteral("K%1").arg(c.id), c.name, ClassPicture, KeyedTree::kRootKey);
    root->setExpanded(true);
    CateTree->select(root);
    m_current = root;
    Option1[1]->setChecked(true);
    Command1[0]->setEnabled(false);
}

QString FrmCateSelect::TagRead(int Index, const QString& SourceStr) const
{
    return AccountPickerSearch::TagRead(Index, SourceStr);
}

QString FrmCateSelect::NodeIndex() const
{
    const QTreeWidgetItem* node = CateTree->selectedNode();
    return node ? node->text(0) : QString();
}

void FrmCateSelect::NodeIndex(const QString& vNewValue)
{
    for (const QString& key : AccountPickerSearch::preselectionKeys(vNewValue)) {
        if (QTreeWidgetItem* node = CateTree->node(key)) {
            CateTree->select(node);
            openNode(node);
        }
    }
}

bool FrmCateSelect::isAccount(const QTreeWidgetItem* node) const
{
    const int picture = KeyedTree::picture(node);
    return picture == DetailPicture || picture == SummaryPicture;
}

void FrmCateSelect::CateTree_NodeClick(QTreeWidgetItem* Node)
{
    if (Node)
        openNode(Node);
}

// What a click on a node does: it becomes the node the typed search works in, and its accounts
// are read the first time it is opened.
void FrmCateSelect::openNode(QTreeWidgetItem* node)
{
    m_current = node;
    Text1->clear();
    m_codePrefix.clear();
    const int picture = KeyedTree::picture(node);
    if (picture == ClassPicture && node->childCount() == 0) {
        addAccounts(node, true);
    } else if (isAccount(node)) {
        m_codePrefix = KeyedTree::key(node);
        if (node->childCount() == 0)
            addAccounts(node, false);
    }
    updateChooseButton();
}

void FrmCateSelect::addAccounts(QTreeWidgetItem* under, bool classNode)
{
    const QString key = KeyedTree::key(under);
    const QVector<AccountNode> accounts =
        classNode ? m_source->firstLevel(key.mid(1).toInt())
                  : m_source->children(key.mid(1), AccountPickerSearch::TagRead(0, KeyedTree::tag(under)).toInt());
    for (const AccountNode& a : accounts) {
        if (QTreeWidgetItem* node = CateTree->add(a.key, a.text, a.detail ? DetailPicture : SummaryPicture, key))
            KeyedTree::setTag(node, a.tag());
    }
    if (!accounts.isEmpty())
        under->setExpanded(true);
}

// Enabled exactly on a detail account without sub-accounts, wherever the selection came from.
void FrmCateSelect::updateChooseButton()
{
    const QTreeWidgetItem* node = CateTree->selectedNode();
    Command1[0]->setEnabled(node && KeyedTree::picture(node) == DetailPicture && node->childCount() == 0);
}

void FrmCateSelect::CateTree_DblClick()
{
    if (Command1[0]->isEnabled())
        Command1_Click(0);
}

void FrmCateSelect::Command1_Click(int Index)
{
    if (Index == 1)
        Command1[0]->setEnabled(false);
    hide();
}

void FrmCateSelect::Option1_Click(int)
{
    Text1->clear();
    CateTree->setFocus();
}

AccountPickerSearch::Mode FrmCateSelect::mode() const
{
    return Option1[0]->isChecked() ? AccountPickerSearch::Mode::Code : AccountPickerSearch::Mode::Mnemonic;
}

bool FrmCateSelect::listKeyDown(int virtualKey)
{
    int key = virtualKey;
    CateTree_KeyDown(key, 0);
    return key == 0;
}

void FrmCateSelect::CateTree_KeyDown(int& KeyCode, int)
{
    if (KeyCode == kF3) {
        findNext();
        return;
    }
    if (KeyCode == kEnter) {
        enter();
        KeyCode = 0;
        return;
    }
    QString typed = Text1->text();
    if (!AccountPickerSearch::append(mode(), KeyCode, typed))
        return;
    Text1->setText(typed);
    typedSearch();
    KeyCode = 0;
}

void FrmCateSelect::enter()
{
    QTreeWidgetItem* node = CateTree->selectedNode();
    if (!node)
        return;
    openNode(node);
    if (Command1[0]->isEnabled()) {
        Command1_Click(0);
        return;
    }
    typedSearch();
}

void FrmCateSelect::listEscape()
{
    Command1_Click(1);
}

void FrmCateSelect::reject()
{
    Command1_Click(1);
}

void FrmCateSelect::listDoubleClick()
{
    CateTree_DblClick();
}

namespace {

QVector<SearchEntry> entries(const QVector<QTreeWidgetItem*>& nodes)
{
    QVector<SearchEntry> out;
    for (const QTreeWidgetItem* n : nodes)
        out.push_back({KeyedTree::key(n), KeyedTree::tag(n)});
    return out;
}

} // namespace

void FrmCateSelect::typedSearch()
{
    const QVector<QTreeWidgetItem*> children = KeyedTree::children(m_current);
    const int match = AccountPickerSearch::matchChild(mode(), entries(children), Text1->text(), m_codePrefix);
    if (match >= 0)
        CateTree->select(children.at(match));
}

void FrmCateSelect::findNext()
{
    QTreeWidgetItem* selected = CateTree->selectedNode();
    if (!selected)
        return;
    const QVector<QTreeWidgetItem*> siblings =
        selected->parent() ? KeyedTree::children(selected->parent()) : QVector<QTreeWidgetItem*>{selected};
    const int found = AccountPickerSearch::findNext(mode(), entries(siblings), static_cast<int>(siblings.indexOf(selected)),
                                                    Text1->text(), m_codePrefix);
    if (found < 0)
        return;
    CateTree->select(siblings.at(found));
    if (mode() == AccountPickerSearch::Mode::Code)
        openNode(siblings.at(found));
}

} // namespace qm::accounts
