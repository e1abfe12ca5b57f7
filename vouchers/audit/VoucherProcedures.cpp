#include "vouchers/audit/VoucherProcedures.h"

#include "core/Rounding.h"
#include "platform/db/Connection.h"
#include "platform/db/ProcedureRegistry.h"
#include "vouchers/common/VoucherMonth.h"

namespace qm::vouchers {

namespace {

// What the four checks judge of one voucher.
struct VoucherTotals {
    int lines = 0;
    int notDetail = 0;      // lines whose account is no detail account (or not in the chart)
    double debit = 0;
    double credit = 0;
};

VoucherTotals totalsOf(db::Connection& connection, const db::ProcParams& params)
{
    const VoucherMonth month{db::paramValue(params, QStringLiteral("CerYear")).toInt(),
                             db::paramValue(params, QStringLiteral("CerMonth")).toInt()};
    VoucherTotals t;
    if (!month.first().isValid())
        return t;
    const db::RowSet rs = connection.query(
        QStringLiteral("SELECT count(*) AS Lines, "
                       "sum(CASE WHEN c.Detail = 1 THEN 0 ELSE 1 END) AS NotDetail, "
                       "sum(l.Debit_fs) AS Debit, sum(l.Credit_fs) AS Credit "
                       "FROM CerGather g JOIN CerDetail l ON l.AutoNum = g.AutoNum "
                       "LEFT JOIN Category c ON c.Code = l.ClassCate "
                       "WHERE g.CerDate >= ? AND g.CerDate < ? AND g.CerID = ?"),
        {month.first(), month.end(), db::paramValue(params, QStringLiteral("CerID")).toInt()});
    t.lines = rs.integer(QStringLiteral("Lines"));
    t.notDetail = rs.integer(QStringLiteral("NotDetail"));
    t.debit = core::roundHalfAwayFromZero(rs.number(QStringLiteral("Debit")), 2);
    t.credit = core::roundHalfAwayFromZero(rs.number(QStringLiteral("Credit")), 2);
    return t;
}

struct AuditCheck {
    const char* name;
    bool (*passes)(const VoucherTotals&);
};

const AuditCheck kChecks[] = {
    {"ShengHeflsl", [](const VoucherTotals& t) { return t.lines >= 2; }},
    {"ShengHemx", [](const VoucherTotals& t) { return t.lines > 0 && t.notDetail == 0; }},
    {"ShengHejdph", [](const VoucherTotals& t) { return t.lines > 0 && t.debit == t.credit; }},
    {"ShengHejdzero", [](const VoucherTotals& t) { return t.lines > 0 && t.debit != 0 && t.credit != 0; }},
};

} // namespace

void registerVoucherProcedures()
{
    for (const AuditCheck& check : kChecks) {
        auto passes = check.passes;
        db::ProcedureRegistry::add(QString::fromLatin1(check.name), [passes](db::Connection& c, db::ProcParams& params) {
            db::param(params, QStringLiteral("Answer")).value = passes(totalsOf(c, params)) ? 1 : 0;
            return db::RowSet();
        });
    }
}

} // namespace qm::vouchers
