/*
 * Searches receipts by four conditions and shows the answer in a grid, without writing anything
 * back. search() stores the answer in m_result, showResult() rebuilds the grid from it, and the
 * page then turns to the result. One table of columns drives headings, widths, source fields and
 * formatting, so a change of layout is made there. Form_Load() uses the same path with an empty
 * result, which gives the grid its headings before the first search.
 */
#include "documents/receipts/FrmSJQuery.h"

#include "common/lists/RecordTable.h"
#include "common/lists/StoredRows.h"
#include "common/pickers/frmQI.h"
#include "core/DataConnection.h"
#include "core/DateText.h"
#include "core/DisableCloseButton.h"
#include "core/StoredAmount.h"
#include "core/UCCommand.h"
#include "documents/receipts/ReceiptQuery.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/KeyedToolBar.h"
#include "platform/ui/WindowRegistry.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QVBoxLayout>

namespace qm::documents {

namespace {

// Chooses how queryCellText() formats a stored value; it says nothing about the type of the
// database column.
enum class QueryCell { Text, Date, YesNo, Yuan };

// One grid column. The field names the value to take from the stored row, so the grid's order is
// independent of the order in which the query returns its fields.
struct QueryColumn {
    const char16_t* title;
    ReceiptQuery::Field field;
    int width;
    QueryCell cell;
};
// Listed in display order from left to right. 打印 and 作废 are Text and so show the stored value
// itself, while 承兑 is turned into 是 or 否.
constexpr QueryColumn kQueryColumns[] = {{u"票据号码", ReceiptQuery::kNumber, 1020, QueryCell::Text},
                                         {u"日期", ReceiptQuery::kDate, 1095, QueryCell::Date},
                                         {u"收款单位", ReceiptQuery::kPayerName, 1680, QueryCell::Text},
                                         {u"收款科目", ReceiptQuery::kPayerAccount, 825, QueryCell::Text},
                                         {u"承兑", ReceiptQuery::kHasBills, 345, QueryCell::YesNo},
                                         {u"承兑编号", ReceiptQuery::kBatch, 1125, QueryCell::Text},
                                         {u"金额", ReceiptQuery::kAmount, 1845, QueryCell::Yuan},
                                         {u"转付单位", ReceiptQuery::kTransferName, 1710, QueryCell::Text},
                                         {u"转付科目", ReceiptQuery::kTransferAccount, 840, QueryCell::Text},
                                         {u"系付", ReceiptQuery::kXiFu, 1410, QueryCell::Text},
                                         {u"备注", ReceiptQuery::kNote, 1275, QueryCell::Text},
                                         {u"出纳", ReceiptQuery::kUser, 810, QueryCell::Text},
                                         {u"登记日期", ReceiptQuery::kLoginDate, 1185, QueryCell::Date},
                                         {u"打印", ReceiptQuery::kPrinted, 450, QueryCell::Text},
                                         {u"作废", ReceiptQuery::kVoid, 525, QueryCell::Text},
                                         {u"凭证", ReceiptQuery::kVoucher, 900, QueryCell::Text}};

// Converts one stored value to the text of its cell. A null date gives an empty cell, and an
// amount gets the ￥ sign ahead of its formatted text.
QString queryCellText(const QVariant& value, QueryCell cell)
{
    switch (cell) {
    case QueryCell::Date: return value.isNull() ? QString() : core::dateText(db::RowSet::toDateTime(value).date());
    case QueryCell::YesNo:
        // The number is cut to an integer before the test, so 1 gives 是, and 0 or a fraction such
        // as 0.5 gives 否.
        return static_cast<int>(db::RowSet::toNumber(value)) != 0 ? QStringLiteral("是") : QStringLiteral("否");
    case QueryCell::Yuan: return QStringLiteral("￥") + core::storedAmount(value).text();
    // Plain text leaves the switch and is converted by the return below it.
    case QueryCell::Text: break;
    }
    return db::RowSet::toText(value);
}

using QueryTable = common::RecordTable<common::StoredRow>;

// Builds the table once, on the first call, and hands out the same object afterwards. That suits
// it because the columns are constant and the rows are passed in separately.
const QueryTable& queryTable()
{
    static const QueryTable table = [] {
        QVector<QueryTable::Column> columns;
        for (const QueryColumn& column : kQueryColumns) {
            // The column is captured by value: the function runs long after the loop variable is
            // gone, so a reference would dangle.
            columns << QueryTable::laid(QString::fromUtf16(column.title), column.width, [column](const common::StoredRow& row) {
                return core::GridCell(queryCellText(row.value(column.field), column.cell));
            });
        }
        return QueryTable(columns);
    }();
    return table;
}

} // namespace

FrmSJQuery::FrmSJQuery()
{
    setObjectName(QStringLiteral("FrmSJQuery"));
    setWindowTitle(QStringLiteral("收据查询"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    TB = new ui::KeyedToolBar(this, QStringLiteral("TB"),
                              {{"find", u"查找", nullptr, QStyle::SP_FileDialogContentsView},
                               ui::separator,
                               {"close", u"关闭", nullptr, QStyle::SP_DialogCloseButton}},
                              [this](const QString& key) { TB_ButtonClick(key); });
    St = new QTabWidget(this);
    St->setObjectName(QStringLiteral("St"));
    // The conditions have to be page 0 and the grid page 1, because Form_Load() and search()
    // select the pages by these numbers.
    St->addTab(buildConditionPage(), QStringLiteral("条件"));
    djSJ = new ui::FlexGrid(St);
    djSJ->setObjectName(QStringLiteral("djSJ"));
    djSJ->setSelectionUnit(ui::FlexGrid::SelectionUnit::ByRow);
    St->addTab(djSJ, QStringLiteral("结果"));
    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(TB);
    layout->addWidget(St, 1);
    resize(1000, 560);
}

QWidget* FrmSJQuery::buildConditionPage()
{
    auto* page = new QWidget(St);
    txtPJHM = new QLineEdit(page);
    txtPJHM->setObjectName(QStringLiteral("txtPJHM"));
    txtPJHM->setMaxLength(20);
    txtSDDW = new QLineEdit(page);
    txtSDDW->setObjectName(QStringLiteral("txtSDDW"));
    ucmSDDW = new core::UCCommand(page);
    ucmSDDW->setObjectName(QStringLiteral("ucmSDDW"));
    txtZFDW = new QLineEdit(page);
    txtZFDW->setObjectName(QStringLiteral("txtZFDW"));
    ucmZFDW = new core::UCCommand(page);
    ucmZFDW->setObjectName(QStringLiteral("ucmZFDW"));
    Check1 = new QCheckBox(QStringLiteral("已作废"), page);
    Check1->setObjectName(QStringLiteral("Check1"));
    // Both pick buttons go through guarded handlers and end in pickPartner(); they differ only in
    // the box that receives the name.
    connect(ucmSDDW, &core::UCCommand::Click, this, ui::guarded(this, &FrmSJQuery::ucmSDDW_Click));
    connect(ucmZFDW, &core::UCCommand::Click, this, ui::guarded(this, &FrmSJQuery::ucmZFDW_Click));
    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("收据号码:"), page), 0, 0);
    grid->addWidget(txtPJHM, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("交款单位:"), page), 1, 0);
    grid->addWidget(txtSDDW, 1, 1);
    grid->addWidget(ucmSDDW, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("转付单位:"), page), 2, 0);
    grid->addWidget(txtZFDW, 2, 1);
    grid->addWidget(ucmZFDW, 2, 2);
    grid->addWidget(Check1, 3, 1);
    grid->setColumnStretch(1, 1);
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(grid);
    layout->addStretch();
    return page;
}

// Returns to the condition page and drops the previous result. The condition boxes are not
// touched, so whatever they hold stays for the next search.
void FrmSJQuery::Form_Load()
{
    core::DisableCloseButton(this);
    St->setCurrentIndex(0);
    // Emptied before showResult(), which draws whatever m_result holds at that moment.
    m_result = db::RowSet();
    showResult();
}

// The keys must equal those given to the tool bar in the constructor; any other key does nothing.
void FrmSJQuery::TB_ButtonClick(const QString& key)
{
    if (key == u"find")
        search();
    else if (key == u"close")
        ui::unload(*this);
}

// Passes the boxes on as typed, without trimming, together with the void mark. The new answer
// replaces m_result as a whole, and the page is turned only once the grid has been filled.
void FrmSJQuery::search()
{
    m_result =
        ReceiptQuery(core::SharedConnection()).search({txtPJHM->text(), txtSDDW->text(), txtZFDW->text(), Check1->isChecked()});
    showResult();
    St->setCurrentIndex(1);
}

// Draws the grid from m_result in a fixed order: columns first, then the rows, and last the check
// for a blank row, which has to see how many rows were added.
void FrmSJQuery::showResult()
{
    queryTable().lay(*djSJ);
    queryTable().append(*djSJ, common::storedRows(m_result), false);
    common::keepBlankRow(*djSJ); // an empty result shows one blank row
}

void FrmSJQuery::ucmSDDW_Click()
{
    pickPartner(txtSDDW);
}

void FrmSJQuery::ucmZFDW_Click()
{
    pickPartner(txtZFDW);
}

// Puts the name of the picked partner into the given box; the name is all that is kept, so the
// search works on that text. Without a pick the box keeps its content.
void FrmSJQuery::pickPartner(QLineEdit* box)
{
    if (const auto partner = common::frmQI::pick(QStringLiteral("往来单位")))
        box->setText(partner->name);
}

} // namespace qm::documents
