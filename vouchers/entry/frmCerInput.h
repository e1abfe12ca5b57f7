#pragma once

#include "platform/db/ReadStamp.h"
#include "vouchers/common/VoucherCursor.h"
#include "vouchers/common/VoucherMonth.h"

#include <QWidget>

#include <array>

class QAction;
class QFrame;
class QPushButton;

namespace qm::ui {
class KeyedToolBar;
} // namespace qm::ui

namespace qm::vouchers {

class PingZheng;

// "凭证录入": new vouchers are entered and the unposted vouchers of the working month corrected.
// The window keeps the month's list (CerList), shows its current row on the sheet `cer`, walks it
// with the navigation buttons and forwards the sheet's Alt-key commands to its toolbar. It is
// always in one of three modes, shown by the toolbar: browsing, adding or editing.
class frmCerInput : public QWidget {
    Q_OBJECT
public:
    enum class Mode { Browsing, Adding, Editing };

    explicit frmCerInput(QWidget* parent = nullptr);

    // Public members, in their documented order.
    void SetCerID(int CerID, bool AutoADD);
    bool CerSave(const QString& SaveBZ);

    // The number the last writing save gave: the new voucher's number, 0 after an edit.
    int NewCerID = 0;

    void Form_Load();
    void Form_Activate();
    void MoveCMD_Click(int Index);
    void cer_CommandRequest(QString& FUNC_str);
    void ToolBar_ButtonClick(const QString& key);

    // The toolbar button that carries `key` now (the save button's key changes with the mode).
    QAction* button(const QString& key) const;
    Mode mode() const { return m_mode; }
    const VoucherCursor& CerList() const { return m_list; }

    ui::KeyedToolBar* ToolBar;
    PingZheng* cer;
    QFrame* RowMove;
    std::array<QPushButton*, 5> MoveCMD{};

private:
    void buildToolBar();
    void buildNavigation();
    void openList();
    // Reads the list again and stays on the voucher shown when it is still listed.
    void refreshList();
    void showCurrent();
    void syncNavigation();
    void focusSheet();
    void setMode(Mode mode);

    // Commands (frmCerInputCommands.cpp).
    void addVoucher();
    void editVoucher();
    void saveNew();
    void saveEdited();
    void cancelEdit();
    void fromTemplate();
    void queryVoucher();
    void copyVoucher();
    void printVoucher();
    void deleteVoucher();
    bool DeleteCurrentVoucher(bool undoDepreciation);

    VoucherMonth m_month;
    VoucherCursor m_list;
    // The voucher on the sheet as it was read, which an edit's save compares under the lock.
    db::ReadStamp m_shown;
    Mode m_mode = Mode::Browsing;
    QAction* m_save = nullptr; // the save button, whatever key the mode gives it
    bool m_listFailed = false; // the last read of the list failed, and was told
};

} // namespace qm::vouchers
