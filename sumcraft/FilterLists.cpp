#include "sumcraft/FilterLists.h"

#include <QStringList>

namespace qm::sumcraft::FilterLists {

QString GetListItem(const QString& text, int n)
{
    const QStringList items = text.split(u',');
    return n >= 1 && n <= items.size() ? items.at(n - 1) : QString();
}

int CountListItems(const QString& text)
{
    return text.isEmpty() ? 0 : static_cast<int>(text.count(u',')) + 1;
}

} // namespace qm::sumcraft::FilterLists
