#pragma once

#include "vouchers/autovouchers/AutoVoucherStore.h"

#include <QDialog>

#include <array>

class QAction;
class QComboBox;
class QMenuBar;
class QPushButton;

namespace qm::ui {
class FlexGrid;
class KeyedToolBar;
} // namespace qm::ui

namespace qm::vouchers {

// The definitions of automatic transfer vouchers of one kind (gAutoCerKind): their numbers and
// descriptions in two lists kept in step, the lines of the one shown, and the commands that add,
// change and delete definitions and lines and move lines.
class FrmCerAuto : public QDialog {
    Q_OBJECT
public:
    // The grid's columns before the hidden pairs of the registered dimensions.
    enum Column {
        ColRow,
        ColSummary,
        ColCode,
        ColSide,
        ColMoney,
        ColIsQuantity,
        ColQuantity,
        ColPrice,
        ColProject,
        ColProjectName,
        ColWarehouse,
        ColWarehouseName,
        ColFirstDimension
    };

    FrmCerAuto();

    void Form_Load();
    void CbTempXH_Click();
    void CbTempAsk_Click();
    void cmdMove_Click(int Index);
    void ToolBar_ButtonClick(const QString& key);
    void mnuAddCerch_Click();
    void mnuEditch_Click();
    void mnuDelCerch_Click();
    void mnuAddRowch_Click();
    void mnuEditRowch_Click();
    void mnuDelRowch_Click();
    void showDefinitionAt(int position);

    // The number of the definition shown; empty with none.
    QString currentNumber() const;
    // Line rows in the grid: none while it shows its one empty row.
    int lineRows() const;
    // The line of a grid row as the window read it; an empty line for a row without one.
    AutoVoucherLine shownLine(int gridRow) const;

    QComboBox* CbTempXH;
    QComboBox* CbTempAsk;
    ui::FlexGrid* Grid;
    std::array<QPushButton*, 2> cmdMove{};
    ui::KeyedToolBar* ToolBar;
    QMenuBar* menuBar;

public slots:
    void reject() override;

private:
    void buildMenus();
    void fillLists(const QString& select);
    void showLines();
    void layOutGrid();
    QString itemName(const QString& table, const QVariant& id);
    AutoVoucherStore store() const;

    bool m_filling = false;
    QVector<AutoVoucherLine> m_shown;               // the lines the grid shows, as read; an edit compares its line
    std::optional<AutoVoucherHeader> m_shownHeader; // the definition shown, as read with its lines
};

} // namespace qm::vouchers
