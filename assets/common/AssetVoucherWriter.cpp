/*
 * Builds a voucher draft from an asset window's lines and writes it together with the caller's
 * stamp, so that both are kept or neither is. The short writeQuietly supplies the business date
 * and the signed-in user, and the long one does the work. dateRefusal puts the date question to
 * the same VoucherWriter with the same messages, so a refusal given early reads like one given by
 * the write. Database errors and refusals thrown during the write come back as a refused result
 * instead of leaving the function.
 */
#include "assets/common/AssetVoucherWriter.h"

#include "core/SignInContext.h"
#include "core/UserStamp.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Transaction.h"
#include "platform/error/FailureText.h"

namespace qm::assets {

const QString AssetVoucherWriter::kMovementWarning = QStringLiteral("生成凭证后，固定资产记录关键信息不可修改和删除，请慎重！");
const QString AssetVoucherWriter::kDepreciationWarning = QStringLiteral("生成凭证后，固定资产及折旧信息不可修改和删除！");

const vouchers::WriterMessages& AssetVoucherWriter::messages()
{
    // Built on the first call and shared afterwards, so the returned reference stays valid for the
    // life of the program.
    static const vouchers::WriterMessages m = [] {
        vouchers::WriterMessages w = vouchers::WriterMessages::entry();
        w.period = core::PeriodMessages::vouchers();
        w.laterDateLead = QStringLiteral("存在比此日期大的凭证日期 [");
        w.laterDateTail = QStringLiteral(" ]， 请重新选择日期!");
        w.unbalanced = QStringLiteral("借贷不平!");
        return w;
    }();
    return m;
}

QString AssetVoucherWriter::question() const
{
    return m_warning + QStringLiteral("\n\n") + QString(15, u' ') + QStringLiteral("是否继续？");
}

common::StoreResult AssetVoucherWriter::dateRefusal() const
{
    return vouchers::VoucherWriter(m_connection, messages()).dateCheck(gWorkDate);
}

QString AssetVoucherWriter::writtenText(const vouchers::WriteResult& written)
{
    return QStringLiteral("成功生成 < %1 > 号凭证!").arg(written.cerID);
}

vouchers::WriteResult AssetVoucherWriter::writeQuietly(std::vector<vouchers::VoucherLineDraft> lines, const Stamp& stamp)
{
    return writeQuietly(std::move(lines), stamp, gWorkDate, core::userStamp(gUserCode, gUserName));
}

vouchers::WriteResult AssetVoucherWriter::writeQuietly(std::vector<vouchers::VoucherLineDraft> lines, const Stamp& stamp,
                                                       const QDate& date, const QString& maker)
{
    vouchers::VoucherDraft draft;
    draft.CerDate = date;
    draft.ZhiDan = maker;
    // A line of 0.00 stays in the window's grid but not in the voucher, whose audit would refuse
    // it; it leaves its number free.
    for (std::size_t i = 0; i < lines.size(); ++i) {
        vouchers::VoucherLineDraft& line = lines[i];
        line.Summary = line.Summary.trimmed();
        // Numbering comes before the zero lines are dropped: of three unnumbered lines whose
        // second is 0.00, the voucher keeps 1 and 3. A number the caller has set is kept.
        line.RowsCount = line.RowsCount.value_or(int(i) + 1);
        if (!line.noAmount())
            draft.lines.push_back(std::move(line));
    }

    vouchers::WriteResult result;
    try {
        db::Transaction tx(m_connection, db::Transaction::WriteLock);
        result = vouchers::VoucherWriter(m_connection, messages()).add(draft);
        if (result.written()) {
            // An empty stamp counts as success. A refused one returns before the commit, and the
            // result is cleared first so that it can't name a voucher that was not kept.
            if (const common::StoreResult stamped = stamp ? stamp(result) : common::StoreResult::done(); !stamped) {
                result = {};
                result.result = stamped;
                return result;
            }
            tx.commit();
        }
    } catch (const db::DbError& e) {
        // The add may already have filled the result when the stamp or the commit throws, so it is
        // emptied before the refusal goes in.
        result = {};
        result.result = common::StoreResult::refused(error::numberedText(e.number(), e.description()));
    } catch (const error::Refusal& e) {
        result = {};
        result.result = common::StoreResult::refused(e.message());
    }
    return result;
}

} // namespace qm::assets
