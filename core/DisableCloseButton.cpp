/*
 * Passes the window on to the platform's removeCloseCommand; a null window is ignored.
 */
#include "core/DisableCloseButton.h"

#include "platform/ui/CloseCommand.h"

#include <QWidget>

namespace qm::core {

void DisableCloseButton(QWidget* window)
{
    if (window)
        ui::removeCloseCommand(*window);
}

} // namespace qm::core
