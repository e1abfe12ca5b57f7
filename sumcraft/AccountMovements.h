#pragma once

#include "sumcraft/Measure.h"
#include "sumcraft/AccountSide.h"

#include <QString>

namespace qm::sumcraft {

class AuxFilter;
class HeldReads;
class ItemResolver;

// JF and DF: the debit or credit movement of an account with its sub-accounts in one month of
// the account set's year, as an amount ("金额") or a quantity (any other text). A month before
// the book opening is answered from the movement entered with the opening balances.
class AccountMovements {
public:
    AccountMovements(HeldReads& reads, ItemResolver& resolver) : m_reads(reads), m_resolver(resolver) {}

    Measure movement(AccountSide side, qint16 Month, const QString& CateCode, const QString& RMB, const QString& FZHSName,
                     const QString& FZHSValue, bool PzFw);

private:
    Measure SumVoucherByAux(const AuxFilter* filter, qint16 Month, const QString& code, bool amount, AccountSide side,
                            bool postedOnly);
    Measure SumOpeningByAux(const AuxFilter& filter, const QString& code, bool amount, AccountSide side);

    HeldReads& m_reads;
    ItemResolver& m_resolver;
};

} // namespace qm::sumcraft
