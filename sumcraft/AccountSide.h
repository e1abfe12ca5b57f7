#pragma once

namespace qm::sumcraft {

// The side an account function reads or sees a balance from.
enum class AccountSide { Debit, Credit };

} // namespace qm::sumcraft
