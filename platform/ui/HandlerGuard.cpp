#include "platform/ui/HandlerGuard.h"

#include "platform/error/NumberedError.h"
#include "platform/error/Refusal.h"
#include "platform/ui/Messages.h"

#include <stdexcept>

namespace qm::ui {

namespace {

// The number the system has always shown for a value beyond what can be held.
constexpr int kOverflow = 6;

} // namespace

void showFailure(const std::exception& failure, QWidget* parent)
{
    if (const auto* refusal = dynamic_cast<const error::Refusal*>(&failure)) {
        message(refusal->message(), Icon::Exclamation, Buttons::Ok, Answer::Ok, {}, parent);
        return;
    }
    QString text;
    if (const auto* numbered = dynamic_cast<const error::NumberedError*>(&failure))
        text = errorText(numbered->number(), numbered->description());
    else if (dynamic_cast<const std::overflow_error*>(&failure))
        text = errorText(kOverflow, QStringLiteral("溢出"));
    else
        text = errorText(error::NumberedError::kUnspecified, QString::fromLocal8Bit(failure.what()));
    message(text, Icon::Critical, Buttons::Ok, Answer::Ok, {}, parent);
}

bool runGuarded(QWidget* parent, const std::function<void()>& handler)
{
    try {
        handler();
        return true;
    } catch (const std::exception& e) {
        showFailure(e, parent);
    }
    return false;
}

} // namespace qm::ui
