#pragma once

#include "vouchers/templates/TemplateStore.h"

#include <QDialog>
#include <QString>

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace qm::core {
class UCCommand;
} // namespace qm::core

namespace qm::vouchers {

class VoucherPickers;

// The pickers the line editor and the fill-in window ask (summary, account); a test puts
// scripted ones in place, nullptr the real windows again.
VoucherPickers& templatePickers();
void setTemplatePickers(VoucherPickers* pickers);

// "凭证模板条目": one line of a template. The caller loads it, sets the flags, TempID and the
// controls, shows it modal and reads SaveFalg and the controls. Storing (DialBy true) the editor
// itself writes the line of TempID, inserting it (AddFalg) or rewriting it; handing back it only
// sets SaveFalg.
class FrmCerTempRow : public QDialog {
    Q_OBJECT
public:
    explicit FrmCerTempRow(QWidget* parent = nullptr);

    bool AddFalg = false;
    bool SaveFalg = false;
    bool DialBy = false;
    QString TempID; // the template of the line; the formula pad lists its lines

    void Form_Load();
    void UCCommand1_Click(int Index);
    void Command1_Click(int Index);

    // The controls as a line and the reverse; the direction lock and the quantity flag are the
    // enabled states of the options and of the quantity formula. The line set is the one an edit
    // writes over, compared with the stored line when it is saved.
    TemplateLine line() const;
    void setLine(const TemplateLine& line);

    std::array<QLabel*, 6> Label1{};
    std::array<QLineEdit*, 6> Text1{};
    std::array<QRadioButton*, 2> OptDir{};
    std::array<core::UCCommand*, 5> UCCommand1{}; // 0, 1, 3 and 4; there is no 2
    std::array<QPushButton*, 2> Command1{};

public slots:
    void reject() override {}

private:
    void pickSummary();
    void pickAccount();
    void editFormula(int box);
    void setDirectionLocked(bool locked);
    void setQuantityLine(bool on);
    void save();

    TemplateLine m_read;
};

} // namespace qm::vouchers
