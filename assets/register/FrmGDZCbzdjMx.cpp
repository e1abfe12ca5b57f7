/*
 * Shows one asset card read-only, together with its disposal and its change and depreciation
 * histories, and can print what is on view. openFor puts a single number in the combo and loads it
 * through the same path a user's choice takes. LoadAssetCard fetches the card once, then fills the
 * pages from that copy, the disposal and the two history grids. The card and the disposal are kept
 * in m_loaded and m_disposal, and printout builds the sheet from these and from the grids rather
 * than reading the database again.
 */
#include "assets/register/FrmGDZCbzdjMx.h"

#include "assets/common/DepreciationPreview.h"
#include "assets/register/AssetCardFields.h"
#include "assets/register/AssetDisposalStore.h"
#include "assets/register/AssetHistoryStore.h"
#include "assets/register/AssetShareListsView.h"
#include "common/lists/RecordTable.h"
#include "core/GridCells.h"
#include "core/NumberText.h"
#include "core/SignInContext.h"
#include "platform/db/Connection.h"
#include "platform/ui/CloseCommand.h"
#include "platform/ui/DateBox.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/Messages.h"
#include "platform/ui/NamedWidget.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace qm::assets {

namespace {

using core::Money;

// A stored date as the histories show it: the day, and the time only when it is not midnight.
core::GridCell dateCell(const std::optional<QDateTime>& at)
{
    // A missing date gives an empty cell. 2024-03-05 00:00:00 shows as "2024-03-05", while
    // 2024-03-05 14:30:00 keeps its time. Either way the cell's value is the day alone, and the
    // time lives only in its text.
    if (!at)
        return {};
    const QString text = at->time() == QTime(0, 0) ? at->date().toString(QStringLiteral("yyyy-MM-dd"))
                                                   : at->toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    return core::dateCell(at->date(), text);
}

core::GridCell amountCell(const std::optional<Money>& amount)
{
    return core::numberCell(amount, core::NumberForm::Plain);
}

core::GridCell textCell(const QString& text)
{
    return {text, text};
}

using ChangeTable = common::RecordTable<AssetChangeLine>;
using DepreciationTable = common::RecordTable<AssetDepreciationLine>;

// The histories' columns keep the widths their headings' blanks give them.
const ChangeTable& changeTable()
{
    using L = AssetChangeLine;
    using T = ChangeTable;
    // The member pointer is captured by value because the column's function is kept in the static
    // table and runs long after this helper has returned.
    const auto text = [](const char16_t* heading, QString L::*field) {
        return T::laid(QString::fromUtf16(heading), -1, [field](const L& l) { return textCell(l.*field); });
    };
    // Built on the first call and shared from then on, so the columns must not depend on a
    // particular window or card. Their order is also the order of the values in each printed
    // change row, since printout copies the grid column by column.
    static const T kTable({
        text(u"编号      ", &L::number),
        T::laid(QStringLiteral("变动日期  "), -1, [](const L& l) { return dateCell(l.date); }),
        text(u"变动方式  ", &L::method),
        text(u"项  目  ", &L::project),
        T::laid(QStringLiteral("使用情况  "), -1,
                [](const L& l) { return textCell(l.useState && *l.useState >= 0 ? gSYZT.value(*l.useState) : QString()); }),
        text(u"<存放地点  ", &L::location),
        text(u"<部    门  ", &L::department),
        text(u"<科    目  ", &L::account),
        text(u"<备    注  ", &L::remark),
        text(u"操作员", &L::operatorName),
    });
    return kTable;
}

const DepreciationTable& depreciationTable()
{
    using L = AssetDepreciationLine;
    using T = DepreciationTable;
    const auto text = [](const char16_t* heading, QString L::*field) {
        return T::laid(QString::fromUtf16(heading), -1, [field](const L& l) { return textCell(l.*field); });
    };
    // An amount column passes the optional through, so the cell helper is told that a figure is
    // absent instead of being handed a zero.
    const auto amount = [](const char16_t* heading, std::optional<Money> L::*field) {
        return T::laid(QString::fromUtf16(heading), -1, [field](const L& l) { return amountCell(l.*field); });
    };
    // As with the changes, the order set here carries through to the printed depreciation rows.
    // The voucher date goes through dateCell too, so a line without one shows an empty cell.
    static const T kTable({
        text(u"编号      ", &L::number),
        T::laid(QStringLiteral("折旧日期  "), -1, [](const L& l) { return dateCell(l.date); }),
        amount(u"折旧额     ", &L::amount),
        amount(u"累计折旧    ", &L::accumulated),
        amount(u"净值      ", &L::net),
        text(u"操作员  ", &L::operatorName),
        T::laid(QStringLiteral("凭证日期  "), -1, [](const L& l) { return dateCell(l.voucherDate); }),
        text(u"记帐员   ", &L::bookkeeper),
        text(u"凭证号  ", &L::voucher),
    });
    return kTable;
}

} // namespace

// Builds every widget once; loading a card later only refills them. The pages come from Card, so
// Card has to exist before the voucher and disposal boxes can be placed on its basic page and
// before the tabs are added.
FrmGDZCbzdjMx::FrmGDZCbzdjMx()
{
    setObjectName(QStringLiteral("FrmGDZCbzdjMx"));
    setWindowTitle(QStringLiteral("固定资产明细"));
    GDZCCombo = ui::named(new QComboBox(this), QStringLiteral("GDZCCombo"));
    GDZCCombo->setMinimumWidth(140);
    // The activated signal comes only from a user's choice, not from setCurrentIndex. That is why
    // openFor has to call GDZCCombo_Click itself after filling the list.
    connect(GDZCCombo, &QComboBox::activated, this, ui::guarded(this, [this](int) { GDZCCombo_Click(); }));
    Command1[0] = ui::named(new QPushButton(QStringLiteral("关闭"), this), QStringLiteral("Command1_0"));
    Command1[1] = ui::named(new QPushButton(QStringLiteral("打印卡片"), this), QStringLiteral("Command1_1"));
    for (int i : {0, 1}) {
        // Push buttons in a QDialog are auto-default unless told otherwise, and Enter in one of
        // the boxes could then press one of these.
        Command1[i]->setAutoDefault(false);
        connect(Command1[i], &QPushButton::clicked, this, ui::guarded(this, [this, i] { Command1_Click(i); }));
    }
    Command1[1]->setEnabled(false); // until a card is shown
    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("固定资产编号："), this));
    top->addWidget(GDZCCombo);
    top->addStretch();
    top->addWidget(Command1[1]);
    top->addWidget(Command1[0]);

    Card = new AssetCardFields(this, AssetCardFields::Use::Viewing);
    QWidget* basic = Card->basicPage();
    Labelzjpzh = ui::named(new QLabel(QStringLiteral("增加凭证号："), basic), QStringLiteral("Labelzjpzh"));
    Labeljspzh = ui::named(new QLabel(QStringLiteral("减少凭证号："), basic), QStringLiteral("Labeljspzh"));
    DTPjsrq = ui::dateBox(basic, QStringLiteral("DTPjsrq"));
    DTPjsrq->setEnabled(false);
    Text1_14 = ui::named(new QLineEdit(basic), QStringLiteral("Text1_14"));
    Text1_14->setReadOnly(true);
    auto* vouchers = new QGridLayout;
    vouchers->addWidget(Labelzjpzh, 0, 0);
    vouchers->addWidget(new QLabel(QStringLiteral("减少日期："), basic), 1, 0);
    vouchers->addWidget(DTPjsrq, 1, 1);
    vouchers->addWidget(new QLabel(QStringLiteral("减少方式："), basic), 1, 2);
    vouchers->addWidget(Text1_14, 1, 3);
    vouchers->addWidget(Labeljspzh, 1, 4);
    // The cast is unchecked, so this relies on basicPage being laid out with a QVBoxLayout. The
    // row lands below whatever the page already holds.
    static_cast<QVBoxLayout*>(basic->layout())->addLayout(vouchers);
    Allocation = new AssetShareListsView(this);

    biandongGrid = ui::named(new ui::FlexGrid(this), QStringLiteral("biandongGrid"));
    // Lays out the heading row, which stays as row 0. The later refills shrink the grid to that
    // row instead of calling reset again.
    changeTable().reset(*biandongGrid);
    zhejiuGrid = ui::named(new ui::FlexGrid(this), QStringLiteral("zhejiuGrid"));
    depreciationTable().reset(*zhejiuGrid);

    SSTab = ui::named(new QTabWidget(this), QStringLiteral("SSTab"));
    SSTab->addTab(basic, QStringLiteral("基本信息"));
    SSTab->addTab(Allocation, QStringLiteral("折旧信息1"));
    SSTab->addTab(Card->entryPage(), QStringLiteral("折旧信息2"));
    SSTab->addTab(biandongGrid, QStringLiteral("变动记录"));
    SSTab->addTab(zhejiuGrid, QStringLiteral("折旧记录"));
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(SSTab);
    resize(820, 540);
    ui::removeCloseCommand(*this);
}

FrmGDZCbzdjMx::~FrmGDZCbzdjMx() = default;

// Rounds to two decimals and drops the zero before the point: 5 gives "5.00", 0.5 gives ".50" and
// -0.25 gives "-.25". The prefix test includes the point, so 10.5 is untouched and stays "10.50".
QString FrmGDZCbzdjMx::rateText(double percent)
{
    QString text = core::fixedText(percent, 2);
    if (text.startsWith(QStringLiteral("0.")))
        text.remove(0, 1);
    else if (text.startsWith(QStringLiteral("-0.")))
        text.remove(1, 1);
    return text;
}

// Clearing first leaves exactly one number in the list, so a number from an earlier opening cannot
// be chosen again.
void FrmGDZCbzdjMx::openFor(const QString& number)
{
    GDZCCombo->clear();
    GDZCCombo->addItem(number);
    GDZCCombo->setCurrentIndex(0);
    GDZCCombo_Click();
}

void FrmGDZCbzdjMx::GDZCCombo_Click()
{
    if (GDZCCombo->currentIndex() >= 0)
        LoadAssetCard(GDZCCombo->currentText());
}

// A blank number or a failed load returns before anything is touched, so the pages, the histories
// and m_loaded all stay with the card shown before.
void FrmGDZCbzdjMx::LoadAssetCard(const QString& number)
{
    if (number.trimmed().isEmpty())
        return;
    const std::optional<LoadedAssetCard> loaded = AssetCardFields::load(number, this);
    if (!loaded)
        return;
    const AssetCard& c = loaded->card;
    Card->show(*loaded);
    Labelzjpzh->setText(QStringLiteral("增加凭证号：") + (c.voucherNumber ? QString::number(*c.voucherNumber) : QString()));
    Allocation->show(c);
    // The rate is worked out from the card's own figures: a residual of 500 on a cost of 10000
    // gives 5 and shows "5.00". It comes after Card->show so that the shared filling cannot
    // overwrite it. A zero cost would mean dividing by zero, so the box is then left as it is.
    if (!c.cost.isZero())
        Card->Text2[0]->setText(rateText(c.residual.toDouble() / c.cost.toDouble() * 100));
    showPreview(c);
    showDisposal(c.number);
    showChanges(c.number);
    showDepreciation(c.number);
    m_loaded = loaded;
    // m_loaded is never cleared afterwards, so printing stays available once a first card has been
    // shown.
    Command1[1]->setEnabled(true);
}

// The estimate is computed from the card as stored, with nothing read back from the boxes. A basis
// of 1 is passed on as 1 and every other value as 2. The optional result goes to Card as it is, so
// having no figures is handled there.
void FrmGDZCbzdjMx::showPreview(const AssetCard& c)
{
    const std::optional<PreviewFigures> figures =
        DepreciationPreview::compute({c.cost, c.residual, c.net, static_cast<double>(c.expectedPeriods),
                                      static_cast<double>(c.periodsDone), c.method, c.basis == 1 ? 1 : 2},
                                     PreviewGuard::Detail);
    Card->showEstimate(figures);
}

void FrmGDZCbzdjMx::showDisposal(const QString& number)
{
    // The result is kept because printout needs the same disposal later. It is replaced on each
    // load, also by an empty one, so a disposal of the previous card never reaches the next card's
    // sheet.
    m_disposal = AssetDisposalStore(*gConn).find(number);
    const std::optional<AssetDisposal>& d = m_disposal;
    DTPjsrq->setVisible(d.has_value());
    Text1_14->setVisible(d.has_value());
    Text1_14->setText(d ? d->methodName : QString());
    if (d)
        DTPjsrq->setDate(d->date);
    // Written on every load, with or without a number, so the last card's voucher number does not
    // linger. A disposal may exist without a voucher, hence the two tests.
    Labeljspzh->setText(QStringLiteral("减少凭证号：")
                        + (d && d->voucherNumber ? QString::number(*d->voucherNumber) : QString()));
}

void FrmGDZCbzdjMx::showChanges(const QString& number)
{
    // Cutting back to the heading row removes the previous card's lines; append would otherwise
    // add the new ones below them.
    biandongGrid->setRows(1);
    changeTable().append(*biandongGrid, AssetHistoryStore(*gConn).changes(number), false);
}

void FrmGDZCbzdjMx::showDepreciation(const QString& number)
{
    zhejiuGrid->setRows(1);
    depreciationTable().append(*zhejiuGrid, AssetHistoryStore(*gConn).depreciation(number), false);
}

void FrmGDZCbzdjMx::Command1_Click(int index)
{
    if (index == 0) {
        hide();
        return;
    }
    // Any index other than 0 means print. No is the preselected answer, so a stray Enter prints
    // nothing.
    if (ui::message(QStringLiteral("您真的要打印 < 当前固定资产卡片 >吗？"), ui::Icon::Question, ui::Buttons::YesNo,
                    ui::Answer::No, {}, this)
        == ui::Answer::Yes)
        Print_gdzcCard();
}

void FrmGDZCbzdjMx::Print_gdzcCard()
{
    if (m_loaded)
        AssetCardPrint::preview(printout(), this);
}

// Returns an empty printout while no card is loaded. The order of the fields list is the contract
// with the sheet: values are told apart by position alone, so an absent one is filled with a blank
// and never left out.
AssetCardPrintout FrmGDZCbzdjMx::printout() const
{
    AssetCardPrintout out;
    if (!m_loaded)
        return out;
    const LoadedAssetCard& l = *m_loaded;
    const AssetCard& c = l.card;
    const std::optional<AssetDisposal>& d = m_disposal;
    // Puts a blank before each item, the first included: "A" and "B" give " A B", and an empty
    // list gives an empty text.
    auto blankJoined = [](const QStringList& items) {
        QString text;
        for (const QString& item : items)
            text += u' ' + item.trimmed();
        return text;
    };
    QStringList departments;
    for (const DepartmentShare& row : c.departments)
        departments << row.name;
    QStringList accounts;
    for (const AccountShare& row : c.accounts)
        accounts << row.code;
    const QVariant none{QString()};
    out.fields = {c.number,
                  l.categoryName,
                  c.number,
                  c.registrar,
                  c.name,
                  l.projectName,
                  c.spec,
                  c.maker,
                  c.unit,
                  c.quantity.toDouble(),
                  c.use,
                  c.purchased,
                  c.location,
                  c.remark,
                  c.assetAccount,
                  c.depreciationAccount,
                  c.registered,
                  l.increaseMethodName,
                  c.voucherNumber ? QVariant(QString::number(*c.voucherNumber)) : none,
                  d ? QVariant(d->date) : none,
                  d ? QVariant(d->methodName) : none,
                  d && d->voucherNumber ? QVariant(QString::number(*d->voucherNumber)) : none,
                  c.useState >= 0 ? QVariant(gSYZT.value(c.useState)) : none,
                  blankJoined(departments),
                  blankJoined(accounts),
                  QVariant::fromValue(c.cost),
                  QVariant::fromValue(c.accumulated),
                  QVariant::fromValue(c.net),
                  c.startedUse,
                  c.periodsDone,
                  c.method >= 0 ? QVariant(gZJFF.value(c.method)) : none,
                  c.expectedPeriods,
                  QVariant::fromValue(c.residual)};
    // The pairs hold pointers into out, so the loop fills the two lists directly. Rows start at 1
    // to skip the headings, and each printed row has as many values as its grid has columns.
    for (const auto& [grid, rows] : {std::pair(biandongGrid, &out.changes), std::pair(zhejiuGrid, &out.depreciation)}) {
        for (int r = 1; r < grid->rows(); ++r) {
            QVariantList row;
            for (int k = 0; k < grid->cols(); ++k)
                row << grid->cellContent(r, k);
            rows->append(row);
        }
    }
    return out;
}

} // namespace qm::assets
