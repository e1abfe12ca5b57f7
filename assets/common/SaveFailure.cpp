#include "assets/common/SaveFailure.h"

#include "platform/error/NumberedError.h"
#include "platform/error/Refusal.h"
#include "platform/ui/Messages.h"

namespace qm::assets {

void showSaveFailure(const std::exception& failure, QWidget* parent)
{
    if (const auto* refusal = dynamic_cast<const error::Refusal*>(&failure)) {
        ui::message(refusal->message(), ui::Icon::Exclamation, ui::Buttons::Ok, ui::Answer::Ok, {}, parent);
        return;
    }
    int number = error::NumberedError::kUnspecified;
    QString description = QString::fromLocal8Bit(failure.what());
    if (const auto* numbered = dynamic_cast<const error::NumberedError*>(&failure)) {
        number = numbered->number();
        description = numbered->description();
    }
    ui::message(QStringLiteral("错误") + QString::number(number) + QStringLiteral(":") + description,
                ui::Icon::Critical, ui::Buttons::Ok, ui::Answer::Ok, {}, parent);
}

} // namespace qm::assets
