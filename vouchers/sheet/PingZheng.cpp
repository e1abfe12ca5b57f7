/*
 * Shows one voucher as a grid of lines with its header fields and totals, and switches between
 * display and entry. The records in m_lines are what the readers and the export use; the grid is
 * their picture, with captions in row 0 and line n in row n. SetDisplayCer fills both from a
 * stored voucher, and AddNewCer starts a blank one and turns editing on. EditCer(false) commits
 * what is still being typed, whereas CancelEdit drops it and empties the sheet. Code that changes
 * the number of lines must keep grid and records in step.
 */
#include "vouchers/sheet/PingZheng.h"

#include "core/NumberText.h"
#include "core/Rounding.h"
#include "core/SignInContext.h"
#include "platform/ui/CellEditor.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/Twips.h"
#include "vouchers/common/VoucherPickers.h"
#include "vouchers/sheet/SheetColumns.h"
#include "vouchers/sheet/StoredVoucherReader.h"

#include <QDateEdit>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include <stdexcept>

namespace qm::vouchers {

namespace {

const QStringList kCaptions = {QStringLiteral("摘要"), QStringLiteral("明细科目"), QStringLiteral("借方金额"),
                               QStringLiteral("贷方金额")};
// Shares of the usable grid width, adding up to 1. The heights and margins below are in twips.
constexpr double kColumnShares[] = {0.3, 0.3, 0.2, 0.2};
constexpr int kCaptionHeight = 350;
constexpr int kGridMargin = 250;

// Stops painting while the grid is filled, and paints once at the end whatever happened.
class RedrawPause {
public:
    explicit RedrawPause(ui::FlexGrid& grid) : m_grid(grid) { m_grid.setRedraw(false); }
    ~RedrawPause() { m_grid.setRedraw(true); }
    // A copy would switch painting back on when it was destroyed, while the first pause was still
    // meant to hold.
    RedrawPause(const RedrawPause&) = delete;
    RedrawPause& operator=(const RedrawPause&) = delete;

private:
    ui::FlexGrid& m_grid;
};

} // namespace

PingZheng::PingZheng(QWidget* parent) : PingZheng(VoucherSheetKind::current(), parent)
{
}

PingZheng::PingZheng(const VoucherSheetKind& kind, QWidget* parent)
    : QWidget(parent), m_kind(kind), m_lines(kind.slotCount), m_pickers(&defaultVoucherPickers())
{
    setObjectName(QStringLiteral("PingZheng"));
    buildSurface();
    // The key handler keeps references to the grid, the editor and the lines, so the surface has
    // to be built first. The reset that follows needs the widgets as well.
    m_keys = std::make_unique<CellKeys>(static_cast<CellKeys::Sheet&>(*this), *PZGrid, *Text1, m_lines);
    UserControl_Initialize();
}

PingZheng::~PingZheng()
{
    // This runs before the members are destroyed, so m_lines and m_keys still exist while the
    // editor goes.
    delete m_editor;
}

db::Connection& PingZheng::connection() const
{
    return m_kind.connection();
}

void PingZheng::setPickers(VoucherPickers& pickers)
{
    // Only the address is kept: the pickers must live as long as the sheet may use them.
    m_pickers = &pickers;
}

// ---- modes ---------------------------------------------------------------------------------------

void PingZheng::UserControl_Initialize()
{
    // The lines follow the grid: a cleared sheet holds none, and nothing typed survives the reset.
    closeEditor();
    PZGrid->setCols(4);
    PZGrid->setRows(2);
    PZGrid->setRowHeight(0, ui::twips(kCaptionHeight));
    PZGrid->setRow(0);
    // The margin is taken off before the width is shared out. A grid of 10000 twips leaves 9750,
    // which gives columns of 2925, 2925, 1950 and 1950.
    const int usable = ui::pixelsToTwips(PZGrid->width()) - kGridMargin;
    for (int c = 0; c < 4; ++c) {
        PZGrid->setTextMatrix(0, c, kCaptions[c]);
        PZGrid->setCellFont(0, c, ui::documentedFont(QStringLiteral("新宋体"), 13));
        PZGrid->setCellAlignment(0, c, Qt::AlignCenter);
        PZGrid->setColWidth(c, ui::twips(usable * kColumnShares[c]));
        PZGrid->setColAlignment(c, (c < 2 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
    }

    placeTotals();

    for (QLineEdit* box : TxtFZHS)
        box->clear();
    unit->clear();
    FZHSGrid->clear();
    FZHSGrid->setRows(0);
    FZHSGrid->setColAlignment(0, Qt::AlignCenter);
    FZHSGrid->setColAlignment(1, Qt::AlignLeft | Qt::AlignVCenter);

    TxtHJJf->setText(QStringLiteral("0"));
    TxtHjdf->setText(QStringLiteral("0"));
    for (QLineEdit* box : txtRY)
        box->clear();
    LblPZH->clear();
    lblYH->clear();

    TxtFJS->setEnabled(false);
    for (QToolButton* b : FLMove)
        b->setEnabled(false);
    DTPzdrq->setDate(gWorkDate);
    DTPzdrq->setEnabled(false);

    PZGrid->setCol(3);
    // Back to the caption row alone, to match the lines cleared next.
    PZGrid->setRows(1);
    m_lines.clear();
    EditFlag = false;
}

void PingZheng::ResetFZHSGrid()
{
    FZHSGrid->clear();
    FZHSGrid->setRows(0);
    FZHSGrid->setColAlignment(0, Qt::AlignCenter);
    FZHSGrid->setColAlignment(1, Qt::AlignLeft | Qt::AlignVCenter);
    // The two columns share the width 15 to 85: of 200 pixels the first takes 30 and the second
    // 170.
    FZHSGrid->setColWidth(0, qRound(FZHSGrid->width() * 0.15));
    FZHSGrid->setColWidth(1, qRound(FZHSGrid->width() * 0.85));
}

void PingZheng::setEditingControls(bool enabled)
{
    TxtFJS->setEnabled(enabled);
    // The lock goes one way: ending the edit makes this box read-only, but starting one doesn't
    // release it here.
    if (!enabled)
        TxtFZHS[5]->setReadOnly(true);
    for (QToolButton* b : FLMove)
        b->setEnabled(enabled);
    DTPzdrq->setEnabled(enabled);
}

void PingZheng::AddNewCer(const QDate& CerDate)
{
    // The reset comes first because it clears the lines, cuts the grid to its captions and turns
    // EditFlag off; everything below builds on that blank state.
    UserControl_Initialize();
    DTPzdrq->setDate(CerDate);
    lblYH->clear();
    // The number stays a question mark here, since a new voucher has none yet.
    LblPZH->setText(QStringLiteral("?"));
    TxtFJS->setText(QStringLiteral("0"));
    txtRY[0]->clear();
    txtRY[1]->clear();
    // The maker is shown as code and name together: code 01 and name Li give 01[Li].
    txtRY[2]->setText(gUserCode + u'[' + gUserName + u']');
    TxtHJJf->setText(QStringLiteral("0.00"));
    TxtHjdf->setText(QStringLiteral("0.00"));
    ResetFZHSGrid();
    m_lines.startNew();
    // The caption row plus two lines to fill. The rows must exist before EditCer opens a cell on
    // them.
    PZGrid->setRows(3);
    EditCer(true);
    TxtFJS->setFocus();
}

void PingZheng::EditCer(bool Ena)
{
    if (Ena) {
        // The flag and the controls are set before the click handler runs, so it finds the sheet
        // already in edit mode.
        EditFlag = true;
        setEditingControls(true);
        PZgrid_Click();
        return;
    }
    // Leaving the cell and committing the draft number come while EditFlag is still set and the
    // editor still open. Closing the editor first would lose what was typed last.
    PZgrid_LeaveCell();
    commitDraftNumber();
    EditFlag = false;
    closeEditor();
    setEditingControls(false);
}

void PingZheng::CancelEdit()
{
    // Nothing is committed on this path. The reset also clears the voucher that was shown, so a
    // caller who wants it back has to display it again.
    EditFlag = false;
    closeEditor();
    UserControl_Initialize();
    setEditingControls(false);
}

// ---- showing a stored voucher --------------------------------------------------------------------

void PingZheng::SetDisplayCer(int AutoNum)
{
    // Everything is read before the sheet changes, so a failed read leaves it as it was.
    StoredVoucher voucher = StoredVoucherReader(connection(), m_kind.slotCount).read(AutoNum);

    // Painting stops only once the read has succeeded, and the early return below resumes it too.
    RedrawPause pause(*PZGrid);
    closeEditor();
    // Dropping the old rows first keeps their text from showing through under the new voucher.
    PZGrid->setRows(1);
    if (voucher.header) {
        const VoucherHeader& h = *voucher.header;
        LblPZH->setText(QString::number(h.CerID));
        DTPzdrq->setDate(h.CerDate);
        TxtFJS->setText(QString::number(h.Enclosure));
        txtRY[0]->setText(h.poster);
        txtRY[1]->setText(h.auditor);
        txtRY[2]->setText(h.maker);
    }
    if (voucher.lines.empty()) {
        m_lines.clear();
        return;
    }
    m_lines.replace(std::move(voucher.lines));
    // One row more than there are lines, for the captions; the loop can then use n both as row and
    // as line number.
    PZGrid->setRows(m_lines.count() + 1);
    for (int n = 1; n <= m_lines.count(); ++n) {
        const FLRecord& r = m_lines.line(n);
        PZGrid->setTextMatrix(n, 0, r.Summary);
        PZGrid->setTextMatrix(n, 1, r.PathName);
        // A stored voucher shows its zero side as 0.00.
        core::setGridCell(*PZGrid, n, kDebitColumn, core::numberCell(r.Debit, core::NumberForm::Grouped));
        core::setGridCell(*PZGrid, n, kCreditColumn, core::numberCell(r.Credit, core::NumberForm::Grouped));
    }
    updateTotals();
    // The current cell always moves, so the line label and the panel follow line 1.
    const int col = PZGrid->col();
    PZGrid->setRow(1);
    PZGrid->setCol(col == 0 ? 1 : 0);
}

void PingZheng::writeRow(int row)
{
    // Row and line share the number, so this must not be called for row 0. The amounts go through
    // sheetAmountCell here, not through the grouped form used for a stored voucher.
    const FLRecord& r = m_lines.line(row);
    PZGrid->setTextMatrix(row, 0, r.Summary);
    PZGrid->setTextMatrix(row, 1, r.PathName);
    core::setGridCell(*PZGrid, row, kDebitColumn, sheetAmountCell(r.Debit));
    core::setGridCell(*PZGrid, row, kCreditColumn, sheetAmountCell(r.Credit));
}

void PingZheng::updateTotals()
{
    // The sums come from the records, not from the grid text. A balancing amount that is only
    // proposed in a cell counts once the line has taken it.
    TxtHJJf->setText(m_lines.debitTotal().fixedText());
    TxtHjdf->setText(m_lines.creditTotal().fixedText());
}

// ---- members -------------------------------------------------------------------------------------

int PingZheng::DetailCount() const
{
    // Lines are numbered from 1 to this count, and the readers below take that number as Index.
    return m_lines.count();
}
QString PingZheng::CateCode(int Index) const
{
    return m_lines.line(Index).CateCode;
}
QString PingZheng::Summary(int Index) const
{
    return m_lines.line(Index).Summary;
}
core::Money PingZheng::Debit(int Index) const
{
    return m_lines.line(Index).Debit;
}
core::Money PingZheng::Credit(int Index) const
{
    return m_lines.line(Index).Credit;
}
core::Money PingZheng::DJ(int Index) const
{
    return m_lines.line(Index).DJ;
}
core::Quantity PingZheng::Quantity(int Index) const
{
    return m_lines.line(Index).Quantity;
}
// -1 means that the account carries no project, 0 that it does but none was chosen. The warehouse
// and the cash-flow item follow the same convention.
int PingZheng::Item(int Index) const
{
    return m_lines.line(Index).Item;
}
int PingZheng::CKID(int Index) const
{
    return m_lines.line(Index).CKID;
}
int PingZheng::CashRunOff(int Index) const
{
    return m_lines.line(Index).CashRunOff;
}
QString PingZheng::ItemName(int Index) const
{
    return m_lines.line(Index).ItemName;
}
QString PingZheng::CKName(int Index) const
{
    return m_lines.line(Index).CKName;
}
QString PingZheng::CashRunOffName(int Index) const
{
    return m_lines.line(Index).CashRunOffName;
}
QString PingZheng::FZHSItemName(int RowID, int Index) const
{
    // Here RowID is the line and Index the slot within it; FzhsCount gives the number of slots.
    return m_lines.slot(RowID, Index).FZHSItemName;
}
int PingZheng::FzhsCount() const
{
    return m_kind.slotCount;
}
QString PingZheng::FZHSLX(int RowID, int Index) const
{
    return m_lines.slot(RowID, Index).FZHSLX;
}

int PingZheng::FZHSID(int RowID, int Index) const
{
    // The slot keeps its ID as text. " 12 " reads as 12, but an empty slot or "12.5" throws, so
    // callers must expect that for a slot without an item.
    bool whole = false;
    const int id = m_lines.slot(RowID, Index).FZHSID.trimmed().toInt(&whole);
    if (!whole)
        throw std::invalid_argument("类型不匹配");
    return id;
}

bool PingZheng::YHRJZ(int Index) const
{
    return m_lines.line(Index).YHRJZ;
}
QString PingZheng::YHPiaoJvHao(int Index) const
{
    return m_lines.line(Index).YHPiaoJvHao;
}
bool PingZheng::HPGL(int Index) const
{
    return m_lines.line(Index).HPGL;
}
QString PingZheng::HPXH(int Index) const
{
    return m_lines.line(Index).HPXH;
}
QString PingZheng::HPHM(int Index) const
{
    // This can hold a number while the draft's details are blank: DraftRegister::takeNumber keeps
    // what was typed even when no single draft matches.
    return m_lines.line(Index).HPHM;
}
QString PingZheng::HP_CDDW(int Index) const
{
    return m_lines.line(Index).HP_CDDW;
}
QDate PingZheng::HP_SDRQ(int Index) const
{
    return m_lines.line(Index).HP_SDRQ;
}
QDate PingZheng::HP_CPRQ(int Index) const
{
    return m_lines.line(Index).HP_CPRQ;
}
QString PingZheng::HP_BSR(int Index) const
{
    return m_lines.line(Index).HP_BSR;
}
QDate PingZheng::HP_DQRQ(int Index) const
{
    return m_lines.line(Index).HP_DQRQ;
}
QString PingZheng::HP_CPYH(int Index) const
{
    return m_lines.line(Index).HP_CPYH;
}
bool PingZheng::HPOnlyRead(int Index) const
{
    return m_lines.line(Index).HPOnlyRead;
}
QString PingZheng::HP_SLYH(int Index) const
{
    return m_lines.line(Index).HP_SLYH;
}
QDate PingZheng::HP_SLRQ(int Index) const
{
    return m_lines.line(Index).HP_SLRQ;
}
QDate PingZheng::HP_HDRQ(int Index) const
{
    return m_lines.line(Index).HP_HDRQ;
}

db::ReadStamp PingZheng::HPStamp(int Index) const
{
    return m_lines.line(Index).HPStamp;
}

void PingZheng::pzbc(bool value)
{
    Lblbc->setVisible(value);
}

QDate PingZheng::CerDate() const
{
    return DTPzdrq->date();
}

void PingZheng::setCerDate(const QDate& date)
{
    DTPzdrq->setDate(date);
}

QString PingZheng::ZhiDanRen() const
{
    // Read from the box, so a new voucher gives the code[name] text that AddNewCer put there, and
    // a stored one gives its maker as it was read.
    return txtRY[2]->text();
}

int PingZheng::FuJieShu() const
{
    const QString text = TxtFJS->text();
    if (text.trimmed().isEmpty())
        return 0;
    // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4. The range is checked after
    // rounding, so 32767.4 passes as 32767 while 32767.5 becomes 32768 and throws. The check must
    // precede the cast, which is undefined for a double outside int.
    const double count = core::roundHalfEven(core::leadingNumber(text));
    if (count > 32767 || count < -32768)
        throw std::overflow_error("溢出");
    return static_cast<int>(count);
}

void PingZheng::Save_Grid_To_Text(const QString& lstName)
{
    QFile file(lstName);
    // An existing file is emptied as soon as it opens. Text mode writes each line end the way the
    // platform does.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        throw std::runtime_error(file.errorString().toStdString());
    for (int n = 1; n <= m_lines.count(); ++n) {
        const FLRecord& r = m_lines.line(n);
        // Written from the records, so the account appears as its code, where the grid shows its
        // path name, and the amounts are in plain form.
        const QStringList cells = {r.Summary, r.CateCode, r.Debit.plainText(), r.Credit.plainText()};
        file.write((cells.join(u'\t') + u'\n').toUtf8());
    }
    // Writes are buffered, so a full disk may not show until the flush. Left to the closing
    // destructor, such a failure would go unreported.
    if (!file.flush())
        throw std::runtime_error(file.errorString().toStdString());
}

void PingZheng::Load_Text_To_Grid(const QString& lstName)
{
    // Nothing reads lines back into a voucher: taking an account goes through its questions.
    Q_UNUSED(lstName);
}

void PingZheng::readProperties(const QVariantMap& stored)
{
    // The parent's font is the starting point, and stays in force when nothing was stored.
    const QFont ambient = parentWidget() ? parentWidget()->font() : QWidget::font();
    QFont font = ambient;
    if (stored.contains(QStringLiteral("Font")))
        font.fromString(stored.value(QStringLiteral("Font")).toString());
    setFont(font);
}

void PingZheng::writeProperties(QVariantMap& stored) const
{
    const QFont ambient = parentWidget() ? parentWidget()->font() : QWidget::font();
    // Only a font that differs from the surroundings is stored. Removing an older entry lets the
    // sheet follow its parent again at the next readProperties.
    if (font() != ambient)
        stored.insert(QStringLiteral("Font"), font().toString());
    else
        stored.remove(QStringLiteral("Font"));
}

} // namespace qm::vouchers
