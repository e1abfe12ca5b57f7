#include "reports/common/Prompts.h"

#include "platform/ui/Messages.h"

namespace qm::reports {

void warn(const QString& text, QWidget* parent)
{
    ui::message(text, ui::Icon::Exclamation, ui::Buttons::Ok, ui::Answer::Ok, {}, parent);
}

bool confirmed(const QString& question, QWidget* parent)
{
    return ui::message(question, ui::Icon::Question, ui::Buttons::YesNo, ui::Answer::No, {}, parent) == ui::Answer::Yes;
}

} // namespace qm::reports
