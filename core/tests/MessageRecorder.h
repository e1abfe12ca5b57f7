#pragma once

#include "platform/ui/Messages.h"

#include <QVector>

// Records every message the code under test shows and answers each with a scripted answer;
// restores the previous handler when it goes.
class MessageRecorder : public qm::ui::MessageHandler {
public:
    explicit MessageRecorder(qm::ui::Answer answer = qm::ui::Answer::Ok)
        : m_answer(answer), m_previous(qm::ui::setMessageHandler(this))
    {
    }
    ~MessageRecorder() override { qm::ui::setMessageHandler(m_previous); }
    MessageRecorder(const MessageRecorder&) = delete;
    MessageRecorder& operator=(const MessageRecorder&) = delete;

    qm::ui::Answer show(const qm::ui::MessageRequest& request, QWidget*) override
    {
        shown << request;
        return m_answer;
    }

    QVector<qm::ui::MessageRequest> shown;

private:
    qm::ui::Answer m_answer;
    qm::ui::MessageHandler* m_previous;
};
