#pragma once

#include "platform/db/ReadStamp.h"
#include "vouchers/templates/TemplateGrid.h"

#include <QWidget>

#include <array>
#include <memory>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;

namespace qm::core {
class UCCommand;
} // namespace qm::core
namespace qm::ui {
class FlexGrid;
} // namespace qm::ui

namespace qm::vouchers {

// "按模板定义生成凭证": a voucher from a template. The user picks a template, types the amounts
// and quantities it leaves open, may change a line in the line editor and give one summary for
// all lines, calculates, and generates a voucher of the working month, or appends the run to the
// voucher this window generated last.
class FrmCerGetTemp : public QWidget {
    Q_OBJECT
public:
    explicit FrmCerGetTemp(QWidget* parent = nullptr);
    ~FrmCerGetTemp() override;

    void Form_Load();
    void cbTempID_Click();
    void cbTempName_Click();
    void UCCommand1_Click(int Index);
    void Grid_DblClick();
    void Grid_KeyPress(int& KeyAscii);
    void cmdTC_Click(int Index);
    void ChkHBPZ_Click();

    QDateEdit* DTPCerDate;
    QComboBox* cbTempID;
    QComboBox* cbTempName;
    QLineEdit* TxtFJS;
    QLineEdit* TxtZY;
    core::UCCommand* UCCommand1; // index 4
    ui::FlexGrid* Grid;
    QLabel* lblDebitSum;
    QLabel* lblCreditSum;
    QCheckBox* ChkHZPZ;
    QCheckBox* ChkHBPZ;
    std::array<QPushButton*, 4> cmdTC{};

private:
    QWidget* buildHeader();
    QWidget* buildFooter();
    void selectPosition(int position);
    void setCalculated(bool calculated);
    void calculate();
    void generate();
    void generateNew();
    void appendToLast();
    void reload();
    void warn(const QString& text);
    // The cell text after a typed key; nothing when the key leaves the cell alone.
    std::optional<QString> typed(const QString& text, int key);

    std::unique_ptr<TemplateGrid> m_lines;
    bool m_typing = false; // a key has typed into the current cell since it became current
    int HBCerID = 0;       // the voucher generated last: its number and key
    int HBAutoNum = 0;
    db::ReadStamp m_generated; // that voucher as this window's last write left it
};

} // namespace qm::vouchers
