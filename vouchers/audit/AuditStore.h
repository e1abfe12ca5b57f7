#pragma once

#include "vouchers/audit/AuditCondition.h"
#include "vouchers/common/VoucherMonth.h"

#include "platform/db/RowSet.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace qm::db {
class Connection;
} // namespace qm::db

namespace qm::vouchers {

// The results of a voucher's audit checks as CerCheck keeps them.
struct AuditResults {
    bool sheet = true; // the voucher sheet's own checks (JianDaizero, "辅助核算")
    bool fenlusl = false;
    bool mingxi = false;
    bool jdph = false;   // ShengHejdph
    bool jdzero = false; // ShengHejdzero

    bool passed() const { return sheet && fenlusl && mingxi && jdph && jdzero; }
};

// Why a write of the audit left the voucher as it was: it was deleted, posted or audited since
// the window read it.
enum class AuditRefusal { Gone, Posted, Audited };

// The words the audit window shows for a refusal; `cancelling` for the cancel of an audit.
QString auditRefusalText(AuditRefusal refusal, bool cancelling = false);

// The data work of the audit: its voucher list, the four database checks, the recorded results
// and the audit mark. A voucher's results are keyed by the month of its own date.
class AuditStore {
public:
    explicit AuditStore(db::Connection& connection) : m_connection(connection) {}

    // Unposted numbered vouchers meeting the condition, with the columns AutoNum, 凭证号,
    // 凭证日期, 附件, 记账, 记账员, 审核, 审核员, 制单员, ordered by number.
    db::RowSet list(const AuditCondition& condition);
    // The distinct trimmed stamps of all vouchers, for the selection lists.
    QStringList makers();
    QStringList auditors();

    // Runs ShengHeflsl, ShengHemx, ShengHejdph and ShengHejdzero on voucher `cerID` of `month`;
    // `sheet` is left as given.
    AuditResults runProcedures(const VoucherMonth& month, int cerID, AuditResults results = {});
    // Each write below first claims the voucher's header row and then writes, in one transaction;
    // a refusal writes nothing.

    // Writes the voucher's CerCheck row (added with JiZhang 0 when there is none) while the
    // voucher is there and unposted.
    std::optional<AuditRefusal> recordResults(int autoNum, const VoucherMonth& month, int cerID, const AuditResults& results);
    // Marks the voucher audited and records the results; refused unless it is still unposted and
    // not audited.
    std::optional<AuditRefusal> audit(int autoNum, const VoucherMonth& month, int cerID, const AuditResults& results,
                                      const QString& stamp);
    // Removes the voucher's audit mark and its CerCheck row; refused unless it is still unposted.
    std::optional<AuditRefusal> cancelAudit(int autoNum, const VoucherMonth& month, int cerID);

private:
    void writeResults(const VoucherMonth& month, int cerID, const AuditResults& results);
    // Why a claim of voucher `autoNum` found nothing to change.
    AuditRefusal refusalOf(int autoNum);

    db::Connection& m_connection;
};

} // namespace qm::vouchers
