// The surface of a sheet control: its controls in their layouts, their state at creation and the
// events they raise.

#include "statistics/sheet/SheetControlBase.h"

#include "core/SignInContext.h"
#include "platform/ui/CellEditor.h"
#include "platform/ui/ClipboardText.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/Twips.h"
#include "statistics/sheet/SheetPickers.h"

#include <QAction>
#include <QDateEdit>
#include <QEvent>
#include <QFont>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QSet>
#include <QSplitter>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace qm::statistics {

namespace {

// A caption written top to bottom, as the bottom frame's.
QString vertical(const QString& caption)
{
    QStringList chars;
    for (const QChar c : caption)
        chars << QString(c);
    return chars.join(u'\n');
}

// The parts of a row grid's width its columns take: name, code, unit, four values, flag, remark.
constexpr std::array<double, 9> kColumnShares = {0.15, 0.06, 0.06, 0.1, 0.1, 0.1, 0.1, 0.1, 0.2};

} // namespace

SheetControlBase::SheetControlBase(SheetLayout policy, QWidget* parent) : EntryControl(parent), m_policy(policy)
{
    buildSurface();
    connectEvents();
}

SheetControlBase::~SheetControlBase() = default;

// The sheet from top to bottom: the header band, the row grids with the splitter between them,
// the totals line, the bottom frame with the groupings of the current row and the quantity
// totals, and the people.
void SheetControlBase::buildSurface()
{
    auto* sheet = new QVBoxLayout(this);
    sheet->addWidget(buildHeaderBand());
    Gridlin = entryPart<QSplitter>(this, QStringLiteral("Gridlin"));
    Gridlin->setOrientation(Qt::Vertical);
    Gridlin->setChildrenCollapsible(false);
    buildRowGrid(SheetPart::Kind::Fixed);
    buildRowGrid(SheetPart::Kind::Free);
    sheet->addWidget(Gridlin, 1);
    sheet->addWidget(buildTotals());
    sheet->addWidget(buildBottomFrame());
    sheet->addWidget(buildPeople());
    resize(ui::twips(17340), ui::twips(10950));
    sheet->activate();
}

QWidget* SheetControlBase::buildHeaderBand()
{
    auto* band = new QWidget(this);
    BBFZGrid = entryPart<ui::FlexGrid>(band, QStringLiteral("BBFZGrid"));
    BBFZGrid->setFixedSize(ui::twips(5295), ui::twips(1215));

    tMBMC = entryBox(band, QStringLiteral("tMBMC"));
    makeTitle(band, m_policy.kind() == SheetLayout::Kind::Fixed ? QStringLiteral("定长统计表") : QStringLiteral("混合统计表"));
    QFont title = LblpzBT->font();
    title.setUnderline(true);
    LblpzBT->setFont(title);
    LblpzBT->setStyleSheet(QStringLiteral("color: darkgreen"));
    LblpzBT->setAlignment(Qt::AlignCenter);
    makeNumberAndDate(band);
    Label8 = entryLabel(band, QStringLiteral("Label8"), QStringLiteral("行号"));
    auto* centre = new QGridLayout;
    centre->addWidget(tMBMC, 0, 0, 1, 4);
    centre->addWidget(LblpzBT, 1, 0, 1, 4);
    centre->addWidget(entryLabel(band, QStringLiteral("lblBH"), QStringLiteral("编    号:")), 2, 0);
    centre->addWidget(LblPiaojuH, 2, 1);
    centre->addWidget(entryLabel(band, QStringLiteral("lblRQ"), QStringLiteral("制单日期:")), 2, 2);
    centre->addWidget(DTPzdrq, 2, 3);
    centre->addWidget(Label8, 3, 3, Qt::AlignRight);

    makeTemplateBox(band);
    tBH = entryBox(band, QStringLiteral("tBH"));
    Tzdjg = entryBox(band, QStringLiteral("Tzdjg"));
    Twh = entryBox(band, QStringLiteral("Twh"));
    tYXQ = entryBox(band, QStringLiteral("tYXQ"));
    auto* right = new QGridLayout;
    right->addWidget(entryLabel(band, QStringLiteral("lblMbBh"), QStringLiteral("模板编号:")), 0, 0);
    right->addWidget(tMbBh, 0, 1);
    right->addWidget(UComMB, 0, 2);
    const std::array<std::pair<QString, QLineEdit*>, 4> lines = {{{QStringLiteral("表    号:"), tBH},
                                                                  {QStringLiteral("制定机关:"), Tzdjg},
                                                                  {QStringLiteral("文    号:"), Twh},
                                                                  {QStringLiteral("有效期至:"), tYXQ}}};
    for (int i = 0; i < 4; ++i) {
        right->addWidget(entryLabel(band, indexedName("lblType", i), lines[i].first), i + 1, 0);
        right->addWidget(lines[i].second, i + 1, 1, 1, 2);
    }

    auto* row = new QHBoxLayout(band);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(BBFZGrid);
    row->addLayout(centre, 1);
    row->addLayout(right);
    return band;
}

void SheetControlBase::buildRowGrid(SheetPart::Kind kind)
{
    const bool fixed = kind == SheetPart::Kind::Fixed;
    // A sheet of template rows alone calls its grid by the plain name.
    const bool alone = m_policy.kind() == SheetLayout::Kind::Fixed;
    auto* grid = entryPart<ui::FlexGrid>(Gridlin, fixed ? (alone ? QStringLiteral("MxGrid") : QStringLiteral("GdMxGrid"))
                                                        : QStringLiteral("ZYMxGrid"));
    grid->setMinimumHeight(ui::twips(200));
    grid->setCols(9);
    grid->setRows(1);
    grid->setFixedRows(1);
    grid->setFixedCols(0);
    auto* editor = entryPart<QLineEdit>(grid, fixed ? QStringLiteral("Text1") : QStringLiteral("Text2"));
    editor->setMaxLength(50);
    editor->hide();
    Gridlin->addWidget(grid);
    grid->installEventFilter(this);
    if (fixed) {
        GdMxGrid = grid;
        Text1 = editor;
        m_fixedEditor = std::make_unique<ui::CellEditor>(*grid, *editor);
        return;
    }
    ZYMxGrid = grid;
    Text2 = editor;
    ButtonCMD = entryPart<QToolButton>(grid, QStringLiteral("ButtonCMD"));
    ButtonCMD->setText(QStringLiteral("…"));
    ButtonCMD->setFixedSize(ui::twips(255), ui::twips(240));
    ButtonCMD->setFocusPolicy(Qt::NoFocus);
    ButtonCMD->hide();
    m_freeEditor = std::make_unique<ui::CellEditor>(*grid, *editor, ButtonCMD);
}

QWidget* SheetControlBase::buildTotals()
{
    auto* line = new QWidget(this);
    auto* row = new QHBoxLayout(line);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(entryLabel(line, QStringLiteral("lblHJ"), QStringLiteral("数值行合计")));
    const std::array<const char*, 4> labels = {"Label3", "Label4", "Label6", "Label7"};
    const std::array<const char*, 4> boxes = {"TxtHjSL_BQ", "TxtHjJE_BQ", "TxtHjSL_TQ", "TxtHjJE_TQ"};
    const std::array<QString, 4> captions = {QStringLiteral("本期数量"), QStringLiteral("本期金额"), QStringLiteral("同期数量"),
                                             QStringLiteral("同期金额")};
    for (int i = 0; i < 4; ++i) {
        totalLabels[i] = entryLabel(line, QLatin1String(labels[i]), captions[i]);
        totalBoxes[i] = entryBox(line, QLatin1String(boxes[i]));
        totalBoxes[i]->setAlignment(Qt::AlignRight);
        row->addWidget(totalLabels[i]);
        row->addWidget(totalBoxes[i]);
    }
    row->addStretch();
    makeMoveButtons(line);
    row->addWidget(FLMove[0]);
    row->addWidget(FLMove[1]);
    return line;
}

QWidget* SheetControlBase::buildBottomFrame()
{
    auto* frame = entryPart<QFrame>(this, QStringLiteral("Frame1"));
    frame->setFrameShape(QFrame::Box);
    frame->setFixedHeight(ui::twips(1485));
    lblH = entryLabel(frame, QStringLiteral("lblH"), QStringLiteral("行号"));
    CBFZGrid = entryPart<ui::FlexGrid>(frame, m_policy.kind() == SheetLayout::Kind::Fixed ? QStringLiteral("DBFZGrid")
                                                                                          : QStringLiteral("CBFZGrid"));
    CBFZGrid->setFixedWidth(ui::twips(7080));
    TxtFZBZ_SL = entryBox(frame, QStringLiteral("TxtFZBZ_SL"));
    TxtFZBZ_JE = entryBox(frame, QStringLiteral("TxtFZBZ_JE"));
    lblFZBZ_unit = entryLabel(frame, QStringLiteral("lblFZBZ_unit"), QStringLiteral("计量单位"));
    auto* quantity = new QGridLayout;
    quantity->addWidget(entryLabel(frame, QStringLiteral("lblFZBZ_SL"), QStringLiteral("非零数量合计：")), 0, 0);
    quantity->addWidget(TxtFZBZ_SL, 0, 1);
    quantity->addWidget(lblFZBZ_unit, 0, 2);
    quantity->addWidget(entryLabel(frame, QStringLiteral("lblFZBZ_JE"), QStringLiteral("非零数量金额：")), 1, 0);
    quantity->addWidget(TxtFZBZ_JE, 1, 1);
    auto* row = new QHBoxLayout(frame);
    row->addWidget(lblH);
    row->addWidget(entryLabel(frame, QStringLiteral("lblMXFJ"), vertical(QStringLiteral("明细附记"))));
    row->addWidget(CBFZGrid);
    row->addWidget(entryLabel(frame, QStringLiteral("lblBBFJ"), vertical(QStringLiteral("报表附记"))));
    row->addLayout(quantity, 1);
    return frame;
}

void SheetControlBase::connectEvents()
{
    // The sheet being entered is dated as its picker shows, whoever set the picker.
    connect(DTPzdrq, &QDateEdit::dateChanged, this, [this](const QDate& date) {
        if (m_model && m_model->editing())
            m_model->header.date = date;
    });
    connect(BBFZGrid, &ui::FlexGrid::dblClick, this, ui::guarded(this, &SheetControlBase::BBFZGrid_DblClick));
    connect(CBFZGrid, &ui::FlexGrid::dblClick, this, ui::guarded(this, &SheetControlBase::CBFZGrid_DblClick));
    connect(ButtonCMD, &QToolButton::clicked, this, ui::guarded(this, &SheetControlBase::ButtonCMD_Click));
    connectPart(SheetPart::Kind::Fixed);
    connectPart(SheetPart::Kind::Free);
    buildGridMenu();
}

void SheetControlBase::connectPart(SheetPart::Kind kind)
{
    ui::FlexGrid* grid = gridOf(kind);
    QLabel* counter = kind == SheetPart::Kind::Fixed ? Label8 : lblH;
    connect(grid, &ui::FlexGrid::click, this, ui::guarded(this, [this, kind] { Grid_Click(kind); }));
    connect(grid, &ui::FlexGrid::enterCell, this, ui::guarded(this, [this, kind] { Grid_EnterCell(kind); }));
    connect(grid, &ui::FlexGrid::leaveCell, this, ui::guarded(this, [this, kind] { Grid_LeaveCell(kind); }));
    connect(grid, &ui::FlexGrid::scroll, this, ui::guarded(this, [this, kind] { Grid_Scroll(kind); }));
    connect(grid, &ui::FlexGrid::keyDown, this, ui::guarded(this, [this](int& key, int shift) {
                if (m_gridCommandKeys)
                    KeyToToolCommand(key, shift);
            }));
    connect(grid, &ui::FlexGrid::rowColChange, this, ui::guarded(this, [grid, counter] {
                counter->setText(QStringLiteral("%1/%2").arg(grid->row()).arg(grid->rows() - 1));
            }));
    // The grid's own right button, browsing or editing, on a data row.
    connect(grid, &ui::FlexGrid::mouseDown, this, ui::guarded(this, [this, grid](int button, int, int x, int y) {
                if (button == Qt::RightButton && m_model && grid->row() >= 1)
                    popUpGridMenu(grid->mapToGlobal(QPoint(x, y)));
            }));
    editorOf(kind)->installEventFilter(this);
}

// Paste and cut change the rows, so they wait for editing; copy works on any sheet shown.
void SheetControlBase::popUpGridMenu(const QPoint& at)
{
    const QList<QAction*> commands = actions();
    for (QAction* action : commands)
        action->setEnabled(editing() || action->objectName().endsWith(QLatin1String("copy")));
    mnuGrid->exec(at);
    for (QAction* action : commands)
        action->setEnabled(true);
}

// The content menu of the editors: each part's paste, copy and cut, in a sub-menu per part when
// the sheet has two, the common keys on the items of a sheet of one part.
void SheetControlBase::buildGridMenu()
{
    mnuGrid = entryPart<QMenu>(this, QStringLiteral("mnuGrid"));
    mnuGrid->setTitle(QStringLiteral("报表内容导入"));
    struct Command {
        const char* name;
        QString caption;
        QKeySequence key;
        void (SheetControlBase::*handler)(SheetPart::Kind);
    };
    const bool onePart = m_policy.parts().size() == 1;
    for (const SheetPart::Kind kind : m_policy.parts()) {
        const bool fixed = kind == SheetPart::Kind::Fixed;
        // The common keys go to the fixed grid of a two-part sheet, the free one taking Ctrl+U.
        const bool commonKeys = fixed || onePart;
        const QString title = onePart ? QString() : fixed ? QStringLiteral("定长表") : QStringLiteral("自由表");
        QMenu* sub = mnuGrid;
        if (!onePart) {
            sub = mnuGrid->addMenu(title + QStringLiteral("导入"));
            sub->setObjectName(fixed ? QStringLiteral("GGrid") : QStringLiteral("DGrid"));
        }
        const std::array<Command, 3> commands = {
            {{"paste", QStringLiteral("粘贴"),
              commonKeys ? QKeySequence(Qt::CTRL | Qt::Key_V) : QKeySequence(Qt::CTRL | Qt::Key_U),
              &SheetControlBase::paste_Click},
             {"copy", QStringLiteral("复制"), commonKeys ? QKeySequence(Qt::CTRL | Qt::Key_C) : QKeySequence(),
              &SheetControlBase::copy_Click},
             {"cut", QStringLiteral("剪切"), commonKeys ? QKeySequence(Qt::CTRL | Qt::Key_X) : QKeySequence(),
              &SheetControlBase::cut_Click}}};
        for (const Command& command : commands) {
            QAction* action = sub->addAction(title + command.caption);
            action->setObjectName((fixed ? QStringLiteral("G") : QStringLiteral("D")) + QLatin1String(command.name));
            action->setShortcut(command.key);
            action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
            action->setData(static_cast<int>(kind));
            addAction(action);
            const auto handler = command.handler;
            connect(action, &QAction::triggered, this, ui::guarded(this, [this, handler, kind] {
                        if (m_model && m_model->hasPart(kind))
                            (this->*handler)(kind);
                    }));
        }
    }
}

bool SheetControlBase::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Resize && (watched == GdMxGrid || watched == ZYMxGrid))
        fitColumns(*static_cast<ui::FlexGrid*>(watched));
    if (event->type() == QEvent::KeyPress && (watched == GdMxGrid || watched == ZYMxGrid)
        && moveTakesEditor(watched == GdMxGrid ? SheetPart::Kind::Fixed : SheetPart::Kind::Free, *watched,
                           *static_cast<QKeyEvent*>(event)))
        return true;
    if (watched != Text1 && watched != Text2)
        return QWidget::eventFilter(watched, event);
    const SheetPart::Kind kind = watched == Text1 ? SheetPart::Kind::Fixed : SheetPart::Kind::Free;
    auto* editor = static_cast<QLineEdit*>(watched);
    if (event->type() == QEvent::ShortcutOverride) {
        // The keys of the editor's own part in the grid menu are the editor's own paste, copy and
        // cut too: the sheet's commands take them, so that they reach the rows.
        const QKeySequence pressed(static_cast<QKeyEvent*>(event)->keyCombination());
        for (const QAction* action : actions())
            if (action->data() == QVariant::fromValue(static_cast<int>(kind)) && !action->shortcut().isEmpty()
                && action->shortcut() == pressed) {
                event->ignore();
                return true;
            }
    }
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // A block from a spreadsheet goes into the rows, cell by cell, not into the open cell.
        if (key->matches(QKeySequence::Paste) && ui::clipboardText().contains(QRegularExpression(QStringLiteral("[\t\r\n]")))) {
            ui::runGuarded(this, [&] { paste_Click(kind); });
            return true;
        }
        return forwardEditorKey(
            *key, [this, kind](int& code, int shift) { Text_KeyDown(kind, code, shift); },
            [this, kind](int& ascii) { Text_KeyPress(kind, ascii); });
    }
    if (event->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
        // The editor's own menu gives way to the sheet's.
        editor->setEnabled(false);
        popUpGridMenu(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
        editor->setEnabled(true);
        editor->setFocus();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// While a sheet is edited, a move made on the grid itself (no editor open, as after a picker
// handed the focus back) takes the editor to where it lands, as the editor's own moves do, so that
// entry goes on from the keyboard. The grid makes its move first, then the editor opens, before
// the next key arrives.
bool SheetControlBase::moveTakesEditor(SheetPart::Kind kind, QObject& grid, QKeyEvent& key)
{
    static const QSet<int> moves = {Qt::Key_Up,  Qt::Key_Down,    Qt::Key_Left,   Qt::Key_Right,
                                    Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Return, Qt::Key_Enter};
    if (!m_model || !m_model->editing() || !m_model->hasPart(kind) || !moves.contains(key.key()))
        return false;
    grid.event(&key);
    Grid_Click(kind);
    return true;
}

void SheetControlBase::setDesignTitle(const QString& title)
{
    LblpzBT->setText(title);
}

std::array<int, 9> SheetControlBase::columnWidths(int width, int margin)
{
    std::array<int, 9> widths{};
    const double room = std::max(0, width - margin);
    for (int c = 0; c < 9; ++c)
        widths[c] = static_cast<int>(std::nearbyint(room * kColumnShares[c]));
    return widths;
}

QDate SheetControlBase::BaoBiaoDate() const
{
    return DTPzdrq->date();
}

void SheetControlBase::setBaoBiaoDate(const QDate& New_BaoBiaoRQ)
{
    DTPzdrq->setDate(New_BaoBiaoRQ);
}

void SheetControlBase::setDTPBBrq(bool enabled)
{
    DTPzdrq->setEnabled(enabled);
}

const SheetModel& SheetControlBase::sheet() const
{
    if (!m_model)
        throw std::out_of_range("no table type bound");
    return *m_model;
}

SheetModel& SheetControlBase::model()
{
    if (!m_model)
        throw std::out_of_range("no table type bound");
    return *m_model;
}

const SheetRow& SheetControlBase::rowOf(SheetPart::Kind kind, int RowID) const
{
    const SheetPart& part = sheet().part(kind);
    return RowID == 0 ? part.prototype() : part.row(RowID);
}

namespace {

// A grouping slot's number as the members count it, from 1; 0 is never used, beyond 20 throws.
void checkSlot(int index)
{
    if (index < 0 || index > 20)
        throw std::out_of_range("grouping slot outside 0 to 20");
}

template <class Slots, class Read>
auto slotValue(const Slots& list, int index, Read read) -> decltype(read(list[0]))
{
    checkSlot(index);
    if (index == 0 || index > list.size())
        return {};
    return read(list[index - 1]);
}

} // namespace

bool SheetControlBase::B_FZBZ(int Index) const
{
    return slotValue(sheet().headerGroupings(), Index, [](const GroupingSlot&) { return true; });
}

QString SheetControlBase::B_FZBZLX(int Index) const
{
    return slotValue(sheet().headerGroupings(), Index, [](const GroupingSlot& s) { return s.field; });
}

int SheetControlBase::B_FZBZID(int Index) const
{
    return slotValue(sheet().headerGroupings(), Index, [](const GroupingSlot& s) { return s.itemId; });
}

int SheetControlBase::rowGroupingCount(SheetPart::Kind kind) const
{
    return sheet().part(kind).prototype().groupingCount();
}

bool SheetControlBase::rowGroupingUsed(SheetPart::Kind kind, int RowID, int Index) const
{
    return slotValue(rowOf(kind, RowID).groupings(), Index, [](const GroupingSlot&) { return true; });
}

QString SheetControlBase::rowGroupingField(SheetPart::Kind kind, int RowID, int Index) const
{
    return slotValue(rowOf(kind, RowID).groupings(), Index, [](const GroupingSlot& s) { return s.field; });
}

int SheetControlBase::rowGroupingItem(SheetPart::Kind kind, int RowID, int Index) const
{
    return slotValue(rowOf(kind, RowID).groupings(), Index, [](const GroupingSlot& s) { return s.itemId; });
}

ui::FlexGrid* SheetControlBase::gridOf(SheetPart::Kind kind) const
{
    return kind == SheetPart::Kind::Fixed ? GdMxGrid : ZYMxGrid;
}

SheetPickers& SheetControlBase::pickers() const
{
    return m_pickers ? *m_pickers : defaultSheetPickers();
}

} // namespace qm::statistics
