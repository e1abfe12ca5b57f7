#pragma once

#include "vouchers/common/VoucherLines.h"
#include "vouchers/common/VoucherSheetKind.h"
#include "vouchers/sheet/CellKeys.h"

#include <QDate>
#include <QString>
#include <QVariantMap>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <optional>

class QDateEdit;
class QFrame;
class QLabel;
class QLayout;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace qm::ui {
class CellEditor;
class FlexGrid;
} // namespace qm::ui

namespace qm::vouchers {

class VoucherPickers;

// The voucher sheet (记账凭证): header, the lines grid edited cell by cell through one floating
// editor, totals, the auxiliary band of the current line and the people row. The host shows a
// stored voucher or starts a new one, switches editing on and off, asks for the checks and reads
// the header and lines through the members below; the sheet itself writes no table.
//
// Every read goes through the connection of its kind (the current account set here, the
// previous-year set in PingZheng_WN). The pickers it opens come from a VoucherPickers service.
// The keys of the cell editor are CellKeys'.
class PingZheng : public QWidget, private CellKeys::Sheet {
    Q_OBJECT
public:
    explicit PingZheng(QWidget* parent = nullptr);
    ~PingZheng() override;

    // The public members, in the order of the control's interface. Line numbers count from 1; a
    // number outside the lines, or a dimension number outside the slots, throws std::out_of_range.
    void SetDisplayCer(int AutoNum);
    void AddNewCer(const QDate& CerDate);
    void EditCer(bool Ena);
    void CancelEdit();
    void AddFL(bool isDZY = true);
    void DelFL(bool isTS = true);
    bool CheckCer();
    int DetailCount() const;
    QString CateCode(int Index) const;
    QString Summary(int Index) const;
    core::Money Debit(int Index) const;
    core::Money Credit(int Index) const;
    core::Money DJ(int Index) const;
    core::Quantity Quantity(int Index) const;
    int Item(int Index) const;
    int CKID(int Index) const;
    int CashRunOff(int Index) const;
    // The number of dimension slots of a line: a host reading 1..FzhsCount sees every slot.
    int FzhsCount() const;
    QString FZHSLX(int RowID, int Index) const;
    // The slot's item ID; throws std::invalid_argument when the slot holds no number.
    int FZHSID(int RowID, int Index) const;
    bool YHRJZ(int Index) const;
    QString YHPiaoJvHao(int Index) const;
    bool HPGL(int Index) const;
    QString HPXH(int Index) const;
    QString HPHM(int Index) const;
    QString HP_CDDW(int Index) const;
    QDate HP_SDRQ(int Index) const;
    QDate HP_CPRQ(int Index) const;
    QString HP_BSR(int Index) const;
    QDate HP_DQRQ(int Index) const;
    QString HP_CPYH(int Index) const;
    bool HPOnlyRead(int Index) const;
    QString HP_SLYH(int Index) const;
    QDate HP_SLRQ(int Index) const;
    QDate HP_HDRQ(int Index) const;
    db::ReadStamp HPStamp(int Index) const;
    // Write-only: shows ("有错") or hides the error mark.
    void pzbc(bool value);
    QDate CerDate() const;
    void setCerDate(const QDate& date);
    QString ZhiDanRen() const;
    // The attachments box as a whole number; throws std::overflow_error above 32767.
    int FuJieShu() const;
    // Writes the lines to a text file: one line a voucher line, summary, account code, debit and
    // credit separated by tabs. Throws std::runtime_error when the file can't be written.
    void Save_Grid_To_Text(const QString& lstName);
    void Load_Text_To_Grid(const QString& lstName);

    // Beyond the control's interface: the names the line shows for its items, so that a save
    // refused for an item deleted meanwhile names it as the user picked it.
    QString ItemName(int Index) const;
    QString CKName(int Index) const;
    QString CashRunOffName(int Index) const;
    QString FZHSItemName(int RowID, int Index) const;

    // The service of pickers the sheet opens (not owned); the real windows by default.
    void setPickers(VoucherPickers& pickers);
    // The control's font, kept with the host's window under "Font".
    void readProperties(const QVariantMap& stored);
    void writeProperties(QVariantMap& stored) const;

    // Event handlers, under the names the sheet's routines have always had.
    void PZgrid_Click();
    void PZgrid_LeaveCell();
    void PZgrid_EnterCell();
    void PZgrid_RowColChange();
    void PZgrid_Scroll();
    void PZgrid_KeyDown(int& KeyCode, int Shift);
    void Text1_KeyDown(int& KeyCode, int Shift);
    void Text1_KeyPress(int& KeyAscii);
    void TxtFJS_KeyPress(int& KeyAscii);
    void FunctionCMD_KeyDown(int& KeyCode, int Shift);
    void ButtonCMD_Click();
    void FLMove_Click(int Index);
    void TxtFZHS_DblClick(int Index);
    void FZHSGrid_DblClick();

signals:
    // Alt with a command letter: the key of the host's toolbar command. Changes the host makes to
    // the text are ignored.
    void CommandRequest(QString& FUNC_str);

protected:
    PingZheng(const VoucherSheetKind& kind, QWidget* parent);
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Surface (PingZhengSurface.cpp).
    void buildSurface();
    QLayout* buildHeader();
    QLayout* buildLines();
    QWidget* buildTotals();
    QWidget* buildPanel();
    QLayout* buildPeople();
    void buildWorkingControls();
    void placeTotals();
    void connectEvents();

    // Modes (PingZheng.cpp).
    void UserControl_Initialize();
    void ResetFZHSGrid();
    void setEditingControls(bool enabled);
    void showLines();
    void writeRow(int row);
    void updateTotals();
    db::Connection& connection() const;

    // Cells (PingZhengCells.cpp).
    bool editorOpen() const { return m_cellOpen; }
    void closeEditor();
    void placeEditor();
    void commitSummary(int n);
    void commitAccount(int n);
    void commitAmount(int n, int col);
    // After a cell refused what was typed: the editor over that cell again, the text selected.
    bool reopenRefused();
    void showPanel(FLRecord& line);
    // The draft number typed into the panel's draft box, taken into the current line.
    void commitDraftNumber();

    // What the cell editor's keys ask of the sheet (CellKeys::Sheet).
    void openCell() override { PZgrid_Click(); }
    bool commitCell() override
    {
        PZgrid_LeaveCell();
        return !reopenRefused();
    }
    void keepEditor() override;
    bool cellOpen() const override { return m_cellOpen; }
    void appendLine() override { AddFL(false); }
    void dropLastLine() override { DelFL(false); }
    void pickForCell() override { ButtonCMD_Click(); }
    void totalsChanged() override { updateTotals(); }
    void commandKey(int& keyCode, int shift) override { FunctionCMD_KeyDown(keyCode, shift); }

    const VoucherSheetKind& m_kind;
    VoucherLines m_lines;
    VoucherPickers* m_pickers;
    bool EditFlag = false;
    // The cell editor holds a cell open, also while the cell is scrolled out of view.
    bool m_cellOpen = false;
    // An amount cell that refused what was typed, left by a move that must come back to it.
    struct RefusedCell {
        int row = 0;
        int col = 0;
        QString typed;
    };
    std::optional<RefusedCell> m_refused;

    QLabel* LblpzBT = nullptr;
    QLabel* Lblbc = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* LblPZH = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* lblYH = nullptr;
    QLabel* lblZDRQ = nullptr;
    QDateEdit* DTPzdrq = nullptr;
    QLabel* lblfj = nullptr;
    QLineEdit* TxtFJS = nullptr;
    ui::FlexGrid* PZGrid = nullptr;
    std::array<QToolButton*, 2> FLMove{};
    QFrame* Shape1 = nullptr;
    QLabel* lblHJ = nullptr;
    QLineEdit* TxtHJJf = nullptr;
    QLineEdit* TxtHjdf = nullptr;
    QFrame* Shape2 = nullptr;
    QLabel* Label2 = nullptr;
    QFrame* Line1 = nullptr;
    std::array<QLabel*, 7> lblFZHS{};
    std::array<QLineEdit*, 7> TxtFZHS{};
    QLabel* unit = nullptr;
    ui::FlexGrid* FZHSGrid = nullptr;
    std::array<QLabel*, 3> Lblry{};
    std::array<QLineEdit*, 3> txtRY{};
    QLineEdit* Text1 = nullptr;
    QToolButton* ButtonCMD = nullptr;
    QPushButton* FunctionCMD = nullptr;
    ui::CellEditor* m_editor = nullptr;
    std::unique_ptr<CellKeys> m_keys;
};

} // namespace qm::vouchers
