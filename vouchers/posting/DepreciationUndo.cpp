#include "vouchers/posting/DepreciationUndo.h"

#include "core/Rounding.h"
#include "platform/db/Connection.h"

#include <QSet>
#include <QString>
#include <QVector>

namespace qm::vouchers {

struct DepreciationUndo::HistoryRow {
    QString BianHao;      // trimmed
    QDate ZheJiuRQ;
    double ZheJiuJE = 0;
    double LJZJ = 0;
    double JZ = 0;
};

struct DepreciationUndo::Card {
    QString BianHao;      // as stored
    int ZheJiuFF = 0;
    int RZYiTiZJQJS = 0;
    QDate RZkaishiSYRQ;
};

namespace {

constexpr int kWorkloadMethod = 2;

double cents(double amount)
{
    return core::roundHalfAwayFromZero(amount, 2);
}

template <class Row>
const Row* firstOf(const QVector<Row>& rows, const QString& bianHao)
{
    for (const Row& r : rows)
        if (r.BianHao == bianHao.trimmed())
            return &r;
    return nullptr;
}

} // namespace

DepreciationUndo::DepreciationUndo(db::Connection& connection, int cerID, const QDate& cerDate)
    : m_connection(connection), m_cerID(cerID), m_day(cerDate), m_m0(cerDate.year(), cerDate.month(), 1),
      m_m1(m_m0.addMonths(-1))
{
}

QVector<DepreciationUndo::HistoryRow> DepreciationUndo::history(const QDate& from)
{
    QVector<HistoryRow> rows;
    for (db::RowSet rs = m_connection.query(QStringLiteral("SELECT BianHao, ZheJiuRQ, ZheJiuJE, LJZJ, JZ FROM GDZCzhejiu "
                                                           "WHERE ZheJiuRQ >= ? ORDER BY ZheJiuRQ DESC"),
                                            {from});
         !rs.eof(); rs.moveNext())
        rows.push_back({rs.text(QStringLiteral("BianHao")).trimmed(), rs.date(QStringLiteral("ZheJiuRQ")),
                        rs.number(QStringLiteral("ZheJiuJE")), rs.number(QStringLiteral("LJZJ")),
                        rs.number(QStringLiteral("JZ"))});
    return rows;
}

QVector<DepreciationUndo::HistoryRow> DepreciationUndo::voucherRows()
{
    QVector<HistoryRow> rows;
    for (db::RowSet rs = m_connection.query(QStringLiteral("SELECT BianHao, ZheJiuRQ, ZheJiuJE, LJZJ, JZ FROM GDZCzhejiu "
                                                           "WHERE PingZhengRQ >= ? AND PingZhengRQ < ? "
                                                           "AND PingZhengHao = ?"),
                                            {m_day, m_day.addDays(1), m_cerID});
         !rs.eof(); rs.moveNext())
        rows.push_back({rs.text(QStringLiteral("BianHao")).trimmed(), rs.date(QStringLiteral("ZheJiuRQ")),
                        rs.number(QStringLiteral("ZheJiuJE")), rs.number(QStringLiteral("LJZJ")),
                        rs.number(QStringLiteral("JZ"))});
    return rows;
}

QVector<DepreciationUndo::Card> DepreciationUndo::cards(const QDate& notDisposedFrom, bool firstPeriodOnly)
{
    QString sql = QStringLiteral("SELECT c.BianHao, c.ZheJiuFF, c.RZYiTiZJQJS, c.RZkaishiSYRQ FROM GDZCDJB c "
                                 "WHERE c.ZheJiuRQ >= ? AND NOT EXISTS (SELECT 1 FROM GDZCjianshao j "
                                 "WHERE trim(j.BianHao) = trim(c.BianHao) AND j.JianShaoRQ >= ?)");
    if (firstPeriodOnly)
        sql += QStringLiteral(" AND c.RZYiTiZJQJS = 1");
    QVector<Card> out;
    for (db::RowSet rs = m_connection.query(sql + QStringLiteral(" ORDER BY c.BianHao"), {m_m0, notDisposedFrom});
         !rs.eof(); rs.moveNext())
        out.push_back({rs.text(QStringLiteral("BianHao")), rs.integer(QStringLiteral("ZheJiuFF")),
                       rs.integer(QStringLiteral("RZYiTiZJQJS")), rs.date(QStringLiteral("RZkaishiSYRQ"))});
    return out;
}

void DepreciationUndo::restore(const Card& card, double accumulated, double net, int periods, const QDate& lastDepreciation)
{
    m_connection.execute(QStringLiteral("UPDATE GDZCDJB SET LeiJiZJ = ?, JingZhi = ?, RZYiTiZJQJS = ?, ZheJiuRQ = ? "
                                        "WHERE BianHao = ?"),
                         {cents(accumulated), cents(net), periods, lastDepreciation, card.BianHao});
    // The workload of the undone month is released for the next run; the rows themselves are
    // the user's input and stay.
    if (card.ZheJiuFF == kWorkloadMethod)
        m_connection.execute(QStringLiteral("UPDATE GDZCgzl SET Lock = 0 WHERE trim(BianHao) = ? AND RiQi >= ?"),
                             {card.BianHao.trimmed(), m_m0});
}

void DepreciationUndo::run()
{
    // Assets whose first depreciation is undone go back to their start of use.
    QSet<QString> restored;
    const QVector<HistoryRow> h1 = history(m_m0);
    for (const Card& card : cards(m_m0, true)) {
        if (const HistoryRow* row = firstOf(h1, card.BianHao)) {
            restore(card, row->LJZJ - row->ZheJiuJE, row->JZ + row->ZheJiuJE, 0, card.RZkaishiSYRQ);
            restored.insert(card.BianHao);
        }
    }

    const QVector<HistoryRow> removed = voucherRows();
    m_connection.execute(QStringLiteral("DELETE FROM GDZCzhejiu WHERE PingZhengRQ >= ? AND PingZhengRQ < ? "
                                        "AND PingZhengHao = ?"),
                         {m_day, m_day.addDays(1), m_cerID});

    // The others take the values of their latest remaining depreciation. A card depreciated for
    // periods before it was entered has no such row: the removed row of this voucher tells what
    // it held before the run.
    const QVector<HistoryRow> h2 = history(m_m1);
    for (const Card& card : cards(m_m1, false)) {
        if (restored.contains(card.BianHao))
            continue;
        if (const HistoryRow* row = firstOf(h2, card.BianHao))
            restore(card, row->LJZJ, row->JZ, card.RZYiTiZJQJS - 1, row->ZheJiuRQ);
        else if (const HistoryRow* gone = firstOf(removed, card.BianHao))
            restore(card, gone->LJZJ - gone->ZheJiuJE, gone->JZ + gone->ZheJiuJE, card.RZYiTiZJQJS - 1,
                    m_m0.addDays(-1));
    }
}

} // namespace qm::vouchers
