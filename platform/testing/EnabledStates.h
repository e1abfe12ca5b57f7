#pragma once

#include <QString>

#include <initializer_list>

namespace qm::testing {

// The enabled states of widgets or actions, in their order, as "10101".
template <class Items>
QString enabledStates(const Items& items)
{
    QString out;
    for (const auto* item : items)
        out += item->isEnabled() ? u'1' : u'0';
    return out;
}

template <class Item>
QString enabledStates(std::initializer_list<Item*> items)
{
    return enabledStates<std::initializer_list<Item*>>(items);
}

} // namespace qm::testing
