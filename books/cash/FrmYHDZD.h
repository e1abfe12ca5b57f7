#pragma once

// "银行对账": a bank account's voucher lines (企业) and the bank's statement items (银行) on two
// pages; in edit mode (the first button pressed) a double click ticks or unticks an item on the
// value stored, and the row then shows the tick as stored. "只显示未达账" lists the outstanding items
// only; the lists are read again when it is clicked.

#include <QDialog>

#include <optional>

class QCheckBox;
class QTabWidget;

namespace qm::ui {
class FlexGrid;
class KeyedToolBar;
} // namespace qm::ui

namespace qm::books {

class FrmYHDZD : public QDialog {
    Q_OBJECT
public:
    FrmYHDZD();

    void Form_Load();
    void RefData(const QString& code);
    void chkWDZ_Click();
    void TB_ButtonClick(const QString& key);
    void QYGrid_DblClick();
    void YHGrid_DblClick();

    bool editing() const;

    ui::KeyedToolBar* TB;
    QCheckBox* chkWDZ;
    QTabWidget* ST;
    ui::FlexGrid* QYGrid;
    ui::FlexGrid* YHGrid;

public slots:
    void reject() override;

private:
    void build();
    void BuildBookGridHeader();
    void BuildBankGridHeader();
    void showTick(ui::FlexGrid& grid, int row, int column, const std::optional<bool>& stored);

    QString m_code;
};

} // namespace qm::books
