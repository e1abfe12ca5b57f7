/*
 * Wraps ui::message with fixed icons, buttons and default answers for the report windows. Only
 * confirmed and shown return a result; the others just tell the user something.
 */
#include "reports/common/Prompts.h"

#include "platform/ui/Messages.h"

namespace qm::reports {

void tell(const QString& text, QWidget* parent)
{
    ui::message(text, ui::Icon::None, ui::Buttons::Ok, ui::Answer::Ok, {}, parent);
}

void warn(const QString& text, QWidget* parent)
{
    ui::message(text, ui::Icon::Exclamation, ui::Buttons::Ok, ui::Answer::Ok, {}, parent);
}

bool confirmed(const QString& question, QWidget* parent)
{
    // Any answer other than Yes counts as a refusal.
    return ui::message(question, ui::Icon::Question, ui::Buttons::YesNo, ui::Answer::No, {}, parent) == ui::Answer::Yes;
}

bool shown(const common::StoreResult& result, QWidget* parent)
{
    // Success and a refusal without text open no box, yet the caller still gets the outcome below.
    if (!result && !result.message.isEmpty())
        ui::message(result.message, result.icon, ui::Buttons::Ok, ui::Answer::Ok,
                    result.icon == ui::Icon::Information ? QStringLiteral("提示") : QString(), parent);
    return result.ok;
}

void showNotice(const RunNotice& notice, QWidget* parent)
{
    ui::message(notice.text, notice.icon, ui::Buttons::Ok, ui::Answer::Ok, notice.caption, parent);
}

QString missingBookText(const QString& book)
{
    return QStringLiteral("模板册名<") + book + QStringLiteral(">不存在，请进行编辑检查。");
}

} // namespace qm::reports
