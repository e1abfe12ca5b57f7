/*
 * Ends a pick by setting SelOK and hiding the window, which stays alive so that the caller can
 * read the result. The find box's keys reach the same endings through an event filter, which
 * watchFindBox installs.
 */
#include "common/pickers/ChoicePicker.h"

#include "common/pickers/LookupList.h"
#include "platform/ui/Messages.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>

namespace qm::common {

void ChoicePicker::cmdOK_Click()
{
    if (!hasChoice()) {
        ui::message(LookupList::kNothingToChoose, ui::Icon::Information, ui::Buttons::Ok, ui::Answer::Ok, QStringLiteral("提示"),
                    this);
        return;
    }
    SelOK = true;
    hide();
}

void ChoicePicker::cmdCancel_Click()
{
    SelOK = false;
    hide();
}

void ChoicePicker::watchFindBox(QLineEdit& box, QWidget& list)
{
    m_findBox = &box;
    m_findList = &list;
    box.installEventFilter(this);
}

bool ChoicePicker::eventFilter(QObject* watched, QEvent* event)
{
    // m_findBox is null until watchFindBox runs, and both pointers are set together, so a match
    // here means m_findList is set too.
    if (watched == m_findBox && event->type() == QEvent::KeyPress) {
        const int key = virtualKey(*static_cast<QKeyEvent*>(event));
        if (key == kEscape) {
            cmdCancel_Click();
            return true;
        }
        if (key == kEnter) {
            m_findList->setFocus();
            return true;
        }
    }
    return common::PickerDialog::eventFilter(watched, event);
}

} // namespace qm::common
