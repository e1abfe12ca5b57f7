/*
 * Fixes the icon, buttons and default answer for each kind of voucher message and shows it through
 * ui::message.
 */
#include "vouchers/common/VoucherMessages.h"

#include "platform/db/DbError.h"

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
    // Only an explicit Yes gives true; whatever else comes back counts as No.
    return ui::message(text, ui::Icon::Question, ui::Buttons::YesNo, ui::Answer::No, {}, parent) == ui::Answer::Yes;
}

void unexpected(const std::exception& error, QWidget* parent)
{
    // A cast to a pointer gives nullptr instead of throwing when the error is not a database one;
    // that error is then shown with number 0 and its what() text.
    const auto* db = dynamic_cast<const db::DbError*>(&error);
    const QString text = db ? ui::errorText(db->number(), db->description())
                            : ui::errorText(0, QString::fromLocal8Bit(error.what()));
    ui::message(text, ui::Icon::Critical, ui::Buttons::Ok, ui::Answer::Ok, {}, parent);
}

} // namespace qm::vouchers
