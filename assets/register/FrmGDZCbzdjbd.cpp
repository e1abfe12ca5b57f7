/*
 * Builds the dialog that changes one loaded asset card and stores the change. showCard fills the
 * change page and keeps two snapshots: m_old with the use state and allocation texts, and m_basis
 * from AssetChangeStore. On confirmation Command1_Click has ValidateAssetChange set the entered
 * values against the card and m_old, asks the user, and hands the new values and both snapshots to
 * the store. A successful save returns the basis for the next one, so the window can stay open for
 * further changes.
 */
#include "assets/register/FrmGDZCbzdjbd.h"

#include "assets/common/SaveFailure.h"
#include "assets/register/AllocationFrames.h"
#include "assets/register/AssetCardStore.h"
#include "assets/register/AssetCardFields.h"
#include "assets/register/ValidateAssetCard.h"
#include "assets/register/AssetChangeStore.h"
#include "assets/register/CodePickers.h"
#include "core/NumberText.h"
#include "core/SignInContext.h"
#include "platform/ui/CloseCommand.h"
#include "platform/ui/DateBox.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/Messages.h"
#include "platform/ui/NamedWidget.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace qm::assets {

FrmGDZCbzdjbd::FrmGDZCbzdjbd()
    : AssetCardDialog({QStringLiteral("FrmGDZCbzdjbd"), QStringLiteral("固定资产变动"), QStringLiteral("确认变动"), false, 2})
{
    auto* change = new QWidget(this);
    DTPbdrq = ui::dateBox(change, QStringLiteral("DTPbdrq"));
    DTPbdrq->setDate(gWorkDate);
    for (int i = 0; i < 4; ++i)
        Text3[i] = ui::named(new QLineEdit(change), QStringLiteral("Text3_%1").arg(i));
    // Method and project come only from the pickers: saving reads a code back from these two boxes
    // with CodePickers::code, which typed text would not supply. Location and remark are free text
    // of at most 50 characters.
    Text3[0]->setReadOnly(true);
    Text3[1]->setReadOnly(true);
    Text3[2]->setMaxLength(50);
    Text3[3]->setMaxLength(50);
    for (int i = 0; i < 2; ++i) {
        UCCommand1[i] = ui::named(new QPushButton(QStringLiteral("…"), change), QStringLiteral("UCCommand1_%1").arg(i));
        UCCommand1[i]->setFixedWidth(28);
        // In a QDialog a push button is an auto-default button unless told otherwise, so Enter in
        // one of the text boxes could open a picker.
        UCCommand1[i]->setAutoDefault(false);
        connect(UCCommand1[i], &QPushButton::clicked, this, ui::guarded(this, [this, i] { UCCommand1_Click(i); }));
    }
    SYCombo = ui::named(new QComboBox(change), QStringLiteral("SYCombo"));
    // The position in gSYZT is the use state itself: showCard selects by c.useState and saving
    // writes currentIndex, so the order of the names must match the stored codes.
    for (const QString& name : gSYZT)
        SYCombo->addItem(name);
    CaoZuoYuan = ui::named(new QLineEdit(change), QStringLiteral("CaoZuoYuan"));
    CaoZuoYuan->setEnabled(false);
    Allocation = new AllocationFrames(change);
    auto* fields = new QGridLayout;
    fields->addWidget(new QLabel(QStringLiteral("变动日期："), change), 0, 0);
    fields->addWidget(DTPbdrq, 0, 1);
    fields->addWidget(new QLabel(QStringLiteral("变动方式："), change), 0, 3);
    fields->addWidget(Text3[0], 0, 4);
    fields->addWidget(UCCommand1[0], 0, 5);
    fields->addWidget(new QLabel(QStringLiteral("项目变动："), change), 1, 0);
    fields->addWidget(Text3[1], 1, 1);
    fields->addWidget(UCCommand1[1], 1, 2);
    fields->addWidget(new QLabel(QStringLiteral("存放地点变动："), change), 1, 3);
    fields->addWidget(Text3[2], 1, 4);
    fields->addWidget(new QLabel(QStringLiteral("备注变动："), change), 2, 0);
    fields->addWidget(Text3[3], 2, 1);
    fields->addWidget(new QLabel(QStringLiteral("使用情况变动："), change), 2, 3);
    fields->addWidget(SYCombo, 2, 4);
    fields->addWidget(new QLabel(QStringLiteral("操作员："), change), 3, 0);
    fields->addWidget(CaoZuoYuan, 3, 1);
    auto* changeLayout = new QVBoxLayout(change);
    changeLayout->addLayout(fields);
    changeLayout->addWidget(Allocation, 1);
    Allocation->Frame2[0]->setTitle(QStringLiteral("使用部门变动"));
    Allocation->Frame2[1]->setTitle(QStringLiteral("折旧费用科目变动"));

    SSTab = ui::named(new QTabWidget(this), QStringLiteral("SSTab"));
    SSTab->addTab(Card->basicPage(), QStringLiteral("基本信息"));
    SSTab->addTab(Card->entryPage(), QStringLiteral("折旧信息"));
    SSTab->addTab(change, QStringLiteral("变动信息"));
    // Index 2 is the change page just added. ValidateAssetChange jumps to the same number, so a
    // page inserted before it means changing both places.
    SSTab->setCurrentIndex(2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(m_top);
    layout->addWidget(SSTab);
    resize(760, 540);
    ui::removeCloseCommand(*this);
}

FrmGDZCbzdjbd::~FrmGDZCbzdjbd() = default;

void FrmGDZCbzdjbd::showCard(const LoadedAssetCard& loaded)
{
    const AssetCard& c = loaded.card;
    // A code outside the list selects nothing; with four names, for instance, code 4 gives -1.
    // m_old and nowState both read the box, so an untouched one yields the same value on both
    // sides.
    SYCombo->setCurrentIndex(c.useState >= 0 && c.useState < SYCombo->count() ? c.useState : -1);
    // Every loading starts from nothing, so that a card without rows never shows another card's.
    Allocation->reset();
    Allocation->load(c.departments, c.accounts);
    // A card counts as having a single department when its first row holds the full share. The
    // empty test comes first because first() must not be called on an empty list; a card without
    // rows counts as not single.
    const bool singleDepartment = !c.departments.isEmpty() && c.departments.first().share == ShareNumber::full();
    const bool singleAccount = !c.accounts.isEmpty() && c.accounts.first().share == ShareNumber::full();
    // Must follow setCurrentIndex above, since the use state is taken from the box. The texts are
    // built by the same functions as in nowState, so the two states can be compared.
    m_old = {SYCombo->currentIndex(), departmentText(singleDepartment, c.departments), accountText(singleAccount, c.accounts)};
    m_basis = AssetChangeStore(*gConn).basis(loaded);
    CaoZuoYuan->setText(gUserName);
    // The method starts empty for each card, so the user has to choose one: Command1_Click refuses
    // to save without it. The other boxes start with the card's own values, which count as
    // unchanged.
    CodePickers::setCode(*Text3[0], QString(), QString());
    CodePickers::setCode(*Text3[1], QString::number(c.project), loaded.projectName);
    Text3[2]->setText(c.location);
    Text3[3]->setText(c.remark);
}

// The index chooses both the code list and the box that receives the pick, so only 0 (method) and
// 1 (project) fit.
void FrmGDZCbzdjbd::UCCommand1_Click(int index)
{
    CodePickers::pick(index == 0 ? CodeList::ChangeMethods : CodeList::Projects, *Text3[index]);
}

// Gives the same three parts as m_old, but takes single or split from the option buttons instead
// of deriving it from the shares.
AllocationState FrmGDZCbzdjbd::nowState() const
{
    const bool singleDepartment = Allocation->Optsybm[0]->isChecked();
    const bool singleAccount = Allocation->Optzjfy[0]->isChecked();
    return {SYCombo->currentIndex(), departmentText(singleDepartment, Allocation->departments()),
            accountText(singleAccount, Allocation->accounts())};
}

// Collects what the checks need. New values come from the change page and old ones from the boxes
// of the card pages, so project, location and remark are paired as displayed texts. fillEntry
// works on a whole AssetCardEntry, of which just the allocation part is carried over.
AssetChangeEntry FrmGDZCbzdjbd::entry() const
{
    AssetChangeEntry e;
    AssetCardEntry allocation;
    Allocation->fillEntry(allocation);
    e.singleDepartment = allocation.singleDepartment;
    e.department = allocation.department;
    e.singleAccount = allocation.singleAccount;
    e.account = allocation.account;
    e.departmentTotal = allocation.departmentTotal;
    e.accountTotal = allocation.accountTotal;
    e.loaded = m_old;
    e.now = nowState();
    e.project = Text3[1]->text();
    e.cardProject = Card->Text1[13]->text();
    e.location = Text3[2]->text();
    e.cardLocation = Card->Text1[7]->text();
    e.remark = Text3[3]->text();
    e.cardRemark = Card->Text1[12]->text();
    return e;
}

// Shows each failure in turn after bringing the change page forward. True means that nothing
// failed and something differs; an unchanged card gets its own message and returns false, so no
// empty change is stored.
bool FrmGDZCbzdjbd::ValidateAssetChange()
{
    // The qualifier is needed: inside the class the plain name finds this member, which takes no
    // argument, and hides the free function.
    const ChangeCheck check = assets::ValidateAssetChange(entry());
    for (const QString& failure : check.failures) {
        SSTab->setCurrentIndex(2);
        ui::message(failure, ui::Icon::Exclamation, ui::Buttons::Ok, ui::Answer::Ok, {}, this);
    }
    if (!check.failures.isEmpty())
        return false;
    if (!check.changed)
        ui::message(QStringLiteral("没有变动任何项目，不需要保存。"), ui::Icon::None, ui::Buttons::Ok, ui::Answer::Ok, {}, this);
    return check.changed;
}

// Button 0 only hides the window and works without a card; button 2 saves; other indexes do
// nothing. The checks run from the cheapest to the question, so the user is asked only about a
// change that can be sent to the store.
void FrmGDZCbzdjbd::Command1_Click(int index)
{
    if (index == 0) {
        hide();
        return;
    }
    // m_loaded is dereferenced below, so a click without a loaded card has to end here.
    if (index != 2 || !m_loaded)
        return;
    if (Text3[0]->text().trimmed().isEmpty()) {
        ui::message(QStringLiteral("变动方式未输，请更正。"), ui::Icon::None, ui::Buttons::Ok, ui::Answer::Ok, {}, this);
        return;
    }
    if (!ValidateAssetChange())
        return;
    const QString number = m_loaded->card.number;
    if (ui::message(QStringLiteral("您真的要变动编号为 [") + number + QStringLiteral("] 的固定资产记录吗？"), ui::Icon::Question,
                    ui::Buttons::YesNo, ui::Answer::No, {}, this)
        != ui::Answer::Yes)
        return;
    AssetChange change;
    change.number = number;
    change.date = DTPbdrq->date();
    // The pickers keep codes as text, while the change record takes the method and project as
    // numbers.
    change.method = core::leadingWholeNumber(CodePickers::code(*Text3[0]));
    change.project = core::leadingWholeNumber(CodePickers::code(*Text3[1]));
    change.location = Text3[2]->text();
    change.remark = Text3[3]->text();
    change.useState = SYCombo->currentIndex();
    change.departments = Allocation->departments();
    change.accounts = Allocation->accounts();
    change.now = nowState();
    change.registrar = Card->DengJiYuan->text();
    change.loadedProject = m_loaded->card.project;
    change.loadedLocation = Card->Text1[7]->text();
    change.loadedRemark = Card->Text1[12]->text();
    change.loaded = m_old;
    change.basis = m_basis;
    // Saving can fail in two ways, by a returned result or by an exception. Both show the failure
    // and return before m_basis is replaced, so the entries stay in place for another try.
    try {
        const common::StoreValue<AssetChangeBasis> saved = AssetChangeStore(*gConn).save(change, gUserName);
        if (!saved) {
            showSaveFailure(saved.result, this);
            return;
        }
        // Without the new basis, a second change from this window would go to the store with the
        // state from before the first.
        m_basis = saved.value;
    } catch (const std::exception& failure) {
        showSaveFailure(failure, this);
        return;
    }
    ui::message(QStringLiteral("编号为：") + number + QStringLiteral(" 的 变动 记录已保存！"), ui::Icon::Exclamation,
                ui::Buttons::Ok, ui::Answer::Ok, {}, this);
}

} // namespace qm::assets
