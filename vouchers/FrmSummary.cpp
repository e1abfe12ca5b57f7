/*
 * Shows the standard summaries in a three-column grid and lets the user pick one by button,
 * double-click or keyboard. The constructor builds only the widgets; Form_Load fills the grid from
 * SummaryList and can run again on the same form. A pick ends in choose() and a cancel in
 * reject(): both set Selected and then hide the form, so the caller can still read the grid
 * afterwards.
 */
#include "vouchers/FrmSummary.h"

#include "core/DisableCloseButton.h"
#include "core/SignInContext.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Twips.h"
#include "platform/ui/WindowRegistry.h"

#include <QMdiArea>
#include "vouchers/SummaryList.h"
#include "vouchers/VoucherSheetKind.h"
#include "vouchers/VirtualKey.h"

#include <QAction>
#include <QToolBar>
#include <QVBoxLayout>

namespace qm::vouchers {

namespace {

const QString kMaintenanceKey = QStringLiteral("mnuZyxxglch");

} // namespace

FrmSummary::FrmSummary(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmSummary"));
    setWindowTitle(QStringLiteral("摘要信息"));
    resize(ui::twips(6000), ui::twips(5400));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    buildToolBar();
    buildGrid();
    layout->addWidget(ToolBar);
    layout->addWidget(Grid);
}

void FrmSummary::buildToolBar()
{
    ToolBar = new QToolBar(this);
    ToolBar->setObjectName(QStringLiteral("ToolBar"));
    const struct {
        const char16_t* caption;
        const char* key;
        bool separatorAfter;
    } buttons[] = {{u"增加", "add", false}, {u"删除", "del", false}, {u"编辑", "edi", true}, {u"查询", "que", true},
                   {u"选入", "xz", true},   {u"打印", "pri", true},  {u"关闭", "clo", false}};
    for (const auto& b : buttons) {
        // The lambda below captures this string by value, because it runs long after the loop and
        // its table are gone.
        const QString key = QString::fromLatin1(b.key);
        QAction* action = ToolBar->addAction(QString::fromUtf16(b.caption));
        action->setObjectName(key);
        connect(action, &QAction::triggered, this, [this, key] { ToolBar_ButtonClick(key); });
        m_buttons.insert(key, action);
        if (b.separatorAfter)
            ToolBar->addSeparator();
    }
    // The lookup yields null for an unknown key and is dereferenced at once, so the table above
    // must keep "xz" and "pri".
    m_buttons.value(QStringLiteral("xz"))->setEnabled(false);
    m_buttons.value(QStringLiteral("pri"))->setVisible(false);
}

void FrmSummary::buildGrid()
{
    Grid = new ui::FlexGrid(this);
    Grid->setObjectName(QStringLiteral("Grid"));
    Grid->setFixedCols(0);
    Grid->setSelectionUnit(ui::FlexGrid::SelectionUnit::ByRow);
    connect(Grid, &ui::FlexGrid::keyDown, this, &FrmSummary::Grid_KeyDown);
    connect(Grid, &ui::FlexGrid::dblClick, this, &FrmSummary::Grid_DblClick);
}

void FrmSummary::Form_Load()
{
    Selected = false;
    Grid->setRedraw(false);
    // Cutting back to the header row drops the rows of an earlier load, so a reload doesn't list
    // them twice.
    Grid->setRows(1);
    Grid->setCols(3);
    Grid->setFixedRows(0);
    Grid->setRowHeight(0, ui::twips(500));
    const QStringList titles = {QStringLiteral("编号"), QStringLiteral("助记码"), QStringLiteral("名  称")};
    const double shares[] = {0.1, 0.2, 0.7};
    // At a width of 6000 twips, 5700 are shared out: about 570, 1140 and 3990 for the three
    // columns.
    const int usable = ui::pixelsToTwips(width()) - 300;
    for (int c = 0; c < 3; ++c) {
        Grid->setTextMatrix(0, c, titles[c]);
        Grid->setFixedAlignment(c, Qt::AlignCenter);
        Grid->setColWidth(c, ui::twips(usable * shares[c]));
    }
    Grid->setColAlignment(0, Qt::AlignCenter);
    for (const QStringList& row : SummaryList(VoucherSheetKind::current().connection()).rows())
        Grid->addItem(row.join(u'\t'));
    // The header becomes fixed only once a data row exists; with no summaries the grid keeps a
    // single unfixed row, which choose() doesn't accept as a pick.
    if (Grid->rows() > 1) {
        Grid->setFixedRows(1);
        Grid->setRow(1);
    }
    Grid->setRedraw(true);
    m_buttons.value(QStringLiteral("del"))->setEnabled(false);
    m_buttons.value(QStringLiteral("edi"))->setEnabled(false);
    if (gMenuKey == kMaintenanceKey)
        m_buttons.value(QStringLiteral("add"))->setEnabled(false);
}

void FrmSummary::showEvent(QShowEvent* event)
{
    core::DisableCloseButton(this);
    QDialog::showEvent(event);
}

void FrmSummary::choose()
{
    // Row 0 is the header, so a pick needs row 1 or later. Otherwise the form still hides, with
    // Selected false.
    Selected = Grid->row() >= 1 && Grid->rows() > 1;
    hide();
}

void FrmSummary::ToolBar_ButtonClick(const QString& key)
{
    if (key == u"xz")
        choose();
    else if (key == u"clo")
        ui::unload(*this);
}

void FrmSummary::Grid_KeyDown(int& KeyCode, int Shift)
{
    Q_UNUSED(Shift);
    QVector<QStringList> rows;
    // Starts below the header, so index 0 in this list is grid row 1; a hit at index 2 moves the
    // grid to row 3.
    for (int r = 1; r < Grid->rows(); ++r)
        rows.push_back({Grid->textMatrix(r, 0), Grid->textMatrix(r, 1)});
    // The type-ahead sees every key first; Enter and Esc only empty its buffer.
    const int found = m_typeAhead.press(virtualKey(KeyCode), rows);
    if (found >= 0) {
        Grid->setRow(found + 1);
        Grid->setCol(1);
        Grid->setColSel(2);
        Grid->setTopRow(found + 1);
    }
    // Runs after the type-ahead step, so Enter takes the row that is current by then.
    if (KeyCode == Qt::Key_Return || KeyCode == Qt::Key_Enter) {
        KeyCode = 0;
        choose();
    } else if (KeyCode == Qt::Key_Escape) {
        KeyCode = 0;
        reject();
    }
}

void FrmSummary::Grid_DblClick()
{
    // Unlike Enter, a double-click without a data row leaves the form open.
    if (Grid->rows() <= 1 || Grid->row() < 1)
        return;
    Selected = true;
    choose();
}

void FrmSummary::reject()
{
    // QDialog also sends a window close through here. Without the reset, a true value from the
    // previous pick would pass for a new choice.
    Selected = false;
    hide();
}

} // namespace qm::vouchers
