#pragma once

// The asset windows' voucher command: the writer's question asked, the day judged, then the items
// the lines' accounts demand, the voucher written with the hourglass on, and what came back told:
// the refusal, or the number of the voucher written.

#include "assets/common/AssetVoucherWriter.h"
#include "vouchers/common/VoucherPickers.h"

class QWidget;

namespace qm::assets {

class AssetVoucherCommand {
public:
    // No line: nothing asked, nothing written. Otherwise asks, then writes: the result names the
    // voucher written, or holds the refusal (empty when the user declined).
    static vouchers::WriteResult run(AssetVoucherWriter& writer, std::vector<vouchers::VoucherLineDraft> lines,
                                     const AssetVoucherWriter::Stamp& stamp, QWidget* parent,
                                     vouchers::VoucherPickers& pickers = vouchers::defaultVoucherPickers());
};

} // namespace qm::assets
