/*
 * Shows the workload of each asset in a grid and lets the user change the working month's figure
 * in a frame below it. FillWorkloadGrid reads the rows for gWorkDate into m_rows, and showRow
 * copies one of them into the grid. Command1_Click opens the frame for the current row and notes
 * the row number in a hidden box, from which Command2_Click finds the row again. A confirmed
 * figure goes to the store first, then into m_rows, and then only that grid row is painted again.
 * Form_Load must run once the window exists, as it sets up the columns before filling them.
 */
#include "assets/setup/FrmGDZCgzl.h"

#include "assets/common/PrintGdzcSheet.h"
#include "core/SignInContext.h"
#include "core/TypedNumber.h"
#include "platform/ui/ColumnFit.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/Messages.h"
#include "platform/ui/NamedWidget.h"
#include "platform/ui/WindowRegistry.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

namespace qm::assets {

// The headings fix the column numbers used in showRow: 0 to 2 for number, name and total, 3 to 5
// for the cumulative, yearly and current figures, 6 to 17 for the months, and LK in 18, which is
// kLockColumn. A column added or moved here must be followed there.
const QString FrmGDZCgzl::kFormat = QStringLiteral("编  号      |名    称    |工作总量|累计工作量|本年工作量|")
                                    + QStringLiteral("本月工作量|^ 1月 |^ 2月 |^ 3月 |^ 4月 |^ 5月 |^ 6月 |")
                                    + QStringLiteral("^ 7月 |^ 8月 |^ 9月 |^ 10月 |^ 11月 |^ 12月 |LK");

namespace {

// A missing figure gives an empty text, so it looks different from a workload of zero.
QString cellText(const std::optional<core::Quantity>& value)
{
    return value ? value->plainText() : QString();
}

} // namespace

FrmGDZCgzl::FrmGDZCgzl()
{
    setObjectName(QStringLiteral("FrmGDZCgzl"));
    setWindowTitle(QStringLiteral("工作量编辑"));
    gzlGrid = ui::named(new ui::FlexGrid(this), QStringLiteral("gzlGrid"));
    const char16_t* captions[] = {u"关闭", u"打印", u"编辑工作量"};
    for (int i = 0; i < 3; ++i) {
        Command1[i] = ui::named(new QPushButton(QString::fromUtf16(captions[i]), this), QStringLiteral("Command1_%1").arg(i));
        // The index is captured by value and selects the case in Command1_Click, so the order of
        // the captions decides what each button does.
        connect(Command1[i], &QPushButton::clicked, this, ui::guarded(this, [this, i] { Command1_Click(i); }));
    }
    Frame1 = ui::named(new QGroupBox(QStringLiteral("工作量编辑"), this), QStringLiteral("Frame1"));
    Label1[0] = ui::named(new QLabel(QStringLiteral("本月工作量："), Frame1), QStringLiteral("Label1_0"));
    Label1[1] = ui::named(new QLabel(Frame1), QStringLiteral("Label1_1"));
    for (int i = 0; i < 3; ++i) {
        Text1[i] = ui::named(new QLineEdit(Frame1), QStringLiteral("Text1_%1").arg(i));
        // Box 1 is the one for typing. Box 2 stays hidden and carries the grid row from
        // Command1_Click to Command2_Click.
        Text1[i]->setVisible(i == 1);
    }
    Text1[1]->setAlignment(Qt::AlignRight);
    const char16_t* editorCaptions[] = {u"确认", u"取消", u"继承上月工作量"};
    for (int i = 0; i < 3; ++i) {
        Command2[i] =
            ui::named(new QPushButton(QString::fromUtf16(editorCaptions[i]), Frame1), QStringLiteral("Command2_%1").arg(i));
        connect(Command2[i], &QPushButton::clicked, this, ui::guarded(this, [this, i] { Command2_Click(i); }));
    }
    Label2 = ui::named(new QLabel(QStringLiteral("当前日期"), this), QStringLiteral("Label2"));
    Text2 = ui::named(new QLineEdit(this), QStringLiteral("Text2"));
    Text2->setReadOnly(true);

    auto* editor = new QHBoxLayout(Frame1);
    editor->addWidget(Label1[1]);
    editor->addWidget(Label1[0]);
    editor->addWidget(Text1[1]);
    for (QPushButton* b : Command2)
        editor->addWidget(b);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(Label2);
    bottom->addWidget(Text2);
    bottom->addStretch();
    bottom->addWidget(Command1[2]);
    bottom->addWidget(Command1[1]);
    bottom->addWidget(Command1[0]);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(gzlGrid, 1);
    layout->addWidget(Frame1);
    layout->addLayout(bottom);
    Frame1->hide();
    resize(1000, 520);
}

void FrmGDZCgzl::Form_Load()
{
    gzlGrid->setFormatString(kFormat);
    gzlGrid->setFixedRows(1);
    gzlGrid->setFixedCols(1);
    Text2->setText(QLocale().toString(gWorkDate, QLocale::LongFormat));
    FillWorkloadGrid();
}

void FrmGDZCgzl::FillWorkloadGrid()
{
    // Cutting the grid to its heading row first removes old rows, so with an empty result there is
    // nothing left to edit or print.
    gzlGrid->setRows(1);
    m_rows = WorkloadStore(*gConn).list(gWorkDate);
    if (m_rows.empty()) {
        ui::message(WorkloadStore::noneMessage(), ui::Icon::None, ui::Buttons::Ok, ui::Answer::Ok, {}, this);
        return;
    }
    // One row more than there are assets, for the headings: three assets give four grid rows, with
    // the data in 1 to 3.
    gzlGrid->setRows(static_cast<int>(m_rows.size()) + 1);
    for (int r = 1; r < gzlGrid->rows(); ++r)
        showRow(r);
    // The numbers and names in full; the figures fit their headings.
    ui::widenToFit(*gzlGrid, {0, 1});
}

void FrmGDZCgzl::showRow(int gridRow)
{
    const WorkloadRow& row = m_rows[static_cast<size_t>(gridRow - 1)];
    gzlGrid->setTextMatrix(gridRow, 0, row.number);
    gzlGrid->setTextMatrix(gridRow, 1, row.name);
    gzlGrid->setTextMatrix(gridRow, 2, row.expectedText);
    // The cell gets both the text to show and the number behind it. Without a figure the number is
    // an invalid QVariant, not 0.
    gzlGrid->setCell(gridRow, 3, cellText(row.cumulative), row.cumulative ? QVariant(row.cumulative->toDouble()) : QVariant());
    gzlGrid->setCell(gridRow, 4, row.thisYear.plainText(), row.thisYear.toDouble());
    for (int m = 1; m <= 12; ++m) {
        // Month m is at index m - 1 in the row and in grid column m + 5, so January goes from
        // index 0 to column 6 and December from index 11 to column 17.
        const std::optional<core::Quantity>& v = row.months[static_cast<size_t>(m - 1)];
        gzlGrid->setCell(gridRow, m + 5, cellText(v), v ? QVariant(v->toDouble()) : QVariant());
    }
    // Column 5 repeats the working month's figure. With a working date in March, months[2] appears
    // both here and in column 8.
    const std::optional<core::Quantity>& current = row.months[static_cast<size_t>(gWorkDate.month() - 1)];
    gzlGrid->setCell(gridRow, 5, cellText(current), current ? QVariant(current->toDouble()) : QVariant());
    gzlGrid->setTextMatrix(gridRow, kLockColumn, row.lock);
}

void FrmGDZCgzl::setEditing(bool editing)
{
    // The three buttons below are disabled while the frame is open, but the grid is not. The user
    // can still move to another row, which is why the edited row is remembered separately.
    Frame1->setVisible(editing);
    for (QPushButton* b : Command1)
        b->setEnabled(!editing);
}

void FrmGDZCgzl::Command1_Click(int index)
{
    switch (index) {
    case 0: ui::unload(*this); break;
    case 1:
        if (gzlGrid->rows() > 1 && !gzlGrid->textMatrix(gzlGrid->rows() - 1, 0).isEmpty()) {
            if (ui::message(QStringLiteral("您真的要打印 < 工作量明细表 > 吗？"), ui::Icon::Question, ui::Buttons::YesNo,
                            ui::Answer::No, {}, this)
                == ui::Answer::Yes)
                PrintGdzcSheet(QStringLiteral("工作量明细表"), *gzlGrid, this);
        } else {
            ui::message(QStringLiteral("没有可打印的记录。"), ui::Icon::None, ui::Buttons::Ok, ui::Answer::Ok, {}, this);
        }
        break;
    case 2: {
        const int r = gzlGrid->row();
        // Row 0 holds the headings, and a row without an asset number has nothing to edit.
        if (r < 1 || gzlGrid->textMatrix(r, 0).trimmed().isEmpty())
            return;
        // The lock text is as old as the last fill or save of the row, so this check merely spares
        // a needless edit. The confirm call in Command2_Click can still refuse.
        if (gzlGrid->textMatrix(r, kLockColumn) == QLatin1String("True")) {
            ui::message(WorkloadStore::lockedMessage(), ui::Icon::None, ui::Buttons::Ok, ui::Answer::Ok, {}, this);
            return;
        }
        // The editor starts from the current month's cell, which is empty when no figure has been
        // entered yet.
        Text1[1]->setText(gzlGrid->textMatrix(r, 5));
        Text1[0]->setText(Text1[1]->text());
        Text1[2]->setText(QString::number(r));
        Label1[1]->setText(QStringLiteral("资产编号： ") + gzlGrid->textMatrix(r, 0));
        setEditing(true);
        Text1[1]->setFocus();
        break;
    }
    default: break;
    }
}

void FrmGDZCgzl::Command2_Click(int index)
{
    // An empty box converts to 0, so the test below also stops a call made before any row was
    // opened for editing.
    const int r = Text1[2]->text().toInt();
    if (r < 1 || r >= gzlGrid->rows())
        return;
    WorkloadRow& row = m_rows[static_cast<size_t>(r - 1)];
    switch (index) {
    case 0: {
        const core::Quantity value = core::typedNumber<core::Quantity>(Text1[1]->text());
        // The cause of a refusal is told by comparing message texts, so the locked case is
        // recognised only if confirm returns lockedMessage() unchanged. The row is repainted and
        // the frame closed before the message appears.
        if (const common::StoreResult confirmed = WorkloadStore(*gConn).confirm(row, gWorkDate, value, gUserName); !confirmed) {
            // A depreciation run used the month since the editor opened: the list shows it.
            if (confirmed.message == WorkloadStore::lockedMessage())
                row.lock = QStringLiteral("True");
            showRow(r);
            setEditing(false);
            ui::message(confirmed.message, confirmed.icon, ui::Buttons::Ok, ui::Answer::Ok, {}, this);
            break;
        }
        // The row in memory changes only after the store accepted the figure, and before showRow,
        // which paints from it. For a working date in March, columns 5 and 8 both take the new
        // value.
        row.setMonth(gWorkDate.month(), value);
        row.lock = QStringLiteral("False");
        showRow(r);
        setEditing(false);
        break;
    }
    // Nothing was written to m_rows or the store while typing, so hiding the frame is enough. The
    // next edit fills the boxes anew.
    case 1: setEditing(false); break;
    case 2: {
        // The previous month's figure is only put into the box and still has to be confirmed. If
        // there is none, the typed text stays.
        const std::optional<core::Quantity> previous = WorkloadStore(*gConn).previousMonth(row.number, gWorkDate);
        if (!previous)
            ui::message(WorkloadStore::noPreviousMessage(), ui::Icon::None, ui::Buttons::Ok, ui::Answer::Ok, {}, this);
        else
            Text1[1]->setText(previous->plainText());
        break;
    }
    default: break;
    }
}

} // namespace qm::assets
