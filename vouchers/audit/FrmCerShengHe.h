#pragma once

#include "vouchers/audit/AuditStore.h"
#include "vouchers/common/VoucherCursor.h"

#include "platform/db/ReadStamp.h"

#include <QDialog>
#include <QHash>
#include <QStringList>

#include <array>
#include <optional>

class QAction;
class QCheckBox;
class QFrame;
class QPlainTextEdit;
class QRadioButton;
class QToolButton;

namespace qm::ui {
class KeyedToolBar;
} // namespace qm::ui

namespace qm::vouchers {

class PingZheng;

// "凭证审核": the unposted vouchers chosen in the audit selection dialog, one at a time on the
// sheet, checked (the sheet's own checks and the four database checks, recorded in CerCheck) and
// audited or un-audited, singly or all listed vouchers in one pass ("批量" with "自动").
class FrmCerShengHe : public QDialog {
    Q_OBJECT
public:
    explicit FrmCerShengHe(QWidget* parent = nullptr);

    // Shows the listed voucher numbered CerID; 0 shows the last one.
    void SetCerID(int CerID);

    void Form_Load();
    void MoveCMD_Click(int Index);
    void Toolbar1_ButtonClick(const QString& key);
    void CHKAuto_Click();
    // Runs the checks of the current voucher, or with "批量" the audit of every listed voucher.
    bool RunAuditChecks();
    // Asks, then takes the audit from every listed voucher; false when the user said no. Vouchers
    // posted or deleted meanwhile keep their state and are named in the info text.
    bool CancelAuditListed();

    QAction* button(const QString& key) const;
    const VoucherCursor& list() const { return m_list; }

    PingZheng* PingZheng1;
    QPlainTextEdit* TxtSHXX;
    ui::KeyedToolBar* Toolbar1;
    std::array<QRadioButton*, 2> Option1{};
    QCheckBox* CHKAuto;
    QFrame* RowMove;
    std::array<QToolButton*, 5> MoveCMD{};

public slots:
    void reject() override;

private:
    void buildControls();
    void openList();
    void showStep();
    void syncNavigation();
    void note(const QString& line);
    // Shows a listed voucher on the sheet, stamped as read just before: the writes compare with it.
    void display(int autoNum);
    // A listed voucher as this window last read it, listed, shown or written by it.
    db::ReadStamp& asRead(int autoNum) { return m_read[autoNum]; }
    // The checks of the current voucher with their lines in the info text; nothing is written.
    AuditResults checkCurrent(bool batch);
    // The checks of the current voucher, recorded, or with `auditing` the voucher audited when it
    // passes; a voucher posted, deleted or changed meanwhile is reported, fails, and nothing is
    // written. The checks' lines wait for the write: they judged a voucher that a refusal says no
    // longer stands, so a refused voucher's info is the refusal and "审核未通过!" alone.
    bool checkSingle(bool auditing);
    bool auditBatchStep();
    void refused(AuditRefusal refusal, bool cancelling = false);
    void auditCurrent();
    void cancelCurrent();
    void autoCommand();
    void newSelection();

    VoucherCursor m_list;
    QHash<int, db::ReadStamp> m_read;       // by AutoNum
    int m_refusedCancels = 0;               // of the last batch cancel
    std::optional<QStringList> m_heldNotes; // while engaged, note() keeps its lines here
};

} // namespace qm::vouchers
