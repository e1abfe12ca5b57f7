#pragma once

#include "core/DateText.h"
#include "core/NumberText.h"
#include "vouchers/common/VoucherMonth.h"

#include <QStringList>

namespace qm::vouchers {

// The month lists of the query and print dialogs: "2024-01" to "2024-12" for one year.
inline QStringList monthItems(int year)
{
    QStringList items;
    for (int m = 1; m <= 12; ++m)
        items << core::monthText(QDate(year, m, 1));
    return items;
}

// The month of an item: its first four characters are the year, its last two the month.
inline VoucherMonth monthOfItem(const QString& item)
{
    return {core::leadingWholeNumber(item.left(4)), core::leadingWholeNumber(item.right(2))};
}

} // namespace qm::vouchers
