#pragma once

#include "platform/ui/Messages.h"

#include <QString>

#include <exception>

class QWidget;

namespace qm::vouchers {

// The message boxes of the voucher windows, through the shared message service.
void exclaim(const QString& text, QWidget* parent, const QString& caption = {});
void inform(const QString& text, QWidget* parent, const QString& caption = {});
// A question with Yes and No, No the default: true for Yes.
bool askYesNo(const QString& text, QWidget* parent);
// A failure whose handling no window states: the unexpected-error box, with the number and
// description of a database failure.
void unexpected(const std::exception& error, QWidget* parent);

} // namespace qm::vouchers
