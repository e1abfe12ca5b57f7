/*
 * Runs one joined query and walks its rows twice. The first pass looks for vouchers that still
 * exist and ends the build with a refusal if it finds one. The second pass keeps a record of each
 * row as read and appends its voucher lines, two for an increase and three for a decrease. Faulty
 * accounts and the closing counts are gathered as messages, and the finished lines are later
 * converted to drafts for the voucher writer.
 */
#include "assets/movement/MovementVoucherLines.h"

#include "assets/common/AssetCodes.h"
#include "assets/common/LiveVouchers.h"
#include "core/StoredAmount.h"
#include "platform/db/Connection.h"

namespace qm::assets {

namespace {

// Walks a copy of the row set, because the caller's is const and is walked again for the lines. A
// row adds its text when liveVoucher returns an ID for its stored number and date; an empty list
// means the build may go on.
QStringList stillVouchered(const db::RowSet& rs, const LiveVouchers& existing)
{
    QStringList vouchered;
    for (db::RowSet r = rs; !r.eof(); r.moveNext())
        if (const std::optional<int> cerID =
                existing.liveVoucher(r.value(QStringLiteral("PingZhengHao")), r.value(QStringLiteral("PingZhengRQ"))))
            vouchered << LiveVouchers::stillVouchered(r.text(QStringLiteral("BianHao")).trimmed(), *cerID);
    return vouchered;
}

// Expects isDebit to be set already: it decides which side takes the amount, while the other side
// keeps its default value.
void addLine(MovementLines& out, MovementLine line, core::Money amount)
{
    (line.isDebit ? line.debit : line.credit) = amount;
    out.lines.push_back(line);
}

// A disposal's three lines: the cost out of the asset account, the accumulated depreciation and
// the net value into the disposal method's account; an account without a name is told.
void addDecreaseLines(const db::RowSet& r, const QString& number, const QString& summary, AssetCodes& codes, MovementLines& out)
{
    struct Part {
        const char* column;
        const char* amount;
        const char16_t* fault;
        bool debit;
    };
    // The fault texts begin with "]" because the loop puts "[" and the asset number in front:
    // number A01 gives "[A01] 原始记录的…".
    static const Part kParts[] = {
        {"GuDingZCKM", "YuanZhi", u"] 原始记录的固定资产科目不正确, 请检查。", false},
        {"LeiJiZJKM", "LeiJiZJ", u"] 原始记录的累计折旧科目不正确, 请检查。", true},
        {"JingZhiKM", "JingZhi", u"] 基础设置:固定资产变动方式中减少方式对应的会计科目不正确, 请检查。", true},
    };
    // The amounts are taken as stored, none is worked out from the others. Cost 1000, depreciation
    // 400 and net value 600 give a credit of 1000 and debits of 400 and 600.
    for (const Part& p : kParts) {
        const QString code = r.text(QString::fromLatin1(p.column)).trimmed();
        const QString name = codes.name(QStringLiteral("kemu"), code);
        // A missing name does not end the loop. The line is still added and the other accounts are
        // still checked, so one run reports all faulty accounts; accountsSound then keeps
        // printable() false.
        if (name.isEmpty()) {
            out.messages << u'[' + number + QString::fromUtf16(p.fault);
            out.accountsSound = false;
        }
        addLine(out, {number, summary, code, name, {}, {}, p.debit}, core::storedAmount(r, QString::fromLatin1(p.amount)));
    }
}

} // namespace

// Keeps the order of the lines. The asset number and the account name stay behind, as the draft is
// filled with summary, code and the two amounts.
std::vector<vouchers::VoucherLineDraft> MovementLines::drafts() const
{
    std::vector<vouchers::VoucherLineDraft> out;
    out.reserve(lines.size());
    for (const MovementLine& l : lines) {
        vouchers::VoucherLineDraft d;
        d.Summary = l.summary;
        d.CateCode = l.code;
        d.Debit = l.debit;
        d.Credit = l.credit;
        out.push_back(d);
    }
    return out;
}

// The aliases are the names that build() and addDecreaseLines() read, and the whole row is kept in
// MovementRecord::source, so a change of columns changes that snapshot too. The inner joins drop a
// row whose method or joined account is not found. Increases join both accounts for their names;
// decreases join neither, which is why addDecreaseLines() looks the names up.
QString MovementVoucherLines::sourceSql(MovementKind kind)
{
    return kind == MovementKind::Increases
               ? QStringLiteral(
                   "SELECT c.BianHao AS BianHao, c.GuDingZCKM AS GuDingZCKM, a.Name AS GZKMname, c.ZhenJiaFS AS ZhenJiaFS, "
                   "m.dyCate AS zjkemu, k.Name AS zjkmmc, m.CerZY AS CerZY, c.YuanZhi AS YuanZhi, "
                   "c.PingZhengHao AS PingZhengHao, c.PingZhengRQ AS PingZhengRQ FROM GDZCDJB c "
                   "INNER JOIN GDZCbddm m ON m.ID = c.ZhenJiaFS INNER JOIN Category k ON k.Code = m.dyCate "
                   "INNER JOIN Category a ON a.Code = c.GuDingZCKM")
               : QStringLiteral(
                   "SELECT c.BianHao AS BianHao, c.YuanZhi AS YuanZhi, c.LeiJiZJ AS LeiJiZJ, c.JingZhi AS JingZhi, "
                   "c.GuDingZCKM AS GuDingZCKM, c.LeiJiZJKM AS LeiJiZJKM, j.JianShaoFF AS JianShaoFF, "
                   "j.PingZhengHao AS PingZhengHao, j.PingZhengRQ AS PingZhengRQ, m.dyCate AS JingZhiKM, m.CerZY AS CerZY "
                   "FROM GDZCDJB c INNER JOIN GDZCjianshao j ON j.BianHao = c.BianHao "
                   "INNER JOIN GDZCbddm m ON m.ID = j.JianShaoFF");
}

MovementLines MovementVoucherLines::build(MovementKind kind, const TreeChoice& choice, const AssetCondition& condition,
                                          const std::function<void(int worked, int total)>& progress)
{
    MovementLines out;
    const bool increases = kind == MovementKind::Increases;
    const QString stampTable = increases ? QStringLiteral("c") : QStringLiteral("j");
    // The aliases must match sourceSql(): c is the card, j the disposal. The tree choice filters
    // on the card for both kinds, while the condition is given the disposal's alias for decreases.
    const core::SqlCondition filter =
        choice.condition(QStringLiteral("c"))
        && condition.sql(QStringLiteral("c"), increases ? QStringLiteral("c") : QStringLiteral("j"), stampTable);
    QString sql = sourceSql(kind);
    if (!filter.isEmpty())
        sql += QStringLiteral(" WHERE ") + filter.sql;
    sql += QStringLiteral(" ORDER BY c.BianHao");
    const db::RowSet rs = m_connection.query(sql, filter.params);

    // Records whose voucher still exists are not vouchered again.
    const QStringList vouchered = stillVouchered(rs, LiveVouchers(m_connection));
    // One live voucher refuses the whole choice: with three rows found and one still vouchered, no
    // line is built for the other two, and found stays false.
    if (!vouchered.isEmpty()) {
        out.result = common::StoreResult::refused(vouchered.join(u'\n'), ui::Icon::None);
        return out;
    }

    AssetCodes codes(m_connection);
    const auto add = [&out](const QString& number, const QString& summary, const QString& code, const QString& name,
                            core::Money amount, bool debit) {
        addLine(out, {number, summary, code, name, {}, {}, debit}, amount);
    };
    const int count = rs.recordCount();
    for (db::RowSet r = rs; !r.eof(); r.moveNext()) {
        const QString number = r.text(QStringLiteral("BianHao")).trimmed();
        const QString summary = r.text(QStringLiteral("CerZY")).trimmed();
        const core::Money cost = core::storedAmount(r, QStringLiteral("YuanZhi"));
        // The number is kept untrimmed and the stamp as raw values, unlike the trimmed number in
        // the lines, so that a later comparison meets the stored form.
        out.records.push_back({r.text(QStringLiteral("BianHao")), r.value(QStringLiteral("PingZhengHao")),
                               r.value(QStringLiteral("PingZhengRQ")), QVariantList(r.row(r.position()))});
        if (increases) {
            add(number, summary, r.text(QStringLiteral("GuDingZCKM")).trimmed(), r.text(QStringLiteral("GZKMname")).trimmed(),
                cost, true);
            add(number, summary, r.text(QStringLiteral("zjkemu")).trimmed(), r.text(QStringLiteral("zjkmmc")).trimmed(), cost,
                false);
        } else {
            addDecreaseLines(r, number, summary, codes, out);
        }
        // The total adds up the cost for both kinds; for a decrease that is the credit side alone.
        out.total += cost;
        // Calling an empty std::function would throw, so it is tested first. The record is already
        // counted here: the first of five reports 1 of 5.
        if (progress)
            progress(static_cast<int>(out.records.size()), count);
    }
    out.found = count > 0;
    if (increases) {
        if (!out.found)
            out.messages << QStringLiteral("未找到合适记录，请检查原始记录的固定资产科目和增加方式对应的会计科目是否正确。");
        // Added even when nothing was found, so an empty choice shows two messages, the second
        // with a count of 0. The count covers rows that passed the joins, hence the hint about
        // accounts.
        out.messages << QStringLiteral(
                            "已处理< %1 >条记录,若有未处理的记录,请检查<固定资产科目><增加方方式中对应会计科目>是否正确。")
                            .arg(count);
    } else {
        if (!out.found)
            out.messages << QStringLiteral("未找到合适记录，请检查原始记录的固定资产科目和减少方式中对应的会计科目是否正确。");
        out.messages << QStringLiteral("已处理< %1 >条记录,若有未处理的记录,请检查<相应会计科目>是否正确。").arg(count);
    }
    return out;
}

} // namespace qm::assets
