#include "vouchers/common/VoucherMessages.h"

#include "platform/ui/HandlerGuard.h"

namespace qm::vouchers {

void exclaim(const QString& text, QWidget* parent, const QString& caption)
{
    ui::message(text, ui::Icon::Exclamation, ui::Buttons::Ok, ui::Answer::Ok, caption, parent);
}

void inform(const QString& text, QWidget* parent, const QString& caption)
{
    ui::message(text, ui::Icon::Information, ui::Buttons::Ok, ui::Answer::Ok, caption, parent);
}

bool askYesNo(const QString& text, QWidget* parent)
{
    return ui::message(text, ui::Icon::Question, ui::Buttons::YesNo, ui::Answer::No, {}, parent) == ui::Answer::Yes;
}

void unexpected(const std::exception& error, QWidget* parent)
{
    ui::showFailure(error, parent);
}

} // namespace qm::vouchers
