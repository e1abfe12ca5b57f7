/*
 * Lets the user put together a search condition for assets and keeps it in tiaojian. The
 * constructor only builds the controls; Form_Load must run before use, as it fills the lists, sets
 * the dates and reads the first open date. The choice in Combo1 decides which values Combo2
 * offers, and Check1_Click enables the inputs of a ticked group. On OK, compose turns the ticked
 * groups into an AssetCondition.
 */
#include "assets/register/FrmGDZCfind.h"

#include "assets/common/AssetCodes.h"
#include "assets/common/FirstOpenDate.h"
#include "core/SignInContext.h"
#include "platform/db/Connection.h"
#include "platform/ui/DateBox.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/WindowRegistry.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace qm::assets {

namespace {

// Pairs a caption with the column name that ends up in the condition. The order of kProperties
// matters: Combo1_Click switches on the position, so moving or adding an entry needs a matching
// case there.
struct PropertyEntry {
    const char16_t* text;
    const char* column;
};
// clang-format off
const PropertyEntry kProperties[] = {
    {u"项目", "XiangMu"},   {u"资产类别", "LeiBieID"}, {u"增加方式", "ZhenJiaFS"},
    {u"使用情况", "ShiYongQK"}, {u"折旧方式", "ZheJiuFF"}, {u"减少处理", "GDZCSUB"},
};
// clang-format on
const PropertyEntry kDates[] = {
    {u"登记日期", "DengJiRQ"}, {u"购建日期", "GouJianRQ"},        {u"凭证日期", "PingZhengRQ"},
    {u"折旧日期", "ZheJiuRQ"}, {u"开始使用日期", "RZKaiShiSYRQ"},
};

QComboBox* listBox(QWidget* parent, const QString& name)
{
    // Lists only: a typed text would choose no entry.
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    box->setEditable(false);
    return box;
}

} // namespace

FrmGDZCfind::FrmGDZCfind()
{
    setObjectName(QStringLiteral("FrmGDZCfind"));
    setWindowTitle(QStringLiteral("条件选择"));
    auto* outer = new QVBoxLayout(this);
    Frame1 = new QGroupBox(QStringLiteral("查找的结果包括所有附合条件的记录"), this);
    auto* grid = new QGridLayout(Frame1);
    const QString captions[] = {QStringLiteral("类别"), QStringLiteral("日期"), QStringLiteral("记帐")};
    for (int i = 0; i < 3; ++i) {
        Check1[i] = new QCheckBox(captions[i], Frame1);
        Check1[i]->setObjectName(QStringLiteral("Check1_%1").arg(i));
        connect(Check1[i], &QCheckBox::clicked, this, ui::guarded(this, [this, i] { Check1_Click(i); }));
        grid->addWidget(Check1[i], i, 0);
    }
    Combo1 = listBox(Frame1, QStringLiteral("Combo1"));
    Combo2 = listBox(Frame1, QStringLiteral("Combo2"));
    // activated fires only when the user chooses, not on setCurrentIndex, which is why Form_Load
    // calls Combo1_Click itself.
    connect(Combo1, &QComboBox::activated, this, ui::guarded(this, [this] { Combo1_Click(); }));
    grid->addWidget(Combo1, 0, 1);
    grid->addWidget(Combo2, 0, 2, 1, 2);
    Combo3 = listBox(Frame1, QStringLiteral("Combo3"));
    DTPbegin = ui::dateBox(Frame1, QStringLiteral("DTPbegin"));
    DTPend = ui::dateBox(Frame1, QStringLiteral("DTPend"));
    grid->addWidget(Combo3, 1, 1);
    grid->addWidget(DTPbegin, 1, 2);
    grid->addWidget(DTPend, 1, 3);
    const QString states[] = {QStringLiteral("未做凭证"), QStringLiteral("已做凭证未记帐"), QStringLiteral("已记帐")};
    for (int i = 0; i < 3; ++i) {
        // Radio buttons with the same parent exclude each other, so sharing Frame1 is what keeps
        // the three states to one choice.
        Option1[i] = new QRadioButton(states[i], Frame1);
        Option1[i]->setObjectName(QStringLiteral("Option1_%1").arg(i));
        grid->addWidget(Option1[i], 2, i + 1);
    }
    outer->addWidget(Frame1);
    auto* buttons = new QHBoxLayout;
    const QString commands[] = {QStringLiteral("确    认"), QStringLiteral("取    消")};
    buttons->addStretch();
    for (int i = 0; i < 2; ++i) {
        Command1[i] = new QPushButton(commands[i], this);
        Command1[i]->setObjectName(QStringLiteral("Command1_%1").arg(i));
        Command1[i]->setAutoDefault(i == 0);
        connect(Command1[i], &QPushButton::clicked, this, ui::guarded(this, [this, i] { Command1_Click(i); }));
        buttons->addWidget(Command1[i]);
    }
    outer->addLayout(buttons);
    // The inputs start disabled to match the unticked boxes; Check1_Click enables them group by
    // group.
    for (QWidget* w :
         std::initializer_list<QWidget*>{Combo1, Combo2, Combo3, DTPbegin, DTPend, Option1[0], Option1[1], Option1[2]})
        w->setEnabled(false);
}

// Puts the choices into their starting state. The lists are cleared first so that a repeated call
// does not double their entries.
void FrmGDZCfind::Form_Load()
{
    Combo1->clear();
    Combo3->clear();
    for (QCheckBox* box : Check1)
        box->setChecked(false);
    Option1[0]->setChecked(true);
    for (const PropertyEntry& e : kProperties)
        Combo1->addItem(QString::fromUtf16(e.text), QString::fromLatin1(e.column));
    // Starts on 资产类别, the second property. Combo1_Click then has to run to give Combo2 the values
    // that belong to it.
    Combo1->setCurrentIndex(1);
    Combo1_Click();
    for (const PropertyEntry& e : kDates)
        Combo3->addItem(QString::fromUtf16(e.text), QString::fromLatin1(e.column));
    Combo3->setCurrentIndex(0);
    DTPend->setDate(gWorkDate);
    // The range covers the work month so far: with a work date on the 18th it runs from the 1st to
    // the 18th of that month.
    DTPbegin->setDate(QDate(gWorkDate.year(), gWorkDate.month(), 1));
    m_firstOpen = GetFirstVoucherDate();
}

// Rebuilds Combo2 for the chosen property. Each entry shows a name and carries its code as item
// data, which compose reads; without a selection in Combo1 the old values stay.
void FrmGDZCfind::Combo1_Click()
{
    const int index = Combo1->currentIndex();
    if (index < 0)
        return;
    Combo2->clear();
    const auto fromTable = [this](AssetCodes::List list) {
        for (const auto& [id, name] : AssetCodes(*gConn).entries(list))
            Combo2->addItem(name, id);
    };
    // For the fixed lists the position is the code, so the third name gets code 2. Reordering
    // those lists would change what a search finds.
    const auto fromList = [this](const QStringList& names) {
        for (int code = 0; code < names.size(); ++code)
            Combo2->addItem(names.at(code), code);
    };
    switch (index) {
    case 0: fromTable(AssetCodes::List::Projects); break;
    case 1: fromTable(AssetCodes::List::Categories); break;
    case 2: fromTable(AssetCodes::List::IncreaseMethods); break;
    case 3: fromList(gSYZT); break;
    case 4: fromList(gZJFF); break;
    // Reached by 减少处理, which has no code list: 1 stands for assets with a disposal and 0 for those
    // without.
    default:
        Combo2->addItem(QStringLiteral("做过减少处理"), 1);
        Combo2->addItem(QStringLiteral("未做减少处理"), 0);
        break;
    }
    // An empty code table leaves Combo2 at index -1, which compose tests for.
    if (Combo2->count() > 0)
        Combo2->setCurrentIndex(0);
}

// Only enables or disables the inputs. Their values survive unticking, and compose leaves an
// unticked group out whatever it holds.
void FrmGDZCfind::Check1_Click(int index)
{
    const bool on = Check1[index]->isChecked();
    switch (index) {
    case 0:
        Combo1->setEnabled(on);
        Combo2->setEnabled(on);
        break;
    case 1:
        Combo3->setEnabled(on);
        DTPbegin->setEnabled(on);
        DTPend->setEnabled(on);
        break;
    default:
        for (QRadioButton* option : Option1)
            option->setEnabled(on);
        break;
    }
}

// Reads the controls without changing them. With only the date group ticked on 登记日期, for instance,
// the result holds the column DengJiRQ and the two dates, but no property and no voucher state.
AssetCondition FrmGDZCfind::compose() const
{
    AssetCondition c;
    c.firstOpen = m_firstOpen;
    // A property without a chosen value (no codes of that kind) adds nothing.
    if (Check1[0]->isChecked() && Combo1->currentIndex() >= 0 && Combo2->currentIndex() >= 0)
        c.property = AssetCondition::Property{Combo1->currentData().toString(), Combo2->currentData().toInt()};
    if (Check1[1]->isChecked() && Combo3->currentIndex() >= 0)
        c.dates = AssetCondition::Range{Combo3->currentData().toString(), DTPbegin->date(), DTPend->date()};
    if (Check1[2]->isChecked()) {
        if (Option1[0]->isChecked())
            c.voucher = AssetCondition::Voucher::Unmade;
        else if (Option1[1]->isChecked())
            c.voucher = AssetCondition::Voucher::MadeOpen;
        else if (Option1[2]->isChecked())
            c.voucher = AssetCondition::Voucher::Posted;
    }
    return c;
}

// On OK a condition that is empty is stored as nullopt, so a reader of tiaojian need not tell an
// empty condition from none.
void FrmGDZCfind::Command1_Click(int index)
{
    if (index == 0) {
        const AssetCondition c = compose();
        tiaojian = c.isEmpty() ? std::nullopt : std::optional(c);
    }
    ui::hide(*this);
}

void FrmGDZCfind::showEvent(QShowEvent* event)
{
    // Cleared at each showing, so that the flag does not carry over from an earlier use of the
    // same window.
    m_closedByBox = false;
    QDialog::showEvent(event);
}

// Notes a closing that arrives as a close event, such as the box in the title bar, as opposed to
// the two buttons, which go through ui::hide.
void FrmGDZCfind::closeEvent(QCloseEvent* event)
{
    m_closedByBox = true;
    QDialog::closeEvent(event);
}

} // namespace qm::assets
