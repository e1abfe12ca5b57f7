/*
 * Clears the unsaved-work mark of each loaded window, then has the registry unload them all.
 */
#include "platform/testing/WindowCleanup.h"

#include "platform/ui/WindowRegistry.h"

namespace qm::testing {

void unloadEveryWindow()
{
    ui::WindowRegistry& registry = ui::WindowRegistry::instance();
    for (QWidget* w : registry.loadedWindows())
        ui::setUnsavedWork(*w, false);
    registry.unloadAll();
}

} // namespace qm::testing
