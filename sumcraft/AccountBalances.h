#pragma once

#include "sumcraft/Measure.h"
#include "sumcraft/AccountSide.h"

#include <QString>

namespace qm::sumcraft {

class AuxFilter;
class HeldReads;
class ItemResolver;

// MJ and MD: the balance of an account with its sub-accounts at the end of a month (at the start
// of the year for month 0), computed in the account's own direction and then seen from the
// debit or the credit side.
class AccountBalances {
public:
    AccountBalances(HeldReads& reads, ItemResolver& resolver) : m_reads(reads), m_resolver(resolver) {}

    Measure balance(AccountSide side, qint16 Month, const QString& CateCode, const QString& RMB, const QString& FZHSName,
                    const QString& FZHSValue, bool PzFw);

private:
    // The balance at the book opening (base month 1) or at the start of the year (base month the
    // book-opening month), in the account's own direction.
    Measure OpeningBalanceByAux(const AuxFilter& filter, qint16 baseMonth, const QString& code, bool amount, bool debitAccount);
    Measure openingBalance(qint16 baseMonth, const QString& code, bool amount, bool debitAccount);
    // The movement of months 1 to `Month`, in the account's own direction.
    Measure CumulativeByAux(const AuxFilter* filter, qint16 Month, const QString& code, bool amount, bool debitAccount,
                            bool postedOnly);

    HeldReads& m_reads;
    ItemResolver& m_resolver;
};

} // namespace qm::sumcraft
