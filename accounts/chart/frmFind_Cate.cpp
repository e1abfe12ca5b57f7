/*
 * Lists accounts in a grid and moves the grid's current row to the one that matches the typed
 * text. GridRef loads the rows into m_finder and copies them to the grid below one heading row, so
 * record i stands in grid row i + 1. Both searches, by button and while typing, first hand the
 * grid's row to m_finder and then let search show the result. The dialog ends by hiding itself,
 * with DSelect telling whether a row was chosen.
 */
#include "accounts/chart/frmFind_Cate.h"

#include "common/lists/RecordTable.h"
#include "core/DataConnection.h"
#include "core/SignInContext.h"
#include "platform/db/DbError.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/KeyedToolBar.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Twips.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QToolBar>
#include <QVBoxLayout>

namespace qm::accounts {

namespace {

// The comparison is case-sensitive: "zz" gives no mode, and GridRef then loads with
// FinderCondition::None.
std::optional<FinderCondition::Mode> modeOf(const QString& selectLX)
{
    if (selectLX == u"ZZ")
        return FinderCondition::ZZ;
    if (selectLX == u"MX")
        return FinderCondition::MX;
    if (selectLX == u"WN")
        return FinderCondition::WN;
    return std::nullopt;
}

using FinderTable = common::RecordTable<FinderRow>;

const FinderTable& finderTable()
{
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    static const FinderTable kTable({
        FinderTable::laid(
            QStringLiteral("科目代码"), -1, [](const FinderRow& r) { return core::GridCell(r.code); }, left),
        FinderTable::laid(
            QStringLiteral("助记符"), -1, [](const FinderRow& r) { return core::GridCell(r.zjm); }, left),
        FinderTable::laid(
            QStringLiteral("名称"), -1, [](const FinderRow& r) { return core::GridCell(r.name); }, left),
    });
    return kTable;
}

// WN reads through a connection of its own, which must be open before GridRef is called; otherwise
// the exception leaves GridRef before anything is loaded.
db::Connection& connectionFor(FinderCondition::Mode mode)
{
    if (mode != FinderCondition::WN)
        return core::SharedConnection();
    if (!gConnWN)
        throw db::DbError(db::DbError::kGenericFailure, QStringLiteral("往年账套没有打开。"));
    return *gConnWN;
}

} // namespace

frmFind_Cate::frmFind_Cate()
{
    setObjectName(QStringLiteral("frmFind_Cate"));
    setWindowTitle(QStringLiteral("科目查询工具"));

    Toolbar1 = new ui::KeyedToolBar(this, QStringLiteral("Toolbar1"), {{"Select", u"选择"}, {"cancel", u"取消"}},
                                    [this](const QString& key) { Toolbar1_ButtonClick(key); });

    TxtFind = new QLineEdit(this);
    TxtFind->setObjectName(QStringLiteral("TxtFind"));
    TxtFind->installEventFilter(this);
    connect(TxtFind, &QLineEdit::textChanged, this, ui::guarded(this, &frmFind_Cate::TxtFind_Change));
    FindCMD = new QPushButton(QStringLiteral("查找"), this);
    FindCMD->setObjectName(QStringLiteral("FindCMD"));
    // Qt would otherwise let Enter press this button by itself in a dialog; eventFilter handles
    // Enter in the text box instead.
    FindCMD->setAutoDefault(false);
    connect(FindCMD, &QPushButton::clicked, this, ui::guarded(this, &frmFind_Cate::FindCMD_Click));

    const char16_t* checks[] = {u"动态查询", u"模糊查询"};
    for (int i = 0; i < 2; ++i) {
        chkFind[i] = new QCheckBox(QString::fromUtf16(checks[i]), this);
        chkFind[i]->setObjectName(QStringLiteral("chkFind(%1)").arg(i));
    }
    Frame1 = new QGroupBox(QStringLiteral("范围"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto* scope = new QHBoxLayout(Frame1);
    const char16_t* options[] = {u"科目代码", u"科目名称", u"科目助记符"};
    for (int i = 0; i < 3; ++i) {
        OptFind[i] = new QRadioButton(QString::fromUtf16(options[i]), Frame1);
        OptFind[i]->setObjectName(QStringLiteral("OptFind(%1)").arg(i));
        scope->addWidget(OptFind[i]);
    }

    FindGrid = new ui::FlexGrid(this);
    FindGrid->setObjectName(QStringLiteral("FindGrid"));
    watchList(*FindGrid);
    connect(FindGrid, &ui::FlexGrid::click, this, ui::guarded(this, &frmFind_Cate::FindGrid_Click));

    auto* findRow = new QHBoxLayout;
    findRow->addWidget(TxtFind, 1);
    findRow->addWidget(FindCMD);
    findRow->addWidget(chkFind[0]);
    findRow->addWidget(chkFind[1]);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Toolbar1);
    layout->addLayout(findRow);
    layout->addWidget(Frame1);
    layout->addWidget(FindGrid, 1);
    setDesignSize(7800, 6000);
    // Lays the widgets out now, since GridRef derives the column widths from FindGrid->width() and
    // would measure a stale size before the first layout.
    layout->activate();
}

QAction* frmFind_Cate::button(const QString& key) const
{
    return Toolbar1->button(key);
}

void frmFind_Cate::Form_Load()
{
    // Cleared on each load so that an earlier choice is not taken for a new one.
    DSelect = false;
    button(QStringLiteral("Select"))->setEnabled(false);
    button(QStringLiteral("cancel"))->setEnabled(true);
    chkFind[0]->setChecked(true);
    chkFind[1]->setChecked(true);
    OptFind[2]->setChecked(true);
    TxtFind->clear();
}

void frmFind_Cate::GridRef(const QString& SelectLX, const FinderCondition& TJstr)
{
    FindGrid->setRedraw(false);
    finderTable().lay(*FindGrid, {500, Qt::AlignLeft | Qt::AlignVCenter});
    FindGrid->setRows(2);
    // The columns share the grid's width: a quarter, a fifth and the rest.
    const int width = ui::pixelsToTwips(FindGrid->width()) - 200;
    // With a grid of 7700 twips, 7500 remain to be shared, which gives columns of 1875, 1500 and
    // 4125.
    const double shares[] = {0.25, 0.2, 0.55};
    for (int c = 0; c < 3; ++c)
        FindGrid->setColWidth(c, ui::twips(width * shares[c]));
    FinderCondition condition = TJstr;
    const std::optional<FinderCondition::Mode> mode = modeOf(SelectLX);
    // The mode comes from SelectLX; whatever mode the caller set in TJstr is overwritten in this
    // copy.
    condition.mode = mode.value_or(FinderCondition::None);
    if (mode)
        m_finder.load(connectionFor(*mode), condition);
    else
        m_finder.load(core::SharedConnection(), condition);
    showRows();
    FindGrid->setRedraw(true);
}

void frmFind_Cate::showRows()
{
    const QVector<FinderRow>& rows = m_finder.rows();
    if (rows.isEmpty())
        return;
    // Cuts the grid back to its heading so that the records start at row 1. With no records the
    // method has already returned, and the two rows set by GridRef remain.
    FindGrid->setRows(1);
    finderTable().append(*FindGrid, rows, false);
    FindGrid->setRow(1);
}

void frmFind_Cate::FindCMD_Click()
{
    if (m_finder.rows().isEmpty())
        return;
    // A click moves the grid's row without telling m_finder, so the position is passed on before
    // each search. Grid row 4 is record 3.
    m_finder.setCurrent(FindGrid->row() - 1);
    search(m_finder.findNext(TxtFind->text(), chkFind[1]->isChecked()));
}

void frmFind_Cate::TxtFind_Change()
{
    {
        // Without the blocker, setText would emit textChanged and enter this slot again. Setting
        // the text also moves the cursor, hence the explicit position at the end.
        const QSignalBlocker quiet(TxtFind);
        TxtFind->setText(TxtFind->text().toUpper());
        TxtFind->setCursorPosition(static_cast<int>(TxtFind->text().size()));
    }
    // The row check keeps setCurrent from receiving -1 when the heading or no row is current.
    if (!chkFind[0]->isChecked() || FindGrid->row() < 1 || m_finder.rows().isEmpty())
        return;
    m_finder.setCurrent(FindGrid->row() - 1);
    search(m_finder.findAsTyped(TxtFind->text(), chkFind[1]->isChecked()));
}

void frmFind_Cate::search(bool found)
{
    if (found) {
        // Back from record to grid row: a hit at record 6 is shown in row 7, selected from column
        // 0 to the last.
        const int row = m_finder.current() + 1;
        FindGrid->setRow(row);
        FindGrid->setCol(0);
        FindGrid->setColSel(FindGrid->cols() - 1);
        FindGrid->setTopRow(row);
        // Returns the focus to the text box so that typing or Enter can continue the search.
        TxtFind->setFocus();
    } else {
        ui::message(AccountFinder::kNothingFurther, ui::Icon::Question);
    }
    updateSelectButton();
    // Runs after a miss as well, bringing the unchanged current row to the top.
    if (FindGrid->row() > 0)
        FindGrid->setTopRow(FindGrid->row());
}

void frmFind_Cate::updateSelectButton()
{
    button(QStringLiteral("Select"))->setEnabled(FindGrid->row() > 0);
}

void frmFind_Cate::FindGrid_Click()
{
    updateSelectButton();
}

void frmFind_Cate::Toolbar1_ButtonClick(const QString& key)
{
    if (key == u"Select") {
        DSelect = true;
        // Hiding keeps the grid and its current row, from which the caller reads the code.
        hide();
    } else if (key == u"cancel") {
        DSelect = false;
        hide();
    }
}

void frmFind_Cate::listEnter()
{
    listDoubleClick();
}

void frmFind_Cate::listDoubleClick()
{
    // Enter and double-click do not pass through the Select button, so the condition that enables
    // it is checked again here.
    if (FindGrid->row() > 0) {
        DSelect = true;
        hide();
    }
}

bool frmFind_Cate::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == TxtFind && event->type() == QEvent::KeyPress && virtualKey(*static_cast<QKeyEvent*>(event)) == kEnter) {
        // The focus moves before the search because a hit sends it back to the text box; after a
        // miss it stays in the grid.
        FindGrid->setFocus();
        FindCMD_Click();
        return true;
    }
    return common::PickerDialog::eventFilter(watched, event);
}

} // namespace qm::accounts
