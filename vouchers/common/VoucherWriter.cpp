#include "vouchers/common/VoucherWriter.h"

#include "common/lists/ReferencedRecords.h"
#include "core/DateText.h"
#include "core/StoredAmount.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/ReadStamp.h"
#include "platform/db/RecordWrite.h"
#include "platform/db/RowInserter.h"
#include "platform/db/SqlDialect.h"
#include "platform/db/Transaction.h"
#include "schema/DimensionRegistry.h"
#include "vouchers/common/DraftAsRead.h"
#include "vouchers/common/VoucherAsRead.h"

#include <QSet>

#include <algorithm>

namespace qm::vouchers {

namespace {

// What identifies a line to the bank reconciliation: account, summary, amounts in fen and bill
// number.
QVariantList reconciliationKey(const QString& code, const QString& summary, core::Money debit, core::Money credit,
                               const QString& bill)
{
    return {code.trimmed(), summary.trimmed(), qlonglong(debit.units()), qlonglong(credit.units()), bill.trimmed()};
}

// A stored line's key; a stored amount that no amount holds matches no line of the draft.
QVariantList storedReconciliationKey(const db::RowSet& rs)
{
    try {
        return reconciliationKey(rs.text(QStringLiteral("ClassCate")), rs.text(QStringLiteral("Summary")),
                                 core::storedAmount(rs, QStringLiteral("Debit_fs")),
                                 core::storedAmount(rs, QStringLiteral("Credit_fs")), rs.text(QStringLiteral("YHPiaoJvHao")));
    } catch (const core::MoneyError&) {
        return {};
    }
}

QString writtenBill(const VoucherLineDraft& line)
{
    return line.YHRJZ ? line.YHPiaoJvHao : QString();
}

// The draft's serial as the register's key; -1 (no draft) when it is empty or not a number.
int draftSerial(const QString& hpxh)
{
    bool whole = false;
    const int serial = hpxh.trimmed().toInt(&whole);
    return whole ? serial : -1;
}

} // namespace

const WriterMessages& WriterMessages::entry()
{
    static const WriterMessages m{core::PeriodMessages::vouchers(),
                                  QStringLiteral("存在比此日期大的凭证日期 ["),
                                  QStringLiteral("]， 请重新选择日期!"),
                                  QStringLiteral("借贷不平!"),
                                  QStringLiteral("无凭证分录明细，不能保存！"),
                                  QStringLiteral("该凭证已审核，不能编辑！"),
                                  QStringLiteral("该凭证已记账，不能编辑！"),
                                  QStringLiteral("凭证找不到!"),
                                  db::StaleRecord::defaultMessage()};
    return m;
}

common::StoreResult VoucherWriter::draftCheck(const VoucherDraft& draft) const
{
    if (draft.lines.empty())
        return common::StoreResult::refused(m_messages.noLines);
    // The lines hold whole fen already; their totals are exact, and a total beyond the range of
    // an amount is refused like an amount beyond it.
    try {
        core::Money debit;
        core::Money credit;
        for (const VoucherLineDraft& line : draft.lines) {
            debit += line.Debit;
            credit += line.Credit;
        }
        if (debit != credit)
            return common::StoreResult::refused(m_messages.unbalanced);
    } catch (const core::MoneyError& e) {
        return common::StoreResult::refused(e.message());
    }
    return common::StoreResult::done();
}

common::ReferencedRecords VoucherWriter::namedBy(const std::vector<VoucherLineDraft>& lines)
{
    common::ReferencedRecords named(m_connection);
    // The data-defined dimensions are read only for a voucher whose lines name one, and each field
    // is looked for once.
    std::optional<QSet<QString>> registered;
    QSet<QString> found;
    for (const VoucherLineDraft& line : lines) {
        named.account(line.CateCode);
        // An item 0 is a kind the line's account carries with none chosen yet: it names no record.
        if (line.Item > 0)
            named.project(line.Item, line.ItemName);
        if (line.CKID > 0)
            named.warehouse(line.CKID, line.CKName);
        if (line.CashRunOff > 0)
            named.cashFlowName(line.CashRunOff, line.CashRunOffName);
        for (const DimensionValue& d : line.dimensions) {
            if (d.field.isEmpty())
                continue;
            if (!found.contains(d.field)) {
                if (!registered) {
                    registered.emplace();
                    for (const schema::Dimension& known : named.registry().dimensions())
                        registered->insert(known.field.toLower());
                }
                if (!registered->contains(d.field.toLower()))
                    throw db::DbError(db::DbError::kGenericFailure, QStringLiteral("未定义的辅助核算: ") + d.field);
                found.insert(d.field);
            }
            if (d.id > 0)
                named.dimensionItem(d.field, d.id, d.name);
        }
        if (line.HPGL)
            named.draft(draftSerial(line.HPXH), line.HPHM);
    }
    return named;
}

common::StoreResult VoucherWriter::referencesRefusal(const std::vector<VoucherLineDraft>& lines)
{
    return namedBy(lines).check();
}

common::StoreResult VoucherWriter::dateCheck(const QDate& date)
{
    return dateCheck(date, numberingFor(date));
}

common::StoreResult VoucherWriter::dateCheck(const QDate& date, const Numbering& numbering) const
{
    if (const auto refusal = core::PeriodGuard::judge(numbering.period, date.month(), m_messages.period))
        return common::StoreResult::refused(*refusal);
    return laterDateCheck(numbering);
}

db::Statement VoucherWriter::numberingRead(const QDate& date, const std::optional<db::Statement>& also)
{
    const VoucherMonth month = VoucherMonth::of(date);
    // One query for all of it: a writer asks under the write lock, and each round trip to a
    // server holds the lock longer. One pass over the month's vouchers gives its last date and
    // its numbers; `also` adds its one row's columns.
    QVariantList params{month.first(), month.end()};
    QString sql = QStringLiteral("SELECT n.*, p.*%2 FROM (SELECT max(CerDate) AS LastDate, "
                                 "count(CASE WHEN CerID > 0 THEN 1 END) AS Numbered, max(CASE WHEN CerID > 0 THEN CerID END) "
                                 "AS Largest, (SELECT MaxAutoNum FROM QCerMax) AS MaxAutoNum FROM CerGather "
                                 "WHERE CerDate >= ? AND CerDate < ?) n LEFT JOIN (%1) p ON 1 = 1")
                      .arg(core::PeriodGuard::rowQuery(), also ? QStringLiteral(", a.*") : QString());
    if (also) {
        sql += QStringLiteral(" CROSS JOIN (%1) a").arg(also->first);
        params += also->second;
    }
    return {sql, params};
}

VoucherWriter::Numbering VoucherWriter::numberingOf(const db::RowSet& rs, const QDate& date)
{
    Numbering numbering;
    numbering.period = core::PeriodGuard::rowOf(rs);
    if (!rs.isNull(QStringLiteral("LastDate")) && rs.dateTime(QStringLiteral("LastDate")) > date.startOfDay())
        numbering.later = rs.date(QStringLiteral("LastDate"));
    numbering.numbered = rs.integer(QStringLiteral("Numbered"));
    numbering.largest = rs.integer(QStringLiteral("Largest"));
    numbering.maxAutoNum = rs.integer(QStringLiteral("MaxAutoNum"));
    return numbering;
}

VoucherWriter::Numbering VoucherWriter::numberingFor(const QDate& date)
{
    const auto [sql, params] = numberingRead(date);
    return numberingOf(m_connection.query(sql, params), date);
}

common::StoreResult VoucherWriter::laterDateCheck(const Numbering& numbering) const
{
    if (!numbering.later)
        return common::StoreResult::done();
    return common::StoreResult::refused(m_messages.laterDateLead + core::dateText(*numbering.later) + m_messages.laterDateTail);
}

common::StoreResult VoucherWriter::laterDateCheck(const QDate& date)
{
    return laterDateCheck(numberingFor(date));
}

VoucherWriter::FreeNumber VoucherWriter::freeNumberOfMonth(const VoucherMonth& month)
{
    return freeNumberOfMonth(month, numberingFor(month.first()));
}

VoucherWriter::FreeNumber VoucherWriter::freeNumberOfMonth(const VoucherMonth& month, const Numbering& numbering)
{
    // Distinct numbers from 1 whose count equals the largest have no gap: the search is needed
    // only when a voucher was deleted.
    if (numbering.numbered == numbering.largest)
        return {numbering.largest + 1, std::nullopt};
    // The first voucher, in the order of the numbers, that does not hold its place's number: that
    // place is the free number, and the voucher's date is the one a voucher filling it takes. The
    // server finds it, so that a month of thousands of vouchers is not read row by row under the
    // write lock.
    const db::RowSet rs = m_connection.query(
        QStringLiteral("SELECT Place, CerDate FROM (SELECT CerID, CerDate, row_number() OVER (ORDER BY CerID) AS Place "
                       "FROM CerGather WHERE CerDate >= ? AND CerDate < ? AND CerID > 0) w WHERE CerID <> Place "
                       "ORDER BY Place LIMIT 1"),
        {month.first(), month.end()});
    if (rs.eof())
        return {numbering.numbered + 1, std::nullopt};
    return {rs.integer(QStringLiteral("Place")), rs.date(QStringLiteral("CerDate"))};
}

WriteResult VoucherWriter::add(const VoucherDraft& draft)
{
    WriteResult result;
    if (!(result.result = draftCheck(draft)))
        return result;

    // Everything that decides the number is read under the write lock, so no other writer can
    // take the same number or key between the reads and the insert; the records the lines name
    // are counted in the same round trip.
    common::ReferencedRecords named = namedBy(draft.lines);
    const auto [sql, params] = numberingRead(draft.CerDate, named.presence());
    db::RowSet read;
    db::Transaction tx(m_connection, db::Transaction::WriteLock, sql, params, read);
    const Numbering numbering = numberingOf(read, draft.CerDate);
    if (!(result.result = dateCheck(draft.CerDate, numbering)))
        return result;
    if (!(result.result = named.check(read)))
        return result;

    const FreeNumber free = freeNumberOfMonth(VoucherMonth::of(draft.CerDate), numbering);
    result.cerID = free.cerID;
    result.cerDate = free.adoptedDate.value_or(draft.CerDate);
    result.autoNum = numbering.maxAutoNum + 1;

    tx.commitWith(writeLines(
        result.autoNum, draft, {}, std::nullopt,
        std::pair{QStringLiteral("INSERT INTO CerGather (AutoNum, CerID, CerDate, Enclosure, ZhiDan) VALUES (?, ?, ?, ?, ?)"),
                  QVariantList{result.autoNum, result.cerID, result.cerDate, draft.Enclosure, draft.ZhiDan}}));
    return result;
}

WriteResult VoucherWriter::edit(int autoNum, const VoucherDraft& draft, const db::ReadStamp& read)
{
    WriteResult result;
    if (!(result.result = draftCheck(draft)))
        return result;

    db::Transaction tx(m_connection, db::Transaction::WriteLock);
    // The voucher must still be the one the window showed.
    if (!(result.result = asRead(autoNum, read)))
        return result;
    if (!(result.result = referencesRefusal(draft.lines)))
        return result;
    // The header is claimed only while the voucher is still unaudited and unposted: from here an
    // audit or posting elsewhere waits for this save.
    const int claimed =
        m_connection.execute(QStringLiteral("UPDATE CerGather SET CerDate = ?, Enclosure = ?, ZhiDan = ? WHERE AutoNum = ? "
                                            "AND ShenHeFlag = 0 AND JiZhangFlag = 0"),
                             {draft.CerDate, draft.Enclosure, draft.ZhiDan, autoNum});
    if (claimed == 0) {
        result.result = claimRefusal(autoNum);
        return result;
    }
    const QVector<ReconciledLine> reconciled = reconciledLines(autoNum);
    const QStringList drafts = storedDraftNumbers(autoNum);
    m_connection.execute(QStringLiteral("DELETE FROM CerDetail WHERE AutoNum = ?"), {autoNum});
    try {
        m_connection.executeTogether(writeLines(autoNum, draft, reconciled, drafts));
    } catch (const db::StaleRecord& moved) {
        result.result = common::StoreResult::refused(moved.message());
        return result;
    }

    const db::RowSet header = m_connection.query(QStringLiteral("SELECT CerID FROM CerGather WHERE AutoNum = ?"), {autoNum});
    result.autoNum = autoNum;
    result.cerID = header.integer(QStringLiteral("CerID"));
    result.cerDate = draft.CerDate;
    tx.commit();
    return result;
}

std::optional<QString> VoucherWriter::stateRefusal(int autoNum)
{
    const db::RowSet rs =
        m_connection.query(QStringLiteral("SELECT ShenHeFlag, JiZhangFlag FROM CerGather WHERE AutoNum = ?"), {autoNum});
    if (rs.eof())
        return m_messages.gone;
    if (rs.flag(QStringLiteral("JiZhangFlag")))
        return m_messages.posted;
    if (rs.flag(QStringLiteral("ShenHeFlag")))
        return m_messages.audited;
    return std::nullopt;
}

common::StoreResult VoucherWriter::asRead(int autoNum, const db::ReadStamp& read)
{
    // One audited, posted or deleted since is told as such, any other change with the message of
    // a moved record.
    try {
        read.require(m_connection, VoucherAsRead::queries(m_connection, autoNum), m_messages.moved);
    } catch (const db::StaleRecord& moved) {
        return common::StoreResult::refused(stateRefusal(autoNum).value_or(moved.message()));
    }
    return common::StoreResult::done();
}

common::StoreResult VoucherWriter::claimRefusal(int autoNum)
{
    return common::StoreResult::refused(stateRefusal(autoNum).value_or(m_messages.audited));
}

WriteResult VoucherWriter::append(int autoNum, const VoucherAppend& more, const db::ReadStamp& written)
{
    WriteResult result;
    if (more.lines.empty()) {
        result.result = common::StoreResult::refused(m_messages.noLines);
        return result;
    }
    db::Transaction tx(m_connection, db::Transaction::WriteLock);
    // Keys are given as the largest plus 1: the voucher written last may have been deleted and its
    // key taken by another, which must not receive these lines.
    if (!(result.result = asRead(autoNum, written)))
        return result;
    // Claimed like an edit: an audit or posting elsewhere waits for this append.
    const int claimed =
        m_connection.execute(QStringLiteral("UPDATE CerGather SET Enclosure = coalesce(Enclosure, 0) + ? WHERE AutoNum = ? "
                                            "AND ShenHeFlag = 0 AND JiZhangFlag = 0"),
                             {more.Enclosure, autoNum});
    if (claimed == 0) {
        result.result = claimRefusal(autoNum);
        return result;
    }
    const db::RowSet header =
        m_connection.query(QStringLiteral("SELECT CerID, CerDate FROM CerGather WHERE AutoNum = ?"), {autoNum});
    result.autoNum = autoNum;
    result.cerID = header.integer(QStringLiteral("CerID"));
    result.cerDate = header.date(QStringLiteral("CerDate"));
    if (const auto refusal = core::PeriodGuard(m_connection).refusal(result.cerDate, m_messages.period)) {
        result.result = common::StoreResult::refused(*refusal);
        return result;
    }

    const QVector<StoredLine> lines = mergedLines(autoNum, more);
    if (!(result.result = appendedRefusal(lines)))
        return result;
    // A line merged into a stored one names nothing new; a line added does.
    if (!(result.result = referencesRefusal(addedLines(lines))))
        return result;
    writeAppended(autoNum, lines);
    result.stamp = VoucherAsRead::of(m_connection, autoNum);
    tx.commit();
    return result;
}

common::StoreResult VoucherWriter::appendedLinesRefusal(int autoNum, const VoucherAppend& more)
{
    if (more.lines.empty())
        return common::StoreResult::refused(m_messages.noLines);
    return appendedRefusal(mergedLines(autoNum, more));
}

QVector<VoucherWriter::StoredLine> VoucherWriter::mergedLines(int autoNum, const VoucherAppend& more)
{
    QVector<StoredLine> lines = storedLines(autoNum);
    int last = 0;
    for (const StoredLine& l : lines)
        last = std::max(last, l.rowsCount);
    for (const AppendedLine& a : more.lines) {
        auto match = lines.end();
        if (more.merge)
            match = std::find_if(lines.begin(), lines.end(), [&a](const StoredLine& l) {
                return l.code.trimmed() == a.line.CateCode && l.summary.trimmed() == a.line.Summary && l.price == a.mergePrice;
            });
        if (match != lines.end()) {
            mergeInto(*match, a.line);
            continue;
        }
        const bool debitLine = !a.line.Debit.isZero();
        StoredLine added{++last,
                         a.line.CateCode,
                         a.line.Summary,
                         a.mergePrice,
                         a.line.Debit,
                         a.line.Credit,
                         debitLine ? a.line.Quantity : core::Quantity(),
                         debitLine ? core::Quantity() : a.line.Quantity,
                         false,
                         a.line};
        added.added->RowsCount = added.rowsCount;
        lines.push_back(added);
    }
    return lines;
}

common::StoreResult VoucherWriter::appendedRefusal(const QVector<StoredLine>& lines) const
{
    // A merged line netted to nothing leaves the voucher (the audit takes no line without an
    // amount); one whose quantity did not net with it can neither stay nor go without losing that
    // quantity, and a voucher left without lines is refused.
    const auto stranded =
        std::find_if(lines.cbegin(), lines.cend(), [](const StoredLine& l) { return l.netToZero() && !l.emptied(); });
    if (stranded != lines.cend())
        return common::StoreResult::refused(
            m_messages.quantityLeft.arg(stranded->rowsCount)
                .arg(stranded->code.trimmed(), stranded->summary.trimmed(), stranded->quantityLeft().plainText()));
    if (std::none_of(lines.cbegin(), lines.cend(), [](const StoredLine& l) { return !l.emptied(); }))
        return common::StoreResult::refused(m_messages.noLines);
    try {
        core::Money debit;
        core::Money credit;
        for (const StoredLine& l : lines) {
            debit += l.debit;
            credit += l.credit;
        }
        if (debit != credit)
            return common::StoreResult::refused(m_messages.unbalanced);
    } catch (const core::MoneyError& e) {
        return common::StoreResult::refused(e.message());
    }
    return common::StoreResult::done();
}

QVector<VoucherWriter::StoredLine> VoucherWriter::storedLines(int autoNum)
{
    QVector<StoredLine> lines;
    for (db::RowSet rs = m_connection.query(QStringLiteral("SELECT RowsCount, ClassCate, Summary, DJ, Debit_fs, "
                                                           "Credit_fs, DQuantity, CQuantity FROM CerDetail "
                                                           "WHERE AutoNum = ? ORDER BY RowsCount"),
                                            {autoNum});
         !rs.eof(); rs.moveNext())
        lines.push_back({rs.integer(QStringLiteral("RowsCount")), rs.text(QStringLiteral("ClassCate")),
                         rs.text(QStringLiteral("Summary")), core::storedAmount<core::UnitPrice>(rs, QStringLiteral("DJ")),
                         core::storedAmount(rs, QStringLiteral("Debit_fs")), core::storedAmount(rs, QStringLiteral("Credit_fs")),
                         core::storedAmount<core::Quantity>(rs, QStringLiteral("DQuantity")),
                         core::storedAmount<core::Quantity>(rs, QStringLiteral("CQuantity")), false, std::nullopt});
    return lines;
}

namespace {

// One side's value of a merged line: added to its own side while that holds something, else
// taken there while both are empty, else netted against the other side (which may go below 0).
template <class T>
void mergeAppendedSide(T& own, T& other, T value)
{
    if (!own.isZero())
        own += value;
    else if (other.isZero())
        own = value;
    else
        other -= value;
}

} // namespace

void VoucherWriter::mergeInto(StoredLine& target, const VoucherLineDraft& line)
{
    const bool debitLine = !line.Debit.isZero();
    if (debitLine)
        mergeAppendedSide(target.debit, target.credit, line.Debit);
    else
        mergeAppendedSide(target.credit, target.debit, line.Credit);
    if (!line.Quantity.isZero()) {
        if (debitLine)
            mergeAppendedSide(target.debitQuantity, target.creditQuantity, line.Quantity);
        else
            mergeAppendedSide(target.creditQuantity, target.debitQuantity, line.Quantity);
    }
    target.changed = true;
}

std::vector<VoucherLineDraft> VoucherWriter::addedLines(const QVector<StoredLine>& lines)
{
    std::vector<VoucherLineDraft> added;
    for (const StoredLine& l : lines)
        if (l.added)
            added.push_back(*l.added);
    return added;
}

void VoucherWriter::writeAppended(int autoNum, const QVector<StoredLine>& lines)
{
    // New lines go in as they came; a line that took a later one in is then rewritten like a
    // stored line that did.
    VoucherDraft added;
    added.lines = addedLines(lines);
    if (!added.lines.empty())
        m_connection.executeTogether(writeLines(autoNum, added, {}, std::nullopt));
    for (const StoredLine& l : lines) {
        if (l.emptied()) {
            m_connection.execute(QStringLiteral("DELETE FROM CerDetail WHERE AutoNum = ? AND RowsCount = ?"),
                                 {autoNum, l.rowsCount});
        } else if (l.changed) {
            m_connection.execute(QStringLiteral("UPDATE CerDetail SET Debit_fs = ?, Credit_fs = ?, DQuantity = ?, "
                                                "CQuantity = ? WHERE AutoNum = ? AND RowsCount = ?"),
                                 {l.debit.toDouble(), l.credit.toDouble(), l.debitQuantity.toDouble(),
                                  l.creditQuantity.toDouble(), autoNum, l.rowsCount});
        }
    }
}

QStringList VoucherWriter::storedDraftNumbers(int autoNum)
{
    QStringList numbers;
    for (db::RowSet rs = m_connection.query(QStringLiteral("SELECT HuiPiaoHM FROM CerDetail WHERE AutoNum = ? "
                                                           "AND HuiPiaoHM IS NOT NULL"),
                                            {autoNum});
         !rs.eof(); rs.moveNext())
        numbers << rs.text(QStringLiteral("HuiPiaoHM")).trimmed();
    return numbers;
}

void VoucherWriter::recordDraftInquiry(const VoucherLineDraft& line)
{
    const int serial = draftSerial(line.HPXH);
    if (serial < 0)
        return; // a number the register does not hold
    // The inquiry is the register's own as read when the number was typed, and "未到期" goes over
    // the state as read: a register changed since (its inquiry, or a state another window set)
    // would be set back.
    line.HPStamp.require(m_connection, DraftAsRead::queries(serial),
                         QStringLiteral("汇票 [%1] 的登记信息已被其他用户修改，请重新输入汇票号。").arg(line.HPHM.trimmed()));
    m_connection.execute(QStringLiteral("UPDATE HuiPiao SET ShouLiYH = ?, ShouLiRQ = ?, HuiDianRQ = ?, cState = ? "
                                        "WHERE XH = ?"),
                         {line.HP_SLYH, line.HP_SLRQ, line.HP_HDRQ, QStringLiteral("未到期"), serial});
}

QVector<VoucherWriter::ReconciledLine> VoucherWriter::reconciledLines(int autoNum)
{
    QVector<ReconciledLine> lines;
    for (db::RowSet rs = m_connection.query(QStringLiteral("SELECT ClassCate, Summary, Debit_fs, Credit_fs, YHPiaoJvHao, YHDP "
                                                           "FROM CerDetail WHERE AutoNum = ? AND YHDP <> 0 "
                                                           "ORDER BY RowsCount"),
                                            {autoNum});
         !rs.eof(); rs.moveNext())
        lines.push_back({storedReconciliationKey(rs), rs.value(QStringLiteral("YHDP"))});
    return lines;
}

db::Statements VoucherWriter::writeLines(int autoNum, const VoucherDraft& draft, const QVector<ReconciledLine>& reconciled,
                                         std::optional<QStringList> storedDrafts, const std::optional<db::Statement>& header)
{
    const db::Engine engine = m_connection.engine();
    db::RowInserter inserter(m_connection, QStringLiteral("CerDetail"));
    if (header)
        inserter.lead(header->first, header->second);

    QVector<ReconciledLine> unmatched = reconciled;
    int rowsCount = 0;
    for (const VoucherLineDraft& line : draft.lines) {
        QStringList columns = {QStringLiteral("AutoNum"), QStringLiteral("ClassCate"), QStringLiteral("RowsCount"),
                               QStringLiteral("Summary"), QStringLiteral("Debit_fs"),  QStringLiteral("Credit_fs"),
                               QStringLiteral("DJ")};
        // Whole fen and quantities at their places: what the columns hold is exact.
        rowsCount = line.RowsCount.value_or(rowsCount + 1);
        QVariantList values = {
            autoNum, line.CateCode, rowsCount, line.Summary, line.Debit.toDouble(), line.Credit.toDouble(), line.DJ.toDouble()};
        auto put = [&columns, &values](const QString& column, const QVariant& value) {
            columns << column;
            values << value;
        };
        // The quantity goes to its side; both columns are named, so that a voucher's lines share
        // one statement.
        const bool debit = !line.Debit.isZero();
        put(QStringLiteral("DQuantity"), debit ? QVariant(line.Quantity.toDouble()) : QVariant());
        put(QStringLiteral("CQuantity"), debit ? QVariant() : QVariant(line.Quantity.toDouble()));
        if (line.YHRJZ)
            put(QStringLiteral("YHPiaoJvHao"), line.YHPiaoJvHao);
        if (line.HPGL) {
            // An edit records the inquiry on a draft the voucher did not name before; a draft
            // already on it keeps its register row as it is.
            if (storedDrafts) {
                const qsizetype stored = storedDrafts->indexOf(line.HPHM.trimmed());
                if (stored >= 0)
                    storedDrafts->removeAt(stored);
                else
                    recordDraftInquiry(line);
            }
            put(QStringLiteral("HuiPiaoHM"), line.HPHM);
        }
        if (line.Item >= 0)
            put(QStringLiteral("xmhs_ID"), line.Item);
        if (line.CKID >= 0)
            put(QStringLiteral("DBck_ID"), line.CKID);
        if (line.CashRunOff >= 0)
            put(QStringLiteral("CashRun_ID"), line.CashRunOff);
        // Each field was found in the registry by referencesRefusal(), which every write runs first.
        for (const DimensionValue& d : line.dimensions)
            if (!d.field.isEmpty())
                put(db::quoteIdentifier(engine, d.field), d.id);
        const QVariantList key = reconciliationKey(line.CateCode, line.Summary, line.Debit, line.Credit, writtenBill(line));
        const auto match =
            std::find_if(unmatched.begin(), unmatched.end(), [&key](const ReconciledLine& r) { return r.key == key; });
        if (match != unmatched.end()) {
            put(QStringLiteral("YHDP"), match->mark);
            unmatched.erase(match);
        }
        inserter.add(columns, values);
    }
    return inserter.take();
}

} // namespace qm::vouchers
