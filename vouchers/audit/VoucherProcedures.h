#pragma once

namespace qm::vouchers {

// Registers the database procedures of the voucher audit with the database layer. Each takes the
// voucher's year ("CerYear"), month ("CerMonth") and number ("CerID") and answers 1 (passed) or 0
// in the output "Answer"; a voucher that is not found fails every check:
//   ShengHeflsl    the voucher has at least two lines;
//   ShengHemx      every line's account is a detail account of the chart;
//   ShengHejdph    the debit total equals the credit total (to the cent);
//   ShengHejdzero  neither the debit nor the credit total is zero.
// The program calls it once at start-up; calling it again changes nothing.
void registerVoucherProcedures();

} // namespace qm::vouchers
