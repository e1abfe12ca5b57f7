/*
 * Edits one asset card, either a new one or one loaded from the register, and saves it through
 * AssetCardStore. LoadAssetCard fills the boxes, Text2_Change keeps the residual and net value in
 * step with cost, depreciation and rate, and ZJCombo_Click and Optzjxx_Click refresh the estimate.
 * On saving, entry() goes to the checks and card() to the store. m_loaded holds the card as loaded
 * and is empty after a reset. A caller picks the mode with openForAdd or openForEdit before
 * showing the window, and the mode lives in which command buttons are enabled.
 */
#include "assets/register/FrmGDZCbzdjAdd.h"

#include "assets/common/AssetNumber.h"
#include "assets/common/SaveFailure.h"
#include "assets/register/AllocationFrames.h"
#include "assets/register/AssetCardFields.h"
#include "assets/register/AssetCardStore.h"
#include "assets/register/CodeLists.h"
#include "assets/register/CodePickers.h"
#include "assets/register/ValidateAssetCard.h"
#include "core/FixedProduct.h"
#include "core/NumberText.h"
#include "core/SignInContext.h"
#include "platform/db/Connection.h"
#include "platform/ui/CloseCommand.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/Messages.h"
#include "platform/ui/NamedWidget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

namespace qm::assets {

namespace {

using core::Money;

// An amount box's value: empty is 0; nothing while the text is no amount.
std::optional<Money> typedAmount(const QLineEdit& box)
{
    const QString text = box.text().trimmed();
    return text.isEmpty() ? std::optional(Money()) : Money::parse(text);
}

} // namespace

// The members after Card are short names for its widgets. Members are initialised in the order of
// their declaration, so Card has to be declared before them.
FrmGDZCbzdjAdd::FrmGDZCbzdjAdd()
    : Card(new AssetCardFields(this, AssetCardFields::Use::Editing)),
      Frame1(Card->Frame1),
      Text1(Card->Text1),
      UCCommand1(Card->UCCommand1),
      DTPgjrq(Card->DTPgjrq),
      DTPdjrq(Card->DTPdjrq),
      DengJiYuan(Card->DengJiYuan),
      Frame3(Card->Frame3),
      Text2(Card->Text2),
      DTPkssyrq(Card->DTPkssyrq),
      ZJCombo(Card->ZJCombo),
      Label2_12(Card->Label2_12),
      Label2_17(Card->Label2_17),
      Chkpjnxf(Card->Chkpjnxf),
      Optzjxx(Card->Optzjxx),
      Label2_9(Card->Label2_9),
      Label2_13(Card->Label2_13)
{
    setObjectName(QStringLiteral("FrmGDZCbzdjAdd"));
    setWindowTitle(QStringLiteral("固定资产编辑"));
    GDZCCombo = ui::named(new QComboBox(this), QStringLiteral("GDZCCombo"));
    GDZCCombo->setMinimumWidth(140);
    // activated comes from the user alone, not from setCurrentIndex, so code that selects a number
    // calls GDZCCombo_Click itself.
    connect(GDZCCombo, &QComboBox::activated, this, ui::guarded(this, [this](int) { GDZCCombo_Click(); }));
    const char16_t* captions[] = {u"关闭", u"增加", u"编辑保存", u"删除"};
    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("固定资产编号："), this));
    top->addWidget(GDZCCombo);
    top->addStretch();
    for (int i : {1, 2, 3, 0}) {
        Command1[i] = ui::named(new QPushButton(QString::fromUtf16(captions[i]), this), QStringLiteral("Command1_%1").arg(i));
        connect(Command1[i], &QPushButton::clicked, this, ui::guarded(this, [this, i] { Command1_Click(i); }));
        top->addWidget(Command1[i]);
    }
    Command1[3]->setEnabled(false);
    // QDialog would otherwise let Enter in a box press a button, and here Enter moves between
    // boxes.
    for (QPushButton* button : Command1)
        button->setAutoDefault(false);

    SSTab = ui::named(new QTabWidget(this), QStringLiteral("SSTab"));
    SSTab->addTab(Card->basicPage(), QStringLiteral("基本信息"));
    SSTab->addTab(depreciationPage(), QStringLiteral("折旧信息1"));
    SSTab->addTab(Card->entryPage(), QStringLiteral("折旧信息2"));
    connectFields();

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(SSTab);
    resize(760, 520);

    // The position in this box is what useState stores, so the order of gSYZT gives the saved
    // values their meaning.
    for (const QString& name : gSYZT)
        SYCombo->addItem(name);
    ui::removeCloseCommand(*this);
    // Comes last because it writes to widgets on several pages and to the save button.
    ResetAssetCard();
}

FrmGDZCbzdjAdd::~FrmGDZCbzdjAdd() = default;

// The editor's reactions to its card's boxes: Enter moves on, a picker chooses a code, an amount
// updates what follows from it, the method and the basis show their estimate.
void FrmGDZCbzdjAdd::connectFields()
{
    for (QLineEdit* box : Text1)
        box->installEventFilter(this);
    for (int i = 0; i < 5; ++i)
        connect(UCCommand1[i], &QPushButton::clicked, this, ui::guarded(this, [this, i] { UCCommand1_Click(i); }));
    for (QDateEdit* box : {DTPgjrq, DTPdjrq})
        box->installEventFilter(this);
    // A date the clerk changed counts when he leaves it or presses Enter, not at every digit.
    connect(DTPgjrq, &QDateEdit::editingFinished, this, ui::guarded(this, [this] { dateEdited(*DTPgjrq, m_purchaseDate); }));
    connect(DTPdjrq, &QDateEdit::editingFinished, this, ui::guarded(this, [this] { dateEdited(*DTPdjrq, m_registerDate); }));
    for (int i : {0, 4, 5, 6, 7, 8, 10, 11})
        connect(Text2[i], &QLineEdit::textChanged, this, ui::guarded(this, [this, i] { Text2_Change(i); }));
    // Unlike activated, this signal also follows changes made in code, so a category's default
    // method refreshes the estimate as well.
    connect(ZJCombo, &QComboBox::currentIndexChanged, this, ui::guarded(this, [this](int) { ZJCombo_Click(); }));
    for (QRadioButton* option : Optzjxx)
        connect(option, &QRadioButton::toggled, this, ui::guarded(this, [this](bool on) {
                    if (on)
                        Optzjxx_Click();
                }));
}

QWidget* FrmGDZCbzdjAdd::depreciationPage()
{
    auto* page = new QWidget;
    SYCombo = ui::named(new QComboBox(page), QStringLiteral("SYCombo"));
    Allocation = new AllocationFrames(page);
    auto* state = new QHBoxLayout;
    state->addWidget(new QLabel(QStringLiteral("使用情况："), page));
    state->addWidget(SYCombo);
    state->addStretch();
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(state);
    layout->addWidget(Allocation, 1);
    return page;
}

void FrmGDZCbzdjAdd::openForAdd(const QStringList& numbers)
{
    // Only a selected card is cleared away. With no selection the boxes may hold a new card begun
    // earlier, and as closing merely hides the window, that entry is still there to go on with.
    if (GDZCCombo->currentIndex() >= 0) {
        GDZCCombo->setCurrentIndex(-1);
        ResetAssetCard();
    }
    GDZCCombo->clear();
    GDZCCombo->addItems(numbers);
    // Filling an empty box makes Qt select its first item, so the selection is taken back.
    GDZCCombo->setCurrentIndex(-1);
    SSTab->setCurrentIndex(0);
    Command1[1]->setEnabled(true);
    Command1[2]->setEnabled(false);
    Card->setEntryEditable(true);
}

void FrmGDZCbzdjAdd::openForEdit(const QString& number)
{
    GDZCCombo->clear();
    GDZCCombo->addItem(number);
    GDZCCombo->setCurrentIndex(0);
    GDZCCombo_Click();
    Command1[1]->setEnabled(false);
    Command1[2]->setEnabled(cardLoaded());
    SSTab->setCurrentIndex(0);
}

void FrmGDZCbzdjAdd::GDZCCombo_Click()
{
    if (GDZCCombo->currentIndex() < 0)
        ResetAssetCard();
    else
        LoadAssetCard(GDZCCombo->currentText());
}

// The dates as the window set them, against which the clerk's changes count.
void FrmGDZCbzdjAdd::rememberDates()
{
    m_purchaseDate = DTPgjrq->date();
    m_registerDate = DTPdjrq->date();
}

void FrmGDZCbzdjAdd::showNextNumber()
{
    Text1[1]->setText(AssetNumber(*gConn).next());
}

void FrmGDZCbzdjAdd::ResetAssetCard()
{
    m_loaded.reset();
    SYCombo->setCurrentIndex(-1);
    Allocation->reset();
    Card->showBlank(gWorkDate, gUserName);
    // Must follow showBlank: the dates set there are not the clerk's, and remembering them keeps
    // dateEdited from taking them for a change.
    rememberDates();
    SSTab->setCurrentIndex(0);
    Command1[2]->setEnabled(false);
    Card->setEntryEditable(true);
    showNextNumber();
}

void FrmGDZCbzdjAdd::LoadAssetCard(const QString& number)
{
    if (number.trimmed().isEmpty())
        return;
    const std::optional<LoadedAssetCard> loaded = AssetCardFields::load(number, this);
    if (!loaded)
        return;
    fillFromCard(*loaded);
    // Remembered only once the boxes are filled: save() is given this state beside the edited
    // card.
    m_loaded = loaded;
    Command1[2]->setEnabled(true);
    // Once a voucher booked the card or a depreciation ran, its entry and settings stay as stored.
    Card->setEntryEditable(!loaded->entryFixed());
}

void FrmGDZCbzdjAdd::fillFromCard(const LoadedAssetCard& loaded)
{
    const AssetCard& c = loaded.card;
    Card->show(loaded);
    rememberDates();
    // A stored state outside the list selects nothing: with four entries, 0 to 3 are selected,
    // while 4 or -1 leaves the box blank.
    SYCombo->setCurrentIndex(c.useState >= 0 && c.useState < SYCombo->count() ? c.useState : -1);
    Allocation->load(c.departments, c.accounts);
    // The category's rate is shown for the eye; the card keeps its own residual value.
    {
        // Without the block, Text2_Change(0) would overwrite the card's residual with cost × rate
        // while the window is visible.
        const QSignalBlocker block(Text2[0]);
        QStringList methods;
        for (int i = 0; i < ZJCombo->count(); ++i)
            methods << ZJCombo->itemText(i);
        if (const std::optional<CategoryDefaults> d = CodeLists(*gConn).categoryDefaults(c.category, methods))
            Text2[0]->setText(d->rate);
    }
    // The basis gives the straight-line estimate whatever the method; the card's own method then
    // shows its own.
    Optzjxx_Click();
    // Has to come second: it replaces the estimate for methods from 2 up and leaves the
    // straight-line one in place for the others.
    ZJCombo_Click();
}

void FrmGDZCbzdjAdd::setAmountText(int index, const QString& text)
{
    if (Text2[index]->text() == text)
        return;
    const int caret = Text2[index]->cursorPosition();
    Text2[index]->setText(text);
    // setText puts the caret at the end, so its old place is restored, cut to the new length: from
    // 8 it lands on 7 in a text of seven characters.
    Text2[index]->setCursorPosition(std::min(caret, static_cast<int>(text.size())));
}

void FrmGDZCbzdjAdd::Text2_Change(int index)
{
    // The setText calls below raise textChanged again at once; this flag ends such nested calls,
    // so the boxes written here start no further round.
    if (m_rewriting)
        return;
    // A scope object, so that the flag falls again even when a calculation throws; otherwise later
    // typing would have no effect.
    const struct Rewriting {
        bool& flag;
        explicit Rewriting(bool& f) : flag(f) { flag = true; }
        ~Rewriting() { flag = false; }
    } rewriting(m_rewriting);
    // A text that is no amount stays as typed, and what depends on it waits: saving refuses it.
    const std::optional<Money> cost = typedAmount(*Text2[4]);
    const std::optional<Money> accumulated = typedAmount(*Text2[5]);
    const auto residualAtRate = [&] {
        // The rate is a percentage: the residual is cost × rate / 100, rounded once.
        const auto percent = core::Fixed<4>::fromDouble(core::leadingNumber(Text2[0]->text()));
        // Four decimals divided by 100 fit six decimals exactly: 3.1415 becomes 0.031415, so
        // nothing is rounded before the product.
        const auto share = core::Fixed<6>::quotient(percent, core::Fixed<0>::fromUnits(100));
        // Needs a valid cost, which both callers test first. A cost of 20000 at rate 5 gives 20000
        // × 0.05 = 1000.
        return core::productOf<Money>(*cost, share).fixedText();
    };
    // The net value follows both amounts; while either is no amount it shows none rather than
    // the value of amounts no longer typed.
    const auto showNet = [&](bool plain) {
        if (!cost || !accumulated)
            Text2[6]->clear();
        else
            Text2[6]->setText(plain ? (*cost - *accumulated).plainText() : (*cost - *accumulated).fixedText());
    };
    switch (index) {
    // A new cost changes both the residual and the net value: with cost 12000, rate 5 and
    // accumulated 2000 they become 600 and 10000.
    case 4:
        if (cost) {
            setAmountText(4, cost->fixedText());
            Text2[8]->setText(residualAtRate());
        } else {
            Text2[8]->clear();
        }
        showNet(false);
        break;
    case 5:
        if (accumulated)
            setAmountText(5, accumulated->fixedText());
        showNet(true);
        break;
    case 0:
        // A rate set while the window is hidden does not replace the residual, and without a valid
        // cost there is nothing to compute from.
        if (isVisible() && cost)
            Text2[8]->setText(residualAtRate());
        break;
    default: break;
    }
}

void FrmGDZCbzdjAdd::showPreview(const std::optional<PreviewFigures>& figures, bool bareWhenNone)
{
    // With bareWhenNone, missing figures are passed on to the card as an empty estimate; without
    // it the estimate shown before stays.
    if (figures || bareWhenNone)
        Card->showEstimate(figures);
}

namespace {

// Nothing to preview while an amount is no amount.
std::optional<PreviewFigures> previewOf(QLineEdit* const* text, int method, int basis)
{
    const std::optional<Money> cost = typedAmount(*text[4]);
    const std::optional<Money> residual = typedAmount(*text[8]);
    const std::optional<Money> net = typedAmount(*text[6]);
    // Box 5 is only tested, not passed: its amount is already contained in the net value of box 6.
    if (!cost || !residual || !net || !typedAmount(*text[5]))
        return std::nullopt;
    return DepreciationPreview::compute(
        {*cost, *residual, *net, core::leadingNumber(text[10]->text()), core::leadingNumber(text[7]->text()), method, basis},
        PreviewGuard::Editor);
}

} // namespace

void FrmGDZCbzdjAdd::ZJCombo_Click()
{
    // Below 2 the estimate is left alone, as the straight-line one belongs to Optzjxx_Click; from
    // 2 up the basis is fixed at 1.
    const int method = Card->showMethodBoxes();
    if (method >= 2)
        showPreview(previewOf(Text2, method, 1), false);
}

void FrmGDZCbzdjAdd::Optzjxx_Click()
{
    // The first option gives basis 1, otherwise it is 2; the method passed is 1 whatever the
    // method box says.
    const int basis = Optzjxx[0]->isChecked() ? 1 : 2;
    showPreview(previewOf(Text2, 1, basis), true);
}

void FrmGDZCbzdjAdd::dateEdited(QDateEdit& box, const QDate& before)
{
    // before refers to the remembered member that is overwritten below, so the comparison must
    // come first. It also stops a second run: once Enter has been handled, leaving the box finds
    // the date already remembered.
    if (box.date() == before)
        return;
    if (&box == DTPgjrq) {
        m_purchaseDate = box.date();
        // With the focus still in the box, as after Enter, the clerk is taken onward. If he has
        // already left, his new place is respected and a new card merely gets its number again.
        if (box.hasFocus())
            DTPgjrq_Change();
        else if (!cardLoaded())
            showNextNumber();
    } else {
        m_registerDate = box.date();
        if (box.hasFocus())
            DTPdjrq_Change();
    }
}

void FrmGDZCbzdjAdd::DTPgjrq_Change()
{
    if (!cardLoaded())
        showNextNumber();
    Text1[7]->setFocus();
    Text1[7]->selectAll();
}

void FrmGDZCbzdjAdd::DTPdjrq_Change()
{
    Text1[11]->setFocus();
    Text1[11]->selectAll();
}

bool FrmGDZCbzdjAdd::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            const bool handled = ui::runGuarded(this, [&] {
                if (watched == DTPgjrq || watched == DTPdjrq) {
                    // Enter on an unchanged date goes on as a changed one does.
                    auto* box = static_cast<QDateEdit*>(watched);
                    if (box->date() != (box == DTPgjrq ? m_purchaseDate : m_registerDate))
                        dateEdited(*box, box == DTPgjrq ? m_purchaseDate : m_registerDate);
                    else if (box == DTPgjrq)
                        DTPgjrq_Change();
                    else
                        DTPdjrq_Change();
                    return;
                }
                for (int i = 0; i < 14; ++i) {
                    if (watched == Text1[i])
                        enterIn(i);
                }
            });
            (void)handled;
            // Enter ends here for each box watched, even one with no next step, so it does not
            // reach the dialog's default handling.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void FrmGDZCbzdjAdd::enterIn(int index)
{
    // Enter leads through the boxes as 0, 2, 13, 3, 8, 4, 5, 6, purchase date, 7, 12, 9, 10,
    // registration date; the dates have their own jumps to 7 and 11. Boxes 1 and 11 have no step,
    // so Enter stays there.
    struct Step {
        int from;
        int to;     // a box; -1 the purchase date, -2 the registration date
        int picker; // opened when the box reached is empty
    };
    // clang-format off
    static constexpr Step kSteps[] = {
        {0, 2, -1}, {2, 13, 4}, {13, 3, -1}, {3, 8, -1},  {8, 4, -1},  {4, 5, -1},
        {5, 6, -1}, {6, -1, -1}, {7, 12, -1}, {12, 9, 2}, {9, 10, 3}, {10, -2, -1},
    };
    // clang-format on
    for (const Step& step : kSteps) {
        if (step.from != index)
            continue;
        if (step.to == -1) {
            DTPgjrq->setFocus();
        } else if (step.to == -2) {
            DTPdjrq->setFocus();
        } else {
            Text1[step.to]->setFocus();
            Text1[step.to]->selectAll();
            // From box 2 Enter reaches 13, and if that is blank, picker 4 opens for the projects.
            // A filled box opens nothing, so passing through does not disturb earlier choices.
            if (step.picker >= 0 && Text1[step.to]->text().trimmed().isEmpty()) {
                UCCommand1_Click(step.picker);
                // The picker was a window of its own, so this window and the box take the focus
                // back for typing to go on.
                activateWindow();
                Text1[step.to]->setFocus();
            }
        }
        return;
    }
}

void FrmGDZCbzdjAdd::UCCommand1_Click(int index)
{
    switch (index) {
    case 0: CodePickers::pickCategory(*Text1[0], *ZJCombo, *Text2[0]); break;
    case 1: CodePickers::pick(CodeList::IncreaseMethods, *Text1[11]); break;
    case 2: CodePickers::pickAccount(*Text1[9]); break;
    case 3: CodePickers::pickAccount(*Text1[10]); break;
    case 4: CodePickers::pick(CodeList::Projects, *Text1[13]); break;
    default: break;
    }
}

AssetCardEntry FrmGDZCbzdjAdd::entry() const
{
    AssetCardEntry e;
    Card->fillEntry(e);
    Allocation->fillEntry(e);
    return e;
}

bool FrmGDZCbzdjAdd::ValidateAssetCard()
{
    // The qualifier is needed: the bare name would find this member function, not the free
    // function that does the checks.
    const QVector<CardCheck> failed = assets::ValidateAssetCard(entry());
    for (const CardCheck& check : failed) {
        // The page is shown before its message, and each failed check gets one; afterwards the
        // page of the last failure stays open.
        SSTab->setCurrentIndex(check.page);
        ui::message(check.message, ui::Icon::Exclamation, ui::Buttons::Ok, ui::Answer::Ok, {}, this);
    }
    return failed.isEmpty();
}

AssetCard FrmGDZCbzdjAdd::card() const
{
    AssetCard c = Card->card();
    // The use state and the shares are kept outside Card, so they are added here; -1 means that no
    // state was chosen.
    c.useState = SYCombo->currentIndex();
    c.departments = Allocation->departments();
    c.accounts = Allocation->accounts();
    return c;
}

void FrmGDZCbzdjAdd::Command1_Click(int index)
{
    switch (index) {
    // Hidden, not destroyed: the entries survive, and openForAdd can go on with them.
    case 0: hide(); return;
    case 1: {
        if (!ValidateAssetCard())
            return;
        if (ui::message(QStringLiteral("您真的要新增加一条固定资产记录吗？"), ui::Icon::Question, ui::Buttons::YesNo,
                        ui::Answer::No, {}, this)
            != ui::Answer::Yes)
            return;
        QString number;
        // The store can refuse with a result or throw. Both ways show a message and return before
        // the reset, so the entry stays for another try.
        try {
            const common::StoreValue<QString> added = AssetCardStore(*gConn).add(card(), gUserName);
            if (!added) {
                showSaveFailure(added.result, this);
                return;
            }
            number = added.value;
        } catch (const std::exception& failure) {
            showSaveFailure(failure, this);
            return;
        }
        const int chosen = GDZCCombo->currentIndex();
        {
            // Adding to an empty box would select the new number as if its card were loaded, so
            // the old index is put back, with signals off meanwhile.
            const QSignalBlocker block(GDZCCombo);
            GDZCCombo->addItem(number);
            GDZCCombo->setCurrentIndex(chosen);
        }
        ResetAssetCard();
        return;
    }
    case 2: {
        if (!ValidateAssetCard())
            return;
        // Saving needs a selected number and the card as loaded. The reset after a save empties
        // m_loaded while the number stays selected, so the card has to be chosen again before
        // another save.
        if (GDZCCombo->currentIndex() < 0 || !m_loaded)
            return;
        if (ui::message(QStringLiteral("您真的要更新编号为 [") + Text1[1]->text() + QStringLiteral("] 的固定资产记录吗？"),
                        ui::Icon::Question, ui::Buttons::YesNo, ui::Answer::No, {}, this)
            != ui::Answer::Yes)
            return;
        try {
            if (const common::StoreResult saved = AssetCardStore(*gConn).save(card(), *m_loaded, gUserName); !saved) {
                showSaveFailure(saved, this);
                return;
            }
        } catch (const std::exception& failure) {
            showSaveFailure(failure, this);
            return;
        }
        ResetAssetCard();
        return;
    }
    default: return;
    }
}

} // namespace qm::assets
