#include "vouchers/common/VoucherLines.h"

#include "core/Rounding.h"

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

double VoucherLines::debitTotal() const
{
    double sum = 0;
    for (const FLRecord& r : m_lines)
        sum += r.Debit;
    return core::roundHalfAwayFromZero(sum, 2);
}

double VoucherLines::creditTotal() const
{
    double sum = 0;
    for (const FLRecord& r : m_lines)
        sum += r.Credit;
    return core::roundHalfAwayFromZero(sum, 2);
}

std::optional<BalancingProposal> VoucherLines::balancingProposal(double lineDebit, double lineCredit,
                                                                 double debitTotal, double creditTotal)
{
    if (lineDebit != 0 || lineCredit != 0 || debitTotal == creditTotal)
        return std::nullopt;
    if (creditTotal > debitTotal)
        return BalancingProposal{BalancingProposal::Debit, core::roundHalfAwayFromZero(creditTotal - debitTotal, 2)};
    return BalancingProposal{BalancingProposal::Credit, core::roundHalfAwayFromZero(debitTotal - creditTotal, 2)};
}

} // namespace qm::vouchers
