#pragma once

// A card window (change, disposal, detail) opened on one card and shown modally.

#include "platform/ui/WindowRegistry.h"

#include <QString>

namespace qm::assets {

template <class W>
void showCardWindow(const QString& number)
{
    W& window = ui::form<W>();
    window.openFor(number);
    ui::showModal(window);
}

} // namespace qm::assets
