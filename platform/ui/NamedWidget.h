#pragma once

#include <QString>

namespace qm::ui {

// Gives a control its documented name, by which handlers, settings and tests find it, and hands it
// back, so that a control is made, named and placed in one expression.
template <class W>
W* named(W* widget, const QString& name)
{
    widget->setObjectName(name);
    return widget;
}

} // namespace qm::ui
