#pragma once

#include <QString>
#include <QStringList>

// The comma lists of the report functions' filters: names and item names paired by position.
// Items keep their blanks.
namespace qm::sumcraft::FilterLists {

// Item n (from 1) of the list; empty below 1 and beyond the last item.
QString GetListItem(const QString& text, int n);
// The number of items: 0 for an empty text, otherwise the commas plus 1.
int CountListItems(const QString& text);
// Every item in order, the text split once: none for an empty text. A caller walking a list
// takes its items from here, since each GetListItem splits the whole text again.
QStringList ListItems(const QString& text);

} // namespace qm::sumcraft::FilterLists
