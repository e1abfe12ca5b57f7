#include "documents/billtypes/FrmMRpiaoju.h"

#include "core/DataConnection.h"
#include "documents/billtypes/FrmPiaojuLX.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Twips.h"
#include "platform/ui/WindowRegistry.h"

#include <QCheckBox>
#include <QComboBox>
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

FrmMRpiaoju::FrmMRpiaoju()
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

void FrmMRpiaoju::buildHeader()
{
    struct Head {
        const char16_t* title;
        int width;
        Qt::Alignment align;
    };
    const Head heads[] = {{u"选择", 600, Qt::AlignCenter},
                          {u"单据编码", 1200, Qt::AlignLeft},
                          {u"单据名称", 1800, Qt::AlignLeft},
                          {u"订单编码", 1200, Qt::AlignLeft},
                          {u"订单名称", 1800, Qt::AlignLeft}};
    DJGrid->setRowHeight(0, ui::twips(350));
    for (int c = 0; c < BasisColumns; ++c) {
        DJGrid->setTextMatrix(0, c, QString::fromUtf16(heads[c].title));
        DJGrid->setColWidth(c, ui::twips(heads[c].width));
        DJGrid->setColAlignment(c, heads[c].align | Qt::AlignVCenter);
    }
}

void FrmMRpiaoju::piaojuLX_Click(int Index)
{
    m_option = Index;
    piaojuLX[Index]->setChecked(true);
    Label2->setText(piaojuLX[Index]->text() + QStringLiteral(":录入依据单据类型设置"));
    Check1->hide();
    Combox->hide();
    const QVector<EntryBasisRow> rows = m_store->rows(Index + 1);
    m_read = rows;
    const QSignalBlocker quiet(DJGrid);
    DJGrid->setRows(2);
    DJGrid->clear();
    buildHeader();
    DJGrid->setRows(std::max<int>(2, static_cast<int>(rows.size()) + 1));
    for (int r = 0; r < rows.size(); ++r) {
        const EntryBasisRow& row = rows[r];
        setMark(r + 1, row.mark == EntryBasisRow::Ticked);
        const QString cells[] = {row.code, row.name, row.basisCode, row.basisName};
        for (int c = CodeColumn; c < BasisColumns; ++c)
            DJGrid->setTextMatrix(r + 1, c, cells[c - CodeColumn]);
    }
    DJGrid->setRow(0);
    DJGrid->setCol(0);
    const QSignalBlocker quietList(Combox);
    Combox->clear();
    for (const BasisCandidate& c : m_store->candidates(Index + 1))
        Combox->addItem(c.entry());
}

void FrmMRpiaoju::placeOver(QWidget& editor)
{
    const QRect cell = DJGrid->cellRect(DJGrid->row(), DJGrid->col());
    editor.setGeometry(cell);
    editor.show();
    editor.raise();
    editor.setFocus();
}

void FrmMRpiaoju::DJGrid_RowColChange()
{
    if (DJGrid->row() <= 0 || DJGrid->col() != MarkColumn)
        return;
    Check1->setChecked(mark(DJGrid->row()) == true);
    placeOver(*Check1);
}

void FrmMRpiaoju::DJGrid_EnterCell()
{
    const int row = DJGrid->row();
    if (row <= 0 || DJGrid->col() != BasisCodeColumn || mark(row) != true) {
        Combox->hide();
        return;
    }
    const QString code = DJGrid->textMatrix(row, BasisCodeColumn);
    Combox->setEditText(code.trimmed().isEmpty() ? QString() : code + u' ' + DJGrid->textMatrix(row, BasisNameColumn));
    Combox_Change();
    placeOver(*Combox);
}

void FrmMRpiaoju::DJGrid_LeaveCell()
{
    const int row = DJGrid->row();
    if (row <= 0)
        return;
    if (DJGrid->col() == MarkColumn && Check1->isVisible()) {
        setMark(row, Check1->isChecked());
        Check1->hide();
        if (!Check1->isChecked()) {
            DJGrid->setTextMatrix(row, BasisCodeColumn, QString());
            DJGrid->setTextMatrix(row, BasisNameColumn, QString());
        }
        return;
    }
    if (DJGrid->col() != BasisCodeColumn || !Combox->isVisible()) {
        Combox->hide();
        return;
    }
    const QString text = Combox->currentText();
    const qsizetype blank = text.indexOf(u' ');
    if (blank < 0 || text.trimmed().isEmpty()) {
        ui::message(QStringLiteral("已选中行订单编码和名称不能为空！"), ui::Icon::Exclamation);
        return;
    }
    const QString code = text.left(blank);
    if (code == DJGrid->textMatrix(row, CodeColumn).trimmed()) {
        DJGrid->setTextMatrix(row, BasisCodeColumn, QString());
        DJGrid->setTextMatrix(row, BasisNameColumn, QString());
        ui::message(EntryBasisStore::kSameType, ui::Icon::Exclamation);
        return;
    }
    DJGrid->setTextMatrix(row, BasisCodeColumn, code);
    DJGrid->setTextMatrix(row, BasisNameColumn, text.mid(blank + 1));
    Combox->hide();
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

void FrmMRpiaoju::setMark(int row, bool ticked)
{
    DJGrid->setCell(row, MarkColumn, ticked ? kTicked : kCleared, ticked);
}

std::optional<bool> FrmMRpiaoju::mark(int row) const
{
    return DJGrid->cellAs<bool>(row, MarkColumn);
}

QVector<EntryBasisRow> FrmMRpiaoju::gridRows() const
{
    QVector<EntryBasisRow> rows;
    for (int r = 1; r < DJGrid->rows(); ++r) {
        EntryBasisRow row;
        const std::optional<bool> ticked = mark(r);
        row.mark = !ticked ? EntryBasisRow::None : *ticked ? EntryBasisRow::Ticked : EntryBasisRow::Cleared;
        row.code = DJGrid->textMatrix(r, CodeColumn);
        row.name = DJGrid->textMatrix(r, NameColumn);
        row.basisCode = DJGrid->textMatrix(r, BasisCodeColumn);
        row.basisName = DJGrid->textMatrix(r, BasisNameColumn);
        rows << row;
    }
    return rows;
}

void FrmMRpiaoju::Command1_Click(int Index)
{
    if (Index == 1) {
        ui::unload(*this);
        return;
    }
    if (m_option < 0)
        return;
    const StoreResult r = m_store->save(m_option + 1, m_read, gridRows());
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
