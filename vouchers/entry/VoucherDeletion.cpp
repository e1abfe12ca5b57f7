#include "vouchers/entry/VoucherDeletion.h"

#include "platform/db/Connection.h"
#include "platform/db/RecordWrite.h"
#include "platform/db/Transaction.h"
#include "vouchers/common/VoucherAsRead.h"
#include "vouchers/posting/DepreciationUndo.h"

#include <QSet>

#include <algorithm>

namespace qm::vouchers {

namespace {

// Cards whose addition the voucher recorded; `depreciated` picks those with history or without.
QString additionsOf(bool depreciated)
{
    return QStringLiteral("FROM GDZCDJB c WHERE ") + VoucherStamp::condition(QStringLiteral("c."))
           + QStringLiteral(" AND %1 EXISTS (SELECT 1 FROM GDZCzhejiu z WHERE trim(z.BianHao) = trim(c.BianHao))")
                 .arg(depreciated ? QString() : QStringLiteral("NOT"));
}

} // namespace

bool VoucherDeletion::hasDepreciationLine(const QString& voucherCondition, const QVariantList& params)
{
    return m_connection
               .query(QStringLiteral("SELECT 1 FROM CerGather g WHERE %1 AND EXISTS (SELECT 1 FROM CerDetail d "
                                     "JOIN GDZChskm k ON k.KeMuDM = d.ClassCate WHERE d.AutoNum = g.AutoNum) LIMIT 1")
                          .arg(voucherCondition),
                      params)
               .recordCount()
           > 0;
}

QVector<VoucherMonth> VoucherDeletion::depreciationVoucherMonths()
{
    QSet<QString> named; // "yyyymm-n": each voucher once
    QVector<std::pair<VoucherMonth, int>> vouchers;
    for (db::RowSet rs = m_connection.query(QStringLiteral("SELECT PingZhengHao, PingZhengRQ FROM GDZCzhejiu "
                                                           "WHERE PingZhengRQ >= ? AND PingZhengHao IS NOT NULL"),
                                            {m_target.cerDate});
         !rs.eof(); rs.moveNext()) {
        const VoucherMonth month = VoucherMonth::of(rs.date(QStringLiteral("PingZhengRQ")));
        const int number = rs.integer(QStringLiteral("PingZhengHao"));
        if (!named.contains(month.voucherReference(number))) {
            named.insert(month.voucherReference(number));
            vouchers.push_back({month, number});
        }
    }
    QVector<VoucherMonth> months;
    for (const auto& [month, number] : vouchers)
        if (hasDepreciationLine(QStringLiteral("g.CerID = ? AND g.CerDate >= ? AND g.CerDate < ?"),
                                {number, month.first(), month.end()}))
            months.push_back(month);
    return months;
}

int VoucherDeletion::depreciationVouchersFrom()
{
    return static_cast<int>(depreciationVoucherMonths().size());
}

bool VoucherDeletion::isDepreciationVoucher()
{
    const bool stamped =
        m_connection
            .query(QStringLiteral("SELECT 1 FROM GDZCzhejiu WHERE ") + VoucherStamp::condition() + QStringLiteral(" LIMIT 1"),
                   m_stamp.params())
            .recordCount()
        > 0;
    return stamped && hasDepreciationLine(QStringLiteral("g.AutoNum = ?"), {m_target.autoNum});
}

VoucherDeletion::DepreciationLink VoucherDeletion::depreciationLink()
{
    // A depreciation voucher waits only for later runs on its own cards: another category's
    // voucher of the same month or a later one stands apart from it.
    if (isDepreciationVoucher()) {
        DepreciationUndo undo(m_connection, m_stamp);
        return {true, undo.laterRuns(), undo.disposedCards()};
    }
    // Those beyond the first month that has any: a month's depreciation may be vouchered by
    // category, and its vouchers do not lie after one another.
    const QVector<VoucherMonth> months = depreciationVoucherMonths();
    if (months.isEmpty())
        return {};
    const QDate first = std::min_element(months.begin(), months.end(), [](const VoucherMonth& a, const VoucherMonth& b) {
                            return a.first() < b.first();
                        })->first();
    return {
        false,
        static_cast<int>(std::count_if(months.begin(), months.end(), [&](const VoucherMonth& m) { return m.first() != first; })),
        {}};
}

VoucherDeletion::AssetAdditions VoucherDeletion::assetAdditions()
{
    AssetAdditions a;
    a.releasable = m_connection.scalar(QStringLiteral("SELECT count(*) ") + additionsOf(false), m_stamp.params()).toInt();
    a.depreciated = m_connection.scalar(QStringLiteral("SELECT count(*) ") + additionsOf(true), m_stamp.params()).toInt();
    return a;
}

QString VoucherDeletion::disposedMessage(const QStringList& cards)
{
    return QStringLiteral("本凭证的折旧涉及已减少的固定资产 [") + cards.join(QStringLiteral("], ["))
           + QStringLiteral("]，不能删除！\n     请先取消其减少，再删除凭证。");
}

QString VoucherDeletion::depreciatedAdditionsMessage()
{
    return QStringLiteral("本凭证与已折旧的固定资产增加业务凭证相关，不能删除！\n     请先取消折旧信息，再删除凭证。");
}

QString VoucherDeletion::additionsMovedMessage()
{
    return QStringLiteral("本凭证相关的固定资产增加信息已被其他用户修改，请重新打开。");
}

VoucherDeletion::Outcome VoucherDeletion::movedOutcome()
{
    const db::RowSet rs =
        m_connection.query(QStringLiteral("SELECT ShenHeFlag, JiZhangFlag FROM CerGather WHERE AutoNum = ?"), {m_target.autoNum});
    if (rs.eof())
        return Outcome::Gone;
    if (rs.flag(QStringLiteral("ShenHeFlag")) || rs.flag(QStringLiteral("JiZhangFlag")))
        return Outcome::Audited;
    return Outcome::Moved;
}

VoucherDeletion::Outcome VoucherDeletion::execute(bool undoDepreciation, const AssetAdditions& confirmed)
{
    // Under the lock of the depreciation run and the asset vouchers, so that what the checks saw
    // holds until the commit.
    db::Transaction tx(m_connection, db::Transaction::WriteLock);
    // Only the voucher the window showed goes: one changed at another workstation since would
    // take that change with it unseen.
    try {
        m_target.shown.require(m_connection, VoucherAsRead::queries(m_connection, m_target.autoNum),
                               db::StaleRecord::defaultMessage());
    } catch (const db::StaleRecord&) {
        return movedOutcome();
    }
    const DepreciationLink link = depreciationLink();
    m_later = link.later;
    m_disposed = link.disposed;
    if (m_later > 0)
        return Outcome::LaterDepreciation;
    if (!m_disposed.isEmpty())
        return Outcome::DisposedCards;
    // The header goes first and only while the voucher is still unaudited and unposted, so an
    // audit elsewhere since the list was read stops the delete.
    if (m_connection.execute(QStringLiteral("DELETE FROM CerGather WHERE AutoNum = ? AND ShenHeFlag = 0 "
                                            "AND JiZhangFlag = 0"),
                             {m_target.autoNum})
        == 0)
        return movedOutcome();
    // Counted again here: a run since the question may have depreciated a card to be released,
    // which would then keep the stamp of a voucher that no longer exists. A refusal rolls the
    // header back.
    const AssetAdditions additions = assetAdditions();
    if (additions.releasable == 0 && additions.depreciated > 0)
        return Outcome::DepreciatedAdditions;
    if (additions != confirmed)
        return Outcome::AdditionsMoved;
    if (undoDepreciation)
        DepreciationUndo(m_connection, m_stamp).run();
    if (additions.releasable > 0)
        m_connection.execute(QStringLiteral("UPDATE GDZCDJB SET PingZhengHao = NULL, PingZhengRQ = NULL, "
                                            "JiZhangYuan = NULL WHERE BianHao IN (SELECT c.BianHao ")
                                 + additionsOf(false) + u')',
                             m_stamp.params());
    // The assets whose disposal it booked return to the register, their disposals to be
    // vouchered again.
    m_connection.execute(QStringLiteral("UPDATE GDZCDJB SET GDZCSUB = 0 WHERE trim(BianHao) IN (SELECT trim(BianHao) "
                                        "FROM GDZCjianshao WHERE ")
                             + VoucherStamp::condition() + u')',
                         m_stamp.params());
    m_connection.execute(QStringLiteral("UPDATE GDZCjianshao SET PingZhengHao = NULL, PingZhengRQ = NULL, "
                                        "JiZhangYuan = NULL WHERE ")
                             + VoucherStamp::condition(),
                         m_stamp.params());
    m_connection.execute(QStringLiteral("UPDATE Receipt SET Flag = 0, CerHM = '' WHERE CerHM = ?"),
                         {m_month.voucherReference(m_target.cerID)});
    // Its claims on outside staged rows go too: a pending one would mark the rows used by a
    // voucher that no longer exists, and the key may be taken again by the next voucher.
    m_connection.execute(QStringLiteral("DELETE FROM WBPZClaim WHERE AutoNum = ?"), {m_target.autoNum});
    m_connection.execute(QStringLiteral("DELETE FROM CerCheck WHERE CerMonth = ? AND CerID = ?"),
                         {m_month.auditKey(), m_target.cerID});
    m_connection.execute(QStringLiteral("DELETE FROM CerDetail WHERE AutoNum = ?"), {m_target.autoNum});
    tx.commit();
    return Outcome::Deleted;
}

} // namespace qm::vouchers
