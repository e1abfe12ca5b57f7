#include "assets/common/AssetVoucherCommand.h"

#include "core/WaitCursor.h"
#include "platform/db/DbError.h"
#include "platform/error/FailureText.h"
#include "vouchers/sheet/LineItemQuestions.h"
#include "platform/ui/Messages.h"

namespace qm::assets {

vouchers::WriteResult AssetVoucherCommand::run(AssetVoucherWriter& writer, std::vector<vouchers::VoucherLineDraft> lines,
                                               const AssetVoucherWriter::Stamp& stamp, QWidget* parent,
                                               vouchers::VoucherPickers& pickers)
{
    vouchers::WriteResult result;
    // Declined or nothing to write: refused with nothing more to show.
    result.result = common::StoreResult::refused(QString());
    if (lines.empty())
        return result;
    if (ui::message(writer.question(), ui::Icon::Exclamation, ui::Buttons::YesNo, ui::Answer::No, {}, parent) != ui::Answer::Yes)
        return result;
    // The items the lines' accounts demand (the cash-flow item of the bank account a purchase is
    // paid from): a voucher without them would never pass its audit. What the write will refuse
    // for the day (the account set's state, a later voucher of the month) is told first, before
    // answers it would throw away are asked for. A chart that cannot be read is told as a failed
    // write is.
    common::StoreResult asked;
    try {
        asked = writer.dateRefusal();
        if (asked)
            asked = vouchers::LineItemQuestions(writer.connection(), pickers).askAll(lines);
    } catch (const db::DbError& e) {
        asked = common::StoreResult::refused(error::numberedText(e.number(), e.description()));
    }
    if (!asked) {
        ui::message(asked.message, ui::Icon::Exclamation, ui::Buttons::Ok, ui::Answer::Ok, {}, parent);
        result.result = asked;
        return result;
    }

    {
        // The default pointer again before any message.
        const core::WaitCursor busy;
        result = writer.writeQuietly(std::move(lines), stamp);
    }
    if (!result.written()) {
        ui::message(result.result.message, ui::Icon::Exclamation, ui::Buttons::Ok, ui::Answer::Ok, {}, parent);
        return result;
    }
    ui::message(AssetVoucherWriter::writtenText(result), ui::Icon::Question, ui::Buttons::Ok, ui::Answer::Ok, {}, parent);
    return result;
}

} // namespace qm::assets
