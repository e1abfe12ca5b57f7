#include "assets/register/FrmGDZCbzdjAdd.h"

#include "assets/common/AssetNumber.h"
#include "assets/common/SaveFailure.h"
#include "assets/register/AllocationFrames.h"
#include "assets/register/AssetCardStore.h"
#include "assets/register/CodeLists.h"
#include "assets/register/CodePickers.h"
#include "assets/register/ValidateAssetCard.h"
#include "core/FixedProduct.h"
#include "core/NumberText.h"
#include "core/SignInContext.h"
#include "platform/db/Connection.h"
#include "platform/ui/CloseCommand.h"
#include "platform/ui/DateBox.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/Messages.h"
#include "platform/ui/NamedWidget.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace qm::assets {

namespace {

using core::Money;

const QString kPerPeriod = QStringLiteral("预计每期折旧：");
const QString kRate = QStringLiteral("折旧率：");
constexpr int kAmountBoxLength = 24;

// An amount box's value: empty is 0; nothing while the text is no amount.
std::optional<Money> typedAmount(const QLineEdit& box)
{
    const QString text = box.text().trimmed();
    return text.isEmpty() ? std::optional(Money()) : Money::parse(text);
}

// The first page's boxes in the order of the layout: index, label, width limit.
struct BasicBox {
    int index;
    const char16_t* label;
    int limit;
};
constexpr BasicBox kBasicBoxes[] = {
    {0, u"类  别：", 0},      {1, u"编  号：", 0},  {2, u"名  称：", 50},      {13, u"项  目：", 0},
    {3, u"规  格：", 50},     {8, u"生产厂家：", 50}, {4, u"计量单位：", 10},  {5, u"数  量：", 8},
    {6, u"用  途：", 50},     {7, u"存放地点：", 50}, {12, u"备  注：", 50},   {9, u"固定资产科目：", 0},
    {10, u"累计折旧科目：", 0}, {11, u"增加方式：", 0},
};

// The picker button beside each code box.
int pickerOf(int box)
{
    switch (box) {
    case 0:
        return 0;
    case 11:
        return 1;
    case 9:
        return 2;
    case 10:
        return 3;
    case 13:
        return 4;
    default:
        return -1;
    }
}

// A text box with the up-down arrows that step its number between 0 and 1000.
QWidget* withUpDown(QLineEdit* box, int step, QWidget* parent)
{
    auto* holder = new QWidget(parent);
    auto* row = new QHBoxLayout(holder);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(box);
    for (int direction : {1, -1}) {
        auto* arrow = new QToolButton(holder);
        arrow->setArrowType(direction > 0 ? Qt::UpArrow : Qt::DownArrow);
        arrow->setFocusPolicy(Qt::NoFocus);
        QObject::connect(arrow, &QToolButton::clicked, box, [box, step, direction] {
            const int value = std::clamp(core::leadingWholeNumber(box->text()) + step * direction, 0, 1000);
            box->setText(QString::number(value));
        });
        row->addWidget(arrow);
    }
    return holder;
}

} // namespace

FrmGDZCbzdjAdd::FrmGDZCbzdjAdd()
{
    setObjectName(QStringLiteral("FrmGDZCbzdjAdd"));
    setWindowTitle(QStringLiteral("固定资产编辑"));
    GDZCCombo = ui::named(new QComboBox(this), QStringLiteral("GDZCCombo"));
    GDZCCombo->setMinimumWidth(140);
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
    for (QPushButton* button : Command1)
        button->setAutoDefault(false);

    SSTab = ui::named(new QTabWidget(this), QStringLiteral("SSTab"));
    SSTab->addTab(basicPage(), QStringLiteral("基本信息"));
    SSTab->addTab(depreciationPage(), QStringLiteral("折旧信息1"));
    SSTab->addTab(entryPage(), QStringLiteral("折旧信息2"));

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(SSTab);
    resize(760, 520);

    for (const QString& name : gSYZT)
        SYCombo->addItem(name);
    for (const QString& name : gZJFF)
        ZJCombo->addItem(name);
    ui::removeCloseCommand(*this);
    ResetAssetCard();
}

FrmGDZCbzdjAdd::~FrmGDZCbzdjAdd() = default;

QWidget* FrmGDZCbzdjAdd::basicPage()
{
    Frame1 = ui::named(new QGroupBox, QStringLiteral("Frame1"));
    for (int i = 0; i < 14; ++i) {
        Text1[i] = ui::named(new QLineEdit(Frame1), QStringLiteral("Text1_%1").arg(i));
        Text1[i]->installEventFilter(this);
    }
    for (int i = 0; i < 5; ++i) {
        UCCommand1[i] = ui::named(new QPushButton(QStringLiteral("…"), Frame1), QStringLiteral("UCCommand1_%1").arg(i));
        UCCommand1[i]->setAutoDefault(false);
        UCCommand1[i]->setFocusPolicy(Qt::NoFocus);
        UCCommand1[i]->setFixedWidth(28);
        connect(UCCommand1[i], &QPushButton::clicked, this, ui::guarded(this, [this, i] { UCCommand1_Click(i); }));
    }
    DTPgjrq = ui::dateBox(Frame1, QStringLiteral("DTPgjrq"));
    DTPdjrq = ui::dateBox(Frame1, QStringLiteral("DTPdjrq"));
    for (QDateEdit* box : {DTPgjrq, DTPdjrq})
        box->installEventFilter(this);
    // A date the clerk changed counts when he leaves it or presses Enter, not at every digit.
    connect(DTPgjrq, &QDateEdit::editingFinished, this, ui::guarded(this, [this] { dateEdited(*DTPgjrq, m_purchaseDate); }));
    connect(DTPdjrq, &QDateEdit::editingFinished, this, ui::guarded(this, [this] { dateEdited(*DTPdjrq, m_registerDate); }));
    DengJiYuan = ui::named(new QLineEdit(Frame1), QStringLiteral("DengJiYuan"));
    DengJiYuan->setEnabled(false);

    auto* grid = new QGridLayout(Frame1);
    int cell = 0;
    auto place = [&](const QString& label, QWidget* field, QPushButton* picker) {
        const int row = cell / 2;
        const int column = (cell % 2) * 3;
        grid->addWidget(new QLabel(label, Frame1), row, column);
        grid->addWidget(field, row, column + 1);
        if (picker)
            grid->addWidget(picker, row, column + 2);
        ++cell;
    };
    for (const BasicBox& box : kBasicBoxes) {
        QLineEdit* text = Text1[box.index];
        if (box.limit > 0)
            text->setMaxLength(box.limit);
        const int picker = pickerOf(box.index);
        if (picker >= 0)
            text->setReadOnly(true);
        place(QString::fromUtf16(box.label), text, picker >= 0 ? UCCommand1[picker] : nullptr);
        if (box.index == 6)
            place(QStringLiteral("购建日期："), DTPgjrq, nullptr);
        if (box.index == 10)
            place(QStringLiteral("登记日期："), DTPdjrq, nullptr);
    }
    place(QStringLiteral("登记员："), DengJiYuan, nullptr);
    Text1[1]->setEnabled(false);
    Text1[4]->setAlignment(Qt::AlignCenter);
    Text1[5]->setAlignment(Qt::AlignRight);
    grid->setRowStretch(grid->rowCount(), 1);
    return Frame1;
}

QWidget* FrmGDZCbzdjAdd::depreciationPage()
{
    auto* page = new QWidget;
    SYCombo = ui::named(new QComboBox(page), QStringLiteral("SYCombo"));
    Allocation = new AllocationFrames(page);
    Text2[1] = Allocation->Text2_1;
    Text2[2] = Allocation->Text2_2;
    Text2[3] = Allocation->Text2_3;
    auto* state = new QHBoxLayout;
    state->addWidget(new QLabel(QStringLiteral("使用情况："), page));
    state->addWidget(SYCombo);
    state->addStretch();
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(state);
    layout->addWidget(Allocation, 1);
    return page;
}

QWidget* FrmGDZCbzdjAdd::entryPage()
{
    auto* page = new QWidget;
    for (int i : {0, 4, 5, 6, 7, 8, 10, 11}) {
        Text2[i] = ui::named(new QLineEdit(page), QStringLiteral("Text2_%1").arg(i));
        Text2[i]->setAlignment(Qt::AlignRight);
        connect(Text2[i], &QLineEdit::textChanged, this, ui::guarded(this, [this, i] { Text2_Change(i); }));
    }
    // Room beyond an amount's 16 characters, so that a longer one is refused on saving rather
    // than cut while it is typed.
    for (int i : {4, 5, 8, 11})
        Text2[i]->setMaxLength(kAmountBoxLength);
    Text2[6]->setEnabled(false);
    Text2[7]->setMaxLength(4);
    Text2[10]->setMaxLength(8);
    Text2[0]->setReadOnly(true);

    Frame3[0] = ui::named(new QGroupBox(QStringLiteral("入账信息"), page), QStringLiteral("Frame3_0"));
    DTPkssyrq = ui::dateBox(Frame3[0], QStringLiteral("DTPkssyrq"));
    auto* entry = new QGridLayout(Frame3[0]);
    entry->addWidget(new QLabel(QStringLiteral("原  值："), Frame3[0]), 0, 0);
    entry->addWidget(Text2[4], 0, 1);
    entry->addWidget(new QLabel(QStringLiteral("累计折旧："), Frame3[0]), 1, 0);
    entry->addWidget(Text2[5], 1, 1);
    entry->addWidget(new QLabel(QStringLiteral("净  值："), Frame3[0]), 2, 0);
    entry->addWidget(Text2[6], 2, 1);
    entry->addWidget(new QLabel(QStringLiteral("开始使用日期："), Frame3[0]), 3, 0);
    entry->addWidget(DTPkssyrq, 3, 1);
    entry->addWidget(new QLabel(QStringLiteral("已提折旧期间数："), Frame3[0]), 4, 0);
    entry->addWidget(withUpDown(Text2[7], 1, Frame3[0]), 4, 1);
    entry->addWidget(new QLabel(QStringLiteral("月"), Frame3[0]), 4, 2);
    entry->setRowStretch(5, 1);

    Frame3[1] = ui::named(new QGroupBox(QStringLiteral("折旧信息"), page), QStringLiteral("Frame3_1"));
    ZJCombo = ui::named(new QComboBox(Frame3[1]), QStringLiteral("ZJCombo"));
    connect(ZJCombo, &QComboBox::currentIndexChanged, this, ui::guarded(this, [this](int) { ZJCombo_Click(); }));
    Label2_12 = ui::named(new QLabel(QStringLiteral("预计总工作量："), Frame3[1]), QStringLiteral("Label2_12"));
    Chkpjnxf = ui::named(new QCheckBox(QStringLiteral("最后一期把折旧提完"), Frame3[1]), QStringLiteral("Chkpjnxf"));
    Chkpjnxf->setChecked(true);
    Chkpjnxf->hide();
    Label2_17 = ui::named(new QLabel(QStringLiteral("折旧方式："), Frame3[1]), QStringLiteral("Label2_17"));
    auto* basis = new QButtonGroup(this);
    Optzjxx[0] = ui::named(new QRadioButton(QStringLiteral("按原值和预计使用期限提折旧"), Frame3[1]), QStringLiteral("Optzjxx_0"));
    Optzjxx[1] = ui::named(new QRadioButton(QStringLiteral("按净值和剩余使用期限提折旧"), Frame3[1]), QStringLiteral("Optzjxx_1"));
    for (QRadioButton* option : Optzjxx) {
        basis->addButton(option);
        connect(option, &QRadioButton::toggled, this, ui::guarded(this, [this](bool on) {
                    if (on)
                        Optzjxx_Click();
                }));
    }
    Label2_9 = ui::named(new QLabel(kPerPeriod, Frame3[1]), QStringLiteral("Label2_9"));
    Label2_13 = ui::named(new QLabel(kRate, Frame3[1]), QStringLiteral("Label2_13"));
    Optzjxx[0]->setChecked(true);
    auto* settings = new QGridLayout(Frame3[1]);
    settings->addWidget(new QLabel(QStringLiteral("折旧方法："), Frame3[1]), 0, 0);
    settings->addWidget(ZJCombo, 0, 1);
    settings->addWidget(new QLabel(QStringLiteral("从启用日期起预计使用期数："), Frame3[1]), 1, 0);
    settings->addWidget(withUpDown(Text2[10], 12, Frame3[1]), 1, 1);
    settings->addWidget(new QLabel(QStringLiteral("月"), Frame3[1]), 1, 2);
    settings->addWidget(Label2_12, 2, 0);
    settings->addWidget(Text2[11], 2, 1);
    settings->addWidget(Chkpjnxf, 3, 0, 1, 2);
    settings->addWidget(new QLabel(QStringLiteral("净残值率"), Frame3[1]), 4, 0);
    settings->addWidget(Text2[0], 4, 1);
    settings->addWidget(new QLabel(QStringLiteral("%"), Frame3[1]), 4, 2);
    settings->addWidget(new QLabel(QStringLiteral("预计净残值："), Frame3[1]), 5, 0);
    settings->addWidget(Text2[8], 5, 1);
    settings->addWidget(Label2_17, 6, 0);
    settings->addWidget(Optzjxx[0], 6, 1, 1, 2);
    settings->addWidget(Optzjxx[1], 7, 1, 1, 2);
    settings->addWidget(Label2_9, 8, 0, 1, 3);
    settings->addWidget(Label2_13, 9, 0, 1, 3);
    settings->setRowStretch(10, 1);

    auto* layout = new QHBoxLayout(page);
    layout->addWidget(Frame3[0], 1);
    layout->addWidget(Frame3[1], 1);
    return page;
}

void FrmGDZCbzdjAdd::openForAdd(const QStringList& numbers)
{
    if (GDZCCombo->currentIndex() >= 0) {
        GDZCCombo->setCurrentIndex(-1);
        ResetAssetCard();
    }
    GDZCCombo->clear();
    GDZCCombo->addItems(numbers);
    GDZCCombo->setCurrentIndex(-1);
    SSTab->setCurrentIndex(0);
    Command1[1]->setEnabled(true);
    Command1[2]->setEnabled(false);
    Frame3[0]->setEnabled(true);
    Frame3[1]->setEnabled(true);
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

void FrmGDZCbzdjAdd::setDate(QDateEdit& box, const QDate& date)
{
    // A date set by the window is no change by the clerk.
    const QSignalBlocker block(box);
    box.setDate(date);
    if (&box == DTPgjrq)
        m_purchaseDate = date;
    else if (&box == DTPdjrq)
        m_registerDate = date;
}

void FrmGDZCbzdjAdd::showNextNumber()
{
    Text1[1]->setText(AssetNumber(*gConn).next());
}

void FrmGDZCbzdjAdd::ResetAssetCard()
{
    m_loaded.reset();
    for (QLineEdit* box : Text1)
        CodePickers::setCode(*box, QString(), QString());
    setDate(*DTPgjrq, gWorkDate);
    setDate(*DTPdjrq, gWorkDate);
    SYCombo->setCurrentIndex(-1);
    ZJCombo->setCurrentIndex(-1);
    Allocation->reset();
    for (int i : {4, 5, 6, 7, 10, 8})
        Text2[i]->setText(QStringLiteral("0"));
    Text2[11]->clear();
    Text2[0]->clear();
    Label2_12->hide();
    Text2[11]->hide();
    showPreview(std::nullopt, true);   // no estimate of the last card on a blank one
    setDate(*DTPkssyrq, gWorkDate);
    SSTab->setCurrentIndex(0);
    Command1[2]->setEnabled(false);
    Frame3[0]->setEnabled(true);
    Frame3[1]->setEnabled(true);
    DengJiYuan->setText(gUserName);
    showNextNumber();
}

void FrmGDZCbzdjAdd::LoadAssetCard(const QString& number)
{
    if (number.trimmed().isEmpty())
        return;
    const std::optional<LoadedAssetCard> loaded = AssetCardStore(*gConn).load(number);
    if (!loaded) {
        ui::message(number + QStringLiteral(" 编号不存在！请检查"), ui::Icon::Exclamation, ui::Buttons::Ok,
                    ui::Answer::Ok, {}, this);
        return;
    }
    fillFromCard(*loaded);
    m_loaded = loaded;
    Command1[2]->setEnabled(true);
    // Once a voucher booked the card or a depreciation ran, its entry and settings stay as stored.
    Frame3[0]->setEnabled(!loaded->entryFixed());
    Frame3[1]->setEnabled(!loaded->entryFixed());
}

void FrmGDZCbzdjAdd::fillFromCard(const LoadedAssetCard& loaded)
{
    const AssetCard& c = loaded.card;
    CodePickers::setCode(*Text1[0], QString::number(c.category), loaded.categoryName);
    Text1[1]->setText(c.number);
    Text1[2]->setText(c.name);
    Text1[3]->setText(c.spec);
    Text1[8]->setText(c.maker);
    Text1[4]->setText(c.unit);
    Text1[5]->setText(c.quantity.plainText());
    Text1[6]->setText(c.use);
    setDate(*DTPgjrq, c.purchased);
    Text1[7]->setText(c.location);
    Text1[12]->setText(c.remark);
    Text1[9]->setText(c.assetAccount);
    Text1[10]->setText(c.depreciationAccount);
    setDate(*DTPdjrq, c.registered);
    CodePickers::setCode(*Text1[11], QString::number(c.increaseMethod), loaded.increaseMethodName);
    DengJiYuan->setText(c.registrar);
    CodePickers::setCode(*Text1[13], QString::number(c.project), loaded.projectName);
    SYCombo->setCurrentIndex(c.useState >= 0 && c.useState < SYCombo->count() ? c.useState : -1);
    Allocation->load(c.departments, c.accounts);

    // The category's rate is shown for the eye; the card keeps its own residual value.
    {
        const QSignalBlocker block(Text2[0]);
        QStringList methods;
        for (int i = 0; i < ZJCombo->count(); ++i)
            methods << ZJCombo->itemText(i);
        if (const std::optional<CategoryDefaults> d = CodeLists(*gConn).categoryDefaults(c.category, methods))
            Text2[0]->setText(d->rate);
    }
    Text2[4]->setText(c.cost.fixedText());
    Text2[5]->setText(c.accumulated.fixedText());
    Text2[6]->setText(c.net.plainText());
    setDate(*DTPkssyrq, c.depreciatedTo.value_or(c.startedUse));
    Text2[7]->setText(QString::number(c.periodsDone));
    ZJCombo->setCurrentIndex(c.method >= 0 && c.method < ZJCombo->count() ? c.method : -1);
    Text2[10]->setText(QString::number(c.expectedPeriods));
    Text2[11]->clear();
    if (c.method == 1)
        Chkpjnxf->setChecked(c.methodParameter.value_or(0) != 0);
    else if (c.method == 2)
        Text2[11]->setText(c.methodParameter ? core::plainNumberText(*c.methodParameter) : QString());
    Text2[8]->setText(c.residual.plainText());
    {
        // The options' reaction gives the straight-line preview below, whatever the method.
        const QSignalBlocker block0(Optzjxx[0]);
        const QSignalBlocker block1(Optzjxx[1]);
        Optzjxx[c.basis == 1 ? 0 : 1]->setChecked(true);
    }
    Optzjxx_Click();
    // The card's own method then shows its own estimate.
    ZJCombo_Click();
}

void FrmGDZCbzdjAdd::setAmountText(int index, const QString& text)
{
    if (Text2[index]->text() == text)
        return;
    const int caret = Text2[index]->cursorPosition();
    Text2[index]->setText(text);
    Text2[index]->setCursorPosition(std::min(caret, static_cast<int>(text.size())));
}

void FrmGDZCbzdjAdd::Text2_Change(int index)
{
    if (m_rewriting)
        return;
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
        const auto share = core::Fixed<6>::quotient(percent, core::Fixed<0>::fromUnits(100));
        return core::productOf<Money>(*cost, share).fixedText();
    };
    switch (index) {
    case 4:
        if (!cost)
            break;
        setAmountText(4, cost->fixedText());
        Text2[8]->setText(residualAtRate());
        if (accumulated)
            Text2[6]->setText((*cost - *accumulated).fixedText());
        break;
    case 5:
        if (!accumulated)
            break;
        setAmountText(5, accumulated->fixedText());
        if (cost)
            Text2[6]->setText((*cost - *accumulated).plainText());
        break;
    case 0:
        if (isVisible() && cost)
            Text2[8]->setText(residualAtRate());
        break;
    default:
        break;
    }
}

void FrmGDZCbzdjAdd::showPreview(const std::optional<PreviewFigures>& figures, bool bareWhenNone)
{
    if (figures) {
        Label2_9->setText(kPerPeriod + figures->amountText());
        Label2_13->setText(kRate + figures->rateText());
    } else if (bareWhenNone) {
        Label2_9->setText(kPerPeriod);
        Label2_13->setText(kRate);
    }
}

namespace {

// Nothing to preview while an amount is no amount.
std::optional<PreviewFigures> previewOf(QLineEdit* const* text, int method, int basis)
{
    const std::optional<Money> cost = typedAmount(*text[4]);
    const std::optional<Money> residual = typedAmount(*text[8]);
    const std::optional<Money> net = typedAmount(*text[6]);
    if (!cost || !residual || !net)
        return std::nullopt;
    return DepreciationPreview::compute({*cost, *residual, *net, core::leadingNumber(text[10]->text()),
                                         core::leadingNumber(text[7]->text()), method, basis},
                                        PreviewGuard::Editor);
}

} // namespace

void FrmGDZCbzdjAdd::ZJCombo_Click()
{
    const int method = gZJFF.indexOf(ZJCombo->currentText());
    if (method < 0)
        return;
    Label2_12->setVisible(method == 2);
    Text2[11]->setVisible(method == 2);
    Label2_17->setVisible(method == 1);
    Optzjxx[0]->setVisible(method == 1);
    Optzjxx[1]->setVisible(method == 1);
    if (method >= 2)
        showPreview(previewOf(Text2, method, 1), false);
}

void FrmGDZCbzdjAdd::Optzjxx_Click()
{
    const int basis = Optzjxx[0]->isChecked() ? 1 : 2;
    showPreview(previewOf(Text2, 1, basis), true);
}

void FrmGDZCbzdjAdd::dateEdited(QDateEdit& box, const QDate& before)
{
    if (box.date() == before)
        return;
    if (&box == DTPgjrq) {
        m_purchaseDate = box.date();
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
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void FrmGDZCbzdjAdd::enterIn(int index)
{
    struct Step {
        int from;
        int to;          // a box; -1 the purchase date, -2 the registration date
        int picker;      // opened when the box reached is empty
    };
    static constexpr Step kSteps[] = {
        {0, 2, -1}, {2, 13, 4}, {13, 3, -1}, {3, 8, -1},  {8, 4, -1},  {4, 5, -1},
        {5, 6, -1}, {6, -1, -1}, {7, 12, -1}, {12, 9, 2}, {9, 10, 3}, {10, -2, -1},
    };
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
            if (step.picker >= 0 && Text1[step.to]->text().trimmed().isEmpty()) {
                UCCommand1_Click(step.picker);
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
    case 0:
        CodePickers::pickCategory(*Text1[0], *ZJCombo, *Text2[0]);
        break;
    case 1:
        CodePickers::pick(CodeList::IncreaseMethods, *Text1[11]);
        break;
    case 2:
        CodePickers::pickAccount(*Text1[9]);
        break;
    case 3:
        CodePickers::pickAccount(*Text1[10]);
        break;
    case 4:
        CodePickers::pick(CodeList::Projects, *Text1[13]);
        break;
    default:
        break;
    }
}

AssetCardEntry FrmGDZCbzdjAdd::entry() const
{
    AssetCardEntry e;
    e.category = Text1[0]->text();
    e.name = Text1[2]->text();
    e.increaseMethod = Text1[11]->text();
    e.assetAccount = Text1[9]->text();
    e.depreciationAccount = Text1[10]->text();
    e.project = Text1[13]->text();
    Allocation->fillEntry(e);
    e.cost = Text2[4]->text();
    e.accumulated = Text2[5]->text();
    e.residual = Text2[8]->text();
    e.periodsDone = Text2[7]->text();
    e.expectedPeriods = Text2[10]->text();
    e.method = ZJCombo->currentIndex();
    e.workload = Text2[11]->text();
    return e;
}

bool FrmGDZCbzdjAdd::ValidateAssetCard()
{
    const QVector<CardCheck> failed = assets::ValidateAssetCard(entry());
    for (const CardCheck& check : failed) {
        SSTab->setCurrentIndex(check.page);
        ui::message(check.message, ui::Icon::Exclamation, ui::Buttons::Ok, ui::Answer::Ok, {}, this);
    }
    return failed.isEmpty();
}

AssetCard FrmGDZCbzdjAdd::card() const
{
    AssetCard c;
    c.number = Text1[1]->text().trimmed();
    c.category = core::leadingWholeNumber(CodePickers::code(*Text1[0]));
    c.name = Text1[2]->text();
    c.spec = Text1[3]->text();
    c.maker = Text1[8]->text();
    c.unit = Text1[4]->text();
    c.quantity = core::Quantity::fromDouble(core::leadingNumber(Text1[5]->text()));
    c.use = Text1[6]->text();
    c.project = core::leadingWholeNumber(CodePickers::code(*Text1[13]));
    c.purchased = DTPgjrq->date();
    c.location = Text1[7]->text();
    c.increaseMethod = core::leadingWholeNumber(CodePickers::code(*Text1[11]));
    c.registered = DTPdjrq->date();
    c.useState = SYCombo->currentIndex();
    c.remark = Text1[12]->text();
    c.assetAccount = Text1[9]->text();
    c.depreciationAccount = Text1[10]->text();
    c.cost = Money::fromText(Text2[4]->text());
    c.accumulated = Money::fromText(Text2[5]->text());
    c.net = Money::fromText(Text2[6]->text());
    c.residual = Money::fromText(Text2[8]->text());
    c.startedUse = DTPkssyrq->date();
    c.periodsDone = storedPeriods(Text2[7]->text());
    c.method = ZJCombo->currentIndex();
    c.expectedPeriods = storedPeriods(Text2[10]->text());
    if (c.method != 0)
        c.depreciatedTo = DTPkssyrq->date();
    if (ZJCombo->currentText() == gZJFF.value(1))
        c.methodParameter = Chkpjnxf->isChecked() ? 1 : 0;
    else if (ZJCombo->currentText() == gZJFF.value(2))
        c.methodParameter = core::leadingNumber(Text2[11]->text().trimmed());
    c.basis = Optzjxx[0]->isChecked() ? 1 : 2;
    c.departments = Allocation->departments();
    c.accounts = Allocation->accounts();
    return c;
}

void FrmGDZCbzdjAdd::Command1_Click(int index)
{
    switch (index) {
    case 0:
        hide();
        return;
    case 1: {
        if (!ValidateAssetCard())
            return;
        if (ui::message(QStringLiteral("您真的要新增加一条固定资产记录吗？"), ui::Icon::Question, ui::Buttons::YesNo,
                        ui::Answer::No, {}, this)
            != ui::Answer::Yes)
            return;
        QString number;
        try {
            number = AssetCardStore(*gConn).add(card(), gUserName);
        } catch (const std::exception& failure) {
            showSaveFailure(failure, this);
            return;
        }
        const int chosen = GDZCCombo->currentIndex();
        {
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
        if (GDZCCombo->currentIndex() < 0 || !m_loaded)
            return;
        if (ui::message(QStringLiteral("您真的要更新编号为 [") + Text1[1]->text() + QStringLiteral("] 的固定资产记录吗？"),
                        ui::Icon::Question, ui::Buttons::YesNo, ui::Answer::No, {}, this)
            != ui::Answer::Yes)
            return;
        try {
            AssetCardStore(*gConn).save(card(), *m_loaded, gUserName);
        } catch (const std::exception& failure) {
            showSaveFailure(failure, this);
            return;
        }
        ResetAssetCard();
        return;
    }
    default:
        return;
    }
}

} // namespace qm::assets
