#pragma once

#include "vouchers/common/FLRecord.h"

#include <optional>
#include <vector>

namespace qm::vouchers {

// The amount that would balance the voucher, proposed for the line whose account was just taken:
// on the debit side when the credits are ahead, else on the credit side.
struct BalancingProposal {
    enum Side { Debit, Credit };
    Side side;
    double amount;
};

// The lines of the voucher on the sheet, numbered from 1 as the grid's rows below its caption
// row. The totals are always the sums of the lines' stored (rounded) amounts, so the balance test
// and what the lines hold can never disagree.
class VoucherLines {
public:
    explicit VoucherLines(int slotCount) : m_slotCount(slotCount) {}

    int count() const { return static_cast<int>(m_lines.size()); }
    bool isEmpty() const { return m_lines.empty(); }
    int slotCount() const { return m_slotCount; }
    // Line n (1-based); throws std::out_of_range for a number outside 1..count().
    FLRecord& line(int n);
    const FLRecord& line(int n) const;
    // Dimension slot `index` (1-based) of line n; throws std::out_of_range outside the slots.
    const FzhsSlot& slot(int n, int index) const;

    void clear() { m_lines.clear(); }
    // The two empty lines of a new voucher, replacing whatever was held.
    void startNew();
    void replace(std::vector<FLRecord> lines);
    // An empty line at the end; its number.
    int append();
    void remove(int n);
    // Exchanges two whole lines.
    void swap(int a, int b);
    // Moves line n's amount to the other side (a debit becomes a credit and the reverse).
    void exchangeSides(int n);

    // Sums of the stored amounts, rounded to cents.
    double debitTotal() const;
    double creditTotal() const;

    // The proposal for a line whose two amount cells read 0; none when the totals agree.
    static std::optional<BalancingProposal> balancingProposal(double lineDebit, double lineCredit,
                                                              double debitTotal, double creditTotal);

private:
    void check(int n) const;

    int m_slotCount;
    std::vector<FLRecord> m_lines;
};

} // namespace qm::vouchers
