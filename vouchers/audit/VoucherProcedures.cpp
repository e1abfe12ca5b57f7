/*
 * Works out the line count, the non-detail lines and the two totals of one voucher in a single
 * query, and judges them with four small predicates. registerVoucherProcedures wraps each
 * predicate in a procedure that calls totalsOf with the voucher's key and puts 1 or 0 in "Answer".
 * The procedures share no result, so each call queries the voucher again.
 */
#include "vouchers/audit/VoucherProcedures.h"

#include "core/StoredAmount.h"
#include "platform/db/Connection.h"
#include "platform/db/ProcedureRegistry.h"
#include "vouchers/common/VoucherMonth.h"

#include <optional>

namespace qm::vouchers {

namespace {

// What the four checks judge of one voucher.
struct VoucherTotals {
    int lines = 0;
    int notDetail = 0; // lines whose account is no detail account (or not in the chart)
    // Nothing when a line or a total holds what no amount holds (not a number, beyond the range):
    // such a voucher never balances.
    std::optional<core::Money> debit;
    std::optional<core::Money> credit;
};

VoucherTotals totalsOf(db::Connection& connection, const db::ProcParams& params)
{
    const VoucherMonth month{db::paramValue(params, QStringLiteral("CerYear")).toInt(),
                             db::paramValue(params, QStringLiteral("CerMonth")).toInt()};
    VoucherTotals t;
    // A year and month that make no valid date skip the query; the zero line count then fails all
    // four checks.
    if (!month.first().isValid())
        return t;
    // The LEFT JOIN keeps a line whose account is missing from the chart: its Detail is null, the
    // CASE falls to ELSE and the line counts in NotDetail. A plain join would drop it and could
    // let the voucher pass.
    const db::RowSet rs =
        connection.query(QStringLiteral("SELECT count(*) AS Lines, "
                                        "sum(CASE WHEN c.Detail = 1 THEN 0 ELSE 1 END) AS NotDetail, "
                                        "%1 AS Debit, %2 AS Credit, "
                                        "max(abs(l.Debit_fs)) AS LargestDebit, max(abs(l.Credit_fs)) AS LargestCredit "
                                        "FROM CerGather g JOIN CerDetail l ON l.AutoNum = g.AutoNum "
                                        "LEFT JOIN Category c ON c.Code = l.ClassCate "
                                        "WHERE g.CerDate >= ? AND g.CerDate < ? AND g.CerID = ?")
                             .arg(core::exactSum(connection.engine(), QStringLiteral("l.Debit_fs")),
                                  core::exactSum(connection.engine(), QStringLiteral("l.Credit_fs"))),
                         {month.first(), month.end(), db::paramValue(params, QStringLiteral("CerID")).toInt()});
    t.lines = rs.integer(QStringLiteral("Lines"));
    t.notDetail = rs.integer(QStringLiteral("NotDetail"));
    // The two storedAmount results are not used; the calls matter because they can throw. An
    // out-of-range amount and its negative could cancel out in a sum that looks normal, so the
    // largest absolute value of each side is tested as well.
    try {
        core::storedAmount(rs, QStringLiteral("LargestDebit"));
        core::storedAmount(rs, QStringLiteral("LargestCredit"));
        t.debit = core::summedAmount(rs, QStringLiteral("Debit"));
        t.credit = core::summedAmount(rs, QStringLiteral("Credit"));
    } catch (const core::MoneyError&) {
        // Without totals the two amount checks fail, while the line and account checks still go by
        // their counts.
        t.debit = t.credit = std::nullopt;
    }
    return t;
}

struct AuditCheck {
    const char* name;
    bool (*passes)(const VoucherTotals&);
};

// A voucher that is not found has notDetail 0 and would pass ShengHemx without the lines > 0 test.
// Debit 100.00 against credit 99.99 fails ShengHejdph but passes ShengHejdzero.
const AuditCheck kChecks[] = {
    {"ShengHeflsl", [](const VoucherTotals& t) { return t.lines >= 2; }},
    {"ShengHemx", [](const VoucherTotals& t) { return t.lines > 0 && t.notDetail == 0; }},
    {"ShengHejdph", [](const VoucherTotals& t) { return t.lines > 0 && t.debit && t.credit && *t.debit == *t.credit; }},
    {"ShengHejdzero",
     [](const VoucherTotals& t) { return t.lines > 0 && t.debit && t.credit && !t.debit->isZero() && !t.credit->isZero(); }},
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
