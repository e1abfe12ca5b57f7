/*
 * Reads the voucher lines of accounts under cash-flow control and writes the names picked for them
 * back to CerDetail. Listing and saving share one query, so a stored line is compared with the
 * grid's copy after the same trimming and conversion. A save takes the write lock, reads the
 * vouchers of the changed lines again, sets aside lines that differ or whose name is gone, updates
 * the rest and commits. failureText then groups the lines set aside under the refusal that stopped
 * them.
 */
#include "accounts/dimensions/CashRunOffStore.h"

#include "common/lists/ReferencedRecords.h"
#include "common/lists/StaleRefusal.h"
#include "core/StoredAmount.h"
#include "platform/db/Connection.h"
#include "platform/db/RecordWrite.h"
#include "platform/db/Transaction.h"

#include <QSet>
#include <QStringList>

namespace qm::accounts {

namespace {

// Keeps NULL apart from 0: a line without a cash-flow name must not look like one that names ID 0.
std::optional<int> optionalId(const db::RowSet& rs, const QString& field)
{
    const QVariant v = rs.value(field);
    return v.isNull() ? std::nullopt : std::optional<int>(v.toInt());
}

// Lines a message names at most; the rest are counted.
constexpr int kNamedLines = 10;

QString lineText(const CashRunOffLine& line)
{
    // Code and summary go in through one call; in chained calls a marker such as %4 inside the
    // code would be replaced by the summary.
    return QStringLiteral("%1 凭证%2 %3 %4")
        .arg(line.date.toString(QStringLiteral("yyyy-MM-dd")))
        .arg(line.cerId)
        .arg(line.code, line.summary);
}

// A refusal and the lines it left.
QString refusalText(const QString& refusal, const QVector<const CashRunOffLine*>& lines)
{
    QStringList named;
    for (qsizetype i = 0; i < lines.size() && i < kNamedLines; ++i)
        named << lineText(*lines.at(i));
    // The count is of all the lines, the named ones included: 13 lines give ten texts and then "共
    // 13 行".
    if (lines.size() > kNamedLines)
        named << QStringLiteral("……共 %1 行").arg(lines.size());
    return refusal + QStringLiteral("\n以下分录没有保存：\n") + named.join(u'\n');
}

} // namespace

QString CashRunOffSaveResult::failureText() const
{
    QStringList parts;
    if (!refused.isEmpty()) {
        QVector<const CashRunOffLine*> lines;
        for (const CashRunOffLine& line : refused)
            lines << &line;
        parts << refusalText(db::StaleRecord::defaultMessage(), lines);
    }
    // One part a name deleted, in the order the lines meet them.
    QStringList refusals;
    for (const CashRunOffNameGone& gone : nameGone)
        if (!refusals.contains(gone.refusal))
            refusals << gone.refusal;
    for (const QString& refusal : std::as_const(refusals)) {
        // Refusals A, B, A give two parts: A with the first and third line, B with the second.
        QVector<const CashRunOffLine*> lines;
        for (const CashRunOffNameGone& gone : nameGone)
            if (gone.refusal == refusal)
                lines << &gone.line;
        parts << refusalText(refusal, lines);
    }
    return parts.join(QStringLiteral("\n\n"));
}

QVector<CashRunOffLine> CashRunOffStore::read(const core::SqlCondition& where)
{
    // The inner join to Category drops lines whose trimmed code is not found there, while the left
    // join keeps lines without a cash-flow name. The text of `where` goes into the statement, its
    // values are bound.
    db::RowSet rs = m_connection.query(
        QStringLiteral("SELECT g.CerDate, g.CerID, d.Summary, d.ClassCate, c.PathName, d.Debit_fs, d.Credit_fs, "
                       "d.CashRun_ID, n.cashRunoffName, n.direction, d.AutoNum, d.RowsCount "
                       "FROM CerGather g JOIN CerDetail d ON g.AutoNum = d.AutoNum "
                       "JOIN Category c ON trim(d.ClassCate) = c.Code "
                       "LEFT JOIN cashrunoffName n ON d.CashRun_ID = n.cashRunoffID "
                       "WHERE g.CerID > 0 AND c.cashrun_ID = 1 AND %1 "
                       "ORDER BY g.CerDate, g.CerID, d.RowsCount")
            .arg(where.sql),
        where.params);
    QVector<CashRunOffLine> out;
    for (; !rs.eof(); rs.moveNext()) {
        CashRunOffLine line;
        line.date = rs.date(QStringLiteral("CerDate"));
        line.cerId = rs.integer(QStringLiteral("CerID"));
        line.summary = rs.text(QStringLiteral("Summary")).trimmed();
        line.code = rs.text(QStringLiteral("ClassCate")).trimmed();
        line.pathName = rs.text(QStringLiteral("PathName")).trimmed();
        line.debit = core::storedAmount(rs, QStringLiteral("Debit_fs"));
        line.credit = core::storedAmount(rs, QStringLiteral("Credit_fs"));
        line.listed = optionalId(rs, QStringLiteral("CashRun_ID"));
        line.picked = line.listed;
        // A line whose ID has no name row keeps that ID in `listed` but shows an empty name and
        // direction.
        const bool named = !rs.value(QStringLiteral("cashRunoffName")).isNull();
        line.cashName = rs.text(QStringLiteral("cashRunoffName")).trimmed();
        line.direction =
            named ? (rs.integer(QStringLiteral("direction")) != 0 ? QStringLiteral("流出") : QStringLiteral("流入")) : QString();
        line.autoNum = rs.integer(QStringLiteral("AutoNum"));
        line.rowsCount = rs.integer(QStringLiteral("RowsCount"));
        out.push_back(line);
    }
    return out;
}

QVector<CashRunOffLine> CashRunOffStore::lines(int year, int month)
{
    const QDate first(year, month, 1);
    // The end is the first day of the next month and is excluded, so December 2024 runs from
    // 2024-12-01 up to but not including 2025-01-01, with no need to know the month's length.
    return read({QStringLiteral("g.CerDate >= ? AND g.CerDate < ?"), {first, first.addMonths(1)}});
}

QHash<QPair<int, int>, CashRunOffShown> CashRunOffStore::stored(const QVector<CashRunOffLine*>& due)
{
    // Whole vouchers are read, each number collected once, so the result can also hold lines that
    // are not in `due`; save finds its own lines by key and ignores the others.
    QSet<int> vouchers;
    for (const CashRunOffLine* line : due)
        vouchers.insert(line->autoNum);
    QHash<QPair<int, int>, CashRunOffShown> out;
    const QVector<core::SqlCondition> parts =
        core::SqlCondition::inLists(QStringLiteral("d.AutoNum"), QVariantList(vouchers.cbegin(), vouchers.cend()));
    for (const core::SqlCondition& part : parts)
        for (const CashRunOffLine& line : read(part))
            out.insert({line.autoNum, line.rowsCount}, line.shown());
    return out;
}

CashRunOffSaveResult CashRunOffStore::save(QVector<CashRunOffLine>& lines)
{
    // Lines nobody touched here are not written: another user's name on them stays.
    QVector<CashRunOffLine*> due;
    for (CashRunOffLine& line : lines)
        if (line.changed() && line.autoNum != 0)
            due.push_back(&line);
    CashRunOffSaveResult result;
    QVector<CashRunOffLine*> written;
    // The lock comes before the second reading, so that no other writer can change a line between
    // its check and its update.
    db::Transaction tx(m_connection, db::Transaction::WriteLock);
    const QHash<QPair<int, int>, CashRunOffShown> now = stored(due);
    // The names picked, looked up together: a name deleted since it was picked would leave the
    // line naming nothing, and its ID comes back with the next name added.
    common::ReferencedRecords picked(m_connection);
    // A line whose name was taken off is looked up under -1; the test of `picked` further down
    // keeps a refusal for that from counting.
    for (const CashRunOffLine* line : std::as_const(due))
        picked.cashFlowName(line->picked.value_or(-1), line->cashName);
    QHash<int, QString> goneNames;
    for (const common::ReferencedRecord& gone : picked.gone())
        goneNames.insert(gone.key.toInt(), gone.refusal);
    for (CashRunOffLine* line : std::as_const(due)) {
        const auto found = now.constFind({line->autoNum, line->rowsCount});
        const std::optional<CashRunOffShown> asStored =
            found == now.cend() ? std::nullopt : std::optional<CashRunOffShown>(*found);
        // shown() carries the listed ID, not the picked one: with listed 3 and picked 5, a stored
        // 3 goes on to the write and a stored 4 is refused.
        if (!common::refusedUnlessAsShown(asStored, line->shown(), db::StaleRecord::defaultMessage())) {
            result.refused.append(*line);
            continue;
        }
        if (line->picked && goneNames.contains(*line->picked)) {
            result.nameGone.append({*line, goneNames.value(*line->picked)});
            continue;
        }
        const QVariant value = line->picked ? QVariant(*line->picked) : QVariant(QMetaType(QMetaType::Int));
        m_connection.execute(QStringLiteral("UPDATE CerDetail SET CashRun_ID = ? WHERE AutoNum = ? AND RowsCount = ?"),
                             {value, line->autoNum, line->rowsCount});
        written.push_back(line);
    }
    // Refused lines do not hold back the others: what passed both checks is committed even when
    // the result is not complete.
    tx.commit();
    // Only a committed save moves the lines on; after a failure they are saved again as they were.
    for (CashRunOffLine* line : written)
        line->listed = line->picked;
    result.written = static_cast<int>(written.size());
    return result;
}

} // namespace qm::accounts
