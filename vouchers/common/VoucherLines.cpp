/*
 * Holds the sheet's lines in a vector that counts from 0 while callers count from 1. Access by
 * number goes through check(), which throws before anything is changed. The totals are summed anew
 * at each call, so an edit made through line() needs no follow-up.
 */
#include "vouchers/common/VoucherLines.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace qm::vouchers {

void VoucherLines::check(int n) const
{
    if (n < 1 || n > count())
        throw std::out_of_range("下标越界: 分录 " + std::to_string(n));
}

FLRecord& VoucherLines::line(int n)
{
    check(n);
    return m_lines[static_cast<std::size_t>(n - 1)];
}

const FLRecord& VoucherLines::line(int n) const
{
    check(n);
    return m_lines[static_cast<std::size_t>(n - 1)];
}

const FzhsSlot& VoucherLines::slot(int n, int index) const
{
    const FLRecord& r = line(n);
    if (index < 1 || index > r.fzhs.size())
        throw std::out_of_range("下标越界: 辅助核算 " + std::to_string(index));
    return r.fzhs[index - 1];
}

void VoucherLines::startNew()
{
    m_lines.assign(2, FLRecord::fresh(m_slotCount));
}

// Fits each line to this sheet's slot count: surplus slots are cut off and lacking ones added as
// default values.
void VoucherLines::replace(std::vector<FLRecord> lines)
{
    for (FLRecord& r : lines)
        r.fzhs.resize(m_slotCount);
    m_lines = std::move(lines);
}

int VoucherLines::append()
{
    m_lines.push_back(FLRecord::fresh(m_slotCount));
    return count();
}

// Later lines move up by one number, and references taken earlier from line() at or after n no
// longer hold.
void VoucherLines::remove(int n)
{
    check(n);
    m_lines.erase(m_lines.begin() + (n - 1));
}

void VoucherLines::swap(int a, int b)
{
    std::swap(line(a), line(b));
}

void VoucherLines::exchangeSides(int n)
{
    FLRecord& r = line(n);
    std::swap(r.Debit, r.Credit);
}

core::Money VoucherLines::debitTotal() const
{
    core::Money sum;
    for (const FLRecord& r : m_lines)
        sum += r.Debit;
    return sum;
}

core::Money VoucherLines::creditTotal() const
{
    core::Money sum;
    for (const FLRecord& r : m_lines)
        sum += r.Credit;
    return sum;
}

std::optional<BalancingProposal> VoucherLines::balancingProposal(core::Money lineDebit, core::Money lineCredit,
                                                                 core::Money debitTotal, core::Money creditTotal)
{
    // Proposes only for a line without an amount in a voucher that does not balance. Totals of 100
    // debit and 130 credit give 30 on the debit side.
    if (!lineDebit.isZero() || !lineCredit.isZero() || debitTotal == creditTotal)
        return std::nullopt;
    if (creditTotal > debitTotal)
        return BalancingProposal{BalancingProposal::Debit, creditTotal - debitTotal};
    return BalancingProposal{BalancingProposal::Credit, debitTotal - creditTotal};
}

} // namespace qm::vouchers
