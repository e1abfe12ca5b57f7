#pragma once

#include <QDate>
#include <QVector>

namespace qm::db {
class Connection;
}

namespace qm::vouchers {

// Puts the asset cards back to where the month's depreciation run found them when the month's
// depreciation voucher (number `cerID`, dated `cerDate`) is deleted, so that the month's
// depreciation can be run again; the history rows of that voucher are removed, those of earlier
// months stay. Runs inside the caller's transaction.
class DepreciationUndo {
public:
    DepreciationUndo(db::Connection& connection, int cerID, const QDate& cerDate);

    void run();

private:
    struct HistoryRow;
    struct Card;

    QVector<HistoryRow> history(const QDate& from);
    QVector<HistoryRow> voucherRows();
    QVector<Card> cards(const QDate& notDisposedFrom, bool firstPeriodOnly);
    void restore(const Card& card, double accumulated, double net, int periods, const QDate& lastDepreciation);

    db::Connection& m_connection;
    int m_cerID;
    QDate m_day;
    QDate m_m0;   // first day of the voucher's month
    QDate m_m1;   // first day of the month before
};

} // namespace qm::vouchers
