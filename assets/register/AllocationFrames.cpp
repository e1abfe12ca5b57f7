/*
 * Builds the department and account frames, reacts to their options and buttons, and converts
 * between stored share rows and what the window shows. Each frame has a single choice, held in
 * read-only boxes with the codes stored beside the text, and a list held in a share model. The
 * checked option decides which of the two is read for a save. Model signals lead to showTotals(),
 * which writes the totals to the window and to both dialogs, so the dialogs must exist before the
 * first call.
 */
#include "assets/register/AllocationFrames.h"

#include "assets/common/AccountPick.h"
#include "assets/register/AccountItemPick.h"
#include "assets/register/CodePickers.h"
#include "assets/register/DepartmentPick.h"
#include "assets/register/FrmGDZCbmfpb.h"
#include "assets/register/FrmGDZCkmfpb.h"
#include "assets/register/ValidateAssetCard.h"
#include "core/SignInContext.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/NamedWidget.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

#include <string_view>

namespace qm::assets {

namespace {

// Name of the dynamic property that keeps codes beside a box's visible text: the dimension fields
// on Text2_2, the item IDs on Text2_3.
const char* const kAllocationTag = "tag";

// For display alone: editing, selection and focus are off, since rows are changed through the
// dialogs. The view does not take ownership of the model.
QTableView* listView(QAbstractItemModel& model, const QString& name, QWidget* parent)
{
    auto* view = ui::named(new QTableView(parent), name);
    view->setModel(&model);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setSelectionMode(QAbstractItemView::NoSelection);
    view->setFocusPolicy(Qt::NoFocus);
    view->verticalHeader()->hide();
    view->horizontalHeader()->setStretchLastSection(true);
    return view;
}

// The row has no parent until the caller adds it to a layout, so the labels are given their parent
// here.
QHBoxLayout* totalRow(QLabel* total, QWidget* parent)
{
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(new QLabel(QStringLiteral("合计："), parent));
    row->addWidget(total);
    row->addWidget(new QLabel(QStringLiteral("%"), parent));
    return row;
}

} // namespace

AllocationFrames::AllocationFrames(QWidget* parent) : QWidget(parent)
{
    // Entry 0 is a placeholder that keeps the positions equal to the button numbers used in
    // UCCommand2_Click(). The loop starts at 1, and UCCommand2[0] stays null and must not be used.
    const char16_t* buttonNames[] = {u"", u"…", u"分配", u"分配", u"…", u"…"};
    for (int i = 1; i < 6; ++i) {
        UCCommand2[i] =
            ui::named(new QPushButton(QString::fromUtf16(buttonNames[i]), this), QStringLiteral("UCCommand2_%1").arg(i));
        connect(UCCommand2[i], &QPushButton::clicked, this, ui::guarded(this, [this, i] { UCCommand2_Click(i); }));
        if (buttonNames[i] == std::u16string_view(u"…"))
            UCCommand2[i]->setFixedWidth(28);
    }
    UCCommand2[0] = nullptr;

    // The buttons have to exist by now, because the frame builders place them; adding them to a
    // frame's layout also moves them from this widget to that frame.
    buildDepartmentFrame();
    buildAccountFrame();
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Frame2[0], 2);
    layout->addWidget(Frame2[1], 3);

    m_departmentDialog = new FrmGDZCbmfpb(m_departments, this);
    m_accountDialog = new FrmGDZCkmfpb(m_accounts, this);
    // The window shows the dialogs' rows themselves, so its totals follow every change of them.
    for (QAbstractItemModel* model :
         {static_cast<QAbstractItemModel*>(&m_departments), static_cast<QAbstractItemModel*>(&m_accounts)}) {
        connect(model, &QAbstractItemModel::modelReset, this, &AllocationFrames::showTotals);
        connect(model, &QAbstractItemModel::rowsInserted, this, &AllocationFrames::showTotals);
        connect(model, &QAbstractItemModel::rowsRemoved, this, &AllocationFrames::showTotals);
        connect(model, &QAbstractItemModel::dataChanged, this, &AllocationFrames::showTotals);
    }
    // Comes last because it needs the boxes, the options and, through showTotals(), both dialogs.
    reset();
}

void AllocationFrames::buildDepartmentFrame()
{
    // 使用部门
    Frame2[0] = ui::named(new QGroupBox(QStringLiteral("使用部门"), this), QStringLiteral("Frame2_0"));
    auto* departmentsGroup = new QButtonGroup(this);
    for (int i = 0; i < 2; ++i) {
        Optsybm[i] = ui::named(new QRadioButton(i == 0 ? QStringLiteral("单个") : QStringLiteral("多个"), Frame2[0]),
                               QStringLiteral("Optsybm_%1").arg(i));
        departmentsGroup->addButton(Optsybm[i]);
        // A switch toggles both buttons, one off and one on. Reacting to the one turned on runs
        // the handler once per switch.
        connect(Optsybm[i], &QRadioButton::toggled, this, ui::guarded(this, [this](bool on) {
                    if (on)
                        Optsybm_Click();
                }));
    }
    Text2_1 = ui::named(new QLineEdit(Frame2[0]), QStringLiteral("Text2_1"));
    Text2_1->setReadOnly(true);
    // Frame2[0] and Frame2[1] are the outer frames; 2 and 3 are the list boxes nested in them,
    // which are shown or hidden as a whole.
    Frame2[2] = ui::named(new QGroupBox(Frame2[0]), QStringLiteral("Frame2_2"));
    BMList = listView(m_departments, QStringLiteral("BMList"), Frame2[2]);
    Lblsum = ui::named(new QLabel(QStringLiteral("0"), Frame2[2]), QStringLiteral("Lblsum"));
    auto* departmentList = new QVBoxLayout(Frame2[2]);
    departmentList->addWidget(BMList);
    departmentList->addLayout(totalRow(Lblsum, Frame2[2]));
    auto* departmentsLayout = new QGridLayout(Frame2[0]);
    departmentsLayout->addWidget(Optsybm[0], 0, 0);
    departmentsLayout->addWidget(Optsybm[1], 0, 1);
    departmentsLayout->addWidget(UCCommand2[2], 0, 2);
    departmentsLayout->addWidget(Text2_1, 1, 0, 1, 2);
    departmentsLayout->addWidget(UCCommand2[1], 1, 2);
    departmentsLayout->addWidget(Frame2[2], 2, 0, 1, 3);
    // The empty last row takes the spare height, so the controls stay at the top when the list box
    // is hidden.
    departmentsLayout->setRowStretch(3, 1);
}

void AllocationFrames::buildAccountFrame()
{
    // 折旧费用科目
    Frame2[1] = ui::named(new QGroupBox(QStringLiteral("折旧费用科目"), this), QStringLiteral("Frame2_1"));
    auto* accountsGroup = new QButtonGroup(this);
    for (int i = 0; i < 2; ++i) {
        Optzjfy[i] = ui::named(new QRadioButton(i == 0 ? QStringLiteral("单个") : QStringLiteral("多个"), Frame2[1]),
                               QStringLiteral("Optzjfy_%1").arg(i));
        accountsGroup->addButton(Optzjfy[i]);
        connect(Optzjfy[i], &QRadioButton::toggled, this, ui::guarded(this, [this](bool on) {
                    if (on)
                        Optzjfy_Click();
                }));
    }
    Label2_1 = ui::named(new QLabel(QStringLiteral("科目代码"), Frame2[1]), QStringLiteral("Label2_1"));
    Label2_2 = ui::named(new QLabel(QStringLiteral("辅助科目核算名称"), Frame2[1]), QStringLiteral("Label2_2"));
    Text2_2 = ui::named(new QLineEdit(Frame2[1]), QStringLiteral("Text2_2"));
    // Read-only, so the user cannot type a code that no longer fits the fields and IDs kept in the
    // tags; the text changes through the pickers, load() and reset().
    Text2_2->setReadOnly(true);
    Text2_3 = ui::named(new QLineEdit(Frame2[1]), QStringLiteral("Text2_3"));
    Text2_3->setReadOnly(true);
    Frame2[3] = ui::named(new QGroupBox(Frame2[1]), QStringLiteral("Frame2_3"));
    KMList = listView(m_accounts, QStringLiteral("KMList"), Frame2[3]);
    lblsum1 = ui::named(new QLabel(QStringLiteral("0"), Frame2[3]), QStringLiteral("lblsum1"));
    auto* accountList = new QVBoxLayout(Frame2[3]);
    accountList->addWidget(KMList);
    accountList->addLayout(totalRow(lblsum1, Frame2[3]));
    auto* accountsLayout = new QGridLayout(Frame2[1]);
    accountsLayout->addWidget(Optzjfy[0], 0, 0);
    accountsLayout->addWidget(Optzjfy[1], 0, 1);
    accountsLayout->addWidget(UCCommand2[3], 0, 3);
    accountsLayout->addWidget(Label2_1, 1, 0);
    accountsLayout->addWidget(Text2_2, 1, 1, 1, 2);
    accountsLayout->addWidget(UCCommand2[4], 1, 3);
    accountsLayout->addWidget(Label2_2, 2, 0);
    accountsLayout->addWidget(Text2_3, 2, 1, 1, 2);
    accountsLayout->addWidget(UCCommand2[5], 2, 3);
    accountsLayout->addWidget(Frame2[3], 3, 0, 1, 4);
    accountsLayout->setRowStretch(4, 1);
}

AllocationFrames::~AllocationFrames() = default;

void AllocationFrames::reset()
{
    CodePickers::setCode(*Text2_1, QString(), QString());
    Text2_2->clear();
    Text2_2->setProperty(kAllocationTag, QString());
    Text2_3->clear();
    Text2_3->setProperty(kAllocationTag, QString());
    m_departments.clear();
    m_accounts.clear();
    showTotals();
    // Set from code, the options still run their reactions.
    Optsybm[1]->setChecked(true);
    // Checking the second option first makes this a real change even if the first was already
    // checked; otherwise toggled would not be emitted and the handler would not run.
    Optsybm[0]->setChecked(true);
    Optzjfy[1]->setChecked(true);
    Optzjfy[0]->setChecked(true);
    // Needed after the options: with no item names, Optzjfy_Click() turns off the item button but
    // leaves the label and the box as they were.
    enableItems(false);
}

void AllocationFrames::load(const QVector<DepartmentShare>& departments, const QVector<AccountShare>& accounts)
{
    // The list is emptied even when no rows are given; the option and the single box then stay as
    // they are.
    m_departments.clear();
    if (!departments.isEmpty()) {
        // The first row alone decides: a share of 100 shows as the single department, while 60 and
        // 40 go to the list.
        if (departments.first().share == ShareNumber::full()) {
            Optsybm[0]->setChecked(true);
            // Called directly because setChecked() emits nothing when the option is already
            // checked.
            Optsybm_Click();
            CodePickers::setCode(*Text2_1, QString::number(departments.first().id), departments.first().name);
        } else {
            Optsybm[1]->setChecked(true);
            Optsybm_Click();
            m_departments.setRows(departments);
        }
    }
    m_accounts.clear();
    if (!accounts.isEmpty()) {
        if (accounts.first().share == ShareNumber::full()) {
            const AccountShare& single = accounts.first();
            // The boxes are filled before the option is set, because Optzjfy_Click() enables the
            // item controls according to the text in Text2_3.
            Text2_2->setText(single.code);
            Text2_2->setProperty(kAllocationTag, single.kinds);
            Text2_3->setText(single.names);
            Text2_3->setProperty(kAllocationTag, single.ids);
            Optzjfy[0]->setChecked(true);
            Optzjfy_Click();
        } else {
            Optzjfy[1]->setChecked(true);
            Optzjfy_Click();
            m_accounts.setRows(accounts);
        }
    }
    showTotals();
}

// The single option always yields exactly one row with the full share, even if no department was
// picked; toInt() gives 0 for a code that is not a number. The list is ignored then, though it
// keeps its rows.
QVector<DepartmentShare> AllocationFrames::departments() const
{
    if (Optsybm[0]->isChecked())
        return {{CodePickers::code(*Text2_1).toInt(), Text2_1->text(), ShareNumber::full()}};
    return m_departments.rows();
}

QVector<AccountShare> AllocationFrames::accounts() const
{
    // The values follow the member order of AccountShare: code, kinds, ids, names, share. Kinds
    // come from the tag of the code box and IDs from the tag of the names box, so the two tags
    // must be set as a pair.
    if (Optzjfy[0]->isChecked()) {
        return {{Text2_2->text().trimmed(), Text2_2->property(kAllocationTag).toString(),
                 Text2_3->property(kAllocationTag).toString(), Text2_3->text(), ShareNumber::full()}};
    }
    return m_accounts.rows();
}

// Hands over the shown texts and both options. The totals are read from the labels, so they are as
// current as the last showTotals() call.
void AllocationFrames::fillEntry(AssetCardEntry& entry) const
{
    entry.singleDepartment = Optsybm[0]->isChecked();
    entry.department = Text2_1->text();
    entry.singleAccount = Optzjfy[0]->isChecked();
    entry.account = Text2_2->text();
    entry.departmentTotal = Lblsum->text();
    entry.accountTotal = lblsum1->text();
}

// Changes what is visible and enabled, not the values, so switching back brings the earlier choice
// up again.
void AllocationFrames::Optsybm_Click()
{
    const bool single = Optsybm[0]->isChecked();
    Text2_1->setEnabled(single);
    UCCommand2[1]->setVisible(single);
    Frame2[2]->setVisible(!single);
    UCCommand2[2]->setVisible(!single);
}

void AllocationFrames::Optzjfy_Click()
{
    const bool single = Optzjfy[0]->isChecked();
    Label2_1->setEnabled(single);
    Text2_2->setEnabled(single);
    UCCommand2[4]->setVisible(single);
    UCCommand2[5]->setVisible(single);
    if (single) {
        // Starts from off and turns the item button on again if item names are present. An account
        // that carries dimensions but has no items yet gets its button from the account pick
        // instead.
        UCCommand2[5]->setEnabled(false);
        if (!Text2_3->text().isEmpty())
            enableItems(true);
    } else {
        Label2_2->setEnabled(false);
        Text2_3->setEnabled(false);
    }
    Frame2[3]->setVisible(!single);
    UCCommand2[3]->setVisible(!single);
}

void AllocationFrames::enableItems(bool on)
{
    Label2_2->setEnabled(on);
    Text2_3->setEnabled(on);
    UCCommand2[5]->setEnabled(on);
}

// The window's labels are the source for the dialogs' labels, so both show the same text.
void AllocationFrames::showTotals()
{
    Lblsum->setText(m_departments.total().plainText());
    lblsum1->setText(m_accounts.total().plainText());
    m_departmentDialog->Lblsum->setText(Lblsum->text());
    m_accountDialog->Lblsum->setText(lblsum1->text());
}

void AllocationFrames::UCCommand2_Click(int index)
{
    switch (index) {
    case 1:
        // Without a picked department the box keeps its former name and ID.
        if (const std::optional<PickedDepartment> d = pickDepartment(QStringLiteral("部门")))
            CodePickers::setCode(*Text2_1, QString::number(d->id), d->name);
        break;
    case 2:
        // The result of exec() is not used: the dialog works on the window's own list, so there
        // are no rows to copy back.
        m_departmentDialog->exec();
        showTotals();
        break;
    case 3:
        m_accountDialog->exec();
        showTotals();
        break;
    case 4:
        if (const std::optional<QString> code = pickAccount()) {
            Text2_2->setText(*code);
            // The old items belong to the previous account, so their names, IDs and fields are
            // cleared before the new account is looked at. The item controls come back on if the
            // new account carries a dimension.
            enableItems(false);
            Text2_3->clear();
            Text2_3->setProperty(kAllocationTag, QString());
            Text2_2->setProperty(kAllocationTag, QString());
            if (AccountItemPick::carriesDimension(*gConn, *code))
                enableItems(true);
        }
        break;
    case 5:
        // No value means the account carries no dimension, and the former items stay. A pick in
        // which each dimension was skipped does return a value, and its empty texts replace the
        // former items. Fields, IDs and names are replaced together to stay aligned.
        if (const std::optional<AccountItems> items = AccountItemPick::pick(*gConn, Text2_2->text())) {
            Text2_2->setProperty(kAllocationTag, items->kinds);
            Text2_3->setProperty(kAllocationTag, items->ids);
            Text2_3->setText(items->names);
        }
        break;
    default: break;
    }
}

} // namespace qm::assets
