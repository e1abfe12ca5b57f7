#pragma once

#include "vouchers/query/VoucherSelection.h"

#include <QDialog>

#include <array>
#include <optional>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace qm::vouchers {

struct VoucherSheetKind;

// "凭证打印": the vouchers of a run of months, or of one month with an optional range of
// numbers, posted or unposted, optionally of one maker, printed in one run through the voucher
// template. FrmPrintPZ_WN is the same window over the previous-year set.
class FrmPrintPZ : public QDialog {
    Q_OBJECT
public:
    explicit FrmPrintPZ(QWidget* parent = nullptr);

    void Form_Load();
    void Command1_Click(int Index);
    void OptPz_Click(int Index);
    // The vouchers the current settings choose.
    VoucherSelection selection() const;

    QGroupBox* Frame1;
    std::array<QRadioButton*, 2> OptPz{};
    QComboBox* CbSMonth;
    QComboBox* CbEMonth;
    QComboBox* CbMonth;
    QLineEdit* TxtSPz;
    QLineEdit* TxtEPz;
    QGroupBox* Frame2;
    std::array<QRadioButton*, 2> OptJzPz{};
    QLabel* LblPz;
    QComboBox* CbZDY;
    std::array<QPushButton*, 4> Command1{}; // 0 "设置", 1 "打印", 3 "取消"; 2 is not used

public slots:
    void reject() override;

protected:
    FrmPrintPZ(const VoucherSheetKind& kind, QWidget* parent);

private:
    void buildControls();
    bool rangeAccepted();
    void PrintVoucherBatch();

    const VoucherSheetKind& m_kind;
};

class FrmPrintPZ_WN : public FrmPrintPZ {
    Q_OBJECT
public:
    explicit FrmPrintPZ_WN(QWidget* parent = nullptr);
};

} // namespace qm::vouchers
