/*
 * Builds a modal window around a 20 × 20 grid and ties paste, copy and cut to the grid's command
 * menu. Paste works out the target selection here from the tabs and row ends of the clipboard
 * text; copy and cut go straight to the shared GridClipCommands functions.
 */
#include "reports/clipboard/FrmGridMnu.h"

#include "core/Rounding.h"
#include "platform/ui/ClipboardText.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/GridClipCommands.h"
#include "platform/ui/NamedWidget.h"
#include "platform/ui/Twips.h"

#include <QMenu>

namespace qm::reports {

namespace {

constexpr int kGridSize = 20;

} // namespace

FrmGridMnu::FrmGridMnu()
{
    setObjectName(QStringLiteral("FrmGridMnu"));
    setWindowTitle(QStringLiteral("报表管理"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowCloseButtonHint);
    setModal(true);
    setFixedSize(ui::twips(11505), ui::twips(7710));
    setFont(QFont(QStringLiteral("Arial"), 9));
    setAutoFillBackground(true);
    QPalette back = palette();
    back.setColor(QPalette::Window, QColor(0xBC, 0xCC, 0xFF));
    setPalette(back);

    MSFlexGrid1 = ui::named(new ui::FlexGrid(this), QStringLiteral("MSFlexGrid1"));
    MSFlexGrid1->setGeometry(ui::twips(2100), ui::twips(765), ui::twips(8175), ui::twips(4410));
    // The commands take the grid's pointer, so the grid has to be made before them.
    mnuGrid =
        new ui::GridClipCommands(this, MSFlexGrid1, {QStringLiteral("paste"), QStringLiteral("粘贴"), [this] { paste_Click(); }},
                                 {QStringLiteral("copy"), QStringLiteral("复制"), [this] { copy_Click(); }},
                                 {QStringLiteral("cut"), QStringLiteral("剪切"), [this] { cut_Click(); }});
    mnuGrid->menu().setTitle(QStringLiteral("Grid右键功能"));
    Form_Load();
}

void FrmGridMnu::Form_Load()
{
    MSFlexGrid1->setRows(kGridSize);
    MSFlexGrid1->setCols(kGridSize);
}

void FrmGridMnu::paste_Click()
{
    const QString text = ui::clipboardText();
    if (text.isEmpty())
        return;
    // The block's height is its row ends, its width the mean of tabs per row: a last row without
    // its end only counts when it is the only one.
    const auto tabs = static_cast<double>(text.count(u'\t'));
    // At least one row, so that a single cell without a row end can be pasted and the division
    // below never has a zero divisor.
    const int rowEnds = std::max(static_cast<int>(text.count(u'\r')), 1);
    const int row = MSFlexGrid1->row();
    const int col = MSFlexGrid1->col();
    const int rows = MSFlexGrid1->rows();
    const int cols = MSFlexGrid1->cols();
    // From row 2, three row ends select down to row 4; from row 18, four would reach row 21 and
    // stop at row 19.
    MSFlexGrid1->setRowSel(row + rowEnds < rows ? row + rowEnds - 1 : rows - 1);
    // Two full rows of three cells hold 4 tabs and 2 row ends: from column 1 this gives 1 + 2 + 1
    // = 4, so the selection ends at column 3.
    const auto end = static_cast<int>(core::roundHalfEven(col + tabs / rowEnds + 1));
    MSFlexGrid1->setColSel(end < cols ? end - 1 : cols - 1);
    // The selection set above bounds the block, so it must be in place before the text is handed
    // over.
    MSFlexGrid1->setClip(text);
}

void FrmGridMnu::copy_Click()
{
    ui::GridClipCommands::copySelection(*MSFlexGrid1);
}

void FrmGridMnu::cut_Click()
{
    ui::GridClipCommands::cutSelection(*MSFlexGrid1);
}

} // namespace qm::reports
