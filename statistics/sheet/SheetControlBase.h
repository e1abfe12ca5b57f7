#pragma once

#include "common/widgets/EntryControl.h"
#include "core/Decimal.h"
#include "statistics/sheet/SheetLayout.h"
#include "statistics/sheet/SheetModel.h"
#include "statistics/types/TableTypeRecord.h"

#include <QDate>
#include <QString>

#include <array>
#include <memory>
#include <optional>

class QKeyEvent;
class QLabel;
class QLineEdit;
class QMenu;
class QValidator;
class QSplitter;
class QToolButton;

namespace qm::ui {
class CellEditor;
class FlexGrid;
} // namespace qm::ui

namespace qm::statistics {

class SheetPickers;

// The row members of the two parts, D_ for the fixed part and C_ for the free part, from one line.
#define QM_SHEET_ROW_MEMBER(Type, Name, expr)                                                                                    \
    Type D_##Name(int RowID) const                                                                                               \
    {                                                                                                                            \
        const SheetRow& r = rowOf(SheetPart::Kind::Fixed, RowID);                                                                \
        return expr;                                                                                                             \
    }                                                                                                                            \
    Type C_##Name(int RowID) const                                                                                               \
    {                                                                                                                            \
        const SheetRow& r = rowOf(SheetPart::Kind::Free, RowID);                                                                 \
        return expr;                                                                                                             \
    }

// The control on which a statistical sheet is shown and entered before its host form saves it:
// the header band with the sheet groupings, one grid per part of the sheet's layout (a splitter
// between two), the current row's groupings, the totals and the people. The sheet itself is a
// SheetModel: the grids show it and never hold data of their own. The host binds a table type
// (Mbbianhao), shows stored sheets, drives entry and reads the sheet back through the members
// below; the control writes no table. The controls of the family differ by the layout they take
// for the types they bind; in audit mode every type is shown in its own layout.
class SheetControlBase : public common::EntryControl {
    Q_OBJECT
public:
    ~SheetControlBase() override;

    void setPickers(SheetPickers& pickers) { m_pickers = &pickers; }
    // The layout the control takes for the types it binds outside audit mode.
    const SheetLayout& policy() const { return m_policy; }
    // The sheet shown; throws std::out_of_range before the first table type is bound.
    const SheetModel& sheet() const;
    bool editing() const { return m_model && m_model->editing(); }

    // The public members. Rows count from 1 (0 is the part's prototype); a row outside 0 to the
    // part's count, a part the layout lacks, or a grouping slot outside 0 to 20 throws
    // std::out_of_range, as does any row member before the first binding.
    void SetDisplayBaoBiao(int iAutoNum);
    // A new sheet of the bound type dated `BaoBiaoDate`, in edit mode. A type without template rows
    // for a layout that takes them is refused with a message before anything changes: false.
    bool AddNewbaobiao(const QDate& BaoBiaoDate);
    void EditBaoBiao(bool Ena);
    // In edit mode: adds an empty row to the part whose rows the user adds, at the current row
    // (true) or after the last; deletes its current row, asking first when `isTS`.
    void AddFL(bool isDZY = true);
    void DelFL(bool isTS = true);
    // Whether the sheet may be saved; otherwise one box tells the first reason.
    bool CheckBaoBiao();
    bool Quantity() const { return sheet().quantity; }
    core::Decimal HJ_bqsl() const { return sheet().totals().currentQuantity; }
    core::Decimal HJ_tqsl() const { return sheet().totals().priorQuantity; }
    QString unit() const { return sheet().unit; }
    core::Decimal HJ_bqje() const { return sheet().totals().currentAmount; }
    core::Decimal HJ_tqje() const { return sheet().totals().priorAmount; }
    bool B_bblb() const { return sheet().carriesCategory; }
    int B_bblb_fz() const { return sheet().categoryItemId; }
    bool B_tjbz() const { return sheet().carriesFlag; }
    int B_tjbz_FZ() const { return sheet().flagItemId; }
    int B_FZBZCount() const { return sheet().headerGroupingCount(); }
    bool B_FZBZ(int Index) const;
    QString B_FZBZLX(int Index) const;
    int B_FZBZID(int Index) const;
    QDate BaoBiaoDate() const;
    void setBaoBiaoDate(const QDate& New_BaoBiaoRQ);
    int D_DetailCount() const { return sheet().part(SheetPart::Kind::Fixed).lastRow(); }
    int C_DetailCount() const { return sheet().part(SheetPart::Kind::Free).lastRow(); }
    QM_SHEET_ROW_MEMBER(bool, rowEditFlag, r.active())
    QM_SHEET_ROW_MEMBER(bool, ZBflag, r.indicator())
    QM_SHEET_ROW_MEMBER(QString, ValuTYPE, QString::number(r.valuType()))
    QM_SHEET_ROW_MEMBER(QString, zhibiaoID, QString::number(r.zhibiaoId))
    QM_SHEET_ROW_MEMBER(QString, Zhibiao, r.name)
    QM_SHEET_ROW_MEMBER(QString, Zhibiao_bm, r.code)
    QM_SHEET_ROW_MEMBER(QString, JLdw, r.unit)
    QM_SHEET_ROW_MEMBER(int, MBID, r.templateId)
    QM_SHEET_ROW_MEMBER(core::Decimal, BQ_ShuLiang, r.value(0))
    QM_SHEET_ROW_MEMBER(int, BQ_SLdec, r.decimals(0))
    QM_SHEET_ROW_MEMBER(core::Decimal, BQ_jiner, r.value(1))
    QM_SHEET_ROW_MEMBER(int, BQ_JEdec, r.decimals(1))
    QM_SHEET_ROW_MEMBER(core::Decimal, TQ_shuliang, r.value(2))
    QM_SHEET_ROW_MEMBER(int, TQ_sldec, r.decimals(2))
    QM_SHEET_ROW_MEMBER(core::Decimal, TQ_jiner, r.value(3))
    QM_SHEET_ROW_MEMBER(int, TQ_jedec, r.decimals(3))
    QM_SHEET_ROW_MEMBER(QString, TJBZ_Z, r.flagText)
    QM_SHEET_ROW_MEMBER(int, TJBZ_len, r.flagLength())
    QM_SHEET_ROW_MEMBER(QString, BeiZhu, r.remark)
    bool C_tjbz(int RowID) const { return rowOf(SheetPart::Kind::Free, RowID).carriesFlag; }
    int C_tjbz_FZ(int RowID) const { return rowOf(SheetPart::Kind::Free, RowID).flagItemId; }
    bool C_bblb(int RowID) const { return rowOf(SheetPart::Kind::Free, RowID).carriesCategory; }
    int C_bblb_fz(int RowID) const { return rowOf(SheetPart::Kind::Free, RowID).categoryItemId; }
    int C_FZBZCount() const { return rowGroupingCount(SheetPart::Kind::Free); }
    // The row groupings of the template's rows, on a sheet whose template rows carry them.
    bool D_tjbz(int RowID) const { return rowOf(SheetPart::Kind::Fixed, RowID).carriesFlag; }
    int D_tjbz_FZ(int RowID) const { return rowOf(SheetPart::Kind::Fixed, RowID).flagItemId; }
    bool D_bblb(int RowID) const { return rowOf(SheetPart::Kind::Fixed, RowID).carriesCategory; }
    int D_bblb_fz(int RowID) const { return rowOf(SheetPart::Kind::Fixed, RowID).categoryItemId; }
    int D_FZBZCount() const { return rowGroupingCount(SheetPart::Kind::Fixed); }
    bool D_FZBZ(int RowID, int Index) const { return rowGroupingUsed(SheetPart::Kind::Fixed, RowID, Index); }
    QString D_FZBZLX(int RowID, int Index) const { return rowGroupingField(SheetPart::Kind::Fixed, RowID, Index); }
    int D_FZBZID(int RowID, int Index) const { return rowGroupingItem(SheetPart::Kind::Fixed, RowID, Index); }
    bool C_FZBZ(int RowID, int Index) const { return rowGroupingUsed(SheetPart::Kind::Free, RowID, Index); }
    QString C_FZBZLX(int RowID, int Index) const { return rowGroupingField(SheetPart::Kind::Free, RowID, Index); }
    int C_FZBZID(int RowID, int Index) const { return rowGroupingItem(SheetPart::Kind::Free, RowID, Index); }
    void setDTPBBrq(bool enabled);

    // Event handlers, under the names the control's routines have always had.
    void BBFZGrid_DblClick();
    void CBFZGrid_DblClick();
    void KeyToToolCommand(int& KeyCode, int Shift) { raiseCommandKey(KeyCode, Shift); }
    // Each part's grid and editor: GdMxGrid with Text1, ZYMxGrid with Text2.
    void Grid_Click(SheetPart::Kind part);
    void Grid_EnterCell(SheetPart::Kind part);
    void Grid_LeaveCell(SheetPart::Kind part);
    void Grid_Scroll(SheetPart::Kind part);
    void Text_KeyDown(SheetPart::Kind part, int& KeyCode, int Shift);
    void Text_KeyPress(SheetPart::Kind part, int& KeyAscii);
    void ButtonCMD_Click();
    // 0 moves the current row up, 1 down.
    void FLMove_Click(int Index) override;
    // The menu's paste, copy and cut of a part (Gpaste... for the fixed grid, Dpaste... for the free).
    void paste_Click(SheetPart::Kind part);
    void copy_Click(SheetPart::Kind part);
    void cut_Click(SheetPart::Kind part);

    // Column widths of a row grid `width` wide: what the margin leaves, shared out by the columns'
    // parts and rounded to whole units, halves to even.
    static std::array<int, 9> columnWidths(int width, int margin);

protected:
    SheetControlBase(SheetLayout policy, QWidget* parent);
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The title the sheet shows before a type is bound.
    void setDesignTitle(const QString& title);
    // Whether Alt keys pressed on a row grid itself, outside its editor, raise commands.
    void setGridCommandKeys(bool on) { m_gridCommandKeys = on; }

private:
    // Surface (SheetControlSurface.cpp).
    void buildSurface();
    bool moveTakesEditor(SheetPart::Kind kind, QObject& grid, QKeyEvent& key);
    QWidget* buildHeaderBand();
    QWidget* buildTotals();
    QWidget* buildBottomFrame();
    void buildRowGrid(SheetPart::Kind kind);
    void buildGridMenu();
    void popUpGridMenu(const QPoint& at);
    void connectEvents();
    void connectPart(SheetPart::Kind kind);

    // Binding (SheetBinding.cpp).
    void bindTemplate() override;
    void showType(const TableTypeRecord& type);
    void InitSheetGrids();
    void initRowGrid(SheetPart::Kind kind);
    // The row grid's columns shared out over its width, now and whenever it is resized.
    void fitColumns(ui::FlexGrid& grid);
    void layQuantity();
    void layGroupings();
    static void initGroupingGrid(ui::FlexGrid& grid, const QStringList& headings, double contentShare);

    // Display (SheetDisplay.cpp).
    void showSheet();
    void showHeader();
    void showHeaderGroupings();
    void showRowGroupings(int row);
    void paintPart(SheetPart::Kind kind);
    void paintRow(SheetPart::Kind kind, int n);
    void refreshTotals();
    void clearRows();

    // Entry (SheetEntry.cpp).
    void stopEntry() override;
    void initGroupingLines();
    // The pickers of the groupings still empty; `flagFirst` asks the flag before the category.
    void askHeaderGroupings(bool flagFirst);
    void askRowGroupings(bool flagFirst);
    bool askLine(ui::FlexGrid& grid, const QString& table, void (SheetControlBase::*picker)());

    // Clipboard (SheetClipboard.cpp): the message of a value beyond its column's range, and of a
    // refused paste.
    QString cellFault(SheetPart::Kind kind, int row, int column, const QString& text) const;
    QString pasteRefusal(SheetPart::Kind kind, const QVector<PasteFault>& faults) const;

    // Cell entry (SheetCellEntry.cpp).
    QLineEdit* editorOf(SheetPart::Kind kind) const;
    ui::CellEditor& cellEditorOf(SheetPart::Kind kind) const;
    // The part whose rows the user names, adds and picks indicators for: the one the template does
    // not fill.
    std::optional<SheetPart::Kind> namedPart() const;
    // The part whose rows the row commands, the picker and the start of editing act on: the named
    // part, or the template's rows of a sheet that has no other.
    std::optional<SheetPart::Kind> rowsPart() const;
    // The rows part for a command that adds or deletes a row, with the editor's text stored; while
    // browsing, or without such a part, nothing, after the message that says so.
    std::optional<SheetPart::Kind> rowsPartForEdit();
    // The grid's current row when it is a row of the part; 0 otherwise.
    int currentRow(SheetPart::Kind kind) const;
    void moveTo(SheetPart::Kind kind, int row, int col);

    const SheetRow& rowOf(SheetPart::Kind kind, int RowID) const;
    int rowGroupingCount(SheetPart::Kind kind) const;
    bool rowGroupingUsed(SheetPart::Kind kind, int RowID, int Index) const;
    QString rowGroupingField(SheetPart::Kind kind, int RowID, int Index) const;
    int rowGroupingItem(SheetPart::Kind kind, int RowID, int Index) const;
    SheetModel& model();
    // The part whose rows carry the row groupings, and its current row (0 when none).
    SheetPart::Kind groupedPart() const;
    int groupedRow() const;
    ui::FlexGrid* gridOf(SheetPart::Kind kind) const;
    SheetPickers& pickers() const;

    SheetLayout m_policy;
    std::optional<SheetModel> m_model;
    std::optional<TableTypeRecord> m_type;
    SheetPickers* m_pickers = nullptr;
    bool m_gridCommandKeys = true;

    QLineEdit* tMBMC = nullptr;
    QLineEdit* tBH = nullptr;
    QLineEdit* Tzdjg = nullptr;
    QLineEdit* Twh = nullptr;
    QLineEdit* tYXQ = nullptr;
    QLabel* Label8 = nullptr;
    QLabel* lblH = nullptr;
    ui::FlexGrid* BBFZGrid = nullptr;
    ui::FlexGrid* CBFZGrid = nullptr;
    ui::FlexGrid* GdMxGrid = nullptr;
    ui::FlexGrid* ZYMxGrid = nullptr;
    QSplitter* Gridlin = nullptr;
    QLineEdit* Text1 = nullptr;
    QLineEdit* Text2 = nullptr;
    QToolButton* ButtonCMD = nullptr;
    std::array<QLabel*, 4> totalLabels{};   // Label3, Label4, Label6, Label7
    std::array<QLineEdit*, 4> totalBoxes{}; // TxtHjSL_BQ, TxtHjJE_BQ, TxtHjSL_TQ, TxtHjJE_TQ
    QLineEdit* TxtFZBZ_SL = nullptr;
    QLineEdit* TxtFZBZ_JE = nullptr;
    QLabel* lblFZBZ_unit = nullptr;
    QMenu* mnuGrid = nullptr;
    QValidator* m_valueFilter = nullptr;
    std::unique_ptr<ui::CellEditor> m_fixedEditor;
    std::unique_ptr<ui::CellEditor> m_freeEditor;
};

#undef QM_SHEET_ROW_MEMBER

} // namespace qm::statistics
