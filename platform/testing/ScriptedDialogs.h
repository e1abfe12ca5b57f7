#pragma once

#include "platform/ui/Messages.h"

#include <QStringList>

#include <deque>
#include <optional>
#include <vector>

namespace qm::testing {

// The message service's handler for tests. While it lives it records every message box, file
// dialog and printer dialog that the code under test asks for and answers them from a script:
// each question (a box with more than the OK button), file dialog, printer dialog and input box takes the
// next step of the script, in order. Boxes with the OK button alone are answered OK and take no
// step. A question or dialog that the script does not answer, or answers with a step of another
// kind, fails the running test and gets the box's default answer (a dialog: cancelled), so a test
// never waits on a window that nobody will close. Steps left unused when it goes fail the test too.
// What a request runs once its box is shown (whenShown) runs before the answer.
// The program's printer returns to what it was when the handler goes.
class ScriptedDialogs final : public ui::MessageHandler {
public:
    ScriptedDialogs();
    ~ScriptedDialogs() override;
    ScriptedDialogs(const ScriptedDialogs&) = delete;
    ScriptedDialogs& operator=(const ScriptedDialogs&) = delete;

    // The next question is answered so; with `expectedText`, its text must contain that text.
    ScriptedDialogs& answer(ui::Answer answer, const QString& expectedText = {});
    ScriptedDialogs& chooseFile(const QString& path);
    ScriptedDialogs& chooseFiles(const QStringList& paths);
    ScriptedDialogs& cancelFile();
    ScriptedDialogs& choosePrinter(const QString& name);
    // The printer dialog's "Print to File (PDF)" with `path` named.
    ScriptedDialogs& choosePdfFile(const QString& path);
    ScriptedDialogs& cancelPrinter();
    // The next input box gets `text` typed and OK; with `expectedPrompt`, its prompt must contain that.
    ScriptedDialogs& typeText(const QString& text, const QString& expectedPrompt = {});
    ScriptedDialogs& cancelText();

    const std::vector<ui::MessageRequest>& messages() const { return m_messages; }
    QStringList texts() const;
    const std::vector<ui::FileRequest>& fileRequests() const { return m_files; }
    const std::vector<ui::PrinterRequest>& printerRequests() const { return m_printers; }
    const std::vector<ui::TextRequest>& textRequests() const { return m_texts; }
    std::size_t pendingSteps() const { return m_script.size(); }
    // Forgets what was shown; the script stays.
    void clearShown();

    ui::Answer show(const ui::MessageRequest& request, QWidget* parent) override;
    QStringList chooseFiles(const ui::FileRequest& request, QWidget* parent) override;
    std::optional<ui::PrinterChoice> choosePrinter(const ui::PrinterRequest& request, QWidget* parent) override;
    std::optional<QString> askText(const ui::TextRequest& request, QWidget* parent) override;

private:
    struct Step {
        enum Kind { Answer, Files, Printer, Text } kind;
        ui::Answer answer = ui::Answer::Ok;
        QString expectedText;
        QStringList files;
        std::optional<ui::PrinterChoice> printer;
        std::optional<QString> text;
    };
    std::optional<Step> take(Step::Kind kind, const QString& what);

    std::deque<Step> m_script;
    std::vector<ui::MessageRequest> m_messages;
    std::vector<ui::FileRequest> m_files;
    std::vector<ui::PrinterRequest> m_printers;
    std::vector<ui::TextRequest> m_texts;
    ui::MessageHandler* m_previous;
    std::optional<ui::PrinterChoice> m_printer;
};

} // namespace qm::testing
