/*
 * Switches between two modes, browsing and correcting, and SetBrowseMode() is the one place that
 * sets the buttons, the tabs and the unsaved-work flag for them. In browsing, filter() turns the
 * condition boxes into an AcceptanceFilter and RunBillQuery() puts the result into the grid.
 * startCorrection() reads the chosen bill afresh, keeps that reading in m_read and fills the edit
 * tab. saveCorrection() hands m_read and the typed values to the store together, so it must follow
 * a startCorrection() that succeeded. A saved correction runs the query again and returns to
 * browsing.
 */
#include "documents/acceptance/FrmChenDuiQuery.h"

#include "common/pickers/frmQI.h"
#include "common/export/GridExport.h"
#include "common/lists/RecordTable.h"
#include "common/lists/StoredRows.h"
#include "core/DataConnection.h"
#include "core/DateText.h"
#include "core/DisableCloseButton.h"
#include "core/GridCells.h"
#include "core/SignInContext.h"
#include "core/StoredAmount.h"
#include "core/UCCommand.h"
#include "platform/db/RecordWrite.h"
#include "platform/ui/DateBox.h"
#include "platform/ui/ColumnFit.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/KeyedToolBar.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Twips.h"
#include "platform/ui/WindowRegistry.h"

#include <QAction>
#include <QCheckBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSet>
#include <QTabWidget>
#include <QVBoxLayout>

namespace qm::documents {

namespace {

// One heading and its width. The position in the array below is both the grid column and the field
// number in the query's row, so the order must follow the query, and kQueryColumnCount must equal
// the number of entries.
struct QueryGridColumn {
    const char16_t* header;
    int width;
};
// clang-format off
constexpr QueryGridColumn kQueryGridColumns[] = {
    {u"编号", 500},     {u"入库单位", 2000}, {u"出库单位", 2000}, {u"出票日期", 1000}, {u"到期日期", 1000},
    {u"票号", 2000},    {u"出票人", 2000},   {u"付款银行", 2000}, {u"金额", 1000},     {u"备注", 2000},
    {u"入库日期", 2000}, {u"出库人员", 2000}, {u"出库日期", 2000}, {u"入库单位ID", 0},  {u"出库单位ID", 0},
};
// clang-format on
constexpr int kQueryColumnCount = 15;
// Column 12 is 出库日期. The two partner ID columns, 13 and 14, have width 0 and lie behind this
// limit, which exportGrid() passes on.
constexpr int kQueryLastExported = 12;
// These columns are treated apart twice: billCell() turns their values into dates, and billTable()
// fits their width to the content.
const QSet<int> kQueryDateColumns = {3, 4, 10, 12};
constexpr int kQueryAmountColumn = 8;

core::GridCell billCell(const common::StoredRow& row, int c)
{
    // There is no mark column in this grid, so column c shows field c directly.
    const QVariant v = row.value(c);
    // A null field becomes an empty cell before any conversion, so a missing date or amount is not
    // run through the date or amount code.
    if (v.isNull())
        return {};
    if (kQueryDateColumns.contains(c)) {
        const QDate day = db::RowSet::toDateTime(v).date();
        return core::dateCell(day, core::dateText(day));
    }
    if (c == kQueryAmountColumn)
        return core::numberCell(core::storedAmount(v), core::NumberForm::Plain);
    return core::GridCell(db::RowSet::toText(v));
}

using BillTable = common::RecordTable<common::StoredRow>;

// The dates and the amount widen to their values; the first three columns align left.
const BillTable& billTable()
{
    // The lambda runs once, on the first call, and the finished table is shared afterwards.
    static const BillTable table = [] {
        QVector<BillTable::Column> columns;
        for (int c = 0; c < kQueryColumnCount; ++c) {
            // The cell function must capture c by value: it is called long after the loop has
            // ended, when a reference to c would no longer be valid.
            BillTable::Column column = BillTable::laid(
                QString::fromUtf16(kQueryGridColumns[c].header), kQueryGridColumns[c].width,
                [c](const common::StoredRow& row) { return billCell(row, c); }, c <= 2 ? Qt::AlignLeft : Qt::Alignment());
            column.fitted = kQueryDateColumns.contains(c) || c == kQueryAmountColumn;
            columns << column;
        }
        return BillTable(columns);
    }();
    return table;
}

QLineEdit* newQueryBox(QWidget* parent, const char* name)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(QString::fromLatin1(name));
    return box;
}

void warnQuery(const QString& text, QWidget* parent)
{
    ui::message(text, ui::Icon::Exclamation, ui::Buttons::Ok, ui::Answer::Ok, {}, parent);
}

} // namespace

FrmChenDuiQuery::FrmChenDuiQuery()
{
    setObjectName(QStringLiteral("FrmChenDuiQuery"));
    setWindowTitle(QStringLiteral("承兑查询"));
    TB = new ui::KeyedToolBar(this, QStringLiteral("TB"),
                              {{"Query", u"查询", nullptr, QStyle::SP_FileDialogContentsView},
                               {"Edit", u"修改", nullptr, QStyle::SP_FileDialogDetailedView},
                               {"Save", u"保存", nullptr, QStyle::SP_DialogSaveButton},
                               {"Cancel", u"取消", nullptr, QStyle::SP_DialogCancelButton},
                               {"hpdc", u"导出", nullptr, QStyle::SP_DriveFDIcon},
                               {"close", u"关闭", nullptr, QStyle::SP_DialogCloseButton}},
                              [this](const QString& key) { TB_ButtonClick(key); });
    // 取消 leaves the correction, dropping what was typed, whatever a date box holds.
    ui::DateBox::letThrough(*TB->button(QStringLiteral("Cancel")));
    St = new QTabWidget(this);
    St->setObjectName(QStringLiteral("St"));
    // The order of the tabs counts: SetBrowseMode() addresses 编辑 as index 0 and 浏览 as index 1.
    St->addTab(buildEditTab(), QStringLiteral("编辑"));
    St->addTab(buildBrowseTab(), QStringLiteral("浏览"));
    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(TB);
    layout->addWidget(St, 1);
    resize(1100, 640);
}

QWidget* FrmChenDuiQuery::buildEditTab()
{
    auto* page = new QWidget(this);
    FraCD = new QGroupBox(QStringLiteral("承兑信息"), page);
    FraCD->setObjectName(QStringLiteral("FraCD"));
    tbRuKuDW = newQueryBox(FraCD, "tbRuKuDW");
    tbChuKuDW = newQueryBox(FraCD, "tbChuKuDW");
    dtpCPRQ = ui::dateBox(FraCD, QStringLiteral("dtpCPRQ"));
    dtpDQRQ = ui::dateBox(FraCD, QStringLiteral("dtpDQRQ"));
    tbPiaoHao = newQueryBox(FraCD, "tbPiaoHao");
    tbChuPiaoR = newQueryBox(FraCD, "tbChuPiaoR");
    tbFuKuanYH = newQueryBox(FraCD, "tbFuKuanYH");
    tbJinE = newQueryBox(FraCD, "tbJinE");
    tbBeiZhu = newQueryBox(FraCD, "tbBeiZhu");
    for (QLineEdit* shown : {tbRuKuDW, tbChuKuDW, tbJinE})
        shown->setEnabled(false); // the amount and the partners are never corrected
    auto* form = new QFormLayout(FraCD);
    form->addRow(QStringLiteral("入库单位："), tbRuKuDW);
    form->addRow(QStringLiteral("出库单位："), tbChuKuDW);
    form->addRow(QStringLiteral("出票日期："), dtpCPRQ);
    form->addRow(QStringLiteral("到期日期："), dtpDQRQ);
    form->addRow(QStringLiteral("票    号："), tbPiaoHao);
    form->addRow(QStringLiteral("出 票 人："), tbChuPiaoR);
    form->addRow(QStringLiteral("付款银行："), tbFuKuanYH);
    form->addRow(QStringLiteral("金    额："), tbJinE);
    form->addRow(QStringLiteral("备    注："), tbBeiZhu);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(FraCD);
    layout->addStretch();
    return page;
}

// Builds one optional date range: a check box and a frame with two date boxes. The two pointers
// are passed by reference, so the caller's members are set here as well as in the returned struct,
// and both refer to the same widgets.
FrmChenDuiQuery::RangeBoxes FrmChenDuiQuery::addRange(QWidget* parent, const QString& caption, const char* checkName,
                                                      const char* frameName, QDateEdit*& from, const char* fromName,
                                                      QDateEdit*& to, const char* toName)
{
    auto* check = new QCheckBox(caption, parent);
    check->setObjectName(QString::fromLatin1(checkName));
    auto* frame = new QFrame(parent);
    frame->setObjectName(QString::fromLatin1(frameName));
    from = ui::dateBox(frame, QString::fromLatin1(fromName));
    to = ui::dateBox(frame, QString::fromLatin1(toName));
    auto* row = new QHBoxLayout(frame);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(from);
    row->addWidget(new QLabel(QStringLiteral("至"), frame));
    row->addWidget(to);
    // The check box starts unticked and toggled is sent only on a change, so the first disabled
    // state has to be set by hand. Disabling the frame disables both date boxes in it.
    frame->setEnabled(false);
    connect(check, &QCheckBox::toggled, frame, &QWidget::setEnabled);
    return {check, frame, from, to};
}

QWidget* FrmChenDuiQuery::buildBrowseTab()
{
    auto* page = new QWidget(this);
    txtSDDW = newQueryBox(page, "txtSDDW");
    tCKDW = newQueryBox(page, "tCKDW");
    for (QLineEdit* box : {txtSDDW, tCKDW})
        box->setReadOnly(true); // changed through the pickers only
    ucmSDDW = new core::UCCommand(page);
    ucmSDDW->setObjectName(QStringLiteral("ucmSDDW"));
    ucCKDW = new core::UCCommand(page);
    ucCKDW->setObjectName(QStringLiteral("ucCKDW"));
    // Only the partner's name is kept, because filter() reads the text of the box. When nothing is
    // picked, the earlier name stays.
    connect(ucmSDDW, &core::UCCommand::Click, this, ui::guarded(this, [this] {
                if (const auto partner = common::frmQI::pick(QStringLiteral("往来单位")))
                    txtSDDW->setText(partner->name);
            }));
    connect(ucCKDW, &core::UCCommand::Click, this, ui::guarded(this, [this] {
                if (const auto partner = common::frmQI::pick(QStringLiteral("往来单位")))
                    tCKDW->setText(partner->name);
            }));

    // The order is fixed: issued, due, taken in, released. The four assignments below and filter()
    // both go by index, so swapping two entries would apply a range to the wrong date.
    m_ranges = {
        addRange(page, QStringLiteral("出票日期"), "ckChuPiaoRQ", "FrmChuPiaoRQ", DTPicker1, "DTPicker1", DTPicker2, "DTPicker2"),
        addRange(page, QStringLiteral("到期日期"), "ckDQRQ", "FrmDaoQiRQ", dtpDQRQKS, "dtpDQRQKS", dtpDQRQJS, "dtpDQRQJS"),
        addRange(page, QStringLiteral("入库日期"), "ckRuKuRQ", "FrmRuKuRQ", dtpRKRQKS, "dtpRKRQKS", dtpRKRQJS, "dtpRKRQJS"),
        addRange(page, QStringLiteral("出库日期"), "ckChuKuRQ", "FrmChuKuRQ", DTPicker7, "DTPicker7", DTPicker8, "DTPicker8")};
    ckChuPiaoRQ = m_ranges[0].check;
    ckDQRQ = m_ranges[1].check;
    ckRuKuRQ = m_ranges[2].check;
    ckChuKuRQ = m_ranges[3].check;

    auto* states = new QGroupBox(page);
    states->setObjectName(QStringLiteral("Frame1"));
    HPKC = new QCheckBox(QStringLiteral("库存"), states);
    CKZR = new QCheckBox(QStringLiteral("转让  或"), states);
    CKTX = new QCheckBox(QStringLiteral("贴现  或"), states);
    CKJF = new QCheckBox(QStringLiteral("解付  或"), states);
    HPKC->setObjectName(QStringLiteral("HPKC"));
    CKZR->setObjectName(QStringLiteral("CKZR"));
    CKTX->setObjectName(QStringLiteral("CKTX"));
    CKJF->setObjectName(QStringLiteral("CKJF"));
    auto* stateRow = new QHBoxLayout(states);
    // The boxes are shown in an order different from their state numbers. This does no harm, since
    // filter() pairs each box with its number by name.
    for (QCheckBox* b : {CKZR, CKTX, CKJF, HPKC})
        stateRow->addWidget(b);

    auto* conditions = new QGridLayout;
    conditions->addWidget(new QLabel(QStringLiteral("单位："), page), 0, 0);
    conditions->addWidget(txtSDDW, 0, 1);
    conditions->addWidget(ucmSDDW, 0, 2);
    conditions->addWidget(new QLabel(QStringLiteral("出库单位："), page), 0, 3);
    conditions->addWidget(tCKDW, 0, 4);
    conditions->addWidget(ucCKDW, 0, 5);
    // Two ranges share a row. Index 0 goes to row 1, column 0, index 1 to row 1, column 3, and
    // indexes 2 and 3 to the same columns of row 2. Each frame starts one column after its check
    // box and spans two.
    for (int i = 0; i < m_ranges.size(); ++i) {
        conditions->addWidget(m_ranges[i].check, 1 + i / 2, (i % 2) * 3);
        conditions->addWidget(m_ranges[i].frame, 1 + i / 2, (i % 2) * 3 + 1, 1, 2);
    }
    conditions->addWidget(states, 3, 0, 1, 6);

    GridCD = new ui::FlexGrid(page);
    GridCD->setObjectName(QStringLiteral("GridCD"));
    GridCD->setSelectionUnit(ui::FlexGrid::SelectionUnit::ByRow);
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(conditions);
    layout->addWidget(GridCD, 1);
    return page;
}

void FrmChenDuiQuery::Form_Load()
{
    core::DisableCloseButton(this);
    InitBillGrid();
    txtSDDW->clear();
    tCKDW->clear();
    // Each range is preset from 1 January of the work date's year to the work date: for a work
    // date of 17 May 2024, from 1 January to 17 May 2024. The dates take effect only once the
    // range's box is ticked.
    const QDate first(gWorkDate.year(), 1, 1);
    for (const RangeBoxes& r : m_ranges) {
        r.from->setDate(first);
        r.to->setDate(gWorkDate);
    }
    // No query has run at this point, so the grid shows its blank row until 查询 is pressed.
    SetBrowseMode(true);
}

void FrmChenDuiQuery::InitBillGrid()
{
    billTable().lay(*GridCD, {500, Qt::AlignCenter});
    common::keepBlankRow(*GridCD);
}

// Exactly one tab is enabled in either mode, so the conditions and the list cannot be changed
// while a bill is being corrected. The export button is not switched and works in both modes.
void FrmChenDuiQuery::SetBrowseMode(bool browse)
{
    TB->button(QStringLiteral("Query"))->setEnabled(browse);
    TB->button(QStringLiteral("Edit"))->setEnabled(browse);
    TB->button(QStringLiteral("Save"))->setEnabled(!browse);
    TB->button(QStringLiteral("Cancel"))->setEnabled(!browse);
    St->setTabEnabled(0, !browse);
    St->setTabEnabled(1, browse);
    St->setCurrentIndex(browse ? 1 : 0);
    // 关闭 stays enabled while a correction is typed: closing then asks before it is dropped.
    ui::setUnsavedWork(*this, !browse);
}

AcceptanceFilter FrmChenDuiQuery::filter() const
{
    AcceptanceFilter f;
    f.receivedFrom = txtSDDW->text();
    f.releasedTo = tCKDW->text();
    // Listed in the same order as m_ranges. A range whose box is not ticked stays without a value,
    // even though its date boxes hold dates.
    std::optional<DateRange>* ranges[] = {&f.issued, &f.due, &f.takenIn, &f.released};
    for (int i = 0; i < m_ranges.size(); ++i)
        if (m_ranges[i].check->isChecked())
            *ranges[i] = DateRange{m_ranges[i].from->date(), m_ranges[i].to->date()};
    // Each ticked box adds its number to the set: with 库存 and 贴现 ticked, the set holds 0 and 2.
    const std::pair<QCheckBox*, int> states[] = {{HPKC, 0}, {CKZR, 1}, {CKTX, 2}, {CKJF, 3}};
    for (const auto& [box, state] : states)
        if (box->isChecked())
            f.states.insert(state);
    return f;
}

void FrmChenDuiQuery::RunBillQuery()
{
    // Must come before the early return, so that a search without hits shows the blank row instead
    // of the previous result.
    InitBillGrid();
    const db::RowSet rs = AcceptanceQuery(core::SharedConnection()).find(filter());
    if (rs.recordCount() == 0)
        return;
    billTable().place(*GridCD, 1, common::storedRows(rs));
    GridCD->setRow(1);
}

bool FrmChenDuiQuery::gridEmpty() const
{
    // A single found bill also gives two rows with the heading, so the bill number in column 0 has
    // to be tested as well.
    return GridCD->rows() == 2 && GridCD->textMatrix(1, 0).isEmpty();
}

void FrmChenDuiQuery::TB_ButtonClick(const QString& key)
{
    // Cancel only changes the mode. Nothing was written, so the list needs no new query, and the
    // next startCorrection() overwrites the boxes.
    if (key == u"Query")
        RunBillQuery();
    else if (key == u"Edit")
        startCorrection();
    else if (key == u"Save")
        saveCorrection();
    else if (key == u"Cancel")
        SetBrowseMode(true);
    else if (key == u"hpdc")
        exportGrid();
    else if (key == u"close")
        ui::unload(*this);
}

void FrmChenDuiQuery::startCorrection()
{
    if (gridEmpty()) {
        warnQuery(QStringLiteral("没有要修改的行！"), this);
        return;
    }
    // If the current row is the heading, the first bill is taken.
    const int r = std::max(1, GridCD->row());
    // The six boxes show the bill as stored now, which is what the save compares; the grid may be older.
    const std::optional<BillCorrection> read = AcceptanceQuery(core::SharedConnection()).fields(GridCD->textMatrix(r, 0));
    // No stored record for the listed number means the list is out of date, so it is queried again
    // and the window stays in browsing.
    if (!read) {
        warnQuery(db::StaleRecord::defaultMessage(), this);
        RunBillQuery();
        return;
    }
    // Stays untouched while the user types, so that the save can compare against the state the
    // user started from.
    m_read = *read;
    SetBrowseMode(false);
    // The partners and the amount are taken from the grid. They are for display only and are not
    // part of what saveCorrection() passes on.
    tbRuKuDW->setText(GridCD->textMatrix(r, 1));
    tbChuKuDW->setText(GridCD->textMatrix(r, 2));
    dtpCPRQ->setDate(read->issued);
    dtpDQRQ->setDate(read->due);
    tbPiaoHao->setText(read->piaoHao);
    tbChuPiaoR->setText(read->chuPiaoR);
    tbFuKuanYH->setText(read->fuKuanYH);
    tbJinE->setText(GridCD->textMatrix(r, 8));
    tbBeiZhu->setText(read->note);
}

void FrmChenDuiQuery::saveCorrection()
{
    // Checked in this order, and the first empty box stops the save with its own message. The note
    // may be empty.
    const std::pair<QLineEdit*, const char16_t*> required[] = {
        {tbPiaoHao, u"请输入票号！"}, {tbChuPiaoR, u"请输入出票人！"}, {tbFuKuanYH, u"请输入付款银行！"}};
    for (const auto& [box, text] : required)
        if (box->text().isEmpty()) {
            warnQuery(QString::fromUtf16(text), this);
            return;
        }
    // The bill number is taken from m_read and not from the grid, so the record that was read is
    // the one that is corrected.
    const common::StoreResult saved = AcceptanceQuery(core::SharedConnection())
                                          .correct(m_read, {m_read.bill, dtpCPRQ->date(), dtpDQRQ->date(), tbPiaoHao->text(),
                                                            tbChuPiaoR->text(), tbFuKuanYH->text(), tbBeiZhu->text()});
    // A refused save leaves the window in correction with everything typed still in the boxes.
    if (!saved) {
        warnQuery(saved.message, this);
        return;
    }
    // The query uses the current conditions, so a corrected bill can drop out of the list: with
    // 出票日期 limited to 30 June, a bill corrected to 2 July is no longer found.
    RunBillQuery();
    SetBrowseMode(true);
}

void FrmChenDuiQuery::exportGrid()
{
    // Exports the grid as it stands, without a new query, so conditions changed since the last 查询
    // have no effect on the workbook.
    const bool written = common::ExportGridToWorkbook(*GridCD, QStringLiteral("汇票查询.xls"), kQueryLastExported);
    ui::message(written ? QStringLiteral("导出成功!") : QStringLiteral("导出失败!"), ui::Icon::Information, ui::Buttons::Ok,
                ui::Answer::Ok, {}, this);
}

} // namespace qm::documents
