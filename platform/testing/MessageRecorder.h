#pragma once

#include "platform/ui/Messages.h"

#include <QStringList>
#include <QVector>

namespace qm::testing {

// Records every message box the code under test shows and answers each with the same answer;
// restores the previous handler when it goes. For a script of different answers, or to fail on
// an unexpected question, see ScriptedDialogs.
class MessageRecorder : public ui::MessageHandler {
public:
    explicit MessageRecorder(ui::Answer answer = ui::Answer::Ok) : m_answer(answer), m_previous(ui::setMessageHandler(this)) {}
    ~MessageRecorder() override { ui::setMessageHandler(m_previous); }
    MessageRecorder(const MessageRecorder&) = delete;
    MessageRecorder& operator=(const MessageRecorder&) = delete;

    ui::Answer show(const ui::MessageRequest& request, QWidget*) override
    {
        shown << request;
        return m_answer;
    }

    QStringList texts() const
    {
        QStringList out;
        for (const ui::MessageRequest& r : shown)
            out << r.text;
        return out;
    }

    QVector<ui::MessageRequest> shown;

private:
    ui::Answer m_answer;
    ui::MessageHandler* m_previous;
};

} // namespace qm::testing
