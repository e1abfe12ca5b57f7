/*
 * Splits comma-separated filter texts by position and keeps empty items, so "a,,b" counts three
 * and its second item is an empty string.
 */
#include "sumcraft/FilterLists.h"

namespace qm::sumcraft::FilterLists {

QString GetListItem(const QString& text, int n)
{
    return n >= 1 ? ListItems(text).value(n - 1) : QString();
}

int CountListItems(const QString& text)
{
    return text.isEmpty() ? 0 : static_cast<int>(text.count(u',')) + 1;
}

QStringList ListItems(const QString& text)
{
    return text.isEmpty() ? QStringList() : text.split(u',');
}

} // namespace qm::sumcraft::FilterLists
