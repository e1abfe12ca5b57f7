#pragma once

#include "vouchers/audit/AuditCondition.h"
#include "vouchers/common/VoucherMonth.h"

#include "platform/db/ReadStamp.h"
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
// the window read it, or changed otherwise (Moved).
enum class AuditRefusal { Gone, Posted, Audited, Moved };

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
    // Each write below takes `read`, the voucher as the window last read it (VoucherAsRead), and
    // under the write lock refuses one that is no longer so; it then claims the voucher's header
    // row and writes, in one transaction, and leaves in `read` the voucher as it left it. A
    // refusal writes nothing.

    // Writes the voucher's CerCheck row (added with JiZhang 0 when there is none) while the
    // voucher is there and unposted.
    std::optional<AuditRefusal> recordResults(int autoNum, db::ReadStamp& read, const VoucherMonth& month, int cerID,
                                              const AuditResults& results);
    // Marks the voucher audited and records the results; refused unless it is still unposted and
    // not audited.
    std::optional<AuditRefusal> audit(int autoNum, db::ReadStamp& read, const VoucherMonth& month, int cerID,
                                      const AuditResults& results, const QString& stamp);
    // Removes the voucher's audit mark and its CerCheck row; refused unless it is still unposted.
    std::optional<AuditRefusal> cancelAudit(int autoNum, db::ReadStamp& read, const VoucherMonth& month, int cerID);

private:
    void writeResults(const VoucherMonth& month, int cerID, const AuditResults& results);
    // Under the lock: voucher `autoNum` is still as `read`; why not otherwise.
    std::optional<AuditRefusal> asRead(int autoNum, const db::ReadStamp& read, bool auditing);
    // Why voucher `autoNum` is not as read, or a claim of it found nothing to change: gone, posted,
    // audited (told only to an audit), or else moved.
    AuditRefusal refusalOf(int autoNum, bool auditing);

    db::Connection& m_connection;
};

} // namespace qm::vouchers
