/*
 * Writes a generated voucher's reference back to its source documents. mark chooses the statement
 * by source and category, and for most categories runs it once for each document that documents
 * extracts from the list. It opens no transaction of its own, so grouping the updates is up to the
 * caller.
 */
#include "documents/docvouchers/SourceMarks.h"

#include "core/CodeHelpers.h"
#include "platform/db/Connection.h"

namespace qm::documents {

// The number is not padded: voucher 15 of March 2024 becomes "202403-15".
QString SourceMarks::reference(const QDate& cerDate, int cerID)
{
    return cerDate.toString(QStringLiteral("yyyyMM")) + u'-' + QString::number(cerID);
}

// "A1,B2,,C3," gives A1 and B2; the empty third field ends the walk, so C3 is not reached. A blank
// list gives no documents.
QStringList SourceMarks::documents(const QString& list)
{
    QStringList out;
    const QString trimmed = list.trimmed();
    for (int i = 1;; ++i) {
        const QString field = core::CommaField(trimmed, i);
        if (field.isEmpty())
            return out;
        out << field;
    }
}

void SourceMarks::mark(db::Connection& c, DocumentSource source, const QString& category, const QString& list, const MarkStamp& s)
{
    const QString report = s.setName + u'-' + s.reference;
    // The document is appended as the last value, so its placeholder must come last in the SQL. An
    // empty list runs nothing.
    const auto eachDocument = [&](const QString& sql, QVariantList head) {
        for (const QString& document : documents(list))
            c.execute(sql, QVariantList(head) << document);
    };
    // GDBypJSpz compares FPBH with the whole list text, unsplit. The two DBInputFinish fee
    // categories share one statement and differ in the value 0 or 1.
    if (source == DocumentSource::Settlement) {
        if (category == u"GDBypJSpz")
            c.execute(QStringLiteral("UPDATE GDByp SET jspzh = ? WHERE gxzt = 4 AND FPBH = ?"), {s.reference, list});
        else if (category == u"GDBypCWpz")
            // Every sheet in state 5 that holds a settlement reference, whatever the staged row.
            c.execute(QStringLiteral("UPDATE GDByp SET gxzt = 6, cwpzh = ? WHERE gxzt = 5 AND jspzh IS NOT NULL "
                                     "AND jspzh <> ''"),
                      {s.reference});
        else if (category == u"CoalyXianJieYF" || category == u"CoalyLaoWuFei")
            eachDocument(QStringLiteral("UPDATE DBInputFinish SET 结算凭证 = ? WHERE 运杂或劳务费 = ? AND 完成报告单号 = ?"),
                         {report, category == u"CoalyXianJieYF" ? 0 : 1});
        else if (category == u"CoalyYunFeiZF")
            eachDocument(QStringLiteral("UPDATE DBInputFinish SET 支付凭证 = ? WHERE 完成报告单号 = ?"), {report});
    } else if (source == DocumentSource::Inventory) {
        // CoalyCaiGou and CoalyMeiKuan update the same table but store the reference in different
        // columns, so neither overwrites the other.
        if (category == u"CoalyCaiGou")
            eachDocument(QStringLiteral("UPDATE jxcCaiGouMaster SET CerID = ? WHERE BianHao = ?"), {s.reference});
        else if (category == u"CoalyXiaoShou")
            eachDocument(QStringLiteral("UPDATE jxcXiaoShouMaster SET CerID = ? WHERE BianHao = ?"), {s.reference});
        else if (category == u"CoalyMeiKuan")
            eachDocument(QStringLiteral("UPDATE jxcCaiGouMaster SET MeiKuanJS = 1, MKJS_CerID = ?, MKUser = ?, "
                                        "MKDate = ? WHERE BianHao = ?"),
                         {s.reference, s.userName, s.workDate});
    }
}

} // namespace qm::documents
