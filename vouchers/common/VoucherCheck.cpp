/*
 * Tests a voucher line by line and then as a whole, collecting messages up to the first fault.
 * run() calls lineFails for each line in turn, and the rule tables pair a test with its message,
 * so their order decides which fault the user sees. An outcome can hold warnings and still pass,
 * because passed is set only once every test is behind.
 */
#include "vouchers/common/VoucherCheck.h"

namespace qm::vouchers {

namespace {

const QString kLineTail = QStringLiteral("> 行会计分录 ");

// One row of a rule table: fails answers true when the line breaks the rule, and tail completes
// the text begun by the voucher and line number.
struct LineRule {
    bool (*fails)(const FLRecord&);
    const char16_t* tail; // after "> 行会计分录 "
    const char16_t* title;
};

// The completeness, side-independent and draft rules of a line, in the order they are tested.
bool noSummaryOrAccount(const FLRecord& r)
{
    return r.Summary.isEmpty() || r.CateCode.isEmpty();
}
bool bothSides(const FLRecord& r)
{
    return !r.Debit.isZero() && !r.Credit.isZero();
}
bool noAmount(const FLRecord& r)
{
    return r.Debit.isZero() && r.Credit.isZero();
}
// The five draft tests bind only where HPGL is set; other lines get through them whatever their
// draft fields hold.
bool noDraftNumber(const FLRecord& r)
{
    return r.HPGL && r.HPHM.isEmpty();
}
bool noAcceptor(const FLRecord& r)
{
    return r.HPGL && r.HP_CDDW.isEmpty();
}
bool noEndorsee(const FLRecord& r)
{
    return r.HPGL && r.HP_BSR.isEmpty();
}
bool noIssuingBank(const FLRecord& r)
{
    return r.HPGL && r.HP_CPYH.isEmpty();
}
bool noAcceptingBank(const FLRecord& r)
{
    return r.HPGL && r.HP_SLYH.isEmpty();
}
// kNoItemKind means that no item is asked for. With another value in the field the name must be
// filled; the warehouse and cash flow tests work the same way.
bool noProject(const FLRecord& r)
{
    return r.Item != kNoItemKind && r.ItemName.isEmpty();
}
bool noWarehouse(const FLRecord& r)
{
    return r.CKID != kNoItemKind && r.CKName.isEmpty();
}
bool noCashFlow(const FLRecord& r)
{
    return r.CashRunOff != kNoItemKind && r.CashRunOffName.isEmpty();
}

// A line that gets past this table has exactly one non-zero side: 100/0 passes, 100/100 stops at
// the second rule and 0/0 at the third.
const LineRule kCompleteness[] = {
    {noSummaryOrAccount, u"数据不完整！摘要或明细科目末选择！", VoucherCheck::kStop},
    {bothSides, u"借、贷不能同时存在数值！", VoucherCheck::kStop},
    {noAmount, u"借、贷不能为零数值！", VoucherCheck::kStop},
};

const LineRule kDraft[] = {
    {noDraftNumber, u"汇票辅助核算不能为空!", VoucherCheck::kStop},
    {noAcceptor, u"汇票辅助核算 承兑单位 不能为空!", VoucherCheck::kStop},
    {noEndorsee, u"汇票辅助核算 被书人 不能为空!", VoucherCheck::kStop},
    {noIssuingBank, u"汇票辅助核算 出票银行 不能为空!", VoucherCheck::kStop},
    {noAcceptingBank, u"汇票辅助核算 受理银行 不能为空!", u""},
};

const LineRule kProject{noProject, u"项目辅助核算不能为空!", VoucherCheck::kStop};
const LineRule kWarehouse{noWarehouse, u"仓库辅助核算不能为空!", VoucherCheck::kStop};
const LineRule kCashFlow{noCashFlow, u"现金流量辅助核算不能为空!", VoucherCheck::kStop};

} // namespace

QString VoucherCheck::header(const VoucherCheckInput& input) const
{
    return m_withHeader ? input.voucherNumber + QStringLiteral("号凭证\r\n") : QString();
}

// True means that a fault was found and its message is the last one added; false can still leave a
// quantity warning behind.
bool VoucherCheck::lineFails(const VoucherCheckInput& input, int n, CheckOutcome& outcome) const
{
    const FLRecord& r = input.lines->line(n);
    const QString lead = header(input) + QStringLiteral("第 <") + QString::number(n) + kLineTail;
    // Returns true in every case, so it serves both as the method's result and as the right side
    // of && in failsRule, where it runs only if the rule is broken.
    auto fail = [&](const QString& tail, const QString& title) {
        outcome.messages.push_back({lead + tail, title});
        return true;
    };
    auto failsRule = [&](const LineRule& rule) {
        return rule.fails(r) && fail(QString::fromUtf16(rule.tail), QString::fromUtf16(rule.title));
    };

    // Asked for every line, one without an account included: its empty code needs a right too.
    if (!input.mayUse(r.CateCode)) {
        // Unlike the other line faults, this text names only the account code, without the voucher
        // or line number.
        outcome.messages.push_back({QStringLiteral("当前用户没有[ ") + r.CateCode + QStringLiteral("] 的操作权限"), {}});
        return true;
    }
    for (const LineRule& rule : kCompleteness)
        if (failsRule(rule))
            return true;
    const QString cell = input.accountCellText(n);
    // OnlySide 1 refuses a credit and 2 refuses a debit, but only a positive one: a credit of -50
    // on a debit-only account passes.
    if (r.Credit.sign() > 0 && r.OnlySide == 1)
        return fail(QStringLiteral("科目 [ ") + cell + QStringLiteral(" ] 只能在借方发生!"), QString::fromUtf16(kStop));
    if (r.Debit.sign() > 0 && r.OnlySide == 2)
        return fail(QStringLiteral("科目 [ ") + cell + QStringLiteral(" ] 只能在贷方发生!"), QString::fromUtf16(kStop));
    // No return here: the warning is noted and the remaining tests still run.
    if (r.QuantityFlag && r.Quantity.isZero())
        outcome.messages.push_back({lead + QStringLiteral("数量辅助核算为零!"), QString::fromUtf16(kWarning)});
    for (const LineRule& rule : kDraft)
        if (failsRule(rule))
            return true;
    // The || chain ends at the first broken rule, so at most one of these messages is added.
    if (failsRule(kProject) || (m_warehouses && failsRule(kWarehouse)) || failsRule(kCashFlow))
        return true;
    for (const FzhsSlot& s : r.fzhs)
        if (s.inUse() && s.FZHSItemName.isEmpty())
            return fail(s.FZHSName + QStringLiteral(" 辅助核算不能为空!"), QString::fromUtf16(kStop));
    return false;
}

CheckOutcome VoucherCheck::run(const VoucherCheckInput& input) const
{
    CheckOutcome outcome;
    const int lineCount = input.lines->count();
    for (int n = 1; n <= lineCount; ++n)
        if (lineFails(input, n, outcome))
            return outcome;
    // Has to come before the balance test, which an empty voucher would pass with 0 on both sides.
    if (lineCount == 0) {
        outcome.messages.push_back({QStringLiteral("无凭证分录明细，不能保存！"), {}});
        return outcome;
    }
    if (input.lines->debitTotal() != input.lines->creditTotal()) {
        outcome.messages.push_back({header(input) + QStringLiteral("借贷不平!"), QString::fromUtf16(kStop)});
        return outcome;
    }
    // Year and month must both match while the day is free: for a work date of 2024-03-31,
    // 2024-03-01 passes and 2023-03-31 does not.
    if (input.voucherDate.year() != input.workDate.year() || input.voucherDate.month() != input.workDate.month()) {
        outcome.messages.push_back({header(input) + QStringLiteral("凭证日期不正确!"), QString::fromUtf16(kStop)});
        return outcome;
    }
    outcome.passed = true;
    return outcome;
}

} // namespace qm::vouchers
