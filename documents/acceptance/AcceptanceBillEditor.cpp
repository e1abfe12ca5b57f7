/*
 * Lets the user add, change and delete acceptance bills in a grid, with a panel laid over it for
 * typing one bill. m_bills holds the data and the grid is only its picture: a change goes to the
 * list first, showLines then rebuilds the grid, and linesChanged is emitted last, so listeners
 * find both in agreement. The panel works in one of two modes, set by showPanel and read by
 * cmdOK_Click. While it is open, the add, edit and delete buttons are disabled. Nothing here
 * writes to a database.
 */
#include "documents/acceptance/AcceptanceBillEditor.h"

#include "core/AmountInCapitals.h"
#include "core/DateText.h"
#include "platform/ui/DateBox.h"
#include "common/widgets/AmountBox.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Twips.h"

#include <QDateEdit>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include <algorithm>

namespace qm::documents {

const QString AcceptanceBillEditor::kNothingToEdit = QStringLiteral("没有要修改的行！");
const QString AcceptanceBillEditor::kNothingToDelete = QStringLiteral("没有要删除的行！");

namespace {

struct BillGridColumn {
    const char16_t* header;
    int width;
};
constexpr BillGridColumn kBillGridColumns[] = {
    {u"编号", 500},    {u"出票日期", 1500}, {u"到期日期", 1500}, {u"票号", 2000},
    {u"出票人", 2000}, {u"付款银行", 2000}, {u"金额", 1000},     {u"备注", 2000},
};
// Must equal the number of entries above and of the cells built in showLines, since both are
// indexed up to this count.
constexpr int kBillGridColumnCount = 8;

void warnAcceptanceEntry(const QString& text, QWidget* parent)
{
    ui::message(text, ui::Icon::Exclamation, ui::Buttons::Ok, ui::Answer::Ok, {}, parent);
}

} // namespace

AcceptanceBillEditor::AcceptanceBillEditor(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("AcceptanceBillEditor"));
    GridCD = new ui::FlexGrid(this);
    GridCD->setObjectName(QStringLiteral("GridCD"));
    GridCD->setSelectionUnit(ui::FlexGrid::SelectionUnit::ByRow);

    cmdAdd = new QPushButton(QStringLiteral("增加(&A)"), this);
    cmdEdit = new QPushButton(QStringLiteral("修改(&E)"), this);
    cmdDel = new QPushButton(QStringLiteral("删除(&D)"), this);
    cmdAdd->setObjectName(QStringLiteral("cmdAdd"));
    cmdEdit->setObjectName(QStringLiteral("cmdEdit"));
    cmdDel->setObjectName(QStringLiteral("cmdDel"));
    connect(cmdAdd, &QPushButton::clicked, this, ui::guarded(this, &AcceptanceBillEditor::cmdAdd_Click));
    connect(cmdEdit, &QPushButton::clicked, this, ui::guarded(this, &AcceptanceBillEditor::cmdEdit_Click));
    connect(cmdDel, &QPushButton::clicked, this, ui::guarded(this, &AcceptanceBillEditor::cmdDel_Click));

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* b : {cmdAdd, cmdEdit, cmdDel}) {
        // In a dialog an auto-default button can be pressed by Enter typed in another field; these
        // must react only when meant.
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(GridCD, 1);
    layout->addLayout(buttons);

    // The panel comes first: setDates writes to its date boxes, and ResetBillGrid asks through
    // panelShown whether it is open.
    buildPanel();
    setDates(QDate::currentDate());
    ResetBillGrid();
}

void AcceptanceBillEditor::buildPanel()
{
    FraCD = new QGroupBox(QStringLiteral("承兑信息"), this);
    FraCD->setObjectName(QStringLiteral("FraCD"));
    // The panel lies on top of the grid, which would show through without a background of its own.
    FraCD->setAutoFillBackground(true);
    dtpCPRQ = ui::dateBox(FraCD, QStringLiteral("dtpCPRQ"));
    dtpDQRQ = ui::dateBox(FraCD, QStringLiteral("dtpDQRQ"));
    tbPiaoHao = new QLineEdit(FraCD);
    tbChuPiaoR = new QLineEdit(FraCD);
    tbFuKuanYH = new QLineEdit(FraCD);
    tbJinE = new QLineEdit(FraCD);
    tbPiaoHao->setObjectName(QStringLiteral("tbPiaoHao"));
    tbChuPiaoR->setObjectName(QStringLiteral("tbChuPiaoR"));
    tbFuKuanYH->setObjectName(QStringLiteral("tbFuKuanYH"));
    tbJinE->setObjectName(QStringLiteral("tbJinE"));
    // A plain amount only: a grouping comma or a stray letter is never typed, so nothing that was
    // typed is dropped when the amount is read.
    tbJinE->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,12}(\\.[0-9]{0,2})?")), tbJinE));
    // The filter refreshes the amount in capitals when the box loses the focus or Enter is
    // pressed.
    tbJinE->installEventFilter(this);
    common::AmountBox::watch(*tbJinE);
    RMBdx = new QLabel(QStringLiteral("大写："), FraCD);
    RMBdx->setObjectName(QStringLiteral("RMBdx"));
    tbBeiZhu = new QPlainTextEdit(FraCD);
    tbBeiZhu->setObjectName(QStringLiteral("tbBeiZhu"));
    // Tab moves on to the next field and isn't typed into the note.
    tbBeiZhu->setTabChangesFocus(true);
    tbBeiZhu->setFixedHeight(ui::twips(900));
    cmdOK = new QPushButton(QStringLiteral("确定(&O)"), FraCD);
    cmdCancel = new QPushButton(QStringLiteral("取消(&C)"), FraCD);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdOK->setAutoDefault(false);
    cmdCancel->setAutoDefault(false);
    connect(cmdOK, &QPushButton::clicked, this, ui::guarded(this, &AcceptanceBillEditor::cmdOK_Click));
    connect(cmdCancel, &QPushButton::clicked, this, ui::guarded(this, &AcceptanceBillEditor::cmdCancel_Click));
    // 取消 drops the bill typed in the panel, whatever its date boxes hold.
    ui::DateBox::letThrough(*cmdCancel);

    auto* amount = new QHBoxLayout;
    amount->addWidget(tbJinE);
    amount->addWidget(RMBdx, 1);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("出票日期："), dtpCPRQ);
    form->addRow(QStringLiteral("到期日期："), dtpDQRQ);
    form->addRow(QStringLiteral("票    号："), tbPiaoHao);
    form->addRow(QStringLiteral("出 票 人："), tbChuPiaoR);
    form->addRow(QStringLiteral("付款银行："), tbFuKuanYH);
    form->addRow(QStringLiteral("金    额："), amount);
    form->addRow(QStringLiteral("备    注："), tbBeiZhu);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    auto* layout = new QVBoxLayout(FraCD);
    layout->addLayout(form);
    layout->addLayout(buttons);
    // Hidden explicitly: otherwise the panel would appear together with the editor, and panelShown
    // would report it as open.
    FraCD->hide();
}

void AcceptanceBillEditor::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The panel isn't in the editor's layout, so it has to be placed again after each change of
    // size.
    placePanel();
}

void AcceptanceBillEditor::placePanel()
{
    // The panel lies over the grid, at its own size while there is room.
    const QSize wanted = FraCD->sizeHint().expandedTo(QSize(ui::twips(6500), 0));
    const int w = std::min(wanted.width(), width());
    const int h = std::min(wanted.height(), GridCD->height());
    // Centred over the grid: in an editor 800 wide a panel of 500 starts at 150. The size was cut
    // to the space there is, so the panel never reaches past the grid's height.
    FraCD->setGeometry((width() - w) / 2, std::max(0, (GridCD->height() - h) / 2), w, h);
}

void AcceptanceBillEditor::setDates(const QDate& date)
{
    dtpCPRQ->setDate(date);
    dtpDQRQ->setDate(date);
}

bool AcceptanceBillEditor::panelShown() const
{
    // isVisible() would be false whenever a parent is hidden, even with the panel open; isHidden()
    // looks at the panel's own state.
    return !FraCD->isHidden();
}

void AcceptanceBillEditor::showBills(const AcceptanceBills& bills, bool readOnly)
{
    m_bills = bills;
    // Must come before the loop, because hidePanel enables the three buttons and would undo
    // readOnly.
    hidePanel();
    for (QPushButton* b : {cmdAdd, cmdEdit, cmdDel})
        b->setEnabled(!readOnly);
    showLines();
    emit linesChanged();
}

void AcceptanceBillEditor::ResetBillGrid()
{
    // With the panel open the buttons stay disabled. With it closed, this also lifts a read-only
    // state left by showBills.
    if (!panelShown())
        for (QPushButton* b : {cmdAdd, cmdEdit, cmdDel})
            b->setEnabled(true);
    m_bills.clear();
    showLines();
    emit linesChanged();
}

void AcceptanceBillEditor::showLines()
{
    // Read before clear() and setRows(), which may move the current row; it is put back at the
    // end.
    const int current = GridCD->row();
    GridCD->setRedraw(false);
    GridCD->clear();
    GridCD->setCols(kBillGridColumnCount);
    // One header row and at least one line: three bills give 4 rows, and no bills give 2, the
    // second left blank.
    GridCD->setRows(1 + std::max<int>(1, static_cast<int>(m_bills.size())));
    GridCD->setFixedRows(1);
    GridCD->setFixedCols(0);
    GridCD->setRowHeight(0, ui::twips(500));
    for (int c = 0; c < kBillGridColumnCount; ++c) {
        GridCD->setTextMatrix(0, c, QString::fromUtf16(kBillGridColumns[c].header));
        GridCD->setColWidth(c, ui::twips(kBillGridColumns[c].width));
        GridCD->setFixedAlignment(c, Qt::AlignCenter);
        // The number and the two dates are set to the left; the other columns keep the grid's own
        // alignment.
        if (c <= 2)
            GridCD->setColAlignment(c, Qt::AlignLeft | Qt::AlignVCenter);
    }
    for (int i = 0; i < m_bills.size(); ++i) {
        const AcceptanceBill& b = m_bills.at(i);
        // The order must follow kBillGridColumns, as the cells are matched to the headers by
        // position alone.
        const QStringList cells = {QString::number(i + 1),
                                   core::dateText(b.issued),
                                   core::dateText(b.due),
                                   b.piaoHao,
                                   b.chuPiaoR,
                                   b.fuKuanYH,
                                   b.amount.plainText(),
                                   b.note};
        for (int c = 0; c < kBillGridColumnCount; ++c)
            GridCD->setTextMatrix(i + 1, c, cells.at(c));
    }
    // Keeps the selection near its place when the list shrinks: with row 5 of five bills deleted,
    // 5 rows remain with the header, and the selection goes to row 4.
    GridCD->setRow(std::clamp(current, 1, GridCD->rows() - 1));
    GridCD->setRedraw(true);
}

int AcceptanceBillEditor::currentLine() const
{
    // Grid row 1 is bill 0, so row 3 gives index 2. Needs at least one bill: with an empty list
    // the upper bound would be -1, below the lower one, which std::clamp doesn't allow.
    return std::clamp(GridCD->row() - 1, 0, static_cast<int>(m_bills.size()) - 1);
}

void AcceptanceBillEditor::showPanel(Mode mode)
{
    m_mode = mode;
    // The property mirrors the mode on the button; cmdOK_Click itself decides by m_mode.
    cmdOK->setProperty("mode", mode == Mode::Add ? QStringLiteral("Add") : QStringLiteral("Edit"));
    // No other bill can be added, opened or deleted through the buttons while one is being typed.
    for (QPushButton* b : {cmdAdd, cmdEdit, cmdDel})
        b->setEnabled(false);
    placePanel();
    FraCD->show();
    FraCD->raise();
    tbPiaoHao->setFocus();
}

void AcceptanceBillEditor::hidePanel()
{
    FraCD->hide();
    for (QPushButton* b : {cmdAdd, cmdEdit, cmdDel})
        b->setEnabled(true);
}

void AcceptanceBillEditor::cmdAdd_Click()
{
    // The date boxes aren't cleared, so a new bill starts with the dates they held last, which
    // helps when several bills share them.
    for (QLineEdit* box : {tbPiaoHao, tbChuPiaoR, tbFuKuanYH, tbJinE})
        box->clear();
    tbBeiZhu->clear();
    showPanel(Mode::Add);
}

void AcceptanceBillEditor::cmdEdit_Click()
{
    // An empty list still shows one blank line that can be selected, so the list has to be asked
    // and not the grid.
    if (!hasLines()) {
        warnAcceptanceEntry(kNothingToEdit, this);
        return;
    }
    const AcceptanceBill& b = m_bills.at(currentLine());
    dtpCPRQ->setDate(b.issued);
    dtpDQRQ->setDate(b.due);
    tbPiaoHao->setText(b.piaoHao);
    tbChuPiaoR->setText(b.chuPiaoR);
    tbFuKuanYH->setText(b.fuKuanYH);
    tbJinE->setText(b.amount.plainText());
    tbBeiZhu->setPlainText(b.note);
    showPanel(Mode::Edit);
}

void AcceptanceBillEditor::cmdDel_Click()
{
    if (!hasLines()) {
        warnAcceptanceEntry(kNothingToDelete, this);
        return;
    }
    // The index is taken from the grid before showLines rebuilds it; hasLines above ensures that
    // there is a bill to remove.
    m_bills.removeAt(currentLine());
    showLines();
    emit linesChanged();
}

// Checks the fields in the order of the panel and stops at the first that fails, with a message
// and the focus on that box. Dates and note are taken as they are.
std::optional<AcceptanceBill> AcceptanceBillEditor::panelBill()
{
    const std::pair<QLineEdit*, const char16_t*> required[] = {
        {tbPiaoHao, u"请输入票号！"}, {tbChuPiaoR, u"请输入出票人！"}, {tbFuKuanYH, u"请输入付款银行！"}};
    for (const auto& [box, text] : required)
        if (box->text().isEmpty()) {
            warnAcceptanceEntry(QString::fromUtf16(text), this);
            box->setFocus();
            return std::nullopt;
        }
    const std::optional<core::Money> amount = core::Money::parse(tbJinE->text());
    // Text that can't be read as an amount and an amount of zero get the same message. The first
    // test must stay in front, since *amount needs a value.
    if (!amount || *amount <= core::Money()) {
        warnAcceptanceEntry(QStringLiteral("金额必须大于0！"), this);
        tbJinE->setFocus();
        return std::nullopt;
    }
    // The values fill AcceptanceBill by position. Neighbours often share a type, so swapping two
    // of them would still compile.
    return AcceptanceBill{dtpCPRQ->date(),    dtpDQRQ->date(), tbPiaoHao->text(),      tbChuPiaoR->text(),
                          tbFuKuanYH->text(), *amount,         tbBeiZhu->toPlainText()};
}

void AcceptanceBillEditor::cmdOK_Click()
{
    const std::optional<AcceptanceBill> bill = panelBill();
    // The panel stays open with what was typed, so the user can correct the field that failed.
    if (!bill)
        return;
    if (m_mode == Mode::Add) {
        m_bills.append(*bill);
        showLines();
        // The header is row 0, so the number of bills is also the row of the last one: the third
        // bill stands in row 3.
        GridCD->setRow(static_cast<int>(m_bills.size()));
    } else {
        // The line is looked up when the button is pressed, and the bill there is replaced as a
        // whole.
        m_bills[currentLine()] = *bill;
        showLines();
    }
    // Before the signal, because hidePanel enables the buttons: a listener that calls showBills
    // with readOnly set keeps its result.
    hidePanel();
    emit linesChanged();
}

void AcceptanceBillEditor::cmdCancel_Click()
{
    // m_bills wasn't touched while typing, so nothing has to be restored and linesChanged isn't
    // emitted.
    hidePanel();
}

void AcceptanceBillEditor::showCapitals()
{
    // Works from the text in the box, not from a stored bill, so it can be called before the bill
    // is confirmed.
    RMBdx->setText(QStringLiteral("大写：") + core::AmountInCapitals(tbJinE->text()));
}

bool AcceptanceBillEditor::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == tbJinE) {
        if (event->type() == QEvent::FocusOut)
            showCapitals();
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter)
                showCapitals();
        }
    }
    // The event is only observed: it goes on to the base class, and the box still handles the key
    // or the loss of focus.
    return QWidget::eventFilter(watched, event);
}

} // namespace qm::documents
