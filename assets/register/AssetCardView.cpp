/*
 * Builds the two pages of a stored card and fills them from a LoadedAssetCard. The constructor
 * makes the basic page, then the entry frame, then the depreciation frame; the order matters, as
 * the entry step creates the page and the edit boxes that the depreciation step lays out. Filling
 * the pages also chooses the card's method in the combo box, and that change of index runs
 * ZJCombo_Click, which shows the boxes this method uses.
 */
#include "assets/register/AssetCardView.h"

#include "assets/register/CodePickers.h"
#include "core/NumberText.h"
#include "core/SignInContext.h"
#include "platform/ui/DateBox.h"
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
#include <QRadioButton>
#include <QVBoxLayout>

namespace qm::assets {

namespace {

// The index is the box's place in Text1, while the order of the table is the order on the page.
// The two differ: box 13 stands between 2 and 3.
struct ViewBox {
    int index;
    const char16_t* label;
};
// Each index from 0 to 13 occurs once, so every box made in buildBasicPage also gets a place in
// its grid.
constexpr ViewBox kViewBoxes[] = {
    {0, u"类  别："},      {1, u"编  号："},      {2, u"名  称："},  {13, u"项  目："},    {3, u"规  格："},
    {8, u"生产厂家："},    {4, u"计量单位："},    {5, u"数  量："},  {6, u"用  途："},    {7, u"存放地点："},
    {12, u"备  注："},     {9, u"固定资产科目："}, {10, u"累计折旧科目："}, {11, u"增加方式："},
};

} // namespace

AssetCardView::AssetCardView(QWidget* host, bool basisCaptionAlways)
    : QObject(host), m_basisCaptionAlways(basisCaptionAlways)
{
    buildBasicPage(host);
    buildEntryFrame(host);
    buildDepreciationFrame();
    // Disabling a group box disables what is inside it. The combo box, check box, radio buttons
    // and date are not made read-only one by one, so this is what keeps the user from changing
    // them; setting them from code still works, as show needs.
    Frame3[0]->setEnabled(false);
    Frame3[1]->setEnabled(false);
}

void AssetCardView::buildBasicPage(QWidget* host)
{
    m_basic = new QWidget(host);
    Frame1 = ui::named(new QGroupBox(m_basic), QStringLiteral("Frame1"));
    auto* basicLayout = new QVBoxLayout(m_basic);
    basicLayout->addWidget(Frame1);
    for (int i = 0; i < 14; ++i) {
        Text1[i] = ui::named(new QLineEdit(Frame1), QStringLiteral("Text1_%1").arg(i));
        Text1[i]->setReadOnly(true);
    }
    DTPgjrq = ui::dateBox(Frame1, QStringLiteral("DTPgjrq"));
    DTPdjrq = ui::dateBox(Frame1, QStringLiteral("DTPdjrq"));
    DengJiYuan = ui::named(new QLineEdit(Frame1), QStringLiteral("DengJiYuan"));
    auto* grid = new QGridLayout(Frame1);
    int cell = 0;
    // Puts two fields in a row, each with a column for its label and one for itself: cell 5 lands
    // in row 2, its label in column 2 and its field in column 3.
    auto place = [&](const QString& label, QWidget* field) {
        grid->addWidget(new QLabel(label, Frame1), cell / 2, (cell % 2) * 2);
        grid->addWidget(field, cell / 2, (cell % 2) * 2 + 1);
        ++cell;
    };
    for (const ViewBox& box : kViewBoxes) {
        place(QString::fromUtf16(box.label), Text1[box.index]);
        // The two dates are not part of Text1, so they are slipped in behind the box they follow,
        // here box 6 and below box 10.
        if (box.index == 6)
            place(QStringLiteral("购建日期："), DTPgjrq);
        if (box.index == 10)
            place(QStringLiteral("登记日期："), DTPdjrq);
    }
    place(QStringLiteral("登记员："), DengJiYuan);
    Frame1->setEnabled(false);
}

void AssetCardView::buildEntryFrame(QWidget* host)
{
    m_entry = new QWidget(host);
    // The boxes of both frames are made here with the page as their parent; adding one to a
    // frame's grid later moves it into that frame. 4 to 7 go to the entry frame, 0, 8, 10 and 11
    // to the depreciation frame.
    for (int i : {0, 4, 5, 6, 7, 8, 10, 11}) {
        Text2[i] = ui::named(new QLineEdit(m_entry), QStringLiteral("Text2_%1").arg(i));
        Text2[i]->setAlignment(Qt::AlignRight);
        Text2[i]->setReadOnly(true);
    }
    // These places have no box, so code that walks Text2 must skip the nulls.
    for (int i : {1, 2, 3, 9})
        Text2[i] = nullptr;
    Frame3[0] = ui::named(new QGroupBox(QStringLiteral("入账信息"), m_entry), QStringLiteral("Frame3_0"));
    DTPkssyrq = ui::dateBox(Frame3[0], QStringLiteral("DTPkssyrq"));
    auto* entry = new QGridLayout(Frame3[0]);
    const std::pair<const char16_t*, QWidget*> entryRows[] = {
        {u"原  值：", Text2[4]}, {u"累计折旧：", Text2[5]}, {u"净  值：", Text2[6]},
        {u"开始使用日期：", DTPkssyrq}, {u"已提折旧期间数：", Text2[7]},
    };
    int row = 0;
    for (const auto& [label, field] : entryRows) {
        entry->addWidget(new QLabel(QString::fromUtf16(label), Frame3[0]), row, 0);
        entry->addWidget(field, row++, 1);
    }
    // After the loop row is 5, one past the last field; the empty row takes the spare height and
    // keeps the fields together at the top.
    entry->setRowStretch(row, 1);
}

void AssetCardView::buildDepreciationFrame()
{
    Frame3[1] = ui::named(new QGroupBox(QStringLiteral("折旧信息"), m_entry), QStringLiteral("Frame3_1"));
    ZJCombo = ui::named(new QComboBox(Frame3[1]), QStringLiteral("ZJCombo"));
    for (const QString& name : gZJFF)
        ZJCombo->addItem(name);
    // Connected only after the items are in: the first item added to an empty combo box becomes
    // the current one, and the handler would then touch labels, a check box and buttons that do
    // not exist yet.
    connect(ZJCombo, &QComboBox::currentIndexChanged, this, [this] { ZJCombo_Click(); });
    Label2_12 = ui::named(new QLabel(QStringLiteral("预计总工作量："), Frame3[1]), QStringLiteral("Label2_12"));
    Label2_17 = ui::named(new QLabel(QStringLiteral("折旧方式："), Frame3[1]), QStringLiteral("Label2_17"));
    Chkpjnxf = ui::named(new QCheckBox(QStringLiteral("最后一期把折旧提完"), Frame3[1]), QStringLiteral("Chkpjnxf"));
    // The group makes the two buttons exclusive, so show checks one and the other clears itself.
    auto* basis = new QButtonGroup(this);
    Optzjxx[0] = ui::named(new QRadioButton(QStringLiteral("按原值和预计使用期限提折旧"), Frame3[1]), QStringLiteral("Optzjxx_0"));
    Optzjxx[1] = ui::named(new QRadioButton(QStringLiteral("按净值和剩余使用期限提折旧"), Frame3[1]), QStringLiteral("Optzjxx_1"));
    basis->addButton(Optzjxx[0]);
    basis->addButton(Optzjxx[1]);
    Label2_9 = ui::named(new QLabel(QStringLiteral("预计每期折旧："), Frame3[1]), QStringLiteral("Label2_9"));
    Label2_13 = ui::named(new QLabel(QStringLiteral("折旧率："), Frame3[1]), QStringLiteral("Label2_13"));
    auto* settings = new QGridLayout(Frame3[1]);
    settings->addWidget(new QLabel(QStringLiteral("折旧方法："), Frame3[1]), 0, 0);
    settings->addWidget(ZJCombo, 0, 1);
    settings->addWidget(new QLabel(QStringLiteral("从启用日期起预计使用期数："), Frame3[1]), 1, 0);
    settings->addWidget(Text2[10], 1, 1);
    settings->addWidget(Label2_12, 2, 0);
    settings->addWidget(Text2[11], 2, 1);
    settings->addWidget(Chkpjnxf, 3, 0, 1, 2);
    settings->addWidget(new QLabel(QStringLiteral("净残值率"), Frame3[1]), 4, 0);
    settings->addWidget(Text2[0], 4, 1);
    settings->addWidget(new QLabel(QStringLiteral("预计净残值："), Frame3[1]), 5, 0);
    settings->addWidget(Text2[8], 5, 1);
    settings->addWidget(Label2_17, 6, 0);
    settings->addWidget(Optzjxx[0], 6, 1);
    settings->addWidget(Optzjxx[1], 7, 1);
    settings->addWidget(Label2_9, 8, 0, 1, 2);
    settings->addWidget(Label2_13, 9, 0, 1, 2);
    settings->setRowStretch(10, 1);
    // The page's layout comes last because it needs both frames; equal stretch factors share the
    // width evenly between them.
    auto* entryLayout = new QHBoxLayout(m_entry);
    entryLayout->addWidget(Frame3[0], 1);
    entryLayout->addWidget(Frame3[1], 1);
}

void AssetCardView::show(const LoadedAssetCard& loaded)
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
    DTPgjrq->setDate(c.purchased);
    Text1[7]->setText(c.location);
    Text1[12]->setText(c.remark);
    Text1[9]->setText(c.assetAccount);
    Text1[10]->setText(c.depreciationAccount);
    DTPdjrq->setDate(c.registered);
    CodePickers::setCode(*Text1[11], QString::number(c.increaseMethod), loaded.increaseMethodName);
    DengJiYuan->setText(c.registrar);
    CodePickers::setCode(*Text1[13], QString::number(c.project), loaded.projectName);
    Text2[4]->setText(c.cost.plainText());
    Text2[5]->setText(c.accumulated.plainText());
    Text2[6]->setText(c.net.plainText());
    DTPkssyrq->setDate(c.startedUse);
    Text2[7]->setText(QString::number(c.periodsDone));
    // Going through -1 first makes the next call a real change of index even when the card before
    // had the same method, so ZJCombo_Click runs again. A method outside the list, such as -1 for
    // none, leaves the combo box without a choice.
    ZJCombo->setCurrentIndex(-1);
    ZJCombo->setCurrentIndex(c.method >= 0 && c.method < ZJCombo->count() ? c.method : -1);
    Text2[10]->setText(QString::number(c.expectedPeriods));
    Text2[11]->clear();
    // One stored parameter serves two methods. For 1 it is a flag, shown by the check box, with 0
    // or no value unchecked; for 2 it is a number, shown in Text2[11]. That box is cleared first
    // so that the figure of an earlier card cannot stay behind.
    if (c.method == 1)
        Chkpjnxf->setChecked(c.methodParameter.value_or(0) != 0);
    else if (c.method == 2 && c.methodParameter)
        Text2[11]->setText(core::plainNumberText(*c.methodParameter));
    Text2[8]->setText(c.residual.plainText());
    // Basis 1 picks the first button, cost and expected life; any other value, 0 included, picks
    // the second, net value and remaining life.
    Optzjxx[c.basis == 1 ? 0 : 1]->setChecked(true);
}

// The combo box was filled from gZJFF in order, so the place of the chosen name there is also the
// method code the card stores. Code 1 shows the check box and the two basis buttons, code 2 the
// total workload with its label, any other code neither.
void AssetCardView::ZJCombo_Click()
{
    const int method = gZJFF.indexOf(ZJCombo->currentText());
    // No current item gives an empty text, which show passes through on its way from one card to
    // the next; nothing is switched for it.
    if (method < 0)
        return;
    Chkpjnxf->setVisible(method == 1);
    Label2_12->setVisible(method == 2);
    Text2[11]->setVisible(method == 2);
    Optzjxx[0]->setVisible(method == 1);
    Optzjxx[1]->setVisible(method == 1);
    Label2_17->setVisible(m_basisCaptionAlways || method == 1);
}

} // namespace qm::assets
