#pragma once

#include "common/widgets/EntryControl.h"
#include "core/GridCells.h"
#include "core/Money.h"
#include "documents/control/DocumentKind.h"
#include "documents/control/DocumentLayout.h"
#include "documents/control/DocumentLines.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <array>
#include <memory>

class QAction;
class QGridLayout;
class QHBoxLayout;
class QKeySequence;
class QLabel;
class QLineEdit;
class QToolButton;

namespace qm::ui {
class CellEditor;
class FlexGrid;
} // namespace qm::ui

namespace qm::documents {

class DocumentPickers;
struct StoredHeader;
struct StoredLine;

// The control on which a settlement document is shown, entered and checked before its host form
// saves it: the header, the line grid edited through one floating editor, the header and line
// dimension grids, the totals. The host binds a template (Mbbianhao), shows stored documents,
// drives entry and reads the document back through the members below; the control writes no
// table. The kinds of document (sales and purchase bills, receipts, payments) differ only by
// their DocumentKind.
class DocumentControlBase : public common::EntryControl {
    Q_OBJECT
public:
    ~DocumentControlBase() override;

    void setPickers(DocumentPickers& pickers) { m_pickers = &pickers; }
    const DocumentKind& kind() const { return m_kind; }

    // The public members. Line numbers count from 1 (0 is the template row); a line outside
    // 0 to DetailCount, or a dimension slot outside 0 to the kind's slots, throws std::out_of_range.
    void SetDisplayDanJu(int iAutoNum);
    // Empties the control into a new document dated `DanjuDate` and starts entering it.
    void AddNewDanju(const QDate& DanjuDate);
    // Starts (true) or ends (false) editing of the document shown. A stored document is read again
    // first: one audited by another user, gone, settled or not the user's to edit is refused with
    // a message, and nothing changes. Answers whether editing started (or ended).
    bool EditDanju(bool Ena);
    // Whether the document may be saved; otherwise one box tells the first reason.
    bool Checkdanju();
    // Adds an empty line: at the current line (true) or after the last one.
    void AddFL(bool isDZY = true);
    // Deletes the current line, asking first when `isTS`.
    void DelFL(bool isTS = true);
    bool Quantity() const { return m_quantity; }
    core::Quantity HJ_sl() const { return m_hjSl; }
    QString unit() const { return m_unit; }
    core::Money HJ_je() const { return m_hjJe; }
    bool xmhs() const { return m_xmhs; }
    int Item() const { return m_item; }
    bool wldw() const { return m_wldw; }
    int wldw_ID() const { return m_wldwId; }
    bool YJ() const { return m_yj; }
    QString YJcode() const { return m_yjCode; }
    QString YJbianhao() const { return m_yjBianhao; }
    bool yhkm() const { return m_yhkm; }
    QString yhkm_ID() const { return m_yhkmId; }
    QString yhkmmc() const { return m_yhkmmc; }
    int P_FZHSCount() const { return m_pCount; }
    bool P_FZHS(int Index) const { return headerSlot(Index).on; }
    QString P_FZHSLX(int Index) const { return headerSlot(Index).field; }
    int P_FZHSID(int Index) const { return headerSlot(Index).id; }
    int C_FZHSCount() const { return m_cCount; }
    bool C_FZHS(int RowID, int Index) const { return m_lines.dim(RowID, Index).on; }
    QString C_FZHSLX(int RowID, int Index) const { return m_lines.dim(RowID, Index).field; }
    int C_FZHSID(int RowID, int Index) const { return m_lines.dim(RowID, Index).id; }
    QDate DanjuDate() const;
    void setDanjuDate(const QDate& New_DanjuRQ);
    int DetailCount() const { return m_lines.count(); }
    QString PingZhong(int RowID) const { return m_lines.at(RowID).PingZhong; }
    QString GuiGe(int RowID) const { return m_lines.at(RowID).GuiGe; }
    QString XingHao(int RowID) const { return m_lines.at(RowID).XingHao; }
    QString JLdw(int RowID) const { return m_lines.at(RowID).JLdw; }
    core::Quantity SL(int RowID) const { return m_lines.at(RowID).SL; }
    core::Quantity YK(int RowID) const { return m_lines.at(RowID).YK; }
    core::UnitPrice DJ(int RowID) const { return m_lines.at(RowID).DJ; }
    core::UnitPrice JCJG(int RowID) const { return m_lines.at(RowID).JCJG; }
    core::Money JinE(int RowID) const { return m_lines.at(RowID).JinE; }
    QString BeiZhu(int RowID) const { return m_lines.at(RowID).BeiZhu; }
    const LineGoods& goods(int RowID) const { return m_lines.at(RowID); }
    bool KC() const { return m_kc; }
    int CKID() const { return m_ckId; }
    // A line's stock flag counts only for goods of the catalogue.
    bool PZKC(int RowID) const;
    int PZCKID(int RowID) const { return m_lines.at(RowID).PZCKID; }
    bool PZxmhs() const { return m_lines.templateRow().PZxmhs; }
    int PZItem(int RowID) const { return m_lines.at(RowID).PZItem; }
    bool PZwldw() const { return m_lines.templateRow().PZwldw; }
    int pzwldw_ID(int RowID) const { return m_lines.at(RowID).pzwldw_ID; }
    bool pzyhkm() const { return m_lines.templateRow().pzyhkm; }
    QString pzyhkm_ID(int RowID) const { return m_lines.at(RowID).pzyhkm_ID; }
    QString pzYHkm_mc(int RowID) const { return m_lines.at(RowID).pzYHkm_mc; }
    void setTPzdrq(bool enabled);
    // A dimension grid cleared to its heading row and one empty row, its columns the given shares
    // of its width. The audited-document viewer shares it.
    static void initDimensionGrid(ui::FlexGrid& grid, const QStringList& headings, const std::array<double, 3>& widths);

    // Event handlers, under the names the control's routines have always had.
    void UComMB_Click();
    void FunctionKey(int& KeyCode, int Shift) { raiseCommandKey(KeyCode, Shift); }
    void PJ_CKMC_DblClick();
    void PJ_wldw_DblClick();
    void PJHSGrid_DblClick();
    void FZHSGrid_DblClick();
    void TxtFZHS_CKMC_DblClick();
    void TxtFZHS_WL_DblClick();
    void TxtFZHS_XM_DblClick();
    void TxtFZHS_YH_DblClick();
    void TxtFZHS_YJBH_DblClick();
    void MxGrid_EnterCell();
    void MxGrid_LeaveCell();
    void MxGrid_Click();
    void MxGrid_RowColChange();
    void MxGrid_Scroll();
    void MxGrid_MouseDown(int Button, int Shift, int x, int y);
    void ButtonCMD_Click();
    void Text1_KeyDown(int& KeyCode, int Shift);
    void Text1_KeyPress(int& KeyAscii);
    // 0 moves the current line up, 1 down.
    void FLMove_Click(int Index) override;
    void copy_Click();
    void cut_Click();
    void paste_Click();

protected:
    DocumentControlBase(const DocumentKind& kind, QWidget* parent);
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Surface (DocumentControlSurface.cpp).
    void buildSurface();
    QGridLayout* buildHead();
    QGridLayout* buildHeaderBand();
    ui::FlexGrid* buildLineGrid();
    QHBoxLayout* buildTotals();
    QGridLayout* buildLinePanel();
    void connectEvents();
    void UserControl_Initialize();

    // Binding (DocumentBinding.cpp).
    void bindTemplate() override;
    void applyLayout(const DocumentLayout& layout);
    void layBasis(const DocumentLayout& l);
    void layQuantity(const DocumentLayout& l);
    void layBank(const DocumentLayout& l);
    void layProject(const DocumentLayout& l);
    void layDimensions(const DocumentLayout& l);
    void layPartner(const DocumentLayout& l);
    void layWarehouse(const DocumentLayout& l);

    // Display (DocumentDisplay.cpp).
    void showHeader(const StoredHeader& h);
    void showLine(int row, const StoredLine& stored);
    void showLineBoxes(int row);
    void setGridName(ui::FlexGrid& grid, const QString& name, const QString& item);
    void stopEntry() override;

    // Cell editing (DocumentCellCommit.cpp).
    void limitEditorToColumn(LineField field);
    void commitCell(int row, int col, const QString& t);
    void commitGoods(int row, const QString& t);
    void takeGoods(DocumentLine& line, const QStringList& cells, bool refreshOnly);
    static void clearGoods(DocumentLine& line);
    void writeGoodsCells(int row);
    void writeRowCells(int row);
    // Sets what a line's cell shows and shows it: its text, and for a number the value the line
    // holds beside it.
    void setCell(int row, LineField field, const core::GridCell& cell);
    // The grid written from the lines: one cell, every row.
    void showCell(int row, LineField field);
    void paintLines();
    void fitNumberColumns();
    // Sums the lines into the totals boxes (in the given forms) and HJ_sl and HJ_je.
    enum class TotalsForm { Keep, Plain, Cells, FourPlaces };
    void refreshTotals(TotalsForm form);

    // Navigation (DocumentNavigation.cpp).
    bool rowHasText(int row) const;
    void showWarehouseBox(int row);
    QAction* addGridCommand(const QString& name, const QString& caption, const QKeySequence& key,
                            void (DocumentControlBase::*handler)());

    // Entry (DocumentEntry.cpp).
    bool mayEditStored();
    void startEditing();
    void askHeaderPickers();
    void askLinePickers(bool withWarehouse);
    bool askGridRow(ui::FlexGrid& grid, const QString& name, void (DocumentControlBase::*picker)());

    // Lines (DocumentLineOperations.cpp).
    void exchangeLines(int a, int b);

    const LineDimension& headerSlot(int index) const;
    DocumentPickers& pickers() const;
    DocumentLine* currentLine();

    const DocumentKind& m_kind;
    DocumentLines m_lines;
    QVector<LineDimension> m_header; // header dimension slots, 0 unused
    DocumentPickers* m_pickers = nullptr;
    bool EditFlag = false;
    QString m_boundCode;
    int m_autoNum = 0; // the stored document shown; 0 for none

    bool m_quantity = false;
    QString m_unit;
    core::Quantity m_hjSl;
    core::Money m_hjJe;
    bool m_yj = false;
    QString m_yjCode;
    QString m_yjBianhao;
    bool m_kc = false;
    int m_ckId = 0;
    QString m_ckmc;
    bool m_wldw = false;
    int m_wldwId = 0;
    QString m_wldwmc;
    bool m_yhkm = false;
    QString m_yhkmId;
    QString m_yhkmmc;
    bool m_xmhs = false;
    int m_item = 0;
    QString m_xmhsmc;
    int m_pCount = 0;
    int m_cCount = 0;

    QLineEdit* tMbMc = nullptr;
    QLineEdit* TxtHjSL = nullptr;
    QLineEdit* TxtHjJE = nullptr;
    QLineEdit* PJ_wldw = nullptr;
    QLineEdit* PJ_CKMC = nullptr;
    std::array<QLabel*, 6> lblFZHS{};
    QLineEdit* TxtFZHS_YJLB = nullptr;
    QLineEdit* TxtFZHS_YJBH = nullptr;
    QLineEdit* TxtFZHS_SL = nullptr;
    QLineEdit* TxtFZHS_JE = nullptr;
    QLabel* lblFZHS_unit = nullptr;
    QLineEdit* TxtFZHS_CKMC = nullptr;
    QLineEdit* TxtFZHS_WL = nullptr;
    QLineEdit* TxtFZHS_XM = nullptr;
    QLineEdit* TxtFZHS_YH = nullptr;
    QLineEdit* TxtFZHS_Yhmc = nullptr;
    QLineEdit* TxtFZHS_KJPZ = nullptr;
    QLabel* lblH = nullptr;
    ui::FlexGrid* MxGrid = nullptr;
    ui::FlexGrid* PJHSGrid = nullptr;
    ui::FlexGrid* FZHSGrid = nullptr;
    QLineEdit* Text1 = nullptr;
    QToolButton* ButtonCMD = nullptr;
    std::unique_ptr<ui::CellEditor> m_editor;
};

} // namespace qm::documents
