#include "assets/common/AssetVoucherCommand.h"

#include "core/WaitCursor.h"
#include "platform/ui/Messages.h"

namespace qm::assets {

vouchers::WriteResult AssetVoucherCommand::run(AssetVoucherWriter& writer, std::vector<vouchers::VoucherLineDraft> lines,
                                               const AssetVoucherWriter::Stamp& stamp, QWidget* parent)
{
    vouchers::WriteResult result;
    // Declined or nothing to write: refused with nothing more to show.
    result.result = common::StoreResult::refused(QString());
    if (lines.empty())
        return result;
    if (ui::message(writer.question(), ui::Icon::Exclamation, ui::Buttons::YesNo, ui::Answer::No, {}, parent) != ui::Answer::Yes)
        return result;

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
