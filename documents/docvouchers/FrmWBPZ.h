#pragma once

// 外部凭证管理: the signed-in user turns staged settlement lines (outside data source), receipts
// and refunds, or staged inventory lines (account set) into one voucher. The window shows a
// ProposedVoucher; the user corrects unresolved lines, sorts or removes lines and generates the
// voucher, which then opens in voucher entry. Modeless, one instance.

#include "documents/docvouchers/ProposedVoucher.h"

#include <QWidget>

#include <array>
#include <memory>

class QCheckBox;
class QDateEdit;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace qm::core {
class UCCommand;
} // namespace qm::core
namespace qm::db {
class Connection;
} // namespace qm::db
namespace qm::ui {
class FlexGrid;
} // namespace qm::ui

namespace qm::documents {

class FrmWBPZ : public QWidget {
    Q_OBJECT
public:
    FrmWBPZ();
    ~FrmWBPZ() override;

    void Form_Load();
    void pzOpt_Click(int Index);
    void Grid_DblClick();
    void CerFLcmd_Click();
    void ucKM_Click();
    void KmCmd_Click(int Index);
    void SCCmd_Click(int Index);
    // Clears the grid to the five columns of the empty layout.
    void BuildVoucherGridHeader();

    const ProposedVoucher& voucher() const { return m_voucher; }
    bool outsideOpen() const { return bool(OuterConn); }

    QFrame* fraDef;
    QGroupBox* Frame1;
    std::array<QRadioButton*, 3> pzOpt{};
    QLabel* lblPZRQ;
    QDateEdit* PzDate;
    ui::FlexGrid* Grid;
    std::array<QPushButton*, 3> SCCmd{};
    QPushButton* CerFLcmd;
    // "相同分录合并", hidden and never read: lines are written one for one.
    QCheckBox* chkFLHB;
    QLabel* lblDebitSum;
    QLabel* lblCreditSum;
    QGroupBox* fraKM;
    QLineEdit* txtKMName;
    core::UCCommand* ucKM;
    std::array<QPushButton*, 2> KmCmd{};

private:
    void buildControls();
    void buildCorrectionFrame();
    void showVoucher();
    void showTotals();
    void generate();
    void removeLine();
    std::optional<DocumentSource> chosenSource() const;

    ProposedVoucher m_voucher;
    std::unique_ptr<db::Connection> OuterConn;
    QString m_outsideIdentity;
};

} // namespace qm::documents
