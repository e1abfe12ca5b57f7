#pragma once

#include <QString>

class QWidget;

namespace qm::ui {

// Every message box of the system goes through here, so that a test can read each text shown and
// script each answer (see MessageHandler).
enum class Icon { None, Question, Exclamation, Information, Critical };
enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel };
enum class Answer { Ok, Cancel, Yes, No };

struct MessageRequest {
    QString text;
    QString caption;          // the application title unless the caller names another
    Icon icon = Icon::None;
    Buttons buttons = Buttons::Ok;
    Answer defaultAnswer = Answer::Ok;
};

// Shows a request and returns the answer. The default handler shows a modal QMessageBox.
class MessageHandler {
public:
    virtual ~MessageHandler() = default;
    virtual Answer show(const MessageRequest& request, QWidget* parent) = 0;
};

// Installs a handler (not owned) and returns the previous one; nullptr restores the default.
MessageHandler* setMessageHandler(MessageHandler* handler);

// The caption of message boxes that name none: "Tessaloon" in Quillmark, "Orvamesh" in Brenvio.
QString applicationTitle();
void setApplicationTitle(const QString& title);

Answer message(const QString& text, Icon icon = Icon::None, Buttons buttons = Buttons::Ok,
               Answer defaultAnswer = Answer::Ok, const QString& caption = {}, QWidget* parent = nullptr);

// The texts of unexpected and connection failures, built in one place.
QString errorText(int number, const QString& description);            // "错误: n - d"
QString connectionErrorText(int number, const QString& description);  // "数据连接错误:[n] d"

} // namespace qm::ui
