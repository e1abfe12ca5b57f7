#pragma once

// The first day of the first month of the book year that is still open for vouchers: a vouchered
// asset record dated before it lies in a closed month (posted). Read once when a window loads.

#include <QDate>

namespace qm::db {
class Connection;
} // namespace qm::db

namespace qm::assets {

struct FirstOpenDate {
    QDate date;
    bool yearClosed = false; // every month closed: the date is 31 December
};

// From the period row of `connection`, in the book year `year`.
FirstOpenDate firstOpenDate(db::Connection& connection, int year);

// The same for the shared connection and the business date's year; a closed year is told to the
// user ("本年已结帐,不能制作凭证!").
QDate GetFirstVoucherDate();

} // namespace qm::assets
