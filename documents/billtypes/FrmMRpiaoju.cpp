#include "documents/billtypes/FrmMRpiaoju.h"

#include "common/lists/RecordTable.h"
#include "core/DataConnection.h"
#include "documents/billtypes/FrmPiaojuLX.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/Twips.h"
#include "platform/ui/Messages.h"
#include "platform/ui/WindowRegistry.h"

#include <QCheckBox>
#include <QAbstractItemView>
#include <QComboBox>
#include <QStyle>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace qm::documents {

namespace {

enum BasisColumn { MarkColumn, CodeColumn, NameColumn, BasisCodeColumn, BasisNameColumn, BasisColumns };

const char16_t* const kClassCaptions[] = {u"销售单据", u"采购单据", u"收款单据", u"付款单据", u"其他单据"};
const QString kNoEditing = QStringLiteral("当前内容不允许编辑！");

} // namespace

const QString FrmMRpiaoju::kTicked = QStringLiteral("√");
const QString FrmMRpiaoju::kCleared = QStringLiteral("×");

namespace {

using BasisTable = common::RecordTable<EntryBasisRow>;

// A row's mark shows "√" or "×" and keeps whether it is ticked; an empty row has none.
const BasisTable& basisTable()
{
    using Row = const EntryBasisRow&;
    static const BasisTable table({
        BasisTable::laid(
            QStringLiteral("选择"), 600,
            [](Row row) {
                if (row.mark == EntryBasisRow::None)
                    return core::GridCell();
                const bool ticked = row.mark == EntryBasisRow::Ticked;
                return core::GridCell(ticked ? FrmMRpiaoju::kTicked : FrmMRpiaoju::kCleared, ticked);
            },
            Qt::AlignCenter),
        BasisTable::laid(
            QStringLiteral("单据编码"), 1200, [](Row row) { return core::GridCell(row.code); }, Qt::AlignLeft),
        BasisTable::laid(
            QStringLiteral("单据名称"), 1800, [](Row row) { return core::GridCell(row.name); }, Qt::AlignLeft),
        BasisTable::laid(
            QStringLiteral("订单编码"), 1200, [](Row row) { return core::GridCell(row.basisCode); }, Qt::AlignLeft),
        BasisTable::laid(
            QStringLiteral("订单名称"), 1800, [](Row row) { return core::GridCell(row.basisName); }, Qt::AlignLeft),
    });
    return table;
}

} // namespace

FrmMRpiaoju::FrmMRpiaoju() : PickerDialog(nullptr, CloseBox::Kept)
{
    setObjectName(QStringLiteral("FrmMRpiaoju"));
    setWindowTitle(QStringLiteral("出(入)库、收(付)录入依据设置"));
    auto* options = new QHBoxLayout;
    for (int i = 0; i < kClasses; ++i) {
        piaojuLX[i] = new QRadioButton(QString::fromUtf16(kClassCaptions[i]), this);
        piaojuLX[i]->setObjectName(QStringLiteral("piaojuLX(%1)").arg(i));
        connect(piaojuLX[i], &QRadioButton::clicked, this, ui::guarded(this, [this, i] { piaojuLX_Click(i); }));
        options->addWidget(piaojuLX[i]);
    }
    Label2 = new QLabel(QStringLiteral("应收单据："), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    DJGrid = new ui::FlexGrid(this);
    DJGrid->setObjectName(QStringLiteral("DJGrid"));
    DJGrid->setRows(2);
    DJGrid->setCols(BasisColumns);
    DJGrid->setFixedRows(1);
    connect(DJGrid, &ui::FlexGrid::rowColChange, this, ui::guarded(this, &FrmMRpiaoju::DJGrid_RowColChange));
    connect(DJGrid, &ui::FlexGrid::enterCell, this, ui::guarded(this, &FrmMRpiaoju::DJGrid_EnterCell));
    connect(DJGrid, &ui::FlexGrid::leaveCell, this, ui::guarded(this, &FrmMRpiaoju::DJGrid_LeaveCell));
    Check1 = new QCheckBox(DJGrid->viewport());
    Check1->setObjectName(QStringLiteral("Check1"));
    Check1->hide();
    Combox = new QComboBox(DJGrid->viewport());
    Combox->setObjectName(QStringLiteral("Combox"));
    Combox->setEditable(true);
    Combox->lineEdit()->setReadOnly(true);
    Combox->setEditText(QStringLiteral("请选择录入依据单据......."));
    Combox->installEventFilter(this);
    Combox->lineEdit()->installEventFilter(this);
    Combox->hide();
    connect(Combox, &QComboBox::currentTextChanged, this, ui::guarded(this, &FrmMRpiaoju::Combox_Change));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    const char16_t* captions[] = {u"保存", u"关闭"};
    for (int i = 0; i < 2; ++i) {
        Command1[i] = new QPushButton(QString::fromUtf16(captions[i]), this);
        Command1[i]->setObjectName(QStringLiteral("Command1(%1)").arg(i));
        Command1[i]->setAutoDefault(false);
        connect(Command1[i], &QPushButton::clicked, this, ui::guarded(this, [this, i] { Command1_Click(i); }));
        buttons->addWidget(Command1[i]);
    }
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(options);
    layout->addWidget(Label2);
    layout->addWidget(DJGrid, 1);
    layout->addLayout(buttons);
    setDesignSize(8400, 6000);
}

FrmMRpiaoju::~FrmMRpiaoju() = default;

void FrmMRpiaoju::Form_Load()
{
    m_store = std::make_unique<EntryBasisStore>(core::SharedConnection());
}

// The class comes from the manager's TreeSelect; a value past the classes loads nothing.
void FrmMRpiaoju::Form_Activate()
{
    const FrmPiaojuLX* manager = ui::WindowRegistry::instance().loaded<FrmPiaojuLX>();
    bool ok = false;
    const int n = manager ? manager->TreeSelect.toInt(&ok) : 0;
    if (ok && n >= 1 && n <= kClasses)
        piaojuLX_Click(n - 1);
}

void FrmMRpiaoju::piaojuLX_Click(int Index)
{
    m_option = Index;
    piaojuLX[Index]->setChecked(true);
    Label2->setText(piaojuLX[Index]->text() + QStringLiteral(":录入依据单据类型设置"));
    Check1->hide();
    Combox->hide();
    m_read = m_store->rows(Index + 1);
    // An empty class shows one empty row, without a mark.
    m_rows = m_read.isEmpty() ? QVector<EntryBasisRow>{EntryBasisRow()} : m_read;
    const QSignalBlocker quiet(DJGrid);
    // The marks are a column like the others (not a held one), so that a click ticks them.
    basisTable().lay(*DJGrid, {350});
    basisTable().append(*DJGrid, m_rows, false);
    DJGrid->setRow(0);
    DJGrid->setCol(0);
    const QSignalBlocker quietList(Combox);
    Combox->clear();
    for (const BasisCandidate& c : m_store->candidates(Index + 1))
        Combox->addItem(c.entry());
    // The box stays over its cell; the open list is as wide as its entries ("1001-1 销售发票").
    QAbstractItemView* list = Combox->view();
    list->setMinimumWidth(list->sizeHintForColumn(0) + 2 * list->frameWidth()
                          + list->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list));
}

void FrmMRpiaoju::placeOver(QWidget& editor, const QRect& cell)
{
    // The grid tells the cell's place in its own frame; the editors stand in its viewport.
    editor.setGeometry(QRect(DJGrid->viewport()->mapFrom(DJGrid, cell.topLeft()), cell.size()));
    editor.show();
    editor.raise();
    editor.setFocus();
}

// The check box stands inside its cell, clear of the cell's left part and top line.
void FrmMRpiaoju::DJGrid_RowColChange()
{
    if (DJGrid->row() <= 0 || DJGrid->col() != MarkColumn)
        return;
    Check1->setChecked(rowAt(DJGrid->row()).mark == EntryBasisRow::Ticked);
    const QRect cell = DJGrid->cellRect(DJGrid->row(), DJGrid->col());
    placeOver(*Check1, QRect(cell.left() + ui::twips(200), cell.top() + ui::twips(10), cell.width() - ui::twips(210),
                             cell.height() - ui::twips(10)));
}

void FrmMRpiaoju::DJGrid_EnterCell()
{
    const int row = DJGrid->row();
    if (row <= 0 || DJGrid->col() != BasisCodeColumn || rowAt(row).mark != EntryBasisRow::Ticked) {
        Combox->hide();
        return;
    }
    const EntryBasisRow& shown = rowAt(row);
    Combox->setEditText(shown.basisCode.trimmed().isEmpty() ? QString() : shown.basisCode + u' ' + shown.basisName);
    Combox_Change();
    placeOver(*Combox, DJGrid->cellRect(row, BasisCodeColumn));
}

void FrmMRpiaoju::DJGrid_LeaveCell()
{
    if (DJGrid->row() <= 0)
        return;
    if (DJGrid->col() == MarkColumn && Check1->isVisible()) {
        commitMark();
        Check1->hide();
    } else if (DJGrid->col() != BasisCodeColumn || !Combox->isVisible() || commitBasis()) {
        Combox->hide();
    }
}

// The check box's state into the current row's mark; an unticked row loses its basis.
void FrmMRpiaoju::commitMark()
{
    const int row = DJGrid->row();
    EntryBasisRow& edited = rowAt(row);
    edited.mark = Check1->isChecked() ? EntryBasisRow::Ticked : EntryBasisRow::Cleared;
    if (!Check1->isChecked())
        edited.basisCode = edited.basisName = QString();
    basisTable().write(*DJGrid, row, edited);
}

// The drop-down's choice into the current row's basis; false when it is refused (no choice, or
// the row's own type), the drop-down staying open.
bool FrmMRpiaoju::commitBasis()
{
    const int row = DJGrid->row();
    EntryBasisRow& edited = rowAt(row);
    const QString text = Combox->currentText();
    const qsizetype blank = text.indexOf(u' ');
    if (blank < 0 || text.trimmed().isEmpty()) {
        ui::message(QStringLiteral("已选中行订单编码和名称不能为空！"), ui::Icon::Exclamation);
        return false;
    }
    const QString code = text.left(blank);
    if (code == edited.code.trimmed()) {
        edited.basisCode = edited.basisName = QString();
        basisTable().write(*DJGrid, row, edited);
        ui::message(EntryBasisStore::kSameType, ui::Icon::Exclamation);
        return false;
    }
    edited.basisCode = code;
    edited.basisName = text.mid(blank + 1);
    basisTable().write(*DJGrid, row, edited);
    return true;
}

// What the open check box or drop-down holds, taken into its cell as leaving the cell takes it
// (the editor stays open over the cell); false when the drop-down's choice is refused.
bool FrmMRpiaoju::commitOpenEditor()
{
    if (DJGrid->row() <= 0)
        return true;
    if (DJGrid->col() == MarkColumn && Check1->isVisible())
        commitMark();
    else if (DJGrid->col() == BasisCodeColumn && Combox->isVisible())
        return commitBasis();
    return true;
}

// An empty choice shows the first candidate.
void FrmMRpiaoju::Combox_Change()
{
    if (Combox->currentText().isEmpty() && Combox->count() > 0) {
        const QSignalBlocker quiet(Combox);
        Combox->setCurrentIndex(0);
        Combox->setEditText(Combox->itemText(0));
    }
}

EntryBasisRow& FrmMRpiaoju::rowAt(int gridRow)
{
    return m_rows[gridRow - DJGrid->fixedRows()];
}

void FrmMRpiaoju::Command1_Click(int Index)
{
    if (Index == 1) {
        ui::unload(*this);
        return;
    }
    // A choice still open in its editor is saved with the rest.
    if (m_option < 0 || !commitOpenEditor())
        return;
    // A refused row leaves the rows above it written: the next save compares them as stored now.
    const StoreResult r = m_store->save(m_option + 1, m_read, m_rows, &m_read);
    if (!r.ok) {
        ui::message(r.message, r.icon);
        return;
    }
    ui::message(piaojuLX[m_option]->text() + QStringLiteral("设置保存成功！"));
    // The grid shows the class as stored again, and the next save compares that.
    piaojuLX_Click(m_option);
}

// The basis type is chosen from the open list with the mouse only.
bool FrmMRpiaoju::eventFilter(QObject* watched, QEvent* event)
{
    if ((watched == Combox || watched == Combox->lineEdit()) && event->type() == QEvent::KeyPress) {
        ui::message(kNoEditing, ui::Icon::Exclamation);
        return true;
    }
    return PickerDialog::eventFilter(watched, event);
}

} // namespace qm::documents
