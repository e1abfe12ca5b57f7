/*
 * Removes one voucher's depreciation runs from GDZCzhejiu and sets its cards in GDZCDJB back to
 * what they held before the earliest of those runs. laterRuns and disposedCards only read; run
 * does the writing and does not call them, so the caller has to ask them first. All three start
 * from voucherRows, which selects by the voucher stamp and finds nothing once run has deleted the
 * rows.
 */
#include "vouchers/posting/DepreciationUndo.h"

#include "core/Money.h"
#include "core/StoredAmount.h"
#include "platform/db/Connection.h"

#include <QHash>
#include <QSet>
#include <QString>

#include <algorithm>

namespace qm::vouchers {

// Amounts as they stood after the run: LJZJ already includes ZheJiuJE and JZ is already reduced by
// it, so one row is enough to work back to the earlier values.
struct DepreciationUndo::HistoryRow {
    QDate ZheJiuRQ;
    core::Money ZheJiuJE;
    core::Money LJZJ;
    core::Money JZ;
};

namespace {

constexpr int kWorkloadMethod = 2;

// The day of the month does not matter: 2024-03-15 and 2024-03-31 both give 2024-02-29.
QDate lastDayBefore(const QDate& date)
{
    return QDate(date.year(), date.month(), 1).addDays(-1);
}

} // namespace

DepreciationUndo::DepreciationUndo(db::Connection& connection, const VoucherStamp& stamp)
    : m_connection(connection), m_stamp(stamp)
{
}

DepreciationUndo::CardRows DepreciationUndo::voucherRows()
{
    CardRows rows;
    // The ORDER BY puts each card's earliest run first in its vector. A key appears only when a
    // row is pushed, so no vector is empty and first() can be called on it.
    for (db::RowSet rs = m_connection.query(QStringLiteral("SELECT BianHao, ZheJiuRQ, ZheJiuJE, LJZJ, JZ FROM GDZCzhejiu "
                                                           "WHERE ")
                                                + VoucherStamp::condition() + QStringLiteral(" ORDER BY ZheJiuRQ"),
                                            m_stamp.params());
         !rs.eof(); rs.moveNext())
        rows[rs.text(QStringLiteral("BianHao")).trimmed()].push_back(
            {rs.date(QStringLiteral("ZheJiuRQ")), core::storedAmount(rs, QStringLiteral("ZheJiuJE")),
             core::storedAmount(rs, QStringLiteral("LJZJ")), core::storedAmount(rs, QStringLiteral("JZ"))});
    return rows;
}

int DepreciationUndo::laterRuns()
{
    const CardRows rows = voucherRows();
    if (rows.isEmpty())
        return 0;
    QDate earliest = rows.first().first().ZheJiuRQ;
    for (const QVector<HistoryRow>& card : rows)
        earliest = std::min(earliest, card.first().ZheJiuRQ);
    QSet<QDate> later;
    // The date here is a coarse filter over all cards; the loop compares with each card's own
    // first run. If card A starts in January and card B in March, a February run of B is fetched
    // but not counted.
    for (db::RowSet rs = m_connection.query(QStringLiteral("SELECT BianHao, ZheJiuRQ, PingZhengHao, PingZhengRQ "
                                                           "FROM GDZCzhejiu WHERE ZheJiuRQ > ?"),
                                            {earliest});
         !rs.eof(); rs.moveNext()) {
        const auto card = rows.constFind(rs.text(QStringLiteral("BianHao")).trimmed());
        const QDate run = rs.date(QStringLiteral("ZheJiuRQ"));
        if (card != rows.constEnd() && run > card->first().ZheJiuRQ
            && !m_stamp.matches(rs.value(QStringLiteral("PingZhengHao")), rs.date(QStringLiteral("PingZhengRQ"))))
            later.insert(run);
    }
    return static_cast<int>(later.size());
}

QStringList DepreciationUndo::disposedCards()
{
    const CardRows rows = voucherRows();
    QStringList out;
    if (rows.isEmpty())
        return out;
    for (db::RowSet rs = m_connection.query(QStringLiteral("SELECT DISTINCT trim(BianHao) AS BianHao FROM GDZCjianshao "
                                                           "ORDER BY 1"));
         !rs.eof(); rs.moveNext())
        if (rows.contains(rs.text(QStringLiteral("BianHao"))))
            out << rs.text(QStringLiteral("BianHao"));
    return out;
}

void DepreciationUndo::run()
{
    const CardRows rows = voucherRows();
    if (rows.isEmpty())
        return;
    // Comes after voucherRows, which needs these rows, and before the max() query, which must see
    // only the runs that remain.
    m_connection.execute(QStringLiteral("DELETE FROM GDZCzhejiu WHERE ") + VoucherStamp::condition(), m_stamp.params());

    // The run the card falls back on: its latest row that stays.
    QHash<QString, QDate> lastRun;
    for (db::RowSet rs = m_connection.query(QStringLiteral("SELECT BianHao, max(ZheJiuRQ) AS LastRun FROM GDZCzhejiu "
                                                           "GROUP BY BianHao"));
         !rs.eof(); rs.moveNext()) {
        // Numbers that differ only in padding form separate groups in the query and are merged
        // here, keeping the later date.
        QDate& last = lastRun[rs.text(QStringLiteral("BianHao")).trimmed()];
        last = std::max(last, rs.date(QStringLiteral("LastRun")));
    }

    for (db::RowSet rs = m_connection.query(QStringLiteral("SELECT BianHao, ZheJiuFF, RZYiTiZJQJS, RZkaishiSYRQ "
                                                           "FROM GDZCDJB ORDER BY BianHao"));
         !rs.eof(); rs.moveNext()) {
        const QString number = rs.text(QStringLiteral("BianHao"));
        const auto card = rows.constFind(number.trimmed());
        if (card == rows.constEnd())
            continue;
        // The earliest removed run holds what the card was before the voucher's runs.
        const HistoryRow& earliest = card->first();
        // One period per removed row: 14 periods less 3 rows leaves 11.
        const int periods = std::max(0, rs.integer(QStringLiteral("RZYiTiZJQJS")) - static_cast<int>(card->size()));
        QDate depreciated = lastRun.value(number.trimmed());
        if (!depreciated.isValid())
            depreciated = periods == 0 ? rs.date(QStringLiteral("RZkaishiSYRQ")) : lastDayBefore(earliest.ZheJiuRQ);
        // With ZheJiuJE 100, LJZJ 1300 and JZ 8700 the card returns to 1200 accumulated and 8800
        // net.
        const core::Money accumulatedBefore = earliest.LJZJ - earliest.ZheJiuJE;
        const core::Money netBefore = earliest.JZ + earliest.ZheJiuJE;
        m_connection.execute(QStringLiteral("UPDATE GDZCDJB SET LeiJiZJ = ?, JingZhi = ?, RZYiTiZJQJS = ?, ZheJiuRQ = ? "
                                            "WHERE BianHao = ?"),
                             {accumulatedBefore.toDouble(), netBefore.toDouble(), periods, depreciated, number});
        // The run locked the workload of its month; the rows themselves are the user's input and stay.
        if (rs.integer(QStringLiteral("ZheJiuFF")) != kWorkloadMethod)
            continue;
        // A set, so two runs in one month unlock it once; March covers 1 March up to, but not
        // including, 1 April.
        QSet<QDate> months;
        for (const HistoryRow& removed : *card)
            months.insert(QDate(removed.ZheJiuRQ.year(), removed.ZheJiuRQ.month(), 1));
        for (const QDate& month : months)
            m_connection.execute(QStringLiteral("UPDATE GDZCgzl SET Lock = 0 WHERE trim(BianHao) = ? AND RiQi >= ? "
                                                "AND RiQi < ?"),
                                 {number.trimmed(), month, month.addMonths(1)});
    }
}

} // namespace qm::vouchers
