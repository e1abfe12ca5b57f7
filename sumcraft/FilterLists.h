#pragma once

#include <QString>

// The comma lists of the report functions' filters: names and item names paired by position.
// Items keep their blanks.
namespace qm::sumcraft::FilterLists {

// Item n (from 1) of the list; empty below 1 and beyond the last item.
QString GetListItem(const QString& text, int n);
// The number of items: 0 for an empty text, otherwise the commas plus 1.
int CountListItems(const QString& text);

} // namespace qm::sumcraft::FilterLists
