/*
 * Builds the two pages of an asset card's boxes and moves a card between them and an AssetCard. A
 * stored card comes from load and goes into the boxes through show; card reads the boxes back as
 * typed values, and fillEntry hands over the texts for the checks. The method list steers which
 * depreciation boxes are visible, through showMethodBoxes. Its positions, gZJFF and
 * AssetCard::method must keep the same order, since the code tests for methods 0, 1 and 2 by
 * number.
 */
#include "assets/register/AssetCardFields.h"

#include "assets/register/AssetCardStore.h"
#include "assets/register/CodePickers.h"
#include "assets/register/ValidateAssetCard.h"
#include "core/NumberText.h"
#include "core/SignInContext.h"
#include "platform/db/Connection.h"
#include "platform/ui/DateBox.h"
#include "platform/ui/Messages.h"
#include "platform/ui/NamedWidget.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace qm::assets {

namespace {

using core::Money;

const QString kPerPeriod = QStringLiteral("预计每期折旧：");
const QString kRate = QStringLiteral("折旧率：");
// Room beyond an amount's 16 characters, so that a longer one is refused on saving rather than
// cut while it is typed.
constexpr int kAmountBoxLength = 24;

// The first page's boxes in the order of the layout: index, label, width limit.
struct BasicBox {
    // The index is the place in Text1, not the place on the page; a limit of 0 leaves the box at
    // Qt's own maximum length.
    int index;
    const char16_t* label;
    int limit;
};
// clang-format off
constexpr BasicBox kBasicBoxes[] = {
    {0, u"类  别：", 0},      {1, u"编  号：", 0},  {2, u"名  称：", 50},      {13, u"项  目：", 0},
    {3, u"规  格：", 50},     {8, u"生产厂家：", 50}, {4, u"计量单位：", 10},  {5, u"数  量：", 8},
    {6, u"用  途：", 50},     {7, u"存放地点：", 50}, {12, u"备  注：", 50},   {9, u"固定资产科目：", 0},
    {10, u"累计折旧科目：", 0}, {11, u"增加方式：", 0},
};
// clang-format on

// A date set by the window is no change by the clerk.
void setQuietly(QDateEdit& box, const QDate& date)
{
    const QSignalBlocker block(box);
    box.setDate(date);
}

} // namespace

// The result is also the index into UCCommand1, so the two must stay in step: box 11 gives 1, and
// UCCommand1[1] is the button laid beside it.
int AssetCardFields::pickerOf(int box)
{
    switch (box) {
    case 0: return 0;
    case 11: return 1;
    case 9: return 2;
    case 10: return 3;
    case 13: return 4;
    default: return -1;
    }
}

AssetCardFields::AssetCardFields(QWidget* host, Use use, bool basisCaptionAlways)
    : QObject(host), m_use(use), m_basisCaptionAlways(basisCaptionAlways)
{
    // The order matters from here on: the Text2 boxes are created as children of m_entry, so it
    // must exist before buildEntryFrame, and buildDepreciationFrame lays out Text2 boxes 0, 8, 10
    // and 11, which buildEntryFrame has made.
    buildBasicPage(host);
    m_entry = new QWidget(host);
    buildEntryFrame();
    buildDepreciationFrame();
    auto* entryLayout = new QHBoxLayout(m_entry);
    entryLayout->addWidget(Frame3[0], 1);
    entryLayout->addWidget(Frame3[1], 1);
    if (m_use == Use::Viewing) {
        for (QLineEdit* box : Text1)
            box->setReadOnly(true);
        for (int i : {0, 4, 5, 6, 7, 8, 10, 11})
            Text2[i]->setReadOnly(true);
        // Read-only covers the text boxes alone; the dates, the method list, the tick box and the
        // options are locked by disabling their frames. As the text boxes stay read-only by
        // themselves, a later setEntryEditable(true) does not open them for typing in a viewer.
        Frame1->setEnabled(false);
        setEntryEditable(false);
        // A viewer's method shows its boxes as it is shown; an editor adds its estimate.
        connect(ZJCombo, &QComboBox::currentIndexChanged, this, [this] { showMethodBoxes(); });
    } else {
        // An editor's clerk cannot type the number, the registrar, the net value or the residual
        // rate. card still reads the number and the net value from these boxes, so code has to
        // keep their texts current.
        Text1[1]->setEnabled(false);
        DengJiYuan->setEnabled(false);
        Text2[6]->setEnabled(false);
        Text2[0]->setReadOnly(true);
    }
}

void AssetCardFields::buildBasicPage(QWidget* host)
{
    m_basic = new QWidget(host);
    Frame1 = ui::named(new QGroupBox(m_basic), QStringLiteral("Frame1"));
    auto* basicLayout = new QVBoxLayout(m_basic);
    basicLayout->addWidget(Frame1);
    for (int i = 0; i < 14; ++i)
        Text1[i] = ui::named(new QLineEdit(Frame1), QStringLiteral("Text1_%1").arg(i));
    for (int i = 0; i < 5; ++i) {
        // A viewer keeps null here, and the layout below tests for it before it places a picker.
        UCCommand1[i] = nullptr;
        if (m_use != Use::Editing)
            continue;
        UCCommand1[i] = ui::named(new QPushButton(QStringLiteral("…"), Frame1), QStringLiteral("UCCommand1_%1").arg(i));
        UCCommand1[i]->setAutoDefault(false);
        // 类别 and 增加方式 are chosen only through their pickers (Enter opens none there): Tab
        // reaches those two; the others open from Enter.
        UCCommand1[i]->setFocusPolicy(i <= 1 ? Qt::StrongFocus : Qt::NoFocus);
        UCCommand1[i]->setFixedWidth(28);
    }
    DTPgjrq = ui::dateBox(Frame1, QStringLiteral("DTPgjrq"));
    DTPdjrq = ui::dateBox(Frame1, QStringLiteral("DTPdjrq"));
    DengJiYuan = ui::named(new QLineEdit(Frame1), QStringLiteral("DengJiYuan"));

    auto* grid = new QGridLayout(Frame1);
    int cell = 0;
    auto place = [&](const QString& label, QWidget* field, QPushButton* picker) {
        // Two fields share a row, each taking three columns for label, field and picker. The
        // purchase date is the tenth field placed, cell 9: 9 / 2 gives row 4 and 9 % 2 * 3 gives
        // column 3, so its label is in column 3 and its box in column 4.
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
        // A code is chosen from its list, never typed.
        if (picker >= 0)
            text->setReadOnly(true);
        place(QString::fromUtf16(box.label), text, picker >= 0 ? UCCommand1[picker] : nullptr);
        // Tab follows the order of creation by default, and the pickers are created after all the
        // text boxes; without this, Tab would reach the two pickers only after the last text box.
        if (picker >= 0 && UCCommand1[picker] && UCCommand1[picker]->focusPolicy() != Qt::NoFocus)
            QWidget::setTabOrder(text, UCCommand1[picker]);
        // The date boxes are no line edits and so have no entry in kBasicBoxes; they are slotted
        // in after the box they follow on the page.
        if (box.index == 6)
            place(QStringLiteral("购建日期："), DTPgjrq, nullptr);
        if (box.index == 10)
            place(QStringLiteral("登记日期："), DTPdjrq, nullptr);
    }
    place(QStringLiteral("登记员："), DengJiYuan, nullptr);
    Text1[4]->setAlignment(Qt::AlignCenter);
    Text1[5]->setAlignment(Qt::AlignRight);
    grid->setRowStretch(grid->rowCount(), 1);
}

// An editor's period box has the up-down arrows that step its number between 0 and 1000.
QWidget* AssetCardFields::periodBox(QLineEdit* box, int step, QWidget* parent) const
{
    // A viewer gets the bare box. For an editor the caller must lay out the returned holder, since
    // the box has moved into it.
    if (m_use != Use::Editing)
        return box;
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
            // With a step of 12, "30" goes up to 42, "995" goes up to 1000 instead of 1007, and
            // "5" goes down to 0 instead of -7. The upper bound of 1000 just fits the four
            // characters Text2[7] allows.
            const int value = std::clamp(core::leadingWholeNumber(box->text()) + step * direction, 0, 1000);
            box->setText(QString::number(value));
        });
        row->addWidget(arrow);
    }
    return holder;
}

void AssetCardFields::buildEntryFrame()
{
    // These places have no box. Code that walks through Text2 must name the indexes it wants, as
    // the loops here do, or it will meet a null pointer.
    for (int i : {1, 2, 3, 9})
        Text2[i] = nullptr;
    for (int i : {0, 4, 5, 6, 7, 8, 10, 11}) {
        Text2[i] = ui::named(new QLineEdit(m_entry), QStringLiteral("Text2_%1").arg(i));
        Text2[i]->setAlignment(Qt::AlignRight);
    }
    for (int i : {4, 5, 8, 11})
        Text2[i]->setMaxLength(kAmountBoxLength);
    Text2[7]->setMaxLength(4);
    Text2[10]->setMaxLength(8);

    Frame3[0] = ui::named(new QGroupBox(QStringLiteral("入账信息"), m_entry), QStringLiteral("Frame3_0"));
    DTPkssyrq = ui::dateBox(Frame3[0], QStringLiteral("DTPkssyrq"));
    auto* entry = new QGridLayout(Frame3[0]);
    // clang-format off
    const std::pair<const char16_t*, QWidget*> rows[] = {
        {u"原  值：", Text2[4]}, {u"累计折旧：", Text2[5]}, {u"净  值：", Text2[6]},
        {u"开始使用日期：", DTPkssyrq}, {u"已提折旧期间数：", periodBox(Text2[7], 1, Frame3[0])},
    };
    // clang-format on
    int row = 0;
    for (const auto& [label, field] : rows) {
        entry->addWidget(new QLabel(QString::fromUtf16(label), Frame3[0]), row, 0);
        entry->addWidget(field, row++, 1);
    }
    // The counter has already moved past the last row: after five rows it is 5, so the month label
    // goes into row 4, beside the number of periods already depreciated.
    entry->addWidget(new QLabel(QStringLiteral("月"), Frame3[0]), row - 1, 2);
    entry->setRowStretch(row, 1);
}

void AssetCardFields::buildDepreciationFrame()
{
    Frame3[1] = ui::named(new QGroupBox(QStringLiteral("折旧信息"), m_entry), QStringLiteral("Frame3_1"));
    QGroupBox* frame = Frame3[1];
    ZJCombo = ui::named(new QComboBox(frame), QStringLiteral("ZJCombo"));
    // The items go in unsorted and complete, so that a position in the list is the method number
    // the card stores.
    for (const QString& name : gZJFF)
        ZJCombo->addItem(name);
    Label2_12 = ui::named(new QLabel(QStringLiteral("预计总工作量："), frame), QStringLiteral("Label2_12"));
    // An editor keeps the last-period box hidden and ticked.
    Chkpjnxf = ui::named(new QCheckBox(QStringLiteral("最后一期把折旧提完"), frame), QStringLiteral("Chkpjnxf"));
    Chkpjnxf->setChecked(true);
    Chkpjnxf->hide();
    Label2_17 = ui::named(new QLabel(QStringLiteral("折旧方式："), frame), QStringLiteral("Label2_17"));
    // The group makes the two options exclude each other, which lets card look at the first one
    // alone to tell the basis.
    auto* basis = new QButtonGroup(this);
    Optzjxx[0] = ui::named(new QRadioButton(QStringLiteral("按原值和预计使用期限提折旧"), frame), QStringLiteral("Optzjxx_0"));
    Optzjxx[1] = ui::named(new QRadioButton(QStringLiteral("按净值和剩余使用期限提折旧"), frame), QStringLiteral("Optzjxx_1"));
    for (QRadioButton* option : Optzjxx)
        basis->addButton(option);
    Optzjxx[0]->setChecked(true);
    Label2_9 = ui::named(new QLabel(kPerPeriod, frame), QStringLiteral("Label2_9"));
    Label2_13 = ui::named(new QLabel(kRate, frame), QStringLiteral("Label2_13"));

    auto* settings = new QGridLayout(frame);
    settings->addWidget(new QLabel(QStringLiteral("折旧方法："), frame), 0, 0);
    settings->addWidget(ZJCombo, 0, 1);
    settings->addWidget(new QLabel(QStringLiteral("从启用日期起预计使用期数："), frame), 1, 0);
    // The box counts months, so one click on an arrow changes the expected life by a year.
    settings->addWidget(periodBox(Text2[10], 12, frame), 1, 1);
    settings->addWidget(new QLabel(QStringLiteral("月"), frame), 1, 2);
    settings->addWidget(Label2_12, 2, 0);
    settings->addWidget(Text2[11], 2, 1);
    settings->addWidget(Chkpjnxf, 3, 0, 1, 2);
    settings->addWidget(new QLabel(QStringLiteral("净残值率"), frame), 4, 0);
    settings->addWidget(Text2[0], 4, 1);
    settings->addWidget(new QLabel(QStringLiteral("%"), frame), 4, 2);
    settings->addWidget(new QLabel(QStringLiteral("预计净残值："), frame), 5, 0);
    settings->addWidget(Text2[8], 5, 1);
    settings->addWidget(Label2_17, 6, 0);
    settings->addWidget(Optzjxx[0], 6, 1, 1, 2);
    settings->addWidget(Optzjxx[1], 7, 1, 1, 2);
    settings->addWidget(Label2_9, 8, 0, 1, 3);
    settings->addWidget(Label2_13, 9, 0, 1, 3);
    settings->setRowStretch(10, 1);
}

std::optional<LoadedAssetCard> AssetCardFields::load(const QString& number, QWidget* parent)
{
    // gConn is dereferenced unchecked, so the connection must be open before a card is loaded.
    std::optional<LoadedAssetCard> loaded = AssetCardStore(*gConn).load(number);
    if (!loaded)
        ui::message(number + QStringLiteral(" 编号不存在！请检查"), ui::Icon::Exclamation, ui::Buttons::Ok, ui::Answer::Ok, {},
                    parent);
    return loaded;
}

void AssetCardFields::show(const LoadedAssetCard& loaded)
{
    const AssetCard& c = loaded.card;
    // A code box carries the code as well as the name, and card reads the code back. An empty
    // name, from a code whose row is gone, therefore need not cost the card its code.
    CodePickers::setCode(*Text1[0], QString::number(c.category), loaded.categoryName);
    Text1[1]->setText(c.number);
    Text1[2]->setText(c.name);
    Text1[3]->setText(c.spec);
    Text1[8]->setText(c.maker);
    Text1[4]->setText(c.unit);
    Text1[5]->setText(c.quantity.plainText());
    Text1[6]->setText(c.use);
    setQuietly(*DTPgjrq, c.purchased);
    Text1[7]->setText(c.location);
    Text1[12]->setText(c.remark);
    Text1[9]->setText(c.assetAccount);
    Text1[10]->setText(c.depreciationAccount);
    setQuietly(*DTPdjrq, c.registered);
    CodePickers::setCode(*Text1[11], QString::number(c.increaseMethod), loaded.increaseMethodName);
    DengJiYuan->setText(c.registrar);
    CodePickers::setCode(*Text1[13], QString::number(c.project), loaded.projectName);

    Text2[4]->setText(c.cost.fixedText());
    Text2[5]->setText(c.accumulated.fixedText());
    Text2[6]->setText(c.net.plainText());
    setQuietly(*DTPkssyrq, m_use == Use::Editing ? c.depreciatedTo.value_or(c.startedUse) : c.startedUse);
    Text2[7]->setText(QString::number(c.periodsDone));
    // Through none, so that the method's boxes follow even when it is the one shown before.
    ZJCombo->setCurrentIndex(-1);
    // A stored position outside the list shows as no method: with three methods, 3 and -1 both
    // leave the list empty.
    ZJCombo->setCurrentIndex(c.method >= 0 && c.method < ZJCombo->count() ? c.method : -1);
    Text2[10]->setText(QString::number(c.expectedPeriods));
    // Only method 2 fills this box again; without the clearing, another method would keep the
    // workload of the card shown before.
    Text2[11]->clear();
    if (c.method == 1)
        Chkpjnxf->setChecked(c.methodParameter.value_or(0) != 0);
    else if (c.method == 2 && c.methodParameter)
        Text2[11]->setText(core::plainNumberText(*c.methodParameter));
    Text2[8]->setText(c.residual.plainText());
    {
        // Ticking one option unticks the other, and both would announce it, so both are silenced.
        // Basis 1 is the first option and every other value the second.
        const QSignalBlocker block0(Optzjxx[0]);
        const QSignalBlocker block1(Optzjxx[1]);
        Optzjxx[c.basis == 1 ? 0 : 1]->setChecked(true);
    }
    // The constructor connects the method list for a viewer only, so an editor relies on this call
    // to bring the boxes in line with the card.
    showMethodBoxes();
}

void AssetCardFields::showBlank(const QDate& day, const QString& registrar)
{
    // setCode with empty strings is used for plain texts too; for the category, project and
    // increase method it matters, because card reads those through CodePickers::code and not from
    // the text.
    for (QLineEdit* box : Text1)
        CodePickers::setCode(*box, QString(), QString());
    setQuietly(*DTPgjrq, day);
    setQuietly(*DTPdjrq, day);
    ZJCombo->setCurrentIndex(-1);
    for (int i : {4, 5, 6, 7, 10, 8})
        Text2[i]->setText(QStringLiteral("0"));
    Text2[11]->clear();
    Text2[0]->clear();
    // With no method chosen showMethodBoxes returns before it touches anything, so the workload
    // label and box of the card before have to be hidden by hand.
    Label2_12->hide();
    Text2[11]->hide();
    showEstimate(std::nullopt);
    setQuietly(*DTPkssyrq, day);
    DengJiYuan->setText(registrar);
}

int AssetCardFields::showMethodBoxes()
{
    // With nothing selected the text is empty and is not found, and the boxes stay as they were.
    // Otherwise method 1 shows the two basis options, method 2 the total workload, and the
    // remaining methods neither.
    const int method = gZJFF.indexOf(ZJCombo->currentText());
    if (method < 0)
        return -1;
    Chkpjnxf->setVisible(m_use == Use::Viewing && method == 1);
    Label2_12->setVisible(method == 2);
    Text2[11]->setVisible(method == 2);
    Optzjxx[0]->setVisible(method == 1);
    Optzjxx[1]->setVisible(method == 1);
    Label2_17->setVisible(m_basisCaptionAlways || method == 1);
    return method;
}

void AssetCardFields::showEstimate(const std::optional<PreviewFigures>& figures)
{
    // The text is rebuilt from the bare caption each time, so figures shown earlier are replaced
    // and not added to.
    Label2_9->setText(figures ? kPerPeriod + figures->amountText() : kPerPeriod);
    Label2_13->setText(figures ? kRate + figures->rateText() : kRate);
}

void AssetCardFields::setEntryEditable(bool editable)
{
    // Enabling a frame does not enable a box that was disabled by itself, so an editor's net value
    // stays closed either way.
    Frame3[0]->setEnabled(editable);
    Frame3[1]->setEnabled(editable);
}

AssetCard AssetCardFields::card() const
{
    // Beside the use state and the allocation, the voucher fields, the bookkeeper and the disposed
    // mark also keep their defaults. AssetCard's == compares these too, so a caller that compares
    // with a stored card must fill them in first.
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
    // One date box serves both dates: it is the start of use for every card, and also the
    // depreciation date unless the method is 0, which leaves that date empty.
    if (c.method != 0)
        c.depreciatedTo = DTPkssyrq->date();
    // The parameter means a flag of 1 or 0 for method 1 and the total workload for method 2; for
    // the others it stays empty, which is different from 0.
    if (ZJCombo->currentText() == gZJFF.value(1))
        c.methodParameter = Chkpjnxf->isChecked() ? 1 : 0;
    else if (ZJCombo->currentText() == gZJFF.value(2))
        c.methodParameter = core::leadingNumber(Text2[11]->text().trimmed());
    c.basis = Optzjxx[0]->isChecked() ? 1 : 2;
    return c;
}

void AssetCardFields::fillEntry(AssetCardEntry& e) const
{
    // The texts go over unconverted, so the checks see what the boxes really hold, where card has
    // already turned the amounts and periods into numbers.
    e.category = Text1[0]->text();
    e.name = Text1[2]->text();
    e.increaseMethod = Text1[11]->text();
    e.assetAccount = Text1[9]->text();
    e.depreciationAccount = Text1[10]->text();
    e.project = Text1[13]->text();
    e.cost = Text2[4]->text();
    e.accumulated = Text2[5]->text();
    e.residual = Text2[8]->text();
    e.periodsDone = Text2[7]->text();
    e.expectedPeriods = Text2[10]->text();
    e.method = ZJCombo->currentIndex();
    e.workload = Text2[11]->text();
}

} // namespace qm::assets
