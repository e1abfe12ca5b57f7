#pragma once

#include "common/entry/AuditListForm.h"

#include <QString>

namespace qm::statistics {

class hhJCTJB;

// The audit of statistical sheets (基础报表审核): the numbered sheets of one table type that the
// user may audit, of every period, each shown on the mixed control in its own type's layout. A
// jump to a sheet of another type lists that type's sheets.
class frmjichuBBShengHe : public common::AuditListForm {
    Q_OBJECT
public:
    frmjichuBBShengHe();

    // The table type whose sheets the form lists when it loads: the opener sets it first. It keeps
    // its value between openings.
    static inline QString iBaoBiaoBianhao;

    // Stands on the listed sheet whose key is the number at the start of `BianhaoID`; 0 (or no
    // number) stands on the last one. With `AutoADD` it presses "bc", which does nothing.
    void SetBaoBiaoID(const QString& BianhaoID, bool AutoADD);

    // The type whose sheets are listed now.
    const QString& listedType() const { return m_type; }

    hhJCTJB* hhJCTJB1;

protected:
    void enterAuditMode() override;
    void activated() override;
    QVector<common::AuditRow> readList() override;
    QVector<common::AuditRow> listHolding(const common::JumpEntry& chosen) override;
    common::AuditListStore store() override;
    void showRow(const common::AuditRow* row) override;
    std::optional<common::JumpEntry> chooseJump() override;
    void showFailure(const std::exception& failure) override;

private:
    QString m_type;
};

} // namespace qm::statistics
