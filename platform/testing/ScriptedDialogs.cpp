/*
 * Answers the program's dialogs from a queue of steps that the test fills beforehand. The builder
 * methods append steps and return the object for chaining; the handler methods record the request,
 * then draw the front step through take(). Construction installs the object as the message
 * handler, and destruction puts the former handler and printer back and reports what is left in
 * the queue. Handlers therefore nest and must go in reverse order of their making.
 */
#include "platform/testing/ScriptedDialogs.h"

#include <gtest/gtest.h>

namespace qm::testing {

namespace {

const char* kindName(int kind)
{
    // Indexed by Step::Kind, so the order must follow that enum: Answer is 0, Files 1, Printer 2
    // and Text 3. A new kind needs its name here at the same position.
    static const char* const names[] = {"an answer to a question", "a file choice", "a printer choice", "a typed text"};
    return names[kind];
}

} // namespace

ScriptedDialogs::ScriptedDialogs() : m_previous(ui::setMessageHandler(this)), m_printer(ui::programPrinter())
{
}

ScriptedDialogs::~ScriptedDialogs()
{
    ui::setMessageHandler(m_previous);
    // A printer chosen in the script was the program's for this test only.
    ui::setProgramPrinter(m_printer);
    for (const Step& step : m_script)
        ADD_FAILURE() << "The dialog script kept a step nobody asked for: " << kindName(step.kind) << ' '
                      << step.expectedText.toStdString();
}

ScriptedDialogs& ScriptedDialogs::answer(ui::Answer answer, const QString& expectedText)
{
    m_script.push_back({Step::Answer, answer, expectedText, {}, {}, {}});
    return *this;
}

ScriptedDialogs& ScriptedDialogs::chooseFile(const QString& path)
{
    return chooseFiles(QStringList{path});
}

ScriptedDialogs& ScriptedDialogs::chooseFiles(const QStringList& paths)
{
    m_script.push_back({Step::Files, ui::Answer::Ok, {}, paths, {}, {}});
    return *this;
}

ScriptedDialogs& ScriptedDialogs::cancelFile()
{
    // An empty list stands for a cancelled dialog, the same value the handler returns when the
    // script has no fitting step.
    return chooseFiles({});
}

ScriptedDialogs& ScriptedDialogs::choosePrinter(const QString& name)
{
    m_script.push_back({Step::Printer, ui::Answer::Ok, {}, {}, ui::PrinterChoice{name, QString()}, {}});
    return *this;
}

ScriptedDialogs& ScriptedDialogs::choosePdfFile(const QString& path)
{
    m_script.push_back({Step::Printer, ui::Answer::Ok, {}, {}, ui::PrinterChoice{QString(), path}, {}});
    return *this;
}

ScriptedDialogs& ScriptedDialogs::cancelPrinter()
{
    // The missing choice is what marks a cancel; a chosen printer or PDF path fills it.
    m_script.push_back({Step::Printer, ui::Answer::Ok, {}, {}, std::nullopt, {}});
    return *this;
}

ScriptedDialogs& ScriptedDialogs::typeText(const QString& text, const QString& expectedPrompt)
{
    m_script.push_back({Step::Text, ui::Answer::Ok, expectedPrompt, {}, {}, text});
    return *this;
}

ScriptedDialogs& ScriptedDialogs::cancelText()
{
    m_script.push_back({Step::Text, ui::Answer::Cancel, {}, {}, {}, std::nullopt});
    return *this;
}

QStringList ScriptedDialogs::texts() const
{
    QStringList out;
    for (const auto& m : m_messages)
        out.append(m.text);
    return out;
}

void ScriptedDialogs::clearShown()
{
    m_messages.clear();
    m_files.clear();
    m_printers.clear();
    m_texts.clear();
}

// Removes and returns the front step if it is of the wanted kind. Otherwise it fails the test and
// returns nothing, and the caller falls back to a cancel or the default answer.
std::optional<ScriptedDialogs::Step> ScriptedDialogs::take(Step::Kind kind, const QString& what)
{
    if (m_script.empty()) {
        ADD_FAILURE() << "Unanswered: " << what.toStdString() << " (the dialog script has no step for it)";
        return std::nullopt;
    }
    // A step of another kind stays in the queue. With a file step before an answer step, a
    // question gets its default answer, and the file step still waits for the next file dialog.
    if (m_script.front().kind != kind) {
        ADD_FAILURE() << "Unanswered: " << what.toStdString() << " (the next step of the dialog script is "
                      << kindName(m_script.front().kind) << ')';
        return std::nullopt;
    }
    Step step = m_script.front();
    m_script.pop_front();
    return step;
}

ui::Answer ScriptedDialogs::show(const ui::MessageRequest& request, QWidget*)
{
    // Recorded before whenShown runs, so a box opened from within that callback is listed after
    // this one. Such a nested box also takes its step first, since this one draws from the script
    // further down.
    m_messages.push_back(request);
    // What the shown box would do, before the user answers it.
    if (request.whenShown)
        request.whenShown();
    if (request.buttons == ui::Buttons::Ok)
        return ui::Answer::Ok;
    const auto step = take(Step::Answer, QStringLiteral("the question \"%1\"").arg(request.text));
    if (!step)
        return request.defaultAnswer;
    // An expected text that was left out is empty and matches every question. A mismatch fails the
    // test, yet the step is used up and its answer given, so the following steps keep their
    // places.
    if (!request.text.contains(step->expectedText))
        ADD_FAILURE() << "The question \"" << request.text.toStdString() << "\" came where the script expected \""
                      << step->expectedText.toStdString() << '"';
    return step->answer;
}

QStringList ScriptedDialogs::chooseFiles(const ui::FileRequest& request, QWidget*)
{
    m_files.push_back(request);
    const auto step = take(Step::Files, QStringLiteral("a file dialog \"%1\"").arg(request.caption));
    return step ? step->files : QStringList();
}

std::optional<ui::PrinterChoice> ScriptedDialogs::choosePrinter(const ui::PrinterRequest& request, QWidget*)
{
    m_printers.push_back(request);
    const auto step = take(Step::Printer, QStringLiteral("a printer dialog"));
    return step ? step->printer : std::nullopt;
}

std::optional<QString> ScriptedDialogs::askText(const ui::TextRequest& request, QWidget*)
{
    m_texts.push_back(request);
    const auto step = take(Step::Text, QStringLiteral("the input box \"%1\"").arg(request.prompt));
    if (!step)
        return std::nullopt;
    if (!request.prompt.contains(step->expectedText))
        ADD_FAILURE() << "The input box \"" << request.prompt.toStdString() << "\" came where the script expected \""
                      << step->expectedText.toStdString() << '"';
    // An empty typed text is still a value here, distinct from the nullopt of a cancelled box.
    return step->text;
}

} // namespace qm::testing
