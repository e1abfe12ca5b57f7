/*
 * Reads which of three radio buttons is checked and decides from that state and the record list
 * whether vouchers may be made.
 */
#include "assets/common/VoucherStates.h"

#include "assets/common/AssetRecordLists.h"
#include "platform/ui/Messages.h"

#include <QRadioButton>

namespace qm::assets {

std::optional<AssetCondition::Voucher> VoucherStates::chosen(QRadioButton* const (&buttons)[3])
{
    // The states stand in the order of the buttons, since the index of the checked button picks
    // its state; the two orders have to change together.
    const AssetCondition::Voucher states[] = {AssetCondition::Voucher::Unmade, AssetCondition::Voucher::MadeOpen,
                                              AssetCondition::Voucher::Posted};
    std::optional<AssetCondition::Voucher> state;
    for (int i = 0; i < 3; ++i)
        if (buttons[i]->isChecked())
            state = states[i];
    return state;
}

bool VoucherStates::mayMakeVouchers(QRadioButton* const (&buttons)[3], const ui::FlexGrid& records, QWidget* parent)
{
    const std::optional<AssetCondition::Voucher> state = chosen(buttons);
    if (state == AssetCondition::Voucher::Posted) {
        ui::message(QStringLiteral("不能对已记帐的记录再次做凭证。"), ui::Icon::None, ui::Buttons::Ok, ui::Answer::Ok, {},
                    parent);
        return false;
    }
    // Only MadeOpen reaches the question, with No as the default answer. With no button checked
    // the optional is empty and equals neither state, so the list alone decides.
    if (state == AssetCondition::Voucher::MadeOpen
        && ui::message(QStringLiteral("您真的要对已做过凭证的记录重新生成凭证吗？"), ui::Icon::Question, ui::Buttons::YesNo,
                       ui::Answer::No, {}, parent)
               != ui::Answer::Yes)
        return false;
    if (AssetRecordLists::isEmpty(records)) {
        ui::message(QStringLiteral("没有可做凭证的记录。"), ui::Icon::None, ui::Buttons::Ok, ui::Answer::Ok, {}, parent);
        return false;
    }
    return true;
}

} // namespace qm::assets
