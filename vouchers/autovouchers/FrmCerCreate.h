#pragma once

#include "core/SignInContext.h"

#include <QWidget>

#include <array>

class QCheckBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace qm::ui {
class FlexGrid;
} // namespace qm::ui
namespace qm::core {
class UCCommand;
} // namespace qm::core

namespace qm::vouchers {

// The generation window (结转凭证生成): lists the definitions of one kind, lets the user mark
// those to run, the voucher date and whether unposted vouchers count, and runs each marked
// definition the user may run; after a clean run voucher entry opens at the month's last voucher.
class FrmCerCreate : public QWidget {
    Q_OBJECT
public:
    static constexpr char16_t kMark = u'√';

    FrmCerCreate();

    void Form_Load();
    void OptJZLX_Click(int Index);
    void Grid_DblClick();
    void CmdSelect_Click(int Index);
    void UCCmdJZLX_Click(int Index);
    void CmdQR_Click(int Index);

    bool marked(int row) const;
    void setMarked(int row, bool mark);
    // The rows that hold a definition: none while the list shows its one blank row.
    bool hasDefinitions() const { return m_definitions > 0; }

    QGroupBox* FrameFL;
    std::array<QRadioButton*, 3> OptJZLX{};
    std::array<core::UCCommand*, 3> UCCmdJZLX{};
    ui::FlexGrid* Grid;
    QLabel* LblCer;
    QDateEdit* CerDate;
    QCheckBox* chJZ;
    std::array<QPushButton*, 2> CmdSelect{};
    std::array<QPushButton*, 2> CmdQR{};

private:
    void buildList();
    void run();
    void openVoucherEntryAtTheEnd();
    AutoVoucherKind kind() const;

    int m_definitions = 0;
};

} // namespace qm::vouchers
