#pragma once

// The three voucher states the asset voucher windows restrict their record lists to ("未做凭证",
// "已做凭证未记帐", "已记帐") and what each allows when the clerk asks for vouchers.

#include "assets/common/AssetCondition.h"

class QRadioButton;
class QWidget;

namespace qm::ui {
class FlexGrid;
} // namespace qm::ui

namespace qm::assets {

class VoucherStates {
public:
    // The state of the checked one of the three buttons, in the order above; none when none is.
    static std::optional<AssetCondition::Voucher> chosen(QRadioButton* const (&buttons)[3]);
    // Whether the listed records may go into vouchers: never the posted ones, the vouchered ones
    // again only when the clerk confirms, and only when any is listed. Tells the clerk why not.
    static bool mayMakeVouchers(QRadioButton* const (&buttons)[3], const ui::FlexGrid& records, QWidget* parent);
};

} // namespace qm::assets
