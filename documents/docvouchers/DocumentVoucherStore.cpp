#include "documents/docvouchers/DocumentVoucherStore.h"

#include "core/CodeHelpers.h"
#include "core/StoredAmount.h"
#include "documents/docvouchers/SourceMarks.h"
#include "documents/docvouchers/StagedLineResolver.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Transaction.h"
#include "vouchers/common/VoucherWriter.h"

#include <algorithm>
#include <utility>

namespace qm::documents {

namespace {

const vouchers::WriterMessages& documentWriterMessages()
{
    static const vouchers::WriterMessages m = [] {
        vouchers::WriterMessages w = vouchers::WriterMessages::entry();
        w.laterDateTail = QStringLiteral(" ]， 请重新选择日期!");
        w.unbalanced = QStringLiteral("借贷不平!");
        w.noLines = QStringLiteral("无数据可导入或数据条目小于二!");
        return w;
    }();
    return m;
}

QString stagedColumns()
{
    return QStringLiteral("ID, 单位名称id, DW, 科目代码, JFJE, JFsl, DFJE, DFsl, DJ, 凭证类别, 操作员, 分配表号, 凭证日期, "
                          "工序状态, ZY, 核算名称1, 核算内容1, 核算名称2, 核算内容2, 核算名称3, 核算内容3");
}

// The line's items as the writer takes them: the built-in pairs by their own members.
void putItems(const ProposedVoucher& voucher, const ProposedLine& line, vouchers::VoucherLineDraft& draft)
{
    for (int k = 0; k < voucher.dimPairCount() && k < line.items.size(); ++k) {
        const PairItem& item = line.items.at(k);
        if (item.name.isEmpty())
            continue;
        const QString& field = voucher.pairs().at(k).field;
        if (field == u"cashrun_ID") {
            draft.CashRunOff = item.id;
            draft.CashRunOffName = item.name;
        } else if (field == u"xmhs_ID") {
            draft.Item = item.id;
            draft.ItemName = item.name;
        } else if (field == u"DBck_ID") {
            draft.CKID = item.id;
            draft.CKName = item.name;
        } else {
            draft.dimensions.push_back({field, item.id, item.name});
        }
    }
}

QString sourceName(DocumentSource source)
{
    switch (source) {
    case DocumentSource::Settlement: return QStringLiteral("结算凭证");
    case DocumentSource::Receipts: return QStringLiteral("收据凭证");
    case DocumentSource::Inventory: break;
    }
    return QStringLiteral("进销存凭证");
}

// The summaries the lines are written with. A staged line may come without one, and the audit
// stops a line without a summary, so the voucher could never be audited: such a line takes the
// summary of the line above, as voucher entry carries it into an empty line; a leading one takes
// the first summary below; a voucher of no summary at all is summed up by its source's name.
QStringList writtenSummaries(const ProposedVoucher& voucher, DocumentSource source)
{
    QStringList summaries;
    QString above;
    for (const ProposedLine& line : voucher.lines()) {
        if (!line.summary.isEmpty())
            above = line.summary;
        summaries << above;
    }
    const auto first = std::find_if(summaries.begin(), summaries.end(), [](const QString& s) { return !s.isEmpty(); });
    const QString leading = first == summaries.end() ? sourceName(source) : *first;
    for (QString& s : summaries) {
        if (!s.isEmpty())
            break;
        s = leading;
    }
    return summaries;
}

vouchers::VoucherDraft draftOf(const ProposedVoucher& voucher, DocumentSource source, const QDate& date, const QString& maker)
{
    vouchers::VoucherDraft draft;
    draft.CerDate = date;
    draft.ZhiDan = maker;
    const bool receipts = source == DocumentSource::Receipts;
    const QStringList summaries = writtenSummaries(voucher, source);
    int row = 0;
    for (const ProposedLine& line : voucher.lines()) {
        vouchers::VoucherLineDraft d;
        d.CateCode = receipts ? line.code.trimmed() : line.code;
        d.Summary = summaries.at(row);
        d.RowsCount = ++row;
        d.Debit = line.debit;
        d.Credit = line.credit;
        if (receipts) {
            if (line.cashFlowId > 0)
                d.CashRunOff = line.cashFlowId;
        } else {
            d.DJ = line.price;
            d.Quantity = line.debit.isZero() ? line.creditQuantity : line.debitQuantity;
            putItems(voucher, line, d);
        }
        // A line of no amount is marked with the others but not written: the audit would refuse
        // the voucher. It leaves its number free.
        if (!d.noAmount())
            draft.lines.push_back(d);
    }
    return draft;
}

} // namespace

const QString DocumentVoucherStore::kNothingToImport = QStringLiteral("无数据可导入或数据条目小于二!");
const QString DocumentVoucherStore::kFailed = QStringLiteral("生成凭证没有成功!");
const QString DocumentVoucherStore::kSourceChanged = QStringLiteral("来源数据已改变，请重新选择");
const QString DocumentVoucherStore::kOutsidePending = QStringLiteral("凭证已生成，外部数据标记未完成，下次打开时自动补做!");

QString DocumentVoucherStore::halfReceiptText(const QString& number)
{
    return QStringLiteral("收据 [") + number + QStringLiteral("] 只剩一条分录,不能生成凭证!");
}

QString DocumentVoucherStore::receiptChangedText(const QString& number)
{
    return QStringLiteral("收据 [") + number + QStringLiteral("] 已改变，请重新选择");
}

ProposedVoucher DocumentVoucherStore::listStaged(DocumentSource source, db::Connection& staging, const QString& userName,
                                                 const QSet<int>& claimed)
{
    schema::DimensionRegistry registry(m_set);
    const QVector<DimensionPair> pairs = StagedLineResolver::layoutPairs(registry);
    ProposedVoucher voucher(source, pairs);
    StagedLineResolver resolver(m_set, pairs);
    for (db::RowSet rs = staging.query(QStringLiteral("SELECT ") + stagedColumns()
                                           + QStringLiteral(" FROM pz_gdpzk WHERE 操作员 = ? AND 工序状态 = 0 ORDER BY ID"),
                                       {userName});
         !rs.eof(); rs.moveNext()) {
        if (!claimed.contains(rs.integer(QStringLiteral("ID"))))
            voucher.append(resolver.resolve(rs));
    }
    return voucher;
}

ProposedVoucher DocumentVoucherStore::listReceipts(const QString& userName, bool confirmedOnly)
{
    return receiptLines(userName, confirmedOnly);
}

ProposedVoucher DocumentVoucherStore::receiptLines(const QString& userName, bool confirmedOnly, const QString& only)
{
    ProposedVoucher voucher(DocumentSource::Receipts, {});
    const QString sql =
        QStringLiteral("SELECT r.ZFDW, r.IsChenDui, r.ChenDuiBH, r.XiFu, r.PJHM, r.SDKM, r.ZFKM, r.JinE, r.XJLL, r.KuanXiangLB, "
                       "n.cashRunoffName, s.PathName AS SDKMname, z.PathName AS ZFKMname FROM Receipt r "
                       "LEFT JOIN Category s ON s.Code = r.SDKM LEFT JOIN Category z ON z.Code = r.ZFKM "
                       "LEFT JOIN cashrunoffName n ON n.cashRunoffID = r.XJLL "
                       "WHERE r.MKJS = 0 AND r.ZF = 0 AND r.Flag = 0 AND r.LoginUser = ?%1%2 ORDER BY r.SDRQ, r.PJHM")
            .arg(confirmedOnly ? QStringLiteral(" AND r.IsPrint = 1") : QString(),
                 only.isEmpty() ? QString() : QStringLiteral(" AND r.PJHM = ?"));
    QVariantList params{userName};
    if (!only.isEmpty())
        params << only;
    for (db::RowSet rs = m_set.query(sql, params); !rs.eof(); rs.moveNext()) {
        const QString number = rs.text(QStringLiteral("PJHM"));
        const core::Money stored = core::storedAmount(rs, QStringLiteral("JinE"));
        // A refund enters the voucher with the opposite sign.
        const core::Money amount = rs.integer(QStringLiteral("KuanXiangLB")) == 1 ? stored : -stored;
        const QString zy = (rs.text(QStringLiteral("XiFu")) + u'[' + number + u']').trimmed();
        const QString bills = rs.flag(QStringLiteral("IsChenDui"))
                                  ? QStringLiteral("{承兑[") + rs.text(QStringLiteral("ChenDuiBH")) + QStringLiteral("]}")
                                  : QString();
        const bool payerNamed = !rs.isNull(QStringLiteral("SDKMname"));
        const bool transferNamed = !rs.isNull(QStringLiteral("ZFKMname"));
        const QString payerName = rs.text(QStringLiteral("SDKMname")).trimmed();
        const QString transferName = rs.text(QStringLiteral("ZFKMname")).trimmed();

        ProposedLine debit;
        debit.summary = zy + (payerNamed ? u'<' + core::PathLeaf(payerName) + u'>' : QString()) + bills;
        debit.code = rs.text(QStringLiteral("ZFKM")).trimmed();
        debit.debit = amount;
        debit.receipt = number;
        debit.marked = !transferNamed;
        if (transferNamed) {
            debit.name = transferName;
            debit.cashFlowName = rs.text(QStringLiteral("cashRunoffName"));
            debit.cashFlowId = rs.integer(QStringLiteral("XJLL"));
        }
        ProposedLine credit;
        credit.summary =
            (rs.integer(QStringLiteral("ZFDW")) != 0 && transferNamed ? u'<' + core::PathLeaf(transferName) + u'>' : QString())
            + zy + bills;
        credit.code = rs.text(QStringLiteral("SDKM")).trimmed();
        credit.name = payerName;
        credit.credit = amount;
        credit.receipt = number;
        credit.marked = !payerNamed;
        voucher.append(debit);
        voucher.append(credit);
    }
    return voucher;
}

common::StoreResult DocumentVoucherStore::checkLines(ProposedVoucher& voucher, std::optional<int>& markedLine) const
{
    if (voucher.lines().size() < 2)
        return common::StoreResult::refused(kNothingToImport);
    if ((markedLine = voucher.firstMarked()))
        return common::StoreResult::refused(QStringLiteral("数据存在错误,不能生成凭证!"));
    const bool staged = voucher.source() != DocumentSource::Receipts;
    if (!staged) {
        // A receipt is vouchered whole: after 删除分录 of one of its lines it would be marked
        // vouchered with half its amount booked.
        for (int r = 0; r < voucher.lines().size(); ++r) {
            const QString& receipt = voucher.lines().at(r).receipt;
            const auto sameReceipt = [&](const ProposedLine& l) { return l.receipt == receipt; };
            if (std::count_if(voucher.lines().begin(), voucher.lines().end(), sameReceipt) < 2) {
                markedLine = r;
                return common::StoreResult::refused(halfReceiptText(receipt));
            }
        }
    }
    for (int r = 0; r < voucher.lines().size(); ++r) {
        ProposedLine& line = voucher.line(r);
        if (!line.debit.isZero() && !line.credit.isZero())
            return common::StoreResult::refused(QStringLiteral("第 %1 行借贷不能同时存在数据！").arg(r + 1));
        if (staged && line.debit.isZero())
            line.debitQuantity = core::Quantity();
        if (staged && line.credit.isZero())
            line.creditQuantity = core::Quantity();
    }
    return common::StoreResult::done();
}

GenerationResult DocumentVoucherStore::generate(ProposedVoucher& voucher, const QDate& date, const GenerationContext& context,
                                                const OutsideLink& outside)
{
    GenerationResult result;
    // Lines put together without a source have no documents to mark: there is nothing to import.
    if (!voucher.source()) {
        result.result = common::StoreResult::refused(kNothingToImport);
        return result;
    }
    if (!(result.result = checkLines(voucher, result.markedLine)))
        return result;
    // One set holds one year.
    if (date.year() != context.workDate.year()) {
        result.result = common::StoreResult::refused(QStringLiteral("凭证日期不正确!"));
        return result;
    }
    const DocumentSource source = *voucher.source();
    if (source == DocumentSource::Settlement && !outside.connection) {
        result.result = common::StoreResult::refused(QStringLiteral("无外部数据连接!"));
        return result;
    }
    try {
        db::Transaction tx(m_set, db::Transaction::WriteLock);
        const vouchers::WriteResult written =
            vouchers::VoucherWriter(m_set, documentWriterMessages()).add(draftOf(voucher, source, date, context.maker));
        if (!written.written()) {
            result.result = written.result;
            return result;
        }
        result.autoNum = written.autoNum;
        result.cerID = written.cerID;
        result.cerDate = written.cerDate;
        const QString reference = SourceMarks::reference(written.cerDate, written.cerID);
        const common::StoreResult marked = source == DocumentSource::Inventory ? markInventory(voucher, context, reference)
                                           : source == DocumentSource::Receipts
                                               ? markReceipts(voucher, context, reference)
                                               : claimSettlement(voucher, context, outside, written.autoNum, reference);
        // A source row that no longer qualifies: the voucher goes with the uncommitted transaction.
        if (!marked) {
            result = {};
            result.result = common::StoreResult::refused(kFailed + u'\n' + marked.message);
            return result;
        }
        tx.commit();
    } catch (const db::DbError& e) {
        result = {};
        result.result = common::StoreResult::refused(kFailed + u'\n' + QString::number(e.number()) + u':' + e.description());
        return result;
    }
    if (source == DocumentSource::Settlement) {
        try {
            applyClaims(outside, result.autoNum, context.setName);
        } catch (const db::DbError&) {
            result.outsidePending = true;
        }
    }
    return result;
}

common::StoreResult DocumentVoucherStore::markInventory(const ProposedVoucher& voucher, const GenerationContext& context,
                                                        const QString& reference)
{
    QVector<std::pair<QString, QString>> categories;
    for (const ProposedLine& line : voucher.lines()) {
        const db::RowSet row =
            m_set.query(QStringLiteral("SELECT 凭证类别, 分配表号 FROM pz_gdpzk WHERE ID = ?"), {line.stagedId});
        if (m_set.execute(QStringLiteral("UPDATE pz_gdpzk SET 工序状态 = 1 WHERE ID = ? AND 工序状态 = 0 AND 操作员 = ?"),
                          {line.stagedId, context.userName})
            == 0)
            return common::StoreResult::refused(kSourceChanged);
        const std::pair<QString, QString> category{row.text(QStringLiteral("凭证类别")), row.text(QStringLiteral("分配表号"))};
        if (!categories.contains(category))
            categories.push_back(category);
    }
    for (const auto& [category, list] : categories)
        SourceMarks::mark(m_set, DocumentSource::Inventory, category, list,
                          {reference, context.setName, context.userName, context.workDate});
    return common::StoreResult::done();
}

// Each receipt is listed again under the write lock: its two lines must come out as the voucher
// holds them (amount, accounts, names, summary, cash flow), and it must still be the user's,
// open, to be vouchered and, where asked, confirmed.
common::StoreResult DocumentVoucherStore::markReceipts(const ProposedVoucher& voucher, const GenerationContext& context,
                                                       const QString& reference)
{
    QStringList done;
    for (const ProposedLine& line : voucher.lines()) {
        if (done.contains(line.receipt))
            continue;
        done << line.receipt;
        QVector<ProposedLine> held;
        for (const ProposedLine& l : voucher.lines())
            if (l.receipt == line.receipt)
                held << l;
        QVector<ProposedLine> now = receiptLines(context.userName, context.confirmedOnly, line.receipt).lines();
        const bool same = held.size() == now.size()
                          && std::all_of(held.begin(), held.end(), [&](const ProposedLine& l) { return now.removeOne(l); });
        if (!same
            || m_set.execute(QStringLiteral("UPDATE Receipt SET Flag = 1, CerHM = ? WHERE PJHM = ? AND Flag = 0"),
                             {reference, line.receipt})
                   != 1)
            return common::StoreResult::refused(receiptChangedText(line.receipt));
    }
    return common::StoreResult::done();
}

common::StoreResult DocumentVoucherStore::claimSettlement(const ProposedVoucher& voucher, const GenerationContext& context,
                                                          const OutsideLink& outside, int autoNum, const QString& reference)
{
    for (const ProposedLine& line : voucher.lines()) {
        const db::RowSet row = outside.connection->query(
            QStringLiteral("SELECT 凭证类别, 分配表号 FROM pz_gdpzk WHERE ID = ? AND 操作员 = ? AND 工序状态 = 0"),
            {line.stagedId, context.userName});
        if (row.eof()
            || m_set.scalar(QStringLiteral("SELECT count(*) FROM WBPZClaim WHERE Source = ? AND StagedID = ?"),
                            {outside.identity, line.stagedId})
                       .toInt()
                   > 0)
            return common::StoreResult::refused(kSourceChanged);
        m_set.execute(QStringLiteral("INSERT INTO WBPZClaim (Source, StagedID, AutoNum, CerHM, 凭证类别, 分配表号, Applied) "
                                     "VALUES (?, ?, ?, ?, ?, ?, 0)"),
                      {outside.identity, line.stagedId, autoNum, reference, row.text(QStringLiteral("凭证类别")),
                       row.text(QStringLiteral("分配表号"))});
    }
    return common::StoreResult::done();
}

void DocumentVoucherStore::applyClaims(const OutsideLink& outside, int autoNum, const QString& setName)
{
    db::Connection& o = *outside.connection;
    QVector<std::pair<QString, QString>> categories;
    QString reference;
    {
        db::Transaction otx(o, db::Transaction::WriteLock);
        for (db::RowSet rs = m_set.query(QStringLiteral("SELECT StagedID, CerHM, 凭证类别, 分配表号 FROM WBPZClaim "
                                                        "WHERE Source = ? AND AutoNum = ? AND Applied = 0 ORDER BY StagedID"),
                                         {outside.identity, autoNum});
             !rs.eof(); rs.moveNext()) {
            reference = rs.text(QStringLiteral("CerHM"));
            o.execute(QStringLiteral("UPDATE pz_gdpzk SET 工序状态 = 1 WHERE ID = ? AND 工序状态 = 0"),
                      {rs.integer(QStringLiteral("StagedID"))});
            const std::pair<QString, QString> category{rs.text(QStringLiteral("凭证类别")), rs.text(QStringLiteral("分配表号"))};
            if (!categories.contains(category))
                categories.push_back(category);
        }
        for (const auto& [category, list] : categories)
            SourceMarks::mark(o, DocumentSource::Settlement, category, list, {reference, setName, {}, {}});
        otx.commit();
    }
    db::Transaction tx(m_set, db::Transaction::WriteLock);
    m_set.execute(QStringLiteral("UPDATE WBPZClaim SET Applied = 1 WHERE Source = ? AND AutoNum = ?"),
                  {outside.identity, autoNum});
    tx.commit();
}

QSet<int> DocumentVoucherStore::claimedIds(const QString& identity)
{
    QSet<int> ids;
    for (db::RowSet rs = m_set.query(QStringLiteral("SELECT StagedID FROM WBPZClaim WHERE Source = ?"), {identity}); !rs.eof();
         rs.moveNext())
        ids.insert(rs.integer(QStringLiteral("StagedID")));
    return ids;
}

int DocumentVoucherStore::replayClaims(const OutsideLink& outside, const QString& setName)
{
    QVector<int> pending;
    for (db::RowSet rs = m_set.query(QStringLiteral("SELECT DISTINCT AutoNum FROM WBPZClaim WHERE Source = ? "
                                                    "AND Applied = 0 ORDER BY AutoNum"),
                                     {outside.identity});
         !rs.eof(); rs.moveNext())
        pending.push_back(rs.integer(QStringLiteral("AutoNum")));
    for (const int autoNum : pending)
        applyClaims(outside, autoNum, setName);
    return int(pending.size());
}

} // namespace qm::documents
