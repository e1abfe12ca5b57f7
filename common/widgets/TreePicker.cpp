#include "common/widgets/TreePicker.h"

#include "common/widgets/KeyedTree.h"
#include "platform/ui/HandlerGuard.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace qm::common {

namespace {

QVector<SearchEntry> searchEntries(const QVector<QTreeWidgetItem*>& nodes)
{
    QVector<SearchEntry> out;
    for (const QTreeWidgetItem* n : nodes)
        out.push_back({KeyedTree::key(n), KeyedTree::tag(n)});
    return out;
}

} // namespace

TreePicker::TreePicker(const QString& objectName, const QString& caption)
{
    setObjectName(objectName);
    setWindowTitle(caption);
    build();
    setDesignSize(7200, 5400);
}

TreePicker::~TreePicker() = default;

void TreePicker::build()
{
    CateTree = new KeyedTree(this);
    CateTree->setObjectName(QStringLiteral("CateTree"));
    watchList(*CateTree);
    connect(CateTree, &QTreeWidget::itemClicked, this,
            ui::guarded(this, [this](QTreeWidgetItem* node) { CateTree_NodeClick(node); }));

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

void TreePicker::startAt(QTreeWidgetItem* root)
{
    root->setExpanded(true);
    CateTree->select(root);
    m_current = root;
    Option1[1]->setChecked(true);
    Command1[0]->setEnabled(false);
}

QString TreePicker::TagRead(int Index, const QString& SourceStr) const
{
    return TreePickerSearch::TagRead(Index, SourceStr);
}

QString TreePicker::NodeIndex() const
{
    const QTreeWidgetItem* node = CateTree->selectedNode();
    return node ? node->text(0) : QString();
}

QStringList TreePicker::preselectionKeys(const QString& value) const
{
    return TreePickerSearch::preselectionKeys(value);
}

void TreePicker::NodeIndex(const QString& vNewValue)
{
    for (const QString& key : preselectionKeys(vNewValue)) {
        if (QTreeWidgetItem* node = CateTree->node(key)) {
            CateTree->select(node);
            clickNode(node);
        }
    }
}

bool TreePicker::chosen() const
{
    return Command1[0]->isEnabled() && CateTree->selectedNode();
}

QString TreePicker::chosenKey() const
{
    return chosen() ? KeyedTree::key(CateTree->selectedNode()) : QString();
}

void TreePicker::CateTree_NodeClick(QTreeWidgetItem* Node)
{
    if (Node)
        clickNode(Node);
}

void TreePicker::clickNode(QTreeWidgetItem* node)
{
    m_current = node;
    Text1->clear();
    m_codePrefix.clear();
    openNode(node);
}

void TreePicker::CateTree_DblClick()
{
    if (Command1[0]->isEnabled())
        Command1_Click(0);
}

void TreePicker::Command1_Click(int Index)
{
    if (Index == 1)
        Command1[0]->setEnabled(false);
    hide();
}

void TreePicker::Option1_Click(int)
{
    Text1->clear();
    CateTree->setFocus();
}

TreePickerSearch::Mode TreePicker::mode() const
{
    return Option1[0]->isChecked() ? TreePickerSearch::Mode::Code : TreePickerSearch::Mode::Mnemonic;
}

bool TreePicker::listKeyDown(int virtualKey)
{
    int key = virtualKey;
    CateTree_KeyDown(key, 0);
    // A key without a code of its own (Home, a chord) keeps its effect on the tree.
    return virtualKey != 0 && key == 0;
}

void TreePicker::CateTree_KeyDown(int& KeyCode, int)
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
    if (KeyCode == kBackspace) {
        eraseTyped();
        KeyCode = 0;
        return;
    }
    // Typed over a selected search text, a key replaces it.
    QString typed = Text1->hasSelectedText() ? QString() : Text1->text();
    if (!TreePickerSearch::append(mode(), KeyCode, typed))
        return;
    Text1->setText(typed);
    typedSearch();
    KeyCode = 0;
}

void TreePicker::eraseTyped()
{
    QString typed = Text1->hasSelectedText() ? QString() : Text1->text();
    typed.chop(1);
    Text1->setText(typed);
    // An emptied search keeps the selection where the text had taken it.
    if (!typed.isEmpty())
        typedSearch();
}

bool TreePicker::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == CateTree && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(event)->matches(QKeySequence::SelectAll)) {
        Text1->selectAll();
        return true;
    }
    return PickerDialog::eventFilter(watched, event);
}

void TreePicker::enter()
{
    QTreeWidgetItem* node = CateTree->selectedNode();
    if (!node)
        return;
    clickNode(node);
    if (Command1[0]->isEnabled()) {
        Command1_Click(0);
        return;
    }
    typedSearch();
}

void TreePicker::listEscape()
{
    Command1_Click(1);
}

void TreePicker::reject()
{
    Command1_Click(1);
}

void TreePicker::listDoubleClick()
{
    CateTree_DblClick();
}

void TreePicker::typedSearch()
{
    const QVector<QTreeWidgetItem*> children = KeyedTree::children(m_current);
    const int match = TreePickerSearch::matchChild(mode(), searchEntries(children), Text1->text(), m_codePrefix);
    if (match >= 0)
        CateTree->select(children.at(match));
}

void TreePicker::findNext()
{
    QTreeWidgetItem* selected = CateTree->selectedNode();
    if (!selected)
        return;
    const QVector<QTreeWidgetItem*> siblings =
        selected->parent() ? KeyedTree::children(selected->parent()) : QVector<QTreeWidgetItem*>{selected};
    const int found = TreePickerSearch::findNext(mode(), searchEntries(siblings), static_cast<int>(siblings.indexOf(selected)),
                                                 Text1->text(), m_codePrefix);
    if (found < 0)
        return;
    CateTree->select(siblings.at(found));
    if (mode() == TreePickerSearch::Mode::Code)
        clickNode(siblings.at(found));
}

} // namespace qm::common
