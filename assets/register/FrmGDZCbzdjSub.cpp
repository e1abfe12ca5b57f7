/*
 * Records the disposal of the loaded asset card: the date, the method and, through the store, who
 * did it. It builds on AssetCardDialog, which supplies the card fields, the top row and m_loaded,
 * and adds the disposal boxes to the basic page. showCard fills those boxes from an existing
 * disposal, if there is one. Command1_Click then checks, asks and saves, and a disposal that
 * already has a voucher is refused.
 */
#include "assets/register/FrmGDZCbzdjSub.h"

#include "assets/common/SaveFailure.h"
#include "assets/register/AssetCardStore.h"
#include "assets/register/AssetCardFields.h"
#include "assets/register/AssetShareListsView.h"
#include "assets/register/AssetDisposalStore.h"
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
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace qm::assets {

// The base constructor has already run here, so Card and m_top are ready to be placed. The date
// box starts at the working date.
FrmGDZCbzdjSub::FrmGDZCbzdjSub()
    : AssetCardDialog({QStringLiteral("FrmGDZCbzdjSub"), QStringLiteral("固定资产减少"), QStringLiteral("确认减少"), true, 0})
{
    QWidget* basic = Card->basicPage();
    DTPjsrq = ui::dateBox(basic, QStringLiteral("DTPjsrq"));
    DTPjsrq->setDate(gWorkDate);
    Text1_14 = ui::named(new QLineEdit(basic), QStringLiteral("Text1_14"));
    // The method cannot be typed, only picked, because the box carries a code beside the name it
    // shows and the save uses that code.
    Text1_14->setReadOnly(true);
    UCCommand1 = ui::named(new QPushButton(QStringLiteral("…"), basic), QStringLiteral("UCCommand1_0"));
    UCCommand1->setFixedWidth(28);
    UCCommand1->setAutoDefault(false);
    connect(UCCommand1, &QPushButton::clicked, this, ui::guarded(this, &FrmGDZCbzdjSub::UCCommand1_Click));
    auto* disposal = new QHBoxLayout;
    disposal->addWidget(new QLabel(QStringLiteral("减少日期："), basic));
    disposal->addWidget(DTPjsrq);
    disposal->addWidget(new QLabel(QStringLiteral("减少方式："), basic));
    disposal->addWidget(Text1_14);
    disposal->addWidget(UCCommand1);
    static_cast<QVBoxLayout*>(basic->layout())->addLayout(disposal);

    Allocation = new AssetShareListsView(this);

    SSTab = ui::named(new QTabWidget(this), QStringLiteral("SSTab"));
    SSTab->addTab(basic, QStringLiteral("基本信息"));
    SSTab->addTab(Allocation, QStringLiteral("折旧信息1"));
    SSTab->addTab(Card->entryPage(), QStringLiteral("折旧信息2"));
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(m_top);
    layout->addWidget(SSTab);
    resize(760, 520);
    ui::removeCloseCommand(*this);
}

FrmGDZCbzdjSub::~FrmGDZCbzdjSub() = default;

// Fills the parts this dialog adds. A recorded disposal is shown with its own date and method, so
// redoing it starts from what was saved before.
void FrmGDZCbzdjSub::showCard(const LoadedAssetCard& loaded)
{
    const AssetCard& c = loaded.card;
    Allocation->show(c);
    if (const std::optional<AssetDisposal> d = AssetDisposalStore(*gConn).find(c.number)) {
        DTPjsrq->setDate(d->date);
        CodePickers::setCode(*Text1_14, QString::number(d->method), d->methodName);
    } else {
        // The method must be picked for this card, even when the last card's code is still held.
        CodePickers::setCode(*Text1_14, QString(), QString());
    }
}

void FrmGDZCbzdjSub::UCCommand1_Click()
{
    CodePickers::pick(CodeList::DisposalMethods, *Text1_14);
}

// Index 0 hides the window and index 2 confirms the disposal; anything else, or a confirm without
// a loaded card, does nothing. Each check returns before the store is written to.
void FrmGDZCbzdjSub::Command1_Click(int index)
{
    if (index == 0) {
        hide();
        return;
    }
    if (index != 2 || !m_loaded)
        return;
    if (Text1_14->text().trimmed().isEmpty()) {
        ui::message(QStringLiteral("减少原因未输，请更正。"), ui::Icon::None, ui::Buttons::Ok, ui::Answer::Ok, {}, this);
        return;
    }
    // The questions, the lookup, the save and the closing message all use this one copy of the
    // number.
    const QString number = m_loaded->card.number;
    if (ui::message(QStringLiteral("您真的要减少编号为 [") + number + QStringLiteral("] 的固定资产记录吗？"), ui::Icon::Question,
                    ui::Buttons::YesNo, ui::Answer::No, {}, this)
        != ui::Answer::Yes)
        return;
    try {
        AssetDisposalStore store(*gConn);
        // Looked up again at the moment of saving instead of relying on what showCard read, so a
        // voucher added since the card was loaded still stops the change.
        const std::optional<AssetDisposal> existing = store.find(number);
        if (existing && existing->voucherNumber) {
            ui::message(AssetDisposalStore::vouchered(number, existing->date), ui::Icon::Exclamation, ui::Buttons::Ok,
                        ui::Answer::Ok, {}, this);
            return;
        }
        // Asked only when an earlier disposal without a voucher would be replaced; a first
        // disposal goes straight on to the save. No is the preselected answer.
        if (existing
            && ui::message(AssetDisposalStore::redoQuestion(number, existing->date), ui::Icon::Question, ui::Buttons::YesNo,
                           ui::Answer::No, {}, this)
                   != ui::Answer::Yes)
            return;
        // The save takes the whole number at the start of the held code, not the method's name.
        // The existing record is passed along, empty for a first disposal, so the store knows
        // which of the two cases it has.
        if (const common::StoreResult saved =
                store.save(number, DTPjsrq->date(), core::leadingWholeNumber(CodePickers::code(*Text1_14)), gUserName, existing);
            !saved) {
            showSaveFailure(saved, this);
            return;
        }
    } catch (const std::exception& failure) {
        // Failures arrive in two ways, as a result that tests false or as an exception from the
        // lookup or the save. Both end in a return, so the message below appears only after a
        // successful save.
        showSaveFailure(failure, this);
        return;
    }
    ui::message(QStringLiteral("编号为：") + number + QStringLiteral(" 的 减少 记录已保存！"), ui::Icon::Exclamation,
                ui::Buttons::Ok, ui::Answer::Ok, {}, this);
}

} // namespace qm::assets
