#pragma once

// Real message boxes, modal over their parent as the program's own are, each closed a moment after
// it came up, as the user closes them: a window's activation handler sees them come and go. Each
// notes whether `window` had been drawn when its box came.

#include "platform/ui/Messages.h"

#include <QDialog>
#include <QEvent>
#include <QList>
#include <QObject>
#include <QStringList>
#include <QTimer>
#include <QWidget>

namespace qm::testing {

class ClosedBoxes final : public ui::MessageHandler {
public:
    explicit ClosedBoxes(QWidget& window) : m_previous(ui::setMessageHandler(this)) { window.installEventFilter(&m_paints); }
    ~ClosedBoxes() override { ui::setMessageHandler(m_previous); }
    ClosedBoxes(const ClosedBoxes&) = delete;
    ClosedBoxes& operator=(const ClosedBoxes&) = delete;

    ui::Answer show(const ui::MessageRequest& request, QWidget* parent) override
    {
        texts << request.text;
        drawnFirst << (m_paints.count > 0);
        QDialog box(parent);
        box.setModal(true);
        QTimer::singleShot(20, &box, &QDialog::accept);
        box.exec();
        if (request.buttons == ui::Buttons::YesNo || request.buttons == ui::Buttons::YesNoCancel)
            return question;
        return ui::Answer::Ok;
    }

    QStringList texts;
    QList<bool> drawnFirst;
    ui::Answer question = ui::Answer::Yes; // the answer to every question

private:
    struct Paints : QObject {
        bool eventFilter(QObject*, QEvent* e) override
        {
            count += e->type() == QEvent::Paint;
            return false;
        }
        int count = 0;
    } m_paints;
    ui::MessageHandler* m_previous;
};

} // namespace qm::testing
