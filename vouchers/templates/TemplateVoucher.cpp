/*
 * Turns the lines of a filled-in template grid into a new voucher or into lines appended to an
 * existing one. filledLines copies the grid rows, askItems adds the answers the accounts call for,
 * and draftOf makes voucher lines from the result, so the questions have to be asked before add or
 * append. The refusal methods let a caller test the input beforehand, while the writing itself
 * goes through VoucherWriter. Lines that do not count as written are left out of both the
 * questions and the drafts.
 */
#include "vouchers/templates/TemplateVoucher.h"

#include "core/NumberText.h"
#include "platform/db/Transaction.h"
#include "platform/ui/FlexGrid.h"
#include "vouchers/common/VoucherAsRead.h"
#include "vouchers/sheet/LineItemQuestions.h"
#include "vouchers/templates/TemplateGrid.h"

namespace qm::vouchers {

bool FilledLine::quantityLine() const
{
    // Trimmed, so " 1" counts here, although TemplateGrid::lineAt asks for exactly "1".
    return quantityFlag.trimmed() == u"1";
}

// Takes every row below the header, the blank one of an empty grid included; linesRefusal is what
// turns an empty grid away. A cell without a value of the type asked for counts as zero, so the
// formulas should have been computed by then.
std::vector<FilledLine> filledLines(const TemplateGrid& grid)
{
    std::vector<FilledLine> out;
    const ui::FlexGrid& g = grid.grid();
    for (int r = 1; r < g.rows(); ++r)
        out.push_back({r, g.textMatrix(r, tcol::Summary), g.textMatrix(r, tcol::Code), g.textMatrix(r, tcol::Dir),
                       g.cellAs<core::Money>(r, tcol::Amount).value_or(core::Money()), g.textMatrix(r, tcol::QuantityFlag),
                       g.cellAs<core::Quantity>(r, tcol::Quantity).value_or(core::Quantity()),
                       g.cellAs<core::UnitPrice>(r, tcol::Price).value_or(core::UnitPrice())});
    return out;
}

WriterMessages TemplateVoucher::messages(int cerID)
{
    WriterMessages m;
    m.period = core::PeriodMessages::vouchers();
    m.laterDateLead = QStringLiteral("存在比此日期大的凭证日期 [");
    m.laterDateTail = QStringLiteral(" ]， 请重新选择日期!");
    m.unbalanced = QStringLiteral("借贷不平!");
    m.noLines = QStringLiteral("无分录明细，不能生成凭证！");
    m.audited = QStringLiteral("< %1 > 号凭证已审核，不能转入!").arg(cerID);
    m.posted = QStringLiteral("< %1 > 号凭证已记账，不能转入!").arg(cerID);
    m.gone = QString::number(cerID) + QStringLiteral(" 凭证已不存在!");
    m.moved = QStringLiteral("< %1 > 号凭证生成后已被修改或删除，不能转入!").arg(cerID);
    return m;
}

// The empty grid is tested first to give its own message; its blank row would otherwise be
// reported as incomplete data.
common::StoreResult TemplateVoucher::linesRefusal(const TemplateGrid& grid)
{
    if (grid.isEmpty())
        return common::StoreResult::refused(QStringLiteral("无分录明细，不能生成凭证！"));
    const ui::FlexGrid& g = grid.grid();
    for (int r = 1; r < g.rows(); ++r)
        if (g.textMatrix(r, tcol::Summary).isEmpty() || g.textMatrix(r, tcol::Code).isEmpty())
            return common::StoreResult::refused(QStringLiteral("数据不完整！摘要或明细科目未选择！"));
    return common::StoreResult::done();
}

// The day plays no part: with a work date of 31 May, 3 May passes, while May of another year is
// refused.
common::StoreResult TemplateVoucher::monthRefusal(const QDate& date, const QDate& workDate)
{
    if (date.year() != workDate.year() || date.month() != workDate.month())
        return common::StoreResult::refused(QStringLiteral("凭证日期不正确!"));
    return common::StoreResult::done();
}

// Period, month and later vouchers are tested in that order, and the first refusal is the one
// returned.
common::StoreResult TemplateVoucher::newVoucherRefusal(const QDate& date, const QDate& workDate)
{
    const WriterMessages m = messages();
    if (const auto refusal = core::PeriodGuard(m_connection).refusal(date, m.period))
        return common::StoreResult::refused(*refusal);
    if (common::StoreResult inMonth = monthRefusal(date, workDate); !inMonth)
        return inMonth;
    return VoucherWriter(m_connection, m).laterDateCheck(date);
}

common::StoreResult TemplateVoucher::askItems(std::vector<FilledLine>& lines, VoucherPickers& pickers)
{
    LineItemQuestions questions(m_connection, pickers);
    for (FilledLine& line : lines) {
        if (!line.written())
            continue;
        // Asked anew at every run.
        line.items = {};
        // A refusal ends the run at once. The lines before it keep their new answers and those
        // after it still hold the old ones, so the questions have to be run again before the lines
        // are used.
        if (common::StoreResult asked = questions.ask(line.gridRow, line.code, line.items); !asked)
            return asked;
    }
    return common::StoreResult::done();
}

VoucherLineDraft TemplateVoucher::draftOf(const FilledLine& line, const QString& summary)
{
    VoucherLineDraft d;
    d.Item = line.items.Item;
    d.CKID = line.items.CKID;
    d.CashRunOff = line.items.CashRunOff;
    d.dimensions = line.items.dimensions;
    d.CateCode = line.code;
    d.Summary = summary;
    (line.debit() ? d.Debit : d.Credit) = line.amount;
    if (line.quantityLine()) {
        // Prices are cut to two decimals with halves going to the even digit: 1.125 becomes 1.12
        // and 1.135 becomes 1.14. On a line that is not a quantity line, price and quantity stay
        // at their defaults whatever the cells hold.
        d.DJ = line.price.to<2>(core::HalfRounding::ToEven);
        d.Quantity = line.quantity;
    }
    return d;
}

WriteResult TemplateVoucher::add(const std::vector<FilledLine>& lines, const QDate& date, int enclosure,
                                 const QString& uniformSummary, const QString& maker)
{
    VoucherDraft draft;
    draft.CerDate = date;
    draft.Enclosure = enclosure;
    draft.ZhiDan = maker;
    for (const FilledLine& l : lines) {
        if (!l.written())
            continue;
        VoucherLineDraft d = draftOf(l, uniformSummary.isEmpty() ? l.summary : uniformSummary);
        // With grid rows 1 to 3 and row 2 not written, the voucher lines are numbered 1 and 3.
        d.RowsCount = l.gridRow; // a skipped line leaves its number free
        draft.lines.push_back(d);
    }
    // Stamped before the commit, so that the stamp is of this voucher as written.
    db::Transaction tx(m_connection, db::Transaction::WriteLock);
    WriteResult written = VoucherWriter(m_connection, messages()).add(draft);
    // When the writer refuses, the commit is passed over and its result goes back without a stamp
    // set here.
    if (written.written()) {
        written.stamp = VoucherAsRead::of(m_connection, written.autoNum);
        tx.commit();
    }
    return written;
}

VoucherAppend TemplateVoucher::appendOf(const std::vector<FilledLine>& lines, int enclosure, bool merge)
{
    VoucherAppend more;
    more.Enclosure = enclosure;
    more.merge = merge;
    // Each draft travels with the line's unrounded price, since the DJ inside the draft has
    // already been rounded. The row number is not set here, unlike in add.
    for (const FilledLine& l : lines)
        if (l.written())
            more.lines.push_back({draftOf(l, l.summary), l.price});
    return more;
}

// Builds its lines exactly as append does, with the same `merge`, so the check covers what would
// be written; only the enclosure count is left at 0.
common::StoreResult TemplateVoucher::appendRefusal(int autoNum, int cerID, const std::vector<FilledLine>& lines, bool merge)
{
    return VoucherWriter(m_connection, messages(cerID)).appendedLinesRefusal(autoNum, appendOf(lines, 0, merge));
}

// Opens no transaction of its own, unlike add, and hands the stamp `written` to the writer along
// with the lines.
WriteResult TemplateVoucher::append(int autoNum, int cerID, const db::ReadStamp& written, const std::vector<FilledLine>& lines,
                                    int enclosure, bool merge)
{
    return VoucherWriter(m_connection, messages(cerID)).append(autoNum, appendOf(lines, enclosure, merge), written);
}

} // namespace qm::vouchers
